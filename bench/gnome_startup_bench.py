#!/usr/bin/python3
"""Start-up and memory of the game against a bare Qt window under gnome-shell
headless, as a player's GNOME starts them: a fresh session in which no X
program runs, so that mutter would start XWayland only for a program that
asks for it. A benchmark, never a test.

Usage (as root, where gnome-shell is 50 or later; from the top of the tree):
    PYTHONPATH=tests/support /usr/bin/python3 bench/gnome_startup_bench.py \\
        GAME BARE_WINDOW [RUNS]

Each program starts RUNS times (10 by default), interleaved, after one
unmeasured start of each. A start is timed from just before exec until the
compositor has drawn the program's first frame: the first frame callback
the compositor answers (wl_callback.done), as the program's own Wayland log
(WAYLAND_DEBUG=client) has it. Peak memory is the program's ru_maxrss after
half a second more; then it is killed. After each start the benchmark looks
whether an XWayland runs: a program that went through X11 would have had
one started for it, and gives no Wayland frame at all.
"""
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import gnome_session

SETTLE = 0.5
FIRST_FRAME_TIMEOUT = 20.0
FRAME_REQUEST = re.compile(r"-> wl_surface[@#]\d+\.frame\(new id wl_callback([@#]\d+)\)")
FRAME_DONE = re.compile(r" wl_callback([@#]\d+)\.done\(")


def first_frame(stream, started, result):
    """Reads the program's Wayland log until the compositor answers one of
    its frame callbacks; result gets the time since started, in ms. Reads on
    to the end, so that the program never waits on a full pipe."""
    requested = set()
    for line in stream:
        if "frame_ms" in result:
            continue
        asked = FRAME_REQUEST.search(line)
        if asked:
            requested.add(asked.group(1))
            continue
        done = FRAME_DONE.search(line)
        if done and done.group(1) in requested:
            result["frame_ms"] = (time.monotonic() - started) * 1000


def measure(session, program):
    """One start: (first frame in ms or None, peak memory in KiB, XWayland seen)."""
    environment = dict(session.environment, WAYLAND_DEBUG="client")
    environment.pop("QT_QPA_PLATFORM", None)
    result = {}
    started = time.monotonic()
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, errors="replace")
    reader = threading.Thread(target=first_frame, args=(process.stderr, started, result))
    reader.start()
    deadline = started + FIRST_FRAME_TIMEOUT
    while "frame_ms" not in result and time.monotonic() < deadline and process.poll() is None:
        time.sleep(0.001)
    time.sleep(SETTLE)
    xwayland = session.xwayland_running()
    process.send_signal(signal.SIGKILL)
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = -signal.SIGKILL
    reader.join()
    process.stderr.close()
    return result.get("frame_ms"), usage.ru_maxrss, xwayland


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: gnome_startup_bench.py GAME BARE_WINDOW [RUNS]")
    programs = {"the game": os.path.abspath(sys.argv[1]),
                "a bare Qt window": os.path.abspath(sys.argv[2])}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    gnome_session.run_in_own_network()
    runtime = tempfile.mkdtemp(prefix="kurssiralli-bench-")
    os.chmod(runtime, 0o700)
    session = gnome_session.GnomeSession(runtime, shell=True, as_player=True)
    try:
        session.start()
        version = subprocess.run(["gnome-shell", "--version"], capture_output=True,
                                 text=True).stdout.strip()
        on_demand = not session.xwayland_running()
        print(f"{version} headless; XWayland {'not running' if on_demand else 'running'} "
              f"before the first start (X display {session.x11_display})", flush=True)
        if not on_demand:
            print("mutter started XWayland at once: it found itself no user unit, and "
                  "whether a program starts one cannot be seen", flush=True)
        figures = {name: [] for name in programs}
        for name, program in programs.items():
            measure(session, program)
        for _ in range(runs):
            for name, program in programs.items():
                frame_ms, peak_kib, xwayland = measure(session, program)
                if frame_ms is None:
                    raise SystemExit(f"{name} drew no Wayland frame within "
                                     f"{FIRST_FRAME_TIMEOUT:.0f} s (through X11?)")
                figures[name].append((frame_ms, peak_kib, xwayland))
        game, bare = (figures[name] for name in programs)
        print(f"\nMedians of {runs} starts each, interleaved.\n")
        print("| Measure | Game | Bare window | Ratio |\n|---|---|---|---|")
        for what, index, unit, scale in (("Start to first frame drawn", 0, "ms", 1),
                                         ("Peak resident memory", 1, "MiB", 1 / 1024)):
            g = statistics.median(f[index] for f in game) * scale
            b = statistics.median(f[index] for f in bare) * scale
            low, high = (min(f[index] for f in game) * scale, max(f[index] for f in game) * scale)
            print(f"| {what} | {g:.1f} {unit} ({low:.1f}–{high:.1f}) | {b:.1f} {unit} "
                  f"({min(f[index] for f in bare) * scale:.1f}–"
                  f"{max(f[index] for f in bare) * scale:.1f}) | {g / b:.2f} |")
        print(f"| Starts with an XWayland running | {sum(f[2] for f in game)} of {runs} | "
              f"{sum(f[2] for f in bare)} of {runs} | |")
        # That the count above can see one: an X program's start brings
        # XWayland (its connection may wait on X11 services the bench does
        # not run, so it is ended once XWayland is there, or after 10 s).
        x_program = subprocess.Popen(["xwininfo", "-root"], env=session.environment,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not session.xwayland_running() and time.monotonic() < deadline:
            time.sleep(0.05)
        print(f"\nThen an X program (xwininfo) was started: XWayland "
              f"{'running' if session.xwayland_running() else 'still not running'}.")
        x_program.kill()
        x_program.wait()
    finally:
        session.stop()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
