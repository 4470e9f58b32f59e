#!/usr/bin/python3
"""Plays two whole games with the real Orca screen reader, keys only, and checks what it says.

Usage (as any user, root too):
    orca_play.py SCRIPTED_GAME [TRANSCRIPT]

SCRIPTED_GAME is the game with scripted months: "lose" reaches a bankruptcy,
then another with the loss in one month, "win" the win. Each game has an Orca
of its own. The test runs in a desktop session of its own (desktop_session.py
--session-bus: an X server and buses no other program reaches, and processes
apart, so that its Orca neither ends nor is ended by another Orca on the
machine, in a chroot either); it starts openbox, speech-dispatcher with a
module that appends every utterance to a file, and Orca with its default
settings, all in a temporary home; it presses keys with xdotool (a burst
through XTest, timed by the X server) and, after each key, waits until Orca
has said what the player must hear. It writes what Orca said at each moment
to TRANSCRIPT, if given, and to its output.
"""
import os
import shutil
import subprocess
import re
import sys
import tempfile
import time

from desktop_session import (in_session, press_key, run_in_session, stop, wait_for,
                             wait_until_quiet)

TIMEOUT = 20.0

# Between the presses of a burst, timed by the X server: seventeen take a third of a second,
# and Orca 48 and later drop an announcement that comes within a tenth of one of the last.
BURST_APART_MS = 20
# After a burst, the last sentence is expected up to its money, which tells it from every
# sentence before it. On a busy machine Orca may echo a press of the burst only after the
# sentence has begun, and the echo cuts off what is left of it ("Omistat 19.").

# How often a notice's and an outcome window's own text may be heard in the month it opens:
# as the window opens, and once more where the reader reads a dialog again as its focus comes.
NOTICE_HEARD_MOST = 2
# The outcome's text: as its window opens, and at the end of the month's sentence.
OUTCOME_HEARD_MOST = 2

# Orca's launcher, run by its own interpreter, with the process named otherwise than
# "orca". An Orca starting ends every process of its user by that name that it sees,
# and one that then still sees another gives up. The session's process namespace
# hides every other Orca from the test's, but not the test's from an Orca outside
# any (a player's, or a test's of an older checkout). Orca names its process
# through setproctitle where it finds it, so it finds this one's.
ORCA_UNDER_OWN_NAME = """
import ctypes, runpy, sys, types
def setproctitle(_name):
    ctypes.CDLL(None).prctl(15, b"orca-of-a-test", 0, 0, 0)
sys.modules["setproctitle"] = types.ModuleType("setproctitle")
sys.modules["setproctitle"].setproctitle = setproctitle
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""

SPEECHD_CONF = """\
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
LanguageDefaultModule "fi" "file"
LanguageDefaultModule "en" "file"
AudioOutputMethod "alsa"
Timeout 0
"""

# Every utterance as one line of the speech file; the module plays nothing.
MODULE_CONF = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {speech}"
GenericStripPunctChars ""
GenericLanguage "fi" "fi" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "c" "en" "utf-8"
AddVoice "fi" "MALE1" "fi"
AddVoice "en" "MALE1" "en"
"""
# Later Orcas ask for the language of the C.UTF-8 locale, "c"; every language
# needs its UTF-8 line, or the module writes Latin-1 and drops the euro sign.

ASOUNDRC = """\
pcm.!default { type null }
ctl.!default { type hw card 0 }
"""


class Session:
    """The desktop of one test on its session's X server: window manager, speech and Orca."""

    def __init__(self, home):
        self.home = home
        self.speech = os.path.join(home, "speech.txt")
        self.processes = []
        self.heard = 0  # lines of the speech file already taken
        self.transcript = []
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        config = os.path.join(home, "config")
        speechd = os.path.join(config, "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF)
        with open(os.path.join(speechd, "modules", "file.conf"), "w") as out:
            out.write(MODULE_CONF.format(speech=self.speech))
        with open(os.path.join(home, ".asoundrc"), "w") as out:
            out.write(ASOUNDRC)
        open(self.speech, "w").close()
        self.socket = os.path.join(runtime, "speechd.sock")
        self.env = dict(
            os.environ, HOME=home, XDG_CONFIG_HOME=config,
            XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
            XDG_RUNTIME_DIR=runtime, SPEECHD_ADDRESS=f"unix_socket:{self.socket}",
            LANG="C.UTF-8", LC_ALL="C.UTF-8", GTK_A11Y="atspi", NO_AT_BRIDGE="0",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.speechd_config = speechd

    def start(self, what, command, **kwargs):
        log = open(os.path.join(self.home, f"{what}.log"), "w")
        process = subprocess.Popen(command, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   **kwargs)
        self.processes.append((what, process))
        return process

    def start_desktop(self):
        # The accessibility bus, which the session bus starts on first use, keeps its socket
        # in the temporary home too: in the caller's it would clash with another test's.
        subprocess.run(["dbus-update-activation-environment"] + [
            f"{name}={self.env[name]}" for name in
            ["HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
             "DISPLAY"]], env=self.env, check=True)
        self.start("openbox", ["openbox", "--sm-disable"])
        self.start("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", self.speechd_config,
                               "-c", "unix_socket", "-S", self.socket])
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(self.socket), TIMEOUT)

    def start_orca(self, name):
        """Starts Orca with its default settings; returns once it has said it is on."""
        launcher = shutil.which("orca")
        with open(launcher, "rb") as script:
            interpreter = script.readline().decode()[2:].split()
        orca = self.start(name, interpreter + ["-c", ORCA_UNDER_OWN_NAME, launcher, "--replace"])
        self.expect("Orca starts", ["Screen reader on"])
        return orca

    @staticmethod
    def end(process):
        """Asks the process to end, kills it when it does not (Orca ignores SIGTERM while
        idle), and waits until it is reaped: a left-over Orca stops the next from starting."""
        stop(process)

    def stop(self):
        """Stops every process it started, latest first."""
        for _, process in reversed(self.processes):
            self.end(process)

    def lines(self):
        with open(self.speech, encoding="utf-8", errors="replace") as speech:
            return [line.rstrip("\n") for line in speech]

    def expect(self, moment, phrases, timeout=TIMEOUT):
        """Waits until Orca has said every phrase, in this order, since the last moment; then
        records what it said at this moment."""
        found = []

        def said():
            heard = self.lines()[self.heard:]
            text = spoken_text(heard)
            position = 0
            for phrase in phrases:
                at = text.find(phrase, position)
                if at < 0 and isinstance(phrase, Maybe):
                    continue
                if at < 0:
                    return False
                position = at + len(phrase)
            found[:] = heard
            return True
        try:
            wait_for(f"Orca to say {phrases!r} at '{moment}'", said, timeout)
        except AssertionError:
            heard = self.lines()[self.heard:]
            raise AssertionError(f"at '{moment}' Orca said only: {heard!r}; "
                                 f"expected in order: {phrases!r}")
        # What follows at once belongs to the same moment.
        wait_until_quiet(f"Orca to finish '{moment}'", lambda: len(self.lines()))
        heard = self.lines()[self.heard:]
        self.heard = len(self.lines())
        self.transcript.append((moment, heard))
        return heard

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=self.env, check=True)

    def focus(self, button, key="Tab", tries=25):
        """Presses key until Orca names the button as the one with the focus."""
        for _ in range(tries):
            start = len(self.lines())
            self.key(key)
            named = []

            def focused():
                named[:] = [spoken_text([line]) for line in self.lines()[start:]
                            if " button" in spoken_text([line])]
                return named
            wait_for(f"{key} to move the focus", focused, TIMEOUT)
            if button + " button" in named[0]:
                return self.expect(f"{key} to {button}", [button])
        raise AssertionError(f"{key} never reached {button}")

    def start_game(self, game, outcome):
        """Starts an Orca of its own for the game, then the game, and waits until Orca reads the
        start window; returns the game and its Orca. On a loaded machine Orca 43 now and then
        hears nothing of a program that starts just after it: then both are ended and started
        again, up to three times."""
        for attempt in (1, 2, 3):
            orca = self.start_orca(f"orca-{outcome}-{attempt}")
            process = self.start(f"game-{outcome}-{attempt}", [game, outcome])
            try:
                self.expect("start", ["Kurssiralli, aloitus", "Pelaamaan button"],
                            timeout=TIMEOUT / 2)
                return process, orca
            except AssertionError:
                if attempt == 3:
                    raise
                self.end(process)
                self.end(orca)
                self.heard = len(self.lines())
                self.transcript.append(("start not heard: Orca and the game started again", []))

    def review(self, moment, parts, tries=15):
        """Reads the window line by line upwards in Orca's flat review (keypad 8, then 7, with
        Num Lock off, as Orca's desktop layout has them) until Orca reads a line holding the
        parts in order. Orca 51 also reads the arrow's name in the line, Orca 43 does not."""
        pattern = re.compile(".*".join(re.escape(part) for part in parts))
        for key in ["KP_Up"] + ["KP_Home"] * tries:
            start = len(self.lines())
            self.key(key)
            # Orca 43 echoes the key before the line, later Orcas say the line alone.
            try:
                wait_for(f"a line read by {key}", lambda: len(self.lines()) > start, 2)
            except AssertionError:
                continue
            wait_until_quiet(f"Orca to finish the line read by {key}", lambda: len(self.lines()),
                             quiet=0.3)
            if any(pattern.search(spoken) for spoken in self.lines()[start:]):
                return self.expect(moment, parts)
        raise AssertionError(f"flat review never read a line with {parts!r}")

    def press(self, button, times, moment, phrases, key="Tab"):
        """Moves the focus to the button with key, presses it with Space the given times in one
        burst, as fast as a player can, and expects the phrases. Returns what Orca said and how
        long the burst took, in seconds."""
        self.focus(button, key)
        started = time.monotonic()
        press_key("space", times, BURST_APART_MS, display=self.env["DISPLAY"])
        took = time.monotonic() - started
        return self.expect(moment, phrases), took

    def count(self, moment, phrase, most):
        """Checks that Orca said the phrase at most `most` times at the moment."""
        heard = dict(self.transcript)[moment]
        said = spoken_text(heard).count(phrase)
        if said > most:
            raise AssertionError(f"at '{moment}' Orca said {phrase!r} {said} times, at most "
                                 f"{most} expected: {heard!r}")


class Maybe(str):
    """A phrase Orca 48 leaves out now and then as a window opens (the window's or the focused
    button's name, when the focus comes before the window's activation): when said, it must come
    in its place; when not, the phrases after it are still expected."""


def spoken_text(lines):
    """The utterances as one text: the speech module says a sentence a line. Orcas name roles
    differently: a button is a "push button" to Orca 43 and a "button" later, and Orca 51 says
    no "dialog" after a dialog's name; the text reads "button" and leaves "dialog" out."""
    text = " ".join(" ".join(line.split()) for line in lines)
    return text.replace(" push button", " button").replace(" dialog ", " ")


def end_by_ok(session, process, orca):
    """Presses the focused "OK" of the outcome window, which ends the game; then ends Orca."""
    session.key("space")
    if process.wait(timeout=TIMEOUT) != 0:
        raise AssertionError("the game did not end cleanly")
    session.end(orca)


def play_losing_game(session, game):
    """Start, help, board, its menu, a buy, a sale, months, a bankruptcy, a burst of buys, and a
    bankruptcy with the loss."""
    process, orca = session.start_game(game, "lose")
    session.press("Info", 1, "help", ["Kurssiralli, peliohje", "Peliohje read only text"])
    session.key("alt+F4")
    # Back in a window it has read, Orca 48 names the window again only now and then; the
    # focused button is always said.
    session.expect("back from help", ["Info button"])
    session.press("Pelaamaan", 1, "board", [
        Maybe("Kurssiralli, pelilauta"), "Osta Karkki King Oy button",
        "Rahaa 1000 euroa. Karkki King Oy 3,35, omistat 0.", "Mc Burger Oy 37,50, omistat 0."],
        key="shift+Tab")
    # The menu's items are said with their shortcuts.
    session.key("alt+p")
    session.expect("menu", ["Helppi", "F1"])
    session.key("Down")
    session.expect("menu's second item", ["Lopetus", "F12"])
    session.key("Escape", "Escape")
    session.expect("menu closed", ["Osta Karkki King Oy button"])
    session.key("space")
    session.expect("buy", ["Ostit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."])
    session.press("Myy Karkki King Oy", 1, "sale",
                  ["Myit Karkki King Oy:n osakkeen. Rahaa 1000 euroa. Omistat 0."])
    session.press("Seuraava kuukausi", 1, "month", [
        "Uusi kuukausi. Karkki King Oy 1,36, laski. Malio Oy 7,06, laski. Somero Oy 25,35, nousi.",
        "Mc Burger Oy 37,9, nousi. Rahaa 1000 euroa."])
    session.review("flat review of the board", ["Karkki King Oy", "1,36, laski € 0 Kpl"])
    session.key("space")
    session.expect("second month", ["Karkki King Oy 0,37, laski.", "Rahaa 1000 euroa."])
    session.key("space")
    # Orca reads the notice as it opens, but a company's name of fewer than three words it
    # leaves out; the month's sentence says the bankruptcy whole.
    session.expect("month of a bankruptcy", [
        "Kurssiralli, konkurssi-ilmoitus Karkki King Oy",
        "on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet.", Maybe("Ok button"),
        "Karkki King Oy 3,1, laski.", "Rahaa 1000 euroa. Karkki King Oy on väliaikaisesti "
        "konkurssissa. Menetit kaikki yhtiön osakkeet."])
    session.count("month of a bankruptcy", "on väliaikaisesti konkurssissa", NOTICE_HEARD_MOST)
    session.key("space")
    session.expect("notice closed", ["Seuraava kuukausi button"])
    _, took = session.press("Osta Rambonia Oy", 17, "17 buys in a burst, into debt", [
        "Ostit Rambonia Oy:n osakkeen.", "Rahaa -58,25 euroa."])
    if took >= 1.0:
        raise AssertionError(f"the 17 buys took {took:.2f} s, not within a second")
    # The loss window reads its own text as it opens, most times; the month's sentence says the
    # bankruptcy behind it and the loss.
    session.press("Seuraava kuukausi", 1, "month of a bankruptcy and the loss", [
        Maybe("Kurssiralli, häviö Voi voi, kävi niin että rahasi pääsivät loppumaan."),
        Maybe("OK button"), "Uusi kuukausi. Karkki King Oy 3,1, nousi. Malio Oy 10, nousi.",
        "Rahaa -58,25 euroa. Rahat ovat alle nollan.",
        "Malio Oy on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet. "
        "Voi voi, kävi niin että rahasi pääsivät loppumaan."])
    session.count("month of a bankruptcy and the loss",
                  "Voi voi, kävi niin että rahasi pääsivät loppumaan", OUTCOME_HEARD_MOST)
    end_by_ok(session, process, orca)


def play_winning_game(session, game):
    """Nineteen shares of Gigasofta held for 24 rising months, sold, and the month of the win."""
    process, orca = session.start_game(game, "win")
    session.key("space")
    # The losing game checks that the board's name is said as it opens; here, with the start
    # window just read, Orca 48 now and then says the focused button first and leaves it out.
    session.expect("board", ["Osta Karkki King Oy button", "Rahaa 1000 euroa."])
    session.press("Osta Gigasofta Oy", 19, "19 buys",
                  ["Ostit Gigasofta Oy:n osakkeen. Rahaa 4,4 euroa."])
    session.press("Seuraava kuukausi", 24, "24 months",
                  ["Gigasofta Oy 532,16, nousi.", "Rahaa 4,4 euroa."])
    session.press("Myy Gigasofta Oy", 19, "19 sales",
                  ["Myit Gigasofta Oy:n osakkeen. Rahaa 10115,44 euroa."])
    session.press("Seuraava kuukausi", 1, "month of the win", [
        Maybe("Kurssiralli, voitto Onneksi olkoon pääsit pelin läpi!!!"), Maybe("OK button"),
        "Gigasofta Oy 552,15, nousi.", "Rahaa 10115,44 euroa. Onneksi olkoon pääsit pelin läpi!!!"])
    session.count("month of the win", "Onneksi olkoon pääsit pelin läpi", OUTCOME_HEARD_MOST)
    end_by_ok(session, process, orca)


def main():
    if not in_session():
        return run_in_session([sys.executable, os.path.abspath(__file__), *sys.argv[1:]],
                              session_bus=True)
    game = sys.argv[1]
    home = tempfile.mkdtemp(prefix="orca-play-")
    session = Session(home)
    failure = None
    try:
        session.start_desktop()
        play_losing_game(session, game)
        play_winning_game(session, game)
    except AssertionError as error:
        failure = error
    finally:
        session.stop()
    report = []
    for moment, heard in session.transcript:
        report.append(f"[{moment}]")
        report.extend(f"    {line}" for line in heard)
    text = "\n".join(report)
    print(text)
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(text + "\n")
    if failure:
        print(f"FAILED: {failure}\n(logs in {home})")
        return 1
    shutil.rmtree(home, ignore_errors=True)
    print("Orca said what the player must hear at every moment of both games")
    return 0


if __name__ == "__main__":
    sys.exit(main())
