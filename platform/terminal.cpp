// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal.h"

#include "programinfo.h"

#include <clocale>
#include <string>

#ifdef Q_OS_WIN
#include "classiclook.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

#include <windows.h>
#else
#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
HANDLE handleOf(std::FILE *stream)
{
    return GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode);
}

// Where a console is, a file or a pipe is read back in it (type, more) in its output code page;
// elsewhere in the system's.
UINT outputCodePage()
{
    const UINT console = GetConsoleOutputCP();
    return console ? console : GetACP();
}

// The text in that code page; empty where the code page lacks a character, which Windows would
// otherwise turn into a look-alike or "?".
std::string inLocaleCodeSet(const QString &text)
{
    const UINT codePage = outputCodePage();
    if (codePage == CP_UTF8)
        return text.toUtf8().toStdString();
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL lost = FALSE;
    const int size
        = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr, 0, nullptr, &lost);
    std::string bytes(size, '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(), size, nullptr, &lost);
    return lost ? std::string() : bytes;
}

bool isStream(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A console shows every character, whatever its code page, and so does a message box.
bool canShow(std::FILE *stream, const QString &text)
{
    const HANDLE handle = handleOf(stream);
    return isConsole(handle) || !isStream(handle) || text.isEmpty() || !inLocaleCodeSet(text).empty();
}

// The help as a table, its options in the first column, their descriptions in the second, so
// that the columns stay aligned in any font; other lines span both.
QString asTable(const QString &text)
{
    static const QRegularExpression option(QStringLiteral("^  (\\S.*?)  +(\\S.*)$"));
    static const QRegularExpression continued(QStringLiteral("^   +(\\S.*)$"));
    QString rows;
    for (const QString &line : text.split(u'\n')) {
        if (const QRegularExpressionMatch cells = option.match(line); cells.hasMatch()) {
            rows += QStringLiteral("<tr><td nowrap>%1</td><td>%2")
                        .arg(cells.captured(1).toHtmlEscaped(), cells.captured(2).toHtmlEscaped());
        } else if (const QRegularExpressionMatch more = continued.match(line); more.hasMatch()) {
            rows += u' ' + more.captured(1).toHtmlEscaped();
        } else {
            rows += QStringLiteral("<tr><td colspan=2>%1")
                        .arg(line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped());
        }
    }
    return QStringLiteral("<table cellspacing=0 cellpadding=1>%1</table>").arg(rows);
}

// Started from Explorer or a shortcut, the program has no stream to write to: the text goes to a
// message box. Qt's box, which shows the help as a table in the program's own look and face,
// needs an application object of its own, which only a program that has none yet can make;
// later, Windows' own box shows the text.
void showInWindow(std::FILE *stream, const QString &text)
{
    const QString title = QString::fromLatin1(ProgramInfo::Title);
    if (QCoreApplication::instance()) {
        MessageBoxW(nullptr,
                    qUtf16Printable(text),
                    qUtf16Printable(title),
                    stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION);
        return;
    }
    int argc = 1;
    char *argv[] = {const_cast<char *>(ProgramInfo::Command), nullptr};
    QApplication app(argc, argv);
    applyClassicLook(app);
    QMessageBox box(stream == stderr ? QMessageBox::Critical : QMessageBox::Information, title, QString());
    box.setTextFormat(Qt::RichText);
    box.setText(asTable(text.trimmed()));
    box.exec();
}

// A console is written in UTF-16, which it shows whatever its code page; a pipe or a file gets
// the console's output code page (or the system's, without a console), or UTF-8 where that lacks
// a character.
void write(std::FILE *stream, const QString &text)
{
    const HANDLE handle = handleOf(stream);
    if (isConsole(handle)) {
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else if (isStream(handle)) {
        const std::string bytes = inLocaleCodeSet(text);
        std::fputs(bytes.empty() ? text.toUtf8().constData() : bytes.c_str(), stream);
        std::fflush(stream);
    } else {
        showInWindow(stream, text);
    }
}

// Windows hands a program its command line as one wide string, and argv in the system's code
// page, which would lose the letters it lacks ("таблица.pdf" in an English Windows); "/?" asks
// for the help there.
std::optional<QStringList> argumentsOf(int, char **)
{
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    std::replace(arguments.begin(), arguments.end(), QStringLiteral("/?"), QStringLiteral("--help"));
    return arguments;
}
#else
// Qt 6 takes every locale for UTF-8, so the conversion to another code set, such as KOI8-R, is
// done here. Empty where the code set lacks a character of the text.
std::string inLocaleCodeSet(const QString &text)
{
    std::setlocale(LC_CTYPE, "");
    QByteArray utf8 = text.toUtf8();
    const iconv_t converter = iconv_open(nl_langinfo(CODESET), "UTF-8");
    if (converter == iconv_t(-1)) // NOLINT(performance-no-int-to-ptr): iconv_open says so on failure
        return utf8.toStdString();
    std::string converted(utf8.size() * 4, '\0');
    char *in = utf8.data();
    char *out = converted.data();
    size_t inLeft = utf8.size();
    size_t outLeft = converted.size();
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1);
    iconv_close(converter);
    converted.resize(whole ? converted.size() - outLeft : 0);
    return converted;
}

bool canShow(std::FILE *, const QString &text)
{
    return text.isEmpty() || !inLocaleCodeSet(text).empty();
}

// The text in the locale's code set, or as UTF-8 where that lacks a character.
void write(std::FILE *stream, const QString &text)
{
    const std::string converted = inLocaleCodeSet(text);
    std::fputs(converted.empty() ? text.toUtf8().constData() : converted.c_str(), stream);
}

// A file name is the bytes given: one that the file-name code set cannot carry back would be
// written under another name.
std::optional<QStringList> argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QFile::decodeName(argv[i]);
        if (QFile::encodeName(argument) != argv[i]) {
            printProblem(said(Say::ArgumentNotUtf8), asGiven(bytesInWords(argv[i])));
            return std::nullopt;
        }
        arguments << argument;
    }
    return arguments;
}

// Every message but Qt's notice that it has taken the locale for UTF-8, as Qt's own handler
// would write it.
void withoutLocaleNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("Detected locale \"")))
        std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(), stderr);
}
#endif

} // namespace

void takeClosedStandardDescriptors()
{
#ifndef Q_OS_WIN // a Windows program's streams are handles, which no connection takes over
    // open() takes the lowest free number: the closed descriptor's, as those below it are open
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && open("/dev/null", O_RDONLY) == -1)
            return;
    }
#endif
}

void settleQtLocale([[maybe_unused]] char *command)
{
#ifndef Q_OS_WIN
    std::setlocale(LC_CTYPE, "");
    if (qstricmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    const QtMessageHandler before = qInstallMessageHandler(withoutLocaleNotice);
    int argc = 1;
    char *argv[] = {command, nullptr};
    {
        const QCoreApplication once(argc, argv);
    }
    qInstallMessageHandler(before);
#endif
}

void print(std::FILE *stream, const QString &text)
{
    write(stream, text);
}

std::optional<QStringList> commandLineArguments(int argc, char **argv)
{
    return argumentsOf(argc, argv);
}

QString escapedControls(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            escaped += QString::asprintf("\\x%02X", c.unicode());
        else
            escaped += c;
    }
    return escaped;
}

QString bytesInWords(const QByteArray &bytes)
{
    QString words;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7F)
            words += QLatin1Char(byte);
        else
            words += QString::asprintf("\\x%02X", code);
    }
    return words;
}

QString withCommand(const QString &text)
{
    return QString::fromLatin1(ProgramInfo::Command) + QStringLiteral(": ") + text + u'\n';
}

// Code pages such as 866 and KOI8-R have Cyrillic but neither « » nor the dash, which Qt's Russian
// words use too.
QString withPlainPunctuation(QString text)
{
    return text.replace(u'«', u'"').replace(u'»', u'"').replace(u'—', u'-');
}

QString shown(std::FILE *stream, const Message &text)
{
    if (canShow(stream, text.russian))
        return text.russian;
    const QString plain = withPlainPunctuation(text.russian);
    return canShow(stream, plain) ? plain : text.english;
}

void print(std::FILE *stream, const Message &text)
{
    write(stream, shown(stream, text));
}

void printProblem(const Message &problem, const Message &details)
{
    const Message line = withDetails(problem, details);
    print(stderr, Message {withCommand(escapedControls(line.russian)), withCommand(escapedControls(line.english))});
}
