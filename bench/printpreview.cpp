// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first print preview of a process: from "Печать таблицы…" to the preview's pages painted,
// which takes loading the print module and Qt PrintSupport. Once in a process, so scripts/bench
// starts it several times.
#include "mainwindow.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QGraphicsView>

namespace {

// Whether the widget is painted before the deadline.
class PaintWait : public QObject
{
public:
    explicit PaintWait(QWidget *widget) { widget->installEventFilter(this); }

    bool painted()
    {
        const QDeadlineTimer deadline(5000);
        while (!m_painted && !deadline.hasExpired())
            QCoreApplication::processEvents();
        return m_painted;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        m_painted = m_painted || event->type() == QEvent::Paint;
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace

class tst_PrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void openFirstPrintPreview();
};

void tst_PrintPreview::openFirstPrintPreview()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    window.previewChart();
    auto *preview = window.findChild<QDialog *>(QStringLiteral("ChartPreview"));
    QVERIFY2(preview, "no print module beside the benchmark");
    auto *pages = preview->findChild<QGraphicsView *>();
    QVERIFY(pages);
    QVERIFY(PaintWait(pages->viewport()).painted());
    QTest::setBenchmarkResult(qreal(timer.nsecsElapsed()) / 1e6, QTest::WalltimeMilliseconds);
}

MORVANE_TEST_MAIN(tst_PrintPreview)
#include "printpreview.moc"
