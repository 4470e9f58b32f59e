#!/usr/bin/python3
"""Plays the game's window flows under GNOME's compositor (mutter, and gnome-shell
on GNOME 50) or KDE's (KWin) as a Wayland desktop with XWayland, the game
started as that desktop starts it, its platform of its own choice.

Usage (in an X server of 1280 x 1024 and a D-Bus session):
    gnome_and_kde.py mutter|kwin|plasma PROGRAM SHOW_WINDOW SCREENSHOT_FOLDER [--dark] [--scale S]

"plasma" is KWin with the game as a Plasma session runs it, with KDE's
platform theme and Breeze (run_plasma, below).

Where mutter can run nested in the X server (mutter 49 and before), it and
KWin run there, and the keys, clicks and pictures go through that server, in
the style and at the scale the options give. mutter 50 runs only headless:
then gnome-shell and bare mutter each run headless on a virtual monitor, in a
GNOME session of the test's own (tests/support/gnome_session.py), in a network
namespace of its own, and keys, clicks and pictures go through the
compositor; the style and the scale are the desktop's settings, changed as a
player changes them, and --dark and --scale are not used.

The game runs on the platform it chooses itself: through XWayland, or on
native Wayland (KWin; GNOME from Qt 6.8 on), where Qt draws the frame on
GNOME and the compositor places the windows: there each window is found on
the screen's picture, against the desktop's before the game started
(gnome-shell's desktop is plain green for it).

Checks, with real keys and clicks through the compositor:
- the start window's frame offers close and no maximize, and on GNOME the
  window carries its caption "Kurssiralli" and its icon (natively: asks for
  its caption, its application id and one fixed size);
- a double click on the start window's title bar and the desktop's maximize
  key leave the window where and as big as it was;
- the right window is active (AT-SPI's active state) after every step:
  start, "Info", the help window's "Okei asia selvä", "Pelaamaan", F1, the
  help window's button again, and no hidden window reports itself active;
  a game on Wayland has the keyboard then, too (the compositor's keyboard
  enter, from its Wayland log), before the next key;
- the start window and the board (on GNOME 50 the help window too) are drawn
  in the desktop's style and at the screen's scale, by their grounds in
  screenshots, and under GNOME 50 a native board is drawn at the monitor's
  scale itself (its buffer its surface's size times the scale), and no
  window judged there has a pixel left unpainted (a seam at 150 %);
- F12 ends the game.
Under gnome-shell 50 also, each found and reported on its own, the run failing
at its end when one fails:
- the Dark style (color-scheme 'prefer-dark') and High Contrast
  (high-contrast true), chosen before the game starts, at 100 % and 150 %: the
  start window, the help and the board drawn dark, or with full-contrast
  outlines;
- a change while the board is open, of the monitor's scale to 150 % and
  back, of Large Text (text-scaling-factor 1.5) and back, and to the Dark style
  and back: the board's picture matches that of a board started at that
  setting, in size and in its pixels, and after the change of scale and of
  Large Text, real clicks on the first company's buy and sell buttons trade
  a share;
and under both GNOME 50 compositors, with QT_QPA_PLATFORM=wayland, where Qt
draws the frame (gnome-shell at 100 % and 150 %, bare mutter at 100 %): a
double click on its title bar leaves the start window as it was.
Prints how long the compositor took to start and how many toplevels the run
mapped, and leaves screenshots of the windows.

KWin's program carries a file capability (cap_sys_resource), so where a
process may not gain it (a container, a chroot, CI) exec fails. It is started
through the dynamic loader instead, which gains no capability, with
KWIN_FORCE_OWN_QPA=1, without which KWin's platform plugin refuses a
program not named kwin_wayland.
"""
import argparse
import glob
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import desktop_session
import gnome_session
import pyatspi
import window_description

SCREEN = (1280, 1024)
SOCKET = "wayland-kurssiralli"
TIMEOUT = 30.0
# How long a game may take to follow a setting changed while it is open.
FOLLOW_TIMEOUT = 10.0


def wait_for(what, condition, timeout=TIMEOUT):
    """desktop_session's wait, where any exception counts as not yet: the
    accessibility tree changes while windows come and go."""
    return desktop_session.wait_for(what, condition, timeout, passing=(Exception,))


def program_interpreter(path):
    """The dynamic loader named in an ELF program's header."""
    output = subprocess.run(["readelf", "-l", path], capture_output=True, text=True,
                            check=True).stdout
    return re.search(r"Requesting program interpreter: (\S+)\]", output).group(1)


def run_x_tool(*command):
    """Runs an X tool in the X server the compositor is nested in."""
    subprocess.run(command, check=True)


class NestedDesktop:
    """A compositor nested in the X server, with its XWayland, in the
    desktop's light or dark style, at a screen scale; keys, clicks and
    pictures go through the X server."""

    def __init__(self, name, runtime, dark=False, scale=1, plasma=False):
        self.name = name
        self.plasma = plasma
        self.gnome = name == "mutter"
        self.runtime = runtime
        self.dark = dark
        self.scale = scale
        self.screen = SCREEN
        self.log_path = os.path.join(runtime, "compositor.log")
        # The desktop's settings (KDE's kdeglobals) in a folder of the run's own.
        config = os.path.join(runtime, "config")
        os.makedirs(config)
        self.environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config)
        self.style = {}
        if dark and self.gnome:
            # GNOME's dark style as GTK programs, and Qt's GTK theme, take it.
            self.style["GTK_THEME"] = "Adwaita:dark"
        elif name == "kwin" and not plasma:
            write_breeze_scheme(config, "BreezeDark" if dark else "BreezeLight")
        self.environment.update(self.style)
        self.process = None
        # mutter and KWin nested draw the pointer in their pictures.
        self.pointer_drawn = True
        self.corners = itertools.cycle([(SCREEN[0] - 1, SCREEN[1] - 1),
                                        (SCREEN[0] - 2, SCREEN[1] - 1)])

    def start(self):
        width, height = SCREEN
        if self.gnome:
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
            if self.plasma:
                # What startplasma sets for the session beside it: then Qt
                # loads KDE's platform theme, and through it Breeze.
                self.style["KDE_FULL_SESSION"] = "true"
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
        if self.gnome and self.scale != 1:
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
        if self.gnome and not self.authority():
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

    def press(self, key):
        """A key alone as a keyboard sends it; a chord such as "shift+Tab" through
        xdotool."""
        if "+" in key:
            run_x_tool("xdotool", "key", key)
        else:
            desktop_session.press_key(key)

    def double_click(self, x, y):
        run_x_tool("xdotool", "mousemove", str(x), str(y))
        run_x_tool("xdotool", "click", "--repeat", "2", "--delay", "100", "1")

    def point_aside(self):
        """Moves the pointer to the screen's corner, in a step: mutter 43 nested
        under Xvfb paints its output again only on input."""
        run_x_tool("xdotool", "mousemove", *(str(value) for value in next(self.corners)))

    def screenshot(self, path):
        run_x_tool("import", "-window", "root", path)

    def screen_pixels(self):
        """How many pixels of the screen's picture one X11 pixel of XWayland is."""
        return 1

    def stop(self):
        if self.process:
            desktop_session.stop(self.process)


class HeadlessGnome:
    """gnome-shell or bare mutter 50 headless in a GNOME session of its own, at
    the scale and in the style of its settings; keys, clicks and pictures go
    through the compositor."""

    def __init__(self, name, runtime):
        self.name = name
        self.gnome = True
        self.runtime = runtime
        self.session = gnome_session.GnomeSession(runtime, shell=name == "gnome-shell")
        self.log_path = self.session.log_path
        self.screen = gnome_session.SCREEN
        self.style = {}
        # The screen cast leaves the pointer out.
        self.pointer_drawn = False

    def start(self):
        self.session.start()
        self.startup_seconds = self.session.startup_seconds
        self.x11_display = self.session.x11_display
        self.x11 = self.session.environment
        # The test reads the accessibility tree on the session's bus.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.x11[name]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    @property
    def scale(self):
        return self.session.scale()

    def game_environment(self):
        """What a program started in GNOME's session finds."""
        environment = dict(self.session.environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           WAYLAND_DEBUG="client")
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def press(self, key):
        self.session.press(key)

    def double_click(self, x, y):
        self.click(x, y, times=2)

    def click(self, x, y, times=1):
        """Clicks at the screen's pixel (x, y), once the pointer is there as
        the game has it: a native game from its Wayland log, else as XWayland
        has it (on an X11 window or its frame)."""
        game = getattr(self, "game", None)
        if game is not None and game.native():
            def pointer_moved():
                before = len(desktop_session.read(game.log_path))
                # A step aside first, so that the pointer moves even when it
                # stood there already.
                self.session.move(x - 1, y)
                self.session.move(x, y)
                return wait_for_pointer(game, before)
            wait_for(f"the pointer at ({x}, {y}) on the game's window", pointer_moved)
            self.session.click(x, y, times=times)
            return
        pixels = self.screen_pixels()
        wanted = (round(x / pixels), round(y / pixels))

        def pointer_there():
            self.session.move(x, y)
            location = subprocess.run(["xdotool", "getmouselocation"], env=self.x11,
                                      capture_output=True, text=True).stdout
            found = re.search(r"x:(-?\d+) y:(-?\d+)", location)
            return found and all(abs(int(found.group(axis + 1)) - wanted[axis]) <= 1
                                 for axis in (0, 1))
        wait_for(f"the pointer at {wanted} on XWayland", pointer_there)
        self.session.click(x, y, times=times)

    def point_aside(self):
        self.session.move(self.screen[0] - 1, self.screen[1] - 1)

    def screenshot(self, path):
        self.session.screenshot(path)

    def screen_pixels(self):
        info = subprocess.run(["xwininfo", "-root"], env=self.x11, capture_output=True,
                              text=True, check=True).stdout
        return self.screen[0] / int(re.search(r"Width:\s+(\d+)", info).group(1))

    def stop(self):
        self.session.stop()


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


# An object's number in a Wayland client's log: libwayland writes an object
# as wl_keyboard@12, from 1.23 on as wl_keyboard#12.
WAYLAND_ID = r"[@#]\d+"
# The compositor giving or taking the keyboard, in that log.
KEYBOARD_FOCUS = re.compile(rf" wl_keyboard{WAYLAND_ID}\.(enter|leave)\(")
# A pointer's button, the pointer back on a surface, and the game asking to
# maximize its toplevel.
POINTER_BUTTON = re.compile(rf" wl_pointer{WAYLAND_ID}\.button\(")
POINTER_ENTER = re.compile(rf" wl_pointer{WAYLAND_ID}\.enter\(")
POINTER_MOTION = re.compile(rf" wl_pointer{WAYLAND_ID}\.(enter|motion)\(")
# How the game draws its first window on Wayland: the compositor's preferred
# scale (in 120ths), the window's surface size, and the buffers it draws in.
PREFERRED_SCALE = re.compile(rf" wp_fractional_scale_v1{WAYLAND_ID}\.preferred_scale\((\d+)\)")
SURFACE_SIZE = re.compile(rf"-> wp_viewport{WAYLAND_ID}\.set_destination\((\d+), (\d+)\)")
BUFFER_SIZE = re.compile(
    rf"-> wl_shm_pool{WAYLAND_ID}\.create_buffer\(new id wl_buffer{WAYLAND_ID}, \d+, (\d+), (\d+),")
FIXED_SIZE = re.compile(
    rf"-> xdg_toplevel{WAYLAND_ID}\.set_(min|max)_size\((\d+), (\d+)\)")
# Qt's Adwaita frame around a native window: a border of one pixel at 100 %
# on its sides and below, and the title bar above.
FRAME_BORDER = 1
# The screen's corner where the pointer is put aside, in pixels each way.
POINTER_CORNER = 48


def wait_for_pointer(game, since):
    """Whether the game's Wayland log has a pointer entering or moving on its
    window after the offset since, within a second."""
    try:
        desktop_session.wait_for(
            "the pointer's motion", lambda: POINTER_MOTION.search(
                desktop_session.read(game.log_path), since), timeout=1)
        return True
    except AssertionError:
        return False
ASKED_MAXIMIZED = re.compile(rf"-> xdg_toplevel{WAYLAND_ID}\.set_maximized\(")


class Game:
    """The game's process and its windows as AT-SPI shows them."""

    def __init__(self, desktop, program, log_name="game.log", platform=None, arguments=()):
        """platform: the Qt platform a player asks for (QT_QPA_PLATFORM), or
        None for the game's own choice; arguments: the program's."""
        self.desktop = desktop
        # The accessibility bus and its registry up before the game looks for them.
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
        self.log_path = os.path.join(desktop.runtime, log_name)
        # Where the game's log stood at the last key pressed through press():
        # the keys that may change the active window.
        self.log_at_key = 0
        # The screen before the game, against which its native windows are
        # found (the compositor, not the game, places them).
        self.desktop_only = os.path.join(desktop.runtime, f"{log_name}-desktop.png")
        screen_settled(desktop, self.desktop_only)
        desktop.game = self
        with open(self.log_path, "w") as log:
            environment = desktop.game_environment()
            if platform:
                environment["QT_QPA_PLATFORM"] = platform
            self.process = subprocess.Popen([program, *arguments], env=environment, stdout=log,
                                            stderr=log)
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
        self.desktop.press(key)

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

    def native(self):
        """Whether the game runs on native Wayland (has made a toplevel)."""
        return self.toplevels() is not None

    def active_extents(self):
        """The active window's size as the reader has it, in its own units."""
        frame = next(frame for frame in self.frames()
                     if frame.getState().contains(pyatspi.STATE_ACTIVE))
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.width, extents.height

    def wait_end(self):
        wait_for("the game to end", lambda: self.process.poll() is not None)
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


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


def x11_geometry(desktop, window):
    """(left, top, width, height) of an X11 window on XWayland's screen."""
    info = subprocess.run(["xwininfo", "-id", window], env=desktop.x11, capture_output=True,
                          text=True, check=True).stdout
    return tuple(int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def qt_framed(desktop, game):
    """Whether Qt draws the game's frames: a native game on GNOME, whose
    compositor frames no Wayland window."""
    return desktop.gnome and game is not None and game.native()


def bar_rows(desktop):
    """How many of the screen's rows gnome-shell's bar takes."""
    return round(64 * desktop.scale) if desktop.name == "gnome-shell" else 0


def changed_rows(desktop_only, screen, width, left_out, bottom_out=0):
    """Each row of the screen's picture where a window stands, as {row: (first
    column, last column)}: where the picture differs from the desktop alone
    by more than 15 %, and is not green (a shadow on gnome-shell's green
    desktop; the frame's border, green through, is not green enough); the top left_out rows are left out (gnome-shell's bar, whose
    clock changes), and so are the bottom bottom_out rows (the pointer put
    aside)."""
    raw = subprocess.run(
        ["convert", screen, "-alpha", "off", "-separate",
         "(", "-clone", "1", "-clone", "0", "-compose", "minus_src", "-composite", ")",
         "(", "-clone", "1", "-clone", "2", "-compose", "minus_src", "-composite", ")",
         "-delete", "0-2", "-compose", "darken", "-composite", "-threshold", "50%", "-negate",
         "(", desktop_only, screen, "-compose", "difference", "-composite", "-alpha", "off",
         "-colorspace", "gray", "-threshold", "15%", ")", "-compose", "multiply", "-composite",
         "-alpha", "off", "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
    rows = {}
    for row in range(left_out, len(raw) // width - bottom_out):
        line = raw[row * width:(row + 1) * width]
        last = len(line.rstrip(b"\0")) - 1
        if last >= 0:
            rows[row] = (len(line) - len(line.lstrip(b"\0")), last)
    return rows


def native_window(desktop, game, screen, client):
    """The game's front window, native, on the screen's picture: (its content
    as (left, top, width, height), the top of its frame), in the screen's
    pixels. client: the window's client area as the game describes it.

    The compositor places a native window, so it is found where the picture
    differs from the desktop before the game started: the front window is
    the widest there (the help in front of the start window stands out on
    both sides; the flows show no window in front of a wider one). Its
    frame's border gives the zoom; its content is as wide as the client
    area at that zoom, and as high as the reader's extents' proportion
    says (the board's menu bar in it), within the border at the bottom."""
    rows = changed_rows(game.desktop_only, screen, desktop.screen[0], bar_rows(desktop),
                        POINTER_CORNER if desktop.pointer_drawn else 0)
    assert rows, "no window on the screen"
    left = min(first for first, _ in rows.values())
    right = max(last for _, last in rows.values())
    frame_rows = [row for row, (first, last) in rows.items()
                  if first <= left + 1 and last >= right - 1]
    top, bottom = min(frame_rows), max(frame_rows)
    zoom = (right - left + 1) / (client["width"] + 2 * FRAME_BORDER)
    width, height = game.active_extents()
    content_width = round(client["width"] * zoom)
    content_height = round(client["width"] * zoom * height / width)
    border = round(FRAME_BORDER * zoom)
    content = (left + border, bottom + 1 - border - content_height, content_width,
               content_height)
    return content, top


def frame_geometry(desktop):
    """The start window's client area on the screen and its frame's top
    extent, in XWayland's pixels, where the game runs on X11; None on
    Wayland."""
    window = shown_x11_window(desktop)
    if not window:
        return None
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=desktop.x11,
                             capture_output=True, text=True).stdout
    top = int(extents.split("=")[1].split(",")[2]) if "=" in extents else 0
    return x11_geometry(desktop, window), top


def window_place(desktop, game=None, client=None):
    """The active game window's place as the compositor has it, and the
    middle of its title bar on the screen (a native game's: its content's
    place and its frame's top, found on the screen)."""
    if qt_framed(desktop, game):
        screen = os.path.join(desktop.runtime, "place.png")
        screen_settled(desktop, screen)
        content, top = native_window(desktop, game, screen, client)
        x, y, width, _ = content
        return (content, top), (x + width // 2, (top + y) // 2)
    if desktop.name == "kwin":
        place, _ = kwin_active_frame(desktop)
        x, y, width, _ = place
        # Within Breeze's title bar, which is above 20 pixels high; KWin's
        # places are in its screen's pixels before the scale.
        return place, (round((x + width // 2) * desktop.scale), round((y + 10) * desktop.scale))
    place = frame_geometry(desktop)
    assert place, "through XWayland GNOME frames the game's windows, and none is shown"
    (x, y, width, _), top = place
    pixels = desktop.screen_pixels()
    return place, (round((x + width // 2) * pixels), round((y - top // 2) * pixels))


def check_frame_offers(desktop, game=None):
    """The start window's frame offers close and no maximize; on GNOME the
    window carries its caption and its icon. Natively, where Qt draws the
    frame, the window asks for its caption, its application id (by which
    GNOME finds its icon and menu entry) and one fixed size, which GNOME
    cannot maximize; Qt's frame offers no maximize box then (the double
    click on its title bar is checked on its own)."""
    if qt_framed(desktop, game):
        log = desktop_session.read(game.log_path)
        assert '.set_title("Kurssiralli")' in log, "the window asks for no caption"
        assert '.set_app_id("fi.lumiokka.Kurssiralli")' in log, "the window gives no app id"
        sizes = FIXED_SIZE.findall(log)
        last = {kind: (width, height) for kind, width, height in sizes}
        assert last and last.get("min") == last.get("max"), \
            f"the window's size is not fixed: {sizes[-2:]}"
        return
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


def check_maximize_does_nothing(game, desktop, client):
    """A double click on the title bar, then the desktop's maximize key, each
    checked alone: on a window that can grow, the second would undo the first.
    A native window, whose frame Qt draws, may be maximized for a moment
    before the game sets it back (WaylandFrame): it is waited for."""
    place, title = window_place(desktop, game, client)
    # An X11 desktop's session reads its window manager's key from its settings.
    maximize_key = getattr(desktop, "maximize_key", None) or (
        "super+Up" if desktop.gnome else "super+Prior")
    attempts = {
        "a double click on the title bar": lambda: desktop.double_click(*title),
        f"the maximize key {maximize_key}": lambda: desktop.press(maximize_key),
    }
    for attempt, act in attempts.items():
        act()
        if qt_framed(desktop, game):
            # The window back at its place and size, and with the keyboard,
            # before the keys that show the start window takes them.
            last = {}

            def back():
                last["now"], _ = window_place(desktop, game, client)
                return last["now"] == place
            try:
                wait_for("the window where and as big as it was", back, timeout=FOLLOW_TIMEOUT)
            except AssertionError:
                raise AssertionError(f"{attempt} moved or resized the window: {place} became "
                                     f"{last['now']}") from None
            game.wait_active("aloitus")
        # The compositor has handled the attempt once it has passed on a later
        # key: one that moves the focus to the next button, and one back.
        before = game.focused_name()
        desktop.press("Tab")
        wait_for("the start window to take keys again", lambda: game.focused_name() != before)
        desktop.press("shift+Tab")
        wait_for("the focus back", lambda: game.focused_name() == before)
        now, _ = window_place(desktop, game, client)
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


# The active game window's client area, the surface the game draws (KWin 6).
KWIN_CLIENT_REPORT = """
for (const window of workspace.windowList())
    if (window.caption == "Kurssiralli" && window.active)
        print("kurssiralli-client", window.clientGeometry.x, window.clientGeometry.y,
              window.clientGeometry.width, window.clientGeometry.height);
"""


def kwin_active_frame(desktop):
    """The active game window's frame as KWin has it, from a script of KWin's:
    its place and size, and whether it may be maximized and closed."""
    values = kwin_report(desktop, KWIN_REPORT, "kurssiralli-frame")
    return tuple(int(float(value)) for value in values[:4]), tuple(v == "true" for v in values[4:])


def kwin_report(desktop, report, marker):
    """The values a KWin script printed after its marker, on the line it
    printed."""
    script = os.path.join(desktop.runtime, f"report-{time.monotonic_ns()}.js")
    with open(script, "w") as file:
        file.write(report)
    before = desktop_session.read(desktop.log_path).count(marker)
    # Loaded, then run by starting the scripts not yet running.
    for call in (["org.kde.kwin.Scripting.loadScript", f"string:{script}",
                  f"string:{os.path.basename(script)}"], ["org.kde.kwin.Scripting.start"]):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                        "/Scripting"] + call, capture_output=True, check=True)
    lines = wait_for("KWin's script to report", lambda: [
        line for line in desktop_session.read(desktop.log_path).splitlines() if marker in line
    ][before:])
    return lines[0].split(marker)[1].split()


def histogram(path):
    """(count, (red, green, blue)) of every colour of the picture."""
    output = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                            capture_output=True, text=True, check=True).stdout
    colours = []
    for line in output.splitlines():
        count, colour = line.split(":", 1)
        rgb = tuple(int(part) for part in re.search(r"\((\d+),(\d+),(\d+)", colour).groups())
        colours.append((int(count), rgb))
    return colours


def ground_colour(path):
    """The most common grey of the picture but black, and how many pixels
    have it: the ground of a game window standing on the desktop's coloured
    or black background."""
    greys = [(count, rgb) for count, rgb in histogram(path)
             if max(rgb) - min(rgb) <= 12 and rgb != (0, 0, 0)]
    count, rgb = max(greys, default=(0, None))
    return rgb, count


def colour_count(path, colour):
    """How many pixels of the picture have exactly this colour."""
    return sum(count for count, rgb in histogram(path) if rgb == colour)


def check_drawn(desktop, folder, name, window, style, scale):
    """Waits until the screenshot shows the window drawn in the desktop's
    style at the screen's scale: its ground (the window colour of KDE's
    scheme, or on GNOME the most common grey) covers at least a quarter of
    its client area at the scale (the start window's ground a third of it,
    the board's two thirds), and is dark in the dark style, light in the
    light one. A window drawn in another palette, not yet drawn, or drawn
    unscaled fails."""
    area = window["width"] * window["height"] * scale * scale
    path = os.path.join(folder, name)

    def ground_and_count():
        if style["colour"]:
            return style["colour"], colour_count(path, style["colour"])
        return ground_colour(path)

    def ground_shown():
        desktop.point_aside()
        desktop.screenshot(path)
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


def check_flows(game, desktop, clients, style, shots, run_name, on_board=None,
                drawn=("Form1", "Form2"), judge=None):
    """The start window's frame and maximize, then the start, help and board
    flows, with the pictures of the windows named in drawn checked for the
    desktop's style, and each window shown given to judge(window, shot
    name) too; on_board(game) runs while the board is active, after the
    flows; F12 then ends the game."""
    def shown(window, shot_name):
        if window in drawn:
            check_drawn(desktop, shots, f"{run_name}-{shot_name}.png", clients[window], style,
                        desktop.scale)
        if judge:
            judge(window, shot_name)

    game.wait_active("aloitus")
    desktop.point_aside()
    shown("Form1", "start")
    check_frame_offers(desktop, game)
    check_maximize_does_nothing(game, desktop, clients["Form1"])

    game.press_button("Info")
    game.wait_active("peliohje")
    shown("helppi", "help")
    game.press_button("Okei asia selvä")
    game.wait_active("aloitus")
    game.press_button("Pelaamaan")
    game.wait_active("pelilauta")
    shown("Form2", "board")
    game.press("F1")
    game.wait_active("peliohje")
    game.press_button("Okei asia selvä")
    game.wait_active("pelilauta")
    if on_board:
        on_board(game)
    game.press("F12")
    assert game.wait_end() == 0, "the game ended with an error"


def count_toplevels(game, maps, shown=4):
    """Checks that the run mapped one toplevel for each window the flows show:
    the start window, the help, the board and the help again (and as many
    more as shown says); a window the compositor activated is never mapped
    anew."""
    toplevels = game.toplevels()
    if toplevels is None:
        toplevels = maps.count()
        print(f"the run mapped {toplevels} X11 windows")
    else:
        print(f"the run made {toplevels} Wayland toplevels")
    assert toplevels == shown, f"{toplevels} toplevels, where the flow shows {shown} windows"


def play(desktop, program, clients, style, shots, run_name, shown=4, **flows):
    """The game under the desktop through check_flows (flows: its options),
    and the toplevels it mapped (shown: as count_toplevels has it)."""
    maps = X11Maps(desktop.x11)
    game = Game(desktop, program, f"{run_name}.log")
    try:
        check_flows(game, desktop, clients, style, shots, run_name, **flows)
        count_toplevels(game, maps, shown)
    except BaseException:
        game.kill()
        sys.stdout.write(desktop_session.read(game.log_path)[-4000:])
        raise


def new_runtime():
    runtime = tempfile.mkdtemp(prefix="kurssiralli-desktop-")
    os.chmod(runtime, 0o700)
    return runtime


def run_nested(arguments, clients, shots):
    """mutter or KWin nested in the X server, in the style and at the scale
    the options give."""
    compositor = arguments.compositor
    scale = int(arguments.scale) if arguments.scale.is_integer() else arguments.scale
    run_name = compositor + ("-dark" if arguments.dark else "") + (
        f"-scale{scale}" if scale != 1 else "")
    style = {"dark": arguments.dark,
             "colour": breeze_ground(arguments.dark) if compositor == "kwin" else None}
    runtime = new_runtime()
    # The accessibility bus, started by the session bus on first use, keeps
    # its socket in its runtime folder, by default one shared with every
    # other session of the user: a game would join another test's bus.
    subprocess.run(["dbus-update-activation-environment", f"XDG_RUNTIME_DIR={runtime}"],
                   check=True)
    desktop = NestedDesktop(compositor, runtime, arguments.dark, scale)

    def body():
        print(f"{compositor} started, with XWayland on {desktop.x11_display}, "
              f"in {desktop.startup_seconds:.2f} s")
        play(desktop, arguments.program, clients, style, shots, run_name)
    run_started(desktop, body)


def run_started(desktop, body):
    """Starts the nested desktop, runs body(), and stops the desktop and
    removes its runtime folder, with the compositor's log on a failure."""
    try:
        desktop.start()
        body()
    except BaseException:
        sys.stdout.write(desktop_session.read(desktop.log_path)[-4000:])
        raise
    finally:
        desktop.stop()
        shutil.rmtree(desktop.runtime, ignore_errors=True)


# The desktop's settings that the runs under GNOME 50 change, as GNOME's
# Settings writes them: (schema, key, the value chosen, the default the run
# goes back to).
DARK_STYLE = ("org.gnome.desktop.interface", "color-scheme", "'prefer-dark'", "'default'")
HIGH_CONTRAST = ("org.gnome.desktop.a11y.interface", "high-contrast", "true", "false")
LARGE_TEXT = ("org.gnome.desktop.interface", "text-scaling-factor", "1.5", "1.0")
# A style: dark or light, High Contrast or not, and how much the settings
# zoom the game's windows beyond the monitor's scale (Large Text).
LIGHT = {"dark": False, "colour": None, "contrast": False, "zoom": 1.0}
DARK = dict(LIGHT, dark=True)
CONTRAST = dict(LIGHT, contrast=True)
ENLARGED = dict(LIGHT, zoom=1.5)
# Two pictures of one window count as the same when at most MATCHING_SHARE of
# their pixels differ by more than PIXEL_FUZZ in a channel.
PIXEL_FUZZ = "10%"
MATCHING_SHARE = 0.005
# Contrast ratios, as WCAG reckons them: a text that can be read, and text and
# outlines at full contrast (black on white is 21).
READABLE = 4.5
FULL_CONTRAST = 15.0


# The checks that find a fault of the game not mended yet. Each still runs and
# prints what it found; it fails the run when it passes, so that it leaves this
# list the day the game is mended.
KNOWN_FAULTS = ()


class Findings:
    """The checks of the desktop's settings, each run and reported on its own:
    the run goes on past one that fails, and fails at its end."""

    def __init__(self):
        self.failed = []

    def check(self, what, check):
        try:
            found = check()
        except AssertionError as error:
            if what in KNOWN_FAULTS:
                print(f"known fault, still there: {what}: {error}", flush=True)
            else:
                print(f"FAILED: {what}: {error}", flush=True)
                self.failed.append(what)
            return None
        if what in KNOWN_FAULTS:
            print(f"FAILED: {what} passes now: take it off KNOWN_FAULTS", flush=True)
            self.failed.append(what)
        else:
            print(f"passed: {what}: {found}", flush=True)
        return found

    def end(self):
        assert not self.failed, f"{len(self.failed)} checks failed: {'; '.join(self.failed)}"


def set_setting(desktop, setting, on):
    schema, key, value, default = setting
    desktop.session.set_setting(schema, key, value if on else default)


class Picture:
    """A picture of one game window on the screen: its file, its size in
    XWayland's pixels and on the screen, and its pixels; and beside it the
    file of the window's own pixels as XWayland holds them."""

    def __init__(self, path, x11_size, size, native=False):
        self.path, self.x11_size, self.size = path, x11_size, size
        self.native = native
        self.x11_path = x11_picture_path(path)
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                             check=True).stdout
        self.rgb = raw

    def pixel(self, x, y):
        at = 3 * (y * self.size[0] + x)
        return tuple(self.rgb[at:at + 3])

    def pixels(self, left, top, right, bottom):
        """The pixels of the box, clipped to the picture."""
        width, height = self.size
        return [self.pixel(x, y) for y in range(max(top, 0), min(bottom, height))
                for x in range(max(left, 0), min(right, width))]

    def describe(self):
        if self.native:
            return f"the native window {self.size[0]}x{self.size[1]} on the screen"
        return (f"the window {self.x11_size[0]}x{self.x11_size[1]} in XWayland's pixels, "
                f"{self.size[0]}x{self.size[1]} on the screen")


def x11_picture_path(path):
    return path[:-len(".png")] + "-x11.png"


def settled(what, take):
    """take()'s value once two in a row are alike and not None."""
    last = {}

    def alike():
        now = take()
        before, last["now"] = last.get("now"), now
        return now is not None and now == before

    wait_for(what, alike)
    return last["now"]


def window_picture(desktop, path, game, client):
    """A Picture of the game's front window shown on the screen once its
    drawing has settled: two pictures in a row alike. client: its client
    area as the game describes it. A native window's own pixels are those on
    the screen: it is drawn at the screen's scale itself."""
    screen = path + ".screen.png"
    if qt_framed(desktop, game):
        def taken_native():
            desktop.point_aside()
            desktop.screenshot(screen)
            box, _ = native_window(desktop, game, screen, client)
            subprocess.run(["convert", screen, "-crop", "{2}x{3}+{0}+{1}".format(*box),
                            "+repage", path], check=True)
            shutil.copyfile(path, x11_picture_path(path))
            with open(path, "rb") as picture:
                return tuple(box[2:]), picture.read()

        size, _ = settled(f"{os.path.basename(path)} to settle", taken_native)
        os.remove(screen)
        return Picture(path, size, size, native=True)

    def taken():
        window = shown_x11_window(desktop)
        if not window:
            return None
        left, top, width, height = x11_geometry(desktop, window)
        pixels = desktop.screen_pixels()
        box = [round(value * pixels) for value in (left, top, width, height)]
        desktop.point_aside()
        desktop.screenshot(screen)
        subprocess.run(["convert", screen, "-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage",
                        path], check=True)
        subprocess.run(["import", "-window", window, x11_picture_path(path)], env=desktop.x11,
                       check=True)
        with open(path, "rb") as picture, open(x11_picture_path(path), "rb") as own:
            return (width, height), tuple(box[2:]), picture.read(), own.read()

    x11_size, size, _, _ = settled(f"{os.path.basename(path)} to settle", taken)
    os.remove(screen)
    return Picture(path, x11_size, size)


def differing_pixels(first, second):
    """How many pixels of two pictures of one size differ by more than PIXEL_FUZZ."""
    compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", PIXEL_FUZZ, first, second,
                               "null:"], capture_output=True, text=True)
    return int(float(compared.stderr.split()[0]))


def transparent_pixels(path):
    """How many pixels of the picture are not opaque."""
    output = subprocess.run(["convert", path, "-alpha", "extract", "-threshold", "99.9%",
                             "-negate", "-format", "%[fx:round(mean*w*h)]", "info:"],
                            capture_output=True, text=True, check=True).stdout
    return int(output.strip() or 0)


def luminance(rgb):
    """The relative luminance of a colour, as WCAG reckons it."""
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.03928 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_controls(game):
    """The active window's extents and its labels and buttons with a name, as
    AT-SPI gives them: (role, name, whether it is enabled, (x, y, width,
    height)), in the window's own device-independent pixels."""
    frame = next(frame for frame in game.frames()
                 if frame.getState().contains(pyatspi.STATE_ACTIVE))
    window = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    controls = []

    def walk(accessible):
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            role = child.getRole()
            if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and child.name:
                box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if box.width > 0 and box.height > 0:
                    controls.append(("button" if role == pyatspi.ROLE_PUSH_BUTTON else "label",
                                     child.name,
                                     child.getState().contains(pyatspi.STATE_SENSITIVE),
                                     (box.x - window.x, box.y - window.y, box.width,
                                      box.height)))
            walk(child)
    walk(frame)
    return (window.width, window.height), controls


def measure_controls(picture, window_size, controls, ground):
    """Each control's text and outline in the picture: (role, name, enabled,
    the text's contrast against the control's own ground, the colour of its
    text, the outline's contrast against the window's ground). The text is the
    pixel farthest in contrast from the most common colour within the
    control; the outline, the pixel farthest from the window's ground on the
    control's edge, two device-independent pixels wide."""
    zoom = picture.size[0] / window_size[0]
    band = max(2, round(2 * zoom))
    measured = []
    for role, name, enabled, (x, y, width, height) in controls:
        left, top = round(x * zoom), round(y * zoom)
        right, bottom = round((x + width) * zoom), round((y + height) * zoom)
        inside = picture.pixels(left + band, top + band, right - band, bottom - band)
        if not inside:
            continue
        own_ground = max(set(inside), key=inside.count)
        ink = max(inside, key=lambda rgb: contrast(rgb, own_ground))
        edge = []
        if role == "button":
            for box in ((left, top, right, top + band), (left, bottom - band, right, bottom),
                        (left, top, left + band, bottom), (right - band, top, right, bottom)):
                edge += picture.pixels(*box)
        outline = max((contrast(rgb, ground) for rgb in edge), default=None)
        measured.append((role, name, enabled, contrast(ink, own_ground), ink, outline))
    return measured


def judge_style(picture, window, style, scale, controls):
    """The window's Picture drawn in the style at the scale: its size on the
    screen is its client area's at the scale and the style's zoom (and more
    down, by a menu bar); its ground, the most common grey, covers a quarter
    of its client area and is dark in the dark style, light otherwise; every
    enabled control's text is readable; and in High Contrast every enabled
    control's text and every enabled button's outline are at full contrast,
    and a greyed button's text is readable and of another colour than an
    enabled one's. Returns what it found."""
    width, height = picture.size
    zoom = scale * style["zoom"]
    wanted = (round(window["width"] * zoom), round(window["height"] * zoom))
    found = f"{picture.describe()}, its client area zoomed {zoom:g} {wanted[0]}x{wanted[1]}"
    assert abs(width - wanted[0]) <= 1 and height >= wanted[1] - 1, \
        f"{found}: not the size it should have"
    if picture.native:
        # A native window's own pixels are on the screen: none left unpainted
        # (a seam, transparent, between two controls at a fractional scale).
        seams = transparent_pixels(picture.path)
        found += f"; {seams} pixels unpainted"
        assert seams == 0, f"{found}: seams where no control and no ground was painted"
    ground, count = ground_colour(picture.path)
    found += f"; its ground {ground} in {count} pixels"
    assert ground and count >= wanted[0] * wanted[1] / 4, f"{found}: no ground drawn"
    lightness = sum(ground) / 3
    assert (lightness < 80) if style["dark"] else (lightness > 190), \
        f"{found}: a {'dark' if style['dark'] else 'light'} ground wanted"
    measured = measure_controls(picture, *controls, ground)
    enabled = [control for control in measured if control[2]]
    greyed = [control for control in measured if not control[2]]
    found += (f"; the least text contrast of {len(enabled)} enabled controls "
              f"{min(c[3] for c in enabled):.1f}")
    unreadable = [f"{c[1]!r} {c[3]:.1f}" for c in enabled if c[3] < READABLE]
    assert not unreadable, f"{found}: texts below {READABLE}:1: {', '.join(unreadable)}"
    if style["contrast"]:
        outlines = [c for c in enabled if c[5] is not None]
        found += (f", of the enabled buttons' outlines "
                  f"{min((c[5] for c in outlines), default=0):.1f}")
        faint = [f"{c[1]!r} text {c[3]:.1f}" for c in enabled if c[3] < FULL_CONTRAST]
        faint += [f"{c[1]!r} outline {c[5]:.1f}" for c in outlines if c[5] < FULL_CONTRAST]
        if greyed:
            found += f", of the greyed buttons' texts {min(c[3] for c in greyed):.1f}"
        faint += [f"greyed {c[1]!r} text {c[3]:.1f}" for c in greyed if c[3] < READABLE]
        inks = {c[4] for c in enabled if c[0] == "button"}
        faint += [f"greyed {c[1]!r} text in an enabled one's colour {c[4]}" for c in greyed
                  if c[4] in inks]
        assert not faint, f"{found}: not at full contrast: {', '.join(faint)}"
    return found


def check_drawn_at_scale(game, scale):
    """A native window, the last one drawn, is drawn at the monitor's scale
    itself: the compositor prefers that scale, and the window's buffer is its
    surface's size times it (not twice it, shrunk by the compositor).
    Returns what it found."""
    log = desktop_session.read(game.log_path)
    preferred = PREFERRED_SCALE.findall(log)
    surfaces = SURFACE_SIZE.findall(log)
    buffers = BUFFER_SIZE.findall(log)
    assert preferred and surfaces and buffers, "no scale, surface or buffer in the Wayland log"
    told = int(preferred[-1]) / 120
    (width, height), (buffer_width, buffer_height) = surfaces[-1], buffers[-1]
    found = (f"the compositor prefers {told:g}; the surface {width}x{height}, its buffer "
             f"{buffer_width}x{buffer_height}")
    assert abs(told - scale) < 1e-6, f"{found}, where the monitor's scale is {scale:g}"
    assert all(abs(int(drawn) - int(size) * scale) <= 1 for drawn, size in
               ((buffer_width, width), (buffer_height, height))), \
        f"{found}: not the surface at {scale:g}"
    return found


def styled_game(desktop, program, clients, shots, run_name, style, findings):
    """Starts the game, goes through the start window, the help and the board,
    judging each one's picture for the style and the monitor's scale as a
    finding of its own, and ends the game with F12; returns the board's Picture."""
    scale = desktop.scale
    game = Game(desktop, program, f"{run_name}.log")
    pictures = {}

    def judged(window, shot_name):
        picture = window_picture(desktop, os.path.join(shots, f"{run_name}-{shot_name}.png"),
                                 game, clients[window])
        pictures[window] = picture
        controls = text_controls(game)
        findings.check(f"{run_name}: the {shot_name} drawn",
                       lambda: judge_style(picture, clients[window], style, scale, controls))

    try:
        game.wait_active("aloitus")
        judged("Form1", "start")
        game.press_button("Info")
        game.wait_active("peliohje")
        judged("helppi", "help")
        game.press_button("Okei asia selvä")
        game.wait_active("aloitus")
        game.press_button("Pelaamaan")
        game.wait_active("pelilauta")
        judged("Form2", "board")
        if game.native():
            findings.check(f"{run_name}: the board drawn at the monitor's scale itself",
                           lambda: check_drawn_at_scale(game, scale))
        game.press("F12")
        assert game.wait_end() == 0, "the game ended with an error"
    except BaseException:
        game.kill()
        sys.stdout.write(desktop_session.read(game.log_path)[-4000:])
        raise
    return pictures["Form2"]


def check_follows(desktop, game, client, shots, name, reference):
    """Waits until the open board matches the reference, a board started at
    the setting now in force: the same size in XWayland's pixels and on the
    screen, and at most MATCHING_SHARE of its own pixels in XWayland (a
    native board's on the screen) differing. Returns what it found; on a
    timeout, raises an AssertionError with what it found last.

    The window's own pixels are held against the reference's, not the
    screen's: across a change of scale mutter keeps a window's place in its
    own pixels, which may then fall between two of the screen's, where the
    screen's picture of it is resampled (4.5 % of the pixels differed), and
    no move of the window reliably puts it on the reference's grid."""
    path = os.path.join(shots, f"{name}-board.png")
    last = {}

    def matching():
        picture = window_picture(desktop, path, game, client)
        found = (f"{picture.describe()}, where the board started so is "
                 f"{reference.x11_size[0]}x{reference.x11_size[1]} and "
                 f"{reference.size[0]}x{reference.size[1]}")
        last["found"] = found
        if picture.size != reference.size or picture.x11_size != reference.x11_size:
            return None
        width, height = picture.x11_size
        differing = differing_pixels(picture.x11_path, reference.x11_path)
        found += (f"; {differing} of its {width * height} pixels "
                  f"{'' if picture.native else 'in XWayland '}differ from it")
        last["found"] = found
        return found if differing <= MATCHING_SHARE * width * height else None

    try:
        return wait_for(f"{os.path.basename(path)} to match", matching, timeout=FOLLOW_TIMEOUT)
    except AssertionError as error:
        raise AssertionError(f"{error}: {last.get('found')}") from None


def screen_settled(desktop, path):
    """The screen's picture once it has settled: two pictures in a row alike,
    but for the corner where the pointer is put aside (a nested compositor
    draws it in its pictures)."""
    def taken():
        desktop.point_aside()
        desktop.screenshot(path)
        if not desktop.pointer_drawn:
            with open(path, "rb") as picture:
                return picture.read()
        width, height = desktop.screen
        return subprocess.run(["convert", path, "-crop", f"{width - POINTER_CORNER}x"
                               f"{height - POINTER_CORNER}+0+0", "rgb:-"],
                              capture_output=True, check=True).stdout
    settled(f"{os.path.basename(path)} to settle", taken)


def masked(path, kept, covered):
    """The part of the picture in the box kept, with the box covered (within
    it) painted over, in a file beside it; boxes as (left, top, right, bottom)."""
    result = path + ".masked.png"
    subprocess.run(["convert", path, "-crop", "{}x{}+{}+{}".format(
        kept[2] - kept[0], kept[3] - kept[1], kept[0], kept[1]), "+repage", "-fill", "black",
        "-draw", "rectangle {},{} {},{}".format(covered[0], covered[1], covered[2] - 1,
                                                covered[3] - 1), result], check=True)
    return result


def check_wayland_double_click(desktop, program, shots):
    """With the Wayland platform asked for, Qt draws the frame: a player's
    double click on its title bar, which the frame passes on as a request to
    maximize, leaves the start window as it was, in the screen's picture.
    Returns what it found."""
    run_name = f"{desktop.name}-wayland-{round(desktop.scale * 100)}"
    desktop_only = os.path.join(shots, f"{run_name}-desktop.png")
    screen_settled(desktop, desktop_only)
    game = Game(desktop, program, f"{run_name}.log", platform="wayland")
    try:
        game.wait_active("aloitus")
        start = os.path.join(shots, f"{run_name}-start.png")
        screen_settled(desktop, start)
        # The window is where the screen differs from the desktop alone.
        rows = changed_rows(desktop_only, start, desktop.screen[0], bar_rows(desktop),
                            POINTER_CORNER if desktop.pointer_drawn else 0)
        assert rows, "no window on the screen"
        left = min(first for first, _ in rows.values())
        width = max(last for _, last in rows.values()) + 1 - left
        top = min(rows)
        height = max(rows) + 1 - top
        title = (left + width // 2, top + round(12 * desktop.scale))

        def log():
            return desktop_session.read(game.log_path)

        # As a player clicks twice: the frame's first press asks for a move,
        # which the compositor ends with the button; the second press comes
        # once the compositor is done with the first click, when the game
        # has had its button's release or, after a move, the pointer back.
        clicked = len(log())
        desktop.session.click(*title)

        def first_click_done():
            after = log()[clicked:]
            buttons = list(POINTER_BUTTON.finditer(after))
            return bool(buttons) and (after[buttons[-1].end():].split(")")[0].endswith(" 0")
                                      or bool(POINTER_ENTER.search(after, buttons[-1].end())))
        wait_for("the compositor done with the first click", first_click_done)
        desktop.session.click(*title)
        wait_for("the frame to ask to maximize the window",
                 lambda: ASKED_MAXIMIZED.search(log(), clicked))
        after = os.path.join(shots, f"{run_name}-double-clicked.png")
        # The window and the desktop around it (not gnome-shell's clock), all
        # but the title bar, whose caption Qt may draw a few pixels aside once
        # the window is back at its size.
        around = round(50 * desktop.scale)
        near = (max(left - around, 0), max(top - around, 0),
                min(left + width + around, desktop.screen[0]),
                min(top + height + around, desktop.screen[1]))
        title_bar = (left - near[0], top - near[1], left + width - near[0],
                     top + round(36 * desktop.scale) - near[1])

        def differing():
            return differing_pixels(*(masked(picture, near, title_bar)
                                      for picture in (after, start)))

        def as_it_was():
            screen_settled(desktop, after)
            return differing() == 0
        try:
            wait_for("the screen as it was", as_it_was, timeout=FOLLOW_TIMEOUT)
        except AssertionError:
            raise AssertionError(f"the double click at {title} changed the screen: "
                                 f"{differing()} pixels differ, the title bar aside") from None
        found = f"the window {width}x{height} at ({left}, {top}) as it was"
        # The board too, for a look at it on Wayland.
        game.press_button("Pelaamaan")
        game.wait_active("pelilauta")
        screen_settled(desktop, os.path.join(shots, f"{run_name}-board.png"))
        game.press("F12")
        assert game.wait_end() == 0, "the game ended with an error"
        return found
    except BaseException:
        game.kill()
        sys.stdout.write(desktop_session.read(game.log_path)[-4000:])
        raise


def cents(text):
    """An amount as the board shows it ("996,65", "-58,25", "1000") in cents."""
    whole, _, fraction = text.partition(",")
    sign = -1 if whole.startswith("-") else 1
    return sign * (abs(int(whole)) * 100 + int(fraction.ljust(2, "0")))


def check_traded_by_clicks(desktop, game, client, controls):
    """Clicks, where the board stands now on the screen, on the first
    company's buy button, then its sell button (controls: the board's boxes
    in the client area's pixels at 100 %): the money goes down by the
    share's price, then back, and the board stands as before. Returns what
    it found."""
    def field(name):
        found = pyatspi.findDescendant(
            game.find_application(),
            lambda a: a is not None and a.name == name and a.getRole() == pyatspi.ROLE_LABEL)
        return found.queryText().getText(0, -1)

    money, price = cents(field("Rahat")), cents(field("Karkki King Oy:n kurssi"))
    if qt_framed(desktop, game):
        screen = os.path.join(desktop.runtime, "clicked.png")
        screen_settled(desktop, screen)
        (left, top, width, height), _ = native_window(desktop, game, screen, client)
        pixels = 1
    else:
        window = shown_x11_window(desktop)
        left, top, width, height = x11_geometry(desktop, window)
        pixels = desktop.screen_pixels()
    # The window's pixels (XWayland's, or a native one's on the screen) to
    # one of the client area's at 100 %, and the menu bar above the client
    # area.
    zoom = width / client["width"]
    menu = height / zoom - client["height"]
    clicked = []
    for button, after in (("Osta1", money - price), ("Myy1", money)):
        box = controls[button]
        x = round((left + (box["x"] + box["width"] / 2) * zoom) * pixels)
        y = round((top + (menu + box["y"] + box["height"] / 2) * zoom) * pixels)
        desktop.click(x, y)
        wait_for(f"the money at {after} cents after a click on {button} at ({x}, {y})",
                 lambda: cents(field("Rahat")) == after, timeout=FOLLOW_TIMEOUT)
        clicked.append(f"{button} at ({x}, {y})")
    return f"clicks on {' and '.join(clicked)} bought and sold a share of {price} cents"


def check_settings(desktop, program, clients, shots, findings, board_controls):
    """Under gnome-shell: the Dark style, High Contrast, 150 % and Large Text
    chosen before the game starts, then the flows with a change of the
    scale, of Large Text and of the style while the board is open."""
    name = desktop.name
    boards = {}
    # The start window, the help and the board in light, dark and High
    # Contrast, at 150 % and 100 %, and with Large Text.
    chosen = [(1.5, "light", LIGHT, None), (1.5, "dark", DARK, DARK_STYLE),
              (1.5, "contrast", CONTRAST, HIGH_CONTRAST), (1.0, "light", LIGHT, None),
              (1.0, "dark", DARK, DARK_STYLE), (1.0, "contrast", CONTRAST, HIGH_CONTRAST),
              (1.0, "large-text", ENLARGED, LARGE_TEXT)]
    for scale, style_name, style, setting in chosen:
        if abs(desktop.scale - scale) > 1e-6:
            desktop.session.set_scale(scale)
        if setting:
            set_setting(desktop, setting, True)
        run_name = f"{name}-{style_name}-{round(scale * 100)}"
        boards[style_name, scale] = styled_game(desktop, program, clients, shots, run_name,
                                                style, findings)
        if setting:
            set_setting(desktop, setting, False)

    def changes(game):
        changed = (
            ("scale", "the monitor's scale to 150 %",
             lambda on: desktop.session.set_scale(1.5 if on else 1.0), ("light", 1.5)),
            ("large-text", "Large Text", lambda on: set_setting(desktop, LARGE_TEXT, on),
             ("large-text", 1.0)),
            ("dark", "the Dark style", lambda on: set_setting(desktop, DARK_STYLE, on),
             ("dark", 1.0)),
        )
        for short, what, change, reference in changed:
            for on in (True, False):
                change(on)
                findings.check(
                    f"{name}: {what}{'' if on else ' and back'}, while the board is open",
                    lambda: check_follows(desktop, game, clients["Form2"], shots,
                                          f"{name}-live-{short}-{'on' if on else 'back'}",
                                          boards[reference if on else ("light", 1.0)]))
                if on and short != "dark":
                    findings.check(f"{name}: {what}, while the board is open, then clicks",
                                   lambda: check_traded_by_clicks(desktop, game,
                                                                  clients["Form2"],
                                                                  board_controls))
            game.wait_active("pelilauta")

    # The flows at 100 % in the light style, then the changes on the open board.
    play(desktop, program, clients, LIGHT, shots, f"{name}-flows-light-100", on_board=changes,
         drawn=("Form1", "helppi", "Form2"))


def run_headless(arguments, clients, board_controls):
    """One GNOME 50 compositor headless in a GNOME session of its own: the
    flows, and under gnome-shell the settings' checks."""
    name = arguments.headless
    findings = Findings()
    runtime = new_runtime()
    desktop = HeadlessGnome(name, runtime)
    try:
        desktop.start()
        print(f"{name} started headless, with XWayland on {desktop.x11_display}, "
              f"in {desktop.startup_seconds:.2f} s", flush=True)
        if name == "gnome-shell":
            check_settings(desktop, arguments.program, clients, arguments.shots, findings,
                           board_controls)
        else:
            play(desktop, arguments.program, clients, LIGHT, arguments.shots,
                 f"{name}-flows-light-100", drawn=("Form1", "helppi", "Form2"))
        # Under gnome-shell at 150 % too, where the frame is drawn at a
        # fractional scale.
        for scale in (1.0, 1.5) if name == "gnome-shell" else (1.0,):
            if abs(desktop.scale - scale) > 1e-6:
                desktop.session.set_scale(scale)
            findings.check(f"{name}: a double click on Qt's own title bar at "
                           f"{round(scale * 100)} %, on Wayland",
                           lambda: check_wayland_double_click(desktop, arguments.program,
                                                              arguments.shots))
    except BaseException:
        sys.stdout.write(desktop_session.read(desktop.log_path)[-4000:])
        sys.stdout.write(desktop_session.read(desktop.session.services_log)[-3000:])
        raise
    finally:
        desktop.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    findings.end()


def run_gnome50():
    """gnome-shell, then bare mutter, each through this program again (a
    process holds to the first accessibility bus it reads); returns the
    exit status, 0 when both passed."""
    failed = []
    for name in ("gnome-shell", "mutter"):
        started = time.monotonic()
        status = subprocess.run([sys.executable, os.path.abspath(__file__), *sys.argv[1:],
                                 "--headless", name]).returncode
        print(f"{name}: {'passed' if status == 0 else f'failed ({status})'} in "
              f"{time.monotonic() - started:.1f} s", flush=True)
        if status:
            failed.append(name)
    return 1 if failed else 0


# KDE's platform theme for Qt 6 (plasma-integration), which a Plasma session
# loads into every Qt program, and the tool of System Settings' Colours page.
PLASMA_THEME = "/usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so"
COLOUR_SCHEME_TOOL = "plasma-apply-colorscheme"
# The tool that sets a display's scale through KScreen, as System Settings'
# Display page does.
SCREEN_TOOL = "kscreen-doctor"
# A test that is not run, for ctest.
SKIPPED = 77


def package_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                          capture_output=True, text=True).stdout or "none"


def run_plasma_tool(desktop, *command):
    """Runs one of Plasma's tools in the desktop's session; returns its output."""
    environment = dict(desktop.game_environment())
    environment.pop("WAYLAND_DEBUG")
    return subprocess.run(command, env=environment, check=True, capture_output=True,
                          text=True).stdout


def apply_colour_scheme(desktop, scheme):
    """Picks the colour scheme as System Settings' Colours page does: its tool
    writes the scheme into kdeglobals and tells every KDE program on the
    session bus to read it again."""
    run_plasma_tool(desktop, COLOUR_SCHEME_TOOL, scheme)


def set_display_scale(desktop, scale):
    """Sets the display's scale through KScreen, as System Settings' Display
    page does, and waits until KWin reports it."""
    def output():
        return re.sub(r"\x1b\[[0-9;]*m", "", run_plasma_tool(desktop, SCREEN_TOOL, "-o"))
    number = re.search(r"Output: (\d+)", output()).group(1)
    run_plasma_tool(desktop, SCREEN_TOOL, f"output.{number}.scale.{scale:g}")
    wait_for(f"KWin's scale {scale:g}", lambda: re.search(
        rf"Scale: {scale:g}\n", output()))
    desktop.scale = scale


def kwin_window_picture(desktop, path):
    """A Picture of the active game window's surface, native under KWin, once
    its drawing has settled: cut from the screen where KWin has its client
    area."""
    screen = path + ".screen.png"

    def taken():
        # KWin's places are in its screen's pixels before the scale.
        x, y, width, height = (round(float(value) * desktop.scale) for value in
                               kwin_report(desktop, KWIN_CLIENT_REPORT, "kurssiralli-client"))
        desktop.point_aside()
        desktop.screenshot(screen)
        subprocess.run(["convert", screen, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                        path], check=True)
        with open(path, "rb") as picture:
            return (width, height), picture.read()

    size, _ = settled(f"{os.path.basename(path)} to settle", taken)
    os.remove(screen)
    return Picture(path, size, size, native=True)


def is_field(name):
    """Whether the label of that reader name is one of the board's white
    fields: the money, a price or a holding."""
    return name == "Rahat" or name.endswith(("n kurssi", "n omistus"))


def judge_plasma(desktop, game, path, window, style):
    """The active window's picture under Plasma in the style: as judge_style
    has it, and the board's fields white with black text. Returns what it
    found."""
    picture = kwin_window_picture(desktop, path)
    controls = text_controls(game)
    found = judge_style(picture, window, style, desktop.scale, controls)
    ground, _ = ground_colour(picture.path)
    fields = [c for c in measure_controls(picture, *controls, ground) if is_field(c[1])]
    if fields:
        zoom = picture.size[0] / controls[0][0]
        band = max(2, round(2 * zoom))
        wrong = []
        for (_, name, _, (x, y, width, height)), measured in zip(
                [c for c in controls[1] if is_field(c[1])], fields):
            inside = picture.pixels(round(x * zoom) + band, round(y * zoom) + band,
                                    round((x + width) * zoom) - band,
                                    round((y + height) * zoom) - band)
            own_ground = max(set(inside), key=inside.count)
            if own_ground != (255, 255, 255) or measured[3] < FULL_CONTRAST:
                wrong.append(f"{name!r} ground {own_ground}, text {measured[4]} "
                             f"{measured[3]:.1f}:1")
        found += f"; {len(fields)} fields"
        assert not wrong, f"{found}: not black on white: {', '.join(wrong)}"
    return found


# The outcome windows' pictures, as the game's design draws them: the loss
# window's dark grey ground, the win picture's light grey one (over its top 150
# rows; below it the window's own ground), and the cheering figures' grey one.
LOSS_GROUND = (79, 78, 76)
WIN_GROUND = (195, 195, 189)
WIN_PICTURE_ROWS = 150
FIGURE_GROUND = (192, 192, 192)
# How far a drawn colour may stand from the design's in a channel, and the
# share of its area a ground must cover at least.
GROUND_FUZZ = 10
GROUND_SHARE = 0.25
# The texts on the pictures stay black, whatever the desktop's palette.
PICTURE_INK_MOST = 60


def most_common(pixels):
    """The most common colour of the pixels and the share of them it has."""
    colour = max(set(pixels), key=pixels.count)
    return colour, pixels.count(colour) / len(pixels)


def near(colour, wanted):
    return all(abs(channel - want) <= GROUND_FUZZ for channel, want in zip(colour, wanted))


def judge_outcome(picture, described, style, scale, controls):
    """An outcome window's Picture drawn as designed whatever the style: the
    window's picture's ground where the picture stands and the button does
    not, the figures' ground in their boxes, the window's own ground (dark
    in the dark style) in the win window's strip below its picture, and its
    text black. controls: text_controls' answer. Returns what it found."""
    window_size, labels = controls[0], [c for c in controls[1] if c[0] == "label"]
    client, controls = described["client"], described["controls"]
    width, height = picture.size
    wanted = (round(client["width"] * scale), round(client["height"] * scale))
    found = f"{picture.describe()}, its client area at scale {scale:g} {wanted[0]}x{wanted[1]}"
    assert abs(width - wanted[0]) <= 1 and abs(height - wanted[1]) <= 1, \
        f"{found}: not the size it should have"

    def box_pixels(box):
        return picture.pixels(round(box["x"] * scale), round(box["y"] * scale),
                              round((box["x"] + box["width"]) * scale),
                              round((box["y"] + box["height"]) * scale))

    def outside_button(top, bottom):
        button = controls["Command1"]
        left, right = button["x"] * scale, (button["x"] + button["width"]) * scale
        below, above = button["y"] * scale, (button["y"] + button["height"]) * scale
        return [picture.pixel(x, y)
                for y in range(round(top * scale), min(round(bottom * scale), height), 2)
                for x in range(0, width, 2)
                if not (left <= x < right and below <= y < above)]

    win = "Image1" in controls
    rows = WIN_PICTURE_ROWS if win else client["height"]
    ground, share = most_common(outside_button(0, rows))
    designed = WIN_GROUND if win else LOSS_GROUND
    found += f"; the picture's ground {ground} over {share:.0%} of it"
    assert near(ground, designed) and share >= GROUND_SHARE, \
        f"{found}: the picture's ground should be {designed}"
    if win:
        for name in ("Image1", "Image2"):
            figure, share = most_common(box_pixels(controls[name]))
            found += f"; {name}'s ground {figure} over {share:.0%}"
            assert near(figure, FIGURE_GROUND) and share >= GROUND_SHARE, \
                f"{found}: a cheering figure's ground should be {FIGURE_GROUND}"
        strip, _ = most_common(outside_button(WIN_PICTURE_ROWS, client["height"]))
        lightness = sum(strip) / 3
        found += f"; the strip below the picture {strip}"
        assert (lightness < 80) if style["dark"] else (lightness > 190), \
            f"{found}: the window's own {'dark' if style['dark'] else 'light'} ground wanted"
    assert labels, f"{found}: no text found"
    zoom = picture.size[0] / window_size[0]
    for _, name, _, (x, y, w, h) in labels:
        inside = picture.pixels(round(x * zoom), round(y * zoom), round((x + w) * zoom),
                                round((y + h) * zoom))
        ink = min(inside, key=sum)
        found += f"; {name[:24]!r}... ink {ink}"
        assert max(ink) <= PICTURE_INK_MOST, f"{found}: the text on the picture should be black"
    return found


def check_outcome_pictures(desktop, show_window, described, shots, run_name, style, findings,
                           take_picture):
    """Shows the loss and the win window alone and judges each (judge_outcome),
    then ends it with its focused "OK". take_picture(game, path, client): the
    window's Picture as the desktop gives it."""
    for window, word in (("Form4", "häviö"), ("voitto", "voitto")):
        name = f"{run_name}-{window}"
        game = Game(desktop, show_window, f"{name}.log", arguments=(window,))
        try:
            game.wait_active(word)
            path = os.path.join(shots, f"{name}.png")

            def judged():
                picture = take_picture(game, path, described[window]["client"])
                return judge_outcome(picture, described[window], style, desktop.scale,
                                     text_controls(game))
            findings.check(f"{run_name}: the {word} window's picture as designed", judged)
            game.press("space")
            assert game.wait_end() == 0, f"the {word} window's OK ended with an error"
        except BaseException:
            game.kill()
            raise


def run_plasma(arguments, described, shots):
    """KWin nested as in desktop_kwin, with the game as a Plasma session runs
    it: KDE's platform theme and Breeze, its settings set with Plasma's own
    tools. A game in Breeze Light; Breeze Dark picked before the start of the
    next, then Breeze Light while the board is open and Breeze Dark back,
    then the display's scale 2, 1.5 and back to 1; and a game with scale 2
    set before its start. Every window's
    picture is judged, each as a finding of its own, and after each change
    the board is still active and takes F1, and at the end F12. The outcome
    windows' pictures as designed in Breeze Dark; and F12 on the board right
    after a change to scale 2, once it is active again, ends the game. Exits
    SKIPPED where KDE's platform theme for Qt 6 or Plasma's tools are not
    installed."""
    if not glob.glob(PLASMA_THEME) or not all(
            shutil.which(tool) for tool in (COLOUR_SCHEME_TOOL, SCREEN_TOOL)):
        print("KDE's platform theme for Qt 6 or Plasma's tools are not installed")
        sys.exit(SKIPPED)
    findings = Findings()
    clients = {name: window["client"] for name, window in described.items()}
    runtime = new_runtime()
    subprocess.run(["dbus-update-activation-environment", f"XDG_RUNTIME_DIR={runtime}"],
                   check=True)
    desktop = NestedDesktop("kwin", runtime, plasma=True)
    game_of_run = {}

    def judged(name, window, style):
        path = os.path.join(shots, f"plasma-{name}.png")
        return lambda: judge_plasma(desktop, game_of_run["game"], path, clients[window], style)

    def followed(judgement):
        """The judgement once it passes within the time a game may take to
        follow a setting; else what it finds then."""
        def check():
            try:
                return wait_for("the window to follow", judgement, timeout=FOLLOW_TIMEOUT)
            except AssertionError:
                return judgement()
        return check

    def judge_for(run_name, style=DARK):
        def judge(window, shot_name):
            game_of_run["game"] = desktop.game
            findings.check(f"plasma: {run_name}: the {shot_name} drawn",
                           followed(judged(f"{run_name}-{shot_name}", window, style)))
        return judge

    def help_opens(game, name):
        game.press("F1")
        game.wait_active("peliohje")
        findings.check(f"plasma: {name}: the help drawn",
                       followed(judged(f"{name}-help", "helppi", DARK)))
        game.press_button("Okei asia selvä")
        game.wait_active("pelilauta")

    def changes(game):
        for scheme, style, name in (("BreezeLight", LIGHT, "light"),
                                    ("BreezeDark", DARK, "dark-back")):
            apply_colour_scheme(desktop, scheme)
            findings.check(f"plasma: {scheme} picked while the board is open",
                           followed(judged(f"live-{name}-board", "Form2", style)))
            game.wait_active("pelilauta")
        help_opens(game, "live-dark")
        for scale, name in ((2, "live-scale2"), (1.5, "live-scale150"), (1, "live-scale-back")):
            set_display_scale(desktop, scale)
            findings.check(f"plasma: scale {scale} set while the board is open",
                           followed(judged(f"{name}-board", "Form2", DARK)))
            game.wait_active("pelilauta")
            help_opens(game, name)

    def body():
        kwin = subprocess.run(desktop.process.args[:2] + ["--version"], capture_output=True,
                              text=True, env=dict(desktop.environment,
                                                  QT_QPA_PLATFORM="offscreen")).stdout.strip()
        print(f"{kwin} started, with XWayland on {desktop.x11_display}, in "
              f"{desktop.startup_seconds:.2f} s; plasma-integration "
              f"{package_version('plasma-integration')}, Breeze "
              f"{package_version('kde-style-breeze')}, plasma-workspace "
              f"{package_version('plasma-workspace')}", flush=True)
        apply_colour_scheme(desktop, "BreezeLight")
        play(desktop, arguments.program, clients, {"dark": False, "colour": breeze_ground(False)},
             shots, "plasma-light", judge=judge_for("light", LIGHT))
        apply_colour_scheme(desktop, "BreezeDark")
        style = {"dark": True, "colour": breeze_ground(True)}
        # The help four times more after the changes.
        play(desktop, arguments.program, clients, style, shots, "plasma-dark", shown=8,
             on_board=changes, judge=judge_for("dark"))
        check_outcome_pictures(desktop, arguments.show_window, described, shots, "plasma-dark",
                               DARK, findings,
                               lambda game, path, client: kwin_window_picture(desktop, path))
        set_display_scale(desktop, 2)
        play(desktop, arguments.program, clients, style, shots, "plasma-dark-scale2",
             judge=judge_for("dark-scale2"))
        set_display_scale(desktop, 1)
        end_after_scale()

    def end_after_scale():
        game = Game(desktop, arguments.program, "plasma-end-after-scale.log")
        try:
            game.wait_active("aloitus")
            game.press_button("Pelaamaan")
            game.wait_active("pelilauta")
            set_display_scale(desktop, 2)

            def ended():
                game.wait_active("pelilauta")
                game.press("F12")
                assert game.wait_end() == 0, "the game ended with an error"
                return "the game ended"
            findings.check("plasma: F12 right after scale 2 set while the board is open", ended)
        finally:
            game.kill()
    run_started(desktop, body)
    findings.end()


def main():
    options = argparse.ArgumentParser()
    options.add_argument("compositor", choices=("mutter", "kwin", "plasma"))
    options.add_argument("program")
    options.add_argument("show_window", help="the program that describes the windows")
    options.add_argument("shots")
    options.add_argument("--dark", action="store_true", help="the desktop's dark style")
    options.add_argument("--scale", type=float, default=1.0, help="the screen's scale")
    options.add_argument("--headless", choices=("gnome-shell", "mutter"),
                         help="(under GNOME 50, given by the program to itself) the one "
                              "compositor to run")
    arguments = options.parse_args()
    described = window_description.windows(arguments.show_window)
    clients = {name: window["client"] for name, window in described.items()}
    os.makedirs(arguments.shots, exist_ok=True)
    if arguments.headless:
        run_headless(arguments, clients, described["Form2"]["controls"])
    elif arguments.compositor == "plasma":
        run_plasma(arguments, described, arguments.shots)
    elif arguments.compositor == "mutter" and not gnome_session.has_nested_mode():
        gnome_session.run_in_own_network()
        sys.exit(run_gnome50())
    else:
        run_nested(arguments, clients, arguments.shots)


if __name__ == "__main__":
    main()
