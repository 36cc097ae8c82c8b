// The "#TABLE" block: written to the exact bytes, read back by the block
// reader and applied to a fresh table, which writes the same bytes again.

#include <functional>

#include "TableFixture.h"
#include "resfile/ResValues.h"
#include "resfile/readers/BlockReaders.h"

using namespace tabletest;

namespace {

// The record of a table of 2 rows and 2 columns as the reader fills it.
TableResRecord TwoByTwo() {
    // Every list is 1-based with a placeholder at index 0. Widths and heights have count + 1
    // entries, and the cell lists have 2 × 2 + 1 = 5. Cells run row by row: k = 1 is (1,1), 2 is
    // (1,2), 3 is (2,1) and 4 is (2,2).
    TableResRecord r;
    r.NAME = "TABLE_1";
    r.ID = 5;
    r.OBJECT_TYPE = "TABLE";
    r.X = 10;
    r.Y = 20;
    r.WIDTH = 50;
    // The sums of the column widths and row heights give these values: 20 + 30 = 50 and 10 + 12 =
    // 22.
    r.HEIGHT = 22;
    r.NUM_COLUMNS = 2;
    r.NUM_ROWS = 2;
    r.COLUMN_WIDTHS = {0, 20, 30};
    r.ROW_HEIGHTS = {0, 10, 12};
    r.TOP_ROW_NUM = 1;
    r.LEFT_COL_NUM = 0;
    r.TABLE_STYLE = "TABLE_STYLE_1";
    r.BACKGROUND_COLOR = "COLOR_GREY1";
    r.CELL_BITMAP_WIDTH = 12;
    r.CELL_BITMAP_HEIGHT = 8;
    // No such file exists, so loading this record shows "Bitmap not found".
    r.CELL_BITMAP_FILE = "gone.bmp";
    r.CELL_BITMAP_DEPTH = 4;
    r.ENABLE = "TRUE";
    r.SCROLLBAR = "FALSE";
    r.ACTIVE = "TRUE";
    r.HIGHLIGHT_ENABLE = "FALSE";
    r.VISIBLE = "TRUE";
    r.CELL_DATA_TYPES = {"", "TABLE_TEXT", "TABLE_UI_OBJECT", "TABLE_VALUE", "TABLE_TEXT"};
    // A value of -1 means the cell has no object. Only cell 2 names one, id 6, which is one past
    // the table's ID of 5.
    r.CELL_OBJECT_IDS = {0, -1, 6, -1, -1};
    r.CELL_FONTS = {"", "SMALL_FONT", "SMALL_FONT", "MEDIUM_FONT", "SMALL_FONT"};
    r.CELL_VALUES = {0, 0, 0, -42, 7};
    r.CELL_ALIGNMENTS = {"", "LEFT", "CENTRE", "RIGHT", "LEFT"};
    r.CELL_FONT_COLORS = {"", "COLOR_BLACK", "COLOR_BLACK", "COLOR_GREY2", "COLOR_WHITE"};
    r.CELL_BACK_COLORS = {"", "COLOR_WHITE", "COLOR_WHITE", "COLOR_GREY1", "COLOR_BLACK"};
    r.CELL_HIGHLIGHTS = {"", "FALSE", "TRUE", "FALSE", "FALSE"};
    r.CELL_HAS_BITMAPS = {"", "FALSE", "FALSE", "TRUE", "FALSE"};
    r.CELL_TEXTS = {"", "Hello", "Text", "", "Last cell"};
    return r;
}

// A fixture that loads a record into a table, writes it as a block and parses the block back into
// a record.
class TableResText : public TableTest {
protected:
    // A table from the values of the record, with a string in every cell
    // whose id the record names, numbered as the surface numbers.
    std::unique_ptr<ctlKiroTable> Loaded(const TableResRecord& record) {
        // The starting name differs from the record's, so a kept name must come from
        // SetFromResText.
        auto table = NewTable(QStringLiteral("LOADING"));
        EXPECT_TRUE(table->SetFromResText(res::TableValues(record)));
        for (int k = 1; k <= record.CellCount(); ++k) {
            // Only cells with an object id get a string. For TwoByTwo that is cell 2 alone.
            if (record.CELL_OBJECT_IDS[k] < 0) continue;
            auto string = NewString(QStringLiteral("in cell %1").arg(k));
            // Turns the 1-based cell number into row and column. With 2 columns, k = 2 gives r = 1
            // / 2 + 1 = 1 and c = 1 % 2 + 1 = 2. k = 3 gives r = 2 and c = 1.
            const int r = (k - 1) / record.NUM_COLUMNS + 1, c = (k - 1) % record.NUM_COLUMNS + 1;
            EXPECT_TRUE(table->SetObject(r, c, string.get()));
        }
        // The table takes the record's ID, and its cell objects are numbered from the next id. For
        // TwoByTwo the one string therefore gets 6, which matches CELL_OBJECT_IDS.
        table->SetKiroObjectID(record.ID);
        int next = record.ID + 1;
        table->DistributeEmbeddedObjectIDs(next);
        return table;
    }

    static QByteArray Block(ctlKiroTable& table) {
        QStringList lines;
        EXPECT_TRUE(table.ReturnResourceFileText(lines));
        // The writer's first line must be empty before the lines are encoded to bytes.
        EXPECT_TRUE(lines.value(0).isEmpty());
        return res::EncodeLines(lines);
    }

    static TableResRecord ReadBack(const QByteArray& block) {
        res::LineReader reader(block);
        // The "#TABLE" header line is consumed here, and ReadTableResText then parses only the
        // lines after it.
        EXPECT_EQ(reader.ReadResLine(), "#TABLE");
        TableResRecord record;
        EXPECT_TRUE(ReadTableResText(reader, record));
        return record;
    }
};

TEST_F(TableResText, ANewTableWritesOneTextCellAndNoBitmap) {
    auto table = NewTable(QStringLiteral("TABLE_2"));
    ExpectMatchesFile(Block(*table), "block_new.txt");
}

// Writing, reading back and loading again must give the same bytes. This shows that every member
// the writer emits is also taken in by the reader and by SetFromResText.
TEST_F(TableResText, EveryMemberAndCellIsWrittenAndReadsBackToTheSameBytes) {
    auto table = Loaded(TwoByTwo());
    // The cell bitmap is gone: its name stays, under the "could not find" comment.
    EXPECT_EQ(TakeShown(), QStringList({"[TABLE_1] Bitmap not found"}));
    const QByteArray first = Block(*table);
    ExpectMatchesFile(first, "block_full.txt");

    auto again = Loaded(ReadBack(first));
    EXPECT_EQ(Block(*again), first);
    EXPECT_EQ(again->KiroWidth(), 50);  // the size the block gives, not 0
    EXPECT_EQ(again->KiroHeight(), 22);
    EXPECT_EQ(again->KiroBitmapFile(), "gone.bmp");
}

// The record asks for depth 2, X 3 and an 8-pixel height. Because the file exists, the writer puts
// out depth 4, X 0 and the picture's own 12 × 9 size.
TEST_F(TableResText, APictureThatIsThereIsWrittenByItsShortPathAsFourBit) {
    const QString path = Picture("cell.bmp", 12, 9);
    TableResRecord record = TwoByTwo();
    record.CELL_BITMAP_FILE = path;
    record.CELL_BITMAP_DEPTH = 2;
    record.CELL_BITMAP_X = 3;
    auto table = Loaded(record);
    EXPECT_TRUE(Messages().isEmpty());
    const TableResRecord back = ReadBack(Block(*table));
    EXPECT_EQ(back.CELL_BITMAP_FILE, path);
    EXPECT_EQ(back.CELL_BITMAP_DEPTH, 4);
    EXPECT_EQ(back.CELL_BITMAP_X, 0);  // the check places the picture at 0, 0 with its own size
    EXPECT_EQ(back.CELL_BITMAP_WIDTH, 12);
    EXPECT_EQ(back.CELL_BITMAP_HEIGHT, 9);
}

// Lower-case words are upper-cased, and unknown words fall back. PURPLE and RED become
// COLOR_WHITE, CHART becomes TABLE_TEXT, HUGE becomes SMALL_FONT, MIDDLE becomes LEFT, and YES and
// "no" become FALSE. The cell file is cleared, so no message is expected.
TEST_F(TableResText, WordsAreNormalisedAndTheCellsStartEmpty) {
    TableResRecord record = TwoByTwo();
    record.CELL_BITMAP_FILE.clear();
    record.TABLE_STYLE = "table_style_2";
    record.BACKGROUND_COLOR = "PURPLE";
    record.CELL_DATA_TYPES = {"", "table_value", "CHART", "TABLE_UI_OBJECT", "TABLE_TEXT"};
    record.CELL_FONTS = {"", "medium_font", "HUGE", "SMALL_FONT", "SMALL_FONT"};
    record.CELL_ALIGNMENTS = {"", "centre", "MIDDLE", "RIGHT", "LEFT"};
    record.CELL_FONT_COLORS = {"", "color_grey1", "RED", "COLOR_BLACK", "COLOR_BLACK"};
    record.CELL_HIGHLIGHTS = {"", "true", "YES", "FALSE", "FALSE"};
    record.TOP_ROW_NUM = 9;  // beyond the grid, taken as it is
    record.ENABLE = "true";
    record.VISIBLE = "no";
    auto table = NewTable();
    ASSERT_TRUE(table->SetFromResText(res::TableValues(record)));
    TableGrid grid;
    table->GetTableProperties(grid);
    EXPECT_EQ(table->KiroTableStyleWord(), "TABLE_STYLE_2");
    EXPECT_EQ(table->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(grid.dataType.mid(1, 3), QStringList({"TABLE_VALUE", "TABLE_TEXT", "TABLE_UI_OBJECT"}));
    EXPECT_EQ(grid.font.mid(1, 2), QStringList({"MEDIUM_FONT", "SMALL_FONT"}));
    EXPECT_EQ(grid.alignment.mid(1, 2), QStringList({"CENTRE", "LEFT"}));
    EXPECT_EQ(grid.fontColor.mid(1, 2), QStringList({"COLOR_GREY1", "COLOR_WHITE"}));
    EXPECT_EQ(grid.highlight.mid(1, 2), QStringList({"TRUE", "FALSE"}));
    EXPECT_EQ(table->KiroTopRowNum(), 9);
    EXPECT_EQ(table->KiroEnableWord(), "TRUE");
    EXPECT_EQ(table->KiroVisibleWord(), "FALSE");
    // The pointer is seeded with a non-null value. This proves that GetObject writes nullptr for
    // cell (1,2), even though the record gives it id 6: the block alone attaches no object.
    ctlKiroObject* object = reinterpret_cast<ctlKiroObject*>(1);
    EXPECT_TRUE(table->GetObject(1, 2, object));
    EXPECT_EQ(object, nullptr);
    // The table reports its place once and keeps the size the block gives.
    EXPECT_EQ(holder.Kinds(), QStringList({"Moved"}));
    // The single Moved event carries the record's X and Y.
    EXPECT_EQ(holder.events[0].values, QVector<double>({10, 20}));
    EXPECT_EQ(table->KiroWidth(), 50);
    EXPECT_TRUE(Messages().isEmpty());
}

// Cases using untouched are refused before anything is applied, so the table keeps its one column.
// Cases using headTaken are refused only after the name, position and counts were applied, yet
// SetFromResText still returns false.
TEST_F(TableResText, ValuesOfTheWrongShapeAreRefusedWithoutAMessage) {
    struct Case {
        const char* name;
        std::function<void(QVariantList&)> spoil;
        std::function<void(const ctlKiroTable&)> check;
    };
    const auto untouched = [](const ctlKiroTable& t) {
        EXPECT_EQ(t.KiroName(), "TABLE_1");
        EXPECT_EQ(t.KiroNumColumns(), 1);
    };
    const auto headTaken = [](const ctlKiroTable& t) {
        EXPECT_EQ(t.KiroName(), "TABLE_1");  // the record's name
        EXPECT_EQ(t.KiroBoundsX(), 10);
        EXPECT_EQ(t.KiroNumColumns(), 2);
        EXPECT_EQ(t.KiroNumRows(), 2);
    };
    const Case cases[] = {
        {"one element short", [](QVariantList& v) { v.removeLast(); }, untouched},
        {"a flag group of four", [](QVariantList& v) { v[20] = QVariantList{"TRUE", "TRUE", "TRUE", "TRUE"}; },
         untouched},
        {"a picture group of six", [](QVariantList& v) { v[10] = QVariantList{0, 0, 0, 0, "", ""}; }, untouched},
        {"three column widths for two columns", [](QVariantList& v) { v[4] = QVariantList{0, 20, 30, 40}; },
         headTaken},
        {"one row height for two rows", [](QVariantList& v) { v[5] = QVariantList{0, 10}; }, headTaken},
        {"five cell texts for four cells",
         [](QVariantList& v) { v[19] = QStringList{"", "a", "b", "c", "d", "e"}; }, headTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = NewTable("OLD");
        // Both checks expect TABLE_1, so the two outcomes are told apart by X and the column
        // count.
        table->SetKiroName("TABLE_1");
        QVariantList values = res::TableValues(TwoByTwo());
        // Index 10 is the picture group. It is reduced to five elements with an empty file so that
        // no "Bitmap not found" message appears. The six-element case spoils exactly this group.
        values[10] = QVariantList{0, 0, 0, 0, QString()};
        c.spoil(values);
        EXPECT_FALSE(table->SetFromResText(values));
        c.check(*table);
        EXPECT_TRUE(Messages().isEmpty());
    }
}

TEST_F(TableResText, NumbersThatDoNotFitAreAnErrorOfTheTable) {
    QVariantList values = res::TableValues(TwoByTwo());
    values[10] = QVariantList{0, 0, 0, 0, QString()};
    // Index 2 is the column count. 70000 does not fit in 16 bits, and the refusal shows one table
    // error message.
    values[2] = 70000;
    auto table = NewTable();
    EXPECT_FALSE(table->SetFromResText(values));
    EXPECT_EQ(TakeShown(), QStringList({"[Table - SetFromResText] Error"}));

    // 200 x 200 cells do not count in 16 bits: refused before any cell is made.
    QVariantList sides{0};
    // The sides list has 201 entries, placeholder included, so the widths and heights match the
    // counts. Only the cell total, 200 × 200 = 40000, is out of range: it is above the 32767 a
    // signed 16-bit count holds.
    for (int i = 1; i <= 200; ++i) sides << 10;
    values[2] = values[3] = 200;
    values[4] = values[5] = sides;
    EXPECT_FALSE(table->SetFromResText(values));
    EXPECT_EQ(TakeShown(), QStringList({"[Table - SetFromResText] Error"}));
}

TEST_F(TableResText, AGridOutOfStepWithItsCountsIsAnErrorOfTheWriter) {
    auto table = NewTable();
    // The row count grows while the grid stays at one row, so the writer refuses and shows its
    // error message.
    table->InsertRow(2);  // the Table Editor brings the grid in step on Done
    QStringList lines;
    EXPECT_FALSE(table->ReturnResourceFileText(lines));
    EXPECT_EQ(TakeShown(), QStringList({"[] Error retrieving Table resource file text"}));
    // Once a grid of matching size is set, the same call succeeds.
    table->SetTableProperties(Grid(2, 1));
    EXPECT_TRUE(table->ReturnResourceFileText(lines));
}

}  // namespace
