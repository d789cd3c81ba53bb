#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in a real browser: Debian's Chromium, headless, driven over its DevTools protocol
at a phone's size with touch and the network off. Every option of every page is tapped in turn,
and the page's one-line result must be what the program's own window answers for the same clicks
(webpagewindow prints it), and its diagrams the window's pixels; so must the search's notes, types
and markings. Start over, the offline load, the 44 px targets, no sideways scroll at 360 px, the
axe-core audit in light and dark, and the tables without JavaScript.

webpage.py PAGE.html WEBPAGEWINDOW AXE.js MORVANE [--screenshots DIR]
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import websocket
except ImportError:
    sys.exit("FAIL: python3-websocket is missing: ./scripts/setup installs it")

# What the search is tried on, each line pasted over the last: a type, a type with its group,
# Latin letters and spaces, a type the catalogue lacks, letters it does not know, a group no page
# has, a first digit, a body's own variant, a series before the letters; a second type after the
# first, with a space, without, after a group, after a body's variant, or after a type the
# catalogue lacks; what follows a group, of a type there and of one not; a megabyte of two types
# and a line cut in the middle of a character, both cut to the line's length; nothing.
SEARCHES = ["3107", "КТ3102Г", "kt 3117 a1", "КТ315", "М3102", "КТ3102Ъ", "3", "КТ645Б", "2Т3102", "КП103",
            "КТ3102 КТ3107", "КТ3102КТ3107", "КТ3102Г КТ3107", "КТ3117А1 КТ3102", "КТ315Б 2Т3102",
            "КТ3102Б999", "КТ315Б999", "КТ3102 КТ3107 " * 60000, "КТ3102Е" + "\U0001F600" * 40, ""]
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2, "mobile": True}
DESKTOP = {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False}
TIMEOUT = 30
SLOWDOWN = 6  # a cheap phone's processor against this machine's


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class Browser:
    """One Chromium with one page, over the DevTools protocol."""

    def __init__(self, profile):
        args = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile, "--remote-debugging-port=0", "about:blank"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to run as root in its sandbox
        self.log = open(os.path.join(profile, "chromium.log"), "w+")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=self.log)
        port_file = os.path.join(profile, "DevToolsActivePort")
        # the port, then the browser's path; the file may be caught half written
        wait_for(lambda: os.path.exists(port_file) and len(open(port_file).read().splitlines()) >= 2,
                 "Chromium's DevTools port")
        port, path = open(port_file).read().splitlines()[:2]
        self.ws = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path), timeout=TIMEOUT)
        self.last_id = 0
        self.events = []
        self.session = None
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]

    def close(self):
        # the browser ends its own helper processes when asked to close
        self.session = None
        try:
            self.send("Browser.close")
        except websocket.WebSocketException:
            pass  # it may close the connection before it answers
        self.ws.close()
        self.process.wait()
        self.log.close()

    def send(self, method, **params):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    raise AssertionError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_event(self, method):
        while not any(event.get("method") == method for event in self.events):
            self.events.append(json.loads(self.ws.recv()))

    def run(self, expression):
        reply = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in reply:
            raise AssertionError("%s: %s" % (expression[:80], reply["exceptionDetails"]))
        return reply["result"].get("value")

    def load(self, url, metrics):
        self.send("Emulation.setDeviceMetricsOverride", **metrics)
        self.events.clear()
        self.send("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")

    def tap(self, expression):
        """Taps the middle of the element, brought into view first."""
        x, y = self.run("(() => { const e = %s; e.scrollIntoView({block: 'center'});"
                        " const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()"
                        % expression)
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"]))


failures = []


FIRST_PAINT = "performance.getEntriesByName('first-contentful-paint')[0]?.startTime"


def open_as_phone(browser, url):
    """Loads url as a phone at the bench opens it: at its size, by touch, with the network off and
    the CPU slowed as a cheap phone's is; returns the first paint in ms."""
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.send("Page.enable")
    browser.send("Emulation.setCPUThrottlingRate", rate=SLOWDOWN)
    browser.load(url, PHONE)
    wait_for(lambda: browser.run(FIRST_PAINT) is not None, "the first paint")
    return browser.run(FIRST_PAINT)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)


def line(browser, option):
    return browser.run("document.getElementById(%s).form.querySelector('.line').textContent" % json.dumps(option))


def tap_every_option(browser, clicks):
    """Each option tapped as the window's was clicked, the page's line compared after each tap."""
    for click in clicks:
        if click["option"].endswith("-0-0"):
            show_page(browser, click["option"].split("-")[0].replace("o", "p"))
        option = json.dumps(click["option"])
        browser.tap("document.getElementById(%s).parentElement" % option)
        wait_for(lambda: browser.run("document.getElementById(%s).checked" % option), click["option"] + " checked")
        check(line(browser, click["option"]) == click["line"],
              "%s: the page says %r, the window %r" % (click["option"], line(browser, click["option"]), click["line"]))
    print("ok: %d taps give the window's results" % len(clicks))


# The page's diagram as it stands, its sample and the layers of what is chosen, drawn one page
# pixel to one picture pixel, against the window's: the pixels that differ, with their colours.
DIAGRAM_DIFFERENCE = """(async () => {
    const pixels = async (src, width, height) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, width, height);
        return context.getImageData(0, 0, width, height).data;
    };
    const [sample, choices] = document.querySelectorAll('#p%s .diagram svg');
    const [, , width, height] = sample.getAttribute('viewBox').split(' ').map(Number);
    const both = sample.cloneNode(true);
    both.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
    both.setAttribute('width', width);
    both.setAttribute('height', height);
    both.append(...[...choices.children].map(layer => layer.cloneNode(true)));
    const page = await pixels('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(both.outerHTML), width, height);
    const window = await pixels(%s, width, height);
    const differ = [];
    for (let i = 0; i < page.length; i += 4) {
        if (page[i] !== window[i] || page[i + 1] !== window[i + 1] || page[i + 2] !== window[i + 2])
            differ.push(`${(i / 4) %% width},${Math.floor(i / 4 / width)} ${page.slice(i, i + 3)} for ${window.slice(i, i + 3)}`);
    }
    return differ;
})()"""


def diagrams(browser, drawn):
    """What the taps chose, drawn on each diagram as the window draws it."""
    for page, png in drawn.items():
        differ = browser.run(DIAGRAM_DIFFERENCE % (page, json.dumps(png)))
        check(differ == [], "page %s: %d pixels of the diagram differ from the window's (x,y page's for window's): %s"
              % (page, len(differ), "; ".join(differ[:10])))
    print("ok: %d diagrams draw the chosen marking as the window does" % len(drawn))


def start_over(browser, clicks):
    """"Очистить страницу" clears its page and no other."""
    last = {}
    for click in clicks:
        last[click["option"].split("-")[0]] = click
    first, *others = last.values()
    show_page(browser, first["option"].split("-")[0].replace("o", "p"))
    browser.tap("document.getElementById(%s).form.querySelector('button[type=reset]')" % json.dumps(first["option"]))
    wait_for(lambda: line(browser, first["option"]) == "", "the page cleared")
    check(browser.run("document.getElementById(%s).form.querySelectorAll('input:checked').length"
                      % json.dumps(first["option"])) == 0, "a cleared page keeps a checked option")
    for other in others:
        check(line(browser, other["option"]) == other["line"], "clearing one page changed " + other["option"])
    said = "document.getElementById('said').textContent"
    wait_for(lambda: browser.run(said) == "Страница очищена", "«Страница очищена» said")
    # Esc on an option says it again
    browser.run("document.getElementById(%s).click(); document.getElementById(%s).focus()"
                % (json.dumps(first["option"]), json.dumps(first["option"])))
    browser.run(said + " = ''")
    key(browser, "Escape", 27)
    wait_for(lambda: browser.run(said) == "Страница очищена", "«Страница очищена» said on Esc")
    check(line(browser, first["option"]) == "", "Esc left the page's choice")
    print("ok: start over clears its page only, and says so")


def shortened(value):
    """The value as Python writes it, a megabyte's line cut short for a failure to be read."""
    text = repr(value)
    return text if len(text) <= 120 else "%s… (%d characters)" % (text[:120], len(text))


def search(browser, window):
    typed = shortened(window["typed"])
    show_page(browser, "search")
    browser.run("(() => { const q = document.getElementById('q'); q.value = %s;"
                " q.dispatchEvent(new Event('input')); })()" % json.dumps(window["typed"]))
    page = browser.run("""({
        notes: [...document.querySelectorAll('#found p, #markings > p')].map(p => p.textContent),
        types: [...document.querySelectorAll('#types button')].map(b => b.textContent),
        answers: [...document.querySelectorAll('#markings li > .answer')].map(s => s.textContent)})""")
    for part in ("notes", "types", "answers"):
        check(page[part] == window[part], "search %s: %s are %s, in the window %s"
              % (typed, part, shortened(page[part]), shortened(window[part])))
    wide = browser.run("document.documentElement.scrollWidth")
    check(wide <= PHONE["width"], "search %s: the page is %d px wide" % (typed, wide))
    if "shown" in window:
        browser.tap("document.querySelector('#markings li button')")
        wait_for(lambda: browser.run("document.getElementById('search').hidden"), "the marking's page shown")
        wait_for(lambda: browser.run("document.activeElement.type") == "radio", "the marking shown")
        shown = browser.run("document.activeElement.form.querySelector('.line').textContent")
        check(shown == window["shown"], "search %s: «Показать» gives %r, the window %r" % (typed, shown, window["shown"]))


# How a thumb brings an element into view: a swipe moves the page by at most this much of the
# screen, towards the element's middle, until a tap on its middle lands on it.
SWIPE = 0.8
IN_VIEW = """(() => { const e = %s; const r = e.getBoundingClientRect();
    const x = r.x + r.width / 2, y = r.y + r.height / 2, hit = document.elementFromPoint(x, y);
    return {x, y, shown: r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth
                          && !!hit && (e === hit || e.contains(hit)), height: innerHeight}; })()"""


class Thumb:
    """Taps and swipes as a finger would, counting them and the pixels scrolled."""

    def __init__(self, browser):
        self.browser = browser
        self.taps = self.swipes = self.scrolled = 0

    def bring_into_view(self, expression):
        for _ in range(100):
            where = self.browser.run(IN_VIEW % expression)
            if where["shown"]:
                return where
            step = max(-SWIPE, min(SWIPE, (where["y"] - where["height"] / 2) / where["height"])) * where["height"]
            moved = self.browser.run("(() => { const from = scrollY; scrollBy(0, %d); return scrollY - from; })()"
                                     % round(step))
            if moved == 0:
                raise AssertionError("a swipe cannot bring %s into view" % expression)
            self.swipes += 1
            self.scrolled += abs(moved)
        raise AssertionError("%s never comes into view" % expression)

    def tap(self, expression):
        where = self.bring_into_view(expression)
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": where["x"], "y": where["y"]}])
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.taps += 1

    def seen(self, expression):
        return self.browser.run(IN_VIEW % expression)["shown"]


def walk_choices(clicks):
    """One identification on each marking page: every group's last option, as those lie furthest
    down, and the middle one of the last group, with what the window answers for it."""
    pages = {}
    for click in clicks:
        page, group, option = click["option"][1:].split("-")
        pages.setdefault(page, {}).setdefault(group, []).append(click)
    for page, groups in pages.items():
        *before, last = groups.values()
        chosen = [options[-1] for options in before] + [last[len(last) // 2]]
        yield page, [c["option"] for c in chosen], chosen[-1]["line"]


def phone_walk(browser, url, window, metrics):
    """Five identifications at a phone's size as a thumb makes them, one on each marking page from
    the page bar and one by the search; each result and its page's body in view at the last tap."""
    browser.load(url, metrics)
    thumb = Thumb(browser)
    for page, options, expected in walk_choices(window["clicks"]):
        thumb.tap("document.querySelector('a[href=\"#p%s\"]')" % page)
        wait_for(lambda: browser.run("document.getElementById('p%s').offsetHeight > 0" % page), "page %s shown" % page)
        for option in options:
            thumb.tap("document.getElementById(%s).parentElement" % json.dumps(option))
        result = "document.getElementById('r%s')" % page
        check(line(browser, options[-1]) == expected,
              "walk on page %s: the page says %r, the window %r" % (page, line(browser, options[-1]), expected))
        check(thumb.seen(result), "walk on page %s: the result is out of view at the last tap" % page)
        body = "document.querySelector('#p%s .diagram, #p%s .chosen')" % (page, page)
        check(browser.run(body) is None or thumb.seen(body), "walk on page %s: the body is out of view" % page)
    asked = window["searches"][0]
    thumb.tap("document.querySelector('a[href=\"#search\"]')")
    wait_for(lambda: browser.run("document.getElementById('q').offsetHeight > 0"), "the search shown")
    thumb.tap("document.getElementById('q')")
    browser.send("Input.insertText", text=asked["typed"])
    thumb.tap("document.querySelector('#markings li button')")
    shown = browser.run("document.activeElement.form.querySelector('.line').textContent")
    check(shown == asked["shown"], "walk by the search: %r, the window %r" % (shown, asked["shown"]))
    check(thumb.seen("document.activeElement.form.querySelector('.line')"),
          "walk by the search: the result is out of view at the last tap")
    print("walk at %dx%d: %d taps, %d swipes, %d px scrolled" % (metrics["width"], metrics["height"], thumb.taps,
                                                            thumb.swipes, thumb.scrolled))
    return thumb


# What the screenshots show: a name, the window's size, the page in front, and what the browser
# is told of its user (text size, colours).
SHOTS = [("phone-p%d" % p, 360, 740, "#p%d" % p, {}) for p in range(5)] + [
    ("phone-search", 360, 740, "#search", {}),
    ("phone-320", 320, 568, "#p0", {}),
    ("phone-landscape", 740, 360, "#p1", {}),
    ("phone-text200-p0", 360, 740, "#p0", {"text": 32}),
    ("phone-text200-p3", 360, 740, "#p3", {"text": 32}),
    ("phone-forced-colours", 360, 740, "#p1", {"forced-colors": "active"}),
    ("phone-dark", 360, 740, "#p2", {"prefers-color-scheme": "dark"}),
    ("desktop-1920", 1920, 1080, "#p1", {}),
    ("desktop-1280", 1280, 700, "#p0", {}),
]


def screenshots(browser, url, window, folder):
    """Each page at a phone's size with its walk's options chosen, and the page as it shows at
    320 px, in landscape, at 200 % text, in forced and dark colours and on a desktop."""
    chosen = {page: options for page, options, _ in walk_choices(window["clicks"])}
    for name, width, height, fragment, user in SHOTS:
        browser.send("Page.setFontSizes", fontSizes={"standard": user.get("text", 16), "fixed": 13})
        browser.send("Emulation.setEmulatedMedia", features=[{"name": k, "value": v} for k, v in user.items()
                                                             if k != "text"])
        browser.load("about:blank", dict(PHONE, width=width, height=height, mobile=width < 1000))
        browser.load(url + fragment, dict(PHONE, width=width, height=height, mobile=width < 1000))
        for option in chosen.get(fragment[2:], []):
            browser.run("document.getElementById(%s).click()" % json.dumps(option))
        if fragment == "#search":
            browser.run("(() => { const q = document.getElementById('q'); q.value = 'КТ3102';"
                        " q.dispatchEvent(new Event('input')); })()")
        browser.run("document.querySelector(%s).scrollIntoView()" % json.dumps(fragment))
        browser.screenshot(os.path.join(folder, "webpage-%s.png" % name))
    browser.send("Page.setFontSizes", fontSizes={"standard": 16, "fixed": 13})
    browser.send("Emulation.setEmulatedMedia", features=[])


# The rectangles of what stays in place over the page (fixed, or sticky and stuck), which the
# focused control must never lie under.
COVERED = """(() => { const focused = document.activeElement.getBoundingClientRect();
    const covers = [...document.querySelectorAll('body *')].filter(e => e.offsetHeight
        && ['fixed', 'sticky'].includes(getComputedStyle(e).position) && !e.contains(document.activeElement));
    return covers.filter(e => { const r = e.getBoundingClientRect();
        return r.left < focused.right && focused.left < r.right && r.top < focused.bottom && focused.top < r.bottom; })
        .map(e => e.className); })()"""


def key(browser, name, code):
    for kind in ("rawKeyDown", "keyUp"):
        browser.send("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code)


def focus_never_covered(browser, url, metrics):
    """Through every page by the keyboard, as from "1 (Тип)": Tab into each group and the down
    arrow through its options; the focused one never lies under what stays over the page."""
    browser.load(url, metrics)
    covered = []
    for page in range(browser.run("document.forms.length")):
        show_page(browser, "p%d" % page)
        browser.run("document.forms[%d].querySelector('button').focus()" % page)
        for options in browser.run("[...document.forms[%d].querySelectorAll('fieldset')].map(f => f.elements.length)"
                                   % page):
            key(browser, "Tab", 9)
            for step in range(options):
                if step:
                    key(browser, "ArrowDown", 40)
                if under := browser.run(COVERED):
                    covered.append("%s under %s" % (browser.run("document.activeElement.id"), under))
    check(covered == [], "at %dx%d the focus lies under %s" % (metrics["width"], metrics["height"], covered[:5]))


def fragments(browser, url):
    """A link to one page opens that page, and Back returns from the page the bar brought."""
    browser.load("about:blank", PHONE)  # else only the fragment changes, and nothing loads
    browser.load(url + "#p3", PHONE)
    check(browser.run("[...document.querySelectorAll('main > section')].filter(s => !s.hidden).map(s => s.id)")
          == ["p3"], "a link to #p3 opens another page")
    browser.tap("document.querySelector('.bar a[href=\"#p1\"]')")
    wait_for(lambda: browser.run("!document.getElementById('p1').hidden"), "the bar's page shown")
    check(browser.run("document.querySelector('[aria-current=page]').hash") == "#p1", "the bar marks another page")
    browser.run("history.back()")
    wait_for(lambda: browser.run("!document.getElementById('p3').hidden && document.getElementById('p1').hidden"),
             "Back to the page before")
    print("ok: a link opens one page, and Back returns to the page before")


def reflows(browser, url):
    """At 320 px, at 200 % text and in landscape, no page scrolls sideways, and a bar that stays at
    the foot of the screen takes no more than a fifth of it."""
    for width, height, text in ((320, 568, 16), (360, 740, 16), (360, 740, 32), (320, 568, 32), (740, 360, 16), (740, 360, 32)):
        browser.send("Page.setFontSizes", fontSizes={"standard": text, "fixed": 13})
        browser.load(url, dict(PHONE, width=width, height=height))
        for page in pages(browser):
            show_page(browser, page)
            wide = browser.run("document.documentElement.scrollWidth")
            check(wide <= width, "at %dx%d, %d px text, %s is %d px wide" % (width, height, text, page, wide))
        bar = browser.run("(() => { const bar = document.querySelector('.bar');"
                          " return getComputedStyle(bar).position === 'fixed' ? bar.offsetHeight : 0; })()")
        check(bar <= height / 5, "at %dx%d, %d px text, the bar is %d px high" % (width, height, text, bar))
    browser.send("Page.setFontSizes", fontSizes={"standard": 16, "fixed": 13})
    print("ok: no sideways scroll at 320 px, at 200 % text or in landscape, the bar at most a fifth")


# Each paint's colour as drawn and as given, and whether its full name shows.
PAINTS = """[...document.querySelectorAll('main > section:not([hidden]) .paint path')].map(p => {
    const label = p.closest('label'), name = label.querySelector('.name');
    return [label.querySelector('input').id, getComputedStyle(p).fill, p.getAttribute('fill'),
            !!name && name.offsetHeight > 0 && label.textContent.includes(name.textContent)]; })"""


def forced_colours(browser, url):
    """Under forced colours (Windows' high contrast) each paint keeps its colour, and its full name
    shows in its tile."""
    browser.send("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active"}])
    browser.load(url, PHONE)
    lost = []
    paints = 0
    for page in range(browser.run("document.forms.length")):
        show_page(browser, "p%d" % page)
        for option, drawn, given, named in browser.run(PAINTS):
            paints += 1
            rgb = "rgb(%d, %d, %d)" % tuple(int(given[i:i + 2], 16) for i in (1, 3, 5))
            if drawn != rgb or not named:
                lost.append("%s %s for %s%s" % (option, drawn, rgb, "" if named else ", no name"))
    browser.send("Emulation.setEmulatedMedia", features=[])
    check(paints > 0 and lost == [], "under forced colours, of %d paints: %s" % (paints, lost[:5]))
    print("ok: under forced colours every paint keeps its colour and shows its name")


def printed_sheets(browser, url):
    """How many A4 sheets the catalogue prints on, with a marking chosen on each page."""
    browser.load(url, DESKTOP)
    browser.run("[...document.forms].forEach(f => f.querySelector('input').click())")
    pdf = base64.b64decode(browser.send("Page.printToPDF", paperWidth=8.27, paperHeight=11.69)["data"])
    sheets = len(re.findall(rb"/Type\s*/Page\b", pdf))
    print("the catalogue prints on %d A4 sheets" % sheets)
    return sheets


def served_site(browser, program, folder):
    """The site as a static host serves it, on this machine: installable as an app, and once opened,
    with the server gone, a reload still shows the page and a tap answers."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([program, "--site", folder], check=True, env=env)
    server = subprocess.Popen(["/usr/bin/python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "0"],
                              cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        port = server.stdout.readline().split(" port ")[1].split(" ")[0]
        browser.send("Network.emulateNetworkConditions", offline=False, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
        browser.load("http://127.0.0.1:%s/" % port, PHONE)
        wait_for(lambda: browser.run("!!navigator.serviceWorker.controller"), "the site's worker to take the page")
        errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
        check(errors == [], "the site cannot be installed: %s" % errors)
    finally:
        server.terminate()
        server.wait()
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    browser.events.clear()
    browser.send("Page.reload")
    browser.wait_event("Page.loadEventFired")
    shown = browser.run("document.forms.length == 5")
    check(shown, "offline, the site's page does not show")
    if shown:
        show_page(browser, "p1")
        browser.tap("document.getElementById('o1-0-0').parentElement")
        wait_for(lambda: browser.run("document.getElementById('r1').textContent") != "", "offline, a tap's answer")
    print("ok: the site installs, and opens offline and answers once opened")


def small_targets(browser):
    return browser.run("""[...document.querySelectorAll('fieldset label, button, nav a, #q')]
        .filter(e => e.offsetParent && (e.offsetHeight < 44 || e.offsetWidth < 44))
        .map(e => e.textContent.trim() || e.id)""")


def audit(browser, axe, scheme):
    browser.send("Emulation.setEmulatedMedia", features=[{"name": "prefers-color-scheme", "value": scheme}])
    browser.run(axe)
    for shown in pages(browser):
        show_page(browser, shown)
        violations = browser.run("axe.run(document).then(r => r.violations.map(v => v.id + ' (' + v.nodes.length"
                                 " + '): ' + v.nodes[0].target.join(' ')))")
        check(violations == [], "axe-core in %s on %s: %s" % (scheme, shown, violations))
    print("ok: axe-core finds no violation in %s" % scheme)


def without_script(browser, url, options):
    """With JavaScript off the tables still read: every option beside its answer, the search
    that needs the script out of the way."""
    browser.send("Emulation.setScriptExecutionDisabled", value=True)
    browser.load(url, PHONE)
    answers = browser.run("[...document.querySelectorAll('fieldset .answer')].filter(a => a.offsetHeight).length")
    check(answers == options, "without JavaScript %d of %d answers show" % (answers, options))
    check(browser.run("document.getElementById('search').offsetHeight") == 0, "without JavaScript the search shows")
    browser.send("Emulation.setScriptExecutionDisabled", value=False)
    print("ok: without JavaScript every option shows its answer")


def show_page(browser, page):
    """The page the fragment names brought to the front, as a link to it does."""
    browser.run("location.hash = %s" % json.dumps(page))
    wait_for(lambda: browser.run("document.getElementById(%s).offsetHeight > 0" % json.dumps(page)), page + " shown")


def pages(browser):
    return browser.run("[...document.querySelectorAll('main > section')].map(s => s.id)")


# Every page's style and script, and whatever the policy refuses, as the page learns of it.
WATCH_POLICY = """window.refused = [];
document.addEventListener('securitypolicyviolation', e => refused.push(e.violatedDirective + ' ' + e.blockedURI));"""


def main():
    page, helper, axe_file, program = sys.argv[1:5]
    # what the test runs besides the program, each with the command that installs it
    if shutil.which("chromium") is None:
        sys.exit("FAIL: chromium is missing: ./scripts/setup installs it")
    if not os.path.isfile(axe_file):
        sys.exit("FAIL: axe-core is missing (%s): ./scripts/setup installs it with npm" % axe_file)
    shots = sys.argv[sys.argv.index("--screenshots") + 1] if "--screenshots" in sys.argv else None
    url = "file://" + os.path.abspath(page)
    window = json.loads(subprocess.run([helper], input=json.dumps(SEARCHES).encode(), check=True,
                                       stdout=subprocess.PIPE).stdout)
    size = os.path.getsize(page)
    check(size <= 150 * 1024, "the page has %d bytes" % size)
    # a helper process may still be writing its last file into the profile as it ends
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=WATCH_POLICY)
            paint = open_as_phone(browser, url)
            print("first contentful paint with the CPU slowed %dx: %s ms; %d bytes" % (SLOWDOWN, paint, size))
            browser.send("Emulation.setCPUThrottlingRate", rate=1)
            requested = [e["params"]["request"]["url"] for e in browser.events
                         if e.get("method") == "Network.requestWillBeSent"]
            check(requested == [url], "the page asked for %r" % requested)
            check(browser.run("document.forms.length") == 5 and browser.run("document.forms[0].offsetHeight > 0")
                  and browser.run("document.querySelector('.bar a[href=\"#search\"]').offsetHeight > 0"),
                  "the page did not come up whole offline")
            for shown in pages(browser):
                show_page(browser, shown)
                check(small_targets(browser) == [], "%s: targets under 44 px: %s" % (shown, small_targets(browser)))

            tap_every_option(browser, window["clicks"])
            diagrams(browser, window["diagrams"])
            start_over(browser, window["clicks"])
            for one in window["searches"]:
                search(browser, one)
            print("ok: %d searches say what the window says" % len(window["searches"]))
            check(browser.run("refused") == [], "the page's policy refused %s" % browser.run("refused"))
            browser.run("(() => { const q = document.getElementById('q'); q.value = 'КТ3102Г';"
                        " q.dispatchEvent(new Event('input')); })()")
            axe = open(axe_file, encoding="utf-8").read()
            for scheme in ("light", "dark"):
                audit(browser, axe, scheme)
            without_script(browser, url, len(window["clicks"]))

            thumb = phone_walk(browser, url, window, dict(PHONE, width=360, height=740))
            check(thumb.swipes <= 10, "five identifications took %d swipes" % thumb.swipes)
            fragments(browser, url)
            reflows(browser, url)
            forced_colours(browser, url)
            for metrics in (dict(PHONE, width=360, height=740), dict(DESKTOP, height=700)):
                focus_never_covered(browser, url, metrics)
            print("ok: the focus never lies under what stays over the page, on a phone or a desktop")
            sheets = printed_sheets(browser, url)
            check(sheets <= 3, "the catalogue prints on %d sheets" % sheets)
            with tempfile.TemporaryDirectory() as site:
                served_site(browser, program, site)
            if shots:
                screenshots(browser, url, window, shots)
        finally:
            browser.close()
    if failures:
        sys.exit("%d failures" % len(failures))


if __name__ == "__main__":
    main()
