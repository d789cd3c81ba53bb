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

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>

namespace {

constexpr int OptionHeight = 17;
// A marking picture stands above its button, which is centred under it on its last row.
constexpr QPoint PictureAboveButton {-16, -112};
constexpr QSize MarkingPictureSize {49, 113};

PictureWidget *addPicture(const Picture &picture, const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *widget = new PictureWidget(picture, parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

PictureWidget *addPicture(const PlacedPicture &placed, QWidget *parent)
{
    return addPicture(*placed.picture, text(placed.name), placed.geometry, parent);
}

// A click on the picture checks the option, as a click on its button does; the pointer shows it.
void answerClicks(PictureWidget *picture, const std::function<QAbstractButton *(QPoint)> &optionAt)
{
    picture->setCursor(Qt::PointingHandCursor);
    QObject::connect(picture, &PictureWidget::clicked, picture, [optionAt](QPoint at) {
        if (QAbstractButton *option = optionAt(at)) {
            option->setFocus(Qt::MouseFocusReason);
            option->click();
        }
    });
}

// Ctrl+C in a slot copies the text selected there; with none, it is the window's, which
// copies the page's result. Qt's text fields take the key for themselves either way.
bool leavesCopyToWindow(QEvent *event, bool selected)
{
    if (event->type() != QEvent::ShortcutOverride || selected
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return false;
    event->ignore();
    return true;
}

// A result slot of the edit look. Qt selects a line edit's text when Tab reaches it and drops
// the selection when the focus leaves, and a screen reader tells of both each time; here the
// focus comes as for a click, and the text is selected only by the person.
class ResultEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override
    {
        return leavesCopyToWindow(event, hasSelectedText()) || QLineEdit::event(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QFocusEvent asClicked(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&asClicked);
    }
};

// A result slot of the label look.
class ResultLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent *event) override { return leavesCopyToWindow(event, hasSelectedText()) || QLabel::event(event); }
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
        accessibleTexts.give(edit, text(slot.accessibleName));
        widget = edit;
    } else {
        auto *label = new ResultLabel(parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->move(slot.geometry.topLeft());
        label->adjustSize();
        showAsTextField(label);
        accessibleTexts.give(label, text(slot.accessibleName));
        widget = label;
    }
    widget->setObjectName(text(slot.name));
    // an empty slot has nothing to select: no Tab stop until it shows a result
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

// A result as it is said: "Л(И)", Л or И, as "Л, или И".
QString spokenAsWords(const QString &result)
{
    static const QRegularExpression either(QStringLiteral("(\\w)\\((\\w)\\)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return QString(result).replace(either, QStringLiteral("\\1, или \\2"));
}

void showResult(QWidget *slot, const QString &result)
{
    if (auto *edit = qobject_cast<QLineEdit *>(slot)) {
        edit->setText(result);
    } else if (auto *label = qobject_cast<QLabel *>(slot)) {
        label->setText(result);
        label->adjustSize();
    }
    slot->setFocusPolicy(result.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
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
                                 "<td style=\"background-color:%1; border:1px solid #000000\" width=\"%2\">&nbsp;</td>"
                                 "<td>&nbsp;%3</td></tr></table>")
                      .arg(QColor(colour.rgb).name(),
                           QString::number(MarkingColours::SwatchSize.width()),
                           text(colour.name));
    }
    return toolTip;
}

// What a screen reader and a tooltip say about an option beyond its caption. Qt names a button
// by its caption; a caption-less one is named by its description, and a colour by its full
// name, which a screen reader would otherwise read after the short one (it reads a tooltip's
// markup as it stands, so the swatch's HTML must not stand in for the name). The accessible
// description says what the option gives and where it stands in its group, "КТ 6127, 14 из 18",
// which Qt 6.4 cannot give a screen reader as a position in a set: the screen reader says it
// with the option as the focus reaches it, in one line, and again when asked where the focus is.
void describe(OptionButton *button, const PositionGroup &group, int index, AccessibleTexts &accessibleTexts)
{
    const Option &option = group.options[index];
    const QString position = QStringLiteral("%1 из %2").arg(index + 1).arg(group.options.size());
    const QString result = text(option.result);
    const QString description
        = result == text(option.caption) ? position : spokenAsWords(result) + QStringLiteral(", ") + position;
    QString name;
    if (option.colour) {
        button->setToolTip(colourToolTip(*option.colour));
        name = text(option.colour->name);
    }
    if (option.description) {
        name = text(option.description);
        button->setToolTip(name);
    }
    accessibleTexts.give(button, name, description);
    // the result's number alone too, "6127" for "КТ 6127"
    const auto digit = std::find_if(result.cbegin(), result.cend(), [](QChar c) { return c.isDigit(); });
    button->setTypedNames({inWords(option), result, QString(digit, result.cend() - digit)});
}

// A group's frame, with the symbol strip in it where the group has one.
struct Frame {
    QGroupBox *box = nullptr;
    PictureWidget *strip = nullptr;
};

// A frame's title as a screen reader says it, written out: "3 (Год выпуска)" for "3 (Год
// вып.)". The title names what the group's slot shows, and the slot's name says that in full.
Frame addFrame(const PositionGroup &group, const QString &slotName, QWidget *page, AccessibleTexts &accessibleTexts)
{
    if (!group.frame)
        return {};
    auto *frame = new QGroupBox(text(group.title), page);
    frame->setObjectName(text(group.frame));
    const QString spokenTitle = QStringLiteral("%1 (%2)").arg(position(group)).arg(slotName);
    if (spokenTitle != frame->title())
        accessibleTexts.give(frame, spokenTitle);
    frame->setGeometry(group.frameGeometry);
    return {frame, group.picture ? addPicture(*group.picture, frame) : nullptr};
}

// The strip's symbols stand level with the options: a click on a row checks the option beside it.
void answerStripClicks(PictureWidget *strip, const PositionGroup &group, QButtonGroup *options)
{
    const int top = group.picture->geometry.y() - group.firstOption.y();
    answerClicks(strip, [top, pitch = group.pitch.height(), options](QPoint at) {
        const int row = at.y() + top;
        return row < 0 ? nullptr : options->button(row / pitch);
    });
}

// The options of one group, which exclude one another and nothing else. They share their parent,
// but an explicit button group also keeps the arrow keys inside: Qt's own button list for options
// laid on a page would take in the options of the frames on it too. Each option's id in the
// group is its place in the group's table. Options laid on the page over their frame are in the
// frame for screen readers, as they are to the eye.
QButtonGroup *addOptions(const PositionGroup &group, const QString &slotName, QWidget *page,
                         AccessibleTexts &accessibleTexts)
{
    const Frame frame = addFrame(group, slotName, page, accessibleTexts);
    QWidget *parent = frame.box && !group.optionsOnPage ? frame.box : page;
    auto *exclusive = new QButtonGroup(parent);
    for (int i = 0; i < int(group.options.size()); ++i) {
        const Option &option = group.options[i];
        const QPoint at = optionPosition(group, i);
        PictureWidget *picture = option.picture ? addPicture(*option.picture,
                                                             QStringLiteral("Image%1").arg(group.firstImage + i),
                                                             QRect(at + PictureAboveButton, MarkingPictureSize),
                                                             parent)
                                                : nullptr;
        auto *button = new OptionButton(text(option.caption), parent);
        button->setObjectName(optionName(group, i));
        button->setGeometry(QRect(at, QSize(option.width, OptionHeight)));
        describe(button, group, i, accessibleTexts);
        if (frame.box && group.optionsOnPage)
            placeInGroup(button, frame.box);
        exclusive->addButton(button, i);
        if (picture)
            answerClicks(picture, [button](QPoint) { return button; });
    }
    if (frame.strip)
        answerStripClicks(frame.strip, group, exclusive);
    return exclusive;
}

// The selection rule of one page, in one place: an option that becomes checked writes its result
// into its group's slot and shows its choice on the diagram; a group left with nothing checked,
// as clearing the page leaves it, empties its slot and brings back the diagram's sample.
class SelectionRule : public QObject
{
public:
    SelectionRule(const MarkingPage &page, QWidget *sheet)
        : QObject(sheet)
        , m_page(page)
    { }

    // One connection per group rather than per option: a page has dozens of options.
    void addGroup(QButtonGroup *options)
    {
        const int group = int(m_options.size());
        m_options.append(options);
        connect(options, &QButtonGroup::idToggled, this, [this, group](int option, bool checked) {
            toggled(group, option, checked);
        });
    }
    void setSlots(const QList<QWidget *> &slotWidgets) { m_slots = slotWidgets; }
    void setDiagram(PictureWidget *diagram) { m_diagram = diagram; }

    // Qt keeps the last checked option of an exclusive group checked; only a group that is not
    // exclusive for the moment lets it go. What was chosen is kept, for restore(), until the
    // next choice. Each group's first option is where Tab enters it again, as on a new page:
    // Qt would enter it at the option just unchecked.
    void clear()
    {
        const QScopedValueRollback quiet(m_quiet, true);
        QList<QAbstractButton *> chosen;
        for (QButtonGroup *options : std::as_const(m_options)) {
            if (QAbstractButton *checked = options->checkedButton()) {
                chosen.append(checked);
                options->setExclusive(false);
                checked->setChecked(false);
                options->setExclusive(true);
            }
            enterAtFirst(options);
        }
        if (!chosen.isEmpty())
            m_cleared = chosen;
    }

    // The choices the last clearing took away, back; false when there are none to bring back.
    bool restore()
    {
        if (m_cleared.isEmpty())
            return false;
        const QScopedValueRollback quiet(m_quiet, true);
        for (QAbstractButton *option : std::exchange(m_cleared, {}))
            option->setChecked(true);
        return true;
    }

private:
    void toggled(int group, int option, bool checked)
    {
        const PositionGroup &table = m_page.groups[group];
        tellDescriptionChanged(m_options[group]->button(option));
        if (!checked && m_options[group]->checkedButton())
            return; // another option of the group takes over
        if (checked && !m_quiet)
            m_cleared.clear(); // a new choice: what was cleared before is not brought back over it
        const QString result = checked ? text(table.options[option].result) : QString();
        showResult(m_slots[table.slot], result);
        if (checked && !m_quiet && chosenInPlace(group, option))
            announce(text(m_page.results[table.slot].accessibleName) + QStringLiteral(": ") + result);
        if (m_diagram && position(table) > 0) {
            m_diagram->choose(position(table) - 1, checked ? choiceOf(table, table.options[option]) : Choice());
            describeDiagram();
        }
    }

    // An option is described while it is checked; a screen reader that keeps descriptions hears
    // of each change, the one it leaves too.
    static void tellDescriptionChanged(QAbstractButton *option)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent changed(option, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }

    static void enterAtFirst(const QButtonGroup *options)
    {
        for (QAbstractButton *option : options->buttons()) {
            const bool first = options->id(option) == 0;
            option->setFocusPolicy(first ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
        }
    }

    // The person who chose hears the answer; a choice made for them is told by whoever made it.
    // An option the focus reaches as it is chosen, by an arrow, a typed name or a click, tells its
    // result itself, in its description; one chosen where the focus already was, with Space or a
    // click on it, is told here.
    bool chosenInPlace(int group, int option) const
    {
        auto *button = dynamic_cast<OptionButton *>(m_options[group]->button(option));
        return button && button->hasFocus() && button->checkedInPlace();
    }

    // "На корпусе: голубой, жёлтый, пусто, зелёный", position by position; nothing once all is clear.
    void describeDiagram()
    {
        QMap<int, QString> shown;
        bool any = false;
        for (int g = 0; g < int(m_page.groups.size()); ++g) {
            const PositionGroup &table = m_page.groups[g];
            const int checked = m_options[g]->checkedId();
            if (position(table) > 0)
                shown.insert(position(table), checked >= 0 ? inWords(table.options[checked]) : QStringLiteral("пусто"));
            any = any || checked >= 0;
        }
        m_diagram->setAccessibleDescription(
            any ? QStringLiteral("На корпусе: ") + shown.values().join(QStringLiteral(", ")) : QString());
    }

    const MarkingPage &m_page;
    QList<QButtonGroup *> m_options;
    QList<QWidget *> m_slots;
    PictureWidget *m_diagram = nullptr;
    QList<QAbstractButton *> m_cleared;
    bool m_quiet = false; // clearing or restoring: the page tells of it as a whole
};

// The page's own commands, named for the page, as every name in the window is one control's:
// "ClearTabSheet1".
QString pageActionName(const char *command, const QWidget *sheet)
{
    return QLatin1StringView(command) + sheet->objectName();
}

} // namespace

QWidget *buildPage(const MarkingPage &page)
{
    auto *sheet = new QWidget;
    installAccessibleInterfaces();
    sheet->setObjectName(text(page.name));
    auto *accessibleTexts = new AccessibleTexts(sheet);
    auto *rule = new SelectionRule(page, sheet);
    // the standard pages' one picture of their own is the position diagram
    for (const PlacedPicture &picture : page.pictures)
        rule->setDiagram(addPicture(picture, sheet));

    for (const PositionGroup &group : page.groups)
        rule->addGroup(addOptions(group, text(page.results[group.slot].accessibleName), sheet, *accessibleTexts));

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
    rule->setSlots(slotWidgets);
    QAction *copyResult = addCopyResultAction(sheet, page.results, slotWidgets);
    copyResult->setObjectName(pageActionName("Copy", sheet));
    auto *clear = new QAction(QStringLiteral("Очистить страницу"), sheet);
    clear->setObjectName(pageActionName("Clear", sheet));
    QObject::connect(clear, &QAction::triggered, rule, &SelectionRule::clear);
    // the person who cleared hears it; a page cleared from another window is told by that one
    QObject::connect(clear, &QAction::triggered, sheet, [sheet] {
        if (sheet->isActiveWindow())
            announce(QStringLiteral("Страница очищена"));
    });
    auto *restore = new QAction(QStringLiteral("Вернуть страницу"), sheet);
    restore->setObjectName(pageActionName("Restore", sheet));
    QObject::connect(restore, &QAction::triggered, sheet, [&page, sheet, rule] {
        const bool restored = rule->restore();
        announce(restored ? QStringLiteral("Страница возвращена: ") + spokenAsWords(pageResult(page, sheet))
                          : QStringLiteral("Нечего возвращать"));
    });
    for (QWidget *slot : std::as_const(slotWidgets))
        addSlotMenu(slot, {copyResult, clear});
    return sheet;
}

namespace {
void triggerPageAction(QWidget *sheet, const QString &name)
{
    if (auto *action = sheet->findChild<QAction *>(name, Qt::FindDirectChildrenOnly))
        action->trigger();
}
} // namespace

void clearPage(QWidget *sheet)
{
    triggerPageAction(sheet, pageActionName("Clear", sheet));
}

void restorePage(QWidget *sheet)
{
    triggerPageAction(sheet, pageActionName("Restore", sheet));
}

void copyPageResult(QWidget *sheet)
{
    triggerPageAction(sheet, pageActionName("Copy", sheet));
}

QString pageResult(const MarkingPage &page, const QWidget *sheet)
{
    QList<QWidget *> slotWidgets;
    for (const ResultSlot &slot : page.results)
        slotWidgets.append(sheet->findChild<QWidget *>(text(slot.name)));
    return resultLine(page.results, slotWidgets);
}

QString pageSummary(const MarkingPage &page, const QWidget *sheet)
{
    const QString result = pageResult(page, sheet);
    return text(page.tab) + QStringLiteral(": ")
        + (result.isEmpty() ? QStringLiteral("ничего не выбрано") : spokenAsWords(result));
}
