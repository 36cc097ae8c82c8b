// The line reader and the rules every block reader follows.

#include <gtest/gtest.h>

#include "resfile/ResFormat.h"
#include "support/PlatformRecorder.h"

using namespace res;

namespace {

// One ReadResLine call on a small file, and the physical-line count it leaves behind.
struct LineCase {
    const char* bytes;     // the file
    const char* expected;  // what ReadResLine returns first
    // Skipped comment lines count as well: the banner case reads "~F0" from the third line and
    // leaves 3.
    int count;             // ResLineCount after it
};

// The cases show which parts are stripped and which are kept. Leading and trailing blanks of the
// line are stripped, and so is a "//" comment after content. Blanks inside a value are kept, and
// so are tabs. An indented comment or an empty line reads as "".
const LineCase kLineCases[] = {
    {"(SH)BOUNDS.X=12   //0 - 159\r\n", "(SH)BOUNDS.X=12", 1},
    {"   NAME=FORM_1   \r\n", "NAME=FORM_1", 1},
    {"  //an indented comment\r\n", "", 1},
    {"//banner\r\n//second\r\n~F0\r\n", "~F0", 3},
    {"//only LF ends\n~F1\n", "~F1", 2},
    {"x \r\n", "x", 1},
    {"(S)STRING_TEXT=a//b\r\n", "(S)STRING_TEXT=a", 1},
    {"(S)STRING_TEXT=   leading kept   \r\n", "(S)STRING_TEXT=   leading kept", 1},
    {"\tTABS STAY\t\r\n", "\tTABS STAY\t", 1},
    {"(S)FORM_TITLE=\r\n", "(S)FORM_TITLE=", 1},
    {"#FORM // a trailing comment\r\n", "#FORM", 1},
    {"\r\nNEXT\r\n", "", 1},
    {"LAST LINE WITHOUT END", "LAST LINE WITHOUT END", 1},
    {"caf\xe9=\xff\r\n", "caf\xc3\xa9=\xc3\xbf", 1},  // single bytes read as Latin-1
};

TEST(ResLineReader, ReadsContentLinesByTheRules) {
    for (const LineCase& c : kLineCases) {
        LineReader reader(QByteArray(c.bytes));
        // Expected texts are decoded as UTF-8, so the Latin-1 case writes é and ÿ as their
        // two-byte UTF-8 forms.
        EXPECT_EQ(reader.ReadResLine(), QString::fromUtf8(c.expected)) << c.bytes;
        EXPECT_EQ(reader.ResLineCount(), c.count) << c.bytes;
    }
}

TEST(ResLineReader, EndOfFileWhileReadingOrSkippingComments) {
    // EndOfFile is thrown for an empty file and also when only column-0 comments remain.
    for (const char* bytes : {"", "//one\r\n//two\r\n"}) {
        LineReader reader{QByteArray(bytes)};
        EXPECT_THROW(reader.ReadResLine(), EndOfFile) << bytes;
    }
    LineReader reader{QByteArray("A\r\n")};
    EXPECT_EQ(reader.ReadResLine(), "A");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadResLine(), EndOfFile);
}

TEST(ResLineReader, CountsEveryPhysicalLine) {
    LineReader reader(QByteArray("//1\r\n//2\r\n//3\r\nA\r\n//5\r\n  //6\r\nB\r\n"));
    EXPECT_EQ(reader.ReadResLine(), "A");
    EXPECT_EQ(reader.ResLineCount(), 4);
    EXPECT_EQ(reader.ReadResLine(), "");  // the indented comment
    EXPECT_EQ(reader.ResLineCount(), 6);
    EXPECT_EQ(reader.ReadResLine(), "B");
    EXPECT_EQ(reader.ResLineCount(), 7);
}

// One line read with ReadKey or ReadExact: accepted with its value, or shown.
struct AcceptCase {
    const char* line;
    const char* expect;  // a key (ends in '=') or a whole line
    bool accepted;
    const char* value;
};

// Keys compare case-sensitively and include their "="; the value is the rest of the line as read,
// blanks and later "=" included. Exact lines must equal the whole trimmed line, so "~F10" and
// "#END_STRINGS" fail.
const AcceptCase kAcceptCases[] = {
    {"(B)STRING_STYLE=STRING_STYLE_1", "(B)STRING_STYLE=", true, "STRING_STYLE_1"},
    {"(B)STRING_STYLE=string_style_1", "(B)STRING_STYLE=", true, "string_style_1"},
    {"(b)string_style=STRING_STYLE_1", "(B)STRING_STYLE=", false, ""},
    {"(B)STRING_STYLE =STRING_STYLE_1", "(B)STRING_STYLE=", false, ""},
    {"(S)STRING_TEXT=", "(S)STRING_TEXT=", true, ""},
    {"(S)STRING_TEXT=  two blanks", "(S)STRING_TEXT=", true, "  two blanks"},
    {"(S)STRING_TEXT=a=b", "(S)STRING_TEXT=", true, "a=b"},
    {"(U)LIST_RELATED_OBJECT_12=5", "(U)LIST_RELATED_OBJECT_1=", false, ""},  // the "=" is part of the key
    {"~F1", "~F1", true, ""},
    {"  ~F1  // marker", "~F1", true, ""},
    {"~F10", "~F1", false, ""},
    {"~f1", "~F1", false, ""},
    {"#END_STRING", "#END_STRING", true, ""},
    {"#END_STRINGS", "#END_STRING", false, ""},
    {"  //indented comment", "~F2", false, ""},
};

TEST(ResLineReader, KeyAndExactLineAcceptance) {
    for (const AcceptCase& c : kAcceptCases) {
        test::ScopedPlatform platform;
        LineReader reader(QByteArray("//banner\r\n") + c.line + "\r\n");
        const QString expect = QString::fromLatin1(c.expect);
        QString value;
        const bool isKey = expect.endsWith(QLatin1Char('='));
        const bool accepted = isKey ? ReadKey(reader, expect, value) : ReadExact(reader, expect);
        EXPECT_EQ(accepted, c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.line;
            EXPECT_TRUE(platform.ui.messages.empty()) << c.line;
        } else {
            ASSERT_EQ(platform.ui.messages.size(), 1u) << c.line;
            LineReader again(QByteArray(c.line));
            EXPECT_EQ(platform.ui.messages[0].text, "Error on line 2:  " + again.ReadResLine()) << c.line;
            EXPECT_EQ(platform.ui.messages[0].title, QString());
            EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::OK);
        }
    }
}

TEST(ResLineReader, NumbersConvertWhenReadOrAbandonTheLoad) {
    struct NumberCase {
        const char* line;
        int expected;  // meaningful when converts
        bool converts;
    };
    // Fractions round half to even (12.5 gives 12, 13.5 gives 14), and a leading blank is allowed.
    // Values outside -32768..32767 are rejected, as are empty values, exponents and "&H" prefixes.
    const NumberCase int16Cases[] = {
        {"ID=7", 7, true},        {"ID= -3", -3, true},     {"ID=12.5", 12, true},  {"ID=13.5", 14, true},
        {"ID=32767", 32767, true}, {"ID=32768", 0, false},  {"ID=-32769", 0, false}, {"ID=abc", 0, false},
        {"ID=", 0, false},        {"ID=1e2", 0, false},     {"ID=&H10", 0, false},
    };
    for (const NumberCase& c : int16Cases) {
        test::ScopedPlatform platform;
        LineReader reader{QByteArray(c.line)};
        int16_t value = -1;
        if (c.converts) {
            EXPECT_TRUE(ReadKeyInt16(reader, QStringLiteral("ID="), value)) << c.line;
            EXPECT_EQ(value, c.expected) << c.line;
        } else {
            EXPECT_THROW(ReadKeyInt16(reader, QStringLiteral("ID="), value), ConversionError) << c.line;
        }
        // A failed conversion throws ConversionError without showing a message, which ends the
        // load rather than reporting the line.
        EXPECT_TRUE(platform.ui.messages.empty()) << c.line;
    }
    int32_t wide = 0;
    // Both lines come from one reader; 2147483648 is one past the int32 maximum and must throw.
    LineReader reader{QByteArray("(U)LINE_THICK=70000\r\n(U)LINE_THICK=2147483648\r\n")};
    EXPECT_TRUE(ReadKeyInt32(reader, QStringLiteral("(U)LINE_THICK="), wide));
    EXPECT_EQ(wide, 70000);
    EXPECT_THROW(ReadKeyInt32(reader, QStringLiteral("(U)LINE_THICK="), wide), ConversionError);
}

// Values read straight from the file's bytes convert exactly as the same
// values held as text do, whole numbers read at once or not.
TEST(ResLineReader, ValuesFromTheBytesConvertAsText) {
    // The texts cover blanks, signs, fractions, exponents, separators and long digit runs. Both
    // overloads must return the same result for each of them, accepted or not.
    const char* const texts[] = {
        "0",   "7",    "-3",   " 12 ",  "  -0", "007",    "32767", "-32768", "999999999999999", "1000000000000000",
        "-999999999999999", "12345678901234567890", "+5", "- 5", "-", "", " ", "12.5", "13.5", ".5", "5.",
        "1e2", "&H10", "1 2", "12a", "\t12", "1,000",
    };
    for (const char* text : texts) {
        const QByteArray bytes(text);
        // The view borrows the bytes of bytes, which outlives the comparison.
        const QLatin1StringView view(bytes.constData(), bytes.size());
        EXPECT_EQ(TextToInteger(view), TextToInteger(QString::fromLatin1(bytes))) << text;
    }
}

TEST(ResLineReader, PictureLinesCarryTheirDepth) {
    struct PictureCase {
        const char* line;
        bool accepted;
        int depth;
        const char* file;
    };
    const PictureCase cases[] = {
        {"(P)FORM_BITMAP.FILE=Q_FOUR_BIT,logo.bmp", true, 4, "logo.bmp"},
        {"(P)FORM_BITMAP.FILE=Q_TWO_BIT,logo.bmp", true, 2, "logo.bmp"},
        {"(P)FORM_BITMAP.FILE=Q_FOUR_BIT,", true, 4, ""},
        {"(P)FORM_BITMAP.FILE=Q_EIGHT_BIT,logo.bmp", false, 0, ""},
        {"(P)FORM_BITMAP.FILE=logo.bmp", false, 0, ""},
        {"(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,logo.bmp", false, 0, ""},
    };
    for (const PictureCase& c : cases) {
        test::ScopedPlatform platform;
        LineReader reader{QByteArray(c.line)};
        QString file;
        int16_t depth = 0;
        EXPECT_EQ(ReadPicture(reader, QStringLiteral("FORM_BITMAP"), file, depth), c.accepted) << c.line;
        EXPECT_EQ(depth, c.depth) << c.line;
        EXPECT_EQ(file, QString::fromLatin1(c.file)) << c.line;
        EXPECT_EQ(platform.ui.MessageTexts(),
                  c.accepted ? QStringList() : QStringList{"Error on line 1:  " + QString::fromLatin1(c.line)});
    }
}

}  // namespace
