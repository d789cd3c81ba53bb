// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "chartfile.h"
#include "htmlfile.h"
#include "programinfo.h"
#include "terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The options QGuiApplication and QApplication document for every Qt program. The parser only
// lets them through; the application object acts on them and takes them off. Qt reads a value
// after a space, with one dash or two; only a few also after "=" ("-style=fusion"), and the
// parser, which takes "=" everywhere, refuses it for the others.
struct QtOption {
    const char *name;
    const char *valueName;
    bool valueAfterEquals = false;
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
    {"style", "style", true},
    {"stylesheet", "stylesheet", true},
    {"widgetcount", nullptr},
    {"qmljsdebugger", "port", true},
};

constexpr int NoDisplayStatus = 1;
constexpr int WriteErrorStatus = 1;
constexpr int UsageStatus = 2;

// The error and, as GNU programs do, where to read more; the help itself would bury the error.
int usageError(const QString &error)
{
    print(stderr,
          withCommand(escapedControls(error))
              + QStringLiteral("Try '%1 --help' for more information.\n").arg(QLatin1StringView(ProgramInfo::Command)));
    return UsageStatus;
}

// What went to stdout, or why it could not: a full disk, a closed descriptor.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    print(stderr, withCommand(QStringLiteral("write error: ") + QString::fromLocal8Bit(std::strerror(errno))));
    return WriteErrorStatus;
}

// A Qt option written "-name=value" or "--name=value" where Qt reads only "-name value": Qt would
// pass over it and start as if it had not been given.
QString valueAfterEqualsError(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1StringView("--"))
            break;
        const QStringView option = QStringView(argument).mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        for (const QtOption &qt : qtOptions) {
            if (argument.startsWith(u'-') && equals > 0 && qt.valueName && !qt.valueAfterEquals
                && option.first(equals) == QLatin1StringView(qt.name)) {
                return QStringLiteral("Option '%1' takes its value after a space: '-%1 %2'.")
                    .arg(option.first(equals), option.sliced(equals + 1));
            }
        }
    }
    return {};
}

// An X display or a Wayland compositor to connect to, or a platform chosen by hand (such as
// offscreen, which needs neither). Windows always has a display, and knows no X11 option.
#ifdef Q_OS_WIN
constexpr char QtOptionExamples[] = "-platform and -style";

bool canOpenDisplay(const QCommandLineParser &)
{
    return true;
}
#else
constexpr char QtOptionExamples[] = "-platform, -style and -display";

bool canOpenDisplay(const QCommandLineParser &parser)
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || parser.isSet(QStringLiteral("platform"))
        || parser.isSet(QStringLiteral("display"));
}
#endif

// The program's own options, and Qt's, which the help leaves out.
void addOptions(QCommandLineParser &parser, const QCommandLineOption &help, const QCommandLineOption &version)
{
    // Qt's options are single words after one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QString::fromUtf8(ProgramInfo::Description)
        + QStringLiteral(".\nAlso takes Qt's own options, such as %1.").arg(QLatin1StringView(QtOptionExamples)));
    parser.addOptions({help, version});
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Each option that writes a file takes one name, once, and only one of them is given: the program
// writes one file and ends, and would otherwise leave one unwritten without a word.
QString fileOptionsError(const QCommandLineParser &parser, const QList<QCommandLineOption> &fileOptions)
{
    QStringList given;
    for (const QCommandLineOption &option : fileOptions) {
        const QString name = option.names().constFirst();
        const QStringList values = parser.values(option);
        if (values.size() > 1)
            return QStringLiteral("Option '%1' is given more than once.").arg(name);
        if (values.size() == 1 && values.constFirst().isEmpty())
            return QStringLiteral("Option '%1' needs a file name.").arg(name);
        if (!values.isEmpty())
            given << QStringLiteral("'%1'").arg(name);
    }
    if (given.size() > 1)
        return QStringLiteral("Options %1 cannot be given together; write one file at a time.")
            .arg(given.join(QStringLiteral(" and ")));
    return {};
}

// Qt's help text names the program as it was started, which it learns from the application object.
QString helpText(const QCommandLineParser &parser, int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    return parser.helpText();
}

} // namespace

std::optional<int> handleCommandLine(int argc, char **argv)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption chart(QStringLiteral("chart"),
                                   QStringLiteral("Write the whole catalogue as a printable chart, a PDF on A4, to "
                                                  "<file> (- for the standard output) and exit. Needs no display."),
                                   QStringLiteral("file"));
    const QCommandLineOption html(QStringLiteral("html"),
                                  QStringLiteral("Write the whole catalogue as one self-contained web page, for any "
                                                 "browser, to <file> and exit. Needs no display."),
                                  QStringLiteral("file"));
    const QCommandLineOption site(QStringLiteral("site"),
                                  QStringLiteral("Write the same page as a site for any web host, which a phone can "
                                                 "keep on its home screen and open offline, into the folder <dir> "
                                                 "and exit. Needs no display."),
                                  QStringLiteral("dir"));
    addOptions(parser, help, version);
    parser.addOptions({chart, html, site});
    const std::optional<QStringList> given = commandLineArguments(argc, argv);
    if (!given)
        return UsageStatus;
    const QStringList &arguments = *given;
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (const QString error = valueAfterEqualsError(arguments); !error.isEmpty())
        return usageError(error);
    if (parser.isSet(help)) {
        print(stdout, helpText(parser, argc, argv));
        return finishOutput();
    }
    if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("%1 %2\n").arg(QLatin1StringView(ProgramInfo::Command),
                                            QLatin1StringView(ProgramInfo::Version)));
        return finishOutput();
    }
    if (const QString error = fileOptionsError(parser, {chart, html, site}); !error.isEmpty())
        return usageError(error);
    if (parser.isSet(chart))
        return writeChartFile(parser.value(chart), argv[0]);
    if (parser.isSet(html))
        return writeHtmlFile(parser.value(html), argv[0]);
    if (parser.isSet(site))
        return writeSiteFolder(parser.value(site), argv[0]);
    if (!canOpenDisplay(parser)) {
        printProblem("для работы нужен графический сеанс, а переменные DISPLAY и WAYLAND_DISPLAY не заданы",
                     "needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set");
        return NoDisplayStatus;
    }
    return std::nullopt;
}
