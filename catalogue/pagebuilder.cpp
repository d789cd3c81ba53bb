// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagebuilder.h"

#include "accessibletexts.h"
#include "markingcolours.h"
#include "markingpage.h"
#include "optionbutton.h"
#include "picturewidget.h"
#include "slotmenu.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int OptionHeight = 17;
// A marking picture stands above its button, which is centred under it on its last row.
constexpr QPoint PictureAboveButton {-16, -112};
constexpr QSize MarkingPictureSize {49, 113};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void addPicture(const Picture &picture, const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *widget = new PictureWidget(picture, parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
}

void addPicture(const PlacedPicture &placed, QWidget *parent)
{
    addPicture(*placed.picture, text(placed.name), placed.geometry, parent);
}

QWidget *addSlot(const ResultSlot &slot, QWidget *panel, QWidget *page, AccessibleTexts &accessibleTexts)
{
    QWidget *parent = slot.onPage ? page : panel;
    QWidget *widget = nullptr;
    if (slot.look == SlotLook::Edit) {
        auto *edit = new QLineEdit(parent);
        edit->setReadOnly(true);
        edit->setFrame(false);
        QPalette palette = edit->palette();
        palette.setBrush(QPalette::Base, palette.window());
        edit->setPalette(palette);
        edit->setGeometry(slot.geometry);
        accessibleTexts.give(edit, slot.accessibleName);
        widget = edit;
    } else {
        auto *label = new QLabel(parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->move(slot.geometry.topLeft());
        label->adjustSize();
        // a label's text is its name for screen readers, so what it shows is its description
        accessibleTexts.give(label, nullptr, slot.accessibleName);
        widget = label;
    }
    widget->setObjectName(text(slot.name));
    // an empty slot has nothing to select: no Tab stop until it shows a result
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

void showResult(QWidget *slot, const QString &result)
{
    if (auto *edit = qobject_cast<QLineEdit *>(slot)) {
        edit->setText(result);
    } else if (auto *label = qobject_cast<QLabel *>(slot)) {
        label->setText(result);
        label->adjustSize();
    }
    slot->setFocusPolicy(Qt::StrongFocus);
}

// A swatch of the paint with a black edge, so that white and silver show too, and its full name.
// Made once for each paint and shared by all its options: the pages have 64 colour options in
// 20 paints.
QString colourToolTip(const MarkingColour &colour)
{
    static QHash<const MarkingColour *, QString> toolTips;
    QString &toolTip = toolTips[&colour];
    if (toolTip.isNull()) {
        toolTip = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                 "<td style=\"background-color:%1; border:1px solid #000000\" width=\"24\">&nbsp;</td>"
                                 "<td>&nbsp;%2</td></tr></table>")
                      .arg(QColor(colour.rgb).name(), text(colour.name));
    }
    return toolTip;
}

// What a screen reader and a tooltip say about an option beyond its caption. Qt names a button
// by its caption; a caption-less one is named by its description, and a colour's short name is
// explained by the full one (a screen reader reads a tooltip's markup as it stands, so the
// swatch's HTML must not stand in for the description).
void describe(QRadioButton *button, const Option &option, AccessibleTexts &accessibleTexts)
{
    if (option.colour) {
        button->setToolTip(colourToolTip(*option.colour));
        accessibleTexts.give(button, nullptr, option.colour->name);
    }
    if (option.description) {
        accessibleTexts.give(button, option.description);
        button->setToolTip(text(option.description));
    }
}

QWidget *addFrame(const PositionGroup &group, QWidget *page)
{
    if (!group.frame)
        return page;
    auto *frame = new QGroupBox(text(group.title), page);
    frame->setObjectName(text(group.frame));
    frame->setGeometry(group.frameGeometry);
    if (group.picture)
        addPicture(*group.picture, frame);
    return group.optionsOnPage ? page : frame;
}

// The options of one group, which exclude one another and nothing else. They share their parent,
// but an explicit button group also keeps the arrow keys inside: Qt's own button list for options
// laid on a page would take in the options of the frames on it too. Each option's id in the
// group is its place in the group's table.
QButtonGroup *addOptions(const PositionGroup &group, QWidget *parent, AccessibleTexts &accessibleTexts)
{
    auto *exclusive = new QButtonGroup(parent);
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        const QPoint at = optionPosition(group, i);
        if (option.picture) {
            addPicture(*option.picture,
                       QStringLiteral("Image%1").arg(group.firstImage + i),
                       QRect(at + PictureAboveButton, MarkingPictureSize),
                       parent);
        }
        auto *button = new OptionButton(text(option.caption), parent);
        button->setObjectName(optionName(group, i));
        button->setGeometry(QRect(at, QSize(option.width, OptionHeight)));
        describe(button, option, accessibleTexts);
        exclusive->addButton(button, i);
    }
    return exclusive;
}

} // namespace

QWidget *buildPage(const MarkingPage &page)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(text(page.name));
    auto *accessibleTexts = new AccessibleTexts(sheet);
    for (const PlacedPicture &picture : page.pictures)
        addPicture(picture, sheet);

    QList<QButtonGroup *> buttonGroups;
    for (const PositionGroup &group : page.groups)
        buttonGroups.append(addOptions(group, addFrame(group, sheet), *accessibleTexts));

    // The panel and its slots come after the groups, so that slots laid on the page lie on top.
    QWidget *panel = nullptr;
    if (page.panel) {
        panel = new QGroupBox(QStringLiteral("Результат"), sheet);
        panel->setObjectName(text(page.panel));
        panel->setGeometry(page.panelGeometry);
    }
    QList<QWidget *> slotWidgets;
    for (const ResultSlot &slot : page.results)
        slotWidgets.append(addSlot(slot, panel, sheet, *accessibleTexts));
    QAction *copyResult = addCopyResultAction(sheet, page.results, slotWidgets);
    for (QWidget *slot : std::as_const(slotWidgets))
        addSlotMenu(slot, copyResult);

    // One connection per group rather than per option: a page has dozens of options.
    for (int g = 0; g < int(page.groups.size()); ++g) {
        const PositionGroup &group = page.groups[g];
        QWidget *slot = slotWidgets[group.slot];
        QObject::connect(
            buttonGroups[g], &QButtonGroup::idToggled, slot, [slot, &group, copyResult](int option, bool checked) {
                if (checked) {
                    showResult(slot, text(group.options[option].result));
                    copyResult->setEnabled(true);
                }
            });
    }
    return sheet;
}

QString slotText(const QWidget *slot)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(slot))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(slot))
        return label->text();
    return {};
}
