// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webpage.h"

#include "appicon.h"
#include "catalogue.h"
#include "markingcolours.h"
#include "picture.h"
#include "picturepainter.h"
#include "typeindex.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <functional>

namespace {

// On screen a picture pixel is this many CSS pixels: sharp squares, and taps large enough.
constexpr int PixelScale = 2;

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString escaped(const char *utf8)
{
    return text(utf8).toHtmlEscaped();
}

// The most common colour of the image: the picture's background.
QRgb commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb found = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(found, -1))
            found = it.key();
    }
    return found;
}

// The pixels of the image that `drawn` takes, as SVG path data, one for each colour: rectangles,
// where a run of pixels that repeats on the rows below it is one. The picture code draws whole
// pixels only, so this is the picture itself, sharp at any size.
QMap<QRgb, QString> boxes(const QImage &image, const std::function<bool(int, int)> &drawn)
{
    struct Box {
        int x, y, w, h;
        QRgb colour;
    };
    QMap<QRgb, QString> paths; // in colour order, so that every build writes the same bytes
    // each rectangle's corner from the one before of its colour, where a closed rectangle leaves
    // the pen: shorter than from the picture's corner
    QHash<QRgb, QPoint> pen;
    const auto addBox = [&paths, &pen](const Box &box) {
        QString &path = paths[box.colour];
        const QPoint from = pen.value(box.colour);
        path += QStringLiteral("%1%2 %3h%4v%5h-%4z")
                    .arg(QChar(path.isEmpty() ? u'M' : u'm'))
                    .arg(box.x - from.x())
                    .arg(box.y - from.y())
                    .arg(box.w)
                    .arg(box.h);
        pen[box.colour] = {box.x, box.y};
    };
    QList<Box> growing;
    for (int y = 0; y < image.height(); ++y) {
        QList<Box> next;
        for (int x = 0; x < image.width();) {
            if (!drawn(x, y)) {
                ++x;
                continue;
            }
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && drawn(end, y) && image.pixel(end, y) == colour)
                ++end;
            Box box {x, y, end - x, 1, colour};
            for (qsizetype i = 0; i < growing.size(); ++i) {
                const Box &above = growing[i];
                if (above.x == box.x && above.w == box.w && above.colour == colour) {
                    box = {above.x, above.y, above.w, above.h + 1, colour};
                    growing.removeAt(i);
                    break;
                }
            }
            next.append(box);
            x = end;
        }
        for (const Box &ended : std::as_const(growing))
            addBox(ended);
        growing = next;
    }
    for (const Box &ended : std::as_const(growing))
        addBox(ended);
    return paths;
}

QString pathElements(const QMap<QRgb, QString> &paths)
{
    QString out;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        out += QStringLiteral("<path fill=\"%1\" d=\"%2\"/>").arg(QColor(it.key()).name(), it.value());
    return out;
}

QString svgStart(const QSize &size)
{
    return QStringLiteral("<svg viewBox=\"0 0 %1 %2\" width=\"%3\" height=\"%4\"")
        .arg(size.width())
        .arg(size.height())
        .arg(size.width() * PixelScale)
        .arg(size.height() * PixelScale);
}

// The image as SVG, its background first. An empty label leaves the picture out of what screen
// readers read, as its caption says it.
QString svg(const QImage &image, const QString &label)
{
    const QRgb background = commonest(image);
    QString out = svgStart(image.size());
    out += label.isEmpty() ? QStringLiteral(" aria-hidden=\"true\">")
                           : QStringLiteral(" role=\"img\" aria-label=\"%1\">").arg(escaped(label));
    out += QStringLiteral("<path fill=\"%1\" d=\"M0 0h%2v%3h-%2z\"/>")
               .arg(QColor(background).name())
               .arg(image.width())
               .arg(image.height());
    out += pathElements(boxes(image, [&image, background](int x, int y) { return image.pixel(x, y) != background; }));
    return out + QStringLiteral("</svg>");
}

// The option's id in the page, which the index's markings name too: "o<page>-<group>-<option>".
QString optionId(int page, int group, int index)
{
    return QStringLiteral("o%1-%2-%3").arg(page).arg(group).arg(index);
}

// Every position of the diagram's page cleared, as a chosen paint or sign clears it: how the
// page draws its body before anything is chosen, with no sample mark that is in no table.
QList<Choice> clearedMarks(const MarkingPage &page, const Picture &diagram)
{
    const Choice blank {.sign = QStringLiteral(" ")}; // a sign that prints nothing
    QList<Choice> cleared(qsizetype(diagram.marks.size()));
    for (const PositionGroup &group : page.groups) {
        if (position(group) > 0)
            cleared[position(group) - 1] = blank;
    }
    return cleared;
}

// What the diagram shows of the choices, as layers over its cleared body (drawn from `cleared`
// as `body`), each of which the page's script shows while one of its options is checked: each
// option's own paint or sign. Options whose own pixels differ only in colour, as the paints of
// one dot do, share one layer, which the script fills with the checked one's colour.
QString choiceLayers(const MarkingPage &page, int pageIndex, const Picture &diagram, const QList<Choice> &cleared,
                     const QImage &body)
{
    QString own;
    QMap<QString, std::pair<QStringList, QStringList>> shared; // path data → options, their colours
    for (int g = 0; g < int(page.groups.size()); ++g) {
        const PositionGroup &group = page.groups[g];
        const int mark = position(group) - 1;
        if (mark < 0)
            continue;
        for (int i = 0; i < int(group.options.size()); ++i) {
            QList<Choice> choices = cleared;
            choices[mark] = choiceOf(group, group.options[i]);
            const QImage chosen = renderPicture(diagram, choices);
            const QMap<QRgb, QString> pixels
                = boxes(chosen, [&](int x, int y) { return chosen.pixel(x, y) != body.pixel(x, y); });
            const QString id = optionId(pageIndex, g, i);
            if (pixels.size() == 1) {
                shared[pixels.first()].first.append(id);
                shared[pixels.first()].second.append(QColor(pixels.firstKey()).name());
            } else if (!pixels.isEmpty()) {
                own += QStringLiteral("<g data-options=\"%1\" display=\"none\">%2</g>").arg(id, pathElements(pixels));
            }
        }
        for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
            own += QStringLiteral("<path data-options=\"%1\" data-fills=\"%2\" d=\"%3\" display=\"none\"/>")
                       .arg(it->first.join(u' '), it->second.join(u' '), it.key());
        }
        shared.clear();
    }
    return svgStart(diagram.size) + QStringLiteral(" class=\"choices\" aria-hidden=\"true\">") + own
        + QStringLiteral("</svg>");
}

// What an option's tile shows: its marked body, its symbol from the strip, or a patch of its
// paint, then its caption. The symbol and the body are named in words for screen readers; a
// paint by its full name, which its tile shows under the catalogue's short one. The patch is an
// SVG fill, which forced colours and a style policy both leave as it is.
QString optionPicture(const PositionGroup &group, int index)
{
    const Option &option = group.options[index];
    if (option.picture)
        return svg(renderPicture(*option.picture), text(option.description));
    if (group.picture)
        return svg(renderPicture(*group.picture->picture).copy(symbolRow(group, index)), text(option.description));
    if (option.colour) {
        return QStringLiteral(
                   "<svg class=\"paint\" viewBox=\"0 0 1 1\" preserveAspectRatio=\"none\" aria-hidden=\"true\">"
                   "<path fill=\"%1\" d=\"M0 0h1v1h-1z\"/></svg>")
            .arg(QColor(option.colour->rgb).name());
    }
    return {};
}

// How wide a group's tiles are, by what they show: marked bodies, symbols from a strip, paints,
// words (the months), or a letter or a number.
QString tileKind(const PositionGroup &group)
{
    if (group.options.front().picture)
        return QStringLiteral("bodies");
    if (group.picture)
        return QStringLiteral("symbols");
    if (group.options.front().colour)
        return QStringLiteral("paints");
    constexpr int ShortAnswer = 4;
    const bool words = std::any_of(group.options.begin(), group.options.end(), [](const Option &option) {
        return text(option.result).size() > ShortAnswer;
    });
    return words ? QStringLiteral("words") : QStringLiteral("short");
}

QString groupHtml(const MarkingPage &page, int pageIndex, int groupIndex)
{
    const PositionGroup &group = page.groups[groupIndex];
    QString out = QStringLiteral("<fieldset data-slot=\"%1\" class=\"%2\"><legend>%3</legend>")
                      .arg(group.slot)
                      .arg(tileKind(group))
                      .arg(escaped(*group.title ? group.title : page.heading));
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        out += QStringLiteral("<label><input type=\"radio\" name=\"g%1-%2\" id=\"%3\" value=\"%4\">")
                   .arg(pageIndex)
                   .arg(groupIndex)
                   .arg(optionId(pageIndex, groupIndex, i), escaped(option.result));
        out += optionPicture(group, i);
        if (*option.caption)
            out += QStringLiteral("<span class=\"caption\">%1</span>").arg(escaped(option.caption));
        if (option.colour)
            out += QStringLiteral("<span class=\"name\">%1</span>").arg(escaped(option.colour->name));
        // the answer beside every option: the page reads as a table where no script runs
        out += QStringLiteral("<span class=\"answer\">%1</span></label>").arg(escaped(option.result));
    }
    return out + QStringLiteral("</fieldset>");
}

// A page: its heading, then over its options the body as chosen so far with the one-line result,
// which stay in sight while the options scroll (a page of bodies shows the chosen one there).
QString pageHtml(const MarkingPage &page, int index)
{
    // the slots in reading order, and which of them is the type's suffix
    QStringList suffixes;
    for (const ResultSlot &slot : page.results)
        suffixes.append(slot.suffix ? QStringLiteral("1") : QStringLiteral("0"));
    QString out = QStringLiteral("<section class=\"page\" id=\"p%1\" aria-labelledby=\"p%1h\"><h2 id=\"p%1h\">%2</h2>"
                                 "<form id=\"f%1\" data-suffix=\"%3\"><div class=\"top\">")
                      .arg(index)
                      .arg(escaped(page.tab), suffixes.join(u','));
    for (const PlacedPicture &picture : page.pictures) {
        const QList<Choice> cleared = clearedMarks(page, *picture.picture);
        const QImage body = renderPicture(*picture.picture, cleared);
        out += QStringLiteral("<div class=\"diagram\">") + svg(body, text(page.heading))
            + choiceLayers(page, index, *picture.picture, cleared, body) + QStringLiteral("</div>");
    }
    if (page.pictures.empty())
        out += QStringLiteral("<div class=\"chosen\" aria-hidden=\"true\"></div>");
    out += QStringLiteral("<div class=\"result\"><h3>Результат</h3>"
                          "<p class=\"line\" role=\"status\" aria-atomic=\"true\" id=\"r%1\"></p>"
                          "<button type=\"reset\">Очистить страницу</button></div></div><div class=\"groups\">")
               .arg(index);
    for (int g = 0; g < int(page.groups.size()); ++g)
        out += groupHtml(page, index, g);
    return out + QStringLiteral("</div></form></section>");
}

QString optionRef(const OptionRef &ref)
{
    const auto pages = Catalogue::pages();
    const int page = int(std::find(pages.begin(), pages.end(), ref.page) - pages.begin());
    const int group = int(ref.group - ref.page->groups.data());
    return optionId(page, group, ref.index);
}

QJsonArray markingsJson(const TypeEntry &type, const QString &group)
{
    QJsonArray list;
    for (const Marking &marking : TypeIndex::markings(type, group)) {
        QJsonArray one {optionRef(marking.type)};
        if (marking.group)
            one.append(optionRef(*marking.group));
        list.append(one);
    }
    return list;
}

// What the search needs that the index works out: each type with its markings for every group
// letter a page knows ("*" for a letter none knows), what follows the number on its marked bodies,
// the Latin letters a designation reads as Cyrillic ones, and the longest line the search takes.
QByteArray indexJson()
{
    // a letter after a known type's number is a group letter when the search takes it without a note
    const TypeEntry &known = TypeIndex::types().front();
    QString groupLetters;
    for (QChar letter = u'А'; letter <= u'Я'; letter = QChar(letter.unicode() + 1)) {
        if (TypeIndex::search(known.family.letters + known.family.digits + letter).lines.isEmpty())
            groupLetters += letter;
    }
    const QChar unknown = [&groupLetters] {
        QChar letter = u'А';
        while (groupLetters.contains(letter))
            letter = QChar(letter.unicode() + 1);
        return letter;
    }();
    QJsonArray types;
    for (const TypeEntry &type : TypeIndex::types()) {
        // a letter that finds what a letter no page knows finds is left out: the script takes "*" for it
        const QJsonArray anyLetter = markingsJson(type, unknown);
        QJsonObject markings {{QString(), markingsJson(type, {})}, {QStringLiteral("*"), anyLetter}};
        for (const QChar letter : std::as_const(groupLetters)) {
            if (const QJsonArray found = markingsJson(type, letter); found != anyLetter)
                markings.insert(letter, found);
        }
        QJsonArray rests;
        for (const OptionRef &option : type.options) {
            if (const QString rest = designation(text(option.option().result)).rest; !rest.isEmpty())
                rests.append(rest);
        }
        types.append(QJsonObject {{QStringLiteral("name"), type.name()},
                                  {QStringLiteral("letters"), type.family.letters},
                                  {QStringLiteral("digits"), type.family.digits},
                                  {QStringLiteral("rests"), rests},
                                  {QStringLiteral("markings"), markings}});
    }
    QJsonObject latin;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (const QString read = designation(QString(QLatin1Char(c))).letters; read != QLatin1Char(c))
            latin.insert(QString(QLatin1Char(c)), read);
    }
    QJsonArray tabs;
    for (const MarkingPage *page : Catalogue::pages())
        tabs.append(text(page->tab));
    const QJsonObject index {{QStringLiteral("types"), types},
                             {QStringLiteral("groupLetters"), groupLetters},
                             {QStringLiteral("latin"), latin},
                             {QStringLiteral("longestLine"), TypeIndex::LongestLine},
                             {QStringLiteral("tabs"), tabs}};
    // "</" cannot end the script element the data stands in
    return QJsonDocument(index).toJson(QJsonDocument::Compact).replace("</", "<\\/");
}

QByteArray resource(const char *name)
{
    QFile file(QStringLiteral(":/webpage/") + QLatin1StringView(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64();
}

// The sizes of the icon a home screen takes: the design size's multiples, which are drawn sharp.
constexpr int SiteIconSizes[] = {AppIcon::DesignSize * 2, AppIcon::DesignSize * 4};
constexpr char ManifestFile[] = "manifest.webmanifest";
constexpr char WorkerFile[] = "serviceworker.js";

QString siteIconFile(int size)
{
    return QStringLiteral("icon-%1.png").arg(size);
}

QByteArray page(const QString &title, bool inSite)
{
    QString body;
    body += QStringLiteral("<header><h1>%1</h1></header><nav class=\"bar\" aria-label=\"Страницы\"><ul>")
                .arg(escaped(title));
    const auto pages = Catalogue::pages();
    for (int i = 0; i < int(pages.size()); ++i)
        body += QStringLiteral("<li><a href=\"#p%1\">%2</a></li>").arg(i).arg(escaped(pages[i]->tab));
    body += QStringLiteral("<li class=\"js\" hidden><a href=\"#search\">Поиск по типу</a></li></ul></nav><main>");
    for (int i = 0; i < int(pages.size()); ++i)
        body += pageHtml(*pages[i], i);
    body += QStringLiteral(
        "<section id=\"search\" class=\"js\" aria-labelledby=\"sh\" hidden><h2 id=\"sh\">Поиск по типу</h2>"
        "<p class=\"ask\"><label for=\"q\">Тип:</label> "
        "<input id=\"q\" type=\"search\" placeholder=\"например, КТ3107\" autocomplete=\"off\" "
        "spellcheck=\"false\"></p><div id=\"found\" role=\"status\"></div>"
        "<ul id=\"types\" aria-label=\"Найденные типы\"></ul><div id=\"markings\"></div></section></main>"
        "<p id=\"said\" class=\"said\" role=\"status\"></p>");

    const QByteArray style = resource("page.css");
    const QByteArray script = resource("page.js");
    // nothing runs or styles the page but its own script and style sheet, and nothing is fetched
    // but what a site of the page's own holds: its manifest, icons and service worker
    QByteArray out = "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                     "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'sha256-"
        + sha256(script) + "'; style-src 'sha256-" + sha256(style)
        + "'; img-src 'self' data:; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'\">"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
          "<meta name=\"color-scheme\" content=\"light dark\"><title>"
        + escaped(title).toUtf8() + "</title><link rel=\"icon\" href=\"data:image/png;base64,"
        + appIconPng(AppIcon::Sizes[2]).toBase64() + "\">";
    if (inSite) {
        out += QStringLiteral("<link rel=\"manifest\" href=\"%1\" data-worker=\"%2\">"
                              "<link rel=\"apple-touch-icon\" href=\"%3\">")
                   .arg(QLatin1StringView(ManifestFile), QLatin1StringView(WorkerFile), siteIconFile(SiteIconSizes[0]))
                   .toUtf8();
    }
    out += "<style>" + style + "</style></head><body>" + body.toUtf8();
    out += "<script type=\"application/json\" id=\"index\">" + indexJson() + "</script><script>" + script
        + "</script></body></html>\n";
    return out;
}

QByteArray manifest(const QString &title, const QString &shortName)
{
    QJsonArray icons;
    for (const int size : SiteIconSizes) {
        icons.append(QJsonObject {{QStringLiteral("src"), siteIconFile(size)},
                                  {QStringLiteral("sizes"), QStringLiteral("%1x%1").arg(size)},
                                  {QStringLiteral("type"), QStringLiteral("image/png")}});
    }
    const QJsonObject manifest {{QStringLiteral("name"), title},
                                {QStringLiteral("short_name"), shortName},
                                {QStringLiteral("lang"), QStringLiteral("ru")},
                                {QStringLiteral("start_url"), QStringLiteral("./")},
                                {QStringLiteral("scope"), QStringLiteral("./")},
                                {QStringLiteral("display"), QStringLiteral("standalone")},
                                {QStringLiteral("background_color"), QStringLiteral("#ffffff")},
                                {QStringLiteral("theme_color"), QStringLiteral("#ffffff")},
                                {QStringLiteral("icons"), icons}};
    return QJsonDocument(manifest).toJson();
}

} // namespace

namespace WebPage {

QByteArray html(const QString &title)
{
    return page(title, false);
}

QStringList siteFiles()
{
    QStringList names {QStringLiteral("index.html"), QLatin1StringView(ManifestFile)};
    for (const int size : SiteIconSizes)
        names.append(siteIconFile(size));
    return names << QLatin1StringView(WorkerFile);
}

QList<QByteArray> site(const QString &title, const QString &shortName)
{
    QList<QByteArray> files {page(title, true), manifest(title, shortName)};
    for (const int size : SiteIconSizes)
        files.append(appIconPng(size));
    // the worker keeps every file of the site, under a name that changes with any of them, so that
    // a phone that has opened the site once opens it offline, and a new page replaces the old
    const QStringList kept = QStringList {QStringLiteral("./")} + siteFiles();
    QCryptographicHash version(QCryptographicHash::Sha256);
    for (const QByteArray &file : std::as_const(files))
        version.addData(file);
    files.append("const files = " + QJsonDocument(QJsonArray::fromStringList(kept)).toJson(QJsonDocument::Compact)
                 + ";\nconst keep = \"" + version.result().toHex().left(16) + "\";\n" + resource(WorkerFile));
    return files;
}

} // namespace WebPage
