# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader, in a private session, and what it says: a private Xvfb, the
accessibility bus, speech-dispatcher with its dummy voice, and Orca in Russian with its debug
file, whose "SPEECH OUTPUT" lines are what a person would hear. xdotool presses the keys.

Used by orcawalks.py, inside a D-Bus session of its own (dbus-run-session -- ...).
"""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Failure, check, start_xvfb, wait_for  # noqa: E402

TIMEOUT = 15  # seconds to wait for anything to be said
QUIET = 0.4  # seconds without a new line in Orca's debug file: it has said all it will
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{")
STAMPED = re.compile(r"(\d\d:\d\d:\d\d\.\d+) - ")
LOCALE = "ru_RU.UTF-8"


def missing_tools():
    tools = ["orca", "speech-dispatcher", "espeak-ng", "xclip", "xdotool", "Xvfb", "localedef",
             "/usr/libexec/at-spi-bus-launcher"]
    return [tool for tool in tools if not shutil.which(tool)]


def russian_locale(folder):
    """Where the Russian locale is: the system's, or one made into `folder`."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "ru_RU.utf8" in have:
        return None
    subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(folder, LOCALE)], check=True)
    return folder


class Orca:
    """The running screen reader, what it has said, and the keys pressed to it."""

    def __init__(self, log, env):
        self.log = log
        self.env = env
        self.mark = 0

    def lines(self):
        with open(self.log, "rb") as log:
            return log.read().decode("utf-8", "replace").splitlines()

    def spoken(self, since=0):
        return [m.group(1) for line in self.lines()[since:] if (m := SPOKEN.search(line))]

    def key(self, *keys):
        """Presses the keys one after the other; what is said from now on is heard()."""
        self.mark = len(self.lines())
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)

    def type(self, text):
        self.mark = len(self.lines())
        subprocess.run(["xdotool", "type", "--delay", "150", text], env=self.env, check=True)

    def hear(self, *expected, heard=all):
        """Waits until everything expected has been said since the last keys (or any of it, with
        heard=any), and Orca has gone quiet; returns all it said since those keys, in one line."""
        deadline = time.monotonic() + TIMEOUT
        said = ""
        while time.monotonic() < deadline:
            said = " ".join(self.spoken(self.mark))
            if heard(e in said for e in expected):
                break
            time.sleep(0.05)
        else:
            raise Failure(f"Orca did not say {[e for e in expected if e not in said]}; it said: {said!r}")
        self.settle()
        return " ".join(self.spoken(self.mark))

    def settle(self, quiet=QUIET):
        """Waits until Orca's debug file stops growing for a moment."""
        deadline = time.monotonic() + TIMEOUT
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)

    def transcript(self):
        """All Orca said, each with the time its debug file gives it, where it gives one."""
        said = []
        for line in self.lines():
            if words := SPOKEN.search(line):
                stamp = STAMPED.match(line)
                said.append(f"{stamp.group(1)}  {words.group(1)}" if stamp else words.group(1))
        return said


def stop(process):
    """Ends a process started here, and kills it if it does not end at once."""
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def orca_version():
    """Orca's major version: it prints "43.1", or "Orca version 48.1"."""
    printed = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"(\d+)\.", printed).group(1))


def said_once(said, words):
    check(said.count(words) == 1, f"{words!r} said {said.count(words)} times in {said!r}")


def not_said(said, words):
    check(words not in said, f"{words!r} was said in {said!r}")


@contextlib.contextmanager
def session():
    """A private desktop of X, D-Bus's accessibility bus and speech, in Russian; yields the
    environment a program starts in there, as from a desktop menu: without Qt's variables."""
    with tempfile.TemporaryDirectory() as home:
        xvfb, display = start_xvfb()
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LC_", "LANG"))}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   LANG=LOCALE, LANGUAGE="ru", LC_ALL=LOCALE, QT_QPA_PLATFORM="xcb")
        if (locales := russian_locale(home)):
            env["LOCPATH"] = locales
        speech = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(speech)
        with open(os.path.join(speech, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        helpers = []
        try:
            helpers.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            helpers.append(subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                                             "--config-dir", speech], env=env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            yield env, home
        finally:
            for helper in reversed(helpers):
                stop(helper)
            xvfb.terminate()
            xvfb.wait()


def copy_as_written(terminal, log):
    """Copies what Orca writes to its debug terminal into the log, line by line as it comes."""
    with open(log, "ab", buffering=0) as copy:
        while True:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:  # Orca has gone
                return
            if not chunk:
                return
            copy.write(chunk)


# Orca's launcher, run so that it starts beside another Orca of this user, as another session's
# test may have one: Orca ends at once where it finds a process named "orca" of the same user,
# and names itself so. This one neither looks nor takes that name; everything else it uses,
# its home, its XDG folders, its session bus and its speech-dispatcher, is this session's own.
BESIDE_OTHERS = r"""
import shutil, sys
path = shutil.which("orca")
launcher = {"__name__": "orca_launcher", "__file__": path}
exec(compile(open(path).read(), path, "exec"), launcher)
for check in ("otherOrcas",):
    if check in launcher:
        launcher[check] = lambda: []
if "setProcessName" in launcher:
    launcher["setProcessName"] = lambda name: None
sys.argv[0] = path
sys.exit(launcher["main"]())
"""


@contextlib.contextmanager
def orca(env, home):
    """Orca started and ready: it has said that the screen reader is on. Python writes a debug
    file in blocks of 8 KiB, long after the events in it, but a terminal line by line: so Orca
    writes to a terminal of its own, copied into the log as it comes."""
    log = os.path.join(home, "orca.log")
    open(log, "wb").close()
    terminal, debug_file = os.openpty()
    tty.setraw(debug_file)
    errors = open(os.path.join(home, "orca.stderr"), "w+")
    screen_reader = subprocess.Popen([sys.executable, "-c", BESIDE_OTHERS, "--debug-file", os.ttyname(debug_file),
                                      "--user-prefs", os.path.join(home, "orca")],
                                     env=env, stdout=subprocess.DEVNULL, stderr=errors)
    # held open here too: a terminal that no one holds open reads as ended
    copier = threading.Thread(target=copy_as_written, args=(terminal, log), daemon=True)
    copier.start()
    try:
        deadline = time.monotonic() + TIMEOUT
        reader = Orca(log, env)
        while not reader.spoken():
            if screen_reader.poll() is not None:
                errors.seek(0)
                raise Failure(f"Orca ended with status {screen_reader.returncode} before it spoke, saying:\n"
                              + errors.read()[-2000:])
            check(time.monotonic() < deadline, "Orca said nothing")
            time.sleep(0.05)
        reader.settle()
        yield reader
    finally:
        stop(screen_reader)
        errors.close()
        os.close(debug_file)
        copier.join(timeout=5)
        os.close(terminal)


@contextlib.contextmanager
def program(path, env, title):
    """The program, started and showing its window; yields the window."""
    app = subprocess.Popen([path], env=env)
    try:
        search = ["xdotool", "search", "--onlyvisible", "--pid", str(app.pid), "--name", f"^{title}$"]
        # the sanitizer build, starting while the last session's bus and Orca still end, once
        # took longer than the usual wait
        window = wait_for("the program's window",
                          lambda: subprocess.run(search, env=env, capture_output=True, text=True).stdout.split(),
                          timeout=45)
        yield window[0]
    finally:
        stop(app)


def give_keyboard(reader, window, title):
    """Gives the window the keyboard; Orca has read its title, and what it says of the window
    from there on is heard()."""
    reader.mark = len(reader.lines())
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=reader.env, check=True)
    reader.hear(title)
    reader.settle(quiet=1.5)  # what Orca says of the window as it comes up comes a little later
