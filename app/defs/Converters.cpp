/*
 * Maps resource words to integer codes and back through small word/code lists: CodeOfWord matches
 * upper-cased text against a list, and WordOfCode finds the first word listed for a code. A
 * reading list may hold more spellings than the matching writing list, so alignment accepts
 * "LEFT_ALIGN" as well as "LEFT" but writes back "LEFT". GreyLevelToRGB turns a grey level into
 * the colour the editor paints it with.
 */
#include "app/defs/Converters.h"

#include <QPalette>
#include <initializer_list>
#include <utility>

namespace {

using WordCode = std::pair<const char*, int>;

// The code of the first word equal to text in any letter case; 0 when none
// is. Text that merely reads as a number is no word and gives 0 as well.
int CodeOfWord(const QString& text, std::initializer_list<WordCode> words)
{
    // Upper-cased once so the comparison ignores case; every listed word is upper case, so "left"
    // matches "LEFT".
    const QString upper = text.toUpper();
    for (const WordCode& word : words) {
        if (upper == QLatin1String(word.first))
            return word.second;
    }
    return 0;
}

QString WordOfCode(int code, std::initializer_list<WordCode> words)
{
    // The first match wins, so where two words share a code, the earlier one is written.
    for (const WordCode& word : words) {
        if (code == word.second)
            return QString::fromLatin1(word.first);
    }
    return QString();
}

const std::initializer_list<WordCode> kAlignmentWords = {{"LEFT", 0}, {"CENTRE", 1}, {"RIGHT", 2}};
const std::initializer_list<WordCode> kFontWords = {{"SMALL_FONT", 0}, {"MEDIUM_FONT", 1}};
const std::initializer_list<WordCode> kColorWords = {
    {"COLOR_BLACK", Grey::Black}, {"COLOR_GREY2", Grey::Grey2}, {"COLOR_GREY1", Grey::Grey1}, {"COLOR_WHITE", Grey::White}};

}  // namespace

// Any text other than "TRUE" in some letter case, the empty text included, reads as false.
bool StringToBoolean(const QString& text) { return text.toUpper() == QLatin1String("TRUE"); }

QString BooleanToString(bool flag) { return flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

int StringToAlignment(const QString& text)
{
    // Both spellings of each alignment give the same code: "centre_align" and "CENTRE" both give
    // 1.
    return CodeOfWord(text, {{"LEFT_ALIGN", 0}, {"LEFT", 0}, {"CENTRE_ALIGN", 1}, {"CENTRE", 1},
                             {"RIGHT_ALIGN", 2}, {"RIGHT", 2}});
}

QString AlignmentToString(int code) { return WordOfCode(code, kAlignmentWords); }

int StringToBackline(const QString& text)
{
    return CodeOfWord(text, {{"NO_LINE", 0}, {"DOT_LINE", 1}, {"GREY_LINE", 2}});
}

int StringToFont(const QString& text) { return CodeOfWord(text, kFontWords); }

QString FontToString(int code) { return WordOfCode(code, kFontWords); }

// ON gives 0 and OFF gives 1, so unknown text, which also gives 0, reads as ON.
int StringToOnOff(const QString& text) { return CodeOfWord(text, {{"ON", 0}, {"OFF", 1}}); }

int StringToColor(const QString& text) { return CodeOfWord(text, kColorWords); }

QString ColorToString(int greyLevel) { return WordOfCode(greyLevel, kColorWords); }

QColor GreyLevelToRGB(int greyLevel)
{
    switch (greyLevel) {
    case Grey::White: return QColor(0xFF, 0xFF, 0xFF);
    case Grey::Grey1: return QColor(0xC0, 0xC0, 0xC0);
    case Grey::Grey2: return QColor(0x80, 0x80, 0x80);
    // Black follows the desktop's button-text colour.
    case Grey::Black: return QPalette().color(QPalette::Active, QPalette::ButtonText);
    // An unknown level such as 3 paints pure black, not the palette's button-text colour.
    default: return QColor(0, 0, 0);
    }
}
