#!/usr/bin/python3
"""Plays the game under Cinnamon on X11, started as a Cinnamon session starts
it, its settings changed where Cinnamon's System Settings change them.

Usage (in an X server of 1280 x 1024 and a D-Bus session):
    cinnamon_session.py cinnamon PROGRAM SHOW_WINDOW SCREENSHOT_FOLDER

Exits with 77 (skipped) where Cinnamon is not installed.

As cinnamon-session runs its session (cinnamon.session): first, in the
Initialization phase, the settings daemon's part its autostart entry names for
X-Cinnamon that gives X programs the theme, the scale and the fonts'
resolution (XSETTINGS), csd-xsettings; then the window manager, Cinnamon
itself (the `cinnamon` program, a muffin compositor, drawn with Mesa's GL in
the X server), as its launcher runs it; the settings store and the portal,
xapp's as Cinnamon's portal configuration names it, start on the session bus
when asked for; XDG_CURRENT_DESKTOP is the session's DesktopName, X-Cinnamon.
The settings daemon's other parts serve the machine's power, colour
management, disks, printers, smart cards, tablets, sound and keyboard
layouts, none of which the game asks for; they are not started.

The settings are written where Cinnamon's System Settings writes them:
- Themes (cs_themes.py): the applications' theme, org.cinnamon.desktop.interface
  gtk-theme (Adwaita-dark), and on its Settings page Dark mode,
  org.x.apps.portal color-scheme (prefer-dark), which xapp's portal gives as
  the colour scheme; back to Adwaita and "Let applications decide" (default);
- Display (cinnamon-control-center's display panel): the user interface scale
  is the scale of the screen's logical monitor, which the panel gives muffin
  through its DisplayConfig interface (ApplyMonitorsConfig, persistent);
  muffin gives it as its legacy UI scaling factor, from which csd-xsettings
  gives X programs Gdk/WindowScalingFactor and Xft/DPI (96 times the scale).
  Muffin takes a configuration only for a mode it knows the refresh rate of,
  and Xvfb's own mode has none (muffin reads "-nan"): the X server is given a
  1280 x 1024 mode at 60 Hz, as a monitor gives one, before muffin starts.
The maximize key is Cinnamon's toggle-maximized binding
(org.cinnamon.desktop.keybindings.wm). Before Cinnamon starts, its panel is
removed (org.cinnamon panels-enabled, as the panel's "Remove this panel"
does), a dark grey band the screen's pictures would take for a window's
ground, and a keyboard layout is chosen (org.cinnamon.desktop.input-sources,
as Keyboard's Layouts adds one), without which Cinnamon 6.6 asks the system
bus, which the test has not, for the machine's and does not start.

Keys go to the game once the X input focus is on the active window: muffin
makes a new window active before it gives it the keyboard.

Runs the checks of x11_desktops.py: the frame, the flows, the dark theme and
window scaling 2 before the start and while the board is open, and back, F1
and F12. Prints Cinnamon's, muffin's and the settings daemon's versions.
"""
import os
import re
import shutil
import signal
import subprocess
import sys

import desktop_session
from gnome_and_kde import wait_for
import x11_desktops

SESSION = "/usr/share/cinnamon-session/sessions/cinnamon.session"
AUTOSTART = "/etc/xdg/autostart"
# The settings daemon's part that gives X programs their settings.
XSETTINGS_PART = "cinnamon-settings-daemon-xsettings.desktop"
# Cinnamon's portal configuration, and the portal it names first.
PORTALS = ("/usr/share/xdg-desktop-portal/x-cinnamon-portals.conf",
           "/usr/share/xdg-desktop-portal/portals/xapp.portal")
PORTAL = ("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop")
XAPP_PORTAL = "org.freedesktop.impl.portal.desktop.xapp"
DISPLAY_CONFIG = ("org.cinnamon.Muffin.DisplayConfig", "/org/cinnamon/Muffin/DisplayConfig")
# ApplyMonitorsConfig's method that keeps the configuration, as the display
# panel's "Keep changes" does.
PERSISTENT = 2
# Cinnamon's run state once it has started (RunState.RUNNING in its main.js).
RUNNING = 2
# A 1280 x 1024 mode at 60 Hz (VESA's timings).
MODE = ("1280x1024_60", "108.00", "1280", "1328", "1440", "1688", "1024", "1025", "1028",
        "1066", "+hsync", "+vsync")


def entry_value(path, key):
    """A key's value in a desktop entry or session file; None where it has none."""
    found = re.search(rf"^{key}=(.*)$", desktop_session.read(path), re.MULTILINE)
    return found.group(1).strip() if found else None


class Cinnamon(x11_desktops.X11Session):
    """Cinnamon's session parts: csd-xsettings as its autostart entry starts
    it, then cinnamon, its window manager."""

    desktop = "X-Cinnamon"

    def __init__(self, runtime):
        super().__init__(runtime)
        # Named as the display manager names the session (cinnamon.desktop).
        self.name = "cinnamon"
        self.log_path = os.path.join(runtime, "cinnamon.log")

    @staticmethod
    def installed():
        return (all(shutil.which(program) for program in ("cinnamon", "csd-xsettings", "xrandr"))
                and all(os.path.exists(path) for path in (SESSION, *PORTALS,
                                                          os.path.join(AUTOSTART,
                                                                       XSETTINGS_PART))))

    def start(self):
        desktop = entry_value(SESSION, "DesktopName")
        assert desktop == self.desktop, \
            f"{SESSION} names the desktop {desktop}, where {self.desktop} was expected"
        super().start()

    def bus(self, destination, path, method, *arguments):
        """A method's reply on the session bus; nothing where it failed."""
        return subprocess.run(["gdbus", "call", "--session", "-d", destination, "-o", path,
                               "-m", method, *arguments], env=self.x11, capture_output=True,
                              text=True).stdout.strip()

    def owned(self, name):
        return self.bus("org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.NameHasOwner", name) == "(true,)"

    def portal_process(self):
        """The process that owns the desktop portal's name; None where none does."""
        found = re.search(r"uint32 (\d+)", self.bus(
            "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus.GetConnectionUnixProcessID", PORTAL[0]))
        return int(found.group(1)) if found else None

    def start_portal(self):
        """The desktop portal started on the session bus in the session's
        environment, with xapp's portal behind it: one already running was
        started before the session's environment was on the bus, chose its
        portals without XDG_CURRENT_DESKTOP (GTK's, as a last resort), and
        is ended to be started again."""
        first = self.portal_process()
        if first:
            os.kill(first, signal.SIGTERM)
            wait_for("the portal started before the session to end",
                     lambda: self.portal_process() != first)
        scheme = self.bus(*PORTAL, "org.freedesktop.portal.Settings.Read",
                          "org.freedesktop.appearance", "color-scheme")
        assert scheme, "the desktop portal gives no colour scheme"
        assert self.owned(XAPP_PORTAL), f"the desktop portal started no {XAPP_PORTAL}"

    def gsettings(self, schema, key, value):
        x11_desktops.gsettings(self.x11, schema, key, value)

    def prepare(self):
        # The panel removed, as its menu's "Remove this panel" removes it
        # (panel.js, removePanel): a dark grey band along the screen, it
        # would be taken for a window's ground in the screen's pictures.
        self.gsettings("org.cinnamon", "panels-enabled", "@as []")
        # A keyboard layout chosen (Keyboard, Layouts, as AddKeyboardLayout.py
        # adds one): without one Cinnamon 6.6 asks the system bus's locale1
        # for the machine's, and the test has no system bus.
        self.gsettings("org.cinnamon.desktop.input-sources", "sources", "[('xkb', 'us')]")
        self.gsettings("org.cinnamon.desktop.interface", "gtk-theme", "Adwaita")
        self.gsettings("org.x.apps.portal", "color-scheme", "default")
        keys = subprocess.run(["gsettings", "get", "org.cinnamon.desktop.keybindings.wm",
                               "toggle-maximized"], env=self.x11, capture_output=True,
                              text=True, check=True).stdout
        accelerators = re.findall(r"'([^']+)'", keys)
        assert accelerators, f"Cinnamon has no toggle-maximized key: {keys.strip()}"
        self.key = x11_desktops.accelerator_to_keys(accelerators[0])
        self.start_portal()
        subprocess.run(["xrandr", "--newmode", *MODE], check=True)
        subprocess.run(["xrandr", "--addmode", "screen", MODE[0]], check=True)
        subprocess.run(["xrandr", "--output", "screen", "--mode", MODE[0]], check=True)

    def commands(self):
        """csd-xsettings (the Initialization phase), then cinnamon (the window
        manager's phase): cinnamon-launcher, which cinnamon.desktop runs,
        starts `cinnamon --replace`."""
        part = os.path.join(AUTOSTART, XSETTINGS_PART)
        shown = (entry_value(part, "OnlyShowIn") or "").split(";")
        assert self.desktop in shown, f"{part} is not for {self.desktop}: {shown}"
        return [entry_value(part, "Exec").split(), ["cinnamon", "--replace"]]

    def managing(self):
        """muffin manages the screen, and Cinnamon is running: past its
        start and its startup animation, during which it holds the keyboard."""
        if self.wm_says("_NET_WM_NAME") != "Mutter (Muffin)":
            return False
        return self.bus("org.Cinnamon", "/org/Cinnamon",
                        "org.Cinnamon.GetRunState") == f"({RUNNING},)"

    def version(self):
        packages = desktop_session.output(
            "dpkg-query", "-W", "-f", "${Package} ${Version}; ", "cinnamon-settings-daemon",
            "cinnamon-session", "xdg-desktop-portal-xapp").strip("; ")
        # muffin names itself in _MUTTER_VERSION up to 6.4, _MUFFIN_VERSION since.
        muffin = self.wm_says("_MUFFIN_VERSION") or self.wm_says("_MUTTER_VERSION")
        return (f"{desktop_session.output('cinnamon', '--version').strip()}, muffin {muffin}; "
                f"{packages}")

    @staticmethod
    def keyboard_with_active():
        """Whether the X input focus is on the active window: muffin makes a
        new window active (_NET_ACTIVE_WINDOW, which Qt reports) before it
        gives it the keyboard, and a key pressed in between is lost."""
        active = re.search(r"window id # (0x[0-9a-f]+)",
                           desktop_session.output("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        focus = desktop_session.output("xdotool", "getwindowfocus").strip()
        return bool(active) and focus.isdigit() and int(focus) == int(active.group(1), 16)

    def press(self, key):
        """A key to the active window, once it has the keyboard."""
        wait_for("the active window to have the keyboard", self.keyboard_with_active)
        super().press(key)

    def set_dark(self, on):
        """Dark mode on the Themes' Settings page, then the applications' theme."""
        self.gsettings("org.x.apps.portal", "color-scheme", "prefer-dark" if on else "default")
        self.gsettings("org.cinnamon.desktop.interface", "gtk-theme",
                       "Adwaita-dark" if on else "Adwaita")

    def display_config(self, method, *arguments):
        return subprocess.run(
            ["gdbus", "call", "--session", "-d", DISPLAY_CONFIG[0], "-o", DISPLAY_CONFIG[1],
             "-m", f"{DISPLAY_CONFIG[0]}.{method}", *arguments], env=self.x11,
            capture_output=True, text=True, check=True).stdout

    def set_scale(self, scale):
        """The display panel's user interface scale: the screen's one logical
        monitor at the scale, in a mode muffin knows the rate of; then, in
        Cinnamon's "Keep these display settings?", Tab from Revert to "Keep
        changes" and Return, after which muffin keeps the configuration in
        cinnamon-monitors.xml (else it goes back after 20 seconds)."""
        state = self.display_config("GetCurrentState")
        serial = re.match(r"\(uint32 (\d+),", state).group(1)
        connector = re.search(r"\(\('([^']+)'", state).group(1)
        width, height = self.screen
        modes = re.findall(rf"\('(\d+x\d+@[0-9.]+)', {width}, {height},", state)
        assert modes, f"muffin knows no {width}x{height} mode with a rate: {state}"
        self.display_config(
            "ApplyMonitorsConfig", serial, str(PERSISTENT),
            f"[(0, 0, {float(scale)}, 0, true, [('{connector}', '{modes[0]}', @a{{sv}} {{}})])]",
            "@a{sv} {}")
        # To Cinnamon's dialog, which holds the keyboard.
        super().press("Tab")
        super().press("Return")
        kept = os.path.join(self.x11["XDG_CONFIG_HOME"], "cinnamon-monitors.xml")
        wait_for(f"muffin to keep the scale {scale} in {kept}",
                 lambda: f"<scale>{scale}</scale>" in desktop_session.read(kept))
        wait_for(f"muffin to give the UI scale {scale}",
                 lambda: f"'legacy-ui-scaling-factor': <{scale}>"
                 in self.display_config("GetCurrentState"))
        self.scaled(scale)


if __name__ == "__main__":
    sys.exit(x11_desktops.main({"cinnamon": Cinnamon}))
