#!/usr/bin/python3
"""Builds the game's .deb twice from copies of the source in two different
folders, at different times, in a different time zone and locale, and fails
unless the two packages are the same byte for byte.

Usage: check_reproducible.py SOURCE_DIR

Each copy is configured with the release preset and builds only what the
package holds, without a compiler launcher such as ccache, so that the run
is the same on a machine without one. Both builds keep the caller's umask:
CPack gives the members of the .deb archive the modes its umask leaves them.
The temporary folders are removed.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# What the package holds: the program, its drawn icons, its manual page and changelog.
PACKAGE_TARGETS = ["kurssiralli", "kurssiralli_drawn", "kurssiralli_docs"]
# Two build environments as unlike each other as a package build may meet.
VARIATIONS = [
    {"folder": "a", "env": {"TZ": "UTC", "LC_ALL": "C.UTF-8"}},
    {"folder": "second-build/of-the-same-source",
     "env": {"TZ": "Asia/Kathmandu", "LC_ALL": "fi_FI.UTF-8"}},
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


def build_package(source, files, root, variation):
    copy = root / variation["folder"]
    for name in files:
        (copy / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, copy / name)
    env = {k: v for k, v in os.environ.items()
           if k not in ("SOURCE_DATE_EPOCH", "CMAKE_CXX_COMPILER_LAUNCHER")
           and not k.startswith("CCACHE_")}
    env.update(variation["env"])
    steps = [
        ["cmake", "--preset", "release"],
        ["cmake", "--build", "--preset", "release", "-j", "2",
         "--target", *PACKAGE_TARGETS],
        ["cpack", "--config", "build/release/CPackConfig.cmake", "-B", "package"],
    ]
    for step in steps:
        subprocess.run(step, cwd=copy, env=env, check=True, stdout=subprocess.DEVNULL)
    debs = list((copy / "package").glob("*.deb"))
    if len(debs) != 1:
        raise RuntimeError(f"expected one .deb in {copy / 'package'}, found {debs}")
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
    source = pathlib.Path(sys.argv[1]).resolve()
    files = source_files(source)
    with tempfile.TemporaryDirectory(prefix="kurssiralli-reproducible-") as temp:
        root = pathlib.Path(temp)
        first, second = (build_package(source, files, root, v) for v in VARIATIONS)
        if subprocess.run(["cmp", str(first), str(second)]).returncode == 0:
            print(f"{first.name}: the same bytes from both builds")
            return 0
        describe_difference(first, second, root)
        return 1


if __name__ == "__main__":
    sys.exit(main())
