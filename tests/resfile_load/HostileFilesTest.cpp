// Files no editor wrote: names that are no pipes, devices or folders, files
// too large to open, names the header cannot carry, and more objects and
// menus than a file can number. None may hang the editor, and every design
// that loads saves a file that opens again to the same bytes.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>

#include "LoadBlocks.h"
#include "LoadFixture.h"
#include "resfile/ResFormat.h"

using namespace loadtest;

namespace {

class HostileFiles : public LoadTest {
public:
    // Saves, opens the saved file without a message and saves it again to
    // the same bytes; the header then holds only valid #define lines.
    void ExpectRoundTrip() {
        QByteArray header;
        const QByteArray saved = Save(&header);
        const QRegularExpression define(QStringLiteral("^#define [A-Za-z_][A-Za-z0-9_]* [0-9]+$"));
        for (const QString& line : QString::fromLatin1(header).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("#define ")) && !line.startsWith(QLatin1String("#define __RESOURCE"))) {
                EXPECT_TRUE(define.match(line).hasMatch()) << line.toStdString();
            }
        }
        ASSERT_TRUE(Open(saved, QStringLiteral("again.txt")));
        EXPECT_EQ(TakeShown(), QStringList());
        EXPECT_TRUE(SameLines(Save(), saved));
    }
};

QString NotRegular(const QString& path) {
    return "[] Could not open " + path + ":  it is not a regular file (a folder, a device or a pipe cannot be opened)";
}

TEST_F(HostileFiles, OnlyRegularFilesOfASensibleSizeAreOpened) {
    const QString pipe = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder.txt"));
    // One byte past the limit, sparse: it is refused before a byte is read.
    const QString huge = Path("huge.txt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(res::kLargestFileBytes + 1));
    }
    struct Case {
        QString path;
        QString shown;
    } cases[] = {
        {pipe, NotRegular(pipe)},
        {"/dev/zero", NotRegular("/dev/zero")},
        {Path("folder.txt"), NotRegular(Path("folder.txt"))},
        {huge, "[] Could not open " + huge + ":  the file is larger than 32 MB, the most the editor opens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_FALSE(OpenFile(c.path));
        EXPECT_EQ(TakeShown(), QStringList{c.shown});
        EXPECT_EQ(screen.NumForms(), 0);
    }
}

TEST_F(HostileFiles, ANameTheHeaderCannotCarryIsReplacedAndTheDesignRoundTrips) {
    const QByteArray file = DesignFile({FormBlock("FORM 1", 0, {"1", "2"}, {"STRING", "MENU"}),
                                        StringBlock(QStringLiteral("STR") + QChar(0) + "ING", 1),
                                        MenuBlock("MENU\x01", 2, {"Open"})});
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(TakeShown().size(), 3);
    EXPECT_EQ(Names(ObjType::Form), QStringList{"OBJECTSAMENAME_0"});
    EXPECT_EQ(Embedded(1), QStringList{"OBJECTSAMENAME_1"});
    EXPECT_EQ(Menus(1), QStringList{"OBJECTSAMENAME_2"});
    ExpectRoundTrip();
}

// Two forms that list one menu more often than the ids reach: the first
// form takes the menus that can be numbered, the rest is told once, nothing
// more can be drawn, and the design saves a file that opens again.
TEST_F(HostileFiles, NoMoreObjectsAndMenusThanTheFileCanNumber) {
    constexpr int kMostPairs = 32767;  // the count line holds no more
    const QByteArray file =
        DesignFile({FormBlock("FORM_1", 0, QStringList(kMostPairs, "1"), QStringList(kMostPairs, "MENU")),
                    FormBlock("FORM_2", 2, {"1", "1"}, {"MENU", "MENU"}), MenuBlock("MENU_1", 1, {"Open"})});
    ASSERT_TRUE(Open(file));
    const QString full = QStringLiteral("The design holds 32768 objects and menus, as many as a resource file can "
                                        "number (ids 0 to 32767).  No more can be added.");
    EXPECT_EQ(TakeShown(), QStringList{"[Load Error] " + full});
    EXPECT_EQ(Menus(1).size(), ctlOrvelScreen::kIdCapacity - 2);
    EXPECT_EQ(Menus(2).size(), 0);
    EXPECT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity);

    EXPECT_FALSE(screen.CreateObject(ObjType::String));
    EXPECT_EQ(TakeShown(), QStringList{"[Couldn't Create Object] " + full});
    EXPECT_EQ(screen.NumStrings(), 0);

    // The file saved opens again; the menus that share a name (one menu
    // listed many times) are then renamed, as any repeated name is.
    ASSERT_TRUE(Open(Save(), QStringLiteral("again.txt")));
    EXPECT_EQ(TakeShown().size(), ctlOrvelScreen::kIdCapacity - 3);
    EXPECT_EQ(Menus(1).size(), ctlOrvelScreen::kIdCapacity - 2);
}

}  // namespace
