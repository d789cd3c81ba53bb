// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

OutputFile::OutputFile(const QString &path)
    : m_path(path)
    , m_replacement(path)
{ }

bool OutputFile::open()
{
    if (m_path == QLatin1StringView("-")) {
        m_isDirect = true;
        if (m_direct.open(stdout, QIODevice::WriteOnly))
            return true;
        m_error = m_direct.errorString();
        return false;
    }
    // a relative name in a folder that is gone would otherwise get a reason that names neither
    if (QDir::isRelativePath(m_path) && QDir::currentPath().isEmpty()) {
        m_error = QStringLiteral("the working folder has been deleted");
        return false;
    }
    const QFileInfo target(m_path); // follows symlinks
    m_isDirect = target.exists() && !target.isFile() && !target.isDir();
    if (!m_isDirect)
        return openRegular();
    m_direct.setFileName(m_path);
    if (m_direct.open(QIODevice::WriteOnly))
        return true;
    m_error = m_direct.errorString();
    return false;
}

bool OutputFile::openRegular()
{
    const QFileInfo target(m_path);
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (target.exists() && !(target.permissions() & anyWrite)) {
        m_error = QStringLiteral("the file is read-only");
        return false;
    }
    if (m_replacement.open(QIODevice::WriteOnly))
        return true;
    // the new file is made beside the old one, so a folder that takes no new file stops even a
    // writable file from being replaced
    const QFileInfo folder(target.absolutePath());
    if (target.isWritable() && folder.exists() && !folder.isWritable())
        m_error = QStringLiteral("its folder is read-only, and the file is replaced by a new one made there");
    else
        m_error = m_replacement.errorString();
    return false;
}

QIODevice &OutputFile::device()
{
    if (m_isDirect)
        return m_direct;
    return m_replacement;
}

bool OutputFile::commit()
{
    if (!m_isDirect) {
        if (m_replacement.commit())
            return true;
        m_error = m_replacement.errorString();
        return false;
    }
    if (m_direct.flush() && m_direct.error() == QFileDevice::NoError)
        return true;
    m_error = m_direct.errorString();
    return false;
}

void OutputFile::cancel()
{
    if (!m_isDirect)
        m_replacement.cancelWriting();
}

QString OutputFile::errorString() const
{
    return m_error;
}
