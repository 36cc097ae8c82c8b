// The resfile-roundtrip tool: its exit status and what it prints.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LoadBlocks.h"

using namespace loadtest;

namespace {

struct ToolRun {
    int exitCode = -1;
    QStringList printed;
};

ToolRun RunTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(ORVEL_ROUNDTRIP_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(60000));
    ToolRun run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.printed = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path;
}

TEST(RoundTripTool, ExitStatus) {
    QTemporaryDir dir;
    const QString res = dir.filePath("out.txt");
    const QString header = dir.filePath("out.h");

    EXPECT_EQ(RunTool({"only-one"}).exitCode, 2);
    EXPECT_EQ(RunTool({"a", "b", "c", "d"}).exitCode, 2);

    const ToolRun missing = RunTool({dir.filePath("missing.txt"), res, header});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.printed.isEmpty());
    EXPECT_FALSE(QFile::exists(res));

    // A refused file: its messages, one per line, titled; no 5010 of its own.
    const QStringList menu = MenuBlock("MENU_A", 0);
    const ToolRun refused =
        RunTool({Write(dir, "dup.txt", DesignFile({menu, MenuBlock("MENU_B", 0)})), res, header});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.printed,
              QStringList({QStringLiteral("[] Error on line %1:  The resource file being loaded contains multiple "
                                          "objects with the same ID.")
                               .arg(3 + 2 * menu.size())}));
    EXPECT_FALSE(QFile::exists(res));

    // An empty design loads, and both files are written.
    const ToolRun empty = RunTool({Write(dir, "empty.txt", FileOf(Banner())), res, header});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.printed.isEmpty());
    EXPECT_TRUE(QFile::exists(res));
    EXPECT_TRUE(QFile::exists(header));
}

}  // namespace
