#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Odd AT-SPI requests, sent as a client sends them, over the accessibility bus to the real
program under Xvfb: first those that crashed or hung Qt's bridge; then on every object of the
main window, the search window and the About window, children past the count and below zero,
text at the ends of int, action indexes out of range and every action but those that end the
program or wait for a window's answer. Each must be answered, well or with an
error, and the program must still run and answer afterwards.

    atspirequests.py PROGRAM    (inside a D-Bus session: dbus-run-session -- ...)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import (  # noqa: E402
    Failure, check, find_window, main_title, running, wait_for, wait_for_window, x_session)
from gi.repository import Gio, GLib  # noqa: E402

INT_MIN, INT_MAX = -2**31, 2**31 - 1
ACCESSIBLE = "org.a11y.atspi.Accessible"
REPLY_TIMEOUT_MS = 10000  # a request that takes this long has hung the program
# Not done here: the exit, and the items that open a window waiting for its answer (the author
# notice, the print preview), whose action Qt answers only once that window is closed;
# tst_accessiblerequests does them in the program, closing such windows.
NOT_DONE = ("Выход", "Автор", "Печать таблицы…")


class Bus:
    """The accessibility bus, asked directly, so that no client library checks or caches what is sent."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, name, path, interface, method, signature=None, *args):
        """The reply's values, or None for an error reply; a request that is not answered fails."""
        parameters = GLib.Variant(f"({signature})", args) if signature else None
        try:
            return self.connection.call_sync(name, path, interface, method, parameters, None,
                                             Gio.DBusCallFlags.NONE, REPLY_TIMEOUT_MS, None).unpack()
        except GLib.Error as error:
            check(not error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT),
                  f"{method}{args} on {path} had no answer: the program hangs")
            check(not error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.CLOSED), f"{method}{args} on {path}: bus gone")
            check("NoReply" not in error.message and "ServiceUnknown" not in error.message,
                  f"{method}{args} on {path} ended the program: {error.message}")
            return None

    def property(self, name, path, interface, prop):
        reply = self.call(name, path, "org.freedesktop.DBus.Properties", "Get", "ss", interface, prop)
        return reply[0] if reply else None

    def bus_name_of(self, pid):
        """The program's name on the bus: the desktop lists every application."""
        for name, _ in self.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", ACCESSIBLE,
                                 "GetChildren")[0]:
            owner = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "GetConnectionUnixProcessID", "s", name)
            if owner and owner[0] == pid:
                return name
        raise Failure(f"process {pid} is not on the accessibility bus")


def every_object(bus, name):
    """Every object under the program's root, each once, as {object path: its place in the tree, "0/3/1"}."""
    places, to_walk = {}, [("/org/a11y/atspi/accessible/root", "")]
    while to_walk:
        path, place = to_walk.pop()
        if path in places:
            continue
        places[path] = place
        children = bus.call(name, path, ACCESSIBLE, "GetChildren")
        for index, (_, child) in enumerate(children[0] if children else []):
            to_walk.append((child, f"{place}/{index}".lstrip("/")))
    return places


def named(bus, name, objects, wanted):
    """The object of that name; a menu item's name ends in a tab and its shortcut."""
    for path in objects:
        if (bus.property(name, path, ACCESSIBLE, "Name") or "").split("\t")[0] == wanted:
            return path
    raise Failure(f"no object named {wanted!r}")


def ask_text(bus, name, path):
    count = bus.property(name, path, "org.a11y.atspi.Text", "CharacterCount") or 0
    offsets = [INT_MIN, -2, -1, 0, 1, count - 1, count, count + 1, 32767, INT_MAX]
    text = "org.a11y.atspi.Text"
    for offset in offsets:
        for other in offsets:
            bus.call(name, path, text, "GetText", "ii", offset, other)
        for boundary in range(7):
            for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                bus.call(name, path, text, method, "iu", offset, boundary)
        for granularity in range(5):
            bus.call(name, path, text, "GetStringAtOffset", "iu", offset, granularity)
        bus.call(name, path, text, "GetCharacterExtents", "iu", offset, 0)
        bus.call(name, path, text, "GetAttributes", "i", offset)
        bus.call(name, path, text, "GetAttributeRun", "ib", offset, True)
        bus.call(name, path, text, "GetSelection", "i", offset)
        bus.call(name, path, text, "SetSelection", "iii", 0, offset, INT_MAX)
        bus.call(name, path, text, "AddSelection", "ii", INT_MIN, offset)
        bus.call(name, path, text, "RemoveSelection", "i", offset)
        bus.call(name, path, text, "SetCaretOffset", "i", offset)
    bus.call(name, path, text, "GetOffsetAtPoint", "iiu", INT_MIN, INT_MAX, 0)


def ask_actions(bus, name, path):
    action = "org.a11y.atspi.Action"
    count = bus.property(name, path, action, "NActions") or 0
    for index in (-1, count, INT_MAX):
        bus.call(name, path, action, "GetName", "i", index)
        bus.call(name, path, action, "GetDescription", "i", index)
        bus.call(name, path, action, "GetKeyBinding", "i", index)
        bus.call(name, path, action, "DoAction", "i", index)
    if (bus.property(name, path, ACCESSIBLE, "Name") or "").split("\t")[0] in NOT_DONE:
        return
    for index in range(count):
        bus.call(name, path, action, "DoAction", "i", index)


def ask_everything(bus, name, path):
    count = bus.property(name, path, ACCESSIBLE, "ChildCount") or 0
    for index in (count, count + 1, INT_MAX, -1, INT_MIN):
        bus.call(name, path, ACCESSIBLE, "GetChildAtIndex", "i", index)
    bus.call(name, path, "org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", INT_MIN, INT_MAX, 0)
    interfaces = (bus.call(name, path, ACCESSIBLE, "GetInterfaces") or [[]])[0]
    if "org.a11y.atspi.Text" in interfaces:
        ask_text(bus, name, path)
    if "org.a11y.atspi.Action" in interfaces:
        ask_actions(bus, name, path)


# Requests on which Qt 6.4's bridge crashed, hung or put what memory held into the line, before
# the program guarded it: the object's name | interface | method | signature | arguments |
# the answer wanted ("error", or the line's text after it). "" names the main window, which has
# no editable text.
ASKED_OF_QT = [
    ("КТ 3102", "Table", "IsSelected", "ii", (66, -2), "error"),
    ("КТ 3102", "Table", "GetAccessibleAt", "ii", (0, 0), "error"),
    ("Найденные типы", "Table", "IsSelected", "ii", (12, 65536), "error"),  # a cell the list has not
    ("", "EditableText", "CutText", "ii", (0, -2147483647), "error"),
    ("", "EditableText", "DeleteText", "ii", (0, -5), "error"),
    ("Тип для поиска", "Text", "GetRangeExtents", "iiu", (37, INT_MAX - 1, 0), "error"),
    ("Тип для поиска", "EditableText", "InsertText", "isi", (0, "Ќ", 2), "Ќ"),  # libatspi's length, in bytes
    ("Тип для поиска", "EditableText", "InsertText", "isi", (1, "3102", 2), "Ќ31"),
]


def ask_what_crashed_qt(bus, name, objects, title):
    line = named(bus, name, objects, "Тип для поиска")
    bus.call(name, line, "org.a11y.atspi.EditableText", "SetTextContents", "s", "КТ3102")
    objects = every_object(bus, name)  # with the type found in the list
    for wanted, interface, method, signature, args, answer in ASKED_OF_QT:
        if interface == "EditableText" and method == "InsertText" and args[0] == 0:
            bus.call(name, line, "org.a11y.atspi.EditableText", "SetTextContents", "s", "")
        reply = bus.call(name, named(bus, name, objects, wanted or title), f"org.a11y.atspi.{interface}", method,
                         signature, *args)
        if answer == "error":
            check(reply is None, f"{method}{args} on {wanted!r} was answered {reply}, not refused")
        else:
            text = bus.call(name, line, "org.a11y.atspi.Text", "GetText", "ii", 0, -1)[0]
            check(text == answer, f"after {method}{args} the line holds {text!r}, not {answer!r}")
    bus.call(name, line, "org.a11y.atspi.EditableText", "SetTextContents", "s", "")
    print("ok: what crashed or hung Qt's bridge, or put memory into the line, is refused or done as meant")


def main():
    program = sys.argv[1]
    title = main_title(program)
    try:
        with x_session() as env:
            with running(program, env) as app:
                wait_for_window(app.pid, title)
                find_window(app.pid, title)  # starts the accessibility bus
                bus = Bus()
                name = bus.bus_name_of(app.pid)
                objects = every_object(bus, name)
                for item in ("Найти тип…", "О программе"):
                    bus.call(name, named(bus, name, objects, item), "org.a11y.atspi.Action", "DoAction", "i", 0)
                wait_for("the search and the About windows on the bus",
                         lambda: len(bus.call(name, "/org/a11y/atspi/accessible/root", ACCESSIBLE,
                                              "GetChildren")[0]) >= 3)
                objects = every_object(bus, name)
                ask_what_crashed_qt(bus, name, objects, title)
                for path in objects:
                    ask_everything(bus, name, path)
                check(app.poll() is None, f"the program ended with status {app.returncode}")
                check(len(every_object(bus, name)) > 100, "the program no longer answers for its windows")
                print(f"ok: {len(objects)} objects answered every odd request, and the program still answers")
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
