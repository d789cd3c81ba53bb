// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language, whatever the locale (ctest runs this suite in the C
// locale): a result slot's context menu and the standard buttons of message boxes read in
// Russian; without the translation file the program keeps Qt's English texts.
#include "testsupport.h"

#include "programwindows.h"
#include "qtrussian.h"

#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

// A menu's or button's text as a person reads it: without the mnemonic mark or the shortcut.
QString shown(const QString &text)
{
    return text.section(u'\t', 0, 0).remove(u'&');
}

QStringList contextMenuOf(QLineEdit *slot)
{
    const std::unique_ptr<QMenu> menu(slot->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << shown(action->text());
    }
    return texts;
}

} // namespace

class tst_QtRussian : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void shouldReadSlotContextMenuInRussian();
    void shouldNameTabScrollButtonsInRussian();
    void shouldReadStandardButtonsInRussian_data();
    void shouldReadStandardButtonsInRussian();
    void shouldKeepQtEnglishWithoutTranslationFile();

private:
    QLineEdit *typeSlot();

    ProgramWindows m_windows;
    QTranslator *m_translator = nullptr;
};

void tst_QtRussian::cleanup()
{
    delete m_translator; // a translator leaves the application as it goes
    m_translator = nullptr;
}

// The code page's type slot, filled as a person fills it; null when it stays empty.
QLineEdit *tst_QtRussian::typeSlot()
{
    QWidget *page = showPage(&m_windows.mainWindow, "TabSheet1");
    auto *option = page ? child<QWidget>(page, optionName(Catalogue::codePage, 1, "КТ 203")) : nullptr;
    auto *slot = child<QLineEdit>(&m_windows.mainWindow, "Label7");
    if (!option || !slot)
        return nullptr;
    clickOption(option);
    return slot->text().isEmpty() ? nullptr : slot;
}

void tst_QtRussian::shouldReadSlotContextMenuInRussian()
{
    m_translator = installQtRussian(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QVERIFY2(m_translator, "no qtbase_ru.qm among Qt's translations");
    QLineEdit *slot = typeSlot();
    QVERIFY(slot);

    QCOMPARE(contextMenuOf(slot), QStringList({QStringLiteral("Копировать"), QStringLiteral("Выделить всё")}));
}

// The page control's scroll buttons are named before Qt's Russian texts are installed.
void tst_QtRussian::shouldNameTabScrollButtonsInRussian()
{
    m_translator = installQtRussian(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QVERIFY(m_translator);
    CHILD(pages, QTabWidget, &m_windows.mainWindow, "PageControl1");
    QStringList names;
    for (const QToolButton *scroll : pages->tabBar()->findChildren<QToolButton *>())
        names << scroll->accessibleName();
    QCOMPARE(names, QStringList({QStringLiteral("Прокрутить влево"), QStringLiteral("Прокрутить вправо")}));
}

void tst_QtRussian::shouldReadStandardButtonsInRussian_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Отмена");
    QTest::newRow("Close") << QMessageBox::Close << QStringLiteral("Закрыть");
    QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("Да");
    QTest::newRow("No") << QMessageBox::No << QStringLiteral("Нет");
    QTest::newRow("Apply") << QMessageBox::Apply << QStringLiteral("Применить");
    QTest::newRow("Help") << QMessageBox::Help << QStringLiteral("Справка");
}

void tst_QtRussian::shouldReadStandardButtonsInRussian()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, text);
    m_translator = installQtRussian(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QVERIFY(m_translator);

    QMessageBox box(QMessageBox::Information, QStringLiteral("Авторские права"), QString(), button);
    QCOMPARE(shown(box.button(button)->text()), text);
}

void tst_QtRussian::shouldKeepQtEnglishWithoutTranslationFile()
{
    const QTemporaryDir noTranslations;
    QVERIFY(noTranslations.isValid());
    QVERIFY(!installQtRussian(*qApp, noTranslations.path()));

    QLineEdit *slot = typeSlot();
    QVERIFY(slot);
    QCOMPARE(contextMenuOf(slot), QStringList({QStringLiteral("Copy"), QStringLiteral("Select All")}));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Авторские права"), QString(), QMessageBox::Cancel);
    QCOMPARE(shown(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Cancel"));
}

MORVANE_TEST_MAIN(tst_QtRussian)
#include "tst_qtrussian.moc"
