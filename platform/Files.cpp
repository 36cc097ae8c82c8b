#include "platform/Files.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

QString SystemText(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

void SetReason(QString* reason, const QString& text) {
    if (reason) *reason = text;
}

// Returns text, or fallback when the text says nothing.
QString OrElse(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

}  // namespace

ReadStatus OpenRegularFile(QFile& file, const QString& path, QString* reason) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // A first look by name, so that a device is never opened at all.
    if (path.isEmpty() || ::stat(native.constData(), &info) != 0) {
        SetReason(reason, SystemText(path.isEmpty() ? ENOENT : errno));
        return ReadStatus::CannotOpen;
    }
    if (!S_ISREG(info.st_mode)) return ReadStatus::NotRegular;
    // Opening without waiting: should a pipe have taken the name meanwhile,
    // the open returns at once and the second look refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, SystemText(errno));
        return ReadStatus::CannotOpen;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadStatus::NotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Opening a descriptor for reading cannot fail; the file owns it from here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        SetReason(reason, file.errorString());
        return ReadStatus::CannotOpen;
    }
    return ReadStatus::Read;
}

FileContents ReadRegularFile(const QString& path, qint64 maxBytes) {
    FileContents contents;
    QFile file;
    contents.status = OpenRegularFile(file, path, &contents.reason);
    if (contents.status != ReadStatus::Read) return contents;
    const qint64 size = file.size();
    if (size > maxBytes) {
        contents.status = ReadStatus::TooLarge;
        return contents;
    }
    const auto fail = [&](int errorNumber) {
        contents.status = ReadStatus::Failed;
        contents.reason = FailureReason(file, errorNumber);
        contents.bytes.clear();
        return contents;
    };
    contents.bytes = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        errno = 0;
        const qint64 n = file.read(contents.bytes.data() + got, size - got);
        if (n < 0) return fail(errno);
        if (n == 0) break;  // the file shrank meanwhile
        got += n;
    }
    contents.bytes.truncate(static_cast<qsizetype>(got));
    // A file that grew meanwhile is read on, but never past the limit.
    char more[64 * 1024];
    for (;;) {
        errno = 0;
        const qint64 n = file.read(more, sizeof more);
        if (n < 0) return fail(errno);
        if (n == 0) break;
        if (contents.bytes.size() + n > maxBytes) {
            contents.status = ReadStatus::TooLarge;
            contents.bytes.clear();
            return contents;
        }
        contents.bytes.append(more, static_cast<qsizetype>(n));
    }
    return contents;
}

QString NotRegularReason() {
    return QStringLiteral("it is not a regular file (a folder, a device or a pipe cannot be opened)");
}

QString FailureReason(const QIODevice& device, int errorNumber) {
    const QString text = device.errorString();
    // Qt gives "Unknown error" when a write stopped short without a system
    // error of its own; the system's errno still says what happened.
    if ((text.isEmpty() || text == QLatin1String("Unknown error")) && errorNumber != 0) return SystemText(errorNumber);
    return text;
}

QString WriteAll(QIODevice& device, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = device.write(bytes.data() + done, bytes.size() - done);
        const int errorNumber = errno;
        if (n <= 0) return OrElse(FailureReason(device, errorNumber), QStringLiteral("the data could not be written"));
        done += static_cast<qsizetype>(n);
    }
    return QString();
}

QString OpenForReplacing(QSaveFile& file) {
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return QString();
    return OrElse(FailureReason(file, errno), QStringLiteral("the file could not be opened for writing"));
}

namespace {

// The data handed to the system reaches the disk; a disk that cannot take
// it says so here, not after the file was committed.
QString FlushAndSync(QSaveFile& file) {
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return OrElse(FailureReason(file, errno), QStringLiteral("the data could not be written"));
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return SystemText(errno);
    return QString();
}

}  // namespace

QString WriteAndCommit(QSaveFile& file, QByteArrayView bytes) {
    QString reason = WriteAll(file, bytes);
    if (reason.isEmpty()) reason = FlushAndSync(file);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return OrElse(FailureReason(file, errno), QStringLiteral("the file could not be replaced"));
    return QString();
}

}  // namespace plat
