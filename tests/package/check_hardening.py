#!/usr/bin/python3
"""Reads the game's ELF headers and fails for every hardening feature missing.

Usage: check_hardening.py PROGRAM [--optimised COMPILE_COMMANDS_JSON]

PIE, full RELRO, immediate binding and the stack protector are checked in
every build. With --optimised, the binary must also have been compiled with
optimisation and fortification: a fortified libc call (__*_chk) in the binary
shows it; where the compiler found no call it could fortify, every compile
command of the program's own sources must define _FORTIFY_SOURCE=2.
"""
import json
import re
import subprocess
import sys


def readelf(*args):
    return subprocess.run(["readelf", "-W", *args], check=True, capture_output=True,
                          text=True).stdout


def imported_functions(program):
    names = set()
    for line in readelf("--dyn-syms", program).splitlines():
        fields = line.split()
        if len(fields) >= 8 and fields[6] == "UND":
            names.add(fields[7].split("@")[0])
    return names


def missing_features(program, compile_commands):
    header = readelf("--file-header", program)
    segments = readelf("--program-headers", program)
    dynamic = readelf("--dynamic", program)
    imports = imported_functions(program)
    checks = {
        "PIE": "DYN (Position-Independent Executable" in header
               and re.search(r"FLAGS_1.*\bPIE\b", dynamic) is not None,
        "RELRO": "GNU_RELRO" in segments,
        "BIND_NOW": re.search(r"\(FLAGS\).*\bBIND_NOW\b", dynamic) is not None
                    or re.search(r"FLAGS_1.*\bNOW\b", dynamic) is not None,
        "stack protector": "__stack_chk_fail" in imports,
    }
    if compile_commands is not None:
        switches = readelf("--string-dump=.GCC.command.line", program) \
            if ".GCC.command.line" in readelf("--section-headers", program) else ""
        checks["optimisation"] = re.search(r"\s-O[123s]\b", switches) is not None \
            and re.search(r"\s-O0\b", switches) is None
        checks["fortify"] = any(name.endswith("_chk") and name != "__stack_chk_fail"
                                for name in imports) \
            or fortified_sources(compile_commands)
    return [name for name, present in checks.items() if not present]


def fortified_sources(path):
    with open(path, encoding="utf-8") as file:
        commands = [entry["command"] for entry in json.load(file)
                    if re.search(r"/(app|screens|market|assets)/[^/]+\.cpp$", entry["file"])]
    return bool(commands) and all(
        re.search(r"-D_FORTIFY_SOURCE=2(?!.*-U_FORTIFY_SOURCE)", command)
        for command in commands)


def main():
    program = sys.argv[1]
    compile_commands = sys.argv[3] if sys.argv[2:3] == ["--optimised"] else None
    missing = missing_features(program, compile_commands)
    for name in missing:
        print(f"{program}: {name} missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
