// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal.h"

#include "programinfo.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace {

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

} // namespace

void takeClosedStandardDescriptors()
{
    // open() takes the lowest free number: the closed descriptor's, as those below it are open
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && open("/dev/null", O_RDONLY) == -1)
            return;
    }
}

void print(std::FILE *stream, const QString &text)
{
    const std::string converted = inLocaleCodeSet(text);
    std::fputs(converted.empty() ? text.toUtf8().constData() : converted.c_str(), stream);
}

void printProblem(const char *russian, const char *english, const QString &details)
{
    const QString prefix = QString::fromLatin1(ProgramInfo::Command) + QStringLiteral(": ");
    const QString ending = (details.isEmpty() ? QString() : QStringLiteral(": ") + details) + u'\n';
    const std::string line = inLocaleCodeSet(prefix + QString::fromUtf8(russian) + QStringLiteral("; ")
                                             + QString::fromLatin1(english) + ending);
    if (line.empty())
        print(stderr, prefix + QString::fromLatin1(english) + ending);
    else
        std::fputs(line.c_str(), stderr);
}
