#pragma once
// A small file system of its own (a tmpfs), to save onto a full disk for
// real. Mounting needs root; where it cannot be mounted, Reason() says why
// and the test skips:
//
//   test::SmallDisk disk;
//   if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
//   disk.Fill();   // no byte left
//
// It is unmounted when the object goes, also when the test fails, and
// leaves no mount point behind.

#include <QString>
#include <QTemporaryDir>

namespace test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    QString Reason() const { return m_reason; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Takes all the room that is left but leaveBytes (rounded to the file
    // system's blocks) with a file of its own.
    void Fill(qint64 leaveBytes = 0);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

}  // namespace test
