// The device's word wrap of a field, its line breaks in the file, and the
// texts the file would not give back.

#include <gtest/gtest.h>

#include "app/defs/FontWidths.h"
#include "objects/text/FieldText.h"

namespace {

// Loads the font widths once for the whole suite from the data directory; every wrap measurement
// below depends on them.
class FieldWrap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR))); }
};

// Small font: 'a' and '?' are 5 pixels wide, ' ' 3, 'i' 2; a placed
// character costs one pixel more. Medium font: 'a' 6.
TEST_F(FieldWrap, BreaksLinesAsTheDeviceDoes) {
    struct Case {
        const char* what;
        QString text;
        int maxWidth;
        int font;
        QStringList lines;
    };
    const Case cases[] = {
        {"an empty text is one empty line", "", 40, 0, {""}},
        {"a text that fits is one line", "aaa", 40, 0, {"aaa"}},
        {"a width equal to the field's still fits", "aaaa", 23, 0, {"aaaa"}},
        {"one pixel less cuts the word", "aaaa", 22, 0, {"aaa", "a"}},
        {"the second word moves down, the first keeps its space", "aa aa", 20, 0, {"aa ", "aa"}},
        {"an over-long word is cut into pieces without empty lines", "aaaaaaaa", 17, 0, {"aaa", "aaa", "aa"}},
        {"the last piece of a cut word takes the next word", "aaaa i", 17, 0, {"aaa", "a i"}},
        {"a word that fits only without its space drops it", "aaa aa", 17, 0, {"aaa", "aa"}},
        {"spaces at a break stay on the upper line", "aa   aa", 20, 0, {"aa   ", "aa"}},
        {"leading spaces stay on line 1", "  aa", 40, 0, {"  aa"}},
        {"no width: an empty line, then a letter a line", "aai", 0, 0, {"", "a", "a", "i"}},
        {"less than no width wraps the same", "aai", -3, 0, {"", "a", "a", "i"}},
        {"the medium widths", "aaaa", 23, 1, {"aaa", "a"}},
        {"a character beyond the device's set is measured as '?'", "\u20ac\u20ac\u20ac\u20ac", 22, 0,
         {"\u20ac\u20ac\u20ac", "\u20ac"}},
        {"a line break starts a new line", "aa\r\nbb", 40, 0, {"aa", "bb"}},
        {"two breaks leave an empty line between", "aa\r\n\r\nbb", 40, 0, {"aa", "", "bb"}},
        {"a lone line feed or carriage return breaks too", "aa\nb\rc", 40, 0, {"aa", "b", "c"}},
        {"a break at the very end adds no line", "aa\r\n", 40, 0, {"aa"}},
        {"a break starts the widths afresh", "aaa\r\naaa", 17, 0, {"aaa", "aaa"}},
        {"a break keeps the words on the line before it", "aa bb\r\ncc", 100, 0, {"aa bb", "cc"}},
    };
    // Each case is labelled with its description, so a failure names the rule that broke.
    for (const Case& c : cases) {
        EXPECT_EQ(WrapFieldText(c.text, c.maxWidth, c.font), c.lines) << c.what;
    }
}

TEST_F(FieldWrap, LineBreaksAreWrittenAsSlashRAndReadBack) {
    struct Case {
        QString text, written, read;
    };
    const Case cases[] = {
        {"a\r\nb", "a/rb", "a\r\nb"},
        {"a\r\n\r\nb", "a/r/rb", "a\r\n\r\nb"},
        {"\r\nb", "/rb", "\r\nb"},
        // A break at the end is kept, as a file that ends its text with "/r" holds it.
        {"a\r\nb\r\n", "a/rb/r", "a\r\nb\r\n"},
        {"\r\n", "/r", "\r\n"},
        {"a\rb\nc", "abc", "abc"},  // lone ones are dropped
        {"plain", "plain", "plain"},
    };
    // Escaping writes each CR LF pair as "/r" and drops lone CR or LF characters; unescaping turns
    // each "/r" back into CR LF.
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeLineBreaks(c.text), c.written);
        EXPECT_EQ(UnescapeLineBreaks(c.written), c.read);
    }
}

TEST_F(FieldWrap, TextsTheFileWouldNotGiveBackAreNamed) {
    // kFieldTextMaxLength is 32767, the length named in the first refusal message.
    const QString fits(kFieldTextMaxLength, QLatin1Char('a'));
    // Accepted texts include an empty text, a slash followed by spaces, an accented Latin letter,
    // and blanks that sit before a break rather than at the very end.
    for (const QString& text : {QString(), QStringLiteral("a\r\nb"), QStringLiteral("  a / r"), fits,
                                QStringLiteral("Caf\u00e9 = 5"), QStringLiteral("\r\nab \r\n\r\n")}) {
        EXPECT_EQ(FieldTextProblem(text), QString()) << text.left(20).toStdString();
    }
    struct Case {
        QString text;
        const char* says;
    };
    const Case cases[] = {
        {fits + QLatin1Char('a'), "longer than 32767"},
        {QStringLiteral("\u20ac"), "cannot hold"},
        {QStringLiteral("a/rb"), "\"/r\""},
        {QStringLiteral("a//b"), "\"//\""},
        {QStringLiteral("a/\r\nb"), "\"//\""},
        {QStringLiteral("ab "), "blank"},
        {QStringLiteral("a\rb"), "line break"},
        {QStringLiteral("a\nb"), "line break"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(FieldTextProblem(c.text).contains(QLatin1String(c.says))) << FieldTextProblem(c.text).toStdString();
    }
}

}  // namespace
