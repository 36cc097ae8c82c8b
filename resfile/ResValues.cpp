/*
 * Builds, for each parsed block record, the nested QVariantList that carries one object to its
 * SetFromResText. Most kinds start from Frame, which gives the name group and the bounds group;
 * the five control kinds start from ControlHead. Each then appends its own fields in a fixed
 * order, and Picture and Numbers pack grouped values. The index of each element is what the
 * receiving side reads, so inserting or moving an element shifts every index after it.
 */
#include "resfile/ResValues.h"

#include <QVector>

namespace res {
namespace {

// Elements 0 and 1. The int parameters widen the records' int16_t and int32_t ids and bounds, so
// every number here travels as int.
QVariantList Frame(const QString& name, int id, int x, int y, int width, int height) {
    return {QVariantList{name, id}, QVariantList{x, y, width, height}};
}

// The first fields of every "#CONTROL" kind: frame, subtype, text, alignment
// and the flags enable, active, visible.
QVariantList ControlHead(const ControlResRecord& h) {
    // Control head: 0 name group, 1 bounds, 2 subtype, 3 text, 4 alignment, 5 flags (enable,
    // active, visible). Each kind's own fields therefore begin at element 6.
    QVariantList v = Frame(h.NAME, h.ID, h.X, h.Y, h.WIDTH, h.HEIGHT);
    v << h.CONTROL_SUBTYPE << h.CONTROL_TEXT << h.TEXTMENT << QVariant(QVariantList{h.ENABLE, h.ACTIVE, h.VISIBLE});
    return v;
}

// A picture is five elements ending with the file. Its depth is not inside the group; each kind
// appends its depths after its other groups.
QVariant Picture(int x, int y, int width, int height, const QString& file) {
    return QVariantList{x, y, width, height, file};
}

// Element 0 of the vector is copied too, so entries keep their indexes 1 to n.
QVariant Numbers(const QVector<int32_t>& numbers) {
    QVariantList list;
    list.reserve(numbers.size());
    for (int32_t n : numbers) list.append(n);
    return list;
}

}  // namespace

QVariantList FormValues(const FormResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // Element 2 is the constant 0, not a record field. The style is then element 3, title 4,
    // picture 5, object count 6 and depth 7.
    v << 0 << r.FORM_STYLE << r.FORM_TITLE
      << Picture(r.BITMAP_X, r.BITMAP_Y, r.BITMAP_WIDTH, r.BITMAP_HEIGHT, r.BITMAP_FILE) << r.NO_OF_OBJECTS
      << r.BITMAP_DEPTH;
    return v;
}

QVariantList StringValues(const StringResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    v << r.STRING_STYLE << r.TEXT << r.FONT_COLOR << r.BACKGROUND_COLOR << r.FONT << r.TEXTMENT << r.VISIBLE;
    return v;
}

QVariantList BitmapValues(const BitmapResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // Style 2, pictures 3 and 4, flags 5, then depths 6 and 7; a depth of 0 tells that the group
    // was left out.
    v << r.BITMAP_STYLE << Picture(r.BITMAP1_X, r.BITMAP1_Y, r.BITMAP1_WIDTH, r.BITMAP1_HEIGHT, r.BITMAP1_FILE)
      << Picture(r.BITMAP2_X, r.BITMAP2_Y, r.BITMAP2_WIDTH, r.BITMAP2_HEIGHT, r.BITMAP2_FILE)
      << QVariant(QVariantList{r.ENABLE, r.ACTIVE, r.VISIBLE}) << r.BITMAP1_DEPTH << r.BITMAP2_DEPTH;
    return v;
}

QVariantList LineValues(const LineResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // The end point comes after the thickness at elements 4 and 5, apart from the start point held
    // in the bounds group.
    v << r.COLOR << r.LINE_STYLE << r.THICK << r.ENDPT_X << r.ENDPT_Y << r.VISIBLE;
    return v;
}

QVariantList TableValues(const TableResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // Counting from 2: columns, rows, widths 4, heights 5, picture 10, cell data types 11 through
    // texts 19, flags 20, depth 21.
    v << r.NUM_COLUMNS << r.NUM_ROWS << Numbers(r.COLUMN_WIDTHS) << Numbers(r.ROW_HEIGHTS) << r.TOP_ROW_NUM
      << r.LEFT_COL_NUM << r.TABLE_STYLE << r.BACKGROUND_COLOR
      << Picture(r.CELL_BITMAP_X, r.CELL_BITMAP_Y, r.CELL_BITMAP_WIDTH, r.CELL_BITMAP_HEIGHT, r.CELL_BITMAP_FILE)
      << r.CELL_DATA_TYPES << r.CELL_FONTS << Numbers(r.CELL_VALUES) << r.CELL_ALIGNMENTS << r.CELL_FONT_COLORS
      << r.CELL_BACK_COLORS << r.CELL_HIGHLIGHTS << r.CELL_HAS_BITMAPS << r.CELL_TEXTS
      << QVariant(QVariantList{r.ENABLE, r.SCROLLBAR, r.ACTIVE, r.HIGHLIGHT_ENABLE, r.VISIBLE})
      // The depth tells a bitmap group (2 or 4) from none (0).
      << r.CELL_BITMAP_DEPTH;
    return v;
}

QVariantList SchedulerLineValues(const SchedulerLineResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    v << r.ENABLE << r.ACTIVE << r.VISIBLE;
    return v;
}

QVariantList ButtonValues(const ButtonResRecord& r) {
    QVariantList v = ControlHead(r.Head);
    v << r.RADIUS << QVariant(QVariantList{r.COLOR_ON, r.COLOR_OFF});
    return v;
}

QVariantList PushButtonValues(const PushButtonResRecord& r) {
    QVariantList v = ControlHead(r.Head);
    // The group id follows the value, so that it comes back with the push button.
    v << r.RADIUS << QVariant(QVariantList{r.COLOR_ON, r.COLOR_OFF}) << r.CONTROL_VALUE << r.GROUP_ID;
    return v;
}

QVariantList RepeatButtonValues(const RepeatButtonResRecord& r) {
    QVariantList v = ControlHead(r.Head);
    // The depth follows the picture, so that it comes back with the repeat button.
    v << Picture(r.BITMAP_X, r.BITMAP_Y, r.BITMAP_WIDTH, r.BITMAP_HEIGHT, r.BITMAP_FILE) << r.BITMAP_DEPTH;
    return v;
}

QVariantList CheckboxValues(const CheckboxResRecord& r) {
    QVariantList v = ControlHead(r.Head);
    // Group id and value travel as one group at element 6, pictures at 7 and 8, depths at 9 and
    // 10.
    v << QVariant(QVariantList{r.GROUP_ID, r.CONTROL_VALUE})
      << Picture(r.BITMAP1_X, r.BITMAP1_Y, r.BITMAP1_WIDTH, r.BITMAP1_HEIGHT, r.BITMAP1_FILE)
      << Picture(r.BITMAP2_X, r.BITMAP2_Y, r.BITMAP2_WIDTH, r.BITMAP2_HEIGHT, r.BITMAP2_FILE) << r.BITMAP1_DEPTH
      << r.BITMAP2_DEPTH;
    return v;
}

QVariantList PopupTriggerValues(const PopupTriggerResRecord& r) {
    QVariantList v = ControlHead(r.Head);
    // The items list goes as read, with its empty element 0, after the three counts at elements 7
    // to 9.
    v << r.RADIUS << r.NUM_ITEMS << r.SELECTED_ITEM << r.TOP_ITEM_NUM << r.ITEMS;
    return v;
}

QVariantList TextboxValues(const TextboxResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    v << r.TEXT << r.STYLE << r.BACK_LINE << r.FONT << r.FONT_COLOR << r.BACKGROUND_COLOR << r.MAX_NUM_CHARS
      << r.LEFT_CHAR_POS << r.RIGHT_CHAR_POS << r.INSERT_PT_CHAR_POS << r.HIGHLIGHT_START_CHAR_POS
      << r.HIGHLIGHT_END_CHAR_POS
      << QVariant(QVariantList{r.ACTIVE, r.ENABLE, r.DIRTY, r.HIGHLIGHT, r.INSERT_PT_VISIBLE, r.VISIBLE});
    return v;
}

QVariantList FieldValues(const FieldResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    v << r.TEXT << r.STYLE << r.BACK_LINE << r.FONT << r.FONT_COLOR << r.BACKGROUND_COLOR << r.TEXTMENT
      << r.MAX_NUM_CHARS << r.TOP_LINE_NUM << r.INSERT_PT_CHAR_POS << r.HIGHLIGHT_START << r.HIGHLIGHT_END
      << QVariant(QVariantList{r.ACTIVE, r.ENABLE, r.DIRTY, r.HIGHLIGHT, r.INSERT_PT_VISIBLE, r.SCROLLBAR,
                               r.FULL_SIZE, r.VISIBLE});
    return v;
}

QVariantList ListValues(const ListResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // Total item count at element 2, items at 10, flags at 11. A selected item of -1 is passed
    // unchanged.
    v << r.TOTAL_NUM_ITEMS << r.NUM_ITEMS_ON_DISPLAY << r.TOP_ITEM_NUM << r.TEXTMENT << r.SELECTED_ITEM
      << r.LIST_STYLE << r.TEXT_COLOR << r.BACKGROUND_COLOR << r.ITEMS
      << QVariant(QVariantList{r.ENABLE, r.VISIBLE, r.ACTIVE, r.SET_SCROLL, r.SYNCHRONOUS});
    return v;
}

QVariantList ScrollbarValues(const ScrollbarResRecord& r) {
    QVariantList v = Frame(r.NAME, r.ID, r.X, r.Y, r.WIDTH, r.HEIGHT);
    // STYLE goes before ORIENTATION, the reverse of the record's field order. The flags group is
    // ordered enable, visible, active.
    v << r.MAX << r.MIN << r.CURRENT_VALUE << r.PAGE_SIZE << r.TOTAL_NUM_LINES << r.STYLE << r.ORIENTATION
      << Picture(r.ARROW1_X, r.ARROW1_Y, r.ARROW1_WIDTH, r.ARROW1_HEIGHT, r.ARROW1_FILE)
      << Picture(r.ARROW2_X, r.ARROW2_Y, r.ARROW2_WIDTH, r.ARROW2_HEIGHT, r.ARROW2_FILE) << r.TEXT
      << QVariant(QVariantList{r.ENABLE, r.VISIBLE, r.ACTIVE}) << r.ARROW1_DEPTH << r.ARROW2_DEPTH;
    return v;
}

// Only two elements and no frame groups: element 0 is the name text itself rather than a name
// group, and element 1 is the items list.
QVariantList MenuValues(const MenuResRecord& r) { return {r.NAME, r.ITEMS}; }

}  // namespace res
