/*
 * Keeps one choice-list table per object kind in a static array indexed by kind code. Builders
 * fill the tables through ChoiceListTable, and GetPossiblePropertyValues copies them out. The
 * helpers make empty tables and the recurring word lists that builders put in them.
 */
#include "app/defs/ChoiceLists.h"

#include <array>
#include <stdexcept>

#include "app/defs/ObjectTypes.h"

namespace {

std::array<PossiblePropertyList, ObjType::Count>& Tables()
{
    static std::array<PossiblePropertyList, ObjType::Count> tables;
    return tables;
}

}  // namespace

PossiblePropertyList& ChoiceListTable(int objType)
{
    // A code outside 0..15 throws here, while the lookup below answers false for the same code.
    if (objType < 0 || objType >= ObjType::Count)
        throw std::out_of_range("ChoiceListTable: no kind has this code");
    return Tables()[objType];
}

bool GetPossiblePropertyValues(int objType, PossiblePropertyList& list)
{
    if (objType < 0 || objType >= ObjType::Count)
        return false;
    // QVector and QStringList copy on write, so the caller's list and its
    // word lists can change freely without reaching the table.
    list = Tables()[objType];
    // Entry 0 is the unused slot; it is cleared in the copy, so the caller never finds anything
    // there.
    if (!list.isEmpty())
        list[0].clear();
    return true;
}

// rows + 1 entries, so rows 1 to rows are usable: NewChoiceTable(5) gives six empty lists, with
// entry 0 unused.
PossiblePropertyList NewChoiceTable(int rows) { return PossiblePropertyList(rows + 1); }

WordList FlagWords() { return {QStringLiteral("TRUE"), QStringLiteral("FALSE")}; }
WordList AlignmentWords() { return {QStringLiteral("LEFT"), QStringLiteral("CENTRE"), QStringLiteral("RIGHT")}; }
WordList FontWords() { return {QStringLiteral("SMALL_FONT"), QStringLiteral("MEDIUM_FONT")}; }
WordList BacklineWords() { return {QStringLiteral("NO_LINE"), QStringLiteral("DOT_LINE"), QStringLiteral("GREY_LINE")}; }
WordList DepthWords() { return {QStringLiteral("2 Bit"), QStringLiteral("4 Bit")}; }
