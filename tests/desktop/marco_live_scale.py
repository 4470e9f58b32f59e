#!/usr/bin/python3
"""The board under MATE's window manager, marco, while the player changes the
window scaling: the keys stay with the board.

Usage (in an X server of its own):
    desktop_session.py -- marco_live_scale.py PROGRAM SHOW_WINDOW SHOT_FOLDER [openbox]

MATE as its session runs it: a session bus, dconf and mate-settings-daemon,
which gives X programs the settings (XSETTINGS, Xft/DPI and
Gdk/WindowScalingFactor), and marco. The settings are written where MATE's
Appearance dialog writes them: the fonts' resolution 96 (org.mate.font-rendering
dpi) from the start, and the window scaling (org.mate.interface
window-scaling-factor) set to 2, back to 1 and to 2 again while the board is
open.
With "openbox" the same runs under openbox in marco's place.

marco frames every window anew at a new scale. The last change comes after
mate-settings-daemon has ended and been started anew, as mate-session starts
it anew after an X error of its own. After each change the board
must stand at its size at the new scale, be the active window for the window
manager (_NET_ACTIVE_WINDOW) and for the game itself (its frame active over
AT-SPI), and answer real keys through XTest: Space on its focused button
buys a share, and F1 opens the help window, active; the help's button gives
the board back, and at the end F12 ends the game.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from desktop_session import (output, press_key, read, screenshot, stop, visible_game_windows,
                             wait_for)
import window_description

# Marks the run inside the test's own session bus.
INNER = "KURSSIRALLI_MARCO_BUS"
TIMEOUT = 30


# How a MATE session starts its settings daemon (in /usr/bin on Debian 12, in
# /usr/libexec later).
SETTINGS_DAEMON_START = "/etc/xdg/autostart/mate-settings-daemon.desktop"


def settings_daemon():
    """The command line a MATE session starts its settings daemon with."""
    found = re.search(r"^Exec=(.+)$", read(SETTINGS_DAEMON_START), re.MULTILINE)
    if not found:
        raise AssertionError(f"no Exec line in {SETTINGS_DAEMON_START}")
    return found.group(1).split()


def restarted_by_session():
    """Whether mate-session starts the settings daemon anew when it ends, as
    its autostart entry asks (X-MATE-AutoRestart): now and then, at a change
    of scale, it ends on an X error of its own (BadDrawable, from RENDER)."""
    return re.search(r"^X-MATE-AutoRestart=true$", read(SETTINGS_DAEMON_START),
                     re.MULTILINE) is not None


class SettingsDaemon:
    """mate-settings-daemon, started anew whenever it has ended where
    mate-session would (restarted_by_session)."""

    def __init__(self):
        self.process = self.start()

    @staticmethod
    def start():
        return subprocess.Popen(settings_daemon(), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def keep_up(self):
        if self.process.poll() is not None and restarted_by_session():
            print(f"mate-settings-daemon ended with {self.process.returncode}: started anew, "
                  f"as mate-session starts it anew", flush=True)
            self.process = self.start()


def gsettings_set(schema, key, value):
    subprocess.run(["gsettings", "set", schema, key, str(value)], check=True)
    def held():
        try:
            return float(output("gsettings", "get", schema, key).split()[-1]) == value
        except (IndexError, ValueError):
            return False
    wait_for(f"dconf to hold {schema} {key} {value}", held)


def window_manager_says(name):
    """A property of the window on which the window manager names itself, once it
    manages the screen."""
    found = re.search(r"window id # (0x[0-9a-f]+)",
                      output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
    if not found:
        return ""
    value = re.search(r'= "(.*)"', output("xprop", "-id", found.group(1), name))
    return value.group(1) if value else ""


def start_window_manager(name):
    """Starts marco or openbox; returns its process once it manages the screen."""
    if name == "openbox":
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file",
                                    "/etc/xdg/openbox/rc.xml"])
        wait_for("openbox to manage the screen",
                 lambda: window_manager_says("_NET_WM_NAME") == "Openbox", TIMEOUT)
        print(output("openbox", "--version").splitlines()[0])
    else:
        manager = subprocess.Popen(["marco", "--replace"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        print("marco", wait_for("marco to manage the screen",
                                lambda: window_manager_says("_MARCO_VERSION"), TIMEOUT))
    return manager


def active_window():
    """_NET_ACTIVE_WINDOW as a number, 0 for none."""
    found = re.search(r"window id # (0x[0-9a-f]+)", output("xprop", "-root", "_NET_ACTIVE_WINDOW"))
    return int(found.group(1), 16) if found else 0


def frame_of(window):
    found = re.search(r"Parent window id: (0x[0-9a-f]+)",
                      output("xwininfo", "-children", "-id", window))
    return found.group(1) if found else None


class Game:
    """The game's windows told apart by their client areas' widths at a scale."""

    def __init__(self, program, show_window, meanwhile=lambda: None):
        """meanwhile: called at every look of a wait."""
        self.meanwhile = meanwhile
        self.described = window_description.windows(show_window)
        self.scale = 1
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=environment)

    def find(self, name):
        width = self.described[name]["client"]["width"] * self.scale
        for window in visible_game_windows():
            if window[3] == width:
                return window
        return None

    def wait_shown(self, name):
        def shown():
            self.meanwhile()
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended with status {self.process.returncode}")
            return self.find(name)
        return wait_for(f"{name} on the screen at scale {self.scale}", shown, TIMEOUT)

    def click(self, name, control):
        _, left, top, _, height = self.wait_shown(name)
        box = self.described[name]["controls"][control]
        client_top = top + height - self.described[name]["client"]["height"] * self.scale
        subprocess.run(["xdotool", "mousemove",
                        str(left + (box["x"] + box["width"] // 2) * self.scale),
                        str(client_top + (box["y"] + box["height"] // 2) * self.scale),
                        "click", "1"], check=True)

    def accessible(self):
        # Under MATE Qt's GTK platform theme brings GTK, whose bridge names the
        # process too, with no windows: the game's own is Qt's.
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid \
                    and app.get_toolkit_name() == "Qt":
                return app
        return None

    def active_in_the_game(self):
        """The names of the controls in the frames the game reports active."""
        app = self.accessible()
        if app is None:
            return None
        frames = [frame for frame in app
                  if frame is not None and frame.getState().contains(pyatspi.STATE_ACTIVE)]
        return [{control.name for control in pyatspi.findAllDescendants(
            frame, lambda a: a is not None and a.name)} for frame in frames]

    def money(self):
        """The board's money as it reads, "Rahat"."""
        field = pyatspi.findDescendant(
            self.accessible(), lambda a: a is not None and a.name == "Rahat"
            and a.getRole() == pyatspi.ROLE_LABEL)
        return field.queryText().getText(0, -1)

    def wait_active(self, name, marker):
        """Waits until the window is the one active window for the window manager and
        for the game,
        the game's active frame holding the control named marker."""
        window = int(self.wait_shown(name)[0])

        def active():
            self.meanwhile()
            if active_window() != window:
                return False
            frames = self.active_in_the_game()
            return frames is not None and len(frames) == 1 and marker in frames[0]
        wait_for(f"{name} to be the active window at scale {self.scale} "
                 f"(the window {window:#x})",
                 active, TIMEOUT, passing=Exception)


def play(program, show_window, shot_folder, window_manager):
    gsettings_set("org.mate.font-rendering", "dpi", 96)
    gsettings_set("org.mate.interface", "window-scaling-factor", 1)
    processes = []
    daemon = None
    try:
        daemon = SettingsDaemon()
        wait_for("mate-settings-daemon to give the fonts' resolution",
                 lambda: r"Xft.dpi:\t96" in output("xprop", "-root", "RESOURCE_MANAGER"), TIMEOUT)
        processes.append(start_window_manager(window_manager))
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None,
                 TIMEOUT, passing=Exception)

        game = Game(program, show_window, daemon.keep_up)
        processes.append(game.process)
        game.wait_shown("Form1")
        game.click("Form1", "Command1")
        game.wait_active("Form2", "Rahat")
        # The last change after the settings daemon has ended and been
        # started anew, as after its X error: the game follows the new one.
        for scale, money, daemon_anew in ((2, "996,65", False), (1, "993,3", False),
                                          (2, "989,95", True)):
            if daemon_anew:
                daemon.process.kill()
                daemon.process.wait()
                daemon.keep_up()
            board = game.find("Form2")[0]
            frame = frame_of(board)
            gsettings_set("org.mate.interface", "window-scaling-factor", scale)
            game.scale = scale
            game.wait_shown("Form2")
            if window_manager == "marco" and not daemon_anew:
                # marco takes the board out of its frame and into a new one
                # (after a settings daemon started anew, marco 1.26 did not).
                wait_for(f"marco to frame the board anew at scale {scale}",
                         lambda: frame_of(board) not in (None, frame), TIMEOUT)
            game.wait_active("Form2", "Rahat")
            screenshot(os.path.join(shot_folder, f"{window_manager}-scale-{scale}-board.png"))
            # The focused button, Karkki King Oy's "Osta", buys a share at 3,35.
            press_key("space")
            wait_for(f"Space on the focused button to buy a share, for {money}",
                     lambda: game.money() == money, TIMEOUT, passing=Exception)
            press_key("F1")
            game.wait_active("helppi", "Peliohje")
            game.click("helppi", "alkuun")
            game.wait_active("Form2", "Rahat")
        press_key("F12")
        try:
            status = game.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired as error:
            raise AssertionError("F12 did not end the game") from error
        assert status == 0, f"the game ended with status {status}"
    finally:
        for process in reversed(processes):
            stop(process)
        if daemon:
            stop(daemon.process)
    print(f"under {window_manager} the board kept the keys through window scaling 2 and back, "
          f"and 2 again from a settings daemon started anew")
    return 0


def main():
    program, show_window, shot_folder = sys.argv[1:4]
    window_manager = sys.argv[4] if len(sys.argv) > 4 else "marco"
    os.makedirs(shot_folder, exist_ok=True)
    if INNER in os.environ:
        return play(program, show_window, shot_folder, window_manager)
    # A home of the test's own, so that dconf holds only the test's settings,
    # and a session bus started in it.
    home = tempfile.mkdtemp(prefix="kurssiralli-marco-")
    try:
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                           XDG_CURRENT_DESKTOP="MATE")
        environment[INNER] = "1"
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               *sys.argv[1:]], env=environment).returncode
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
