// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

// Windows has neither sticky folders nor owners that a new file would lose, and QSaveFile
// replaces a file as its users expect there.
struct OutputFile::Private {
    explicit Private(const QString &path)
        : path(path)
        , replacement(path)
    { }

    // Qt would say Windows' words in the system's language, or its own in English: what the
    // program can tell beforehand is said in its own words, the rest by Windows' error code.
    bool openRegular()
    {
        const QFileInfo target(path);
        const QFileInfo folder(target.absolutePath());
        constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (target.isDir())
            return fail(said(Say::IsFolder));
        if (!folder.isDir())
            return fail(said(Say::NoFolder));
        if (target.exists() && !(target.permissions() & anyWrite))
            return fail(said(Say::ReadOnly));
        if (replacement.open(QIODevice::WriteOnly))
            return true;
        const Message reason = lastSystemReason();
        // the new file is made beside the old one, so a folder that takes no new file stops even
        // a writable file from being replaced
        if (target.isWritable() && !folder.isWritable())
            return fail(said(Say::FolderReadOnly));
        return fail(reason);
    }

    bool fail(const Message &reason)
    {
        error = reason;
        return false;
    }

    QString path;
    QFile direct;
    QSaveFile replacement;
    bool isDirect = false;
    Message error;
};

OutputFile::OutputFile(const QString &path)
    : d(std::make_unique<Private>(path))
{ }

OutputFile::~OutputFile() = default;

bool OutputFile::open()
{
    if (d->path == QLatin1StringView("-")) {
        d->isDirect = true;
        if (d->direct.open(stdout, QIODevice::WriteOnly))
            return true;
        return d->fail(lastSystemReason());
    }
    const QFileInfo target(d->path);
    d->isDirect = target.exists() && !target.isFile() && !target.isDir();
    if (!d->isDirect)
        return d->openRegular();
    d->direct.setFileName(d->path);
    if (d->direct.open(QIODevice::WriteOnly))
        return true;
    return d->fail(lastSystemReason());
}

QIODevice &OutputFile::device()
{
    if (d->isDirect)
        return d->direct;
    return d->replacement;
}

bool OutputFile::commit()
{
    if (!d->isDirect) {
        if (d->replacement.commit())
            return true;
        return d->fail(lastSystemReason());
    }
    if (d->direct.flush() && d->direct.error() == QFileDevice::NoError)
        return true;
    return d->fail(lastSystemReason());
}

void OutputFile::cancel()
{
    if (!d->isDirect)
        d->replacement.cancelWriting();
}

Message OutputFile::error() const
{
    return d->error;
}
