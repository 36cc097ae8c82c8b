// Objects in a table's cells: placing, reading and removing them, rows and
// columns with their objects, and the ids, names, type words and header
// lines the design-wide walks ask for.

#include "TableFixture.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/table/TableCellKinds.h"

using namespace tabletest;

namespace {

// Adds helpers that read a table back as flat string lists, so that a test can compare a whole
// grid or instance array in one expectation.
class TableCells : public TableTest {
protected:
    // The table's cells row by row: the string's text, "-" for an empty cell.
    static QStringList Cells(const ctlKiroTable& table) {
        QStringList cells;
        // Rows and columns are numbered from 1 and walked row by row, so a 2 x 2 table gives
        // (1,1), (1,2), (2,1), (2,2). A cell holding another kind gives "" through CellText, which
        // is not the same as "-".
        for (int r = 1; r <= table.KiroNumRows(); ++r)
            for (int c = 1; c <= table.KiroNumColumns(); ++c) {
                ctlKiroObject* object = nullptr;
                // The result is ignored; a refused or empty cell leaves object null, which the
                // test for cells outside the grid relies on.
                table.GetObject(r, c, object);
                cells << (object ? CellText(table, r, c) : QStringLiteral("-"));
            }
        return cells;
    }
    // The texts of the table's string instances in array order.
    static QStringList Instances(const ctlKiroTable& table) {
        QStringList texts;
        // Instance slots run from 1 to the count, and each instance's iIndex must equal its slot.
        // This catches an instance array whose indices went stale after a removal moved entries.
        for (int i = 1; i <= table.CellObjectCount(ObjType::String); ++i) {
            const auto* string = static_cast<ctlKiroString*>(table.CellObjectAt(ObjType::String, i));
            EXPECT_EQ(string->iIndex, i);
            texts << string->KiroText();
        }
        return texts;
    }
    // A table of rows x columns whose cells hold the strings named, "-" leaving a cell empty.
    std::unique_ptr<ctlKiroTable> Filled(int rows, int columns, const QStringList& texts) {
        auto table = NewTable();
        table->SetTableProperties(Grid(rows, columns));
        for (int k = 0; k < texts.size(); ++k) {
            if (texts[k] == "-") continue;
            auto string = NewString(texts[k]);
            // The table keeps its own copy, as the first test checks, so the original may go when
            // string leaves scope at the end of each pass.
            EXPECT_TRUE(table->SetObject(k / columns + 1, k % columns + 1, string.get()));
        }
        return table;
    }
};

// Placing a string copies it rather than storing the pointer; the tests below check the copy's
// identity, size and independence.
TEST_F(TableCells, APlacedObjectIsTheTablesOwnCopy) {
    auto table = NewTable();
    auto string = NewString("first", 150, 30, 86, 14);
    ASSERT_TRUE(table->SetObject(1, 1, string.get()));
    ASSERT_EQ(table->CellObjectCount(ObjType::String), 1);
    ctlKiroObject* cell = nullptr;
    ASSERT_TRUE(table->GetObject(1, 1, cell));
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell, string.get());
    // The cell's object is the same pointer the String instance array holds at slot 1.
    EXPECT_EQ(cell, table->CellObjectAt(ObjType::String, 1));
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(cell->KiroWidth(), 86);  // the object's own size, however narrow the cell
    // PCWidth is kScale times the object's own width: 36.59375 x 86 = 3147.0625.
    EXPECT_DOUBLE_EQ(cell->PCWidth(), kScale * 86);
    EXPECT_DOUBLE_EQ(cell->PCHeight(), kScale * 14);
    // Editing the original after placing it leaves the cell on "first", which shows the cell holds
    // a separate object.
    string->SetKiroText("changed later");
    EXPECT_EQ(CellText(*table, 1, 1), "first");

    // The same kind again reuses the cell's slot; another kind takes its own.
    auto second = NewString("second");
    ASSERT_TRUE(table->SetObject(1, 1, second.get()));
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 1);
    EXPECT_EQ(CellText(*table, 1, 1), "second");
    auto bitmap = Make<ctlKiroBitmap>(ObjType::Bitmap);
    // Putting a bitmap where a string was removes the string instance, so the String count falls
    // to 0 and the Bitmap count rises to 1.
    ASSERT_TRUE(table->SetObject(1, 1, bitmap.get()));
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);
    EXPECT_EQ(table->CellObjectCount(ObjType::Bitmap), 1);
    EXPECT_TRUE(Messages().isEmpty());
}

// Positions outside the grid are refused, and so are kinds the cell will not hold; neither kind of
// refusal changes the table.
TEST_F(TableCells, CellsOutsideTheGridAndKindsNoCellHoldsAreRefused) {
    auto table = Filled(2, 2, {"a", "-", "-", "-"});
    auto string = NewString("x");
    // For a 2 x 2 grid these pairs lie one step past each edge: row 0, column 0, row 3 and column
    // 3.
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {3, 1}, {1, 3}}) {
        EXPECT_FALSE(table->SetObject(r, c, string.get()));
        // A non-null value is set first so that the check below sees GetObject clear it on
        // refusal.
        ctlKiroObject* object = reinterpret_cast<ctlKiroObject*>(1);
        EXPECT_FALSE(table->GetObject(r, c, object));
        EXPECT_EQ(object, nullptr);
    }
    auto line = Make<ctlKiroLine>(ObjType::Line);
    auto form = Make<ctlKiroForm>(ObjType::Form);
    auto other = NewTable("TABLE_2");
    // Lines, forms and other tables are refused even in a valid cell.
    for (ctlKiroObject* refused : std::initializer_list<ctlKiroObject*>{line.get(), form.get(), other.get()})
        EXPECT_FALSE(table->SetObject(1, 1, refused));
    EXPECT_EQ(Cells(*table), QStringList({"a", "-", "-", "-"}));
    EXPECT_EQ(Instances(*table), QStringList({"a"}));
    // The kind lookup answers ObjType::None both for a line and for a null pointer.
    EXPECT_EQ(GetTableCellObjectType(line.get()), ObjType::None);
    EXPECT_EQ(GetTableCellObjectType(nullptr), ObjType::None);
}

// Removing an object from a cell keeps the instance array packed, with no empty slots between
// instances.
TEST_F(TableCells, EmptyingACellRemovesItsObjectAndKeepsTheArrayWithoutGaps) {
    auto table = Filled(2, 2, {"a", "b", "c", "d"});
    EXPECT_TRUE(table->SetObject(2, 2, nullptr));  // the last instance
    EXPECT_EQ(Instances(*table), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(table->SetObject(1, 1, nullptr));  // the first: the last moves into its slot
    EXPECT_EQ(Instances(*table), QStringList({"c", "b"}));
    // The cells keep their places even though the slot move made "c" instance 1: "c" is still in
    // row 2, column 1.
    EXPECT_EQ(Cells(*table), QStringList({"-", "b", "c", "-"}));
    // Emptying a cell that is already empty still returns true and changes nothing.
    EXPECT_TRUE(table->SetObject(1, 1, nullptr));  // already empty
    EXPECT_EQ(Cells(*table), QStringList({"-", "b", "c", "-"}));
}

// Each case lists before and after in the row-by-row layout that Filled and Cells use, with "-"
// for an empty cell.
TEST_F(TableCells, RowsAndColumnsMoveTheirObjectsAlong) {
    struct Case {
        const char* name;
        int rows, columns;
        QStringList before;
        std::function<void(ctlKiroTable&)> act;
        int rowsAfter, columnsAfter;
        QStringList after;
    };
    const Case cases[] = {
        {"a row appended", 2, 2, {"a", "b", "c", "d"}, [](ctlKiroTable& t) { t.InsertRow(3); }, 3, 2,
         {"a", "b", "c", "d", "-", "-"}},
        {"a row put first", 2, 2, {"a", "b", "c", "d"}, [](ctlKiroTable& t) { t.InsertRow(1); }, 3, 2,
         {"-", "-", "a", "b", "c", "d"}},
        {"a column put first in three rows", 3, 1, {"a", "b", "c"}, [](ctlKiroTable& t) { t.InsertColumn(1); }, 3,
         2, {"-", "a", "-", "b", "-", "c"}},
        {"a column between", 2, 2, {"a", "b", "c", "d"}, [](ctlKiroTable& t) { t.InsertColumn(2); }, 2, 3,
         {"a", "-", "b", "c", "-", "d"}},
        {"the only row stays", 1, 2, {"a", "b"}, [](ctlKiroTable& t) { t.DeleteRow(1); }, 1, 2, {"a", "b"}},
        {"the only column stays", 2, 1, {"a", "b"}, [](ctlKiroTable& t) { t.DeleteColumn(1); }, 2, 1, {"a", "b"}},
        {"a row of two objects", 3, 2, {"a", "b", "c", "d", "e", "f"}, [](ctlKiroTable& t) { t.DeleteRow(1); }, 2,
         2, {"c", "d", "e", "f"}},
        {"column 1 of four rows", 4, 2, {"a", "b", "c", "d", "e", "f", "g", "h"},
         [](ctlKiroTable& t) { t.DeleteColumn(1); }, 4, 1, {"b", "d", "f", "h"}},
        {"an empty column", 2, 3, {"a", "-", "c", "d", "-", "f"}, [](ctlKiroTable& t) { t.DeleteColumn(2); }, 2, 2,
         {"a", "c", "d", "f"}},
        {"positions outside the table", 2, 2, {"a", "b", "c", "d"},
         [](ctlKiroTable& t) {
             // Inserting at count + 1 appends, as the first case shows, but 4 in a 2-row table and
             // 0 are ignored, and so are deletions at 3 and 0.
             t.InsertRow(4);
             t.InsertColumn(0);
             t.DeleteRow(3);
             t.DeleteColumn(0);
         },
         2, 2, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = Filled(c.rows, c.columns, c.before);
        TableGrid grid;
        // The grid is read before the action so that its text can be compared with what remains
        // afterwards.
        table->GetTableProperties(grid);
        c.act(*table);
        EXPECT_EQ(table->KiroNumRows(), c.rowsAfter);
        EXPECT_EQ(table->KiroNumColumns(), c.columnsAfter);
        EXPECT_EQ(Cells(*table), c.after);
        // Every instance left is in exactly one cell.
        QStringList placed = c.after;
        // Both lists are sorted because instance order follows the slot moves of removal, not the
        // order of the cells.
        placed.removeAll("-");
        QStringList instances = Instances(*table);
        placed.sort();
        instances.sort();
        EXPECT_EQ(instances, placed);
        // The grid arrays and the size wait for the Table Editor's next SetTableProperties.
        TableGrid now;
        table->GetTableProperties(now);
        // Entry 0 of each grid list is a placeholder, so the comparison starts at 1. kept is the
        // smaller cell count, so mid reads past neither list: for "a row appended", entries 1 to 4
        // are compared.
        const int kept = std::min(now.Cells(), grid.Cells());
        EXPECT_EQ(now.text.mid(1, kept), grid.text.mid(1, kept));
        // The width still reflects the column count before the action: "a column between" has 3
        // columns afterwards, but its width stays 20 x 2 = 40.
        EXPECT_EQ(table->KiroWidth(), 20 * c.columns);
    }
}

// Cell objects are taken in cell order, row by row, for ids, text blocks, type lists and header
// lines.
TEST_F(TableCells, CellObjectsAreNumberedNamedListedAndWrittenInCellOrder) {
    auto table = Filled(2, 3, {"-", "a", "-", "b", "-", "-"});
    auto bitmap = Make<ctlKiroBitmap>(ObjType::Bitmap);
    // This makes three cell objects: strings at (1,2) and (2,1), and the bitmap at (2,3).
    ASSERT_TRUE(table->SetObject(2, 3, bitmap.get()));
    table->SetKiroName("T");
    table->SetKiroObjectID(5);
    int next = 6;
    // Each cell object gets one id in cell order, starting from next: 6 for (1,2), 7 for (2,1) and
    // 8 for the bitmap, which leaves next at 9.
    table->DistributeEmbeddedObjectIDs(next);
    EXPECT_EQ(next, 9);

    QVector<QStringList> blocks;
    table->GetTableObjectText(blocks);
    // Index 0 is an empty placeholder, followed by one block per object: 3 objects give 4 blocks.
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_TRUE(blocks[0].isEmpty());
    // The object's name is built from its kind word, the table's name, CELL and its row and
    // column.
    EXPECT_EQ(blocks[1].value(5), "NAME=STRING_T_CELL_1_2");
    EXPECT_EQ(blocks[1].value(6), "ID=6");
    // The related table id carries the table's own id of 5.
    EXPECT_TRUE(blocks[1].contains("(U)RELATED_TABLE_ID=5"));
    EXPECT_EQ(blocks[2].value(5), "NAME=STRING_T_CELL_2_1");
    EXPECT_EQ(blocks[3].value(4), "#BITMAP");
    EXPECT_EQ(blocks[3].value(5), "NAME=BITMAP_T_CELL_2_3");

    QVector<CellObjectInfo> listed;
    table->GetTableObjectTypesAndIds(listed);
    // As with the blocks, entry 0 is a placeholder, so 3 objects give 4 entries.
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[1].typeWord, "STRING");
    EXPECT_EQ(listed[1].id, "6");
    EXPECT_EQ(listed[3].typeWord, "BITMAP");
    EXPECT_EQ(listed[3].id, "8");

    QStringList names, ids;
    table->GetHeaderEmbeddedObjectHeaderInfo(names, ids);
    EXPECT_EQ(names, QStringList({"", "STRING_T_CELL_1_2", "STRING_T_CELL_2_1", "BITMAP_T_CELL_2_3"}));
    EXPECT_EQ(ids, QStringList({"", "6", "7", "8"}));

    // Renamed, the table names its objects after its new name; a name some
    // other object of the design bears is not given twice.
    table->SetKiroName("U");
    // The holder reports these names as taken elsewhere in the design, so the first free choice is
    // the _3 suffix.
    holder.takenNames << "STRING_U_CELL_1_2" << "STRING_U_CELL_1_2_2";
    table->GetTableObjectText(blocks);
    table->GetHeaderEmbeddedObjectHeaderInfo(names, ids);
    EXPECT_EQ(names, QStringList({"", "STRING_U_CELL_1_2_3", "STRING_U_CELL_2_1", "BITMAP_U_CELL_2_3"}));
    EXPECT_TRUE(Messages().isEmpty());
}

// A table with no cell objects uses no id and writes only the placeholder entry.
TEST_F(TableCells, AnEmptyTableListsNothingAndTakesNoId) {
    auto table = NewTable();
    int next = 3;
    table->DistributeEmbeddedObjectIDs(next);
    EXPECT_EQ(next, 3);
    // The stale entries show that GetTableObjectText replaces the whole vector rather than
    // appending to it.
    QVector<QStringList> blocks{QStringList{"old"}, QStringList{"old"}};
    table->GetTableObjectText(blocks);
    EXPECT_EQ(blocks, QVector<QStringList>{QStringList()});
    QVector<CellObjectInfo> listed;
    table->GetTableObjectTypesAndIds(listed);
    EXPECT_EQ(listed.size(), 1);
}

TEST_F(TableCells, ALoadedObjectGoesIntoItsCellOrNowhere) {
    auto table = NewTable();
    table->SetTableProperties(Grid(2, 2));
    // These are the values a loaded string carries, in the order the call takes them, with
    // "loaded" as the text the cell will show.
    const QVariantList values = {QVariantList{"STRING_X", 9}, QVariantList{5, 6, 40, 10}, "STRING_STYLE_0",
                                 "loaded", "COLOR_BLACK", "COLOR_WHITE", "SMALL_FONT", "LEFT", "TRUE"};
    EXPECT_TRUE(table->CreateObjectInTable(2, 1, ObjType::String, values));
    EXPECT_EQ(CellText(*table, 2, 1), "loaded");
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 1);  // one instance: the one in the cell

    // Row 0 and column 3 lie outside the 2 x 2 grid, so both calls are refused.
    EXPECT_FALSE(table->CreateObjectInTable(0, 1, ObjType::String, values));
    EXPECT_FALSE(table->CreateObjectInTable(1, 3, ObjType::String, values));
    // A value list this short is refused, and the count stays at 1, so the failed call leaves no
    // extra instance.
    EXPECT_FALSE(table->CreateObjectInTable(1, 1, ObjType::String, {QVariantList{"SHORT", 1}}));
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 1);

    // A kind no cell holds empties the cell.
    EXPECT_TRUE(table->CreateObjectInTable(2, 1, ObjType::Line, values));
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
