// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibleinterfaces.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr char TextFieldKey[] = "morvaneTextField";
constexpr char GroupKey[] = "morvaneGroup";
constexpr char HolderKey[] = "morvaneHolder";

bool isSpace(const QString &text, int at)
{
    return text.at(at).isSpace();
}

// Where a word starts: after a space, before what is not one; a word takes the spaces after it.
bool startsWord(const QString &text, int at)
{
    return at == 0 || at == text.size() || (isSpace(text, at - 1) && !isSpace(text, at));
}

// The part of the text that holds `offset` at the given boundary; at the end of the text the
// last word, and no character.
std::pair<int, int> partAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    switch (boundary) {
    case QAccessible::CharBoundary:
        return {offset, qMin(offset + 1, length)};
    case QAccessible::WordBoundary: {
        int start = qMin(offset, qMax(length - 1, 0));
        while (!startsWord(text, start))
            --start;
        int end = qMin(start + 1, length);
        while (!startsWord(text, end))
            ++end;
        return {start, end};
    }
    default: // sentence, paragraph, line or the whole: a field holds one line
        return {0, length};
    }
}

// A single-line field of text: a line edit, or a label shown as a read-only field. An editable
// line edit can be filled through it too, as dictation tools and on-screen keyboards do.
class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit TextFieldAccessible(QWidget *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && edit() && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = !edit() || edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return fieldText();
        case QAccessible::Description:
            // what a field is for, not the hint it shows while empty, once it holds text
            if (widget()->accessibleDescription().isEmpty() && edit() && fieldText().isEmpty())
                return edit()->placeholderText();
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A client may send any int; an end before zero, as AT-SPI's -1, is the text's end.
    QString text(int startOffset, int endOffset) const override
    {
        const auto [start, end] = inText(startOffset, endOffset);
        return fieldText().sliced(start, end - start);
    }

    int characterCount() const override { return int(fieldText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(valid(offset) ? partAt(fieldText(), offset, boundary) : invalid(), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (!valid(offset))
            return answer(invalid(), startOffset, endOffset);
        const int start = partAt(fieldText(), offset, boundary).first;
        return answer(start > 0 ? partAt(fieldText(), start - 1, boundary) : std::pair {0, 0}, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        const int length = characterCount();
        if (!valid(offset))
            return answer(invalid(), startOffset, endOffset);
        const int end = partAt(fieldText(), offset, boundary).second;
        return answer(
            end < length ? partAt(fieldText(), end, boundary) : std::pair {length, length}, startOffset, endOffset);
    }

    // One run of no particular attributes over the whole text.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        answer(valid(offset) ? std::pair {0, characterCount()} : invalid(), startOffset, endOffset);
        return {};
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const std::pair<int, int> selected = selectionIndex == 0 ? selectedPart() : std::pair {0, 0};
        *startOffset = selected.first;
        *endOffset = selected.second;
    }

    int selectionCount() const override { return selectedPart().first < selectedPart().second ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { select(startOffset, endOffset); }
    void removeSelection(int) override { select(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override { select(startOffset, endOffset); }

    int cursorPosition() const override
    {
        if (edit())
            return edit()->cursorPosition();
        return selectedPart().second;
    }

    void setCursorPosition(int position) override
    {
        if (edit())
            edit()->setCursorPosition(position);
        else
            select(position, position);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QFontMetrics metrics = widget()->fontMetrics();
        const QString text = fieldText();
        const QRect contents = widget()->contentsRect();
        const QPoint at(contents.left() + textIndent() + metrics.horizontalAdvance(text.left(offset)),
                        contents.top() + (contents.height() - metrics.height()) / 2);
        return {widget()->mapToGlobal(at), QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }

    void scrollToSubstring(int, int) override { }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    // as typing over a selection does: the line's length limit holds, and it tells of the change.
    // What does not fit is cut here: Qt would tell screen readers of all of it, a client's
    // megabyte too, before cutting it itself.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!edit() || edit()->isReadOnly())
            return;
        const auto [start, end] = inText(startOffset, endOffset);
        const int room = edit()->maxLength() - characterCount() + (end - start);
        edit()->setSelection(start, end - start);
        edit()->insert(text.left(room));
        if (text.size() > room)
            emit edit()->inputRejected(); // as the line says when it cuts a paste itself
    }

private:
    QLineEdit *edit() const { return qobject_cast<QLineEdit *>(widget()); }
    QLabel *label() const { return qobject_cast<QLabel *>(widget()); }

    QString fieldText() const { return edit() ? edit()->text() : label()->text(); }

    // A line edit's text starts a little way in, past its margin; a label's at its edge.
    int textIndent() const { return edit() ? 2 : 0; }

    bool valid(int offset) const { return offset >= 0 && offset <= characterCount(); }
    static std::pair<int, int> invalid() { return {-1, -1}; }

    QString answer(std::pair<int, int> part, int *startOffset, int *endOffset) const
    {
        *startOffset = part.first;
        *endOffset = part.second;
        return part.first < 0 ? QString() : text(part.first, part.second);
    }

    std::pair<int, int> selectedPart() const
    {
        const int start = edit() ? edit()->selectionStart() : label()->selectionStart();
        if (start < 0)
            return {0, 0};
        return {start, start + int(edit() ? edit()->selectionLength() : label()->selectedText().size())};
    }

    void select(int startOffset, int endOffset)
    {
        const auto [start, end] = inText(startOffset, endOffset);
        if (edit())
            edit()->setSelection(start, end - start);
        else
            label()->setSelection(start, end - start);
    }

    // The offsets within the text, the end not before the start.
    std::pair<int, int> inText(int startOffset, int endOffset) const
    {
        const int length = characterCount();
        const int start = qBound(0, startOffset, length);
        return {start, endOffset < 0 ? length : qBound(start, endOffset, length)};
    }
};

// An option's round button: named by its caption or its name, described only by its own
// description (not its tooltip, which repeats the name) while it is checked, and inside its
// group's frame.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(QRadioButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    { }

    QAccessibleInterface *parent() const override
    {
        if (auto *group = widget()->property(GroupKey).value<QWidget *>())
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return button()->text();
        case QAccessible::Description:
            // what the option gives and where it stands, once it is the one chosen: the options
            // a person passes over on the way, or enters a group by, are said by name alone
            return button()->isChecked() ? widget()->accessibleDescription() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    // The frame holds the option; it does not label it a second time.
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation = QAccessible::AllRelations) const override
    {
        return {};
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

// The widgets that screen readers find inside `parent`: its own, less the options placed in a
// frame drawn behind them, and, in such a frame, those options.
QList<QWidget *> accessibleChildren(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->property(GroupKey).isValid())
            children.append(widget);
    }
    if (parent->property(GroupKey).isValid() || !parent->parentWidget())
        return children;
    for (QObject *sibling : parent->parentWidget()->children()) {
        if (sibling->property(GroupKey).value<QWidget *>() == parent)
            children.append(static_cast<QWidget *>(sibling));
    }
    return children;
}

// A page whose frames hold options that lie on the page, or such a frame: its children as
// accessibleChildren() finds them.
class HolderAccessible : public QAccessibleWidget
{
public:
    HolderAccessible(QWidget *holder, QAccessible::Role role)
        : QAccessibleWidget(holder, role)
    { }

    int childCount() const override { return int(accessibleChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = accessibleChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(accessibleChildren(widget()).indexOf(child->object())) : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *frame = qobject_cast<QGroupBox *>(widget()))
                return frame->title();
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt asks once for each class of the object, the most derived first, until an interface comes.
// A holder is a page or a frame, asked for as "QWidget" or "QGroupBox": only there is its
// property, which Qt finds by searching the names of all the class's own, looked up.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if ((className == QLatin1String("QWidget") || className == QLatin1String("QGroupBox"))
        && object->property(HolderKey).toBool()) {
        auto *holder = static_cast<QWidget *>(object);
        return new HolderAccessible(holder,
                                    qobject_cast<QGroupBox *>(holder) ? QAccessible::Grouping : QAccessible::Client);
    }
    if (className == QLatin1String("QLineEdit")
        || (className == QLatin1String("QLabel") && object->property(TextFieldKey).toBool()))
        return new TextFieldAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("QRadioButton"))
        return new OptionAccessible(static_cast<QRadioButton *>(object));
    // the page control's stack of pages, which Orca would name "layered pane" each time the
    // focus enters a page: a plain container, which it passes over
    if (className == QLatin1String("QStackedWidget"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    // Qt 6.4's own interface for a scroll area ends the program when a client asks for the child
    // just past its count; the plain one, of the same role and children, answers nothing there
    if (className == QLatin1String("QScrollArea"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(makeInterface); // once, however many pages ask
}

void showAsTextField(QLabel *label)
{
    label->setProperty(TextFieldKey, true);
}

void placeInGroup(QRadioButton *option, QWidget *group)
{
    option->setProperty(GroupKey, QVariant::fromValue(group));
    // Qt may have made the frame's and the page's interfaces already, as it names the frame
    for (QWidget *holder : {group, option->parentWidget()}) {
        if (!holder->property(HolderKey).toBool()) {
            holder->setProperty(HolderKey, true);
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(holder)));
        }
    }
}
