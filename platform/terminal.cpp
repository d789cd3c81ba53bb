// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal.h"

#include "programinfo.h"

#include <clocale>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows programs are given their text in the system's code page.
std::string inLocaleCodeSet(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

// A program of the GUI subsystem has no console of its own: the streams it was handed (a pipe or
// a file), else the console it was started from.
bool reachesTerminal(std::FILE *stream)
{
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN)
        return true;
    return AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stream);
}

// The text where the person sees it: the terminal, else a message box.
void write(std::FILE *stream, const std::string &bytes, const QString &text)
{
    if (reachesTerminal(stream)) {
        std::fputs(bytes.c_str(), stream);
        std::fflush(stream);
        return;
    }
    MessageBoxW(nullptr,
                qUtf16Printable(text),
                qUtf16Printable(QString::fromLatin1(ProgramInfo::Title)),
                stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION);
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

void write(std::FILE *stream, const std::string &bytes, const QString &)
{
    std::fputs(bytes.c_str(), stream);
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

void print(std::FILE *stream, const QString &text)
{
    const std::string converted = inLocaleCodeSet(text);
    write(stream, converted.empty() ? text.toUtf8().toStdString() : converted, text);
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

void printProblem(const char *russian, const char *english, const QString &details)
{
    const QString ending = details.isEmpty() ? QString() : QStringLiteral(": ") + escapedControls(details);
    const QString whole
        = withCommand(QString::fromUtf8(russian) + QStringLiteral("; ") + QString::fromLatin1(english) + ending);
    const std::string line = inLocaleCodeSet(whole);
    if (line.empty())
        print(stderr, withCommand(QString::fromLatin1(english) + ending));
    else
        write(stderr, line, whole);
}
