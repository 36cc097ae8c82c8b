// The resfile-roundtrip tool: its exit status and what it prints.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "LoadBlocks.h"
#include "resfile/ResFormat.h"
#include "support/SmallDisk.h"

using namespace loadtest;

namespace {

// The outcome of one run of the tool. exitCode stays -1 unless the process ended normally, so a
// crash or a kill never matches an expected status of 0, 1 or 2.
struct ToolRun {
    int exitCode = -1;
    QStringList printed;
    QString errors;  // what it wrote on standard error
};

// Runs the tool with the given arguments and gathers its status and output. Standard output
// becomes one entry per line with empty lines dropped, so output ending in a newline adds no empty
// entry, and no output gives an empty list.
ToolRun RunTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(ORVEL_ROUNDTRIP_TOOL), args);
    // Generous: a design at the id limit is loaded and saved, sanitizers and
    // a busy machine included; a tool that hangs still fails.
    EXPECT_TRUE(tool.waitForFinished(300000));
    ToolRun run;
    // QProcess's exit code only means something after a normal exit.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.printed = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Standard error is kept as one string because the tests only search it for a message.
    run.errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return run;
}

// Writes contents to name inside dir and returns the path. A failed open fails the test but still
// returns the path, so the tool is then run on a file that may not exist.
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

    // The tool takes exactly three arguments: the design to read, the resource file and the header
    // file to write. One or four arguments give status 2.
    EXPECT_EQ(RunTool({"only-one"}).exitCode, 2);
    EXPECT_EQ(RunTool({"a", "b", "c", "d"}).exitCode, 2);

    // An input that does not exist gives status 1, nothing on standard output and no resource
    // file.
    const ToolRun missing = RunTool({dir.filePath("missing.txt"), res, header});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.printed.isEmpty());
    EXPECT_FALSE(QFile::exists(res));

    // A refused file: its messages, one per line, titled; no 5010 of its own.
    const QStringList menu = MenuBlock("MENU_A", 0);
    // Both menus carry id 0, so the file is refused. The message's line number is 3 plus twice the
    // length of one menu block, e.g. 23 for a block of 10 lines, and it is the only line printed.
    const ToolRun refused =
        RunTool({Write(dir, "dup.txt", DesignFile({menu, MenuBlock("MENU_B", 0)})), res, header});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.printed,
              QStringList({QStringLiteral("[] Error on line %1:  The resource file being loaded contains multiple "
                                          "objects with the same ID.")
                               .arg(3 + 2 * menu.size())}));
    // A refused load writes no resource file.
    EXPECT_FALSE(QFile::exists(res));

    // An empty design loads, and both files are written.
    const ToolRun empty = RunTool({Write(dir, "empty.txt", FileOf(Banner())), res, header});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.printed.isEmpty());
    EXPECT_TRUE(QFile::exists(res));
    EXPECT_TRUE(QFile::exists(header));
}

// Inputs no editor wrote, and outputs that cannot be written: the load
// refuses or mends them with its messages, and a save that fails fails the
// tool.
TEST(RoundTripTool, ExitStatusOfFilesAndDisksThatFail) {
    QTemporaryDir dir;
    const QString res = dir.filePath("out.txt");
    const QString header = dir.filePath("out.h");
    // A named pipe and a folder exist under a .txt name but are not regular files, and huge.txt is
    // one byte past res::kLargestFileBytes. All three give status 1, as the cases below expect.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    {
        QFile huge(dir.filePath("huge.txt"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(res::kLargestFileBytes + 1));
    }
    const QString notRegular = QStringLiteral(":  it is not a regular file (a folder, a device or a pipe cannot be opened)");
    // The message expected when the ids run out. The load still finishes with status 0 and writes
    // the resource file.
    const QString full = QStringLiteral("[Load Error] The design holds 32768 objects and menus, as many as a resource "
                                        "file can number (ids 0 to 32767).  No more can be added.");
    // 32767 listed ids, all "1", each typed MENU in FORM_1. Together with FORM_2 and MENU_1 this
    // reaches the limit the message states.
    const QStringList menuIds(32767, QStringLiteral("1"));
    struct Case {
        const char* what;
        QString input;
        int exitCode;
        QStringList printed;  // empty: not compared
    } cases[] = {
        {"a pipe", dir.filePath("pipe.txt"), 1, {"[] Could not open " + dir.filePath("pipe.txt") + notRegular}},
        {"a device", "/dev/zero", 1, {"[] Could not open /dev/zero" + notRegular}},
        {"a folder", dir.filePath("folder.txt"), 1, {"[] Could not open " + dir.filePath("folder.txt") + notRegular}},
        {"a file past the limit", dir.filePath("huge.txt"), 1,
         {"[] Could not open " + dir.filePath("huge.txt") + ":  the file is larger than 32 MB, the most the editor opens"}},
        {"a name the header cannot carry",
         Write(dir, "name.txt", DesignFile({MenuBlock("BAD NAME", 0)})), 0,
         {"[] Line 8 of the resource file names an object \"BAD NAME\", which is not a valid object name.  The "
          "object's name has been changed to OBJECTSAMENAME_0"}},
        {"a listed id that is no number",
         Write(dir, "pair.txt", DesignFile({FormBlock("FORM_1", 0, {"x"}, {"MENU"})})), 0,
         {"[] Could not embed in form"}},
        {"more menus than the ids reach",
         Write(dir, "full.txt", DesignFile({FormBlock("FORM_1", 0, menuIds, QStringList(32767, "MENU")),
                                            FormBlock("FORM_2", 2, {"1"}, {"MENU"}), MenuBlock("MENU_1", 1)})),
         0, {full}},
    };
    // Each case first removes out.txt, so the check at the end sees only what this run wrote: a
    // resource file is there exactly when the status is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(res);
        const ToolRun run = RunTool({c.input, res, header});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.printed, c.printed);
        EXPECT_EQ(QFile::exists(res), c.exitCode == 0);
    }

    // The full-disk case needs a small mounted disk. Without one the test is skipped here, after
    // the cases above have already been checked.
    test::SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason().toStdString();
    // With the disk filled, writing out.txt fails. The tool gives status 1, puts the path and the
    // system's reason on standard error, and leaves no out.txt on the disk.
    disk.Fill();
    const ToolRun onFullDisk =
        RunTool({Write(dir, "one.txt", DesignFile({MenuBlock("MENU_1", 0)})), disk.Path("out.txt"), header});
    EXPECT_EQ(onFullDisk.exitCode, 1);
    EXPECT_TRUE(onFullDisk.errors.contains(disk.Path("out.txt") + ": No space left on device"))
        << onFullDisk.errors.toStdString();
    EXPECT_FALSE(QFile::exists(disk.Path("out.txt")));
}

}  // namespace
