/*
 * Tests the small text and number helpers: object name rules, blank trimming in place, path
 * splitting, sorting by character code, arrays with an empty element 0, half-even rounding and
 * strict number reading. Each test runs a table of inputs against the results they must give.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/defs/Utils.h"

namespace {

TEST(Utils, ObjectNameRule)
{
    // A name may hold only ASCII letters, digits and underscores and must not start with a digit,
    // so accented letters, tabs, dots and an empty or null value are all refused.
    const std::vector<std::pair<QVariant, bool>> cases = {
        {"_a1", true}, {"Form1", true}, {"_", true}, {"FORM_1", true}, {"z9_Z", true},
        {"1Form", false}, {"Form-1", false}, {"my form", false}, {"", false}, {QVariant(), false},
        {QString::fromUtf8("Caf\u00e9"), false}, {QString::fromUtf8("\u00c9t"), false}, {"a.b", false},
        {"tab\t", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(IsValidObjectName(name), valid) << name.toString().toStdString();
}

TEST(Utils, TrimSpacesRemovesOnlyBlanksAtBothEnds)
{
    // Only spaces are trimmed and tabs stay. In " x\n " the newline is kept because just the
    // spaces around it go.
    const std::vector<std::pair<QString, QString>> cases = {
        {"  a b  ", "a b"}, {"    ", ""}, {"", ""}, {"\ta\t", "\ta\t"}, {" x\n ", "x\n"},
    };
    for (const auto& [input, expected] : cases) {
        QString text = input;
        EXPECT_EQ(TrimSpaces(text), expected);
        EXPECT_EQ(text, expected) << "the caller's text changes in place";
    }
}

TEST(Utils, PathParts)
{
    struct Case {
        QString path;
        QString parts[5];
    };
    // The part indexes are 0 drive, 1 folder with its separators, 2 bare name, 3 extension with
    // its dot, and 4 file name. Both kinds of separator are handled. The extension starts at the
    // last dot of the file name only, so a dot in a folder such as my.dir is no extension, and a
    // trailing dot gives an empty one.
    const std::vector<Case> cases = {
        {"C:\\pics\\logo.bmp", {"C:", "\\pics\\", "logo", ".bmp", "logo.bmp"}},
        {"C:\\pics\\my.logo.bmp", {"C:", "\\pics\\", "my.logo", ".bmp", "my.logo.bmp"}},
        {"logo.bmp", {"", "", "logo", ".bmp", "logo.bmp"}},
        {"C:\\my.dir\\logo", {"C:", "\\my.dir\\", "logo", "", "logo"}},
        {"/home/ann/pics/logo.bmp", {"", "/home/ann/pics/", "logo", ".bmp", "logo.bmp"}},
        {"/home/my.dir/logo", {"", "/home/my.dir/", "logo", "", "logo"}},
        {"pics/a.b.bmp", {"", "pics/", "a.b", ".bmp", "a.b.bmp"}},
        {"logo.", {"", "", "logo", "", "logo"}},
        {"", {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        for (int part = 0; part <= 4; ++part)
            EXPECT_EQ(GetPathPart(c.path, part), c.parts[part]) << c.path.toStdString() << " part " << part;
    }
    // Only parts 0 to 4 exist, and any other index throws.
    EXPECT_THROW(GetPathPart("a.bmp", 5), std::out_of_range);
    EXPECT_THROW(GetPathPart("a.bmp", -1), std::out_of_range);
}

TEST(Utils, SortArrayOrdersByCharacterCode)
{
    // Ordering is by character code, so every uppercase letter sorts before lowercase (B, a, b),
    // the empty string comes first and duplicates stay.
    QStringList texts = {"b", "B", "a"};
    SortArray(texts);
    EXPECT_EQ(texts, QStringList({"B", "a", "b"}));

    QStringList withEmpty = {"Zed", "", "apple", "Zed", "Apple"};
    SortArray(withEmpty);
    EXPECT_EQ(withEmpty, QStringList({"", "Apple", "Zed", "Zed", "apple"}));

    // Numbers in a QVariantList sort by value, not by their text, so 10 comes after 2.
    QVariantList numbers = {10, 2, 33, -1};
    SortArray(numbers);
    EXPECT_EQ(numbers, QVariantList({-1, 2, 10, 33}));

    QStringList none;
    SortArray(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Utils, AppendToStringArrayKeepsElementZeroEmpty)
{
    // NewStringArray starts with one empty element 0, so appended lines begin at index 1.
    QStringList lines = NewStringArray();
    AppendToStringArray(lines, "#FORM");
    AppendToStringArray(lines, "#END_FORM");
    EXPECT_EQ(lines, QStringList({"", "#FORM", "#END_FORM"}));
}

TEST(Utils, RoundHalfEven)
{
    // Ties go to the even integer: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. 36.59375 * 2 is
    // exactly 73.1875 and gives 73.
    const std::vector<std::pair<double, long long>> cases = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {36.59375 * 2, 73},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(Utils, NumericValueIsStrictAndLocaleFree)
{
    // A string is accepted only as optional outer spaces around an optional single sign and
    // decimal digits with at most one point, and it needs at least one digit. Commas, exponents,
    // hex prefixes, tabs, bools and null are refused.
    const std::vector<std::pair<QVariant, std::optional<double>>> cases = {
        {"12", 12.0}, {" 12 ", 12.0}, {"-3", -3.0}, {"+4", 4.0}, {"2.5", 2.5}, {".5", 0.5}, {"7.", 7.0},
        {"012", 12.0}, {QVariant(42), 42.0}, {QVariant(1.25), 1.25}, {QVariant(qint16(-7)), -7.0},
        {"", std::nullopt}, {" ", std::nullopt}, {"1,5", std::nullopt}, {"1e3", std::nullopt},
        {"&H10", std::nullopt}, {"12abc", std::nullopt}, {"abc", std::nullopt}, {"1 2", std::nullopt},
        {"\t5", std::nullopt}, {QVariant(true), std::nullopt}, {QVariant(), std::nullopt},
        {"--1", std::nullopt}, {".", std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumericValue(value), expected) << value.toString().toStdString();
}

TEST(Utils, IntegerValueRoundsHalfEvenAndChecksRange)
{
    // The value is rounded half-even before the inclusive range check, so 2.5 gives 2, 3.5 gives
    // 4, and -0.4 rounds to 0, which is in range.
    EXPECT_EQ(IntegerValue("2.5", 0, 159), 2);
    EXPECT_EQ(IntegerValue("3.5", 0, 159), 4);
    EXPECT_EQ(IntegerValue("159", 0, 159), 159);
    EXPECT_EQ(IntegerValue("160", 0, 159), std::nullopt);
    EXPECT_EQ(IntegerValue("-1", 0, 159), std::nullopt);
    // A number far past the range gives no value rather than a wrapped one.
    EXPECT_EQ(IntegerValue("99999999999999999999", -32768, 32767), std::nullopt);
    EXPECT_EQ(IntegerValue(QVariant(-0.4), 0, 10), 0);
}

TEST(Utils, ValueTextShowsNumbersByTheirDigits)
{
    EXPECT_EQ(ValueText(QVariant(12)), "12");
    EXPECT_EQ(ValueText(QVariant(qint16(-5))), "-5");
    EXPECT_EQ(ValueText(QVariant(12.0)), "12");
    EXPECT_EQ(ValueText(QVariant(36.59)), "36.59");
    EXPECT_EQ(ValueText(QVariant("012")), "012");
    // Bools show as False with a capital letter, and a whole double drops its .0.
    EXPECT_EQ(ValueText(QVariant(false)), "False");
    EXPECT_EQ(ValueText(QVariant()), "");
}

}  // namespace
