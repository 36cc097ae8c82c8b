/*
 * Reads a table block made of a fixed run of groups. The head is frame and head A, followed by the
 * column and row counts, one width per column, one height per row, the view position, style,
 * background and an optional cell picture. Ten lines follow for each of columns × rows cells, then
 * the attribute keys and the TABLE end line. The two counts are read first and size every later
 * loop, and a negative one throws ConversionError through RequireCount. Per-cell values go into
 * parallel lists, one entry per cell in the order read.
 */
#include "resfile/readers/BlockReaders.h"
#include "resfile/readers/ListSteps.h"

using namespace res;

namespace {

bool ReadGroupInt32(LineReader& reader, int group, const QString& key, int32_t& value) {
    return ReadExact(reader, GroupMarker(group)) && ReadKeyInt32(reader, key, value);
}

// AcceptKeyInt16 checks a line already read instead of reading a new one. The narrow result is
// then widened into the 32-bit field.
bool AcceptInt16As32(const LineReader& reader, const QString& line, const QString& key, int32_t& value) {
    int16_t narrow = 0;
    if (!AcceptKeyInt16(reader, line, key, narrow)) return false;
    value = narrow;
    return true;
}

// The cell picture group, which may be left out ("~F11" at once); a group
// left out leaves the fields as the empty record has them.
bool ReadCellBitmap(LineReader& reader, TableResRecord& r) {
    const QString line = reader.ReadResLine();
    if (line == GroupMarker(11)) return true;
    // X goes straight into its 32-bit field, while Y, WIDTH and HEIGHT go through locals. If a
    // later line is refused, only X and the picture fields may have changed.
    if (!AcceptInt16As32(reader, line, QStringLiteral("(SH)TABLE_CELL_BITMAP.X="), r.CELL_BITMAP_X)) return false;
    int16_t y = 0, width = 0, height = 0;
    if (!(ReadKeyInt16(reader, QStringLiteral("(SH)TABLE_CELL_BITMAP.Y="), y) &&
          ReadKeyInt16(reader, QStringLiteral("(SH)TABLE_CELL_BITMAP.WIDTH="), width) &&
          ReadKeyInt16(reader, QStringLiteral("(SH)TABLE_CELL_BITMAP.HEIGHT="), height) &&
          ReadPicture(reader, QStringLiteral("TABLE_CELL_BITMAP"), r.CELL_BITMAP_FILE, r.CELL_BITMAP_DEPTH)))
        return false;
    r.CELL_BITMAP_Y = y;
    r.CELL_BITMAP_WIDTH = width;
    r.CELL_BITMAP_HEIGHT = height;
    return ReadExact(reader, GroupMarker(11));
}

// The ten lines of one cell, appended to the per-cell lists.
bool ReadCell(LineReader& reader, TableResRecord& r) {
    QString dataType, objectId, font, alignment, fontColor, backColor, highlight, hasBitmap, text;
    int32_t value = 0;
    // All ten lines are read into locals first, so a cell refused part-way appends nothing and the
    // per-cell lists keep equal lengths.
    if (!(ReadKey(reader, QStringLiteral("(B)TABLE_DATA_TYPE="), dataType) &&
          ReadKey(reader, QStringLiteral("(U)TABLE_UI_OBJECT_ID="), objectId) &&
          ReadKey(reader, QStringLiteral("(B)TABLE_FONT="), font) &&
          ReadKeyInt32(reader, QStringLiteral("(W)TABLE_VALUE="), value) &&
          ReadKey(reader, QStringLiteral("(B)TABLE_TEXTMENT="), alignment) &&
          ReadKey(reader, QStringLiteral("(B)TABLE_FONT_COLOR="), fontColor) &&
          ReadKey(reader, QStringLiteral("(B)TABLE_BACKGROUND_COLOR="), backColor) &&
          ReadKey(reader, QStringLiteral("(BO)TABLE_CELL_HIGHLIGHT="), highlight) &&
          ReadKey(reader, QStringLiteral("(BO)TABLECELL_HAS_BITMAP="), hasBitmap) &&
          ReadKey(reader, QStringLiteral("(S)TABLE_TEXT="), text)))
        return false;
    r.CELL_DATA_TYPES.append(dataType);
    // An empty object id is stored as -1; any other text is converted, so "7" gives 7.
    r.CELL_OBJECT_IDS.append(objectId.isEmpty() ? -1 : ToInt32(objectId));
    r.CELL_FONTS.append(font);
    r.CELL_VALUES.append(value);
    r.CELL_ALIGNMENTS.append(alignment);
    r.CELL_FONT_COLORS.append(fontColor);
    r.CELL_BACK_COLORS.append(backColor);
    r.CELL_HIGHLIGHTS.append(highlight);
    r.CELL_HAS_BITMAPS.append(hasBitmap);
    r.CELL_TEXTS.append(text);
    return true;
}

bool ReadCells(LineReader& reader, TableResRecord& r) {
    RequireCount(r.NUM_COLUMNS);
    RequireCount(r.NUM_ROWS);
    // Both counts are widened before multiplying, so two large 32-bit counts cannot overflow. For
    // example, 3 columns and 4 rows give 12 cells, 120 lines.
    const long long cells = static_cast<long long>(r.NUM_COLUMNS) * r.NUM_ROWS;
    for (long long k = 0; k < cells; ++k) {
        if (!ReadCell(reader, r)) return false;
    }
    return true;
}

}  // namespace

bool ReadTableResText(LineReader& reader, TableResRecord& record) {
    TableResRecord& r = record;
    // The counts under markers 2 and 3 size the width run, the height run and the cell loop. With
    // NUM_COLUMNS 3, three "(SH)TABLE_COLUMN_WIDTH=" lines follow marker 4. Marker 11 is read
    // inside ReadCellBitmap.
    return ReadFrameStart(reader, r.NAME, r.ID, r.OBJECT_TYPE) && ReadHeadA(reader, r.X, r.Y, r.WIDTH, r.HEIGHT) &&
           ReadGroupInt32(reader, 2, QStringLiteral("(U)TABLE_NUM_COLUMN="), r.NUM_COLUMNS) &&
           ReadGroupInt32(reader, 3, QStringLiteral("(U)TABLE_NUM_ROW="), r.NUM_ROWS) &&
           ReadExact(reader, GroupMarker(4)) &&
           ReadRepeatedInt16(reader, QStringLiteral("(SH)TABLE_COLUMN_WIDTH="), r.NUM_COLUMNS, r.COLUMN_WIDTHS) &&
           ReadExact(reader, GroupMarker(5)) &&
           ReadRepeatedInt16(reader, QStringLiteral("(SH)TABLE_ROW_HEIGHT="), r.NUM_ROWS, r.ROW_HEIGHTS) &&
           ReadGroupInt32(reader, 6, QStringLiteral("(U)TABLE_TOP_ROW_NUM="), r.TOP_ROW_NUM) &&
           ReadGroupInt32(reader, 7, QStringLiteral("(U)TABLE_LEFT_COL_NUM="), r.LEFT_COL_NUM) &&
           ReadExact(reader, GroupMarker(8)) && ReadKey(reader, QStringLiteral("(B)TABLE_STYLE="), r.TABLE_STYLE) &&
           ReadExact(reader, GroupMarker(9)) &&
           ReadKey(reader, QStringLiteral("(B)TABLE_BACKGROUND_COLOR="), r.BACKGROUND_COLOR) &&
           ReadExact(reader, GroupMarker(10)) && ReadCellBitmap(reader, r) && ReadCells(reader, r) &&
           ReadExact(reader, GroupMarker(12)) &&
           ReadKey(reader, QStringLiteral("(BO)TABLE_ATTR.TABLE_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)TABLE_ATTR.TABLE_SCROLLBAR="), r.SCROLLBAR) &&
           ReadKey(reader, QStringLiteral("(BO)TABLE_ATTR.TABLE_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)TABLE_ATTR.TABLE_HIGHLIGHT_ENABLE="), r.HIGHLIGHT_ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)TABLE_ATTR.TABLE_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("TABLE")));
}
