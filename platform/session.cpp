// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "programinfo.h"
#include "terminal.h"

#include <QScreen>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double LowestScale = 1;
constexpr double HighestScale = 8;
// Qt paints nothing into a window of fewer colours: it stays black
constexpr int LowestDepth = 15;

bool isUsableScale(const QByteArray &text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    return ok && scale >= LowestScale && scale <= HighestScale;
}

void warnIgnoredScale(const QByteArray &setting)
{
    printProblem(said(Say::ScaleIgnored), asGiven(QString::fromLocal8Bit(setting)));
}

// Qt takes any scale: at 0, infinity or NaN no window ever shows, a negative one crashes at the
// first paint, a huge one asks the X server for gigabytes, and below 1 the pages lose controls.
// An unusable QT_SCALE_FACTOR goes; an unusable entry of QT_SCREEN_SCALE_FACTORS, "2;1.5" by
// screen order or "HDMI-1=2" by name, becomes 1, so that the others keep their screens.
void ignoreUnusableScales()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (!factor.isEmpty() && !isUsableScale(factor)) {
        warnIgnoredScale("QT_SCALE_FACTOR=" + factor);
        qunsetenv("QT_SCALE_FACTOR");
    }
    QList<QByteArray> entries = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
    bool changed = false;
    for (QByteArray &entry : entries) {
        const qsizetype valueStart = entry.indexOf('=') + 1;
        if (entry.isEmpty() || isUsableScale(entry.sliced(valueStart)))
            continue;
        warnIgnoredScale("QT_SCREEN_SCALE_FACTORS: " + entry);
        entry = entry.first(valueStart) + '1';
        changed = true;
    }
    if (changed)
        qputenv("QT_SCREEN_SCALE_FACTORS", entries.join(';'));
}

// The platform, where the user chose none (QT_QPA_PLATFORM or -platform). Where a Wayland desktop
// also offers X through XWayland, the windows go to X: there the window manager centres them, as
// they ask, and draws their title bar from their hints. Natively the compositor places them where
// it likes and Qt draws a title bar with every button; they work there too, with
// QT_QPA_PLATFORM=wayland or -platform wayland. On Windows, text goes through FreeType, which
// draws it on Linux and on the platform the tests measure captions on: Qt's default GDI engine
// drops the vertical stem of some single glyphs under Wine (the "I" of a year, the left one of
// "И"), and DirectWrite spaces some letters a pixel wider ("Голу б.").
void choosePlatform(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

// The installer and the uninstaller find a running copy by this mutex, which Windows frees when
// the process ends, and ask for it to be closed: its open files could be neither replaced nor
// removed.
void markRunning()
{
#ifdef Q_OS_WIN
    CreateMutexW(nullptr, FALSE, qUtf16Printable(QString::fromLatin1(ProgramInfo::AppId)));
#endif
}

// The settings the platform is chosen and its display found by, as the user gave them.
QString sessionSettings(int argc, char **argv)
{
    QStringList settings;
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            settings << QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
    }
    for (int i = 1; i + 1 < argc; ++i) {
        for (const char *option : {"-platform", "--platform", "-display", "--display"}) {
            if (qstrcmp(argv[i], option) == 0)
                settings << QString::fromLocal8Bit(argv[i]) + u' ' + QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return settings.join(QStringLiteral(", "));
}

// While the platform starts, what is said on stderr is kept back: Qt's messages, and what the
// libraries under it write there themselves, such as libxcb's "Authorization required". Where the
// platform cannot start, Qt's last word is a fatal message that aborts, with a core dump and the
// advice to reinstall; instead one line says what was tried and, as the reason, that message
// where it names one, or else the first thing said, and the program ends with status 1. Where
// the platform starts, what was kept back goes to stderr after all.
class PlatformStart
{
public:
    explicit PlatformStart(QString settings)
        : m_settings(std::move(settings))
        , m_said(std::tmpfile())
        , m_stderr(dup(STDERR_FILENO))
    {
        if (m_said && m_stderr != -1)
            dup2(fileno(m_said), STDERR_FILENO);
        s_current = this;
        qInstallMessageHandler(&PlatformStart::keep);
    }

    ~PlatformStart()
    {
        qInstallMessageHandler(nullptr);
        s_current = nullptr;
        std::fputs(giveBackStderr().constData(), stderr);
    }

    PlatformStart(const PlatformStart &) = delete;
    PlatformStart &operator=(const PlatformStart &) = delete;

    // The one line, in place of what was said. Qt's and the libraries' reasons have English
    // words alone, which the Russian line leaves out.
    void fail(Words problem, Message reason = {})
    {
        const QString saidMeanwhile = QString::fromLocal8Bit(giveBackStderr());
        if (reason.isEmpty())
            reason = Message {QString(), firstReason(saidMeanwhile)};
        printProblem(said(problem), withDetails(asGiven(m_settings), reason));
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtFatalMsg) {
            // Qt's general message, that no platform could start, goes on over several lines
            s_current->fail(Say::CannotOpenSession, Message {QString(), message.contains(u'\n') ? QString() : message});
            std::_Exit(1);
        }
        std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(), stderr);
    }

    // The first line said about the platform: a missing runtime folder, of which QStandardPaths
    // warns, keeps no platform from starting.
    static QString firstReason(const QString &said)
    {
        for (const QString &line : said.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1StringView("QStandardPaths: ")))
                return line.trimmed();
        }
        return {};
    }

    // What was said meanwhile; stderr is the terminal's again.
    QByteArray giveBackStderr()
    {
        QByteArray said;
        if (m_stderr != -1) {
            std::fflush(stderr);
            dup2(m_stderr, STDERR_FILENO);
            close(m_stderr);
            m_stderr = -1;
        }
        if (!m_said)
            return said;
        std::rewind(m_said);
        char buffer[4096];
        while (const size_t read = std::fread(buffer, 1, sizeof buffer, m_said))
            said.append(buffer, qsizetype(read));
        std::fclose(m_said);
        m_said = nullptr;
        return said;
    }

    static inline PlatformStart *s_current = nullptr;
    QString m_settings;
    std::FILE *m_said;
    int m_stderr;
};

} // namespace

std::unique_ptr<QApplication> openSession(int &argc, char **argv)
{
    ignoreUnusableScales();
    PlatformStart start(sessionSettings(argc, argv));
    choosePlatform(argc, argv);
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        start.fail(Say::NoScreen);
        return {};
    }
    if (screen->depth() < LowestDepth) {
        start.fail(Say::ColourDepth, said(Say::Bits, QString::number(screen->depth())));
        return {};
    }
    markRunning();
    return app;
}
