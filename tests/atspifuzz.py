#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random AT-SPI requests from fixed seeds, over the accessibility bus to the real program under
Xvfb, as a screen reader listening to every event would send them: on every interface of every
object of the main window, the search window and the About window, with numbers at the ends of
int as well as ordinary ones, and text long and short, while the search and About windows open
and close and the main window is unmapped and mapped again. Each request must be answered, well
or with an error, and the program must still run and answer for its windows after each seed.

A failure prints the seed and writes the requests sent so far, one a line, to a file beside the
test's working folder; MORVANE_ATSPI_FUZZ_REPLAY=FILE sends that list again.
MORVANE_ATSPI_FUZZ_SEED runs that seed alone, MORVANE_ATSPI_FUZZ_REQUESTS sets the requests per
seed.

    atspifuzz.py PROGRAM    (inside a D-Bus session: dbus-run-session -- ...)
"""
import ast
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import (  # noqa: E402
    Failure, check, find_window, main_title, running, wait_for, wait_for_window, x_session)
from atspirequests import ACCESSIBLE, INT_MAX, INT_MIN, Bus, every_object, named  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

SEEDS = (20260104, 7)
REQUESTS = 1000  # per seed
WALK_EVERY = 150  # requests after which the tree is walked again, as its objects come and go
ROOT = "/org/a11y/atspi/accessible/root"
ODD_INTS = (INT_MIN, INT_MIN + 1, -2, -1, 32767, 65536, INT_MAX - 1, INT_MAX)
WORDS = ("", "Ќ", "3102", "КТ 315", "кт3107б", " ", "\t", "😀", "Ќ😀\u0301", "\u200b\ufeff", "Ａ１")
NOT_DONE = ("Выход", "Автор", "Печать таблицы…")  # the exit, and the windows that wait for a person


def number(rng):
    return rng.choice(ODD_INTS) if rng.random() < 0.3 else rng.randint(-1, 70)


def words(rng):
    """Text as a client sends it: a word or two, now and then thousands of characters."""
    if rng.random() < 0.03:
        return rng.choice(WORDS[1:]) * rng.choice((65, 4000, 300000))
    return rng.choice(WORDS)


def coord(rng):
    return rng.randint(0, 1)  # screen, window


# Each request: its interface, method, D-Bus signature and the makers of its arguments.
REQUEST_KINDS = [
    ("Accessible", "GetChildAtIndex", "i", (number,)),
    ("Accessible", "GetChildren", "", ()),
    ("Accessible", "GetIndexInParent", "", ()),
    ("Accessible", "GetRelationSet", "", ()),
    ("Accessible", "GetRole", "", ()),
    ("Accessible", "GetState", "", ()),
    ("Accessible", "GetAttributes", "", ()),
    ("Accessible", "GetInterfaces", "", ()),
    ("Component", "Contains", "iiu", (number, number, coord)),
    ("Component", "GetAccessibleAtPoint", "iiu", (number, number, coord)),
    ("Component", "GetExtents", "u", (coord,)),
    ("Component", "GetPosition", "u", (coord,)),
    ("Component", "GetSize", "", ()),
    ("Component", "GrabFocus", "", ()),
    ("Component", "SetExtents", "iiiiu", (number, number, number, number, coord)),
    ("Text", "GetText", "ii", (number, number)),
    ("Text", "GetTextAtOffset", "iu", (number, lambda rng: rng.randint(0, 6))),
    ("Text", "GetTextBeforeOffset", "iu", (number, lambda rng: rng.randint(0, 6))),
    ("Text", "GetTextAfterOffset", "iu", (number, lambda rng: rng.randint(0, 6))),
    ("Text", "GetStringAtOffset", "iu", (number, lambda rng: rng.randint(0, 4))),
    ("Text", "GetCharacterAtOffset", "i", (number,)),
    ("Text", "GetCharacterExtents", "iu", (number, coord)),
    ("Text", "GetRangeExtents", "iiu", (number, number, coord)),
    ("Text", "GetOffsetAtPoint", "iiu", (number, number, coord)),
    ("Text", "GetAttributes", "i", (number,)),
    ("Text", "GetAttributeRun", "ib", (number, lambda rng: rng.random() < 0.5)),
    ("Text", "GetNSelections", "", ()),
    ("Text", "GetSelection", "i", (number,)),
    ("Text", "AddSelection", "ii", (number, number)),
    ("Text", "SetSelection", "iii", (number, number, number)),
    ("Text", "RemoveSelection", "i", (number,)),
    ("Text", "SetCaretOffset", "i", (number,)),
    ("Text", "ScrollSubstringTo", "iiu", (number, number, lambda rng: rng.randint(0, 6))),
    ("EditableText", "SetTextContents", "s", (words,)),
    ("EditableText", "InsertText", "isi", (number, words, number)),
    ("EditableText", "CopyText", "ii", (number, number)),
    ("EditableText", "CutText", "ii", (number, number)),
    ("EditableText", "DeleteText", "ii", (number, number)),
    ("EditableText", "PasteText", "i", (number,)),
    ("Action", "GetName", "i", (number,)),
    ("Action", "GetDescription", "i", (number,)),
    ("Action", "GetKeyBinding", "i", (number,)),
    ("Action", "GetActions", "", ()),
    ("Action", "DoAction", "i", (number,)),
    ("Value", "GetCurrentValue", "", ()),
    ("Selection", "GetSelectedChild", "i", (number,)),
    ("Selection", "SelectChild", "i", (number,)),
    ("Selection", "DeselectChild", "i", (number,)),
    ("Selection", "IsChildSelected", "i", (number,)),
    ("Selection", "SelectAll", "", ()),
    ("Selection", "ClearSelection", "", ()),
    ("Table", "GetAccessibleAt", "ii", (number, number)),
    ("Table", "GetIndexAt", "ii", (number, number)),
    ("Table", "GetRowAtIndex", "i", (number,)),
    ("Table", "GetColumnAtIndex", "i", (number,)),
    ("Table", "GetRowDescription", "i", (number,)),
    ("Table", "GetRowExtentAt", "ii", (number, number)),
    ("Table", "GetRowHeader", "i", (number,)),
    ("Table", "GetSelectedRows", "", ()),
    ("Table", "IsSelected", "ii", (number, number)),
    ("Table", "AddRowSelection", "i", (number,)),
    ("Table", "RemoveRowSelection", "i", (number,)),
    ("Table", "GetRowColumnExtentsAtIndex", "i", (number,)),
    ("TableCell", "GetPosition", "", ()),
    ("TableCell", "GetRowColumnSpan", "", ()),
    ("TableCell", "GetTable", "", ()),
]
# What a person does to the windows meanwhile; the search and About windows open through their
# menu items' actions, as a screen reader opens them.
WINDOW_KINDS = ("open search", "open about", "close search", "close about", "unmap main", "map main")


class Program:
    """The running program's objects, found by their places in the tree, and its windows."""

    def __init__(self, bus, name, pid, title):
        self.bus, self.name, self.pid, self.title = bus, name, pid, title
        self.walk()

    def walk(self):
        self.places = every_object(self.bus, self.name)
        self.paths = {place: path for path, place in self.places.items()}

    def path_of(self, place):
        """The object at that place in the last walk; gone ones keep their old path, as a client's cache does."""
        return self.paths.get(place, ROOT)

    def named(self, wanted):
        """The object of that name, or None where the window it stands in is not there."""
        try:
            return named(self.bus, self.name, self.places, wanted)
        except Failure:
            return None

    def window(self, title):
        found = subprocess.run(["xdotool", "search", "--pid", str(self.pid), "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def do(self, kind):
        if kind in ("open search", "open about"):
            item = self.named("Найти тип…" if kind == "open search" else "О программе")
            if item:
                self.bus.call(self.name, item, "org.a11y.atspi.Action", "DoAction", "i", 0)
        elif kind == "close about":
            ok = self.named("Ok")
            if ok:
                self.bus.call(self.name, ok, "org.a11y.atspi.Action", "DoAction", "i", 0)
        elif kind == "close search":
            window = self.window("Поиск по типу")
            if window:
                subprocess.run(["xdotool", "key", "--window", window, "Escape"], stderr=subprocess.DEVNULL, check=True)
        else:
            window = self.window(self.title)
            if window:
                subprocess.run(["xdotool", "windowunmap" if kind == "unmap main" else "windowmap", window],
                               check=True)
        time.sleep(0.2)  # the window comes and goes on X; the requests after it meet it either way
        self.walk()

    def send(self, line):
        """One request, as the replay writes it: `window open search` or `place Interface Method args`."""
        words = line.split(" ", 1)
        if words[0] == "window":
            self.do(words[1])
            return
        place, interface, method, arguments = ast.literal_eval(words[1])
        signature = next(kind[2] for kind in REQUEST_KINDS if kind[:2] == (interface, method))
        self.bus.call(self.name, self.path_of(place), f"org.a11y.atspi.{interface}", method, signature, *arguments)


def random_request(rng, program):
    """One request drawn from the generator, as a replay line."""
    if rng.random() < 0.01:
        return "window " + rng.choice(WINDOW_KINDS)
    place = rng.choice(sorted(program.paths))
    interface, method, _, makers = rng.choice(REQUEST_KINDS)
    arguments = tuple(maker(rng) for maker in makers)
    if method == "DoAction" and (program.bus.property(program.name, program.path_of(place), ACCESSIBLE, "Name")
                                 or "").split("\t")[0] in NOT_DONE:
        arguments = (-1,)
    return "request " + repr((place, interface, method, arguments))


def listen(bus):
    """Tells the program a screen reader listens to every event, so that it sends them as it does to one."""
    for event in ("object:", "window:", "focus:"):
        bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                 "RegisterEvent", "sass", event, [], "")


def check_long_contents(program):
    """A client's 1.2 M characters for the search line: answered, and told to listeners only as far
    as the line holds them."""
    told = []
    program.bus.connection.signal_subscribe(
        None, "org.a11y.atspi.Event.Object", "TextChanged", None, None, Gio.DBusSignalFlags.NONE,
        lambda *signal: told.append(signal[5].unpack()[:3]))
    program.do("open search")
    line = program.named("Тип для поиска")
    program.bus.call(program.name, line, "org.a11y.atspi.EditableText", "SetTextContents", "s", "Ќ" * 1200000)
    held = program.bus.property(program.name, line, "org.a11y.atspi.Text", "CharacterCount")
    wait_for("the line's text-changed event", lambda: GLib.MainContext.default().iteration(False) or told)
    inserted = [length for kind, _, length in told if kind == "insert"]
    check(inserted and max(inserted) <= held, f"the line holds {held} characters, and told of inserting {inserted}")
    print(f"ok: 1.2 M characters set on the search line answered; it holds {held} and told of as many")


def replay_file(seed):
    return os.path.abspath(f"atspifuzz-{seed}.requests")


def shown(line):
    return line if len(line) < 200 else line[:200] + f"… ({len(line)} characters)"


def run(program, app, seed, lines):
    """Sends the requests, drawn from the seed or listed in `lines`; raises Failure with the replay."""
    rng = random.Random(seed)
    sent = []
    count = len(lines) if lines is not None else requests_per_seed()
    try:
        for index in range(count):
            line = lines[index] if lines is not None else random_request(rng, program)
            sent.append(line)
            program.send(line)
            check(app.poll() is None, f"the program ended with status {app.returncode}")
            if index % WALK_EVERY == WALK_EVERY - 1:
                program.walk()
        program.walk()
        check(len(program.places) > 100, "the program no longer answers for its windows")
    except Failure as failure:
        with open(replay_file(seed), "w", encoding="utf-8") as replay:
            replay.write("\n".join(sent) + "\n")
        last = "\n  ".join(shown(line) for line in sent[-10:])
        raise Failure(f"seed {seed}, request {len(sent)}: {failure}\nthe last requests:\n  {last}\n"
                      f"all {len(sent)}: MORVANE_ATSPI_FUZZ_REPLAY={replay_file(seed)} "
                      f"(or MORVANE_ATSPI_FUZZ_SEED={seed} MORVANE_ATSPI_FUZZ_REQUESTS={len(sent)})") from None
    return len(sent)


def requests_per_seed():
    return int(os.environ.get("MORVANE_ATSPI_FUZZ_REQUESTS", REQUESTS))


def runs():
    """(seed, the request lines or None to draw them) for each run; "long" for the long contents."""
    if "MORVANE_ATSPI_FUZZ_REPLAY" in os.environ:
        with open(os.environ["MORVANE_ATSPI_FUZZ_REPLAY"], encoding="utf-8") as replay:
            return [("replay", replay.read().splitlines())]
    if "MORVANE_ATSPI_FUZZ_SEED" in os.environ:
        return [(int(os.environ["MORVANE_ATSPI_FUZZ_SEED"]), None)]
    return [("long", None)] + [(seed, None) for seed in SEEDS]


def main():
    program_file = sys.argv[1]
    title = main_title(program_file)
    try:
        with x_session() as env:
            for seed, lines in runs():
                started = time.monotonic()
                # a program of its own for each seed: its main window opens and closes with it
                with running(program_file, env) as app:
                    wait_for_window(app.pid, title)
                    find_window(app.pid, title)  # starts the accessibility bus
                    bus = Bus()
                    listen(bus)
                    program = Program(bus, bus.bus_name_of(app.pid), app.pid, title)
                    if seed == "long":
                        check_long_contents(program)
                        continue
                    sent = run(program, app, seed, lines)
                print(f"ok: seed {seed}: {sent} requests answered in {time.monotonic() - started:.0f} s, "
                      "and the program still answers")
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
