#!/usr/bin/python3
"""Builds the game's .deb again from a copy of the source in another folder,
at another time, in another time zone and locale than the release build's
package, and fails unless the two packages are the same byte for byte.

Usage: check_reproducible.py SOURCE_DIR RELEASE_PACKAGE_DIR SOURCE_DATE_EPOCH

RELEASE_PACKAGE_DIR holds the .deb of the release build of SOURCE_DIR;
SOURCE_DATE_EPOCH is the time stamp that build was configured with, which the
second build is given, as a package build would be. The copy is configured with the release preset and builds
only what the package holds, without a compiler launcher such as ccache, so
that the run is the same on a machine without one. It keeps the caller's
umask: CPack gives the members of the .deb archive the modes its umask leaves
them. The temporary folders are removed.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# What the package holds: the program, its drawn icons, its manual page and changelog.
PACKAGE_TARGETS = ["kurssiralli", "kurssiralli_drawn", "kurssiralli_docs"]
# The second build's folder, and its time zones and locales: the first whose
# zone and locale both differ from the release build's.
SECOND_FOLDER = "second-build/of-the-same-source"
SECOND_ENVIRONMENTS = [
    {"TZ": "Asia/Kathmandu", "LC_ALL": "fi_FI.UTF-8"},
    {"TZ": "America/St_Johns", "LC_ALL": "C.UTF-8"},
]


def source_files(source):
    """The files a fresh clone holds (with the working tree's changes),
    or every file outside build folders when the source is not a git checkout."""
    listing = subprocess.run(["git", "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard"],
                             cwd=source, capture_output=True, text=True)
    if listing.returncode == 0:
        return [name for name in listing.stdout.split("\0")
                if name and (source / name).is_file()]
    return [str(p.relative_to(source)) for p in source.rglob("*")
            if p.is_file() and "build" not in p.relative_to(source).parts]


def second_environment():
    ours = (os.environ.get("TZ"), os.environ.get("LC_ALL") or os.environ.get("LANG"))
    return next(env for env in SECOND_ENVIRONMENTS
                if env["TZ"] != ours[0] and env["LC_ALL"] != ours[1])




def build_package(source, files, root, source_date_epoch):
    copy = root / SECOND_FOLDER
    for name in files:
        (copy / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, copy / name)
    env = {k: v for k, v in os.environ.items()
           if k not in ("CMAKE_CXX_COMPILER_LAUNCHER", "LANG", "LANGUAGE")
           and not k.startswith(("CCACHE_", "LC_"))}
    env.update(second_environment())
    env["SOURCE_DATE_EPOCH"] = source_date_epoch
    steps = [
        ["cmake", "--preset", "release"],
        ["cmake", "--build", "--preset", "release", "-j", "2",
         "--target", *PACKAGE_TARGETS],
        ["cpack", "--config", "build/release/CPackConfig.cmake", "-B", "package"],
    ]
    # At the lowest priority, so that the tests beside it, which wait for
    # windows, get a processor whenever they need one.
    for step in steps:
        subprocess.run(["nice", "-n", "19", *step], cwd=copy, env=env, check=True,
                       stdout=subprocess.DEVNULL)
    return the_deb(copy / "package")


def the_deb(folder):
    debs = list(folder.glob("*.deb"))
    if len(debs) != 1:
        raise RuntimeError(f"expected one .deb in {folder}, found {debs}")
    return debs[0]


def describe_difference(first, second, root):
    """Shows the archive members, file lists and files of the two packages
    that differ."""
    for lister in (["ar", "tv"], ["dpkg-deb", "-c"]):
        listings = [subprocess.run([*lister, str(deb)], capture_output=True, text=True,
                                   check=True).stdout for deb in (first, second)]
        if listings[0] != listings[1]:
            print(f"{' '.join(lister)} differs:\n{listings[0]}---\n{listings[1]}")
    trees = []
    for index, deb in enumerate((first, second)):
        tree = root / f"unpacked-{index}"
        subprocess.run(["dpkg-deb", "-R", str(deb), str(tree)], check=True)
        trees.append(tree)
    for path in sorted(trees[0].rglob("*")):
        other = trees[1] / path.relative_to(trees[0])
        if path.is_file() and (not other.is_file()
                               or path.read_bytes() != other.read_bytes()):
            print(f"differs: {path.relative_to(trees[0])}")


def main():
    source, release_packages = (pathlib.Path(arg).resolve() for arg in sys.argv[1:3])
    first = the_deb(release_packages)
    source_date_epoch = sys.argv[3]
    files = source_files(source)
    with tempfile.TemporaryDirectory(prefix="kurssiralli-reproducible-") as temp:
        root = pathlib.Path(temp)
        second = build_package(source, files, root, source_date_epoch)
        if subprocess.run(["cmp", str(first), str(second)]).returncode == 0:
            print(f"{first.name}: the same bytes from both builds")
            return 0
        describe_difference(first, second, root)
        return 1


if __name__ == "__main__":
    sys.exit(main())
