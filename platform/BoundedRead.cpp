/*
 * Both calls stat the path and judge its kind and size against the limit. ReadBounded then opens
 * it without blocking, judges the opened descriptor again, and reads into a buffer that may grow
 * only up to one byte past the limit, so a file that grows during the read is caught as too large.
 */
#include "platform/BoundedRead.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kz {

namespace {

ReadFailure failureOf(int error)
{
    // Only a missing file or folder counts as Missing; any other error, a refused permission among
    // them, is Unreadable.
    return error == ENOENT || error == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
}

ReadFailure judge(const struct stat& st, qint64 limit)
{
    if (!S_ISREG(st.st_mode))
        return ReadFailure::NotAFile;
    if (st.st_size > limit)
        return ReadFailure::TooLarge;
    return ReadFailure::None;
}

} // namespace

ReadFailure CheckFile(const QString& path, qint64 limit)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failureOf(errno);
    return judge(st, limit);
}

FileRead ReadBounded(const QString& path, qint64 limit)
{
    FileRead out;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened, so that a device is never even opened;
    // and opened without blocking, so that one put there meanwhile cannot hang us.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        out.failure = failureOf(errno);
        return out;
    }
    if ((out.failure = judge(st, limit)) != ReadFailure::None)
        return out;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.failure = failureOf(errno);
        return out;
    }
    // Judged again on the descriptor: the path may have been replaced between stat and open. A
    // failed fstat leaves failure at None, hence the fallback to Unreadable.
    if (::fstat(fd, &st) != 0 || (out.failure = judge(st, limit)) != ReadFailure::None) {
        if (out.failure == ReadFailure::None)
            out.failure = ReadFailure::Unreadable;
        ::close(fd);
        return out;
    }
    // The file may still grow while it is read: one byte past the limit tells.
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // The buffer is full: beyond the limit it stops, otherwise it grows to twice the bytes
        // read plus 4096, capped at limit + 1. Example: limit 100, stat size 10, 11 bytes read, so
        // the buffer grows to min(101, 4118) = 101.
        if (got == bytes.size()) {
            if (got > limit) {
                out.failure = ReadFailure::TooLarge;
                break;
            }
            bytes.resize(std::min<qint64>(limit + 1, 2 * got + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        // A read cut short by a signal is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.failure = ReadFailure::Unreadable;
            break;
        }
        // End of file.
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (out.failure != ReadFailure::None)
        return out;
    if (got > limit) {
        out.failure = ReadFailure::TooLarge;
        return out;
    }
    // Cut to the bytes actually read, with the spare capacity given back.
    bytes.truncate(static_cast<qsizetype>(got));
    bytes.squeeze();
    out.bytes = std::move(bytes);
    return out;
}

} // namespace kz
