// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfile.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A file descriptor, closed with its owner.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    bool isValid() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd = -1;
};

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isSymlink(const QByteArray &path)
{
    struct stat link {
    };
    return ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
}

// Where an open descriptor's file is, as the kernel found it.
std::optional<QByteArray> pathOf(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), path.data(), size_t(path.size()));
    if (length <= 0 || length >= path.size())
        return std::nullopt;
    path.truncate(length);
    return path;
}

// An extended attribute's value, or the names of them all, each ending in a zero byte; the
// buffer grows for as long as another process makes the value longer.
template<typename Read> std::optional<QByteArray> readAttribute(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        if (const ssize_t length = read(value.data(), size_t(size)); length >= 0)
            return value.first(length);
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Gives the new file `fd` the old file's extended attributes, its ACL among them, where it has
// not the same already (a folder's default ACL, a security label); false where one cannot be set.
bool copyAttributes(const QByteArray &from, int fd)
{
    const std::optional<QByteArray> names
        = readAttribute([&](char *buffer, size_t size) { return ::llistxattr(from.constData(), buffer, size); });
    if (!names)
        return errno == ENOTSUP; // a file system without them
    for (const QByteArray &name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        const std::optional<QByteArray> value = readAttribute(
            [&](char *buffer, size_t size) { return ::lgetxattr(from.constData(), name.constData(), buffer, size); });
        const std::optional<QByteArray> present
            = readAttribute([&](char *buffer, size_t size) { return ::fgetxattr(fd, name.constData(), buffer, size); });
        if (!value)
            return false;
        if (present == value)
            continue;
        if (::fsetxattr(fd, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

// The file is found as the kernel finds it for this process: a link is followed only by open(),
// so that the kernel judges it (fs.protected_symlinks), and a loop is its error. The new file is
// made in the folder of the file the path leads to, and renamed over it there.
struct OutputFile::Private {
    explicit Private(const QString &path)
        : path(QFile::encodeName(path))
    { }

    bool fail(Message reason)
    {
        error = std::move(reason);
        return false;
    }

    bool open()
    {
        Descriptor found(::open(path.constData(), O_PATH | O_CLOEXEC));
        if (!found.isValid() && errno == ENOENT && isSymlink(path))
            return openThroughDanglingLink();
        if (!found.isValid() && errno == ENOENT)
            return openReplacement(path, std::nullopt);
        if (!found.isValid())
            return fail(systemReason(errno));
        struct stat target {
        };
        if (::fstat(found.get(), &target) != 0)
            return fail(systemReason(errno));
        if (S_ISDIR(target.st_mode))
            return fail(said(Say::IsFolder));
        if (!S_ISREG(target.st_mode))
            return openDirect();
        if (!isSymlink(path))
            return openReplacement(path, target);
        return openReplacementThroughLink(found.get(), target);
    }

    // The file the link led the kernel to, open as `fd`, is replaced in its own folder.
    bool openReplacementThroughLink(int fd, const struct stat &target)
    {
        const std::optional<QByteArray> linked = pathOf(fd);
        if (!linked)
            return fail(said(Say::LinkUnreadable));
        return openReplacement(*linked, target);
    }

    // A FIFO or a device takes the bytes as they come; it has nothing to keep whole.
    bool openDirect()
    {
        isDirect = true;
        const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return fail(systemReason(errno));
        if (file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        return fail(lastSystemReason());
    }

    // The kernel, following the link as it would for this process, makes the file it names; that
    // empty file is then replaced as any other, and taken away again where the chart fails.
    bool openThroughDanglingLink()
    {
        const Descriptor made(::open(path.constData(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666));
        if (!made.isValid())
            return fail(systemReason(errno));
        struct stat target {
        };
        if (::fstat(made.get(), &target) != 0)
            return fail(systemReason(errno));
        madeThroughLink = true;
        return openReplacementThroughLink(made.get(), target);
    }

    bool openReplacement(const QByteArray &realPath, const std::optional<struct stat> &target)
    {
        const qsizetype slash = realPath.lastIndexOf('/');
        name = realPath.sliced(slash + 1);
        const QByteArray folderPath = slash < 0 ? QByteArray(".")
            : slash == 0                        ? QByteArray("/")
                                                : realPath.first(slash);
        folder = Descriptor(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder.isValid())
            return fail(systemReason(errno));
        old = target;
        if (old && !isStillThere())
            return fail(said(Say::MovedWhileOpened));
        if (old && !madeThroughLink && !(old->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            return fail(said(Say::ReadOnly));
        if (old && old->st_nlink > 1)
            return fail(said(Say::OtherHardLinks));
        Descriptor made = makeNewFile();
        if (!made.isValid())
            return fail(whyNoNewFile(errno));
        if (old) {
            if (const Message problem = keepWhatIsTheOwners(made.get(), realPath); !problem.isEmpty()) {
                removeNewFile();
                return fail(problem);
            }
        }
        if (file.open(made.get(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            made.release();
            return true;
        }
        removeNewFile();
        return fail(lastSystemReason());
    }

    // Beside the old file, under its name and a random ending; as private as the old one is
    // until that one's mode is given to it.
    Descriptor makeNewFile()
    {
        static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = name + '.';
            for (int i = 0; i < 6; ++i)
                candidate += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
            const int fd = ::openat(folder.get(),
                                    candidate.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                    old ? 0600 : 0666);
            if (fd >= 0) {
                newName = candidate;
                return Descriptor(fd);
            }
            if (errno != EEXIST)
                return {};
        }
        return {};
    }

    Message whyNoNewFile(int why) const
    {
        struct stat there {
        };
        if (why == ENOENT && ::fstat(folder.get(), &there) == 0 && there.st_nlink == 0)
            return said(Say::WorkingFolderDeleted);
        // the new file is made beside the old one, so a folder that takes no new file stops even
        // a writable file from being replaced
        if (old && (why == EACCES || why == EROFS))
            return said(Say::FolderReadOnly);
        return systemReason(why);
    }

    // Whose the file is and who may do what with it, as the old one had it; a new file that cannot
    // keep that would silently give the file to another.
    Message keepWhatIsTheOwners(int fd, const QByteArray &realPath) const
    {
        struct stat made {
        };
        if (::fstat(fd, &made) != 0)
            return systemReason(errno);
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) && ::fchown(fd, old->st_uid, old->st_gid) != 0)
            return said(Say::OwnerNotKept);
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return systemReason(errno);
        if (!copyAttributes(realPath, fd))
            return said(Say::AttributesNotKept);
        return {};
    }

    // The old file is still the one under its name, so that the new one takes the place of what
    // was checked and of nothing else.
    bool isStillThere() const
    {
        struct stat now {
        };
        return ::fstatat(folder.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, *old);
    }

    bool commit()
    {
        if (!file.flush() || file.error() != QFileDevice::NoError)
            return fail(lastSystemReason());
        if (isDirect)
            return true;
        if (::fsync(file.handle()) != 0)
            return fail(systemReason(errno));
        if (old && !isStillThere())
            return fail(said(Say::MovedWhileWritten));
        if (::renameat(folder.get(), newName.constData(), folder.get(), name.constData()) != 0)
            return fail(systemReason(errno));
        newName.clear();
        madeThroughLink = false;
        file.close();
        return true;
    }

    void removeNewFile()
    {
        file.close();
        if (!newName.isEmpty())
            ::unlinkat(folder.get(), newName.constData(), 0);
        newName.clear();
    }

    void cancel()
    {
        removeNewFile();
        if (madeThroughLink && isStillThere())
            ::unlinkat(folder.get(), name.constData(), 0);
        madeThroughLink = false;
    }

    QByteArray path;
    Message error;
    QFile file;
    bool isDirect = false;
    Descriptor folder;
    QByteArray name;
    QByteArray newName;
    std::optional<struct stat> old;
    bool madeThroughLink = false;
};

OutputFile::OutputFile(const QString &path)
    : d(std::make_unique<Private>(path))
{ }

OutputFile::~OutputFile()
{
    d->cancel();
}

bool OutputFile::open()
{
    if (d->path != "-")
        return d->open();
    d->isDirect = true;
    if (d->file.open(stdout, QIODevice::WriteOnly))
        return true;
    return d->fail(lastSystemReason());
}

QIODevice &OutputFile::device()
{
    return d->file;
}

bool OutputFile::commit()
{
    return d->commit();
}

void OutputFile::cancel()
{
    d->cancel();
}

Message OutputFile::error() const
{
    return d->error;
}
