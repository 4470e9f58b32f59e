#!/usr/bin/python3
"""Plays the game under an X11 desktop Debian offers at login, started as
that desktop's session starts it, its settings changed where its settings
dialogs change them.

Usage (in an X server of 1280 x 1024 and a D-Bus session):
    x11_desktops.py xfce|mate PROGRAM SHOW_WINDOW SCREENSHOT_FOLDER

Exits with 77 (skipped) where the desktop is not installed.

xfce: the Failsafe session's clients of xfce4-session that are installed
(xfwm4 and xfsettingsd; xfconfd and the desktop portal, xapp's as Xfce's
portal configuration names it, start on the session bus when asked for),
XDG_CURRENT_DESKTOP=XFCE. The settings go into xfconf's xsettings channel as
Xfce's Appearance dialog writes them: /Net/ThemeName (Adwaita-dark), and
for scale 2 /Gdk/WindowScalingFactor 2 (which leaves the fonts' resolution,
/Xft/DPI, at 96). The maximize key is read from xfwm4's keyboard shortcuts.

mate: mate-settings-daemon as its autostart entry starts it, and marco,
mate-session's window manager (the portal, GTK's as MATE's portal
configuration names it, starts on the session bus when asked for),
XDG_CURRENT_DESKTOP=MATE. The settings go into dconf as MATE's Appearance
dialog writes them: org.mate.interface gtk-theme (Adwaita-dark) and
window-scaling-factor (2), with org.mate.font-rendering dpi 96. The
maximize key is marco's toggle-maximized binding.

Checks, with real keys and clicks through the X server:
- the start window's frame offers close and no maximize, and a double click
  on its title bar and the window manager's maximize key leave it where and
  as big as it was; the start, help and board flows leave the right window
  active (AT-SPI's active state), and F12 ends the game (tests/desktop/
  gnome_and_kde.py's checks);
- the dark theme set before the start: the start window, the help and the
  board have a dark ground, every enabled text 4.5:1 or more against its own
  ground, and the board's fields black text on white;
- window scaling 2 set before the start: the same windows whole at their
  client areas' size times 2, in the light theme;
- with the board open, the dark theme, then back, then window scaling 2, then
  back: after each the board matches a board started so, pixel for pixel,
  it is the active window, F1 opens the help (judged at that setting) and its
  button gives the board back; then F12 ends the game;
- the outcome windows' pictures as designed, in the dark theme and the
  light one (gnome_and_kde.check_outcome_pictures);
- window scaling 2 set while the board is open, and F12 pressed as soon as
  the board stands at its new size: the game ends.
Each check of a setting is reported on its own; the run fails at its end
when one failed. Prints the desktop's version.
"""
import os
import re
import shutil
import subprocess
import sys

import desktop_session
import gnome_and_kde
import marco_live_scale
from gnome_and_kde import (DARK, LIGHT, Findings, judge_style, styled_game, text_controls,
                           wait_for, window_picture)
import window_description

SKIP = 77
# The fields' text on their white ground: black, at full contrast.
FIELD_INK_MOST = 60


def xfconf(channel, prop, kind, value):
    """Sets an xfconf property as Xfce's settings dialogs set it."""
    subprocess.run(["xfconf-query", "-c", channel, "-p", prop, "-n", "-t", kind, "-s",
                    str(value)], check=True)
    wait_for(f"xfconf to hold {channel} {prop} {value}",
             lambda: desktop_session.output("xfconf-query", "-c", channel, "-p",
                                            prop).strip() == str(value))


def xsettings_dpi():
    """Xft.dpi as the settings daemon gives X programs (RESOURCE_MANAGER)."""
    found = re.search(r"Xft\.dpi:\\t(\d+)",
                      desktop_session.output("xprop", "-root", "RESOURCE_MANAGER"))
    return int(found.group(1)) if found else None


def xsettings_integer(name):
    """An integer of the X settings (XSETTINGS) as their manager holds them on
    its window, which Qt reads the fonts' resolution from (Xft/DPI, in
    1024ths); None where there is none."""
    windows = re.findall(r"^\s+(0x[0-9a-f]+)", desktop_session.output(
        "xwininfo", "-root", "-children"), re.MULTILINE)
    for window in windows:
        found = re.search(r"= (.*)", desktop_session.output(
            "xprop", "-id", window, "-f", "_XSETTINGS_SETTINGS", "8c",
            "_XSETTINGS_SETTINGS"))
        if not found:
            continue
        data = bytes(int(byte, 0) for byte in found.group(1).split(", "))
        order = "big" if data[0] else "little"
        count = int.from_bytes(data[8:12], order)
        at = 12
        for _ in range(count):
            kind, length = data[at], int.from_bytes(data[at + 2:at + 4], order)
            key = data[at + 4:at + 4 + length].decode()
            at += 4 + (length + 3) // 4 * 4 + 4
            if kind == 0:
                value, at = int.from_bytes(data[at:at + 4], order, signed=True), at + 4
            elif kind == 1:
                size = int.from_bytes(data[at:at + 4], order)
                value, at = None, at + 4 + (size + 3) // 4 * 4
            else:
                value, at = None, at + 8
            if key == name:
                return value
    return None


def accelerator_to_keys(accelerator):
    """A GTK accelerator ("<Alt>F10") as xdotool's keys ("alt+F10")."""
    modifiers = re.findall(r"<(\w+)>", accelerator)
    key = re.sub(r"<\w+>", "", accelerator)
    names = {"Alt": "alt", "Super": "super", "Control": "ctrl", "Primary": "ctrl",
             "Shift": "shift", "Mod4": "super"}
    return "+".join([names[m] for m in modifiers] + [key])


class X11Session(gnome_and_kde.NestedDesktop):
    """A desktop's session parts in the test's X server: its settings first
    (prepare), then its programs (commands) in its session's order, until
    its window manager manages the screen (managing)."""

    desktop = ""
    # Whether the desktop changes the scale of running programs; where not,
    # its scale reaches a program only at the start of the next session.
    live_scale = True

    def __init__(self, runtime):
        super().__init__(self.desktop.lower(), runtime)
        self.pointer_drawn = False
        self.processes = []
        self.key = None

    def start(self):
        self.x11 = dict(self.environment, XDG_CURRENT_DESKTOP=self.desktop,
                        XDG_SESSION_TYPE="x11", XDG_SESSION_DESKTOP=self.name,
                        DESKTOP_SESSION=self.name)
        # The settings store and the portal start from the session bus, in
        # its environment.
        subprocess.run(["dbus-update-activation-environment",
                        *(f"{key}={self.x11[key]}" for key in
                          ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP",
                           "XDG_SESSION_TYPE", "DISPLAY"))], check=True)
        self.prepare()
        for command in self.commands():
            if not shutil.which(command[0]):
                print(f"not installed, left out: {' '.join(command)}")
                continue
            self.launch(command)
        wait_for(f"{self.desktop}'s window manager to manage the screen", self.managing)
        wait_for(f"{self.desktop}'s settings daemon to give the fonts' resolution",
                 lambda: xsettings_dpi() == 96)
        print(f"{self.desktop}: {self.version()}; the maximize key {self.key}", flush=True)

    def launch(self, command):
        with open(self.log_path, "a") as log:
            self.processes.append(subprocess.Popen(command, env=self.x11, stdout=log,
                                                   stderr=subprocess.STDOUT))

    def restarts(self, command):
        """Whether the session starts the program anew when it ends."""
        return False

    def keep_up(self):
        """Starts anew each program of the session that has ended, where the
        session would."""
        for process in list(self.processes):
            if process.poll() is not None and self.restarts(process.args):
                print(f"{process.args[0]} ended with {process.returncode}: started anew, as "
                      f"the {self.desktop} session starts it anew", flush=True)
                self.processes.remove(process)
                self.launch(process.args)

    @staticmethod
    def wm_says(name):
        """A property of the window on which the window manager names itself."""
        found = re.search(r"window id # (0x[0-9a-f]+)",
                          desktop_session.output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        if not found:
            return ""
        value = re.search(r'= "(.*)"', desktop_session.output("xprop", "-id", found.group(1),
                                                              name))
        return value.group(1) if value else ""

    @property
    def maximize_key(self):
        return self.key

    # Whether the settings daemon gives the fonts' resolution scaled with
    # the window scaling (GNOME's way, MATE's and Cinnamon's), or as set.
    dpi_scaled = True

    def scaled(self, scale):
        """Waits until the settings daemon gives X programs the scale."""
        dpi = 96 * 1024 * (scale if self.dpi_scaled else 1)
        try:
            def given():
                self.keep_up()
                return (xsettings_integer("Gdk/WindowScalingFactor") == scale
                        and xsettings_integer("Xft/DPI") == dpi)
            wait_for(f"the settings daemon to give X programs the scale {scale}", given)
        except AssertionError as error:
            raise AssertionError(
                f"{error}: the X settings hold Gdk/WindowScalingFactor "
                f"{xsettings_integer('Gdk/WindowScalingFactor')} and Xft/DPI "
                f"{xsettings_integer('Xft/DPI')}, the resources Xft.dpi {xsettings_dpi()}"
            ) from None
        print(f"window scaling {scale}: Xft/DPI {xsettings_integer('Xft/DPI') / 1024:g} in the "
              f"X settings, Xft.dpi {xsettings_dpi()} in the resources", flush=True)
        self.scale = scale

    def game_environment(self):
        environment = dict(self.x11, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_QPA_PLATFORM", None)
        return environment

    def stop(self):
        for process in reversed(self.processes):
            desktop_session.stop(process)


class Xfce(X11Session):
    """Xfce's session parts."""

    desktop = "XFCE"
    channel = "xsettings"
    dpi_scaled = False

    @staticmethod
    def installed():
        return all(shutil.which(program) for program in ("xfwm4", "xfsettingsd",
                                                         "xfconf-query"))

    def prepare(self):
        xfconf(self.channel, "/Xft/DPI", "int", 96)
        xfconf(self.channel, "/Gdk/WindowScalingFactor", "int", 1)
        xfconf(self.channel, "/Net/ThemeName", "string", "Adwaita")
        self.key = accelerator_to_keys(self.shortcut("maximize_window_key"))

    def commands(self):
        """The Failsafe session's client commands, in xfce4-session's order."""
        text = desktop_session.read(
            "/etc/xdg/xfce4/xfconf/xfce-perchannel-xml/xfce4-session.xml")
        failsafe = text.split('name="Failsafe"', 1)[1]
        commands = []
        for command in re.findall(r'name="Client\d+_Command" type="array">(.*?)</property>',
                                  failsafe, re.DOTALL):
            values = re.findall(r'<value type="string" value="([^"]*)"/>', command)
            if values not in commands:
                commands.append(values)
        return commands

    def managing(self):
        return self.wm_says("_NET_WM_NAME") == "Xfwm4"

    def version(self):
        return (f"{desktop_session.output('xfwm4', '--version').splitlines()[0].strip()}; "
                f"xfsettingsd {desktop_session.output('xfsettingsd', '--version').split()[1]}")

    @staticmethod
    def shortcut(action):
        """xfwm4's key for the action: the player's own (/xfwm4/custom), or else
        Xfce's default (/xfwm4/default)."""
        keys = {}
        for line in desktop_session.output("xfconf-query", "-c", "xfce4-keyboard-shortcuts", "-l",
                                           "-v").splitlines():
            found = re.fullmatch(r"/xfwm4/(custom|default)/(\S+)\s+(\S+)", line.strip())
            if found and found.group(3) == action:
                keys.setdefault(found.group(1), found.group(2))
        assert keys, f"xfwm4 has no key for {action}"
        return keys.get("custom", keys.get("default"))

    def set_dark(self, on):
        xfconf(self.channel, "/Net/ThemeName", "string", "Adwaita-dark" if on else "Adwaita")

    def set_scale(self, scale):
        xfconf(self.channel, "/Gdk/WindowScalingFactor", "int", scale)
        self.scaled(scale)


def gsettings(environment, schema, key, value):
    """Sets a key as MATE's settings dialogs set it, in dconf (whose database
    is in the session's XDG_CONFIG_HOME, in environment)."""
    subprocess.run(["gsettings", "set", schema, key, value], env=environment, check=True)

    def held():
        return subprocess.run(["gsettings", "get", schema, key], env=environment,
                              capture_output=True, text=True).stdout.strip()
    wait_for(f"dconf to hold {schema} {key} {value}",
             lambda: held() in (value, f"'{value}'", f"uint32 {value}"))


class Mate(X11Session):
    """MATE's session parts: mate-settings-daemon as its autostart entry
    starts it, and marco, mate-session's window manager."""

    desktop = "MATE"

    # MATE's portal configuration, and the portal it names.
    PORTALS = ("/usr/share/xdg-desktop-portal/mate-portals.conf",
               "/usr/share/xdg-desktop-portal/portals/gtk.portal")

    @classmethod
    def installed(cls):
        return bool(shutil.which("marco")) and all(
            os.path.exists(path) for path in (marco_live_scale.SETTINGS_DAEMON_START,
                                              *cls.PORTALS))

    def prepare(self):
        gsettings(self.x11, "org.mate.font-rendering", "dpi", "96.0")
        gsettings(self.x11, "org.mate.interface", "window-scaling-factor", "1")
        gsettings(self.x11, "org.mate.interface", "gtk-theme", "Adwaita")
        self.key = accelerator_to_keys(subprocess.run(
            ["gsettings", "get", "org.mate.Marco.window-keybindings", "toggle-maximized"],
            env=self.x11, capture_output=True, text=True, check=True).stdout.strip().strip("'"))

    def commands(self):
        return [marco_live_scale.settings_daemon(), ["marco"]]

    def restarts(self, command):
        return (command == marco_live_scale.settings_daemon()
                and marco_live_scale.restarted_by_session())

    def managing(self):
        return bool(self.wm_says("_MARCO_VERSION"))

    def version(self):
        return (f"marco {self.wm_says('_MARCO_VERSION')}; mate-settings-daemon "
                f"{desktop_session.output('dpkg-query', '-W', '-f', '${Version}', 'mate-settings-daemon')}")

    def set_dark(self, on):
        gsettings(self.x11, "org.mate.interface", "gtk-theme", "Adwaita-dark" if on else "Adwaita")

    def set_scale(self, scale):
        gsettings(self.x11, "org.mate.interface", "window-scaling-factor", str(scale))
        self.scaled(scale)


DESKTOPS = {"xfce": Xfce, "mate": Mate}


def check_fields(picture, controls):
    """The board's fields (the money, each price and holding) black text on
    white. Returns what it found."""
    measured = gnome_and_kde.measure_controls(picture, *controls, (255, 255, 255))
    fields = [c for c in measured if c[1] == "Rahat" or c[1].endswith(":n kurssi")
              or c[1].endswith(":n omistus")]
    assert len(fields) == 13, f"{len(fields)} fields found, where the board has 13"
    wrong = [f"{c[1]!r} ink {c[4]} at {c[3]:.1f}" for c in fields
             if max(c[4]) > FIELD_INK_MOST or c[3] < gnome_and_kde.FULL_CONTRAST]
    assert not wrong, f"fields not black on white: {', '.join(wrong)}"
    return f"{len(fields)} fields black on white"


def judged_now(desktop, game, clients, shots, name, window, style, findings):
    """Judges the game's front window, the window named, now."""
    picture = window_picture(desktop, os.path.join(shots, f"{name}.png"), game,
                             clients[window])
    controls = text_controls(game)
    findings.check(f"{name} drawn", lambda: judge_style(picture, clients[window], style,
                                                        desktop.scale, controls))
    return picture, controls


def run(desktop, program, clients, shots, findings):
    name = desktop.name
    boards = {}
    # Set before the start: the dark theme, then window scaling 2.
    desktop.set_dark(True)
    boards["dark"] = styled_game(desktop, program, clients, shots, f"{name}-dark-start", DARK,
                                 findings)
    desktop.set_dark(False)
    desktop.set_scale(2)
    boards["scale"] = styled_game(desktop, program, clients, shots, f"{name}-scale2-start",
                                  LIGHT, findings)
    desktop.set_scale(1)
    boards["light"] = styled_game(desktop, program, clients, shots, f"{name}-light-start",
                                  LIGHT, findings)

    def changes(game):
        # The fields, in the dark theme set while playing.
        changed = (("dark", "the dark theme", desktop.set_dark, DARK),
                   ("scale", "window scaling 2", lambda on: desktop.set_scale(2 if on else 1),
                    LIGHT))[:2 if desktop.live_scale else 1]
        for short, what, change, style in changed:
            for on in (True, False):
                change(on)
                run_name = f"{name}-live-{short}-{'on' if on else 'back'}"
                findings.check(f"{what}{'' if on else ' and back'}, while the board is open",
                               lambda: gnome_and_kde.check_follows(
                                   desktop, game, clients["Form2"], shots, run_name,
                                   boards[short if on else "light"]))
                game.wait_active("pelilauta")
                if on and short == "dark":
                    picture, controls = judged_now(desktop, game, clients, shots,
                                                   f"{run_name}-judged", "Form2", DARK,
                                                   findings)
                    findings.check("the fields in the dark theme set while playing",
                                   lambda: check_fields(picture, controls))
                game.press("F1")
                game.wait_active("peliohje")
                judged_now(desktop, game, clients, shots, f"{run_name}-help", "helppi",
                           style if on else LIGHT, findings)
                game.press_button("Okei asia selvä")
                game.wait_active("pelilauta")

    game = gnome_and_kde.Game(desktop, program, f"{name}-flows.log")
    try:
        gnome_and_kde.check_flows(game, desktop, clients, LIGHT, shots, f"{name}-flows",
                                  on_board=changes, drawn=("Form1", "helppi", "Form2"))
    except BaseException:
        game.kill()
        sys.stdout.write(desktop_session.read(game.log_path)[-4000:])
        raise


def check_outcomes(desktop, show_window, described, shots, findings):
    """The outcome windows' pictures as designed, in the dark theme and the
    light one (gnome_and_kde.check_outcome_pictures)."""
    for dark, style in ((True, DARK), (False, LIGHT)):
        desktop.set_dark(dark)
        gnome_and_kde.check_outcome_pictures(
            desktop, show_window, described, shots,
            f"{desktop.name}-{'dark' if dark else 'light'}", style, findings,
            lambda game, path, client: window_picture(desktop, path, game, client))


def check_end_after_scale(desktop, program, clients, findings):
    """Window scaling 2 set while the board is open: F12, pressed as soon as
    the board stands at its new size, active for the window manager
    (_NET_ACTIVE_WINDOW, its title lit) and for the game, ends the game; then
    scale 1 again."""
    game = gnome_and_kde.Game(desktop, program, "end-after-scale.log")
    wanted = (clients["Form2"]["width"] * 2, clients["Form2"]["height"] * 2)

    def board_ready():
        """Whether the board stands at its size times 2 (and down, by its menu
        bar), the active window."""
        window = gnome_and_kde.shown_x11_window(desktop)
        if not window or marco_live_scale.active_window() != int(window):
            return False
        width, height = gnome_and_kde.x11_geometry(desktop, window)[2:]
        return (width == wanted[0] and height >= wanted[1]
                and game.active_frames() == ["Kurssiralli, pelilauta"])

    def ended():
        wait_for(f"the board {wanted[0]}x{wanted[1]} or more down, active", board_ready)
        game.press("F12")
        assert game.wait_end() == 0, "the game ended with an error"
        return "the game ended"
    try:
        game.wait_active("aloitus")
        game.press_button("Pelaamaan")
        game.wait_active("pelilauta")
        desktop.set_scale(2)
        findings.check("F12 right after window scaling 2 while the board is open", ended)
    finally:
        game.kill()
        desktop.set_scale(1)


def check_dark_fields(desktop, program, clients, shots, findings):
    """The dark theme set before the start: the board's fields black on white."""
    desktop.set_dark(True)
    game = gnome_and_kde.Game(desktop, program, "fields.log")
    try:
        game.wait_active("aloitus")
        game.press_button("Pelaamaan")
        game.wait_active("pelilauta")
        picture, controls = judged_now(desktop, game, clients, shots,
                                       f"{desktop.name}-dark-fields", "Form2", DARK, findings)
        findings.check("the fields in the dark theme set before the start",
                       lambda: check_fields(picture, controls))
        game.press("F12")
        assert game.wait_end() == 0, "the game ended with an error"
    except BaseException:
        game.kill()
        raise
    finally:
        desktop.set_dark(False)


def qt_before_live_themes():
    """Whether the game's Qt (KURSSIRALLI_QT_VERSION, as the build found it)
    is older than 6.5: Qt 6.4's GTK theme gives its palettes once, at start,
    so a GTK theme chosen while the game is open reaches it at its next
    start only."""
    version = tuple(int(part) for part in os.environ.get("KURSSIRALLI_QT_VERSION",
                                                         "6.5").split(".")[:2])
    return version < (6, 5)


def main(desktops=DESKTOPS):
    """Runs the checks under the desktop of desktops ({name: its X11Session
    class}) that the command line names."""
    which, program, show_window, shots = sys.argv[1:5]
    desktop_class = desktops[which]
    if not desktop_class.installed():
        print(f"{which} is not installed: skipped")
        return SKIP
    if qt_before_live_themes():
        # Known, and checked still to be so: the dark theme chosen while the
        # board is open leaves the game as it was.
        gnome_and_kde.KNOWN_FAULTS = (
            "the dark theme, while the board is open", f"{which}-live-dark-on-judged drawn",
            f"{which}-live-dark-on-help drawn")
    os.makedirs(shots, exist_ok=True)
    findings = Findings()
    runtime = gnome_and_kde.new_runtime()
    desktop = desktop_class(runtime)
    try:
        desktop.start()
        # Only now: the description's Qt asks for the desktop portal, which
        # then starts on the session bus in the environment the session gave it.
        described = window_description.windows(show_window)
        clients = {name: window["client"] for name, window in described.items()}
        check_dark_fields(desktop, program, clients, shots, findings)
        check_outcomes(desktop, show_window, described, shots, findings)
        run(desktop, program, clients, shots, findings)
        if desktop.live_scale:
            check_end_after_scale(desktop, program, clients, findings)
    except BaseException:
        sys.stdout.write(desktop_session.read(desktop.log_path)[-4000:])
        raise
    finally:
        desktop.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    findings.end()
    return 0


if __name__ == "__main__":
    sys.exit(main())
