#pragma once
// Reading and replacing whole files safely. Only regular files are read: a
// pipe would block the editor on opening, a device such as /dev/zero would
// never end, a folder holds no text. A read stops at the size the caller
// allows. A file is replaced only when every byte of the new one reached the
// disk; a failed write, its last flush included, leaves the earlier file as
// it was and says why in the platform's words ("No space left on device").

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;
class QIODevice;
class QSaveFile;

namespace plat {

enum class ReadStatus { Read, CannotOpen, NotRegular, TooLarge, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::CannotOpen;
    QByteArray bytes;  // the whole file when status is Read
    QString reason;    // the platform's words when it could not be opened or read
};

// Opens path for reading when it names a regular file (a symbolic link to
// one counts), without ever waiting on a pipe or touching a device.
ReadStatus OpenRegularFile(QFile& file, const QString& path, QString* reason = nullptr);
// Reads the whole regular file at path, refusing one of more than maxBytes
// bytes. Memory used is the file's size, once.
FileContents ReadRegularFile(const QString& path, qint64 maxBytes);
// The reason a file was refused, to follow "Could not open <path>:  ".
QString NotRegularReason();

// The reason the last operation on device failed: its own error text, or
// the system's text for errorNumber when the device has none to give.
QString FailureReason(const QIODevice& device, int errorNumber);
// Writes all of bytes, retrying short writes; empty on success, else the
// reason of the first write that failed or wrote nothing.
QString WriteAll(QIODevice& device, QByteArrayView bytes);
// Opens a save file for writing without a buffer of its own, so that every
// write is one the system has answered; empty on success, else the reason.
QString OpenForReplacing(QSaveFile& file);
// Writes bytes to a file opened with OpenForReplacing, flushes and syncs it,
// and commits it over the earlier file. Empty on success; on any failure the
// new file is discarded, the earlier one stays whole and the reason is
// returned.
QString WriteAndCommit(QSaveFile& file, QByteArrayView bytes);

}  // namespace plat
