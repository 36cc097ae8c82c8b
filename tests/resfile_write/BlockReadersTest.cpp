// The readers of the form, string, bitmap and line blocks: what the writer
// writes reads back into the records, and lines out of place are refused at
// the line where they stand.

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "resfile/readers/BlockReaders.h"
#include "support/PlatformRecorder.h"

using namespace res;

namespace {

// Reads every block of a file with the four readers, as the loader does,
// skipping menu blocks to their end line.
struct FileRecords {
    // One record per block of each kind, in the order the blocks stand in the file.
    QVector<FormResRecord> forms;
    QVector<StringResRecord> strings;
    QVector<BitmapResRecord> bitmaps;
    QVector<LineResRecord> lines;
};

// Reads the keyword line of each block and hands the reader to the matching block reader, which
// consumes lines through the block's end line. emplace_back adds the record before it is filled,
// so a refused block still leaves a record and the counts follow the blocks. Any keyword other
// than the five leaves ok false, which fails the expectation and reports the reader's line count.
FileRecords ReadAll(const QByteArray& bytes) {
    FileRecords out;
    LineReader reader(bytes);
    while (!reader.AtEnd()) {
        const QString keyword = reader.ReadResLine();
        bool ok = false;
        if (keyword == "#FORM") {
            ok = ReadFormResText(reader, out.forms.emplace_back());
        } else if (keyword == "#STRING") {
            ok = ReadStringResText(reader, out.strings.emplace_back());
        } else if (keyword == "#BITMAP") {
            ok = ReadBitmapResText(reader, out.bitmaps.emplace_back());
        } else if (keyword == "#LINE") {
            ok = ReadLineResText(reader, out.lines.emplace_back());
        } else if (keyword == "#MENU") {
            // A menu block is read line by line up to #END_MENU and its lines are not checked.
            while (reader.ReadResLine() != "#END_MENU") {
            }
            ok = true;
        }
        EXPECT_TRUE(ok) << "block " << keyword.toStdString() << " at line " << reader.ResLineCount();
    }
    return out;
}

// Reads back form_embedded.txt and form_bitmap.txt, the files GoldenDesigns compares the writer's
// output against.
TEST(BlockReaders, FormsWrittenReadBack) {
    test::ScopedPlatform platform;
    const FileRecords file = ReadAll(golden::Read("form_embedded.txt"));
    ASSERT_EQ(file.forms.size(), 2);
    const FormResRecord& main = file.forms[0];
    EXPECT_EQ(main.NAME, "FORM_MAIN");
    EXPECT_EQ(main.ID, 0);
    EXPECT_EQ(main.OBJECT_TYPE, "FORM");
    EXPECT_EQ((QVector<int>{main.X, main.Y, main.WIDTH, main.HEIGHT}), (QVector<int>{0, 0, 160, 160}));
    // The form was given STRING_1 as its focused object by name. The file holds it as the id 5,
    // the id listed against STRING among the embedded entries below.
    EXPECT_EQ(main.FOCUSED_OBJECT, "5");
    EXPECT_EQ(main.FORM_STYLE, "NORMAL");
    EXPECT_EQ(main.FORM_TITLE, "Main");
    EXPECT_EQ((QVector<int>{main.BITMAP_X, main.BITMAP_Y, main.BITMAP_WIDTH, main.BITMAP_HEIGHT}),
              (QVector<int>{3, 3, 10, 12}));
    EXPECT_EQ(main.BITMAP_FILE, "FORM.BMP");
    EXPECT_EQ(main.BITMAP_DEPTH, 4);
    EXPECT_EQ(main.NO_OF_OBJECTS, 5);
    EXPECT_EQ(main.EmbeddedCount(), 5);
    // Both lists start with an empty entry, so each is one longer than EmbeddedCount: 6 entries
    // for 5 objects. The menus come first, then the objects in the order they were embedded (line,
    // string, bitmap), as the ids 8, 5 and 7 show.
    EXPECT_EQ(main.EMBEDDED_IDS, (QStringList{"", "2", "3", "8", "5", "7"}));
    EXPECT_EQ(main.EMBEDDED_TYPES, (QStringList{"", "MENU", "MENU", "LINE", "STRING", "BITMAP"}));
    EXPECT_EQ(file.forms[1].FORM_STYLE, "NON_BITMAP_DIALOG");
    EXPECT_EQ(file.forms[1].EMBEDDED_IDS, (QStringList{"", "4", "6"}));

    const FileRecords bitmapForms = ReadAll(golden::Read("form_bitmap.txt"));
    ASSERT_EQ(bitmapForms.forms.size(), 2);
    const FormResRecord& logo = bitmapForms.forms[0];
    // The two blanks inside the title survive reading.
    EXPECT_EQ(logo.FORM_TITLE, "About  Box");
    EXPECT_EQ((QVector<int>{logo.BITMAP_X, logo.BITMAP_Y, logo.BITMAP_WIDTH, logo.BITMAP_HEIGHT}),
              (QVector<int>{5, 6, 20, 16}));
    // The form was given the picture's full path, but only the file name comes back.
    EXPECT_EQ(logo.BITMAP_FILE, "logo.bmp");
    EXPECT_EQ(logo.BITMAP_DEPTH, 2);
    EXPECT_EQ(bitmapForms.forms[1].FORM_TITLE, "");
    // A picture that was missing when saved still reads back by name.
    EXPECT_EQ(bitmapForms.forms[1].BITMAP_FILE, "gone.bmp");
    EXPECT_EQ(bitmapForms.forms[1].EmbeddedCount(), 0);
    // Neither file makes a reader show a message.
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
}

TEST(BlockReaders, StringsWrittenReadBack) {
    test::ScopedPlatform platform;
    const FileRecords file = ReadAll(golden::Read("strings.txt"));
    ASSERT_EQ(file.strings.size(), 2);
    const StringResRecord& s = file.strings[1];
    EXPECT_EQ(s.NAME, "STRING_2");
    EXPECT_EQ(s.ID, 1);
    EXPECT_EQ(s.OBJECT_TYPE, "STRING");
    // 65535 is the value the line block's hint below marks as not within a table.
    EXPECT_EQ(s.RELATED_TABLE_ID, 65535);
    EXPECT_EQ((QVector<int>{s.X, s.Y, s.WIDTH, s.HEIGHT}), (QVector<int>{20, 40, 120, 14}));
    EXPECT_EQ(s.STRING_STYLE, "STRING_STYLE_3");
    // Blanks right after "=" are part of the value.
    EXPECT_EQ(s.TEXT, QString::fromUtf8("  Café / menu"));
    EXPECT_EQ(s.FONT_COLOR, "COLOR_GREY1");
    EXPECT_EQ(s.BACKGROUND_COLOR, "COLOR_GREY2");
    EXPECT_EQ(s.FONT, "MEDIUM_FONT");
    EXPECT_EQ(s.TEXTMENT, "RIGHT");
    EXPECT_EQ(s.VISIBLE, "FALSE");
    EXPECT_EQ(file.strings[0].TEXT, "String Text");
    EXPECT_TRUE(platform.ui.messages.empty());
}

TEST(BlockReaders, BitmapsWrittenReadBack) {
    test::ScopedPlatform platform;
    const FileRecords file = ReadAll(golden::Read("bitmaps.txt"));
    ASSERT_EQ(file.bitmaps.size(), 3);
    // Each lambda packs one picture's five numbers, so a whole group is compared at once.
    const auto group1 = [](const BitmapResRecord& b) {
        return QVector<int>{b.BITMAP1_X, b.BITMAP1_Y, b.BITMAP1_WIDTH, b.BITMAP1_HEIGHT, b.BITMAP1_DEPTH};
    };
    const auto group2 = [](const BitmapResRecord& b) {
        return QVector<int>{b.BITMAP2_X, b.BITMAP2_Y, b.BITMAP2_WIDTH, b.BITMAP2_HEIGHT, b.BITMAP2_DEPTH};
    };
    // Pictures left out: every field of the group stays empty.
    EXPECT_EQ(group1(file.bitmaps[0]), (QVector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(group2(file.bitmaps[0]), (QVector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(file.bitmaps[0].BITMAP1_FILE, "");
    const BitmapResRecord& both = file.bitmaps[1];
    EXPECT_EQ(both.BITMAP_STYLE, "BITMAP_STYLE_1");
    EXPECT_EQ(group1(both), (QVector<int>{1, 2, 20, 16, 4}));
    EXPECT_EQ(group2(both), (QVector<int>{3, 4, 20, 16, 2}));
    EXPECT_EQ(both.BITMAP1_FILE, "pic1.bmp");
    EXPECT_EQ(both.BITMAP2_FILE, "pic2.bmp");
    EXPECT_EQ((QStringList{both.ENABLE, both.ACTIVE, both.VISIBLE}), (QStringList{"FALSE", "TRUE", "FALSE"}));
    // The missing-file comment never reaches the reader.
    EXPECT_EQ(file.bitmaps[2].BITMAP1_FILE, "gone.bmp");
    EXPECT_EQ(file.bitmaps[2].BITMAP1_DEPTH, 2);
    EXPECT_EQ(group2(file.bitmaps[2]), (QVector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(platform.ui.messages.empty());
}

TEST(BlockReaders, LinesWrittenReadBack) {
    test::ScopedPlatform platform;
    const FileRecords file = ReadAll(golden::Read("lines.txt"));
    ASSERT_EQ(file.lines.size(), 2);
    // A line block holds its start point in X and Y and its end point apart. From 10,50 to 60,20
    // the box is 50 wide (60 minus 10) and 30 high (50 minus 20).
    const LineResRecord& rising = file.lines[0];
    EXPECT_EQ(rising.NAME, "LINE_1");
    EXPECT_EQ(rising.RELATED_TABLE_ID, 65535);
    EXPECT_EQ((QVector<int>{rising.X, rising.Y, rising.ENDPT_X, rising.ENDPT_Y, rising.WIDTH, rising.HEIGHT}),
              (QVector<int>{10, 50, 60, 20, 50, 30}));
    EXPECT_EQ(rising.COLOR, "COLOR_BLACK");
    EXPECT_EQ(rising.LINE_STYLE, "LINE_STYLE_1");
    EXPECT_EQ(rising.THICK, 2);
    EXPECT_EQ(rising.VISIBLE, "TRUE");
    const LineResRecord& falling = file.lines[1];
    // From 20,30 to 100,90, so this box is 80 by 60.
    EXPECT_EQ((QVector<int>{falling.X, falling.Y, falling.ENDPT_X, falling.ENDPT_Y}), (QVector<int>{20, 30, 100, 90}));
    EXPECT_EQ(falling.VISIBLE, "FALSE");
    EXPECT_TRUE(platform.ui.messages.empty());
}

// Blocks without comments, the keyword line first.
const char* const kFormBlock =
    "#FORM\r\nNAME=FORM_1\r\nID=0\r\n~F0\r\n(B)OBJECT.TYPE=FORM\r\n~F1\r\n(SH)BOUNDS.X=0\r\n(SH)BOUNDS.Y=0\r\n"
    "(SH)BOUNDS.WIDTH=160\r\n(SH)BOUNDS.HEIGHT=160\r\n~F2\r\n(U)FOCUSED_OBJECT=0\r\n~F3\r\n(B)FORM_STYLE=NORMAL\r\n"
    "~F4\r\n(S)FORM_TITLE=Title\r\n~F5\r\n(SH)FORM_BITMAP.X=3\r\n(SH)FORM_BITMAP.Y=3\r\n(SH)FORM_BITMAP.WIDTH=10\r\n"
    "(SH)FORM_BITMAP.HEIGHT=12\r\n(P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP\r\n~F6\r\n(U)NO_OF_OBJECTS=1\r\n~F7\r\n"
    "(U)OBJECT_ID=1\r\n(B)OBJECT_TYPE=STRING\r\n#END_FORM\r\n";
const char* const kStringBlock =
    "#STRING\r\nNAME=STRING_1\r\nID=5\r\n~F0\r\n(B)OBJECT.TYPE=STRING\r\n~F1\r\n(U)RELATED_TABLE_ID=65535\r\n~F2\r\n"
    "(SH)BOUNDS.X=10\r\n(SH)BOUNDS.Y=20\r\n(SH)BOUNDS.WIDTH=60\r\n(SH)BOUNDS.HEIGHT=10\r\n~F3\r\n"
    "(B)STRING_STYLE=STRING_STYLE_1\r\n~F4\r\n(S)STRING_TEXT=Hello\r\n~F5\r\n(B)STRING_FONT_COLOR=COLOR_BLACK\r\n~F6\r\n"
    "(B)STRING_BACKGROUND_COLOR=COLOR_WHITE\r\n~F7\r\n(B)STRING_FONT=SMALL_FONT\r\n~F8\r\n(B)STRING_TEXTMENT=LEFT\r\n"
    "~F9\r\n(BO)STRING_ATTR.STRING_VISIBLE=TRUE\r\n#END_STRING\r\n";
const char* const kBitmapBlock =
    "#BITMAP\r\nNAME=BITMAP_1\r\nID=2\r\n~F0\r\n(B)OBJECT.TYPE=BITMAP\r\n~F1\r\n(U)RELATED_TABLE_ID=65535\r\n~F2\r\n"
    "(SH)BOUNDS.X=10\r\n(SH)BOUNDS.Y=10\r\n(SH)BOUNDS.WIDTH=20\r\n(SH)BOUNDS.HEIGHT=16\r\n~F3\r\n"
    "(B)BITMAP_STYLE=BITMAP_STYLE_0\r\n~F4\r\n(SH)BITMAP1_BITMAP.X=1\r\n(SH)BITMAP1_BITMAP.Y=2\r\n"
    "(SH)BITMAP1_BITMAP.WIDTH=20\r\n(SH)BITMAP1_BITMAP.HEIGHT=16\r\n(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,a.bmp\r\n~F5\r\n"
    "~F6\r\n(BO)BITMAP_ATTR.BITMAP_ENABLE=TRUE\r\n(BO)BITMAP_ATTR.BITMAP_ACTIVE=TRUE\r\n"
    "(BO)BITMAP_ATTR.BITMAP_VISIBLE=TRUE\r\n#END_BITMAP\r\n";
const char* const kLineBlock =
    "#LINE\r\nNAME=LINE_1\r\nID=3\r\n~F0\r\n(B)OBJECT.TYPE=LINE\r\n~F1\r\n(U)RELATED_TABLE_ID=65535\r\n~F2\r\n"
    "(SH)BOUNDS.X=10\r\n(SH)BOUNDS.Y=50\r\n(SH)BOUNDS.WIDTH=50\r\n(SH)BOUNDS.HEIGHT=30\r\n~F3\r\n"
    "(B)LINE_COLOR=COLOR_BLACK\r\n~F4\r\n(B)LINE_STYLE=LINE_STYLE_0\r\n~F5\r\n(U)LINE_THICK=1\r\n~F6\r\n"
    "(SH)LINE_ENDPT_X=60\r\n~F7\r\n(SH)LINE_ENDPT_Y=20\r\n~F8\r\n(BO)LINE_ATTR.LINE_VISIBLE=TRUE\r\n#END_LINE\r\n";

enum class Kind { Form, String, Bitmap, Line };

// One block with one line replaced ("" removes it), read with its reader.
struct BlockCase {
    Kind kind;
    // from must occur in the base block, which the test asserts. QByteArray::replace swaps every
    // occurrence, not just the first.
    const char* from;
    const char* to;
    // A refused block must return false and show exactly this text. An accepted block returns true
    // and shows nothing.
    const char* error;  // the message shown, or nullptr when the block is accepted
};

// Line numbers in the expected messages count the keyword line as 1. In the form block, dropping
// the four FORM_BITMAP numbers moves the file line from 22 up to 18, where it is refused, while
// dropping the whole group is accepted. Q_EIGHT_BIT and Q_2_BIT are refused as depth words. An
// object type without its id is refused at the type line, 26, while dropping both lines is
// accepted even though NO_OF_OBJECTS still says 1.
const BlockCase kBlockCases[] = {
    // Groups that may be left out, and the ones that may not.
    {Kind::Form,
     "(SH)FORM_BITMAP.X=3\r\n(SH)FORM_BITMAP.Y=3\r\n(SH)FORM_BITMAP.WIDTH=10\r\n(SH)FORM_BITMAP.HEIGHT=12\r\n"
     "(P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP\r\n",
     "", nullptr},
    {Kind::Form, "(SH)FORM_BITMAP.X=3\r\n(SH)FORM_BITMAP.Y=3\r\n(SH)FORM_BITMAP.WIDTH=10\r\n(SH)FORM_BITMAP.HEIGHT=12\r\n",
     "", "Error on line 18:  (P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP"},
    {Kind::Form, "Q_FOUR_BIT,FORM.BMP", "Q_EIGHT_BIT,FORM.BMP", "Error on line 22:  (P)FORM_BITMAP.FILE=Q_EIGHT_BIT,FORM.BMP"},
    {Kind::Form, "(B)OBJECT_TYPE=STRING\r\n", "", "Error on line 27:  #END_FORM"},
    {Kind::Form, "(U)OBJECT_ID=1\r\n", "", "Error on line 26:  (B)OBJECT_TYPE=STRING"},
    {Kind::Form, "(U)OBJECT_ID=1\r\n(B)OBJECT_TYPE=STRING\r\n", "", nullptr},  // the count is not compared
    {Kind::Form, "NAME=FORM_1", "  // an indented comment", "Error on line 2:  "},
    {Kind::Bitmap,
     "(SH)BITMAP1_BITMAP.X=1\r\n(SH)BITMAP1_BITMAP.Y=2\r\n(SH)BITMAP1_BITMAP.WIDTH=20\r\n"
     "(SH)BITMAP1_BITMAP.HEIGHT=16\r\n(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,a.bmp\r\n",
     "", nullptr},
    {Kind::Bitmap, "(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,a.bmp\r\n~F5", "(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,a.bmp\r\n~F6",
     "Error on line 21:  ~F6"},
    {Kind::Bitmap, "Q_FOUR_BIT,a.bmp", "Q_2_BIT,a.bmp", "Error on line 20:  (P)BITMAP1_BITMAP.FILE=Q_2_BIT,a.bmp"},
    {Kind::Bitmap, "(P)BITMAP1_BITMAP.FILE=", "(P)BITMAP2_BITMAP.FILE=",
     "Error on line 20:  (P)BITMAP2_BITMAP.FILE=Q_FOUR_BIT,a.bmp"},
    // Keys compare with case; words are taken as they stand.
    {Kind::String, "(B)STRING_STYLE=STRING_STYLE_1", "(b)string_style=STRING_STYLE_1",
     "Error on line 14:  (b)string_style=STRING_STYLE_1"},
    {Kind::String, "STRING_STYLE_1", "string_style_1", nullptr},
    {Kind::String, "~F6\r\n", "", "Error on line 19:  (B)STRING_BACKGROUND_COLOR=COLOR_WHITE"},
    {Kind::String, "(BO)STRING_ATTR.STRING_VISIBLE=TRUE", "(BO)STRING_ATTR.STRING.VISIBLE=TRUE", nullptr},
    {Kind::String, "(BO)STRING_ATTR.STRING_VISIBLE=TRUE", "(BO)STRING_ATTR_VISIBLE=TRUE",
     "Error on line 26:  (BO)STRING_ATTR_VISIBLE=TRUE"},
    {Kind::String, "#END_STRING", "#END_STRING // done", nullptr},
    {Kind::String, "#END_STRING", "#END_STRIN", "Error on line 27:  #END_STRIN"},
    {Kind::Line, "(SH)BOUNDS.X=10", "(SH)bounds.x=10", "Error on line 9:  (SH)bounds.x=10"},
    {Kind::Line, "~F6\r\n(SH)LINE_ENDPT_X=60\r\n", "", "Error on line 19:  ~F7"},
    {Kind::Line, "~F1\r\n", "~F1 //0 - 65534 (if within table), 65535 means not within table\r\n//hint\r\n", nullptr},
};

// Reads the keyword line first, because each block reader starts on the line after it. It then
// runs the reader for the case's kind and returns that reader's result. The last return is reached
// only for a value outside the four kinds.
bool ReadCase(const BlockCase& c, const QByteArray& bytes) {
    LineReader reader(bytes);
    reader.ReadResLine();  // the keyword line, as the loader reads it
    switch (c.kind) {
    case Kind::Form: {
        FormResRecord r;
        return ReadFormResText(reader, r);
    }
    case Kind::String: {
        StringResRecord r;
        return ReadStringResText(reader, r);
    }
    case Kind::Bitmap: {
        BitmapResRecord r;
        return ReadBitmapResText(reader, r);
    }
    case Kind::Line: {
        LineResRecord r;
        return ReadLineResText(reader, r);
    }
    }
    return false;
}

TEST(BlockReaders, AcceptOrRefuseLinesInPlace) {
    for (const BlockCase& c : kBlockCases) {
        const char* base = c.kind == Kind::Form     ? kFormBlock
                           : c.kind == Kind::String ? kStringBlock
                           : c.kind == Kind::Bitmap ? kBitmapBlock
                                                    : kLineBlock;
        QByteArray bytes(base);
        ASSERT_TRUE(bytes.contains(c.from)) << c.from;
        bytes.replace(c.from, c.to);
        test::ScopedPlatform platform;
        EXPECT_EQ(ReadCase(c, bytes), c.error == nullptr) << c.from << " -> " << c.to;
        EXPECT_EQ(platform.ui.MessageTexts(), c.error ? QStringList{QString::fromLatin1(c.error)} : QStringList())
            << c.from << " -> " << c.to;
    }
}

TEST(BlockReaders, RecordsOfAcceptedVariants) {
    test::ScopedPlatform platform;
    {
        QByteArray bytes(kFormBlock);
        // 007 reads back as the text 7, without its leading zeros.
        bytes.replace("(U)FOCUSED_OBJECT=0", "(U)FOCUSED_OBJECT=007");
        // The omitted picture group leaves all five numbers at 0 and the file empty.
        bytes.replace("(SH)FORM_BITMAP.X=3\r\n(SH)FORM_BITMAP.Y=3\r\n(SH)FORM_BITMAP.WIDTH=10\r\n"
                      "(SH)FORM_BITMAP.HEIGHT=12\r\n(P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP\r\n",
                      "");
        LineReader reader(bytes);
        reader.ReadResLine();
        FormResRecord r;
        ASSERT_TRUE(ReadFormResText(reader, r));
        EXPECT_EQ(r.FOCUSED_OBJECT, "7");
        EXPECT_EQ((QVector<int>{r.BITMAP_X, r.BITMAP_Y, r.BITMAP_WIDTH, r.BITMAP_HEIGHT, r.BITMAP_DEPTH}),
                  (QVector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(r.BITMAP_FILE, "");
        // The types keep their leading empty entry, so one object gives two entries.
        EXPECT_EQ(r.EMBEDDED_TYPES, (QStringList{"", "STRING"}));
    }
    {
        QByteArray bytes(kStringBlock);
        // The alternative key spelling still carries its value, FALSE, and an empty text after "="
        // is accepted.
        bytes.replace("(BO)STRING_ATTR.STRING_VISIBLE=TRUE", "(BO)STRING_ATTR.STRING.VISIBLE=FALSE");
        bytes.replace("(S)STRING_TEXT=Hello", "(S)STRING_TEXT=");
        LineReader reader(bytes);
        reader.ReadResLine();
        StringResRecord r;
        ASSERT_TRUE(ReadStringResText(reader, r));
        EXPECT_EQ(r.VISIBLE, "FALSE");
        EXPECT_EQ(r.TEXT, "");
    }
    {
        QByteArray bytes(kLineBlock);
        // A thickness of 70000 is read and kept as it stands, with no message.
        bytes.replace("(U)LINE_THICK=1", "(U)LINE_THICK=70000");
        LineReader reader(bytes);
        reader.ReadResLine();
        LineResRecord r;
        ASSERT_TRUE(ReadLineResText(reader, r));
        EXPECT_EQ(r.THICK, 70000);
    }
    EXPECT_TRUE(platform.ui.messages.empty());
}

// These failures throw rather than return false, and they show no message. ConversionError is
// thrown when ID or RELATED_TABLE_ID is not a number, or when an (SH) value of 40000 does not
// convert. EndOfFile is thrown when the file ends inside a block.
TEST(BlockReaders, NumbersThatDoNotConvertAbandonTheLoad) {
    test::ScopedPlatform platform;
    const std::pair<const char*, const char*> cases[] = {
        {"ID=5", "ID=five"},
        {"(SH)BOUNDS.WIDTH=60", "(SH)BOUNDS.WIDTH=40000"},
        {"(U)RELATED_TABLE_ID=65535", "(U)RELATED_TABLE_ID=x"},
    };
    for (const auto& [from, to] : cases) {
        QByteArray bytes(kStringBlock);
        bytes.replace(from, to);
        LineReader reader(bytes);
        reader.ReadResLine();
        StringResRecord r;
        EXPECT_THROW(ReadStringResText(reader, r), ConversionError) << to;
    }
    // A block cut short by the end of the file.
    LineReader reader(QByteArray(kLineBlock).left(QByteArray(kLineBlock).indexOf("~F8")));
    reader.ReadResLine();
    LineResRecord r;
    EXPECT_THROW(ReadLineResText(reader, r), EndOfFile);
    EXPECT_TRUE(platform.ui.messages.empty());
}

TEST(BlockReaders, LineNumbersCountTheBannerAndComments) {
    test::ScopedPlatform platform;
    QByteArray bytes = golden::Read("form_bare.txt");
    bytes.replace("NAME=FORM_1", "NAM=FORM_1");
    LineReader reader(bytes);
    ASSERT_EQ(reader.ReadResLine(), "#FORM");
    EXPECT_EQ(reader.ResLineCount(), 7);
    FormResRecord r;
    EXPECT_FALSE(ReadFormResText(reader, r));
    EXPECT_EQ(platform.ui.MessageTexts(), QStringList{"Error on line 8:  NAM=FORM_1"});
}

}  // namespace
