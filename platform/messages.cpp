// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace {

// The reasons a file write meets, in both languages; the English ones are the system's own
// words, so that a line reads as the system's other programs say it.
#ifdef Q_OS_WIN
constexpr std::pair<unsigned long, Words> Reasons[] = {
    {ERROR_FILE_NOT_FOUND, {"файл не найден", "The system cannot find the file specified."}},
    {ERROR_PATH_NOT_FOUND, {"путь не найден", "The system cannot find the path specified."}},
    {ERROR_ACCESS_DENIED, {"отказано в доступе", "Access is denied."}},
    {ERROR_SHARING_VIOLATION,
     {"файл занят другой программой",
      "The process cannot access the file because it is "
      "being used by another process."}},
    {ERROR_LOCK_VIOLATION,
     {"часть файла заблокирована другой программой",
      "The process cannot access the file "
      "because another process has locked a "
      "portion of the file."}},
    {ERROR_WRITE_PROTECT, {"носитель защищён от записи", "The media is write protected."}},
    {ERROR_DISK_FULL, {"на диске недостаточно места", "There is not enough space on the disk."}},
    {ERROR_HANDLE_DISK_FULL, {"диск заполнен", "The disk is full."}},
    {ERROR_INVALID_NAME,
     {"недопустимое имя файла или папки",
      "The filename, directory name, or volume label "
      "syntax is incorrect."}},
    {ERROR_FILENAME_EXCED_RANGE, {"слишком длинное имя файла", "The filename or extension is too long."}},
    {ERROR_INVALID_HANDLE, {"неверный дескриптор", "The handle is invalid."}},
    {ERROR_NO_DATA, {"канал закрывается", "The pipe is being closed."}},
    {ERROR_BROKEN_PIPE, {"канал закрыт", "The pipe has been ended."}},
};
// A code with no row above still gets a line in both languages, with its decimal number in place
// of %1.
constexpr Words UnknownReason {"ошибка Windows %1", "Windows error %1"};
#else
// Keyed by the errno macros, so the rows hold whatever numbers the platform gives them.
// systemReason() searches from the top, so a code needs one row only.
constexpr std::pair<unsigned long, Words> Reasons[] = {
    {ENOENT, {"нет такого файла или каталога", "No such file or directory"}},
    {EACCES, {"отказано в доступе", "Permission denied"}},
    {EPERM, {"операция не позволена", "Operation not permitted"}},
    {EROFS, {"файловая система только для чтения", "Read-only file system"}},
    {ENOSPC, {"на устройстве не осталось места", "No space left on device"}},
    {EDQUOT, {"превышена дисковая квота", "Disk quota exceeded"}},
    {EFBIG, {"файл слишком велик", "File too large"}},
    {EISDIR, {"это каталог", "Is a directory"}},
    {ENOTDIR, {"это не каталог", "Not a directory"}},
    {ELOOP, {"слишком много уровней символических ссылок", "Too many levels of symbolic links"}},
    {ENAMETOOLONG, {"слишком длинное имя файла", "File name too long"}},
    {EMFILE, {"слишком много открытых файлов", "Too many open files"}},
    {ENFILE, {"слишком много открытых файлов в системе", "Too many open files in system"}},
    {EBADF, {"неверный дескриптор файла", "Bad file descriptor"}},
    {EIO, {"ошибка ввода-вывода", "Input/output error"}},
    {EPIPE, {"обрыв канала", "Broken pipe"}},
    {ETXTBSY, {"текстовый файл занят", "Message file busy"}},
    {EBUSY, {"устройство или ресурс занято", "Device or resource busy"}},
    {EXDEV, {"неверная ссылка между устройствами", "Invalid cross-device link"}},
    {ENXIO, {"нет такого устройства или адреса", "No such device or address"}},
    {ENOMEM, {"не хватает памяти", "Cannot allocate memory"}},
};
// The Russian half is what a reader gets for a code without a row; the English half stays only
// where systemReason() cannot get the C library's words.
constexpr Words UnknownReason {"системная ошибка %1", "system error %1"};
#endif

} // namespace

// The literals are decoded as UTF-8 whatever the locale. Nothing is filled in here, so a %1 in the
// words would stay in the text.
Message said(Words words)
{
    return {QString::fromUtf8(words.russian), QString::fromUtf8(words.english)};
}

// The one argument goes into both languages as it is, so it should be something that needs no
// translation, such as a number or a name.
Message said(Words words, const QString &argument)
{
    return {QString::fromUtf8(words.russian).arg(argument), QString::fromUtf8(words.english).arg(argument)};
}

Message said(Words words, const QString &first, const QString &second)
{
    // Both arguments go in at one pass, so a marker inside the first is left alone: with "a%2" and
    // "b", '%1' and '%2' become 'a%2' and 'b', where two chained arg() calls would give 'ab' and
    // 'b'.
    return {QString::fromUtf8(words.russian).arg(first, second), QString::fromUtf8(words.english).arg(first, second)};
}

Message asGiven(const QString &text)
{
    // The text is not searched for markers, so a percent sign in a file name survives.
    return {text, text};
}

Message withDetails(const Message &what, const Message &details)
{
    if (details.isEmpty())
        return what;
    const auto joined = [](const QString &first, const QString &second) {
        // Message::isEmpty() is true only when both languages are empty, so one of them can still
        // be missing here; the half that exists then stands alone, without a stray colon.
        if (first.isEmpty() || second.isEmpty())
            return first + second;
        return first + QStringLiteral(": ") + second;
    };
    return {joined(what.russian, details.russian), joined(what.english, details.english)};
}

// Call it straight after the failed call: any system or library call in between may replace the
// stored code.
Message lastSystemReason()
{
#ifdef Q_OS_WIN
    return systemReason(GetLastError());
#else
    return systemReason(errno);
#endif
}

// A code in the table gets its words from there; any other is built from UnknownReason. On Linux
// EINVAL, 22, has no row: the Russian line ends in the number 22 and the English one is "Invalid
// argument".
Message systemReason(unsigned long error)
{
    for (const auto &[code, words] : Reasons) {
        if (code == error)
            return said(words);
    }
#ifdef Q_OS_WIN
    return said(UnknownReason, QString::number(error));
#else
    // the C library's English words, whatever the locale, where the table has none
    const locale_t english = newlocale(LC_MESSAGES_MASK, "C", locale_t(nullptr));
    // Filled in first, so that both languages have a text even if newlocale() failed and returned
    // null.
    Message reason = said(UnknownReason, QString::number(error));
    if (english) {
        // Copied into a QString before the locale is freed, since freelocale() may invalidate the
        // string strerror_l() returned.
        reason.english = QString::fromLocal8Bit(strerror_l(int(error), english));
        freelocale(english);
    }
    return reason;
#endif
}
