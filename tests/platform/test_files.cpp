// Files read as they are found: a regular file within its limit is read
// whole; anything else is refused for what it is, before it is read, and a
// FIFO or a device never holds the reader up. Moving aside never replaces.
#include "platform/Platform.h"
#include "support/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kz;

TEST(FileStore, ReadsOnlyARegularFileWithinItsLimit)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    test::writeAll(d + "/small", "seven bytes");
    test::writeAll(d + "/empty", "");
    test::writeAll(d + "/exact", QByteArray(100, 'x'));
    test::writeAll(d + "/one-over", QByteArray(101, 'x'));
    // Sparse: 300 MB on paper, nothing on disk.
    QFile huge(d + "/huge");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(300LL * 1000 * 1000));
    huge.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600), 0);
    QFile::link("/dev/zero", d + "/device");
    QFile::link(d + "/small", d + "/link-to-small");
    const struct {
        const char* name;
        ReadFailure failure;
        qsizetype size;
    } cases[] = {
        {"small", ReadFailure::None, 11},
        {"empty", ReadFailure::None, 0},
        {"exact", ReadFailure::None, 100},
        {"link-to-small", ReadFailure::None, 11},
        {"one-over", ReadFailure::TooLarge, 0},
        {"huge", ReadFailure::TooLarge, 0},
        {"fifo", ReadFailure::NotAFile, 0}, // would block an ordinary open for good
        {"device", ReadFailure::NotAFile, 0},
        {".", ReadFailure::NotAFile, 0},
        {"missing", ReadFailure::Missing, 0},
        {"small/inside", ReadFailure::Missing, 0},
    };
    FileStore store;
    for (const auto& c : cases) {
        const QString path = d + "/" + c.name;
        const FileRead read = store.read(path, 100);
        EXPECT_EQ(read.failure, c.failure) << c.name;
        EXPECT_EQ(CheckFile(path, 100), c.failure) << c.name;
        EXPECT_EQ(bool(read), c.failure == ReadFailure::None) << c.name;
        if (read) {
            EXPECT_EQ(read.bytes->size(), c.size) << c.name;
        }
    }
}

TEST(FileStore, MovingAsideNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    test::writeAll(d + "/a", "A");
    test::writeAll(d + "/b", "B");
    FileStore store;
    EXPECT_EQ(store.moveAside(d + "/a", d + "/b"), MoveAside::Taken);
    EXPECT_EQ(test::readAll(d + "/b"), "B");
    EXPECT_EQ(store.moveAside(d + "/a", d + "/c"), MoveAside::Moved);
    EXPECT_EQ(test::readAll(d + "/c"), "A");
    EXPECT_FALSE(QFile::exists(d + "/a"));
    EXPECT_EQ(store.moveAside(d + "/a", d + "/d"), MoveAside::Failed);
}
