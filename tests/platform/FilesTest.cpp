// Reading only regular files of a bounded size, and replacing a file only
// when every write, the last one included, reached the disk.

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "support/SmallDisk.h"

namespace {

// A file that cannot be opened gives "<missing>", so it never equals expected contents, even empty
// ones.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// These asserts leave only this helper; the calling test goes on and fails later on the contents.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A ten-byte file is read whole at a limit of 10 and is TooLarge at 9. A pipe, a link to it,
// /dev/zero and a folder each give NotRegular with no bytes. A missing path and the empty path
// give CannotOpen.
TEST(Files, OnlyRegularFilesOfTheAllowedSizeAreRead) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("ten.txt"), "0123456789");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("ten.txt"), dir.filePath("link.txt")));
    // The links show that a link is judged by its target: link.txt reads like ten.txt, while
    // link-to-pipe is refused.
    ASSERT_TRUE(QFile::link(dir.filePath("pipe"), dir.filePath("link-to-pipe")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        QString path;
        qint64 maxBytes;
        plat::ReadStatus status;
        QByteArray bytes;
    } cases[] = {
        {dir.filePath("ten.txt"), 10, plat::ReadStatus::Read, "0123456789"},
        {dir.filePath("link.txt"), 10, plat::ReadStatus::Read, "0123456789"},
        {dir.filePath("ten.txt"), 9, plat::ReadStatus::TooLarge, {}},
        // None of these may block or read without end.
        {dir.filePath("pipe"), 10, plat::ReadStatus::NotRegular, {}},
        {dir.filePath("link-to-pipe"), 10, plat::ReadStatus::NotRegular, {}},
        {"/dev/zero", 10, plat::ReadStatus::NotRegular, {}},
        {dir.filePath("folder"), 10, plat::ReadStatus::NotRegular, {}},
        {dir.filePath("missing.txt"), 10, plat::ReadStatus::CannotOpen, {}},
        {"", 10, plat::ReadStatus::CannotOpen, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const plat::FileContents read = plat::ReadRegularFile(c.path, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
    }
    // reason carries the system's text for the failed open.
    EXPECT_EQ(plat::ReadRegularFile(dir.filePath("missing.txt"), 10).reason, "No such file or directory");
}

// A device that takes limit bytes, in writes of at most chunk bytes, and
// then fails: with an error text of its own, or with errno alone, as Qt's
// file devices do after a short write ("Unknown error").
class FailingDevice final : public QIODevice {
public:
    // Opened in the constructor so that writes reach writeData at once.
    FailingDevice(qint64 limit, qint64 chunk, bool ownText) : m_limit(limit), m_chunk(chunk), m_ownText(ownText) {
        open(QIODevice::WriteOnly);
    }
    // Every byte accepted so far, compared after each case with the prefix the limit allows.
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Each call takes min(len, room, chunk), and once room is gone it fails. It always sets errno
    // to ENOSPC but sets an error string only when m_ownText. Example with limit 990 and chunk
    // 100: nine writes of 100, one of 90, then a failing call.
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 room = m_limit - written.size();
        if (room <= 0) {
            if (m_ownText) setErrorString(QStringLiteral("Device is on fire"));
            errno = ENOSPC;
            return -1;
        }
        const qint64 n = std::min({len, room, m_chunk});
        written.append(data, n);
        return n;
    }

private:
    qint64 m_limit, m_chunk;
    bool m_ownText;
};

// WriteAll gives "" when every byte was taken, through however many short writes. Otherwise it
// gives the failing device's own text, or the system's text for errno when the device has none, as
// in the limit 0 case.
TEST(Files, WriteAllRetriesShortWritesAndReportsTheFailingOne) {
    const QByteArray bytes(1000, 'x');
    struct Case {
        const char* what;
        qint64 limit, chunk;
        bool ownText;
        QString reason;
    } cases[] = {
        {"all taken in one write", 1000, 1000, true, ""},
        {"all taken in short writes", 1000, 64, true, ""},
        {"the last write fails", 999, 1000, true, "Device is on fire"},
        {"short writes, then the last fails", 990, 100, true, "Device is on fire"},
        {"the device has no text: the system's", 999, 1000, false, "No space left on device"},
        {"nothing taken at all", 0, 1000, false, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FailingDevice device(c.limit, c.chunk, c.ownText);
        EXPECT_EQ(plat::WriteAll(device, bytes), c.reason);
        // Exactly limit bytes are kept: 999 of 1000 when the last write fails, none at limit 0.
        EXPECT_EQ(device.written, bytes.left(c.limit));
    }
}

// A save file whose last write fails, as a full disk fails it.
class LastWriteFails final : public QSaveFile {
public:
    LastWriteFails(const QString& path, qint64 total) : QSaveFile(path), m_total(total) {}

protected:
    // Any write that would bring the count to m_total fails before passing bytes on, so with a
    // total of 100 the 100th byte is never written; earlier writes go on to QSaveFile.
    qint64 writeData(const char* data, qint64 len) override {
        if (m_written + len >= m_total) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_written += len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 m_total;
    qint64 m_written = 0;
};

// After the failed write the earlier text must be unchanged, and the folder must hold only
// design.txt, so no new file is left beside it.
TEST(Files, ALastWriteThatFailsLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("design.txt");
    WriteFile(path, "EARLIER FILE\r\n");
    const QByteArray bytes(100, 'x');
    LastWriteFails file(path, bytes.size());
    ASSERT_EQ(plat::OpenForReplacing(file), "");
    EXPECT_EQ(plat::WriteAndCommit(file, bytes), "No space left on device");
    EXPECT_EQ(Contents(path), "EARLIER FILE\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"design.txt"}) << "no new file left behind";
}

TEST(Files, ReplacingAFileOnAFullDiskFailsAndSaysWhy) {
    test::SmallDisk disk;
    // Without a mounted small disk the test is skipped, reporting the disk's reason.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.Path("design.txt");
    WriteFile(path, "EARLIER FILE\r\n");
    // A few bytes onto a full disk, which a write buffer would hold until
    // the commit; and more than the room that is left, written in part.
    struct Case {
        qint64 room, size;
    } cases[] = {{0, 100}, {8192, 40000}};
    // The two cases are no room at all for 100 bytes, and 8192 bytes of room for 40000. Removing
    // the filler after each case frees the space before the next Fill.
    for (const auto [room, size] : cases) {
        SCOPED_TRACE(size);
        disk.Fill(room);
        QSaveFile file(path);
        ASSERT_EQ(plat::OpenForReplacing(file), "");
        EXPECT_EQ(plat::WriteAndCommit(file, QByteArray(size, 'x')), "No space left on device");
        EXPECT_EQ(Contents(path), "EARLIER FILE\r\n");
        QFile::remove(disk.Path("filler"));
    }
    // With the filler gone there is room, so the same replacement succeeds and the new text
    // replaces the earlier one.
    QSaveFile file(path);
    ASSERT_EQ(plat::OpenForReplacing(file), "");
    EXPECT_EQ(plat::WriteAndCommit(file, "NEW FILE\r\n"), "") << "with room the file is replaced";
    EXPECT_EQ(Contents(path), "NEW FILE\r\n");
}

}  // namespace
