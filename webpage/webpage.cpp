// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webpage.h"

#include "catalogue.h"
#include "markingcolours.h"
#include "picturepainter.h"
#include "typeindex.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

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

// The pixels of an image as SVG: the background, then one path of rectangles per colour, where
// a run of pixels that repeats on the rows below it is one rectangle. The picture code draws
// whole pixels only, so this is the picture itself, sharp at any size. An empty label leaves the
// picture out of what screen readers read, as its caption says it.
QString svg(const QImage &image, const QString &label)
{
    struct Box {
        int x, y, w, h;
        QRgb colour;
    };
    const QRgb background = commonest(image);
    QMap<QRgb, QString> paths; // in colour order, so that every build writes the same bytes
    const auto addBox = [&paths](const Box &box) {
        paths[box.colour] += QStringLiteral("M%1 %2h%3v%4h-%3z").arg(box.x).arg(box.y).arg(box.w).arg(box.h);
    };
    QList<Box> growing;
    for (int y = 0; y < image.height(); ++y) {
        QList<Box> next;
        for (int x = 0; x < image.width();) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour)
                ++end;
            if (colour != background) {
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
            }
            x = end;
        }
        for (const Box &ended : std::as_const(growing))
            addBox(ended);
        growing = next;
    }
    for (const Box &ended : std::as_const(growing))
        addBox(ended);

    const QString name = QColor(background).name();
    QString out = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" width=\"%3\" height=\"%4\"")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(image.width() * PixelScale)
                      .arg(image.height() * PixelScale);
    out += label.isEmpty() ? QStringLiteral(" aria-hidden=\"true\">")
                           : QStringLiteral(" role=\"img\" aria-label=\"%1\">").arg(escaped(label));
    out += QStringLiteral("<path fill=\"%1\" d=\"M0 0h%2v%3h-%2z\"/>").arg(name).arg(image.width()).arg(image.height());
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        out += QStringLiteral("<path fill=\"%1\" d=\"%2\"/>").arg(QColor(it.key()).name(), it.value());
    return out + QStringLiteral("</svg>");
}

// What an option shows beside its round button: its marked body, its symbol from the strip, or
// a patch of its paint, then its caption. The symbol and the body are named in words for screen
// readers; a paint is named by its caption, and its full name shows when pointed at.
QString optionPicture(const PositionGroup &group, int index)
{
    const Option &option = group.options[index];
    if (option.picture)
        return svg(renderPicture(*option.picture), text(option.description));
    if (group.picture)
        return svg(renderPicture(*group.picture->picture).copy(symbolRow(group, index)), text(option.description));
    if (option.colour) {
        return QStringLiteral("<span class=\"paint\" style=\"background:%1\" title=\"%2\"></span>")
            .arg(QColor(option.colour->rgb).name(), escaped(option.colour->name));
    }
    return {};
}

// The option's id in the page, which the index's markings name too: "o<page>-<group>-<option>".
QString optionId(int page, int group, int index)
{
    return QStringLiteral("o%1-%2-%3").arg(page).arg(group).arg(index);
}

QString groupHtml(const MarkingPage &page, int pageIndex, int groupIndex)
{
    const PositionGroup &group = page.groups[groupIndex];
    const bool bodies = group.options.front().picture;
    QString out = QStringLiteral("<fieldset data-slot=\"%1\"%2><legend>%3</legend>")
                      .arg(group.slot)
                      .arg(bodies ? QStringLiteral(" class=\"bodies\"") : QString())
                      .arg(escaped(*group.title ? group.title : page.heading));
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        out += QStringLiteral("<label class=\"option\"><input type=\"radio\" name=\"g%1-%2\" id=\"%3\" value=\"%4\">")
                   .arg(pageIndex)
                   .arg(groupIndex)
                   .arg(optionId(pageIndex, groupIndex, i), escaped(option.result));
        out += optionPicture(group, i);
        if (*option.caption)
            out += QStringLiteral("<span class=\"caption\">%1</span>").arg(escaped(option.caption));
        // the answer beside every option: the page reads as a table where no script runs
        out += QStringLiteral("<span class=\"answer\">%1</span></label>").arg(escaped(option.result));
    }
    return out + QStringLiteral("</fieldset>");
}

QString pageHtml(const MarkingPage &page, int index)
{
    QString out = QStringLiteral("<section class=\"page\" id=\"p%1\" aria-labelledby=\"p%1h\"><h2 id=\"p%1h\">%2</h2>")
                      .arg(index)
                      .arg(escaped(page.tab));
    out += QStringLiteral("<div class=\"sheet\">");
    for (const PlacedPicture &picture : page.pictures)
        out += QStringLiteral("<div class=\"diagram\">%1</div>")
                   .arg(svg(renderPicture(*picture.picture), text(page.heading)));
    // the slots in reading order, and which of them is the type's suffix
    QStringList suffixes;
    for (const ResultSlot &slot : page.results)
        suffixes.append(slot.suffix ? QStringLiteral("1") : QStringLiteral("0"));
    out += QStringLiteral("<form id=\"f%1\" data-suffix=\"%2\"><div class=\"groups\">")
               .arg(index)
               .arg(suffixes.join(u','));
    for (int g = 0; g < int(page.groups.size()); ++g)
        out += groupHtml(page, index, g);
    out += QStringLiteral("</div><div class=\"result\"><h3>Результат</h3>"
                          "<p class=\"line\" role=\"status\" aria-atomic=\"true\" id=\"r%1\"></p>"
                          "<button type=\"reset\">Очистить страницу</button></div></form></div></section>")
               .arg(index);
    return out;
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
// and the Latin letters a designation reads as Cyrillic ones.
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
        QJsonObject markings {{QString(), markingsJson(type, {})}, {QStringLiteral("*"), markingsJson(type, unknown)}};
        for (const QChar letter : std::as_const(groupLetters))
            markings.insert(letter, markingsJson(type, letter));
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

} // namespace

namespace WebPage {

QByteArray html(const QString &title)
{
    QString body;
    body += QStringLiteral("<header><h1>%1</h1><nav aria-label=\"Страницы\"><ul>").arg(escaped(title));
    const auto pages = Catalogue::pages();
    for (int i = 0; i < int(pages.size()); ++i)
        body += QStringLiteral("<li><a href=\"#p%1\">%2</a></li>").arg(i).arg(escaped(pages[i]->tab));
    body += QStringLiteral(
        "<li class=\"js\" hidden><a href=\"#search\">Поиск по типу</a></li></ul></nav></header><main>");
    for (int i = 0; i < int(pages.size()); ++i)
        body += pageHtml(*pages[i], i);
    body += QStringLiteral(
        "<section id=\"search\" class=\"js\" aria-labelledby=\"sh\" hidden><h2 id=\"sh\">Поиск по типу</h2>"
        "<p class=\"ask\"><label for=\"q\">Тип:</label> "
        "<input id=\"q\" type=\"search\" placeholder=\"например, КТ3107\" autocomplete=\"off\" "
        "spellcheck=\"false\"></p><div id=\"found\" role=\"status\"></div>"
        "<ul id=\"types\" aria-label=\"Найденные типы\"></ul><div id=\"markings\"></div></section></main>");

    QByteArray page = "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                      "<meta name=\"color-scheme\" content=\"light dark\"><title>";
    page += escaped(title).toUtf8() + "</title><style>" + resource("page.css") + "</style></head><body>";
    page += body.toUtf8();
    page += "<script type=\"application/json\" id=\"index\">" + indexJson() + "</script><script>" + resource("page.js")
        + "</script></body></html>\n";
    return page;
}

} // namespace WebPage
