#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows as a screen reader sees them, through AT-SPI: the real program under Xvfb,
driven by Debian's own AT-SPI client. Every option of the code page has a name of its own, each
symbol a description that its tooltip repeats; choosing options through the accessibility
action, on the code page and on a colour page, fills the slots, which tell what they show and
give their text. The program gives those names only once a screen reader listens: it is started
once before the screen reader's side of AT-SPI runs, and once after.

    accessibility.py PROGRAM    (inside a D-Bus session: dbus-run-session -- ...)
"""
import contextlib
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import Gio, GLib
except ImportError:
    print("SKIP: python3-pyatspi is not installed")
    sys.exit(77)

TIMEOUT = 15  # seconds to wait for anything the program does


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def start_xvfb():
    read_end, write_end = os.pipe()
    # -noreset: an X server resets as its last client leaves, and a program that comes during
    # the reset, as the next one of a test does, finds no display
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    check(display, "Xvfb did not start")
    return xvfb, ":" + display


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda o: o.getRole() == role)


def showing(accessible):
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def checked(accessible):
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def do_action(accessible, names):
    """Runs the first of the named actions the object offers, as a screen reader would."""
    action = accessible.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(offered):
        if name.lower() in names:
            check(action.doAction(i), f"{accessible.name}: {name} failed")
            return
    raise Failure(f"{accessible.name!r} offers no {names}, only {offered}")




def options_by_group(frame):
    """The showing page's options, by the title of the frame they lie in or before."""
    groups = {}
    for button in descendants(frame, pyatspi.ROLE_RADIO_BUTTON):
        if showing(button):
            groups.setdefault(button.parent.name, []).append(button)
    return groups


def option(groups, group, name):
    found = [b for b in groups[group] if b.name == name]
    check(len(found) == 1, f"no option {name!r} in {group!r}")
    return found[0]


def slot(frame, name):
    """The showing result slot that tells `name`: a text field named so, or a label described so."""
    texts = pyatspi.findAllDescendants(frame, lambda o: o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL))
    for candidate in texts:
        if showing(candidate) and name in (candidate.name, candidate.description):
            return candidate
    raise Failure(f"no slot {name!r}")


def slot_text(accessible):
    if accessible.getRole() == pyatspi.ROLE_TEXT:
        return accessible.queryText().getText(0, -1)
    accessible.clearCache()
    return accessible.name


def choose(button):
    do_action(button, ("toggle", "press", "click"))
    wait_for(f"{button.name!r} to be checked", lambda: checked(button))


def expect_slot(frame, name, text):
    wait_for(f"slot {name!r} to read {text!r}", lambda: slot_text(slot(frame, name)) == text)


def check_code_page(frame):
    groups = options_by_group(frame)
    check(sorted(groups) == ["1 (Тип)", "2 (Группа)", "3 (Год выпуска)", "4 (Месяц выпуска)"],
          f"the code page's groups are {sorted(groups)}")
    for group, buttons in groups.items():
        names = [b.name for b in buttons]
        check(all(names), f"{group}: an option without a name")
        check(len(set(names)) == len(names), f"{group}: two options with one name in {names}")
    symbols = groups["1 (Тип)"]
    check(len(symbols) == 18, f"{len(symbols)} symbol options")
    for button in symbols:
        check(button.name and not button.description, f"{button.name!r} is described as {button.description!r}")
    print(f"ok: {sum(len(b) for b in groups.values())} options on the code page, each named; "
          f"the 18 symbols named in words, e.g. {symbols[5].name!r}, and not described again")

    choose(option(groups, "1 (Тип)", "Треугольник вершиной вверх"))
    choose(option(groups, "2 (Группа)", "Б"))
    choose(option(groups, "3 (Год выпуска)", "X"))
    expect_slot(frame, "Тип", "КТ 339")
    expect_slot(frame, "Группа", "Б")
    expect_slot(frame, "Год выпуска", "1989")
    expect_slot(frame, "Месяц выпуска", "")
    print("ok: ▲, Б, X chosen through the accessibility action read КТ 339, Б, 1989")
    check_text_requests(frame)


BOUNDARIES = {"char": pyatspi.TEXT_BOUNDARY_CHAR, "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
              "word end": pyatspi.TEXT_BOUNDARY_WORD_END, "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END, "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
              "line end": pyatspi.TEXT_BOUNDARY_LINE_END}


def check_text_requests(frame):
    """Every showing text field answers every text request at every offset, from 0 to its length,
    for every boundary, without hanging; its line is its whole text, and one run of attributes
    covers it, where a screen reader cuts the line."""
    fields = [f for f in descendants(frame, pyatspi.ROLE_TEXT) if showing(f)]
    asked = 0
    for field in fields:
        text = field.queryText()
        whole, length = text.getText(0, -1), text.characterCount
        for offset in range(length + 1):
            for boundary in BOUNDARIES.values():
                for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                    ask(offset, boundary)
                    asked += 1
            if offset < length:
                _, start, end = text.getAttributes(offset)
                check((start, end) == (0, length), f"{field.name} {whole!r}: attributes at {offset} run {start}-{end}")
        line = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_LINE_START)
        check(line == (whole, 0, length), f"{field.name} {whole!r}: the line at its end is {line}")
        if length:
            word = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
            check(word[0] and whole.endswith(word[0]), f"{field.name} {whole!r}: the word at its end is {word}")
    print(f"ok: {len(fields)} text fields answer {asked} text requests, each line whole, each in one run")


def check_exit_button(frame):
    """The exit button tells its mnemonic, as Qt's buttons with one do."""
    exit = [b for b in descendants(frame, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Выход"]
    check(len(exit) == 1, f"{len(exit)} buttons 'Выход'")
    binding = exit[0].queryAction().getKeyBinding(0)
    check("Alt+Ы" in binding, f"'Выход' has the key binding {binding!r}")
    print(f"ok: 'Выход' has the key binding {binding!r}")


def check_four_dot_page(frame):
    tab = [t for t in descendants(frame, pyatspi.ROLE_PAGE_TAB) if t.name == "Цветовая (4 точки)"]
    check(len(tab) == 1, "no page tab 'Цветовая (4 точки)'")
    do_action(tab[0], ("press", "click", "switch"))
    # the type's options lie on the page, where their frame is drawn behind them; they are in it
    groups = wait_for("the four-dot page", lambda: "3 (Месяц выпуска)" in (g := options_by_group(frame)) and g)
    check(len(groups["1 (Тип)"]) == 10, f"{len(groups['1 (Тип)'])} options in the frame '1 (Тип)'")
    # a colour is named in full, and not said again as a description
    beige = option(groups, "1 (Тип)", "бежевый")
    check(not beige.description, f"'бежевый' is described as {beige.description!r}")
    choose(beige)
    choose(option(groups, "2 (Группа)", "розовый"))
    expect_slot(frame, "Тип", "КТ 345")
    expect_slot(frame, "Группа", "А")
    check_text_requests(frame)
    print("ok: four-dot page: the type's options in their frame; 'Бежев.' named 'бежевый' in full; "
          "the label slot 'Группа' reads А")


def check_every_page_there(frame):
    """The tree holds every page as soon as the window is on the bus, before any has been in
    front: as many options as once each page has been shown."""
    at_first = len(descendants(frame, pyatspi.ROLE_RADIO_BUTTON))
    tabs = descendants(frame, pyatspi.ROLE_PAGE_TAB)
    check(len(tabs) == 5, f"{len(tabs)} page tabs")
    for tab in tabs[1:] + tabs[:1]:
        do_action(tab, ("press", "click", "switch"))
        wait_for(f"the page {tab.name!r}", lambda: options_by_group(frame))
    after = len(descendants(frame, pyatspi.ROLE_RADIO_BUTTON))
    check(at_first == after, f"{at_first} options before the pages were shown, {after} after")
    print(f"ok: all {len(tabs)} pages, {at_first} options, on the bus before any was shown")


def accessibility_bus_running():
    """Whether the screen reader's side of AT-SPI, its bus, has started in this D-Bus session."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def main_title(program):
    """The main window's caption, which names the version the program says it is."""
    version = subprocess.run([program, "--version"], capture_output=True, text=True, check=True).stdout.split()[1]
    return f"Morvane v{version}"


def wait_for_window(pid, title):
    """Waits, without AT-SPI, until the program has built its windows and shows the main one."""
    search = ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", f"^{title}$"]
    wait_for("the program's window",
             lambda: subprocess.run(search, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)


@contextlib.contextmanager
def x_session():
    """A private Xvfb as DISPLAY; yields the environment to start the program in, on X with AT-SPI on."""
    with tempfile.TemporaryDirectory() as runtime:
        xvfb, display = start_xvfb()
        os.environ["DISPLAY"] = display
        try:
            yield dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        finally:
            xvfb.terminate()
            xvfb.wait()


@contextlib.contextmanager
def running(program, env):
    app = subprocess.Popen([program], env=env)
    try:
        yield app
    finally:
        app.terminate()
        app.wait()


def find_window(pid, title):
    """The program's one window of this title on the accessibility bus; asking for it starts the bus."""
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                frames = [f for f in app if f is not None and f.name == title]
                if frames:
                    return frames
        return None
    frames = wait_for(f"the window {title} on the accessibility bus", probe)
    check(len(frames) == 1, f"{len(frames)} windows {title} on the accessibility bus")
    return frames[0]


def main():
    program = sys.argv[1]
    title = main_title(program)
    try:
        with x_session() as env:
            # The screen reader's side starts only once the program shows its window...
            check(not accessibility_bus_running(), "the accessibility bus runs before the test starts it")
            with running(program, env) as app:
                wait_for_window(app.pid, title)
                check(not accessibility_bus_running(), "the program started the accessibility bus")
                frame = find_window(app.pid, title)
                check_every_page_there(frame)
                check_code_page(frame)
                print("ok: a screen reader that starts after the program finds every name")
            # ...and runs already when the program starts again.
            with running(program, env) as app:
                frame = find_window(app.pid, title)
                check_every_page_there(frame)
                check_code_page(frame)
                check_exit_button(frame)
                check_four_dot_page(frame)
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
