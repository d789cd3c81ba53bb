// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagebuilder.h"

#include "accessibleinterfaces.h"
#include "accessibletexts.h"
#include "announcement.h"
#include "markingcolours.h"
#include "markingpage.h"
#include "optionbutton.h"
#include "picturewidget.h"
#include "slotmenu.h"

#include <QAction>
#include <QButtonGroup>
#include <QFocusEvent>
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

// A result slot of the edit look. Qt selects a line edit's text when Tab reaches it and drops
// the selection when the focus leaves, and a screen reader tells of both each time; here the
// focus comes as for a click, and the text is selected only by the person.
class ResultEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QFocusEvent asClicked(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&asClicked);
    }
};

QWidget *addSlot(const ResultSlot &slot, QWidget *panel, QWidget *page, AccessibleTexts &accessibleTexts)
{
    QWidget *parent = slot.onPage ? page : panel;
    QWidget *widget = nullptr;
    if (slot.look == SlotLook::Edit) {
        auto *edit = new ResultEdit(parent);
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
        showAsTextField(label);
        accessibleTexts.give(label, slot.accessibleName);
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

QGroupBox *addFrame(const PositionGroup &group, QWidget *page)
{
    if (!group.frame)
        return nullptr;
    auto *frame = new QGroupBox(text(group.title), page);
    frame->setObjectName(text(group.frame));
    frame->setGeometry(group.frameGeometry);
    if (group.picture)
        addPicture(*group.picture, frame);
    return frame;
}

// The options of one group, which exclude one another and nothing else. They share their parent,
// but an explicit button group also keeps the arrow keys inside: Qt's own button list for options
// laid on a page would take in the options of the frames on it too. Each option's id in the
// group is its place in the group's table. Options laid on the page over their frame are in the
// frame for screen readers, as they are to the eye.
QButtonGroup *addOptions(const PositionGroup &group, QWidget *page, AccessibleTexts &accessibleTexts)
{
    QGroupBox *frame = addFrame(group, page);
    QWidget *parent = frame && !group.optionsOnPage ? frame : page;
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
        if (frame && group.optionsOnPage)
            placeInGroup(button, frame);
        exclusive->addButton(button, i);
    }
    return exclusive;
}

} // namespace

QWidget *buildPage(const MarkingPage &page)
{
    installAccessibleInterfaces();
    auto *sheet = new QWidget;
    sheet->setObjectName(text(page.name));
    auto *accessibleTexts = new AccessibleTexts(sheet);
    for (const PlacedPicture &picture : page.pictures)
        addPicture(picture, sheet);

    QList<QButtonGroup *> buttonGroups;
    for (const PositionGroup &group : page.groups)
        buttonGroups.append(addOptions(group, sheet, *accessibleTexts));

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
        const char *slotName = page.results[group.slot].accessibleName;
        QButtonGroup *options = buttonGroups[g];
        QObject::connect(options,
                         &QButtonGroup::idToggled,
                         slot,
                         [slot, slotName, options, &group, copyResult](int option, bool checked) {
                             if (!checked)
                                 return;
                             const QString result = text(group.options[option].result);
                             showResult(slot, result);
                             copyResult->setEnabled(true);
                             // the person who chose hears the answer; a choice made for them is told by whoever made it
                             if (options->button(option)->hasFocus())
                                 announce(text(slotName) + QStringLiteral(": ") + result);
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

QString pageResult(const MarkingPage &page, const QWidget *sheet)
{
    QList<QWidget *> slotWidgets;
    for (const ResultSlot &slot : page.results)
        slotWidgets.append(sheet->findChild<QWidget *>(text(slot.name)));
    return resultLine(page.results, slotWidgets);
}
