/*
 * Mounts a size-limited tmpfs on a fresh temporary folder so that a test can write onto a file
 * system that is really full. The constructor either mounts it and sets m_mounted, or leaves a
 * reason in m_reason. Fill then takes the free room with one file. The destructor detaches the
 * mount, and the QTemporaryDir member, destroyed after it, removes the folder.
 */
#include "support/SmallDisk.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace test {

SmallDisk::SmallDisk(int kilobytes) : m_dir(QStringLiteral("/tmp/orvel-disk-XXXXXX")) {
    if (!m_dir.isValid()) {
        m_reason = QStringLiteral("no folder to mount a small disk on");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_reason = QStringLiteral("cannot mount a small tmpfs to fill (needs root): ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk() {
    // Detached, so that a file a failed test left open cannot keep it mounted;
    // the folder itself goes with m_dir.
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void SmallDisk::Fill(qint64 leaveBytes) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0) return;
    // Free blocks available to an unprivileged writer, times the fragment size, gives the free
    // bytes.
    const qint64 freeBytes = static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
    QFile filler(Path(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    for (qint64 left = freeBytes - leaveBytes; left > 0; left -= block.size()) {
        // A write of nothing or an error means the disk is full and ends the loop; the last block
        // is cut to what is left.
        if (filler.write(block.constData(), qMin<qint64>(left, block.size())) <= 0) break;
    }
}

}  // namespace test
