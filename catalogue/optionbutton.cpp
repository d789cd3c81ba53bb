// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include "announcement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

// Typed and named alike: the case ignored, ё as е, as a person types who has no ё key.
QString folded(const QString &words)
{
    return words.toLower().replace(u'ё', u'е');
}

} // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{ }

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

bool OptionButton::answersTo(const QString &typed) const
{
    const QString wanted = folded(typed);
    if (folded(text()).startsWith(wanted))
        return true;
    return std::any_of(m_typedNames.cbegin(), m_typedNames.cend(), [&wanted](const QString &name) {
        return folded(name).startsWith(wanted);
    });
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    m_pressedWithFocus = true;
    const int key = event->key();
    QAbstractButton *next = alongRows(key);
    if (!next)
        next = alongColumns(key);
    if (!next)
        next = atEnd(key);
    if (next) {
        jumpTo(next);
        return;
    }
    if (QList {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}.contains(key)) {
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        announce(back ? QStringLiteral("Начало списка") : QStringLiteral("Конец списка"));
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typeAhead(event->text()))
        return;
    QRadioButton::keyPressEvent(event);
}

// A click gives the focus before it checks: the result is told as for Space.
void OptionButton::mousePressEvent(QMouseEvent *event)
{
    m_pressedWithFocus = true;
    QRadioButton::mousePressEvent(event);
}

void OptionButton::focusOutEvent(QFocusEvent *event)
{
    m_pressedWithFocus = false;
    m_typed.clear();
    m_typingPause.stop();
    QRadioButton::focusOutEvent(event);
}

// The check first, then the focus: the screen reader hears the option reached as chosen, with
// its result.
void OptionButton::jumpTo(QAbstractButton *option)
{
    if (!option->isChecked())
        option->click();
    option->setFocus(Qt::TabFocusReason);
}

// The option before or after this one in its group, for Left or Right; none at the group's ends.
QAbstractButton *OptionButton::alongRows(int key)
{
    const QButtonGroup *options = group();
    if (!options || (key != Qt::Key_Right && key != Qt::Key_Left))
        return nullptr;
    return options->button(options->id(this) + (key == Qt::Key_Right ? 1 : -1));
}

// The group's first option for Home, its last for End.
QAbstractButton *OptionButton::atEnd(int key)
{
    const QButtonGroup *options = group();
    if (!options || (key != Qt::Key_Home && key != Qt::Key_End))
        return nullptr;
    return options->button(key == Qt::Key_Home ? 0 : int(options->buttons().size()) - 1);
}

// The nearest option straight below or above this one, for Down or Up; none at the group's ends.
QAbstractButton *OptionButton::alongColumns(int key)
{
    const QButtonGroup *options = group();
    if (!options || (key != Qt::Key_Down && key != Qt::Key_Up))
        return nullptr;
    const int step = key == Qt::Key_Down ? 1 : -1;
    QAbstractButton *nearest = nullptr;
    for (QAbstractButton *option : options->buttons()) {
        const int distance = (option->y() - y()) * step;
        if (option->x() == x() && distance > 0 && (!nearest || distance < (nearest->y() - y()) * step))
            nearest = option;
    }
    return nearest;
}

// Printable text without Ctrl or Alt gathers until the typing pauses; a space that begins it
// checks the option, as Qt's own does.
bool OptionButton::typeAhead(const QString &typed)
{
    if (typed.isEmpty() || !typed.at(0).isPrint() || (m_typed.isEmpty() && typed.at(0).isSpace()))
        return false;
    m_typed += typed;
    m_typingPause.start(QApplication::keyboardInputInterval(), this);
    return true;
}

// The first option after this one that answers to what was typed, round the group; this one
// last, so that typing the same again goes on to the next option of that name.
void OptionButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_typingPause.timerId()) {
        QRadioButton::timerEvent(event);
        return;
    }
    m_typingPause.stop();
    const QString typed = std::exchange(m_typed, {});
    const QButtonGroup *options = group();
    if (!options)
        return;
    const QList<QAbstractButton *> all = options->buttons();
    const int here = options->id(this);
    for (int step = 1; step <= all.size(); ++step) {
        auto *option = dynamic_cast<OptionButton *>(options->button(int((here + step) % all.size())));
        if (option && option->answersTo(typed)) {
            jumpTo(option);
            return;
        }
    }
    announce(QStringLiteral("Нет варианта «%1»").arg(typed));
}
