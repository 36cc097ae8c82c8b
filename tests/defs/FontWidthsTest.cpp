/*
 * Tests the font width tables: parsing comma-separated number text into a fixed table, loading the
 * two width files from a folder, and the message shown when either file is missing. Parse fills a
 * table with 99 first, so the tests can tell whether the parser clears entries it never writes.
 * WriteFile puts a file into a temporary folder for LoadFontWidths to read. ScopedPlatform records
 * the dialogs shown, so each test checks messages through platform.ui. The last test reads the
 * shipped data files and checks a width range for every printable ASCII code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/PlatformRecorder.h"
#include "app/defs/FontWidths.h"

namespace {

const QString kMissingText =
    QStringLiteral("Font definition files missing.  Cannot continue.  Please reinstall the editor.");

// Prefills with 99, so any entry the parser does not reset would still read 99 and fail the zero
// checks.
FontWidthTable Parse(const QByteArray& contents)
{
    FontWidthTable table;
    table.fill(99);
    ParseFontWidths(contents, table);
    return table;
}

// ASSERT_TRUE here returns from this helper only, so the calling test goes on with the failure
// recorded.
void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(FontWidths, ParsingSkipsEverythingButDigitsAndCommas)
{
    struct Case {
        QByteArray contents;
        std::vector<int16_t> first;  // expected entries 0.. ; the rest must be 0
    };
    // The rule these cases trace: digits build a number, a comma stores it at the next entry, and
    // anything else is skipped, so a space or line break between digits is dropped, as in "1 2,"
    // giving 12.
    const std::vector<Case> cases = {
        {"4,5,6,", {4, 5, 6}},
        {"4,5,6", {4, 5}},            // digits after the last comma are not stored
        {"1 2,", {12}},
        {"1\r\n2,", {12}},
        {"a7b,", {7}},
        {"-3,+4,2.5,", {3, 4, 25}},   // signs and points are skipped like letters
        {",5,", {0, 5}},              // a comma without digits leaves its entry 0
        {"40000,6,", {0, 6}},         // beyond 16 bits: not stored, the next keeps its code
        {"32767,", {32767}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const FontWidthTable table = Parse(c.contents);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int expected = i < c.first.size() ? c.first[i] : 0;
            ASSERT_EQ(table[i], expected) << "\"" << c.contents.toStdString() << "\" entry " << i;
        }
    }
}

TEST(FontWidths, MoreThan256NumbersNeverWriteOutsideTheTable)
{
    // The loop writes 300 numbers, 0..199 then 0..99. Entry 255 gets 255 % 200 = 55, and the 44
    // numbers after it must be dropped.
    QByteArray contents;
    for (int i = 0; i < 300; ++i)
        contents += QByteArray::number(i % 200) + ',';
    // The sentinel follows the table in memory, so a write past entry 255 would likely change its
    // 1234.
    struct Guarded {
        FontWidthTable table;
        int16_t after = 1234;
    } guarded;
    ParseFontWidths(contents, guarded.table);
    EXPECT_EQ(guarded.table[255], 55);
    EXPECT_EQ(guarded.after, 1234);
}

TEST(FontWidths, LoadReadsBothFilesEachWithItsOwnNumberText)
{
    test::ScopedPlatform platform;
    QTemporaryDir dir;
    WriteFile(dir.filePath("FontSmallWidth.txt"), "4,5,6");
    WriteFile(dir.filePath("FontMediumWidth.txt"), "7,8,");
    ASSERT_TRUE(LoadFontWidths(dir.path()));
    EXPECT_EQ(SmallFontWidths()[0], 4);
    EXPECT_EQ(SmallFontWidths()[1], 5);
    EXPECT_EQ(SmallFontWidths()[2], 0);
    EXPECT_EQ(MediumFontWidths()[0], 7) << "nothing of the small file's trailing 6 carries over";
    EXPECT_EQ(MediumFontWidths()[1], 8);
    EXPECT_TRUE(platform.ui.messages.empty());
    // The small widths of codes 0, 1 and 1 are 4 + 5 + 5 = 14, and code 1 in the medium font is 8.
    EXPECT_EQ(DeviceTextWidth(QString(QChar(0)) + QChar(1) + QChar(1), 0), 14);
    EXPECT_EQ(DeviceTextWidth(QString(QChar(1)), 1), 8);
}

TEST(FontWidths, EitherFileMissingShowsTheMessageAndFails)
{
    // The rounds cover the small file only, then the medium file only, then neither; each round
    // must fail with exactly one message.
    for (const char* present : {"FontSmallWidth.txt", "FontMediumWidth.txt", ""}) {
        test::ScopedPlatform platform;
        QTemporaryDir dir;
        if (*present)
            WriteFile(dir.filePath(present), "1,");
        EXPECT_FALSE(LoadFontWidths(dir.path())) << present;
        ASSERT_EQ(platform.ui.messages.size(), 1u) << present;
        EXPECT_EQ(platform.ui.messages[0].text, kMissingText);
        EXPECT_EQ(platform.ui.messages[0].title, "Files missing");
        EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::OK);
    }
}

TEST(FontWidths, ShippedTablesHoldPlausibleWidthsForEveryCode)
{
    for (const char* name : {"FontSmallWidth.txt", "FontMediumWidth.txt"}) {
        QFile file(QDir(ORVEL_SOURCE_DATA_DIR).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray contents = file.readAll();
        // 256 commas give 256 stored widths, one per 8-bit code, since digits after the last comma
        // are not stored.
        EXPECT_EQ(contents.count(','), 256) << name;
        const FontWidthTable table = Parse(contents);
        // The limit is 8 for the small font and 10 for the medium one, checked over printable
        // ASCII, codes 32 to 126.
        const int maxWidth = QByteArray(name).contains("Small") ? 8 : 10;
        for (int code = 32; code < 127; ++code) {
            EXPECT_GE(table[code], 1) << name << " code " << code;
            EXPECT_LE(table[code], maxWidth) << name << " code " << code;
        }
    }
}

}  // namespace
