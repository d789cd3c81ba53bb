// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "programinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The options QGuiApplication and QApplication document for every Qt program. The parser only
// lets them through; the application object acts on them and takes them off.
struct QtOption {
    const char *name;
    const char *valueName;
};
constexpr QtOption qtOptions[] = {
    {"platform", "name"},
    {"platformpluginpath", "path"},
    {"platformtheme", "theme"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"reverse", nullptr},
    {"session", "session"},
    {"display", "display"},
    {"geometry", "geometry"},
    {"style", "style"},
    {"stylesheet", "stylesheet"},
    {"widgetcount", nullptr},
    {"qmljsdebugger", "port"},
};

constexpr int NoDisplayStatus = 1;
constexpr int UsageStatus = 2;

// In the program's language and in English, for whoever reads the terminal.
constexpr char NoDisplayMessage[] = "для работы нужен графический сеанс, а переменные DISPLAY и WAYLAND_DISPLAY не "
                                    "заданы; needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set";

// The program's own options, and Qt's, which the help leaves out.
void addOptions(QCommandLineParser &parser, const QCommandLineOption &help, const QCommandLineOption &version)
{
    // Qt's options are single words after one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(ProgramInfo::Description)
                                     + QStringLiteral(".\nAlso takes Qt's own options, such as -platform, -style "
                                                      "and -display."));
    parser.addOptions({help, version});
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt's help text names the program as it was started, which it learns from the application object.
QString helpText(const QCommandLineParser &parser, int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    return parser.helpText();
}

#ifdef Q_OS_WIN
// Windows always has a display. A program of its GUI subsystem has no console of its own: the text
// goes to the streams it was handed (a pipe or a file), else to the console it was started from,
// else into a message box.
bool canOpenDisplay(const QCommandLineParser &)
{
    return true;
}

bool hasStream(std::FILE *stream)
{
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void print(std::FILE *stream, const QString &text)
{
    if (hasStream(stream) || (AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stream))) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
        return;
    }
    const QString title = QString::fromLatin1(ProgramInfo::Title);
    MessageBoxW(
        nullptr, qUtf16Printable(text), qUtf16Printable(title), stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION);
}
#else
// An X display or a Wayland compositor to connect to, or a platform chosen by hand (such as
// offscreen, which needs neither).
bool canOpenDisplay(const QCommandLineParser &parser)
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || parser.isSet(QStringLiteral("platform"))
        || parser.isSet(QStringLiteral("display"));
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
#endif

} // namespace

std::optional<int> handleCommandLine(int argc, char **argv)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    addOptions(parser, help, version);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const bool understood = parser.parse(arguments);
    const QString errorPrefix = QString::fromLatin1(ProgramInfo::Command) + QStringLiteral(": ");
    if (!understood || !parser.positionalArguments().isEmpty()) {
        const QString error = understood
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        print(stderr, errorPrefix + error + u'\n' + helpText(parser, argc, argv));
        return UsageStatus;
    }
    if (parser.isSet(help)) {
        print(stdout, helpText(parser, argc, argv));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("%1 %2\n").arg(QLatin1StringView(ProgramInfo::Command),
                                            QLatin1StringView(ProgramInfo::Version)));
        return 0;
    }
    if (!canOpenDisplay(parser)) {
        print(stderr, errorPrefix + QString::fromUtf8(NoDisplayMessage) + u'\n');
        return NoDisplayStatus;
    }
    return std::nullopt;
}
