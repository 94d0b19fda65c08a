#pragma once
// Reading a file that anyone could have put there: its kind and size are
// looked at before a byte is read, it is never opened in a way that could
// block (a FIFO, a device), and no more than the limit is ever taken in.

#include <QByteArray>
#include <QString>
#include <optional>

namespace kz {

enum class ReadFailure {
    None,
    Missing,    // no such file (nor the folder it would be in)
    NotAFile,   // a folder, FIFO, socket or device
    TooLarge,   // over the limit
    Unreadable, // no permission, an I/O error
};

struct FileRead {
    std::optional<QByteArray> bytes;
    ReadFailure failure = ReadFailure::None;
    explicit operator bool() const { return bytes.has_value(); }
};

// The whole file when it is a regular file of at most limit bytes.
FileRead ReadBounded(const QString& path, qint64 limit);

// What ReadBounded would refuse for, without opening the file: None when it
// is a regular file within the limit or there is nothing there (Missing).
ReadFailure CheckFile(const QString& path, qint64 limit);

} // namespace kz
