// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "chartfile.h"
#include "htmlfile.h"
#include "localpaper.h"
#include "messages.h"
#include "programinfo.h"
#include "qtrussian.h"
#include "terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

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

QString in(Words words, bool russian)
{
    return QString::fromUtf8(russian ? words.russian : words.english);
}

// The error and, as GNU programs do, where to read more; the help itself would bury the error.
// Both lines in one language.
int usageError(const Message &error)
{
    const Message tryHelp = said(Say::TryHelp, QString::fromLatin1(ProgramInfo::Command));
    print(stderr,
          Message {withCommand(escapedControls(error.russian)) + tryHelp.russian + u'\n',
                   withCommand(escapedControls(error.english)) + tryHelp.english + u'\n'});
    return UsageStatus;
}

// What went to stdout, or why it could not: a full disk, a closed descriptor.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    printProblem(said(Say::WriteError), lastSystemReason());
    return WriteErrorStatus;
}

// A Qt option written "-name=value" or "--name=value" where Qt reads only "-name value": Qt would
// pass over it and start as if it had not been given.
Message valueAfterEqualsError(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1StringView("--"))
            break;
        const QStringView option = QStringView(argument).mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        for (const QtOption &qt : qtOptions) {
            if (argument.startsWith(u'-') && equals > 0 && qt.valueName && !qt.valueAfterEquals
                && option.first(equals) == QLatin1StringView(qt.name)) {
                return said(
                    Say::ValueAfterSpace, option.first(equals).toString(), option.sliced(equals + 1).toString());
            }
        }
    }
    return {};
}

// An X display or a Wayland compositor to connect to, or a platform chosen by hand (such as
// offscreen, which needs neither). Windows always has a display, and knows no X11 option.
#ifdef Q_OS_WIN
bool canOpenDisplay(const QCommandLineParser &)
{
    return true;
}
#else
bool canOpenDisplay(const QCommandLineParser &parser)
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || parser.isSet(QStringLiteral("platform"))
        || parser.isSet(QStringLiteral("display"));
}
#endif

// The program's own options, and Qt's, which the help leaves out.
void addOptions(QCommandLineParser &parser, const QCommandLineOption &help, const QCommandLineOption &version,
                bool russian)
{
    // Qt's options are single words after one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(in(Say::Description, russian)
                                     + in(Say::AlsoQtOptions, russian).arg(in(Say::QtOptionExamples, russian)));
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
Message fileOptionsError(const QCommandLineParser &parser, const QList<QCommandLineOption> &fileOptions)
{
    QStringList given;
    for (const QCommandLineOption &option : fileOptions) {
        const QString name = option.names().constFirst();
        const QStringList values = parser.values(option);
        if (values.size() > 1)
            return said(Say::GivenTwice, name);
        if (values.size() == 1 && values.constFirst().isEmpty())
            return said(Say::NeedsFileName, name);
        if (!values.isEmpty())
            given << name;
    }
    if (given.size() > 1)
        return said(Say::NotTogether, given.at(0), given.at(1));
    return {};
}

// The papers --chart writes on, by the names --paper takes.
struct Paper {
    const char *name;
    QPageSize::PageSizeId size;
};
constexpr Paper papers[] = {{"a4", QPageSize::A4}, {"letter", QPageSize::Letter}};

// The paper of that name, in capitals or not.
std::optional<QPageSize::PageSizeId> paperNamed(const QString &name)
{
    for (const Paper &each : papers) {
        if (name.compare(QLatin1StringView(each.name), Qt::CaseInsensitive) == 0)
            return each.size;
    }
    return std::nullopt;
}

// --paper names one paper, once, and goes with --chart.
Message paperError(const QCommandLineParser &parser, const QCommandLineOption &paper, const QCommandLineOption &chart)
{
    const QStringList values = parser.values(paper);
    if (values.isEmpty())
        return {};
    if (values.size() > 1)
        return said(Say::GivenTwice, paper.names().constFirst());
    if (!parser.isSet(chart))
        return said(Say::GoesWith, paper.names().constFirst(), chart.names().constFirst());
    if (!paperNamed(values.constFirst()))
        return said(Say::UnknownPaper, values.constFirst());
    return {};
}

QPageSize::PageSizeId chosenPaper(const QCommandLineParser &parser, const QCommandLineOption &paper)
{
    if (const std::optional<QPageSize::PageSizeId> named = paperNamed(parser.value(paper)))
        return *named;
    return localePaper();
}

// The program's options, described in one of its languages.
struct Options {
    explicit Options(bool russian)
        : help({QStringLiteral("h"), QStringLiteral("help")}, in(Say::HelpOption, russian))
        , version({QStringLiteral("v"), QStringLiteral("version")}, in(Say::VersionOption, russian))
        , chart(QStringLiteral("chart"), in(Say::ChartOption, russian), in(Say::FileValue, russian))
        , paper(QStringLiteral("paper"), in(Say::PaperOption, russian), in(Say::PaperValue, russian))
        , html(QStringLiteral("html"), in(Say::HtmlOption, russian), in(Say::FileValue, russian))
        , site(QStringLiteral("site"), in(Say::SiteOption, russian), in(Say::FolderValue, russian))
    {
        addOptions(parser, help, version, russian);
        parser.addOptions({chart, paper, html, site});
    }

    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption chart;
    QCommandLineOption paper;
    QCommandLineOption html;
    QCommandLineOption site;
};

// What Qt's parser says in its own words, the usage line and its errors, in English and, from
// Qt's own translation, in Russian. Both the translation and the program's name in the help come
// from an application object, which only a program that stops here needs.
struct ParserWords {
    Message error;
    Message help;
};

ParserWords parserWords(Options &english, const QStringList &arguments, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Qt words some errors only when asked for them, in the language of that moment
    ParserWords words {{QString(), english.parser.errorText()}, {QString(), english.parser.helpText()}};
    // without Qt's Russian words, the Russian lines would have Qt's English ones
    words.error.russian = words.error.english;
    words.help.russian = words.help.english;
    if (installQtRussian(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Options russian(true);
        russian.parser.parse(arguments);
        words.error.russian = russian.parser.errorText();
        words.help.russian = russian.parser.helpText();
    }
    return words;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char **argv)
{
    Options options(false);
    const QCommandLineParser &parser = options.parser;
    const std::optional<QStringList> given = commandLineArguments(argc, argv);
    if (!given)
        return UsageStatus;
    const QStringList &arguments = *given;
    if (!options.parser.parse(arguments))
        return usageError(parserWords(options, arguments, argc, argv).error);
    if (!parser.positionalArguments().isEmpty())
        return usageError(said(Say::UnexpectedArgument, parser.positionalArguments().constFirst()));
    if (const Message error = valueAfterEqualsError(arguments); !error.isEmpty())
        return usageError(error);
    const QCommandLineOption &help = options.help;
    const QCommandLineOption &version = options.version;
    const QCommandLineOption &chart = options.chart;
    const QCommandLineOption &paper = options.paper;
    const QCommandLineOption &html = options.html;
    const QCommandLineOption &site = options.site;
    if (parser.isSet(help)) {
        print(stdout, parserWords(options, arguments, argc, argv).help);
        return finishOutput();
    }
    if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("%1 %2\n").arg(QLatin1StringView(ProgramInfo::Command),
                                            QLatin1StringView(ProgramInfo::Version)));
        return finishOutput();
    }
    if (const Message error = fileOptionsError(parser, {chart, html, site}); !error.isEmpty())
        return usageError(error);
    if (const Message error = paperError(parser, paper, chart); !error.isEmpty())
        return usageError(error);
    if (parser.isSet(chart))
        return writeChartFile(parser.value(chart), argv[0], chosenPaper(parser, paper));
    if (parser.isSet(html))
        return writeHtmlFile(parser.value(html), argv[0]);
    if (parser.isSet(site))
        return writeSiteFolder(parser.value(site), argv[0]);
    if (!canOpenDisplay(parser)) {
        printProblem(said(Say::NeedsSession));
        return NoDisplayStatus;
    }
    return std::nullopt;
}
