// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headlessfile.h"

#include "fonts.h"
#include "outputfile.h"
#include "terminal.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int WriteErrorStatus = 1;

int cannotWrite(Words problem, const QString &path, const Message &reason)
{
    printProblem(said(problem), withDetails(asGiven(path), reason));
    return WriteErrorStatus;
}

#ifndef Q_OS_WIN
// Every Qt application looks into its runtime folder as it starts (for a Flatpak's mark), and
// where XDG_RUNTIME_DIR names no private folder of this user's, Qt warns and makes one, in /tmp
// or where the variable points. A file written without a window needs none: it is given a
// private one of its own for its life, taken away with it, and the variable is as it was.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder()
    {
        struct stat folder {
        };
        const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
        if (!given.isEmpty() && ::stat(given.constData(), &folder) == 0 && S_ISDIR(folder.st_mode)
            && folder.st_uid == ::geteuid() && (folder.st_mode & 07777) == 0700)
            return;
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid())
            return;
        m_given = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? std::optional(given) : std::nullopt;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
    }
    ~PrivateRuntimeFolder()
    {
        if (!m_folder || !m_folder->isValid())
            return;
        if (m_given)
            qputenv("XDG_RUNTIME_DIR", *m_given);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::optional<QByteArray> m_given;
};
#endif

// Qt warns where what it writes may not be whole (a PDF stream it could not compress, say): a
// file it warned about while writing has not been written, and Qt's first word is the reason. What
// it says as the application starts (a font folder it lacks) spoils no file. Nothing of Qt's
// reaches the terminal but in that line; where Qt cannot go on, the line is said before the end.
class QtWarnings
{
public:
    QtWarnings(Words problem, const QString &path)
        : m_previous(qInstallMessageHandler(&keep))
    {
        s_problem = problem;
        s_path = path;
    }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    QtWarnings(const QtWarnings &) = delete;
    QtWarnings &operator=(const QtWarnings &) = delete;

    static void watchTheWrite()
    {
        s_watching = true;
        s_first = {};
    }
    static Message first() { return s_first; }

private:
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtFatalMsg) {
            cannotWrite(s_problem, s_path, said(Say::QtWarning, message));
            std::_Exit(WriteErrorStatus);
        }
        if (s_watching && type != QtDebugMsg && type != QtInfoMsg && s_first.isEmpty())
            s_first = said(Say::QtWarning, message);
    }

    static inline Words s_problem {};
    static inline QString s_path;
    static inline bool s_watching = false;
    static inline Message s_first;
    QtMessageHandler m_previous;
};

// Runs `write` inside an application of its own that needs no display, with the windows' face
// provided; Qt's warnings go into the line said for `path`.
int withoutWindow(const QString &path, const char *command, Words problem, const std::function<int()> &write)
{
#ifndef Q_OS_WIN // no display is needed; Windows always has its own, with its fonts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // past a file-size limit a write fails as on a full disk, and the old file stays
    std::signal(SIGXFSZ, SIG_IGN);
    const PrivateRuntimeFolder runtimeFolder;
#endif
    // nothing of the command line but the program's name, so that no -platform or -display
    // given for the window can make the file look for a display
    int argc = 1;
    char *argv[] = {const_cast<char *>(command), nullptr};
    const QtWarnings warnings(problem, path);
    const QGuiApplication app(argc, argv);
    Fonts::provideSansSerif();
    QtWarnings::watchTheWrite();
    return write();
}

} // namespace

Message writeAll(QIODevice &device, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return lastSystemReason();
        done += written;
    }
    return {};
}

int writeWithoutWindow(const QString &path, const char *command, Words problem,
                       const std::function<Message(QIODevice &)> &write)
{
    // opened first, so that a file that cannot be written is the one thing said
    OutputFile file(path);
    if (!file.open())
        return cannotWrite(problem, path, file.error());
    return withoutWindow(path, command, problem, [&] {
        Message failure = write(file.device());
        if (failure.isEmpty())
            failure = QtWarnings::first();
        if (!failure.isEmpty()) {
            file.cancel();
            return cannotWrite(problem, path, failure);
        }
        if (!file.commit())
            return cannotWrite(problem, path, file.error());
        return 0;
    });
}

int writeFilesWithoutWindow(const QStringList &paths, const char *command, Words problem,
                            const std::function<QList<QByteArray>()> &contents)
{
    // all opened first, so that none is written where one of them cannot be
    std::vector<std::unique_ptr<OutputFile>> files;
    for (const QString &path : paths) {
        files.push_back(std::make_unique<OutputFile>(path));
        if (!files.back()->open())
            return cannotWrite(problem, path, files.back()->error());
    }
    return withoutWindow(paths.constFirst(), command, problem, [&] {
        const QList<QByteArray> bytes = contents();
        if (const Message failure = QtWarnings::first(); !failure.isEmpty())
            return cannotWrite(problem, paths.constFirst(), failure);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (const Message failure = writeAll(files[i]->device(), bytes[i]); !failure.isEmpty())
                return cannotWrite(problem, paths[i], failure);
        }
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (!files[i]->commit())
                return cannotWrite(problem, paths[i], files[i]->error());
        }
        return 0;
    });
}
