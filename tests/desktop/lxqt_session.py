#!/usr/bin/python3
"""Plays the game under LXQt's own session on X11, as startlxqt starts it.

Usage (in an X server of 1280 x 1024 and a D-Bus session):
    lxqt_session.py lxqt PROGRAM SHOW_WINDOW SCREENSHOT_FOLDER

Exits with 77 (skipped) where LXQt is not installed.

The session: startlxqt itself, which sets XDG_CURRENT_DESKTOP=LXQt,
QT_QPA_PLATFORMTHEME=lxqt (Qt loads lxqt-qtplugin, which gives every Qt
program its palette, widget style, font and icons from lxqt.conf) and the XDG
folders, then starts lxqt-session. lxqt-session adds its session.conf's
[Environment] to its own, gives the session bus the whole of it, and starts
the window manager and its modules (lxqt-globalkeysd; the desktop portal,
LXQt's as its portal configuration names it, starts on the session bus when
asked for). The window manager is xfwm4, the one Debian's lxqt package
depends on: lxqt-session takes it without asking where it is the only one,
and its session.conf then names it (window_manager), as it is written here.
The game starts with the environment lxqt-session gives the programs it
starts, read from the window manager's.

The settings go where LXQt's dialogs write them. Appearance
(lxqt-config-appearance), for the dark theme: the LXQt theme "dark" in
lxqt.conf, whose palette, LXQt's "Dark" (/usr/share/lxqt/palettes), the
Widget Style page takes and writes into lxqt.conf's [Palette]; and the GTK
Style page's GTK theme (Adwaita-dark, into GTK 3's settings.ini, GTK 2's
gtkrc and GNOME's gtk-theme key); back to light with the theme "light" and
its palette "Light". Session Settings (lxqt-config-session), for the global
screen scaling: QT_SCALE_FACTOR and GDK_SCALE into session.conf's
[Environment], which reach programs at the next login: a change of scale
ends the session and starts it anew before the next game. The maximize key
is xfwm4's own.

The checks are x11_desktops.py's. Prints the versions of lxqt-session,
lxqt-qtplugin and xfwm4.
"""
import ast
import configparser
import glob
import os
import re
import shutil
import signal
import subprocess
import sys

import desktop_session
from gnome_and_kde import wait_for
import x11_desktops

STARTLXQT = "/usr/bin/startlxqt"
# lxqt-qtplugin, as Qt 6 finds it in the machine's library folder.
PLATFORM_THEME = "/usr/lib/*/qt6/plugins/platformthemes/libqtlxqt.so"
# LXQt's own defaults, which the user's files override key by key.
LXQT_DEFAULTS = "/usr/share/lxqt"
PALETTES = os.path.join(LXQT_DEFAULTS, "palettes")
WINDOW_MANAGER = "xfwm4"
PORTAL = "org.freedesktop.portal.Desktop"
LXQT_PORTAL = "org.freedesktop.impl.portal.desktop.lxqt"
# LXQt's portal configuration, and the portal it names.
PORTALS = ("/usr/share/xdg-desktop-portal/lxqt-portals.conf",
           "/usr/share/xdg-desktop-portal/portals/lxqt.portal")
# The Appearance dialog's GTK Style page writes GTK's files only once its
# advanced options ("control GTK themes") are turned on.
GTK_CONTROL = "ControlGTKThemeEnabled"


def ini(path):
    """An ini file as LXQt's QSettings reads it (keys' case kept)."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(path)
    return parser


def write_ini(path, sections):
    """Writes the ini file whole into a new file that then takes the old one's
    place, as QSettings (QSaveFile) does."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(f"[{section}]\n" + "".join(f"{key}={value}\n" for key, value in keys.items())
                   + "\n" for section, keys in sections.items())
    with open(f"{path}.new", "w") as file:
        file.write(text)
    os.replace(f"{path}.new", path)


def bus_call(destination, path, method, *arguments, failing=False):
    """A method's answer on the session bus, as Python values; with failing,
    the error's text where it fails."""
    done = subprocess.run(["gdbus", "call", "--session", "--dest", destination, "--object-path",
                           path, "--method", method, *arguments], capture_output=True, text=True)
    if done.returncode and failing:
        return done.stderr.strip()
    assert done.returncode == 0, f"{method} failed: {done.stderr.strip()}"
    return ast.literal_eval(re.sub(r"\b(uint32|int32|objectpath)\b|[<>]", "", done.stdout)
                            .replace("@as ", ""))


def package_version(package):
    return desktop_session.output("dpkg-query", "-W", "-f", "${Version}", package).strip()


class Lxqt(x11_desktops.X11Session):
    """LXQt's session: startlxqt, and the window manager and modules that
    lxqt-session starts."""

    desktop = "LXQt"
    live_scale = False

    @staticmethod
    def installed():
        return (all(os.path.exists(path) for path in (STARTLXQT, *PORTALS))
                and bool(glob.glob(PLATFORM_THEME))
                and all(shutil.which(program) for program in
                        ("lxqt-session", "lxqt-globalkeysd", WINDOW_MANAGER, "xfconf-query")))

    def __init__(self, runtime):
        super().__init__(runtime)
        self.home = os.path.join(runtime, "home")
        os.makedirs(self.home)
        self.config = self.environment["XDG_CONFIG_HOME"]
        self.lxqt_conf = {}
        self.session_conf = {}
        self.session = None

    def lxqt_path(self, name):
        return os.path.join(self.config, "lxqt", name)

    def start(self):
        # What the display manager gives a login to LXQt's X session
        # (/usr/share/xsessions/lxqt.desktop); startlxqt adds the rest.
        self.login = dict(self.environment, HOME=self.home, XDG_SESSION_TYPE="x11",
                          XDG_SESSION_DESKTOP=self.name, DESKTOP_SESSION=self.name)
        for name in ("XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_QPA_PLATFORM",
                     "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"):
            self.login.pop(name, None)
        self.prepare()
        self.start_session()
        self.key = x11_desktops.accelerator_to_keys(
            x11_desktops.Xfce.shortcut("maximize_window_key"))
        print(f"{self.desktop}: {self.version()}; the maximize key {self.key}", flush=True)

    def prepare(self):
        # The window manager as lxqt-session saves its choice at the first login.
        self.session_conf = {"General": {"window_manager": WINDOW_MANAGER}}
        write_ini(self.lxqt_path("session.conf"), self.session_conf)

    def start_session(self):
        """Logs in: startlxqt, until its window manager manages the screen and
        the programs it starts have the session's environment."""
        self.x11 = dict(self.login)
        with open(self.log_path, "a") as log:
            self.session = subprocess.Popen([STARTLXQT], env=self.login, stdout=log,
                                            stderr=subprocess.STDOUT)
        self.processes = [self.session]
        wait_for("LXQt's window manager to manage the screen", self.managing)
        wait_for("lxqt-session to start lxqt-globalkeysd", lambda: self.module("lxqt-globalkeysd"))
        self.x11 = wait_for("the window manager lxqt-session started", self.session_environment)
        self.check_environment()
        self.start_portal()

    def module(self, name):
        """The pid of a program of that name that lxqt-session started."""
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/stat") as stat:
                    # "pid (comm) state ppid ..."
                    comm, rest = stat.read().split("(", 1)[1].rsplit(")", 1)
            except (FileNotFoundError, ProcessLookupError, IndexError):
                continue
            if comm == name[:15] and int(rest.split()[1]) == self.session.pid:
                return int(pid)
        return None

    def session_environment(self):
        """The environment lxqt-session gives the programs it starts, as its
        window manager has it."""
        pid = self.module(WINDOW_MANAGER)
        if pid is None:
            return None
        with open(f"/proc/{pid}/environ", "rb") as environ:
            pairs = [entry.split(b"=", 1) for entry in environ.read().split(b"\0") if b"=" in entry]
        return {key.decode(): value.decode() for key, value in pairs}

    def check_environment(self):
        """startlxqt's environment and session.conf's [Environment] (LXQt's
        defaults under the user's own) in the programs' environment."""
        expected = dict(re.findall(r"^export (\w+)=\"?([^\"$\n]*)\"?$",
                                   desktop_session.read(STARTLXQT), re.MULTILINE))
        environment = ini(os.path.join(LXQT_DEFAULTS, "session.conf"))
        expected.update(environment["Environment"] if "Environment" in environment else {})
        expected.update(self.session_conf.get("Environment", {}))
        wrong = {key: self.x11.get(key) for key, value in expected.items()
                 if self.x11.get(key) != value}
        assert not wrong, f"the session's environment lacks {expected}: {wrong}"
        assert "QT_QPA_PLATFORMTHEME" in expected and "XDG_CURRENT_DESKTOP" in expected, (
            f"startlxqt sets neither Qt's platform theme nor the desktop: {expected}")
        print("the session's environment: " + ", ".join(f"{key}={self.x11[key]}"
                                                        for key in sorted(expected)), flush=True)

    def start_portal(self):
        """Starts the desktop portal anew in the session's environment (an
        earlier one, started before the session, chose its backends for
        another desktop), as the login's first program asking for it starts
        it, and prints what it gives for the colour scheme."""
        for name in bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.ListNames")[0]:
            if name == PORTAL or name.startswith("org.freedesktop.impl.portal.desktop."):
                pid = bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus.GetConnectionUnixProcessID", name)[0]
                os.kill(pid, signal.SIGTERM)
                wait_for(f"{name} to end", lambda: not os.path.exists(f"/proc/{pid}/stat")
                         or open(f"/proc/{pid}/stat").read().split(")")[-1].split()[0] == "Z")
        answer = bus_call(PORTAL, "/org/freedesktop/portal/desktop",
                          "org.freedesktop.portal.Settings.ReadOne", "org.freedesktop.appearance",
                          "color-scheme", failing=True)
        wait_for("the portal to take LXQt's backend, as its configuration names it",
                 lambda: LXQT_PORTAL in bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus.ListNames")[0])
        print(f"the desktop portal, with LXQt's backend: color-scheme {answer}", flush=True)

    def end_session(self):
        """Logs out: lxqt-session ends its modules and window manager."""
        desktop_session.stop(self.session, grace=10)
        wait_for("the window manager to leave the screen", lambda: not self.wm_says("_NET_WM_NAME"))

    def commands(self):
        return [[STARTLXQT]]

    def managing(self):
        return self.wm_says("_NET_WM_NAME") == "Xfwm4"

    def version(self):
        found = re.search(r"lxqt-session\s+(\S+)", desktop_session.output(
            "lxqt-session", "--version"))
        wm = desktop_session.output(WINDOW_MANAGER, "--version").splitlines()[0].strip()
        return (f"lxqt-session {found.group(1) if found else '?'} "
                f"({package_version('lxqt-session')}), lxqt-qtplugin "
                f"{package_version('lxqt-qtplugin')}, liblxqt {package_version('liblxqt2')}; "
                f"{wm}")

    def set_dark(self, on):
        """Applies the LXQt theme "dark" (or "light") with its palette, and the
        GTK theme, as the Appearance dialog does."""
        theme = "dark" if on else "light"
        # The LXQt Theme page takes the theme's palette (its name capitalized)
        # into the Widget Style page, which writes every colour of it.
        palette = ini(os.path.join(PALETTES, theme.capitalize()))
        self.lxqt_conf.setdefault("General", {})["theme"] = theme
        self.lxqt_conf["Palette"] = dict(palette["Palette"])
        write_ini(self.lxqt_path("lxqt.conf"), self.lxqt_conf)
        self.set_gtk_theme("Adwaita-dark" if on else "Adwaita")
        self.dark = on

    def set_gtk_theme(self, name):
        """The GTK Style page's theme: GTK 3's and GTK 2's files and GNOME's key."""
        write_ini(self.lxqt_path("lxqt-config-appearance.conf"), {"General": {GTK_CONTROL: "true"}})
        write_ini(os.path.join(self.config, "gtk-3.0", "settings.ini"),
                  {"Settings": {"gtk-theme-name": name}})
        with open(os.path.join(self.home, ".gtkrc-2.0"), "w") as gtk2:
            gtk2.write(f'gtk-theme-name = "{name}"\n')
        x11_desktops.gsettings(self.x11, "org.gnome.desktop.interface", "gtk-theme", name)

    def set_scale(self, scale):
        """The global screen scaling as Session Settings writes it, then a new
        login, where it takes effect."""
        self.session_conf.setdefault("Environment", {}).update(
            QT_SCALE_FACTOR=scale, GDK_SCALE=scale)
        self.session_conf["Environment"] = {key: str(value) for key, value in
                                            self.session_conf["Environment"].items()}
        write_ini(self.lxqt_path("session.conf"), self.session_conf)
        self.end_session()
        self.start_session()
        assert self.x11.get("QT_SCALE_FACTOR") == str(scale), (
            f"the new session gives QT_SCALE_FACTOR {self.x11.get('QT_SCALE_FACTOR')}")
        print(f"global screen scaling {scale}: a new session gives QT_SCALE_FACTOR "
              f"{self.x11.get('QT_SCALE_FACTOR')}, GDK_SCALE {self.x11.get('GDK_SCALE')}",
              flush=True)
        self.scale = scale


if __name__ == "__main__":
    sys.exit(x11_desktops.main({"lxqt": Lxqt}))
