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

    bool openRegular()
    {
        const QFileInfo target(path);
        constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (target.exists() && !(target.permissions() & anyWrite)) {
            error = QStringLiteral("the file is read-only");
            return false;
        }
        if (replacement.open(QIODevice::WriteOnly))
            return true;
        // the new file is made beside the old one, so a folder that takes no new file stops even
        // a writable file from being replaced
        const QFileInfo folder(target.absolutePath());
        if (target.isWritable() && folder.exists() && !folder.isWritable())
            error = QStringLiteral("its folder is read-only, and the file is replaced by a new one made there");
        else
            error = replacement.errorString();
        return false;
    }

    QString path;
    QFile direct;
    QSaveFile replacement;
    bool isDirect = false;
    QString error;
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
        d->error = d->direct.errorString();
        return false;
    }
    const QFileInfo target(d->path);
    d->isDirect = target.exists() && !target.isFile() && !target.isDir();
    if (!d->isDirect)
        return d->openRegular();
    d->direct.setFileName(d->path);
    if (d->direct.open(QIODevice::WriteOnly))
        return true;
    d->error = d->direct.errorString();
    return false;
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
        d->error = d->replacement.errorString();
        return false;
    }
    if (d->direct.flush() && d->direct.error() == QFileDevice::NoError)
        return true;
    d->error = d->direct.errorString();
    return false;
}

void OutputFile::cancel()
{
    if (!d->isDirect)
        d->replacement.cancelWriting();
}

QString OutputFile::errorString() const
{
    return d->error;
}
