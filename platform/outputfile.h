// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages.h"

#include <QString>

#include <memory>

class QIODevice;

// A file written on request from the command line (`--chart FILE`), so that nothing but what was
// named changes, and only as it was asked:
// - "-" is the standard output;
// - a FIFO, a device or /dev/stdout is written into, never replaced: its reader or the device
//   takes the bytes;
// - a symlink is written through to the file it names, where the system would follow it for this
//   process (not, say, another user's link in a sticky folder such as /tmp);
// - a regular file is written beside under another name and renamed over the old one once
//   complete, so that it is replaced whole or not at all; the new one keeps the old one's owner,
//   group, mode, ACL and extended attributes, and where it could not, or where the old one has
//   other hard links, which would keep the old content, the file is refused. A read-only file
//   is refused, even for root.
// Open it, write into device(), then commit() or cancel(); on failure error() says why.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool open();
    QIODevice &device();
    bool commit();
    void cancel();
    Message error() const;

private:
    struct Private; // each system's own way to find and replace a file
    std::unique_ptr<Private> d;
};
