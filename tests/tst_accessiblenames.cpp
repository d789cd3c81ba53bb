// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads on every page, through Qt's accessibility interfaces, which the
// AT-SPI bridge serves: every option has a name of its own, a caption-less option is described
// in words that its tooltip repeats, no description is markup, and every slot says what it shows.
#include "startup.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QString();
}

} // namespace

class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void shouldNameEveryOptionOnItsOwn_data() { pages(); }
    void shouldNameEveryOptionOnItsOwn();
    void shouldDescribeCaptionlessOptionsInWords_data() { pages(); }
    void shouldDescribeCaptionlessOptionsInWords();
    void shouldSayWhatEachSlotShows_data() { pages(); }
    void shouldSayWhatEachSlotShows();

private:
    void pages();
    QWidget *page() const;

    std::unique_ptr<ProgramWindows> m_windows;
    QTabWidget *m_pages = nullptr;
};

void tst_AccessibleNames::initTestCase()
{
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->form1));
    // as a screen reader's bridge does when one starts; the names come once one listens
    QAccessible::setActive(true);
    m_pages = child<QTabWidget>(&m_windows->form1, "PageControl1");
    QVERIFY(m_pages);
}

void tst_AccessibleNames::cleanupTestCase()
{
    m_windows.reset();
}

void tst_AccessibleNames::pages()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_pages->count(); ++i)
        QTest::newRow(qPrintable(m_pages->tabText(i))) << i;
}

QWidget *tst_AccessibleNames::page() const
{
    QFETCH(int, index);
    return m_pages->widget(index);
}

// A button without a name of its own takes its frame's title, so names must differ within a group.
void tst_AccessibleNames::shouldNameEveryOptionOnItsOwn()
{
    QStringList unnamed;
    QHash<QWidget *, QStringList> namesByGroup;
    for (QRadioButton *option : page()->findChildren<QRadioButton *>()) {
        const QString name = accessibleText(option, QAccessible::Name);
        QStringList &group = namesByGroup[option->parentWidget()];
        if (name.isEmpty() || group.contains(name))
            unnamed << option->objectName() + u' ' + name;
        group << name;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
}

void tst_AccessibleNames::shouldDescribeCaptionlessOptionsInWords()
{
    QStringList faults;
    for (QRadioButton *option : page()->findChildren<QRadioButton *>()) {
        const QString name = accessibleText(option, QAccessible::Name);
        const QString description = accessibleText(option, QAccessible::Description);
        if (description.contains(u'<'))
            faults << option->objectName() + QStringLiteral(" is described in markup");
        if (option->text().isEmpty() && (description.isEmpty() || description != name || option->toolTip() != name))
            faults << QStringLiteral("%1: name %2, description %3, tooltip %4")
                          .arg(option->objectName(), name, description, option->toolTip());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// A line edit is named by what it shows and tells its text beside; a label's text is its name,
// so what it shows is its description.
void tst_AccessibleNames::shouldSayWhatEachSlotShows()
{
    QStringList silent;
    for (QLineEdit *slot : page()->findChildren<QLineEdit *>()) {
        if (slot->accessibleName().isEmpty())
            silent << slot->objectName();
    }
    for (QLabel *slot : page()->findChildren<QLabel *>()) {
        if (slot->accessibleDescription().isEmpty())
            silent << slot->objectName();
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u", ")));
}

MORVANE_TEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
