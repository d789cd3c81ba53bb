// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random walk of clicks and keys over the program's windows, held to the selection rule after
// every event. MORVANE_SOAK_SEED replays the random-seed walk, MORVANE_SOAK_EVENTS lengthens
// both walks, MORVANE_SOAK_REPLAY plays an event list a failed walk printed.
#include "soak.h"
#include "testsupport.h"

#include <QRandomGenerator>

namespace {

constexpr quint32 FixedSeed = 20240607;
constexpr int EventsPerWalk = 2500;

int eventsPerWalk()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("MORVANE_SOAK_EVENTS", &ok);
    return ok ? events : EventsPerWalk;
}

quint32 randomSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("MORVANE_SOAK_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::global()->generate();
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void replayPrintedEvents();
};

void tst_Soak::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("fixed seed") << FixedSeed;
    QTest::newRow("random seed") << randomSeed();
}

void tst_Soak::walk()
{
    QFETCH(quint32, seed);
    const int events = eventsPerWalk();
    qInfo("walking %d events from seed %u (MORVANE_SOAK_SEED=%u replays it)", events, seed, seed);

    const Soak::Setup setup = Soak::programSetup();
    const Soak::Result result = Soak::walk(setup, seed, events);
    QVERIFY2(result.faults.isEmpty(), qPrintable(Soak::failureReport(setup, seed, result)));
    QCOMPARE(result.played, events);
}

void tst_Soak::replayPrintedEvents()
{
    const QString printed = qEnvironmentVariable("MORVANE_SOAK_REPLAY");
    if (printed.isEmpty())
        QSKIP("set MORVANE_SOAK_REPLAY to an event list a failed walk printed");
    const QList<Soak::Event> events = Soak::parseEvents(printed);
    const Soak::Result result = Soak::replay(Soak::programSetup(), events);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    QCOMPARE(result.played, events.size());
}

MORVANE_TEST_MAIN(tst_Soak)
#include "tst_soak.moc"
