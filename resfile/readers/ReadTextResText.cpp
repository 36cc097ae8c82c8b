// Readers of the text kinds: textbox, field, list and menu.
#include "resfile/readers/BlockReaders.h"
#include "resfile/readers/ListSteps.h"

using namespace res;

namespace {

// "~F" + group, then one key line.
bool ReadGroupKey(LineReader& reader, int group, const QString& key, QString& value) {
    return ReadExact(reader, GroupMarker(group)) && ReadKey(reader, key, value);
}
// Works like ReadGroupKey for a 32-bit number; the textbox reads MAX_NUM_CHARS this way under
// group 9.
bool ReadGroupInt32(LineReader& reader, int group, const QString& key, int32_t& value) {
    return ReadExact(reader, GroupMarker(group)) && ReadKeyInt32(reader, key, value);
}

// "(SH)LIST_SELECTED_ITEM=": a number, -1 for "NO_SELECTION"; any other word
// leaves the field as the empty record has it.
bool ReadListSelection(LineReader& reader, int32_t& selected) {
    QString text;
    if (!ReadKey(reader, QStringLiteral("(SH)LIST_SELECTED_ITEM="), text)) return false;
    // The match is case-sensitive, so "no_selection" is not taken as -1 and goes on to
    // TextToInteger.
    if (text == QLatin1String("NO_SELECTION"))
        selected = -1;
    else if (TextToInteger(text))
        selected = ToInt32(text);
    // Returns true whenever the key line itself was accepted, whatever its value.
    return true;
}

}  // namespace

bool ReadTextboxResText(LineReader& reader, TextboxResRecord& record) {
    TextboxResRecord& r = record;
    // Groups 3 to 15 each open with their marker and one key. The remaining attribute keys follow
    // group 15 without markers, then the TEXTBOX end line. The first line refused stops the chain.
    return ReadFrameAndHeadB(reader, r) &&
           ReadGroupKey(reader, 3, QStringLiteral("(S)TEXTBOX_TEXT="), r.TEXT) &&
           ReadGroupKey(reader, 4, QStringLiteral("(B)TEXTBOX_STYLE="), r.STYLE) &&
           ReadGroupKey(reader, 5, QStringLiteral("(B)TEXTBOX_BACK_LINE="), r.BACK_LINE) &&
           ReadGroupKey(reader, 6, QStringLiteral("(B)TEXTBOX_FONT="), r.FONT) &&
           ReadGroupKey(reader, 7, QStringLiteral("(B)TEXTBOX_FONT_COLOR="), r.FONT_COLOR) &&
           ReadGroupKey(reader, 8, QStringLiteral("(B)TEXTBOX_BACKGROUND_COLOR="), r.BACKGROUND_COLOR) &&
           ReadGroupInt32(reader, 9, QStringLiteral("(W)TEXTBOX_MAX_NUM_CHARS="), r.MAX_NUM_CHARS) &&
           ReadGroupInt32(reader, 10, QStringLiteral("(W)TEXTBOX_LEFT_CHAR_POS="), r.LEFT_CHAR_POS) &&
           ReadGroupInt32(reader, 11, QStringLiteral("(W)TEXTBOX_RIGHT_CHAR_POS="), r.RIGHT_CHAR_POS) &&
           ReadGroupInt32(reader, 12, QStringLiteral("(W)TEXTBOX_INSERT_PT_CHAR_POS="), r.INSERT_PT_CHAR_POS) &&
           ReadGroupInt32(reader, 13, QStringLiteral("(W)TEXTBOX_HIGHLIGHT_START_CHAR_POS="),
                          r.HIGHLIGHT_START_CHAR_POS) &&
           ReadGroupInt32(reader, 14, QStringLiteral("(W)TEXTBOX_HIGHLIGHT_END_CHAR_POS="), r.HIGHLIGHT_END_CHAR_POS) &&
           ReadGroupKey(reader, 15, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_DIRTY="), r.DIRTY) &&
           ReadKey(reader, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_HIGHLIGHT="), r.HIGHLIGHT) &&
           ReadKey(reader, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_INSERT_PT_VISIBLE="), r.INSERT_PT_VISIBLE) &&
           ReadKey(reader, QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("TEXTBOX")));
}

bool ReadFieldResText(LineReader& reader, FieldResRecord& record) {
    FieldResRecord& r = record;
    // Follows the textbox layout with three differences. Group 9 holds TEXTMENT, and groups 10 to
    // 14 hold five numbers instead of six, with a top line number in place of the left and right
    // positions. The attribute run adds SCROLLBAR and FULL_SIZE.
    return ReadFrameAndHeadB(reader, r) &&
           ReadGroupKey(reader, 3, QStringLiteral("(S)FIELD_TEXT="), r.TEXT) &&
           ReadGroupKey(reader, 4, QStringLiteral("(B)FIELD_STYLE="), r.STYLE) &&
           ReadGroupKey(reader, 5, QStringLiteral("(B)FIELD_BACK_LINE="), r.BACK_LINE) &&
           ReadGroupKey(reader, 6, QStringLiteral("(B)FIELD_FONT="), r.FONT) &&
           ReadGroupKey(reader, 7, QStringLiteral("(B)FIELD_FONT_COLOR="), r.FONT_COLOR) &&
           ReadGroupKey(reader, 8, QStringLiteral("(B)FIELD_BACKGROUND_COLOR="), r.BACKGROUND_COLOR) &&
           ReadGroupKey(reader, 9, QStringLiteral("(B)FIELD_TEXTMENT="), r.TEXTMENT) &&
           ReadGroupInt32(reader, 10, QStringLiteral("(W)FIELD_MAX_NUM_CHARS="), r.MAX_NUM_CHARS) &&
           ReadGroupInt32(reader, 11, QStringLiteral("(W)FIELD_TOP_LINE_NUM="), r.TOP_LINE_NUM) &&
           ReadGroupInt32(reader, 12, QStringLiteral("(W)FIELD_INSERT_PT_CHAR_POS="), r.INSERT_PT_CHAR_POS) &&
           ReadGroupInt32(reader, 13, QStringLiteral("(W)FIELD_HIGHLIGHT_START="), r.HIGHLIGHT_START) &&
           ReadGroupInt32(reader, 14, QStringLiteral("(W)FIELD_HIGHLIGHT_END="), r.HIGHLIGHT_END) &&
           ReadGroupKey(reader, 15, QStringLiteral("(BO)FIELD_ATTR.FIELD_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_DIRTY="), r.DIRTY) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_HIGHLIGHT="), r.HIGHLIGHT) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_INSERT_PT_VISIBLE="), r.INSERT_PT_VISIBLE) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_SCROLLBAR="), r.SCROLLBAR) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_FULL_SIZE="), r.FULL_SIZE) &&
           ReadKey(reader, QStringLiteral("(BO)FIELD_ATTR.FIELD_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("FIELD")));
}

bool ReadListResText(LineReader& reader, ListResRecord& record) {
    ListResRecord& r = record;
    // Both lists start with one placeholder entry, so values from the file begin at index 1. With
    // two related lists, RELATED_LIST_IDS ends as {0, first id, second id}.
    r.RELATED_LIST_IDS = QVector<int32_t>{0};
    r.ITEMS = QStringList{QString()};
    // The head up to marker 4 is read first, so NUM_RELATED_LISTS, a 16-bit key, is known before
    // the numbered run.
    if (!(ReadFrameAndHeadB(reader, r) && ReadExact(reader, GroupMarker(3)) &&
          ReadKeyInt16(reader, QStringLiteral("(U)LIST_NUM_RELATED_LIST_OBJECT="), r.NUM_RELATED_LISTS) &&
          ReadExact(reader, GroupMarker(4))))
        return false;
    // A negative count throws ConversionError rather than returning false; zero reads no lines.
    RequireCount(r.NUM_RELATED_LISTS);
    // Keys are numbered from 1: "(U)LIST_RELATED_OBJECT_1=", "(U)LIST_RELATED_OBJECT_2=" and so
    // on, one line each in order.
    for (int i = 1; i <= r.NUM_RELATED_LISTS; ++i) {
        int32_t id = 0;
        if (!ReadKeyInt32(reader, QStringLiteral("(U)LIST_RELATED_OBJECT_") + QString::number(i) + QLatin1Char('='),
                          id))
            return false;
        // A refused key returns false, leaving the ids read so far already appended.
        r.RELATED_LIST_IDS.append(id);
    }
    // TOTAL_NUM_ITEMS, read under marker 5, sizes the item run after marker 13, whose keys start
    // at "(S)LIST_ITEMS1=". The alignment takes either key spelling, and the selection under
    // marker 9 may be a number or NO_SELECTION.
    return ReadGroupInt32(reader, 5, QStringLiteral("(U)LIST_TOTAL_NUM_ITEMS="), r.TOTAL_NUM_ITEMS) &&
           ReadGroupInt32(reader, 6, QStringLiteral("(U)LIST_NUM_ITEMS_ON_DISPLAY="), r.NUM_ITEMS_ON_DISPLAY) &&
           ReadGroupInt32(reader, 7, QStringLiteral("(U)LIST_TOP_ITEM_NUM="), r.TOP_ITEM_NUM) &&
           ReadExact(reader, GroupMarker(8)) &&
           ReadKeyEither(reader, QStringLiteral("(B)LIST_TEXT_ALIGNMENT="), QStringLiteral("(B)LIST_TEXTMENT="),
                         r.TEXTMENT) &&
           ReadExact(reader, GroupMarker(9)) && ReadListSelection(reader, r.SELECTED_ITEM) &&
           ReadGroupKey(reader, 10, QStringLiteral("(B)LIST_STYLE="), r.LIST_STYLE) &&
           ReadGroupKey(reader, 11, QStringLiteral("(B)LIST_TEXT_COLOR="), r.TEXT_COLOR) &&
           ReadGroupKey(reader, 12, QStringLiteral("(B)LIST_BACKGROUND_COLOR="), r.BACKGROUND_COLOR) &&
           ReadExact(reader, GroupMarker(13)) &&
           ReadNumberedItems(reader, QStringLiteral("(S)LIST_ITEMS"), 1, r.TOTAL_NUM_ITEMS, r.ITEMS) &&
           ReadGroupKey(reader, 14, QStringLiteral("(BO)LIST_ATTR.LIST_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)LIST_ATTR.LIST_VISIBLE="), r.VISIBLE) &&
           ReadKey(reader, QStringLiteral("(BO)LIST_ATTR.LIST_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)LIST_ATTR.LIST_SET_SCROLL="), r.SET_SCROLL) &&
           ReadKey(reader, QStringLiteral("(BO)LIST_ATTR.LIST_SYNCHRONOUS="), r.SYNCHRONOUS) &&
           ReadExact(reader, EndLine(QStringLiteral("LIST")));
}

// Menus use frame and head A instead of the shared head B, and keep only VISIBLE under marker 5 as
// an attribute.
bool ReadMenuResText(LineReader& reader, MenuResRecord& record) {
    MenuResRecord& r = record;
    // ITEMS starts with one empty entry, so menu item 1 lands at index 1.
    r.ITEMS = QStringList{QString()};
    // NUM_ITEMS is read as a 32-bit number here and only bounded to 16 bits further down.
    if (!(ReadFrameStart(reader, r.NAME, r.ID, r.OBJECT_TYPE) && ReadHeadA(reader, r.X, r.Y, r.WIDTH, r.HEIGHT) &&
          ReadGroupInt32(reader, 2, QStringLiteral("(U)MENU_NUM_ITEMS="), r.NUM_ITEMS)))
        return false;
    if (!(ReadGroupInt32(reader, 3, QStringLiteral("(SH)MENU_SELECTED_ITEM="), r.SELECTED_ITEM) &&
          ReadExact(reader, GroupMarker(4))))
        return false;
    // The items are counted in 16 bits, once the selection is read: a larger
    // count cannot be a menu.
    if (r.NUM_ITEMS > INT16_MAX) throw ConversionError();
    // A count of 32767 passes the bound and 32768 throws before any item is read. With NUM_ITEMS
    // 3, lines "(S)MENU_ITEMS1=" to "(S)MENU_ITEMS3=" follow marker 4, and a negative count throws
    // ConversionError in ReadNumberedItems.
    return ReadNumberedItems(reader, QStringLiteral("(S)MENU_ITEMS"), 1, r.NUM_ITEMS, r.ITEMS) &&
           ReadGroupKey(reader, 5, QStringLiteral("(BO)MENU_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("MENU")));
}
