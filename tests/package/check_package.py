#!/usr/bin/python3
"""Installs the game into a temporary folder, or unpacks its .deb there, and
checks every file stands where a Linux desktop looks for it; or holds the
.deb against Debian's checker, lintian; or builds the .deb the other checks
read, into BUILD_DIR/package.

Usage: check_package.py deb|install_layout|deb_layout|deb_lintian BUILD_DIR APP_ID VERSION ICON_SIZES

Nothing is written outside the build folder and a temporary folder; the
package is unpacked with dpkg-deb -x, never installed.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

# The Debian packages that the desktop needs besides the libraries.
FONT_PACKAGES = ["fonts-comic-neue", "fonts-liberation2"]
# Libraries the game cannot start without; each must come with its package in
# Depends, under the name this release gives it.
LIBRARIES = ["libQt6Widgets.so.6", "libQt6Gui.so.6", "libQt6Core.so.6", "libc.so.6",
             "libstdc++.so.6"]


def run(*command, cwd=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, cwd=cwd).stdout


def expected_files(app_id, icon_sizes):
    files = {
        "games/kurssiralli",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        "share/man/man6/kurssiralli.6.gz",
        "share/doc/kurssiralli/copyright",
        "share/doc/kurssiralli/changelog.gz",
    }
    files |= {f"share/icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in icon_sizes}
    return files


def check_tree(prefix, app_id, icon_sizes):
    """Returns the faults of an installed tree under prefix."""
    faults = []
    present = {str(p.relative_to(prefix)) for p in prefix.rglob("*") if not p.is_dir()}
    faults += [f"missing {name}" for name in sorted(expected_files(app_id, icon_sizes) - present)]
    faults += [f"out of place {name}" for name in sorted(present)
               if not name.startswith(("games/", "share/"))]
    program = prefix / "games/kurssiralli"
    if program.exists() and not os.access(program, os.X_OK):
        faults.append("games/kurssiralli is not executable")
    for size in icon_sizes:
        icon = prefix / f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
        if icon.exists() and f"{size} x {size}" not in run("file", str(icon)):
            faults.append(f"{icon.name} in {size}x{size} is not {size} x {size} pixels")
    desktop = prefix / f"share/applications/{app_id}.desktop"
    if desktop.exists():
        result = subprocess.run(["desktop-file-validate", str(desktop)],
                                capture_output=True, text=True)
        if result.returncode != 0 or "error" in result.stdout:
            faults.append("desktop entry: " + result.stdout.strip())
    # Checks the metainfo together with the desktop entry and icon it names.
    result = subprocess.run(["appstreamcli", "validate-tree", "--no-net", str(prefix)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        faults.append("appstream tree: " + result.stdout.strip())
    return faults


def control_fields(deb):
    fields = {}
    for line in run("dpkg-deb", "--field", str(deb)).splitlines():
        if line and not line[0].isspace() and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def package_names(relations):
    """The package names in a Depends-style list, alternatives included."""
    return {d.split()[0] for d in relations.replace("|", ",").split(",") if d.strip()}


def owner(path):
    """The package that ships a library file, by either of its merged-/usr paths."""
    for candidate in (path, path.removeprefix("/usr") if path.startswith("/usr/") else "/usr" + path):
        result = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":")[0]
    return None


def library_packages(program, work):
    """The packages of the program's libraries under this release's names: what
    dpkg-shlibdeps finds, and the owners of the libraries it cannot start
    without; with the faults of that search."""
    (work / "debian").mkdir(parents=True)
    (work / "debian/control").write_text("Source: kurssiralli\n\nPackage: kurssiralli\n"
                                          "Architecture: any\n")
    found = run("dpkg-shlibdeps", "-O", "-e", str(program), cwd=work).strip()
    packages = package_names(found.removeprefix("shlibs:Depends="))
    if not packages:
        return packages, ["dpkg-shlibdeps found no library package"]
    paths = dict(re.findall(r"^\s*(\S+) => (\S+)", run("ldd", str(program)), re.MULTILINE))
    faults = []
    for lib in LIBRARIES:
        package = owner(paths[lib]) if lib in paths else None
        if package is None:
            faults.append(f"no package ships the program's {lib}")
        else:
            packages.add(package)
    return packages, faults


def check_control(deb, version, program, work):
    fields = control_fields(deb)
    depends = package_names(fields.get("Depends", ""))
    libraries, faults = library_packages(program, work)
    faults += [f"Depends lacks {p}" for p in sorted(libraries) + FONT_PACKAGES
               if p not in depends]
    if fields.get("Version") != version:
        faults.append(f"Version is {fields.get('Version')!r}, not {version!r}")
    if "@" not in fields.get("Maintainer", ""):
        faults.append("no maintainer address")
    if not fields.get("Description"):
        faults.append("no description")
    if fields.get("Architecture") != run("dpkg", "--print-architecture").strip():
        faults.append(f"Architecture is {fields.get('Architecture')!r}")
    return faults


def lintian_faults(deb):
    """Every tag lintian finds, informational ones included."""
    result = subprocess.run(["lintian", "--display-info", "--fail-on", "none", str(deb)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return [f"lintian failed: {result.stderr.strip()}"]
    faults = []
    for line in result.stdout.splitlines():
        if re.match(r"[EWIX]: ", line):
            faults.append(f"lintian: {line}")
    return faults


def built_deb(build_dir):
    """The .deb that the mode deb built."""
    debs = list((pathlib.Path(build_dir) / "package").glob("*.deb"))
    if len(debs) != 1:
        raise RuntimeError(f"expected one .deb in {build_dir}/package, found {debs}")
    return debs[0]


def build_deb(build_dir):
    out = pathlib.Path(build_dir) / "package"
    shutil.rmtree(out, ignore_errors=True)
    run("cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", str(out))
    return built_deb(build_dir)


def main():
    mode, build_dir, app_id, version, icon_sizes = sys.argv[1:6]
    icon_sizes = icon_sizes.split(";")
    with tempfile.TemporaryDirectory(prefix="kurssiralli-") as temp:
        temp = pathlib.Path(temp)
        if mode == "deb":
            print(build_deb(build_dir))
            faults = []
        elif mode == "install_layout":
            run("cmake", "--install", build_dir, "--prefix", str(temp / "prefix"))
            faults = check_tree(temp / "prefix", app_id, icon_sizes)
        elif mode == "deb_lintian":
            faults = lintian_faults(built_deb(build_dir))
        else:
            deb = built_deb(build_dir)
            run("dpkg-deb", "-x", str(deb), str(temp / "root"))
            faults = check_control(deb, version, temp / "root/usr/games/kurssiralli",
                                   temp / "shlibdeps")
            faults += check_tree(temp / "root/usr", app_id, icon_sizes)
            outside = [p.name for p in (temp / "root").iterdir() if p.name != "usr"]
            faults += [f"outside /usr: {name}" for name in outside]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
