// The page's behaviour: one marking page or the search at a time, the one the address's fragment
// names; each form's choices give its one-line result and draw its body, and the search finds a
// type's markings from the index the program worked out.
"use strict";
const index = JSON.parse(document.getElementById("index").textContent);

// What the form's checked options found, as one line: "КТ 3102 Г, 1989, Январь". The group
// letter follows the type with a space, as its suffix; the rest are joined with commas.
function resultOf(form) {
    const suffix = form.dataset.suffix.split(",");
    const slots = [];
    for (const set of form.querySelectorAll("fieldset")) {
        const checked = set.querySelector("input:checked");
        if (checked) slots[set.dataset.slot] = checked.value;
    }
    let line = "";
    slots.forEach((text, slot) => {
        if (line) line += suffix[slot] === "1" ? " " : ", ";
        line += text;
    });
    return line;
}

// The line, and the diagram drawing what is chosen; a page of bodies shows the chosen one by it.
function showResult(form) {
    form.querySelector(".line").textContent = resultOf(form);
    for (const layer of form.querySelectorAll("[data-options]")) {
        const chosen = layer.dataset.options.split(" ").findIndex((id) => document.getElementById(id).checked);
        layer.setAttribute("display", chosen < 0 ? "none" : "inline");
        if (chosen >= 0 && layer.dataset.fills) layer.setAttribute("fill", layer.dataset.fills.split(" ")[chosen]);
    }
    const body = form.querySelector(".chosen");
    const checked = form.querySelector("input:checked");
    if (body) body.replaceChildren(...(checked ? [checked.parentElement.querySelector("svg").cloneNode(true)] : []));
}

function clear(form) {
    for (const input of form.querySelectorAll("input:checked")) input.checked = false;
    showResult(form);
}

// Said to a screen reader; emptied first, so that the same words twice are said twice.
const said = document.getElementById("said");
function say(words) {
    said.textContent = "";
    setTimeout(() => { said.textContent = words; }, 100);
}

function startOver(form) {
    clear(form);
    say("Страница очищена");
}

for (const form of document.forms) {
    form.addEventListener("change", () => showResult(form));
    form.addEventListener("reset", (event) => {
        event.preventDefault();
        startOver(form);
    });
}
// Esc starts the page in front over, as in the window
document.addEventListener("keydown", (event) => {
    const form = event.target.form;
    if (event.key === "Escape" && form && form.id) startOver(form);
});

// What stays over the page as it scrolls, the body with the result above the options and the page
// bar below them, as the style sheet places them for the screen: a control the focus reaches is
// scrolled clear of both. Measured as the browser lays them out, and not in the midst of the
// script, which would lay the page out once more before its first paint.
const bar = document.querySelector(".bar");
function measureCovers() {
    const top = document.querySelector("main > section:not([hidden]) .top");
    const overGroups = top && getComputedStyle(top).position === "sticky"
        && top.getBoundingClientRect().right > top.nextElementSibling.getBoundingClientRect().left;
    const root = document.documentElement.style;
    root.setProperty("--top", (overGroups ? top.offsetHeight : 0) + "px");
    root.setProperty("--bar", (getComputedStyle(bar).position === "fixed" ? bar.offsetHeight : 0) + "px");
}
const covers = new ResizeObserver(measureCovers);
for (const cover of document.querySelectorAll(".top, .bar")) covers.observe(cover);
addEventListener("resize", measureCovers);

// One page at a time, the one the fragment names, or the first; the bar marks it. Says whether
// another page came to the front.
const pages = [...document.querySelectorAll("main > section")];
function showPage() {
    const shown = pages.find((page) => "#" + page.id === location.hash) || pages[0];
    const changed = shown.hidden;
    for (const page of pages) page.hidden = page !== shown;
    for (const link of bar.querySelectorAll("a")) {
        if (link.hash === "#" + shown.id) link.setAttribute("aria-current", "page");
        else link.removeAttribute("aria-current");
    }
    return changed;
}
// a page the bar or Back brings starts at its top
addEventListener("hashchange", () => {
    if (showPage()) scrollTo(0, 0);
});

const digit = (c) => /\p{Nd}/u.test(c);

// A designation split as the program splits it: spaces, case and Latin look-alikes make no
// difference, and a one-digit series before the letters belongs to them ("2Т3102").
function designation(typed) {
    const chars = [];
    for (const c of typed) {
        if (!/\s/u.test(c)) chars.push(index.latin[c.toUpperCase()] || c.toUpperCase());
    }
    const firstDigit = (from) => {
        const at = chars.findIndex((c, i) => i >= from && digit(c));
        return at < 0 ? chars.length : at;
    };
    let digitsFrom = firstDigit(0);
    if (chars.length > 1 && digitsFrom === 0 && !digit(chars[1])) digitsFrom = firstDigit(1);
    let restFrom = chars.findIndex((c, i) => i >= digitsFrom && !digit(c));
    if (restFrom < 0) restFrom = chars.length;
    return {
        letters: chars.slice(0, digitsFrom).join(""),
        digits: chars.slice(digitsFrom, restFrom).join(""),
        rest: chars.slice(restFrom).join(""),
    };
}

// Whether another designation starts the text: a family's letters, or a series digit and its
// letter, then a number ("КТ3107", "2Т3102"). A group is one letter, and a variant digit follows
// it ("А1"), so neither reads as one.
function startsAType(text) {
    if (text.length > 2 && digit(text[0]) && /\p{L}/u.test(text[1]) && digit(text[2])) return true;
    return index.types.some(
        (type) => text.startsWith(type.letters) && text.length > type.letters.length && digit(text[type.letters.length]));
}

// Where a second designation starts in what follows the number ("КТ3102 КТ3107"), or its end:
// the spaces between them are gone, and its letters would read as a group.
function secondTypeFrom(rest) {
    for (let i = 0; i < rest.length; ++i) {
        if (startsAType(rest.slice(i))) return i;
    }
    return rest.length;
}

// What of the rest after the number the search does not use: a letter no page knows as a group,
// with all after it; or what follows the group letter, unless a marked body of the type has it.
// With no type found, no body has it.
function unusedRest(type, rest) {
    if (!rest) return "";
    if (!index.groupLetters.includes(rest[0])) return rest;
    if (rest.length === 1) return "";
    return type && type.rests.some((r) => r.startsWith(rest)) ? "" : rest.slice(1);
}

// The types a typed line names and, a line each, what the search made of it.
function search(typed) {
    const asked = designation(typed);
    const secondType = asked.rest.slice(secondTypeFrom(asked.rest));
    asked.rest = asked.rest.slice(0, asked.rest.length - secondType.length);
    const unused = [];
    if (!index.types.some((type) => type.letters.startsWith(asked.letters))) {
        unused.push(asked.letters);
        asked.letters = "";
    }
    const alike = index.types.filter(
        (type) => type.digits.startsWith(asked.digits) && type.letters.startsWith(asked.letters));
    const exact = alike.find((type) => asked.digits && type.digits === asked.digits);
    const result = { types: exact && asked.rest ? [exact] : alike, found: !!exact, group: asked.rest, lines: [] };
    const rest = unusedRest(exact, asked.rest);
    if (rest) unused.push(rest);
    if (secondType) unused.push(secondType);
    if (asked.digits && !exact)
        result.lines.push((asked.letters ? asked.letters + " " : "") + asked.digits + " в справочнике нет.");
    for (const part of unused) result.lines.push("«" + part + "» при поиске не учтено.");
    result.neighbours = !!asked.digits && !exact && result.types.length > 0;
    if (result.neighbours) result.lines.push("Похожие:");
    return result;
}

function element(tag, text, className) {
    const made = document.createElement(tag);
    if (text) made.textContent = text;
    if (className) made.className = className;
    return made;
}

// An option as its page shows it, the position first, without its round button and its answer.
function optionView(id) {
    const label = document.getElementById(id).parentElement;
    const view = element("span", "", "option");
    const group = label.closest("fieldset");
    // a marked body names no position, as in the window
    if (!group.classList.contains("bodies")) view.append(element("span", group.querySelector("legend").textContent, "where"));
    for (const child of label.children) {
        if (child.tagName !== "INPUT" && !child.classList.contains("answer")) view.append(child.cloneNode(true));
    }
    return view;
}

// "Показать": the marking's page, cleared, with the marking's options checked.
function show(ids) {
    const inputs = ids.map((id) => document.getElementById(id));
    location.hash = inputs[0].closest("section").id;
    showPage();
    scrollTo(0, 0);
    clear(inputs[0].form);
    for (const input of inputs) input.checked = true;
    showResult(inputs[0].form);
    inputs[0].focus();
}

function markingView(ids) {
    const item = element("li");
    for (const id of ids) item.append(optionView(id));
    const answer = ids.map((id) => document.getElementById(id).value).join("");
    item.append(element("span", answer, "answer"));
    const button = element("button", "Показать");
    button.type = "button";
    button.setAttribute("aria-label", "Показать: " + answer);
    button.addEventListener("click", () => show(ids));
    item.append(button);
    return item;
}

const typed = document.getElementById("q");
const found = document.getElementById("found");
const typeList = document.getElementById("types");
const markingsBox = document.getElementById("markings");
let query = search("");
let cutLine = null; // the line as the cut below left it, the last time it cut one

function showMarkings(row) {
    const lines = [...query.lines];
    const shown = [];
    if (row >= 0) {
        const type = query.types[row];
        shown.push(element("h3", type.name));
        // a group letter after the number narrows the markings; one no page knows leaves out the bodies of a group
        const letter = /^\p{L}/u.test(query.group) ? query.group[0] : "";
        const markings = letter ? type.markings[letter] || type.markings["*"] : type.markings[""];
        const missing = [];
        index.tabs.forEach((tab, page) => {
            const onPage = markings.filter((ids) => ids[0].startsWith("o" + page + "-"));
            if (!onPage.length) return missing.push("«" + tab + "»");
            const box = element("section");
            box.append(element("h4", tab));
            const list = element("ul");
            list.append(...onPage.map(markingView));
            box.append(list);
            shown.push(box);
        });
        if (missing.length)
            shown.push(element("p", (missing.length === 1 ? "Нет маркировки на странице " : "Нет маркировки на страницах ")
                + missing.join(", ") + ".", "note"));
    } else if (query.neighbours) {
        lines.push(...query.types.map((type) => type.name));
    } else if (query.types.length) {
        lines.push("Выберите тип в списке.");
    }
    found.replaceChildren(...lines.map((line) => element("p", line, "note")));
    markingsBox.replaceChildren(...shown);
    typeList.querySelectorAll("button").forEach((button, i) => button.setAttribute("aria-pressed", i === row));
}

// What does not fit of a longer paste is cut, as the window's line cuts it, with no character cut
// in two; the browser's own maxlength would cut it without a word to the script.
function cutToFit() {
    const over = typed.value.length - index.longestLine;
    if (over <= 0) return;
    const end = typed.selectionEnd;
    let from = end - over;
    if (/[\uD800-\uDBFF]/.test(typed.value[from - 1])) --from;
    typed.value = typed.value.slice(0, from) + typed.value.slice(end);
    typed.setSelectionRange(from, from);
    cutLine = typed.value;
}

function findTyped() {
    query = search(typed.value);
    // said for as long as the line stays as the cut left it
    if (typed.value === cutLine)
        query.lines.unshift("Строка обрезана до " + index.longestLine + " знаков.");
    typeList.replaceChildren(...query.types.map((type, row) => {
        const item = element("li");
        const button = element("button", type.name);
        button.type = "button";
        button.addEventListener("click", () => showMarkings(row));
        item.append(button);
        return item;
    }));
    showMarkings(query.found ? 0 : -1);
}

typed.addEventListener("input", () => {
    cutToFit();
    findTyped();
});
typed.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || !query.types.length) return;
    showMarkings(0);
    typeList.querySelector("button").focus();
});
for (const hidden of document.querySelectorAll(".js")) hidden.hidden = false;
showPage();
findTyped();
// served as a site, the page has the site's worker keep it for opening offline
const site = document.querySelector("link[rel=manifest]");
if (site && "serviceWorker" in navigator) navigator.serviceWorker.register(site.dataset.worker);
