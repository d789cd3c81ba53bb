#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind radio amateur identifies parts with Orca, keyboard only, and the test hears what Orca
says (screenreader.py): on every page each group's title once as the focus enters it, the
result of each choice in the option's own line as it is made, and each result slot's whole
value, neither cut nor with its selection told; the keys of the page, the menu, the notice, the
preview; in the search window the types found and the notes as the person types, each marking
once, and after Enter on one the page and its whole result; and a program started before the
screen reader, as from a desktop menu, found once Orca starts, where one identification on each
page, options typed by name or reached with End, and the search for a type's markings keep
within their speech time, espeak-ng's. What Orca said in each, with the times, is printed.

    orcawalks.py PROGRAM    (inside a D-Bus session: dbus-run-session -- ...)
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Failure, check, main_title  # noqa: E402
from screenreader import (  # noqa: E402
    give_keyboard, missing_tools, not_said, orca, orca_version, program, said_once, session)

# Orca from 44 on names a radio button's group on entering it after the new ancestor it has just
# named, and again on each arrow, unless the buttons are members of one group by AT-SPI's
# member-of relation, which Qt has no way to give; Orca 43, Debian 12's, names it once.
ORCA_NAMES_GROUP_AGAIN = orca_version() >= 44

# Each page: its tab, then per group the title heard on entering it (None where it has none)
# and what the second option, reached with Down (with Right in a group without a title, whose
# options stand in rows), gives, and what the third one, reached from a checked option, gives;
# then the slots in Tab order with the values they then hold.
PAGES = [
    ("Кодовая",
     [("1 (Тип)", "КТ 208", "КТ 209"), ("2 (Группа)", "Б", "В"),
      ("3 (Год выпуска)", "1987", "1988"), ("4 (Месяц выпуска)", "Февраль", "Март")],
     [("Тип", "КТ 208"), ("Группа", "Б"), ("Год выпуска", "1987"), ("Месяц выпуска", "Февраль")]),
    ("Цветовая (4 точки)",
     [("1 (Тип)", "КТ 337", "КТ 345"), ("2 (Группа)", "Б", "В"),
      ("3 (Месяц выпуска)", "Февраль", "Март"), ("4 (Год выпуска)", "1978", "1979")],
     [("Тип", "КТ 337"), ("Группа", "Б"), ("Год выпуска", "1978"), ("Месяц выпуска", "Февраль")]),
    ("Цветовая (2 точки)",
     [("1 (Тип)", "КТ 209", "КТ 313"), ("2 (Группа)", "Б", "В")],
     [("Тип", "КТ 209"), ("Группа", "Б")]),
    ("Нестандартная 1", [(None, "КТ645", "КТ645")], [("Тип", "КТ645")]),
    ("Нестандартная 2", [(None, "КТ326БМ", "КТ660")], [("Тип", "КТ326БМ")]),
]
# What the code page's result is copied as, once the walk has chosen there.
CODE_PAGE_COPIED = "КТ 208 Б, 1987, Февраль"


def clipboard(reader):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=reader.env,
                          capture_output=True, text=True).stdout


def spoken_whole(reader, value):
    """The value was said as one piece of its own, as it stands."""
    pieces = reader.spoken(reader.mark)
    check(value in pieces or value + "." in pieces, f"{value!r} was not said whole: {pieces}")


def enter_first_group(reader):
    """Tabs into the first group: the window comes up with the focus on the page tabs or on
    nothing, and Orca does not always say which before the first key. A Tab from nothing lands
    on the tabs: Orca 43 says "Кодовая список вкладок страницы", Orca 48 "Кодовая вкладка
    страницы"."""
    for _ in range(3):
        reader.key("Tab")
        said = reader.hear("радио-кнопка", "список вкладок", "вкладка страницы", heard=any)
        if "радио-кнопка" in said:
            return said
    raise Failure("Tab does not reach the first group")


def walk_page(reader, groups, slots, entered=None):
    """Each group entered and its options browsed: every change is heard, the one that leaves
    a checked option too; then the slots read, and the focus left on "Выход"."""
    for title, result, then in groups:
        said = entered
        entered = None
        if not said:
            reader.key("Tab")
            said = reader.hear(*([title] if title else []), "радио-кнопка")
        if title:
            said_once(said, title + " панель")
            if not ORCA_NAMES_GROUP_AGAIN:
                said_once(said, title)
        not_said(said, "панель с уровнями")
        forth, back = ("Down", "Up") if title else ("Right", "Left")
        reader.key(forth)
        said = reader.hear(result, "выбрано")
        # the result in the option's own line, without a notification of it besides
        not_said(said, "уведомление")
        if title and not ORCA_NAMES_GROUP_AGAIN:
            not_said(said, title)
        reader.key(forth)
        reader.hear(then, "выбрано")
        reader.key(back)
        not_said(reader.hear(result, "выбрано"), "уведомление")
    for slot, value in slots:
        reader.key("Tab")
        said = reader.hear(slot, value)
        spoken_whole(reader, value)
        not_said(said, "выделен")
    reader.key("Tab")
    not_said(reader.hear("Выход"), "выделен")


def walk_pages(reader):
    entered = enter_first_group(reader)
    for i, (tab, groups, slots) in enumerate(PAGES):
        start = reader.mark
        walk_page(reader, groups, slots, entered)
        if tab == "Цветовая (4 точки)":
            # a colour is said once, by its full name, not its caption's short one first
            said = " ".join(reader.spoken(start))
            check("красный" in said and "Красн." not in said, f"the colour was not said once in full: {said!r}")
        entered = None
        print(f"ok: {tab}: each group's title heard once, each change of choice its result, each slot whole")
        if i + 1 == len(PAGES):
            break
        following = PAGES[i + 1][0]
        if i == 0:
            # from "Выход", which names no page, Ctrl+Tab says the page turned to and its result
            reader.key("ctrl+Tab")
            said = reader.hear(f"{following}: ничего не выбрано")
            reader.key("Tab")
            if f"{following} вкладка страницы" in said:
                # Orca 48 names the tab as the turn selects it, and not again when Tab focuses it
                reader.hear("табуляция")
            else:
                reader.hear(following)
        else:
            reader.key("Tab")
            reader.hear(tab)
            reader.key("Right")
            reader.hear(following)
    print("ok: Ctrl+Tab from 'Выход' says the page turned to and its result")


def walk_page_keys(reader, window, title):
    """From an option of the last page, Ctrl+Tab turns round to the code page and says what it
    found; the copy and the clearing say what they did."""
    reader.key("Tab")
    reader.hear("Нестандартная 2")
    reader.key("Tab")
    reader.hear("радио-кнопка")
    # the rows of pictures: Down to the second row, then Left and Right across its start
    reader.key("Down")
    reader.hear("Маркировка 11", "КТ208Е1, 11 из 18")
    reader.key("Down")
    reader.hear("Конец списка")
    reader.key("Left")
    reader.hear("Маркировка 10", "КТ503, 10 из 18")
    reader.key("Left")
    reader.hear("Маркировка 9", "КТ209, 9 из 18")
    reader.key("Right")
    reader.hear("Маркировка 10", "КТ503, 10 из 18")
    print("ok: Right and Left go on across the rows of pictures, each telling its place among them, "
          "Down past the last row that the list ends")
    # Orca's own commands: Where Am I on an option, and "read status bar" (Orca+KP_Enter twice)
    reader.key("KP_Enter")
    reader.hear("Маркировка 10", "КТ503, 10 из 18")
    reader.key("KP_Insert+KP_Enter", "KP_Insert+KP_Enter")
    not_said(reader.hear("Нестандартная 2: КТ503"), "не найдена")
    print("ok: Where Am I on an option says its result and place, 'read status bar' the page's result")
    reader.key("ctrl+Tab")
    reader.hear(f"Кодовая: {CODE_PAGE_COPIED}")
    reader.key("ctrl+c")
    reader.hear(f"Скопировано: {CODE_PAGE_COPIED}")
    check(clipboard(reader) == CODE_PAGE_COPIED, f"Ctrl+C copied {clipboard(reader)!r}")
    reader.key("ctrl+shift+c")
    reader.hear(f"Скопировано: {CODE_PAGE_COPIED}")
    reader.key("Escape")
    reader.hear("Страница очищена")
    reader.key("ctrl+z")
    reader.hear(f"Страница возвращена: {CODE_PAGE_COPIED}")
    reader.key("Escape")
    reader.hear("Страница очищена")
    reader.key("ctrl+c")
    reader.hear("Нечего копировать")
    check(clipboard(reader) == "", f"an empty page left {clipboard(reader)!r} on the clipboard")
    reader.key("ctrl+r")
    reader.hear("Кодовая: ничего не выбрано")
    print("ok: Ctrl+C copies the result, Ctrl+Z brings a cleared page back, an empty page copies nothing")
    reader.key("ctrl+Page_Down")
    reader.hear("Цветовая (4 точки): КТ 337")
    reader.key("ctrl+Page_Up")
    reader.hear("Кодовая: ничего не выбрано")
    print("ok: Ctrl+Tab from an option and Ctrl+PgUp/PgDown say the page and its result; "
          "the copy and Esc say what they did, Ctrl+R the whole result")
    reader.key("F10")
    reader.hear("Программа")
    reader.key("Down")
    reader.hear("Найти тип", "Ctrl+F")
    reader.key("Down")
    reader.hear("Очистить страницу", "Esc")
    # the menu closed, the menu bar keeps the keyboard: on to "О программе"
    reader.key("Escape")
    reader.hear("Программа")
    reader.key("Right")
    reader.hear("О программе")
    reader.key("Return")
    reader.hear("Ok")
    reader.key("Tab")
    reader.hear("Программа предназначена для радиолюбителей")
    reader.key("Down")
    reader.hear("Если Вы, при сборке очередной схемы")
    reader.key("Down")
    reader.hear("определения типономинала транзисторов")
    reader.key("Escape")
    # with no window manager here to hand the keyboard back, the test does
    give_keyboard(reader, window, title)
    print("ok: F10 opens the menu, its items are heard with their shortcuts; the About text is read line by line")
    # straight from the open menu to the commands beside it
    reader.key("F10")
    reader.hear("Программа")
    reader.key("Right")
    reader.hear("О программе")
    reader.key("Return")
    reader.hear("О прграмме")
    reader.key("Escape")
    give_keyboard(reader, window, title)
    print("ok: F10, Right, Return opens 'О программе'")
    reader.key("F10")
    reader.hear("Программа")
    reader.key("Right", "Right")
    reader.hear("Автор")
    reader.key("Return")
    said = reader.hear("Права на программу Morvane принадлежат", "www.morvane.example.org")
    not_said(said, "тревога")
    closed = len(reader.lines())
    reader.key("Escape")
    # the window manager a desktop has gives the keyboard back; here the test does
    give_keyboard(reader, window, title)
    said = " ".join(answered(reader.spoken(closed)))
    check(re.search("радио-кнопка|вкладка|Выход|только для чтения", said), f"closed, the notice said no focus: {said!r}")
    print(f"ok: the author notice is read, not as an alarm; closed, the focus is said: {said!r}")
    # the print preview: Tab reaches the page field, named with the count, and "Печать"
    reader.key("ctrl+p")
    # the chart shown is a picture: the preview says so, and where the same text is
    reader.hear("Просмотр печати", "картинка", "morvane --html")
    said = ""
    for _ in range(5):
        reader.key("Tab")
        # every stop says what it is: none is passed in silence
        said += reader.hear("Печать", "Страница", "%", heard=any)
        if "Печать" in said:
            break
    check("Печать нажимаемая кнопка" in said or "Печать кнопка" in said, f"Tab did not reach 'Печать': {said!r}")
    check(re.search(r"Страница 1 из \d+", said), f"the page field was not named with the count: {said!r}")
    # no field tells its text twice, nor that it is selected, as Tab comes and goes
    not_said(said, "выделен")
    # the zoom as its field and its text, and not a third time as selected
    check(said.count("%") <= 2, f"the zoom said more than twice: {said!r}")
    reader.key("Escape")
    give_keyboard(reader, window, title)
    print("ok: the print preview says its chart is a picture and where the text is; Tab reaches the zoom, "
          "the page field, 'Страница 1 из N', and 'Печать', none in silence, without selections told")


def walk_search(reader, window, title):
    reader.key("ctrl+f")
    not_said(reader.hear("Поиск по типу", "Тип:"), "&")
    reader.type("3")
    # the many types like it are counted, not read out one by one
    said = reader.hear("Похожих типов: 24.")
    not_said(said, "КТ 3166")
    reader.type("107")
    said = reader.hear("Найдено типов: 1.",
                       "Маркировки на страницах «Кодовая», «Цветовая (4 точки)», «Нестандартная 1».")
    # told once typing pauses: the last note alone, without those of the digits before
    said_once(said, "Найдено типов")
    not_said(said, "Похожих")
    not_said(said, "Найденные типы")
    reader.key("ctrl+a")
    reader.type("315")
    said = reader.hear("315 в справочнике нет.", "Похожие:", "КТ 3157")
    said_once(said, "в справочнике нет")
    reader.key("ctrl+a")
    reader.type("zzz")
    not_said(reader.hear("при поиске не учтено."), "Найдено типов")
    reader.key("ctrl+a")
    reader.type("3107")
    reader.hear("Найдено типов: 1.")
    reader.key("Return")
    reader.hear("Найденные типы", "КТ 3107")
    reader.key("Tab")
    reader.hear("Кодовая: символ — широкий плоский треугольник вершиной вниз; КТ 3107")
    # from marking to marking, each once, without its button "Показать" between or beside it
    reader.key("Tab")
    not_said(reader.hear("Цветовая (4 точки): цвет точки на лицевой стороне — голубой; КТ 3107"), "Показать")
    reader.key("Return")
    reader.hear("Цветовая (4 точки): КТ 3107")
    # Esc by habit after the search: the first closes it, the next reach no page
    reader.key("ctrl+f")
    reader.hear("Поиск по типу")
    reader.key("Escape")
    give_keyboard(reader, window, title)
    reader.key("Escape")
    reader.settle(quiet=1)
    reader.key("ctrl+r")
    reader.hear("Цветовая (4 точки): КТ 3107")
    print("ok: an Esc after the one that closed the search keeps the choices")
    print("ok: the search window tells what is typed once typing pauses, where the type is, input it ignores "
          "whole, the type chosen as the list is entered, each marking once; Enter on one tells the page and "
          "its result")


# Each page's identification, as a person makes it who has the part in hand: per group the
# keys (a name typed, or End) and what the option reached gives; options in the middle and at
# the end of their lists. Then the speech it took at most, in seconds.
IDENTIFICATIONS = [
    ("Кодовая", [("1 (Тип)", "скоба", "КТ 6127"), ("2 (Группа)", "л", "10 из 11"),
                 ("3 (Год выпуска)", "1997", "1997"), ("4 (Месяц выпуска)", "ноя", "Ноябрь")], 40),
    ("Цветовая (4 точки)", [("1 (Тип)", "роз", "КТ 363"), ("2 (Группа)", "End", "Л"),
                            ("3 (Месяц выпуска)", "жел", "Ноябрь"), ("4 (Год выпуска)", "End", "1986, 10 из 10")], 40),
    ("Цветовая (2 точки)", [("1 (Тип)", "таб", "КП 364"), ("2 (Группа)", "свет", "Л, или И")], 25),
    ("Нестандартная 1", [(None, "зеленый кв", "КТ3126А")], 25),
    ("Нестандартная 2", [(None, "End", "КТ3128А1")], 25),
]
SEARCH_BUDGET = 45  # seconds of speech for "which markings has КТ 3102?"
KEY_NAMES = {"End", "Home", "Down", "Up", "Right", "Left"}


def speech_seconds(words, cache={}):
    """How long espeak-ng's Russian voice takes to say the words at its default rate."""
    if words not in cache:
        with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
            subprocess.run(["espeak-ng", "-v", "ru", "-w", sound.name, words], check=True)
            with wave.open(sound.name) as voice:
                cache[words] = voice.getnframes() / voice.getframerate()
    return cache[words]


# What Orca says when it echoes a key the walks press, besides the character typed: Orca 43 logs
# an echo with a space after it, Orca 48 without.
KEY_ECHO = {"табуляция", "левый control", "левый shift", "return", "escape", "пробел", "insert", "end", "home"}


def answered(said):
    """What was said in answer to the keys: Orca's echo of the keys pressed left out."""
    return [words for words in said
            if len(words.strip()) > 1 and not words.endswith(" ") and words.strip().lower() not in KEY_ECHO]


def timed(reader, what, start):
    """Prints what was said since `start`, each line with its speech time, and returns the sum."""
    said = answered(reader.spoken(start))
    print(f"\n{what}, with its speech time:")
    for words in said:
        print(f"  {speech_seconds(words):4.1f} s  {words}")
    seconds = sum(speech_seconds(words) for words in said)
    print(f"speech time: {seconds:.1f} s (espeak-ng, Russian, default rate)")
    return seconds


def identify(reader, tab, groups, start):
    """One identification on the page in front, the focus in its first group: in each group the
    name typed or the key pressed, each result heard as it is chosen. Returns the speech time
    since `start`. Ctrl+R then says the whole result once more, timed apart."""
    for i, (title, keys, gives) in enumerate(groups):
        if i:
            reader.key("Tab")
            reader.hear(title or "радио-кнопка", "радио-кнопка")
        if keys in KEY_NAMES:
            reader.key(keys)
        else:
            reader.type(keys)
        said = reader.hear(gives, "выбрано")
        not_said(said, "уведомление")
    seconds = timed(reader, f"One identification on {tab!r}", start)
    titles = {title for title, *_ in groups if title}
    again = sum(speech_seconds(words) for words in answered(reader.spoken(start)) if words.strip(" .") in titles)
    if ORCA_NAMES_GROUP_AGAIN and again:
        # the group names Orca says again beside "1 (Тип) панель", which the program cannot spare it
        print(f"of which Orca's own group names said again: {again:.1f} s")
        seconds -= again
    asked = len(reader.lines())
    reader.key("ctrl+r")
    reader.hear(f"{tab}: ")
    timed(reader, "and the whole result asked for again with Ctrl+R", asked)
    return seconds


def identify_on_every_page(reader):
    """One whole identification on each page, from the key that turns to it (the first Tab into
    the code page) to the whole result heard, each within its budget."""
    start = len(reader.lines())
    enter_first_group(reader)
    for i, (tab, groups, budget) in enumerate(IDENTIFICATIONS):
        if i:
            start = len(reader.lines())
            reader.key("ctrl+Tab")
            reader.hear(f"{tab}: ")
            # the focus stays in the pages: on the new page's first option
            reader.hear("радио-кнопка")
        seconds = identify(reader, tab, groups, start)
        check(seconds <= budget, f"one identification on {tab!r} takes {seconds:.1f} s of speech, over {budget} s")
        print(f"ok: one identification on {tab!r} in {seconds:.1f} s of speech, within {budget} s")


def search_for_markings(reader):
    """"Which markings has КТ 3102?" by the search, from Ctrl+F to the last marking heard, Tab
    going from marking to marking."""
    start = len(reader.lines())
    reader.key("ctrl+f")
    reader.hear("Поиск по типу")
    reader.key("ctrl+a")
    reader.type("3102")
    reader.hear("Найдено типов: 1.")
    reader.key("Return")
    reader.hear("КТ 3102")
    said = ""
    for _ in range(8):
        reader.key("Tab")
        said = reader.hear("3102")
        if "Нестандартная 2" in said:
            break
    seconds = timed(reader, "Which markings has КТ 3102, by the search", start)
    check(seconds <= SEARCH_BUDGET, f"the search takes {seconds:.1f} s of speech, over {SEARCH_BUDGET} s")
    print(f"ok: the search for КТ 3102's markings in {seconds:.1f} s of speech, within {SEARCH_BUDGET} s")


def print_transcript(reader):
    print("\nWhat Orca said:\n" + "\n".join(reader.transcript()) + "\n")


def main():
    if missing := missing_tools():
        print("SKIP: not installed:", " ".join(missing))
        return 77
    path = sys.argv[1]
    title = main_title(path)
    try:
        with session() as (env, home):
            with orca(env, home) as reader:
                try:
                    with program(path, env, title) as window:
                        give_keyboard(reader, window, title)
                        walk_pages(reader)
                        walk_page_keys(reader, window, title)
                        walk_search(reader, window, title)
                finally:
                    print_transcript(reader)
        # Started from the desktop's menu before the screen reader, with accessibility off
        with session() as (env, home):
            with program(path, env, title) as window:
                with orca(env, home) as reader:
                    try:
                        give_keyboard(reader, window, title)
                        identify_on_every_page(reader)
                        search_for_markings(reader)
                        print("ok: Orca started after the program finds it and reads it")
                    finally:
                        print_transcript(reader)
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
