// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person waits for once the program runs, and what building its windows costs.
// Run with -median N for the median of N measurements; -callgrind counts instructions.
#include "aboutpicture.h"
#include "catalogue.h"
#include "chart.h"
#include "picture.h"
#include "picturepainter.h"
#include "picturewidget.h"
#include "programinfo.h"
#include "programwindows.h"
#include "searchwindow.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

namespace {

// Counts the paint events a widget receives, so that a measurement can end at its repaint.
class RepaintWatch : public QObject
{
public:
    explicit RepaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    // Runs the action, then the event loop until the widget has been painted again.
    template<typename Action> bool repaintedAfter(Action action)
    {
        const int before = m_paints;
        action();
        const QDeadlineTimer deadline(5000);
        while (m_paints == before && !deadline.hasExpired())
            QCoreApplication::processEvents();
        return m_paints != before;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};

QList<const Picture *> everyPicture()
{
    QList<const Picture *> pictures;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        for (const PictureWidget *widget : window->findChildren<PictureWidget *>()) {
            if (!pictures.contains(&widget->picture()))
                pictures.append(&widget->picture());
        }
    }
    return pictures;
}

} // namespace

class tst_InProcess : public QObject
{
    Q_OBJECT

private slots:
    void createWindows();
    void drawEveryPicture();
    void clickOption();
    void switchPage_data();
    void switchPage();
    void firstVisit_data();
    void firstVisit();
    void openSearchWindow();
    void searchAsTyped();
    void layOutChart();
    void writeChart();
};

// Everything start-up builds: the main window with all its pages, and the hidden windows.
void tst_InProcess::createWindows()
{
    QBENCHMARK
    {
        ProgramWindows windows;
    }
}

// Every picture description a window shows, and the About picture, which has its own painter.
void tst_InProcess::drawEveryPicture()
{
    ProgramWindows windows;
    const QList<const Picture *> pictures = everyPicture();
    QVERIFY(!pictures.isEmpty());
    QList<QImage> images;
    for (const Picture *picture : pictures)
        images.append(QImage(picture->size, QImage::Format_RGB32));
    QImage about(AboutPictureSize, QImage::Format_RGB32);
    const QString title = QString::fromLatin1(ProgramInfo::Title);
    const QString webAddress = QString::fromLatin1(ProgramInfo::WebAddress);

    QBENCHMARK
    {
        for (int i = 0; i < pictures.size(); ++i) {
            QPainter painter(&images[i]);
            paintPicture(painter, *pictures[i]);
        }
        QPainter painter(&about);
        paintAboutPicture(painter, title, webAddress);
    }
}

// From the click on a type option to its text repainted in the type slot; two options take
// turns, so that every click changes the text.
void tst_InProcess::clickOption()
{
    ProgramWindows windows;
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
    CHILD(first, QWidget, &windows.mainWindow, optionName(Catalogue::codePage, 1, "КТ 203"));
    CHILD(second, QWidget, &windows.mainWindow, optionName(Catalogue::codePage, 1, "КТ 208"));
    CHILD(slot, QWidget, &windows.mainWindow, "Label7");
    RepaintWatch slotPaints(slot);

    QWidget *next = first;
    QBENCHMARK
    {
        QVERIFY(slotPaints.repaintedAfter([next] { ::clickOption(next); }));
        next = next == first ? second : first;
    }
    QCOMPARE(slotText(slot).isEmpty(), false);
}

void tst_InProcess::switchPage_data()
{
    QTest::addColumn<int>("page");
    const auto pages = Catalogue::pages();
    for (int i = 1; i < int(pages.size()); ++i)
        QTest::newRow(pages[i]->name) << i;
}

// From a click on a tab to that page painted; the first page and the named one take turns.
void tst_InProcess::switchPage()
{
    QFETCH(int, page);
    ProgramWindows windows;
    windows.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
    CHILD(pages, QTabWidget, &windows.mainWindow, "PageControl1");
    QTabBar *tabs = pages->tabBar();
    RepaintWatch firstPaints(pages->widget(0));
    RepaintWatch otherPaints(pages->widget(page));

    QBENCHMARK
    {
        const int to = pages->currentIndex() == 0 ? page : 0;
        RepaintWatch &paints = to == 0 ? firstPaints : otherPaints;
        QVERIFY(paints.repaintedAfter(
            [&] { QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(to).center()); }));
    }
}

void tst_InProcess::firstVisit_data()
{
    QTest::addColumn<int>("page");
    const auto pages = Catalogue::pages();
    for (int i = 1; i < int(pages.size()); ++i)
        QTest::addRow("%s", pages[i]->name) << i;
}

// From a click on a tab to that page painted, the first time it shows, at once after the first
// frame.
void tst_InProcess::firstVisit()
{
    QFETCH(int, page);
    ProgramWindows windows;
    windows.mainWindow.show();
    // the first frame, as the event loop delivers it, without what follows it
    while (!windows.mainWindow.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    CHILD(pages, QTabWidget, &windows.mainWindow, "PageControl1");
    QTabBar *tabs = pages->tabBar();
    RepaintWatch paints(pages->widget(page));
    // once, as a first visit is, timed to the microsecond
    QElapsedTimer timer;
    timer.start();
    QVERIFY(paints.repaintedAfter(
        [&] { QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center()); }));
    QTest::setBenchmarkResult(qreal(timer.nsecsElapsed()) / 1e6, QTest::WalltimeMilliseconds);
}

// What the first "Найти тип…" builds, which start-up leaves out: the search window, on КТ3107.
void tst_InProcess::openSearchWindow()
{
    ProgramWindows windows;
    QBENCHMARK
    {
        SearchWindow search(windows.mainWindow, windows.mainWindow.resultArea());
        search.showType(QStringLiteral("КТ3107"));
    }
}

// From a designation typed to its markings painted; two designations take turns.
void tst_InProcess::searchAsTyped()
{
    ProgramWindows windows;
    SearchWindow &search = windows.mainWindow.searchWindow();
    search.showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    CHILD(line, QLineEdit, &search, "SearchLine");
    CHILD(markings, QScrollArea, &search, "Markings");

    QString next = QStringLiteral("КТ3107");
    QBENCHMARK
    {
        line->setText(next);
        // the markings are built anew for every type, and painted once the event loop runs
        RepaintWatch paints(markings->widget());
        QVERIFY(paints.repaintedAfter([] {}));
        next = next == u"КТ3107" ? QStringLiteral("КТ3102Г") : QStringLiteral("КТ3107");
    }
}

// The chart's pages laid out for A4 from the catalogue's tables, as the print preview and
// `--chart` do before they paint.
void tst_InProcess::layOutChart()
{
    const QPageLayout a4 = Chart::pageLayout(QPageSize(QPageSize::A4));
    QBENCHMARK
    {
        QCOMPARE_GT(Chart::layout(a4).size(), 1);
    }
}

// What `morvane --chart` does once Qt runs: the whole chart laid out and written as a PDF on A4,
// here into memory; prints the PDF's size.
void tst_InProcess::writeChart()
{
    qint64 size = 0;
    QBENCHMARK
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(Chart::pageLayout(QPageSize(QPageSize::A4)));
        QVERIFY(Chart::print(writer));
        size = pdf.size();
    }
    qInfo("the chart's PDF: %lld bytes", size);
}

MORVANE_TEST_MAIN(tst_InProcess)

#include "inprocess.moc"
