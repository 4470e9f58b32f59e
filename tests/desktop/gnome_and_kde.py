#!/usr/bin/python3
"""Plays the game's window flows under GNOME's compositor (mutter) or KDE's
(KWin), each nested in the X server as a Wayland desktop with XWayland, the
game started as that desktop starts it, its platform of its own choice.

Usage (in an X server of 1280 x 1024 and a D-Bus session):
    gnome_and_kde.py mutter|kwin PROGRAM SHOW_WINDOW SCREENSHOT_FOLDER [--dark] [--scale S]

Checks, with real keys and clicks through the compositor:
- the start window's frame offers close and no maximize, and on GNOME the
  window carries its caption "Kurssiralli" and its icon;
- a double click on the start window's title bar and the desktop's maximize
  key leave the window where and as big as it was;
- the right window is active (AT-SPI's active state) after every step:
  start, "Info", the help window's "Okei asia selvä", "Pelaamaan", F1, the
  help window's button again, and no hidden window reports itself active;
  a game on Wayland has the keyboard then, too (the compositor's keyboard
  enter, from its Wayland log), before the next key;
- the start window and the board are drawn in the desktop's style (--dark:
  GNOME's dark Adwaita or KDE's Breeze Dark) and at the screen's scale
  (--scale), by their grounds in screenshots;
- F12 ends the game.
Prints how long the compositor took to start and how many toplevels the run
mapped, and leaves screenshots of the start window and the board.

KWin's program carries a file capability (cap_sys_resource), so where a
process may not gain it (a container, a chroot, CI) exec fails. It is started
through the dynamic loader instead, which gains no capability, with
KWIN_FORCE_OWN_QPA=1, without which KWin's platform plugin refuses a
program not named kwin_wayland.
"""
import argparse
import glob
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import desktop_session
import pyatspi

SCREEN = (1280, 1024)
SOCKET = "wayland-kurssiralli"
TIMEOUT = 30.0
# The status by which ctest knows a test that could not run here.
SKIPPED = 77


def wait_for(what, condition, timeout=TIMEOUT):
    """desktop_session's wait, where any exception counts as not yet: the
    accessibility tree changes while windows come and go."""
    return desktop_session.wait_for(what, condition, timeout, passing=(Exception,))


def program_interpreter(path):
    """The dynamic loader named in an ELF program's header."""
    output = subprocess.run(["readelf", "-l", path], capture_output=True, text=True,
                            check=True).stdout
    return re.search(r"Requesting program interpreter: (\S+)\]", output).group(1)


class Desktop:
    """A compositor nested in the X server, with its XWayland, in the
    desktop's light or dark style, at a screen scale."""

    def __init__(self, name, runtime, dark=False, scale=1):
        self.name = name
        self.runtime = runtime
        self.dark = dark
        self.scale = scale
        self.log_path = os.path.join(runtime, "compositor.log")
        # The desktop's settings (KDE's kdeglobals) in a folder of the run's own.
        config = os.path.join(runtime, "config")
        os.makedirs(config)
        self.environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
        self.style = {}
        if dark and name == "mutter":
            # GNOME's dark style as GTK programs, and Qt's GTK theme, take it.
            self.style["GTK_THEME"] = "Adwaita:dark"
        elif name == "kwin":
            write_breeze_scheme(config, "BreezeDark" if dark else "BreezeLight")
        self.environment.update(self.style)
        self.process = None

    def start(self):
        width, height = SCREEN
        if self.name == "mutter":
            # mutter 50 (Debian testing) runs only headless or on a display of
            # its own, where XTest's keys do not reach the game.
            usage = subprocess.run(["mutter", "--help"], capture_output=True, text=True).stdout
            if "--nested" not in usage:
                print("this mutter cannot run nested in an X server: skipped")
                sys.exit(SKIPPED)
            command = ["mutter", "--nested", "--wayland", "--wayland-display", SOCKET]
            self.environment["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = f"{width}x{height}"
            if self.scale != 1:
                self.environment["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"] = str(self.scale)
            self.session = "GNOME"
        else:
            kwin = shutil.which("kwin_wayland")
            # KWin's window is its output's size times the scale.
            command = [program_interpreter(kwin), kwin, "--x11-display", os.environ["DISPLAY"],
                       f"--width={round(width / self.scale)}",
                       f"--height={round(height / self.scale)}", f"--socket={SOCKET}",
                       "--xwayland", "--no-lockscreen"]
            if self.scale != 1:
                command.append(f"--scale={self.scale}")
            self.environment["KWIN_FORCE_OWN_QPA"] = "1"
            self.environment["QT_LOGGING_RULES"] = "kwin_scripting=true"
            self.session = "KDE"
            # A Plasma session says its version; Qt reads KDE's settings only then.
            self.style["KDE_SESSION_VERSION"] = kwin_major_version(command[:2])
        started = time.monotonic()
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(command, env=self.environment, stdout=log,
                                            stderr=subprocess.STDOUT)
        self.x11_display = wait_for(f"{self.name} to listen and start XWayland", self.ready)
        self.startup_seconds = time.monotonic() - started
        self.x11 = dict(self.environment, DISPLAY=self.x11_display)
        self.x11.pop("XAUTHORITY", None)
        if self.authority():
            self.x11["XAUTHORITY"] = self.authority()[0]
        if self.name == "mutter" and self.scale != 1:
            # GNOME's settings daemon tells X11 programs the scale by the
            # resolution of fonts; mutter scales only Wayland windows.
            subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                            "RESOURCE_MANAGER", f"Xft.dpi:\t{round(96 * self.scale)}\n"],
                           env=self.x11, check=True)

    def ready(self):
        """XWayland's display once the Wayland socket and it are there."""
        if self.process.poll() is not None:
            raise SystemExit(f"{self.name} ended at start:\n{desktop_session.read(self.log_path)}")
        if not os.path.exists(os.path.join(self.runtime, SOCKET)):
            return None
        # KWin 6 starts XWayland at the first X client: then the display is
        # the X socket KWin listens on. mutter starts its XWayland at once,
        # and also listens on a second display, for GNOME's own services:
        # only its XWayland's command line names the public one.
        display = self.xwayland_display()
        if not display and self.name == "kwin":
            display = listened_x_display(self.process.pid)
        if not display or not os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
            return None
        # mutter's XWayland lets in only holders of the authority file mutter writes.
        if self.name == "mutter" and not self.authority():
            return None
        return display

    def authority(self):
        return glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))

    def xwayland_display(self):
        """The display on the command line of the compositor's XWayland."""
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    arguments = cmdline.read().decode(errors="replace").split("\0")
            except OSError:
                continue
            if int(fields[1]) == self.process.pid and "Xwayland" in arguments[0]:
                return next((a for a in arguments[1:] if re.fullmatch(r":\d+", a)), None)
        return None

    def game_environment(self):
        """What a program started in the desktop's session finds."""
        environment = dict(self.x11, **self.style, WAYLAND_DISPLAY=SOCKET,
                           XDG_SESSION_TYPE="wayland",
                           XDG_CURRENT_DESKTOP=self.session,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="client")
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def stop(self):
        if self.process:
            desktop_session.stop(self.process)


def kwin_major_version(command):
    """The major version of the KWin the command starts, as "5"."""
    output = subprocess.run(command + ["--version"], capture_output=True, text=True,
                            env=dict(os.environ, KWIN_FORCE_OWN_QPA="1",
                                     QT_QPA_PLATFORM="offscreen")).stdout
    return re.search(r"(\d+)\.\d+", output).group(1)


BREEZE_SCHEMES = "/usr/share/color-schemes"


def write_breeze_scheme(config, scheme):
    """KDE's settings with a Breeze colour scheme, as Plasma writes them when
    the player picks it: its colour groups copied into kdeglobals."""
    with open(os.path.join(BREEZE_SCHEMES, f"{scheme}.colors")) as colours, \
            open(os.path.join(config, "kdeglobals"), "w") as settings:
        settings.write(colours.read())
        settings.write(f"\n[General]\nColorScheme={scheme}\n")


def breeze_ground(dark):
    """The window ground of the Breeze scheme, as (red, green, blue)."""
    scheme = "BreezeDark" if dark else "BreezeLight"
    with open(os.path.join(BREEZE_SCHEMES, f"{scheme}.colors")) as colours:
        text = colours.read()
    group = text.split("[Colors:Window]", 1)[1]
    value = re.search(r"^BackgroundNormal=(\d+),(\d+),(\d+)", group, re.MULTILINE)
    return tuple(int(part) for part in value.groups())


def listened_x_display(pid):
    """The X display whose socket the process holds, as KWin does before it
    starts XWayland."""
    try:
        held = {os.readlink(f"/proc/{pid}/fd/{fd}") for fd in os.listdir(f"/proc/{pid}/fd")}
    except OSError:
        return None
    with open("/proc/net/unix") as sockets:
        for line in sockets.readlines()[1:]:
            fields = line.split()
            if len(fields) < 8 or f"socket:[{fields[6]}]" not in held:
                continue
            match = re.fullmatch(r"@?/tmp/\.X11-unix/X(\d+)", fields[7])
            if match:
                return f":{match.group(1)}"
    return None


def outer(*command):
    """Runs an X tool in the X server the compositor is nested in."""
    subprocess.run(command, check=True)


def press(key):
    """A key alone as a keyboard sends it; a chord such as "shift+Tab" through
    xdotool."""
    if "+" in key:
        outer("xdotool", "key", key)
    else:
        desktop_session.press_key(key)


# An object's number in a Wayland client's log: libwayland writes an object
# as wl_keyboard@12, from 1.23 on as wl_keyboard#12.
WAYLAND_ID = r"[@#]\d+"
# The compositor giving or taking the keyboard, in that log.
KEYBOARD_FOCUS = re.compile(rf" wl_keyboard{WAYLAND_ID}\.(enter|leave)\(")


class Game:
    """The game's process and its windows as AT-SPI shows them."""

    def __init__(self, desktop, program):
        # The accessibility bus and its registry up before the game looks for them.
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
        self.log_path = os.path.join(desktop.runtime, "game.log")
        # Where the game's log stood at the last key pressed through press():
        # the keys that may change the active window.
        self.log_at_key = 0
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen([program], env=desktop.game_environment(),
                                            stdout=log, stderr=log)
        wait_for("the game on the accessibility bus", self.find_application)

    def applications(self):
        # The game may stand twice on the bus, once without windows (seen
        # with Qt 6.4 through XWayland).
        return [app for app in pyatspi.Registry.getDesktop(0)
                if app is not None and app.get_process_id() == self.process.pid]

    def find_application(self):
        return max(self.applications(), key=lambda app: app.childCount, default=None)

    def frames(self):
        return [app.getChildAtIndex(i) for app in self.applications()
                for i in range(app.childCount)]

    def active_frames(self):
        return [frame.name for frame in self.frames()
                if frame.getState().contains(pyatspi.STATE_ACTIVE)]

    def wait_active(self, word):
        """Waits until the window of that word, alone, is active, and on
        Wayland until the game has the keyboard again since the last key
        pressed through press()."""
        name = f"Kurssiralli, {word}"
        try:
            wait_for(f"'{name}' alone active", lambda: self.active_frames() == [name])
        except AssertionError as error:
            states = {frame.name: frame.getState().getStates() for frame in self.frames()}
            raise AssertionError(f"{error}; the windows' states: {states}") from None
        for frame in self.frames():
            state = frame.getState()
            if state.contains(pyatspi.STATE_ACTIVE) and not state.contains(pyatspi.STATE_SHOWING):
                raise AssertionError(f"the hidden '{frame.name}' reports itself active")
        # Qt reports a Wayland window active by its toplevel's state, which may
        # come before the compositor sends it the keyboard: a key pressed
        # in between is lost.
        if self.toplevels() is not None:
            wait_for(f"'{name}' to have the keyboard", self.has_keyboard_again)

    def has_keyboard_again(self):
        """Whether the compositor's last keyboard event to the game since the
        last key gave it the keyboard."""
        log = desktop_session.read(self.log_path)[self.log_at_key:]
        events = KEYBOARD_FOCUS.findall(log)
        return bool(events) and events[-1] == "enter"

    def press(self, key):
        """Presses a key, noting where the game's log stood."""
        self.log_at_key = len(desktop_session.read(self.log_path))
        press(key)

    def focused_name(self):
        focused = pyatspi.findDescendant(
            self.find_application(),
            lambda a: a is not None and a.getState().contains(pyatspi.STATE_FOCUSED))
        return focused.name if focused else None

    def press_button(self, name):
        """Tabs to the button of that text in the active window, then presses Space."""
        for _ in range(8):
            if self.focused_name() == name:
                self.press("space")
                return
            before = self.focused_name()
            self.press("Tab")
            wait_for("the focus to move", lambda: self.focused_name() != before, timeout=5)
        raise AssertionError(f"Tab never reached '{name}'")

    def toplevels(self):
        """How many toplevels the game mapped: Wayland toplevels it made, or
        X11 windows it mapped."""
        log = desktop_session.read(self.log_path)
        made = len(re.findall(rf"-> xdg_surface{WAYLAND_ID}\.get_toplevel\(", log))
        return made if made else None

    def wait_end(self):
        wait_for("the game to end", lambda: self.process.poll() is not None)
        return self.process.returncode


class X11Maps:
    """Counts the maps of the game's X11 windows: every window newly in the
    window manager's client list. A window unmapped and mapped again at once
    may be read in the list throughout and missed; the game maps no window
    anew on X11."""

    def __init__(self, environment):
        self.spy, self.lines = None, []

        def spying():
            # xprop prints the list as soon as it is connected, and ends at once
            # when the X server does not let it in yet.
            spy = subprocess.Popen(["xprop", "-spy", "-root", "_NET_CLIENT_LIST"],
                                   env=environment, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
            first = spy.stdout.readline()
            if not first:
                spy.wait()
                return False
            self.spy, self.lines = spy, [first]
            return True

        wait_for("a spy on the window manager's client list", spying)

    def count(self):
        self.spy.terminate()
        lines = self.lines + self.spy.communicate()[0].splitlines()
        maps, before = 0, set()
        for line in lines:
            now = set(re.findall(r"0x[0-9a-f]+", line))
            maps += len(now - before)
            before = now
        return maps


def shown_x11_window(desktop):
    """The game's one X11 window on the screen, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kurssiralli$"],
                           env=desktop.x11, capture_output=True, text=True).stdout.split()
    return found[-1] if found else None


def frame_geometry(desktop):
    """The start window's client area on the screen and its frame's top
    extent, where the game runs on X11; None on Wayland."""
    window = shown_x11_window(desktop)
    if not window:
        return None
    info = subprocess.run(["xwininfo", "-id", window], env=desktop.x11, capture_output=True,
                          text=True, check=True).stdout
    values = [int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
              for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=desktop.x11,
                             capture_output=True, text=True).stdout
    top = int(extents.split("=")[1].split(",")[2]) if "=" in extents else 0
    return tuple(values), top


def window_place(desktop):
    """The active game window's place as the compositor has it, and the
    middle of its title bar."""
    if desktop.name == "kwin":
        place, _ = kwin_active_frame(desktop)
        x, y, width, _ = place
        # Within Breeze's title bar, which is above 20 pixels high; KWin's
        # places are in its screen's pixels before the scale.
        return place, (round((x + width // 2) * desktop.scale), round((y + 10) * desktop.scale))
    place = frame_geometry(desktop)
    assert place, "on GNOME the game runs through XWayland, where GNOME frames its windows"
    (x, y, width, _), top = place
    return place, (x + width // 2, y - top // 2)


def check_frame_offers(desktop):
    """The start window's frame offers close and no maximize; on GNOME, whose
    frames are X11's there, the window carries its caption and its icon."""
    if desktop.name == "kwin":
        _, (maximizable, closeable) = kwin_active_frame(desktop)
        assert closeable and not maximizable, "KWin's frame offers maximize or no close"
        return
    window = shown_x11_window(desktop)

    def read_property(name, *options):
        return subprocess.run(["xprop", *options, "-id", window, name], env=desktop.x11,
                              capture_output=True, text=True, check=True).stdout
    properties = read_property("_NET_WM_ALLOWED_ACTIONS") + read_property("_NET_WM_ICON",
                                                                          "-len", "8")
    assert "_NET_WM_ACTION_CLOSE" in properties, properties
    assert "_NET_WM_ACTION_MAXIMIZE" not in properties, properties
    assert "_NET_WM_ICON(CARDINAL)" in properties, f"the window has no icon: {properties}"


def check_maximize_does_nothing(game, desktop):
    """A double click on the title bar, then the desktop's maximize key, each
    checked alone: on a window that can grow, the second would undo the first."""
    place, title = window_place(desktop)
    maximize_key = "super+Up" if desktop.name == "mutter" else "super+Prior"
    attempts = {
        "a double click on the title bar": [
            ["xdotool", "mousemove", str(title[0]), str(title[1])],
            ["xdotool", "click", "--repeat", "2", "--delay", "100", "1"]],
        f"the maximize key {maximize_key}": [["xdotool", "key", maximize_key]],
    }
    for attempt, commands in attempts.items():
        for command in commands:
            outer(*command)
        # The compositor has handled the attempt once it has passed on a later
        # key: one that moves the focus to the next button, and one back.
        before = game.focused_name()
        press("Tab")
        wait_for("the start window to take keys again", lambda: game.focused_name() != before)
        press("shift+Tab")
        wait_for("the focus back", lambda: game.focused_name() == before)
        now, _ = window_place(desktop)
        assert now == place, f"{attempt} moved or resized the window: {place} became {now}"
        game.wait_active("aloitus")


KWIN_REPORT = """
// KWin 6 lists its windows with windowList(), KWin 5 with clientList().
for (const window of (workspace.windowList ? workspace.windowList() : workspace.clientList()))
    if (window.caption == "Kurssiralli" && window.active)
        print("kurssiralli-frame", window.frameGeometry.x, window.frameGeometry.y,
              window.frameGeometry.width, window.frameGeometry.height,
              window.maximizable, window.closeable);
"""


def kwin_active_frame(desktop):
    """The active game window's frame as KWin has it, from a script of KWin's:
    its place and size, and whether it may be maximized and closed."""
    script = os.path.join(desktop.runtime, f"report-{time.monotonic_ns()}.js")
    with open(script, "w") as file:
        file.write(KWIN_REPORT)
    before = desktop_session.read(desktop.log_path).count("kurssiralli-frame")
    # Loaded, then run by starting the scripts not yet running.
    for call in (["org.kde.kwin.Scripting.loadScript", f"string:{script}",
                  f"string:{os.path.basename(script)}"], ["org.kde.kwin.Scripting.start"]):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                        "/Scripting"] + call, capture_output=True, check=True)
    lines = wait_for("KWin's script to report", lambda: [
        line for line in desktop_session.read(desktop.log_path).splitlines() if "kurssiralli-frame" in line
    ][before:])
    values = lines[0].split("kurssiralli-frame")[1].split()
    return tuple(int(float(value)) for value in values[:4]), tuple(v == "true" for v in values[4:])


def screenshot(folder, name):
    os.makedirs(folder, exist_ok=True)
    outer("import", "-window", "root", os.path.join(folder, name))


def ground_colour(path):
    """The most common grey of the picture but black, and how many pixels
    have it: the ground of a game window standing on the desktop's coloured
    or black background."""
    histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                               capture_output=True, text=True, check=True).stdout
    greys = []
    for line in histogram.splitlines():
        count, colour = line.split(":", 1)
        rgb = tuple(int(part) for part in re.search(r"\((\d+),(\d+),(\d+)", colour).groups())
        if max(rgb) - min(rgb) <= 12 and rgb != (0, 0, 0):
            greys.append((int(count), rgb))
    count, rgb = max(greys, default=(0, None))
    return rgb, count


def colour_count(path, colour):
    """How many pixels of the picture have exactly this colour."""
    histogram = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                               capture_output=True, text=True, check=True).stdout
    wanted = "(%d,%d,%d)" % colour
    return sum(int(line.split(":", 1)[0]) for line in histogram.splitlines()
               if line.split(":", 1)[1].strip().startswith(wanted))


def check_drawn(folder, name, window, style, scale):
    """Waits until the screenshot shows the window drawn in the desktop's
    style at the screen's scale: its ground (the window colour of KDE's
    scheme, or on GNOME the most common grey) covers at least a quarter of
    its client area at the scale (the start window's ground a third of it,
    the board's two thirds), and is dark in the dark style, light in the
    light one. A window drawn in another palette, not yet drawn, or drawn
    unscaled fails."""
    area = window["width"] * window["height"] * scale * scale
    path = os.path.join(folder, name)
    corners = itertools.cycle([(SCREEN[0] - 1, SCREEN[1] - 1), (SCREEN[0] - 2, SCREEN[1] - 1)])

    def ground_and_count():
        if style["colour"]:
            return style["colour"], colour_count(path, style["colour"])
        return ground_colour(path)

    def ground_shown():
        # mutter 43 nested under Xvfb paints its output again only on input:
        # the pointer steps in the screen's corner.
        outer("xdotool", "mousemove", *(str(value) for value in next(corners)))
        screenshot(folder, name)
        ground, count = ground_and_count()
        if ground is None or count < area / 4:
            return False
        lightness = sum(ground) / 3
        return lightness < 80 if style["dark"] else lightness > 190

    try:
        wait_for(f"{name} to show the window drawn", ground_shown)
    except AssertionError as error:
        ground, count = ground_and_count()
        raise AssertionError(f"{error}: its ground {ground} in {count} pixels, where the style "
                             f"wants {style} and the client area at scale {scale} is "
                             f"{area:.0f}") from None


def main():
    options = argparse.ArgumentParser()
    options.add_argument("compositor", choices=("mutter", "kwin"))
    options.add_argument("program")
    options.add_argument("show_window", help="the program that describes the windows")
    options.add_argument("shots")
    options.add_argument("--dark", action="store_true", help="the desktop's dark style")
    options.add_argument("--scale", type=float, default=1.0, help="the screen's scale")
    arguments = options.parse_args()
    compositor, program, shots = arguments.compositor, arguments.program, arguments.shots
    scale = int(arguments.scale) if arguments.scale.is_integer() else arguments.scale
    run_name = compositor + ("-dark" if arguments.dark else "") + (
        f"-scale{scale}" if scale != 1 else "")
    described = subprocess.run([arguments.show_window, "--describe"], capture_output=True,
                               text=True, check=True)
    clients = {window["name"]: window["client"]
               for window in json.loads(described.stdout)["windows"]}
    style = {"dark": arguments.dark,
             "colour": breeze_ground(arguments.dark) if compositor == "kwin" else None}
    runtime = tempfile.mkdtemp(prefix="kurssiralli-desktop-")
    os.chmod(runtime, 0o700)
    # The accessibility bus, started by the session bus on first use, keeps
    # its socket in its runtime folder, by default one shared with every
    # other session of the user: a game would join another test's bus.
    subprocess.run(["dbus-update-activation-environment", f"XDG_RUNTIME_DIR={runtime}"],
                   check=True)
    desktop = Desktop(compositor, runtime, arguments.dark, scale)
    game = None
    try:
        desktop.start()
        print(f"{compositor} started, with XWayland on {desktop.x11_display}, "
              f"in {desktop.startup_seconds:.2f} s")
        maps = X11Maps(desktop.x11)
        game = Game(desktop, program)
        game.wait_active("aloitus")
        outer("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
        check_drawn(shots, f"{run_name}-start.png", clients["Form1"], style, scale)
        check_frame_offers(desktop)
        check_maximize_does_nothing(game, desktop)

        game.press_button("Info")
        game.wait_active("peliohje")
        game.press_button("Okei asia selvä")
        game.wait_active("aloitus")
        game.press_button("Pelaamaan")
        game.wait_active("pelilauta")
        check_drawn(shots, f"{run_name}-board.png", clients["Form2"], style, scale)
        game.press("F1")
        game.wait_active("peliohje")
        game.press_button("Okei asia selvä")
        game.wait_active("pelilauta")
        game.press("F12")
        assert game.wait_end() == 0, "the game ended with an error"
        toplevels = game.toplevels()
        if toplevels is None:
            toplevels = maps.count()
            print(f"the run mapped {toplevels} X11 windows")
        else:
            print(f"the run made {toplevels} Wayland toplevels")
        # The start window, the help, the board and the help again: a window the
        # compositor activated is never mapped anew.
        assert toplevels == 4, f"{toplevels} toplevels, where the flow shows 4 windows"
    except BaseException:
        if game:
            game.process.kill()
            sys.stdout.write(desktop_session.read(game.log_path)[-4000:])
        sys.stdout.write(desktop_session.read(desktop.log_path)[-4000:])
        raise
    finally:
        desktop.stop()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
