// Small resource files, each in its own folder under tests/data/cases/, run
// through the resfile-roundtrip tool as a user's Open and Save would run them:
//   input.res     the file opened, beside any pictures it names (*.bmp)
//   expected.txt  the message boxes shown, one per line, "[title] text"
//   expected.res  the resource file saved afterwards, byte for byte
//   expected.h    the header file saved afterwards, byte for byte
//   about.txt     what the case shows
// The saved file is then opened and saved once more and must not change,
// unless the folder holds reopen_differs.txt, which says why it may.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LoadFixture.h"

using loadtest::SameLines;

namespace {

const QString kCasesDir = QStringLiteral(ORVEL_TEST_DATA_DIR "/cases");

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ToolRun {
    int exitCode = -1;
    QByteArray printed;
};

// The tool opens input in folder (where its pictures are) and saves OUT.res and OUT.h.
ToolRun RunTool(const QString& folder, const QString& input, const QString& out) {
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(ORVEL_ROUNDTRIP_TOOL), {input, out + QStringLiteral(".res"), out + QStringLiteral(".h")});
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardOutput()};
}

class RecordedCase : public ::testing::TestWithParam<QString> {};

TEST_P(RecordedCase, OpensAndSavesAsRecorded) {
    const QDir source(kCasesDir + QLatin1Char('/') + GetParam());
    // A folder whose path is in the 8.3 form, so the pictures beside the file resolve.
    QTemporaryDir work(QStringLiteral("/tmp/orXXXXXX"));
    ASSERT_TRUE(work.isValid());
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), work.filePath(name))) << name.toStdString();

    const ToolRun first = RunTool(work.path(), work.filePath("input.res"), work.filePath("out"));
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(first.printed), QString::fromUtf8(Read(source.filePath("expected.txt"))));
    const QByteArray saved = Read(work.filePath("out.res"));
    EXPECT_TRUE(SameLines(saved, Read(source.filePath("expected.res"))));
    EXPECT_TRUE(SameLines(Read(work.filePath("out.h")), Read(source.filePath("expected.h"))));

    if (source.exists("reopen_differs.txt")) return;
    const ToolRun second = RunTool(work.path(), work.filePath("out.res"), work.filePath("again"));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(SameLines(Read(work.filePath("again.res")), saved)) << "saved, opened and saved again";
}

QStringList CaseNames() { return QDir(kCasesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

INSTANTIATE_TEST_SUITE_P(Cases, RecordedCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
