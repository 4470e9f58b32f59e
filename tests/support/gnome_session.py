"""A GNOME 50 session for the desktop tests: gnome-shell, or bare mutter, headless
on a virtual monitor, with what a GNOME session runs beside it, and a player's
keys, clicks and pictures through the compositor's own remote-desktop and
screen-cast interfaces.

mutter 50 has no nested mode, so a test cannot send it keys through an X
server it runs in, nor take a picture of that server. The session here is:
- a stand-in system bus (gnome-shell ends at start without one) and a session
  bus, both dbus-daemons of the session's own;
- pipewire and wireplumber, through which the compositor gives its pictures;
- the compositor, `--headless --wayland --virtual-monitor 1920x1080`, with
  its XWayland;
- the desktop's settings in dconf, passed on as GNOME passes them: to
  programs through xdg-desktop-portal with xdg-desktop-portal-gnome, and to
  X11 programs by gsd-xsettings;
- a remote-desktop session with a screen-cast stream of the monitor linked to
  it, for the keys, the pointer and the pictures.
X servers listen on abstract sockets too, which a chroot shares with the
machine: the session belongs in a network namespace of its own
(run_in_own_network), where no other session's X server of the same display
number can be reached.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import desktop_session  # noqa: E402

# The virtual monitor: at 1920 x 1080 mutter offers 125, 150 and 200 % (at
# 1280 x 1024 only 133 %).
SCREEN = (1920, 1080)
SOCKET = "wayland-kurssiralli"
TIMEOUT = 30.0
# Marks a process that already runs in a network namespace of its own.
OWN_NETWORK = "KURSSIRALLI_OWN_NETWORK"

# Linux's input event codes (linux/input-event-codes.h) of the keys the tests
# press, by their X keysym names. mutter takes a key by its code as a
# keyboard sends it; a keysym it would map to keys of its own choice.
KEY_CODES = {"Tab": 15, "space": 57, "shift": 42, "super": 125, "Up": 103, "F1": 59, "F12": 88}
BUTTON_LEFT = 0x110

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""


def has_nested_mode():
    """Whether this mutter runs nested in an X server (mutter 49 and before)."""
    usage = subprocess.run(["mutter", "--help"], capture_output=True, text=True).stdout
    return "--nested" in usage


def run_in_own_network():
    """Runs this program again in a network namespace of its own, unless it
    already runs in one that it made, and exits with its status. Without root,
    the namespace comes in a user namespace, as root."""
    if os.environ.get(OWN_NETWORK):
        return
    command = ["unshare", "--net"]
    if os.geteuid() != 0:
        command[1:1] = ["--user", "--map-root-user"]
    environment = dict(os.environ, **{OWN_NETWORK: "1"})
    status = subprocess.run(command + [sys.executable] + sys.argv, env=environment).returncode
    sys.exit(status)


def wait_for(what, condition, timeout=TIMEOUT):
    """desktop_session's wait, which also lets D-Bus signals in meanwhile."""
    def checked():
        while GLib.MainContext.default().iteration(False):
            pass
        return condition()
    return desktop_session.wait_for(what, checked, timeout, passing=(GLib.Error,))


class Bus:
    """A D-Bus connection and its calls, synchronous."""

    def __init__(self, address):
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(self, name, path, interface, method, signature=None, *arguments):
        parameters = GLib.Variant(f"({signature})", arguments) if signature else None
        reply = self.connection.call_sync(name, path, interface, method, parameters, None,
                                          Gio.DBusCallFlags.NONE, int(TIMEOUT * 1000), None)
        return reply.unpack() if reply else ()

    def get(self, name, path, interface, prop):
        return self.call(name, path, "org.freedesktop.DBus.Properties", "Get", "ss",
                         interface, prop)[0]

    def set(self, name, path, interface, prop, value):
        self.call(name, path, "org.freedesktop.DBus.Properties", "Set", "ssv",
                  interface, prop, value)

    def has_owner(self, name):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", "s", name)[0]

    def subscribe(self, interface, member, path, handler):
        return self.connection.signal_subscribe(
            None, interface, member, path, None, Gio.DBusSignalFlags.NONE,
            lambda _c, _s, _p, _i, _m, parameters: handler(*parameters.unpack()))


def start_bus(config_arguments, environment, log):
    """Starts a dbus-daemon in the environment, which the services it starts
    inherit; returns (process, address)."""
    process = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1",
                                *config_arguments], env=environment, stdout=subprocess.PIPE,
                               stderr=log, text=True)
    address = process.stdout.readline().strip()
    if not address:
        raise AssertionError(f"dbus-daemon {' '.join(config_arguments)} did not start")
    return process, address


class GnomeSession:
    """gnome-shell (shell=True) or bare mutter headless on a virtual monitor of
    SCREEN, and its session, in the runtime folder."""

    def __init__(self, runtime, shell=True, as_player=False):
        """as_player: the session as a player's GNOME starts it, for a
        benchmark: XWayland only once an X program connects, no X11 service
        and nothing recording the screen (no keys, clicks or pictures)."""
        self.runtime = runtime
        self.shell = shell
        self.as_player = as_player
        self.user_unit = None
        self.name = "gnome-shell" if shell else "mutter"
        # Without animations a window stands at its place, and a picture of
        # the screen shows it there, once it is mapped. The pointer, sent at
        # times to a corner of the screen, opens no overview there; and the
        # banner gnome-shell shows a root session covers no window.
        self.settings = {("org.gnome.desktop.interface", "enable-animations"): "false",
                         ("org.gnome.desktop.interface", "enable-hot-corners"): "false",
                         ("org.gnome.desktop.notifications", "show-banners"): "false",
                         # A plain green desktop, the colour of no window's
                         # frame or ground: a window stands out from it
                         # whole, and a shadow around it stays green.
                         ("org.gnome.desktop.background", "picture-options"): "'none'",
                         ("org.gnome.desktop.background", "color-shading-type"): "'solid'",
                         ("org.gnome.desktop.background", "primary-color"): "'#00ff00'"}
        self.processes = []
        self.log_path = os.path.join(runtime, "compositor.log")
        self.services_log = os.path.join(runtime, "services.log")
        self.home = os.path.join(runtime, "home")
        os.makedirs(self.home, exist_ok=True)
        self.environment = {
            key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                           "QT_QPA_PLATFORM", "GTK_THEME", "AT_SPI_BUS_ADDRESS")}
        self.environment.update(
            XDG_RUNTIME_DIR=runtime, HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
            XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_DESKTOP="gnome",
            XDG_SESSION_TYPE="wayland", GSETTINGS_BACKEND="dconf")
        self.x11_display = None
        self.stream = None
        self.node = None
        self.startup_seconds = None

    # The session's start.

    def start(self):
        started = time.monotonic()
        self.services = open(self.services_log, "w")
        system_config = os.path.join(self.runtime, "system-bus.conf")
        with open(system_config, "w") as config:
            config.write(SYSTEM_BUS_CONFIG.format(
                socket=os.path.join(self.runtime, "system_bus_socket")))
        process, address = start_bus([f"--config-file={system_config}"], self.environment,
                                     self.services)
        self.processes.append(process)
        self.environment["DBUS_SYSTEM_BUS_ADDRESS"] = address
        # Which desktop portals GNOME's session prefers, as gnome-session gives it.
        portals = os.path.join(self.environment["XDG_CONFIG_HOME"], "xdg-desktop-portal")
        os.makedirs(portals, exist_ok=True)
        with open(os.path.join(portals, "gnome-portals.conf"), "w") as preferred:
            preferred.write("[preferred]\ndefault=gnome;gtk;\n")
        process, address = start_bus(["--session", f"--address=unix:dir={self.runtime}"],
                                     self.environment, self.services)
        self.processes.append(process)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        self.update_activation()
        self.bus = Bus(address)
        for (schema, key), value in self.settings.items():
            self.gsettings("set", schema, key, value)
        # wireplumber ends at once when pipewire is not there to take it; a
        # screen cast made before wireplumber has set pipewire up may never
        # give a picture.
        self.spawn(["pipewire"])
        wait_for("pipewire's socket", lambda: os.path.exists(
            os.path.join(self.runtime, "pipewire-0")))
        self.wireplumber = self.spawn(["wireplumber"])
        wait_for("wireplumber's settings in pipewire", self.wireplumber_ready)
        width, height = SCREEN
        command = [self.name, "--headless", "--wayland", "--wayland-display", SOCKET,
                   "--virtual-monitor", f"{width}x{height}"]
        joined = None
        if self.as_player:
            self.user_unit = make_user_unit(self.name)
            joined = lambda: join_cgroup(self.user_unit)  # noqa: E731
        with open(self.log_path, "w") as log:
            self.compositor = subprocess.Popen(command, env=self.environment, stdout=log,
                                               stderr=subprocess.STDOUT, preexec_fn=joined)
        self.processes.append(self.compositor)
        self.x11_display = wait_for(f"{self.name} to listen, with its XWayland", self.ready)
        self.environment.update(DISPLAY=self.x11_display, WAYLAND_DISPLAY=SOCKET)
        authority = self.authority()
        if authority:
            self.environment["XAUTHORITY"] = authority
        self.update_activation()
        wait_for("mutter's remote desktop on the bus",
                 lambda: self.bus.has_owner("org.gnome.Mutter.RemoteDesktop")
                 and self.bus.has_owner("org.gnome.Mutter.DisplayConfig"))
        if self.shell:
            wait_for("gnome-shell on the bus", lambda: self.bus.has_owner("org.gnome.Shell"))
            self.leave_overview()
        self.start_accessibility()
        if not self.as_player:
            self.spawn(["/usr/libexec/gsd-xsettings"])
        self.spawn(["/usr/libexec/xdg-desktop-portal-gnome"])
        wait_for("the GNOME portal on the bus", lambda: self.bus.has_owner(
            "org.freedesktop.impl.portal.desktop.gnome"))
        self.spawn(["/usr/libexec/xdg-desktop-portal"])
        wait_for("the desktop portal on the bus", lambda: self.bus.has_owner(
            "org.freedesktop.portal.Desktop"))
        if not self.as_player:
            wait_for("gsd-xsettings' settings on XWayland", self.xsettings_owned)
            self.start_remote_desktop()
        self.startup_seconds = time.monotonic() - started

    def spawn(self, command):
        process = subprocess.Popen(command, env=self.environment, stdout=self.services,
                                   stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def wireplumber_ready(self):
        if self.wireplumber.poll() is not None:
            raise AssertionError(f"wireplumber ended at start:\n"
                                 f"{desktop_session.read(self.services_log)}")
        listed = subprocess.run(["pw-cli", "ls", "Metadata"], env=self.environment,
                                capture_output=True, text=True,
                                timeout=desktop_session.CLIENT_TIMEOUT).stdout
        return 'metadata.name = "default"' in listed

    def update_activation(self):
        """Services the session bus starts find the session's environment."""
        names = ["XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                 "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CURRENT_DESKTOP",
                 "XDG_SESSION_TYPE", "DBUS_SYSTEM_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY",
                 "XAUTHORITY"]
        subprocess.run(["dbus-update-activation-environment"]
                       + [f"{name}={self.environment[name]}" for name in names
                          if name in self.environment],
                       env=self.environment, check=True)

    def ready(self):
        """XWayland's public display once the compositor has said it and its
        socket and authority are there."""
        if self.compositor.poll() is not None:
            raise SystemExit(f"{self.name} ended at start:\n"
                             f"{desktop_session.read(self.log_path)}")
        if not os.path.exists(os.path.join(self.runtime, SOCKET)):
            return None
        said = re.search(r"Using public X11 display (:\d+)", desktop_session.read(self.log_path))
        if not said or not self.authority():
            return None
        display = said.group(1)
        return display if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}") else None

    def authority(self):
        found = [name for name in os.listdir(self.runtime)
                 if name.startswith(".mutter-Xwaylandauth.")]
        return os.path.join(self.runtime, found[0]) if found else None

    def xsettings_owned(self):
        owner = subprocess.run(["xprop", "-root", "RESOURCE_MANAGER"], env=self.environment,
                               capture_output=True, text=True).stdout
        return "Xft.dpi" in owner

    def start_accessibility(self):
        """The accessibility bus and its registry, which a program asked for
        them while they start may find gone."""
        address = self.bus.call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                "GetAddress")[0]
        accessibility = Bus(address)
        accessibility.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "StartServiceByName", "su",
                           "org.a11y.atspi.Registry", 0)
        wait_for("the accessibility registry", lambda: accessibility.has_owner(
            "org.a11y.atspi.Registry"))

    def leave_overview(self):
        """gnome-shell starts in its overview, over every window: once its
        start has ended (it logs when), it is told to leave. Told before, it
        leaves a grab behind, and no pointer event reaches a window."""
        wait_for("gnome-shell's start to end", lambda: "GNOME Shell started at" in
                 desktop_session.read(self.log_path))
        wait_for("gnome-shell in its overview", lambda: self.bus.get(
            "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "OverviewActive"))
        self.bus.set("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                     "OverviewActive", GLib.Variant("b", False))
        wait_for("gnome-shell to leave its overview", lambda: not self.bus.get(
            "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "OverviewActive"))

    def start_remote_desktop(self):
        """A remote-desktop session with the monitor's screen-cast stream, started."""
        bus = self.bus
        self.remote = bus.call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                               "org.gnome.Mutter.RemoteDesktop", "CreateSession")[0]
        session_id = bus.get("org.gnome.Mutter.RemoteDesktop", self.remote,
                             "org.gnome.Mutter.RemoteDesktop.Session", "SessionId")
        cast = bus.call("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast",
                        "org.gnome.Mutter.ScreenCast", "CreateSession", "a{sv}",
                        {"remote-desktop-session-id": GLib.Variant("s", session_id)})[0]
        connector = self.connector()
        self.node = None
        self.stream = bus.call("org.gnome.Mutter.ScreenCast", cast,
                               "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor", "sa{sv}",
                               connector, {"cursor-mode": GLib.Variant("u", 0)})[0]
        self.stream_added = bus.subscribe(
            "org.gnome.Mutter.ScreenCast.Stream", "PipeWireStreamAdded", self.stream,
            lambda node: setattr(self, "node", node))
        bus.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                 "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        wait_for("the screen cast's pipewire node", lambda: self.node is not None)
        # The first pointer motion of a remote-desktop session is lost, and so
        # is its first key event.
        self.move(SCREEN[0] - 1, SCREEN[1] - 1)
        self.press("shift")

    def stop_remote_desktop(self):
        self.bus.connection.signal_unsubscribe(self.stream_added)
        self.bus.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "Stop")

    # The monitor and its scale.

    def display_state(self):
        return self.bus.call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                             "org.gnome.Mutter.DisplayConfig", "GetCurrentState")

    def connector(self):
        _, monitors, _, _ = self.display_state()
        return monitors[0][0][0]

    def scale(self):
        """The scale of the one logical monitor."""
        _, _, logical, _ = self.display_state()
        return logical[0][2]

    def set_scale(self, wanted):
        """Sets the monitor's scale to the supported one nearest to wanted, as
        GNOME's Settings does; returns it once mutter has it."""
        serial, monitors, logical, _ = self.display_state()
        (connector, _, _, _), modes, _ = monitors[0]
        mode = next(m for m in modes if m[6].get("is-current"))
        scale = min(mode[5], key=lambda s: abs(s - wanted))
        self.bus.call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                      "org.gnome.Mutter.DisplayConfig", "ApplyMonitorsConfig",
                      "uua(iiduba(ssa{sv}))a{sv}", serial, 1,
                      [(0, 0, scale, 0, True, [(connector, mode[0], {})])], {})
        wait_for(f"the monitor at scale {scale}", lambda: abs(self.scale() - scale) < 1e-6)
        # The monitor's screen cast ends with its old configuration.
        self.stop_remote_desktop()
        self.start_remote_desktop()
        return scale

    # Settings.

    def gsettings(self, action, schema, key, value=None):
        command = ["gsettings", action, schema, key] + ([value] if value is not None else [])
        return subprocess.run(command, env=self.environment, capture_output=True, text=True,
                              check=True).stdout.strip()

    def set_setting(self, schema, key, value):
        """Writes a setting as GNOME's Settings does, and waits until dconf has it."""
        self.gsettings("set", schema, key, value)
        wait_for(f"{schema} {key} to be {value}",
                 lambda: self.gsettings("get", schema, key) == value)

    # A player's keys and pointer.

    def key(self, code, pressed):
        self.bus.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode", "ub",
                      code, pressed)

    def press(self, keys):
        """Presses a key, or a chord such as "shift+Tab" or "super+Up", and lets
        it go."""
        codes = [KEY_CODES[name] for name in keys.split("+")]
        for code in codes:
            self.key(code, True)
        for code in reversed(codes):
            self.key(code, False)

    def move(self, x, y):
        """Moves the pointer to the screen's pixel (x, y)."""
        self.bus.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerMotionAbsolute",
                      "sdd", self.stream, float(x), float(y))

    def click(self, x, y, times=1):
        self.move(x, y)
        for _ in range(times):
            for pressed in (True, False):
                self.bus.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                              "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerButton",
                              "ib", BUTTON_LEFT, pressed)

    # Pictures.

    def screenshot(self, path):
        """Saves the monitor's picture, as the screen cast gives it."""
        command = ["gst-launch-1.0", "-q", "pipewiresrc", f"path={self.node}", "num-buffers=1",
                   "!", "videoconvert", "!", "pngenc", "!", "filesink", f"location={path}"]
        try:
            subprocess.run(command, env=self.environment, check=True, capture_output=True,
                           timeout=desktop_session.CLIENT_TIMEOUT)
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
            raise AssertionError(f"no picture from the screen cast's node {self.node}: "
                                 f"{(error.stderr or b'').decode(errors='replace')}") from None

    def xwayland_running(self):
        """Whether an XWayland of the compositor's runs."""
        return bool(children_named(self.compositor.pid, "Xwayland"))

    def stop(self):
        for process in reversed(self.processes):
            desktop_session.stop(process)
        if hasattr(self, "services"):
            self.services.close()
        if self.user_unit:
            remove_cgroup(self.user_unit)


def children_named(parent, name):
    """The process ids of the parent's children of that program name."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                command, rest = stat.read().split(" (", 1)[1].rsplit(") ", 1)
        except OSError:
            continue
        if int(rest.split()[1]) == parent and command == name:
            found.append(int(entry))
    return found


# Where mutter finds itself a systemd user unit, as in a player's GNOME session,
# it starts XWayland only when an X program first connects; elsewhere (a
# chroot, a test) at once. A cgroup of such a path, of the session's own, is
# how it finds that: a user manager's unit within any slices.
def make_user_unit(name):
    """A cgroup whose path names a user unit of the compositor, in the
    cgroup2 hierarchy; None where none can be made."""
    with open("/proc/mounts") as mounts:
        roots = [line.split()[1] for line in mounts if line.split()[2] == "cgroup2"]
    if not roots:
        return None
    path = os.path.join(roots[0], f"kurssiralli-{os.getpid()}.slice",
                        f"user@{os.getuid()}.service", "session.slice",
                        f"org.gnome.{'Shell' if name == 'gnome-shell' else 'Mutter'}"
                        "@wayland.service")
    try:
        os.makedirs(path)
    except OSError:
        return None
    return path


def join_cgroup(path):
    """Moves the calling process into the cgroup, when there is one."""
    if path:
        with open(os.path.join(path, "cgroup.procs"), "w") as procs:
            procs.write(str(os.getpid()))


def remove_cgroup(path):
    """Removes the cgroup and the folders made above it, once empty."""
    top = path
    while not os.path.basename(top).startswith("kurssiralli-"):
        top = os.path.dirname(top)
    for folder in sorted((root for root, _, _ in os.walk(top)), key=len, reverse=True):
        try:
            os.rmdir(folder)
        except OSError:
            pass
