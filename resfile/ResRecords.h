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
#include <cstdint>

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
struct StringResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int32_t RELATED_TABLE_ID = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    QString STRING_STYLE;
    QString TEXT;
    QString FONT_COLOR;
    QString BACKGROUND_COLOR;
    QString FONT;
    QString TEXTMENT;  // the alignment word
    QString VISIBLE;
};

// "#BITMAP" block.
struct BitmapResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int32_t RELATED_TABLE_ID = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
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
struct LineResRecord {
    QString NAME;
    int16_t ID = 0;
    QString OBJECT_TYPE;
    int32_t RELATED_TABLE_ID = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t ENDPT_X = 0;
    int16_t ENDPT_Y = 0;
    int16_t WIDTH = 0;
    int16_t HEIGHT = 0;
    QString COLOR;
    QString LINE_STYLE;
    int32_t THICK = 0;
    QString VISIBLE;
};
