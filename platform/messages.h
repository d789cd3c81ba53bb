// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every line the program writes on a console or a terminal, in its two languages side by side:
// the stream that prints a line picks one (terminal.h), Russian where it can show the whole
// Russian line, English otherwise, so that no line mixes them. Arguments are %1, %2 in both; the
// code pages that have Cyrillic but not « » and the dash (866, KOI8-R) get plain quotes and a
// hyphen in their place.
struct Words {
    const char *russian;
    const char *english;
};

// Words with their arguments filled in, both languages kept until a stream picks one.
struct Message {
    QString russian;
    QString english;

    bool isEmpty() const { return russian.isEmpty() && english.isEmpty(); }
};

Message said(Words words);
Message said(Words words, const QString &argument);
Message said(Words words, const QString &first, const QString &second);
// The same words in both languages: names, numbers, what was typed.
Message asGiven(const QString &text);
// "what: details", each in its language.
Message withDetails(const Message &what, const Message &details);

// Why the system refused, in both languages: an errno value, or on Windows a GetLastError() code.
Message systemReason(unsigned long error);
// The same for errno, or on Windows GetLastError(), as the last failed call left it.
Message lastSystemReason();

namespace Say {
// the command line
inline constexpr Words Description {"Определяет транзисторы в корпусе КТ-26 по кодовой и цветовой маркировке",
                                    "Identifies KT-26 transistors by their code and colour markings"};
inline constexpr Words AlsoQtOptions {".\nПринимает и собственные параметры Qt, такие как %1.",
                                      ".\nAlso takes Qt's own options, such as %1."};
#ifdef Q_OS_WIN
inline constexpr Words QtOptionExamples {"-platform и -style", "-platform and -style"};
#else
inline constexpr Words QtOptionExamples {"-platform, -style и -display", "-platform, -style and -display"};
#endif
inline constexpr Words HelpOption {"Показать эту справку и выйти.", "Print this help and exit."};
inline constexpr Words VersionOption {"Показать версию и выйти.", "Print the version and exit."};
inline constexpr Words FileValue {"файл", "file"};
inline constexpr Words ChartOption {
    "Записать весь каталог в <файл> как таблицу для печати, PDF («-» — стандартный вывод), и выйти. "
    "Дисплей не нужен.",
    "Write the whole catalogue as a printable chart, a PDF, to <file> (- for the standard output) and exit. "
    "Needs no display."};
inline constexpr Words PaperOption {
    "Бумага таблицы: a4 или letter. По умолчанию — бумага языковых настроек (LC_PAPER): letter там, где они "
    "её называют, иначе a4.",
    "The paper of the chart: a4 or letter. By default the locale's (LC_PAPER): letter where it says so, a4 "
    "elsewhere."};
inline constexpr Words PaperValue {"бумага", "size"};
inline constexpr Words HtmlOption {"Записать весь каталог в <файл> как одну самостоятельную веб-страницу для "
                                   "любого браузера и выйти. Дисплей не нужен.",
                                   "Write the whole catalogue as one self-contained web page, for any browser, to "
                                   "<file> and exit. Needs no display."};
inline constexpr Words SiteOption {
    "Записать ту же страницу как сайт для любого веб-хостинга, который телефон может оставить на главном "
    "экране и открывать без сети, в папку <папка> и выйти. Дисплей не нужен.",
    "Write the same page as a site for any web host, which a phone can keep on its home screen and open "
    "offline, into the folder <dir> and exit. Needs no display."};
inline constexpr Words FolderValue {"папка", "dir"};
inline constexpr Words TryHelp {"Подробнее: «%1 --help».", "Try '%1 --help' for more information."};
inline constexpr Words UnexpectedArgument {"Лишний аргумент «%1».", "Unexpected argument '%1'."};
inline constexpr Words ValueAfterSpace {"Значение параметра «%1» пишется после пробела: «-%1 %2».",
                                        "Option '%1' takes its value after a space: '-%1 %2'."};
inline constexpr Words GivenTwice {"Параметр «%1» задан больше одного раза.", "Option '%1' is given more than once."};
inline constexpr Words NeedsFileName {"Параметру «%1» нужно имя файла.", "Option '%1' needs a file name."};
inline constexpr Words NotTogether {"Параметры «%1» и «%2» нельзя задать вместе: файлы пишутся по одному.",
                                    "Options '%1' and '%2' cannot be given together; write one file at a time."};
inline constexpr Words GoesWith {"Параметр «%1» задаётся только вместе с «--%2».", "Option '%1' goes with '--%2'."};
inline constexpr Words UnknownPaper {"Параметр «paper» принимает a4 или letter, а не «%1».",
                                     "Option 'paper' takes a4 or letter, not '%1'."};
inline constexpr Words WriteError {"ошибка записи", "write error"};
inline constexpr Words ArgumentNotUtf8 {"аргумент не в UTF-8, кодировке имён файлов",
                                        "an argument is not in UTF-8, the code set of file names"};

// the session
inline constexpr Words NeedsSession {
    "для работы нужен графический сеанс, а переменные DISPLAY и WAYLAND_DISPLAY не заданы",
    "needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set"};
inline constexpr Words CannotOpenSession {"не удалось открыть графический сеанс",
                                          "could not open the graphical session"};
inline constexpr Words NoScreen {"нет экрана, на котором открыть окно", "there is no screen to open the window on"};
inline constexpr Words ColourDepth {"глубина цвета дисплея не поддерживается",
                                    "the display's colour depth is not supported"};
inline constexpr Words Bits {"%1 бит", "%1 bits"};
inline constexpr Words ScaleIgnored {"масштаб должен быть числом от 1 до 8, он не учтён",
                                     "a scale must be a number from 1 to 8, so it is ignored"};

// what the system gives too little of
inline constexpr Words DisplayLost {"связь с дисплеем потеряна", "the connection to the display was lost"};
inline constexpr Words OutOfMemory {"не хватает памяти", "out of memory"};
inline constexpr Words TooFewDescriptors {"слишком мало файловых дескрипторов", "too few file descriptors"};
inline constexpr Words DescriptorLimit {"ограничение (ulimit -n) — %1, а нужно %2",
                                        "the limit (ulimit -n) is %1, and %2 are needed"};

// a file the command line asks for
inline constexpr Words CannotWriteChart {"не удалось записать таблицу", "cannot write the chart"};
inline constexpr Words CannotWritePage {"не удалось записать страницу", "cannot write the page"};
inline constexpr Words IsFolder {"это папка, а не файл", "Filename refers to a directory"};
inline constexpr Words ReadOnly {"файл только для чтения", "the file is read-only"};
inline constexpr Words FolderReadOnly {"его папка только для чтения, а файл заменяется новым, созданным в ней",
                                       "its folder is read-only, and the file is replaced by a new one made there"};
inline constexpr Words NoFolder {"такой папки нет", "the folder does not exist"};
inline constexpr Words LinkUnreadable {"не удалось узнать, куда ведёт символическая ссылка",
                                       "where the symbolic link leads cannot be read"};
inline constexpr Words MovedWhileOpened {"файл перемещён, пока его открывали",
                                         "the file was moved while it was opened"};
inline constexpr Words MovedWhileWritten {"файл перемещён, пока его записывали",
                                          "the file was moved while it was written"};
inline constexpr Words OtherHardLinks {"у файла есть другие жёсткие ссылки, которые новый файл оставил бы прежними",
                                       "the file has other hard links, which a new file would leave as they are"};
inline constexpr Words WorkingFolderDeleted {"рабочая папка удалена", "the working folder has been deleted"};
inline constexpr Words OwnerNotKept {"новый файл не может сохранить его владельца и группу",
                                     "its owner and group cannot be kept by a new file"};
inline constexpr Words AttributesNotKept {"новый файл не может сохранить его расширенные атрибуты или ACL",
                                          "its extended attributes or ACL cannot be kept by a new file"};
inline constexpr Words PdfWriterFailed {"не удалось создать PDF", "the PDF writer failed"};
inline constexpr Words PdfUnreadable {"библиотека PDF не смогла прочесть записанный PDF",
                                      "the PDF library could not read the PDF written"};
// Qt's warnings have no Russian words: the Russian line says only that Qt failed
inline constexpr Words QtWarning {"Qt не смог записать файл", "%1"};
} // namespace Say
