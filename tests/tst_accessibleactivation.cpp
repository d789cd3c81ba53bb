// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When screen readers get the texts that name the controls beyond their captions: windows built
// while no assistive technology listens get them once one starts, and windows gone before one
// starts are no trouble to it. The platform's bridge tells Qt, and with it the program, that one
// has started through QAccessible::setActive(); tests/accessibility.py starts a real one before
// and after the program.
#include "programwindows.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// The controls that lack the text a screen reader needs: a name for a caption-less option and
// for an edit slot, a name in words for an option whose tooltip is a colour swatch's markup,
// and a name for a label slot, which reads as a text field.
QStringList silentControls(const QWidget &window)
{
    QStringList silent;
    for (const QRadioButton *option : window.findChildren<QRadioButton *>()) {
        if ((option->text().isEmpty() && option->accessibleName().isEmpty())
            || (option->toolTip().startsWith(u'<') && option->accessibleName().isEmpty()))
            silent << option->objectName();
    }
    for (const QLineEdit *slot : window.findChildren<QLineEdit *>()) {
        if (slot->accessibleName().isEmpty())
            silent << slot->objectName();
    }
    for (const QLabel *slot : window.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Label")))) {
        if (slot->accessibleName().isEmpty())
            silent << slot->objectName();
    }
    return silent;
}

} // namespace

class tst_AccessibleActivation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::setActive(false); }

    void shouldNameWindowsOnceOneListens();
    void shouldLetOneListenAfterWindowsHaveGone();
};

void tst_AccessibleActivation::shouldNameWindowsOnceOneListens()
{
    ProgramWindows windows;
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
    QVERIFY(!silentControls(windows.mainWindow).isEmpty()); // nothing listens yet

    QAccessible::setActive(true);
    const QStringList silent = silentControls(windows.mainWindow);
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u", ")));
}

// The sanitizer build catches a page that went and still hears of the start.
void tst_AccessibleActivation::shouldLetOneListenAfterWindowsHaveGone()
{
    delete new ProgramWindows;
    QAccessible::setActive(true);
}

MORVANE_TEST_MAIN(tst_AccessibleActivation)
#include "tst_accessibleactivation.moc"
