#pragma once
// The records that the block readers fill: one record per parsed block,
// its fields in the order of the block's lines. A fresh record is empty
// (texts "", numbers 0, lists holding only their unused element 0), so a
// group that a block leaves out leaves its fields empty.
//
// Every record has NAME, ID and a type word, which the loader's first phase
// uses to register the block. Words stay as read; the objects convert them
// when they apply them.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// The fields that every block with a related table id begins with: the
// name and id lines, the type word, "(U)RELATED_TABLE_ID=" and the bounds.
struct HeadBFields {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int32_t RELATED_TABLE_ID = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
};

// "#FORM" block.
struct FormResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;  // "(B)OBJECT.TYPE="
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    QString FOCUSED_OBJECT;  // the 16-bit number, kept as its decimal text
    QString FORM_STYLE;
    QString FORM_TITLE;
    int16_t BITMAP_X = 0;
    int16_t BITMAP_Y = 0;
    int16_t BITMAP_WIDTH = 0;
    int16_t BITMAP_HEIGHT = 0;
    QString BITMAP_FILE;       // the text after the depth prefix
    int16_t BITMAP_DEPTH = 0;  // 4 after "Q_FOUR_BIT,", 2 after "Q_TWO_BIT,", 0 without the group
    int16_t NO_OF_OBJECTS = 0;
    // The "(U)OBJECT_ID=" / "(B)OBJECT_TYPE=" pairs in file order: pair i at
    // index i of both lists (from 1), the id as text, the type as its word.
    QStringList EMBEDDED_IDS{QString()};
    QStringList EMBEDDED_TYPES{QString()};
    int EmbeddedCount() const { return static_cast<int>(EMBEDDED_IDS.size()) - 1; }
};

// "#STRING" block.
struct StringResRecord : HeadBFields {
    QString STRING_STYLE;
    QString TEXT;
    QString FONT_COLOR;
    QString BACKGROUND_COLOR;
    QString FONT;
    QString TEXTMENT;  // the alignment word
    QString VISIBLE;
};

// "#BITMAP" block.
struct BitmapResRecord : HeadBFields {
    QString BITMAP_STYLE;
    int16_t BITMAP1_X = 0;
    int16_t BITMAP1_Y = 0;
    int16_t BITMAP1_WIDTH = 0;
    int16_t BITMAP1_HEIGHT = 0;
    QString BITMAP1_FILE;
    int16_t BITMAP2_X = 0;
    int16_t BITMAP2_Y = 0;
    int16_t BITMAP2_WIDTH = 0;
    int16_t BITMAP2_HEIGHT = 0;
    QString BITMAP2_FILE;
    int16_t BITMAP1_DEPTH = 0;  // 0 when the group was left out
    int16_t BITMAP2_DEPTH = 0;
    QString ENABLE;
    QString ACTIVE;
    QString VISIBLE;
};

// "#LINE" block. X and Y are the line's start point.
struct LineResRecord : HeadBFields {
    int16_t ENDPT_X = 0;
    int16_t ENDPT_Y = 0;
    QString COLOR;
    QString LINE_STYLE;
    int32_t THICK = 0;
    QString VISIBLE;
};

// The head that every "#CONTROL" block shares, groups 0 to 7.
struct ControlResRecord : HeadBFields {
    QString CONTROL_STYLE;  // tells the five kinds apart
    QString CONTROL_SUBTYPE;
    QString CONTROL_TEXT;
    QString TEXTMENT;
    QString ENABLE;
    QString ACTIVE;
    QString VISIBLE;
};

// "#CONTROL" with the style "BUTTON".
struct ButtonResRecord {
    ControlResRecord Head;
    int32_t RADIUS = 0;
    QString COLOR_ON;
    QString COLOR_OFF;
};

// "#CONTROL" with the style "PUSH_BUTTON".
struct PushButtonResRecord {
    ControlResRecord Head;
    QString COLOR_ON;
    QString COLOR_OFF;
    int16_t GROUP_ID = 0;
    QString CONTROL_VALUE;
    int16_t RADIUS = 0;
};

// "#CONTROL" with the style "REPEAT_BUTTON".
struct RepeatButtonResRecord {
    ControlResRecord Head;
    int16_t BITMAP_X = 0;
    int16_t BITMAP_Y = 0;
    int16_t BITMAP_WIDTH = 0;
    int16_t BITMAP_HEIGHT = 0;
    QString BITMAP_FILE;
    int16_t BITMAP_DEPTH = 0;
};

// "#CONTROL" with the style "CHECKBOX".
struct CheckboxResRecord {
    ControlResRecord Head;
    QString CONTROL_VALUE;
    QString BITMAP1_FILE;
    QString BITMAP2_FILE;
    int16_t BITMAP1_DEPTH = 0;
    int16_t BITMAP2_DEPTH = 0;
    int16_t GROUP_ID = 0;
    int16_t BITMAP1_X = 0;
    int16_t BITMAP1_Y = 0;
    int16_t BITMAP1_WIDTH = 0;
    int16_t BITMAP1_HEIGHT = 0;
    int16_t BITMAP2_X = 0;
    int16_t BITMAP2_Y = 0;
    int16_t BITMAP2_WIDTH = 0;
    int16_t BITMAP2_HEIGHT = 0;
};

// "#CONTROL" with the style "POPUP_TRIGGER".
struct PopupTriggerResRecord {
    ControlResRecord Head;
    int16_t RADIUS = 0;
    int32_t NUM_ITEMS = 0;
    int32_t SELECTED_ITEM = 0;
    int32_t TOP_ITEM_NUM = 0;
    QStringList ITEMS{QString()};  // the item of key number i at i + 1
};

// "#TEXTBOX" block.
struct TextboxResRecord : HeadBFields {
    QString TEXT;
    QString STYLE;
    QString BACK_LINE;
    QString FONT;
    QString FONT_COLOR;
    QString BACKGROUND_COLOR;
    int32_t MAX_NUM_CHARS = 0;
    int32_t LEFT_CHAR_POS = 0;
    int32_t RIGHT_CHAR_POS = 0;
    int32_t INSERT_PT_CHAR_POS = 0;
    int32_t HIGHLIGHT_START_CHAR_POS = 0;
    int32_t HIGHLIGHT_END_CHAR_POS = 0;
    QString ACTIVE;
    QString ENABLE;
    QString DIRTY;
    QString HIGHLIGHT;
    QString INSERT_PT_VISIBLE;
    QString VISIBLE;
};

// "#FIELD" block. The text keeps "/r" where the writer escaped a line break.
struct FieldResRecord : HeadBFields {
    QString TEXT;
    QString STYLE;
    QString BACK_LINE;
    QString FONT;
    QString FONT_COLOR;
    QString BACKGROUND_COLOR;
    QString TEXTMENT;
    int32_t MAX_NUM_CHARS = 0;
    int32_t TOP_LINE_NUM = 0;
    int32_t INSERT_PT_CHAR_POS = 0;
    int32_t HIGHLIGHT_START = 0;
    int32_t HIGHLIGHT_END = 0;
    QString ACTIVE;
    QString ENABLE;
    QString DIRTY;
    QString HIGHLIGHT;
    QString INSERT_PT_VISIBLE;
    QString SCROLLBAR;
    QString FULL_SIZE;
    QString VISIBLE;
};

// "#LIST" block.
struct ListResRecord : HeadBFields {
    int16_t NUM_RELATED_LISTS = 0;
    QVector<int32_t> RELATED_LIST_IDS{0};  // ids at 1 to NUM_RELATED_LISTS
    int32_t TOTAL_NUM_ITEMS = 0;
    int32_t NUM_ITEMS_ON_DISPLAY = 0;
    int32_t TOP_ITEM_NUM = 0;
    QString TEXTMENT;
    int32_t SELECTED_ITEM = 0;  // -1 for "NO_SELECTION"
    QString LIST_STYLE;
    QString TEXT_COLOR;
    QString BACKGROUND_COLOR;
    QStringList ITEMS{QString()};  // items at 1 to TOTAL_NUM_ITEMS
    QString ENABLE;
    QString VISIBLE;
    QString ACTIVE;
    QString SET_SCROLL;
    QString SYNCHRONOUS;
};

// "#MENU" block, as the design surface writes it.
struct MenuResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    int32_t NUM_ITEMS = 0;
    int32_t SELECTED_ITEM = 0;
    QStringList ITEMS{QString()};  // items at 1 to NUM_ITEMS
    QString VISIBLE;
};

// "#SCROLLBAR" block. ORIENTATION stands under "(B)SCROLLBAR_STYLE=" and
// STYLE under "(B)SCROLLBAR_TYPE=".
struct ScrollbarResRecord : HeadBFields {
    int16_t MAX = 0;
    int16_t MIN = 0;
    int16_t CURRENT_VALUE = 0;
    int16_t PAGE_SIZE = 0;
    int16_t TOTAL_NUM_LINES = 0;
    QString ORIENTATION;
    QString STYLE;
    QString TEXT;
    QString ACTIVE;
    QString ENABLE;
    QString VISIBLE;
    int16_t ARROW1_X = 0;
    int16_t ARROW1_Y = 0;
    int16_t ARROW1_WIDTH = 0;
    int16_t ARROW1_HEIGHT = 0;
    QString ARROW1_FILE;
    int16_t ARROW2_X = 0;
    int16_t ARROW2_Y = 0;
    int16_t ARROW2_WIDTH = 0;
    int16_t ARROW2_HEIGHT = 0;
    QString ARROW2_FILE;
    int16_t ARROW1_DEPTH = 0;
    int16_t ARROW2_DEPTH = 0;
};

// "#SCHLINE" block. Its id is the 16-bit number of "ID=", held widened.
struct SchedulerLineResRecord {
    QString NAME;
    int32_t ID = 0;
    QString OBJECT_TYPE;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    QString ENABLE;
    QString ACTIVE;
    QString VISIBLE;
};

// "#TABLE" block. Per-cell lists hold cell (r, c) at (r - 1) x columns + c.
struct TableResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    int32_t NUM_COLUMNS = 0;
    int32_t NUM_ROWS = 0;
    QVector<int32_t> COLUMN_WIDTHS{0};  // 1 to columns
    QVector<int32_t> ROW_HEIGHTS{0};    // 1 to rows
    int32_t TOP_ROW_NUM = 0;
    int32_t LEFT_COL_NUM = 0;
    QString TABLE_STYLE;
    QString BACKGROUND_COLOR;
    int32_t CELL_BITMAP_X = 0;
    int32_t CELL_BITMAP_Y = 0;
    int32_t CELL_BITMAP_WIDTH = 0;
    int32_t CELL_BITMAP_HEIGHT = 0;
    QString CELL_BITMAP_FILE;
    int16_t CELL_BITMAP_DEPTH = 0;  // 0 without the group
    QString ENABLE;
    QString SCROLLBAR;
    QString ACTIVE;
    QString HIGHLIGHT_ENABLE;
    QString VISIBLE;
    QStringList CELL_DATA_TYPES{QString()};
    QVector<int32_t> CELL_OBJECT_IDS{0};  // -1 for an empty cell
    QStringList CELL_FONTS{QString()};
    QVector<int32_t> CELL_VALUES{0};
    QStringList CELL_ALIGNMENTS{QString()};
    QStringList CELL_FONT_COLORS{QString()};
    QStringList CELL_BACK_COLORS{QString()};
    QStringList CELL_HIGHLIGHTS{QString()};
    QStringList CELL_HAS_BITMAPS{QString()};
    QStringList CELL_TEXTS{QString()};
    int CellCount() const { return static_cast<int>(CELL_OBJECT_IDS.size()) - 1; }
};
