// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

// A file written on request from the command line (`--chart FILE`), so that nothing but what was
// named changes, and only as it was asked:
// - "-" is the standard output;
// - a FIFO, a device or /dev/stdout is written into, never replaced: its reader or the device
//   takes the bytes;
// - a symlink is written through to the file it names;
// - a regular file is written beside under another name and renamed over the old one once
//   complete, so that it is replaced whole or not at all; a read-only one is refused, even for root.
// Open it, write into device(), then commit() or cancel(); on failure errorString() says why.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);

    bool open();
    QIODevice &device();
    bool commit();
    void cancel();
    QString errorString() const;

private:
    bool openRegular();

    QString m_path;
    QFile m_direct;
    QSaveFile m_replacement;
    bool m_isDirect = false;
    QString m_error;
};
