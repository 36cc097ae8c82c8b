/*
 * Checks the converters between words and codes in both directions, and the grey-level colours.
 * Reading ignores case, and every unrecognised word in the table, including numerals such as "15",
 * reads as 0. A 0 result therefore cannot tell an unknown word from the first word of a list.
 * Writing gives the upper-case word for each known code and the empty string for the codes outside
 * the list that are tried. Grey levels map to fixed RGB colours, except the darkest, which follows
 * the palette.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <functional>

#include "app/defs/Converters.h"

namespace {

// One table row: a converter label printed on failure, the reader wrapped to return int, the input
// word and the expected code.
struct WordCase {
    const char* converter;
    std::function<int(const QString&)> read;
    QString word;
    int code;
};

TEST(Converters, WordsReadInAnyCaseAndUnknownWordsGiveZero)
{
    const auto color = [](const QString& t) { return StringToColor(t); };
    const auto align = [](const QString& t) { return StringToAlignment(t); };
    // The boolean reader is folded to 1 or 0 so it fits the same int table.
    const auto boolean = [](const QString& t) { return StringToBoolean(t) ? 1 : 0; };
    const auto font = [](const QString& t) { return StringToFont(t); };
    const auto backline = [](const QString& t) { return StringToBackline(t); };
    const auto onOff = [](const QString& t) { return StringToOnOff(t); };
    // Alignment accepts both the short and the "_ALIGN" forms, but "CENTER" is unknown. For
    // on/off, "off" reads as 1 and "ON" as 0. Colour codes run 15, 11, 7 and 0 from black to
    // white.
    const std::vector<WordCase> cases = {
        {"color", color, "COLOR_BLACK", 15}, {"color", color, "COLOR_GREY2", 11},
        {"color", color, "Color_Grey1", 7},  {"color", color, "color_white", 0},
        {"color", color, "COLOR_GREY", 0},   {"color", color, "15", 0},
        {"color", color, "0", 0},            {"color", color, "", 0},
        {"align", align, "LEFT", 0},         {"align", align, "left_align", 0},
        {"align", align, "centre_align", 1}, {"align", align, "Centre", 1},
        {"align", align, "RIGHT_ALIGN", 2},  {"align", align, "right", 2},
        {"align", align, "CENTER", 0},       {"align", align, "0", 0},
        {"bool", boolean, "true", 1},        {"bool", boolean, "TRUE", 1},
        {"bool", boolean, "YES", 0},         {"bool", boolean, "FALSE", 0},
        {"bool", boolean, "", 0},            {"font", font, "medium_font", 1},
        {"font", font, "SMALL_FONT", 0},     {"font", font, "LARGE_FONT", 0},
        {"backline", backline, "dot_line", 1}, {"backline", backline, "GREY_LINE", 2},
        {"backline", backline, "NO_LINE", 0},  {"backline", backline, "0", 0},
        {"onoff", onOff, "off", 1},          {"onoff", onOff, "ON", 0},
        {"onoff", onOff, "MAYBE", 0},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(c.read(c.word), c.code) << c.converter << " of \"" << c.word.toStdString() << "\"";
}

TEST(Converters, CodesWriteUpperCaseWordsOrNothing)
{
    EXPECT_EQ(ColorToString(15), "COLOR_BLACK");
    EXPECT_EQ(ColorToString(11), "COLOR_GREY2");
    EXPECT_EQ(ColorToString(7), "COLOR_GREY1");
    EXPECT_EQ(ColorToString(0), "COLOR_WHITE");
    // 8 is not one of the four colour codes, so it writes nothing.
    EXPECT_EQ(ColorToString(8), "");
    EXPECT_EQ(AlignmentToString(0), "LEFT");
    EXPECT_EQ(AlignmentToString(1), "CENTRE");
    EXPECT_EQ(AlignmentToString(2), "RIGHT");
    EXPECT_EQ(AlignmentToString(3), "");
    EXPECT_EQ(FontToString(0), "SMALL_FONT");
    EXPECT_EQ(FontToString(1), "MEDIUM_FONT");
    EXPECT_EQ(FontToString(-1), "");
    EXPECT_EQ(BooleanToString(true), "TRUE");
    EXPECT_EQ(BooleanToString(false), "FALSE");
}

TEST(Converters, GreyLevelsPaintTheirPcColours)
{
    // Levels 0, 7 and 11 give white, light grey and mid grey. Level 3 gives black, and level 15
    // takes the active palette's button-text colour rather than a fixed one.
    EXPECT_EQ(GreyLevelToRGB(0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(GreyLevelToRGB(7), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(GreyLevelToRGB(11), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(GreyLevelToRGB(3), QColor(0, 0, 0));
    EXPECT_EQ(GreyLevelToRGB(15), QPalette().color(QPalette::Active, QPalette::ButtonText));
}

}  // namespace
