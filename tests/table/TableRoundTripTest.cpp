// Tables on the design surface: drawn, filled through their own interface,
// saved with the objects of their cells (numbered, named and listed in cell
// order), opened back into their cells, and saved again to the same bytes.

#include "TableFixture.h"
#include "resfile/ResValues.h"
#include "objects/table/TableCellKinds.h"
#include "surface/SurfaceFixture.h"

using namespace tabletest;

namespace {

// A fixture that builds a design on the surface and then saves it, reopens it and compares the
// bytes.
class TableRoundTrip : public SurfaceTableTest {
protected:
    void AddForm(const QString& name) {
        ASSERT_TRUE(screen.CreateObjectFromText(
            ObjType::Form, {QVariantList{name, 0}, QVariantList{0, 0, 160, 160}, 0, QStringLiteral("NORMAL"),
                            QStringLiteral("Tables"), QVariantList{3, 3, 10, 12, QString()}, 0, 4}));
    }
    // The string is created on the surface and then embedded in the form, the same two steps a
    // file load takes.
    void AddString(const QString& form, const QString& name, int x, int y) {
        ASSERT_TRUE(screen.CreateObjectFromText(
            ObjType::String,
            {QVariantList{name, 0}, QVariantList{x, y, 40, 10}, QStringLiteral("STRING_STYLE_0"), QStringLiteral("On the form"),
             QStringLiteral("COLOR_BLACK"), QStringLiteral("COLOR_WHITE"), QStringLiteral("SMALL_FONT"),
             QStringLiteral("LEFT"), QStringLiteral("TRUE")}));
        ASSERT_TRUE(screen.EmbedObjectInForm(form, ObjType::String, name));
    }
    // A table as a new one is read from a file, embedded in the form.
    ctlKiroTable* AddTable(const QString& form, const QString& name, int x, int y) {
        TableResRecord record;
        record.NAME = name;
        record.X = x;
        record.Y = y;
        record.NUM_COLUMNS = record.NUM_ROWS = 1;
        record.COLUMN_WIDTHS = {0, 48};
        record.ROW_HEIGHTS = {0, 34};
        record.TABLE_STYLE = "TABLE_STYLE_0";
        record.BACKGROUND_COLOR = "COLOR_WHITE";
        record.ENABLE = record.SCROLLBAR = record.ACTIVE = record.HIGHLIGHT_ENABLE = record.VISIBLE = "TRUE";
        record.CELL_DATA_TYPES = {"", "TABLE_TEXT"};
        record.CELL_OBJECT_IDS = {0, -1};
        record.CELL_FONTS = {"", "SMALL_FONT"};
        record.CELL_VALUES = {0, 0};
        record.CELL_ALIGNMENTS = {"", "LEFT"};
        record.CELL_FONT_COLORS = {"", "COLOR_BLACK"};
        record.CELL_BACK_COLORS = {"", "COLOR_WHITE"};
        record.CELL_HIGHLIGHTS = record.CELL_HAS_BITMAPS = {"", "FALSE"};
        record.CELL_TEXTS = {"", "Text"};
        EXPECT_TRUE(screen.CreateObjectFromText(ObjType::Table, res::TableValues(record)));
        EXPECT_TRUE(screen.EmbedObjectInForm(form, ObjType::Table, name));
        // Relies on the newest table being the last one counted.
        return TableAt(screen.NumTables());
    }

    // A form with a string and a menu; TABLE_1 of 2 x 3 cells holding strings
    // and a bitmap, typed cells of every kind; TABLE_2 with its one cell empty.
    void BuildDesign() {
        const QString picture = Picture("pic.bmp", 8, 6);
        // Creation is bracketed by StartLoading and StopLoading, as when reading a file.
        screen.StartLoading();
        AddForm("FORM_1");
        ASSERT_TRUE(screen.CreateNewMenuInForm({QStringLiteral("MENU_1"), QStringList{QString(), "Open"}}, "FORM_1"));
        ctlKiroTable* table = AddTable("FORM_1", "TABLE_1", 5, 30);
        AddTable("FORM_1", "TABLE_2", 100, 120);
        AddString("FORM_1", "STRING_1", 5, 5);
        screen.StopLoading();

        // Grid(2, 3) has six cells, numbered row by row. The UI-object cells are 1, 3 and 5, that
        // is (1,1), (1,3) and (2,2), where the three objects are placed below.
        TableGrid grid = Grid(2, 3);
        grid.dataType = {"", "TABLE_UI_OBJECT", "TABLE_VALUE", "TABLE_UI_OBJECT",
                         "TABLE_TEXT", "TABLE_UI_OBJECT", "TABLE_TEXT"};
        grid.value[2] = 12345;
        grid.alignment[4] = "CENTRE";
        grid.font[4] = "MEDIUM_FONT";
        grid.highlight[6] = "TRUE";
        // The leading and trailing spaces must survive the round trip, because the second save is
        // compared byte for byte.
        grid.text[6] = "  spaced  text";
        table->SetTableProperties(grid);
        auto first = NewString("first cell", 5, 40, 48, 10);
        auto bitmap = Make<ctlKiroBitmap>(ObjType::Bitmap);
        bitmap->SetKiroBoundsX(60);
        bitmap->SetKiroBitmap1File(picture);
        bitmap->SetKiroBitmap2Depth(2);
        auto last = NewString("middle", 30, 60, 40, 10);
        ASSERT_TRUE(table->SetObject(1, 1, first.get()));
        ASSERT_TRUE(table->SetObject(1, 3, bitmap.get()));
        ASSERT_TRUE(table->SetObject(2, 2, last.get()));
        // Numbers every object, cell objects included. The messages raised while building are then
        // discarded so each test starts clean.
        screen.DistributeObjectIds();
        TakeShown();
    }
};

TEST_F(TableRoundTrip, ADesignWithTablesSavesOpensAndSavesToTheSameBytes) {
    BuildDesign();
    QByteArray header;
    const QByteArray first = Save(&header);
    ExpectMatchesFile(first, "design.txt");
    ExpectMatchesFile(header, "design.h");

    // Reopening must raise no message and must give back both the same design file and the same
    // header.
    ASSERT_TRUE(Open(first));
    EXPECT_EQ(TakeShown(), QStringList());
    QByteArray header2;
    EXPECT_EQ(Save(&header2), first);
    EXPECT_EQ(header2, header);

    // The objects came back into their cells.
    ctlKiroTable* table = TableAt(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CellText(*table, 1, 1), "first cell");
    EXPECT_EQ(CellText(*table, 2, 2), "middle");
    ctlKiroObject* bitmap = nullptr;
    table->GetObject(1, 3, bitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->KiroRelatedTableID(), 1);
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 2);
    EXPECT_EQ(table->CellObjectCount(ObjType::Bitmap), 1);
    // The cell strings live only in their cells, so STRING_1 is the only string on the surface.
    EXPECT_EQ(screen.NumStrings(), 1);  // the cells' strings are not on the surface
    EXPECT_EQ(table->KiroWidth(), 60);
    EXPECT_EQ(table->KiroHeight(), 20);
}

// The table's row and column commands move the objects. The bitmap goes (1,3) → (2,3) → (2,2) and
// "middle" goes (2,2) → (3,2) → (3,1). "first cell" is deleted together with column 1. The ids
// follow cell order after TABLE_1 and before TABLE_2.
TEST_F(TableRoundTrip, RowsAndColumnsCarryTheirObjectsIntoTheFile) {
    BuildDesign();
    ctlKiroTable* table = TableAt(1);
    // As the Table Editor does: the table's row command, then the whole grid on Done.
    table->InsertRow(1);
    table->DeleteColumn(1);
    table->SetTableProperties(Grid(3, 2));
    QByteArray header;
    const QByteArray saved = Save(&header);
    EXPECT_TRUE(header.contains("#define BITMAP_TABLE_1_CELL_2_2 2\r\n#define STRING_TABLE_1_CELL_3_1 3\r\n"
                                "#define TABLE_2 4\r\n"));
    ASSERT_TRUE(Open(saved));
    EXPECT_EQ(CellText(*TableAt(1), 3, 1), "middle");
    EXPECT_EQ(TableAt(1)->CellObjectCount(ObjType::String), 1);
    EXPECT_EQ(Save(), saved);
    EXPECT_EQ(TakeShown(), QStringList());
}

// Kinds that FindKind does not know are skipped, and their cells stay empty. Every kind that is
// placed must come back into its cell, with a header name built from the kind's prefix and the
// cell position.
TEST_F(TableRoundTrip, EveryKindACellHoldsComesBackIntoItsCell) {
    BuildDesign();
    // One object of each cell kind this build has, as the kind's template
    // makes it, in TABLE_2 grown to one row of eleven cells.
    const int kinds[] = {ObjType::Button,   ObjType::String,       ObjType::Textbox,    ObjType::Field,
                         ObjType::Checkbox, ObjType::Bitmap,       ObjType::List,       ObjType::PopupTrigger,
                         ObjType::PushButton, ObjType::RepeatButton, ObjType::Scrollbar};
    ctlKiroTable* table = TableAt(2);
    table->SetTableProperties(Grid(1, 11));
    // Has 12 entries so the index can be the 1-based column. Entry 0 is unused.
    QVector<int> placed(12, ObjType::None);
    for (int c = 1; c <= 11; ++c) {
        const int kind = kinds[c - 1];
        if (FindKind(kind) == nullptr) continue;
        std::unique_ptr<ctlKiroObject> object(CreateKindInstance(kind));
        holder.Adopt(*object, kScale);
        EXPECT_EQ(GetTableCellObjectType(object.get()), kind);
        ASSERT_TRUE(table->SetObject(1, c, object.get())) << kind;
        placed[c] = kind;
    }
    TakeShown();
    QByteArray header;
    const QByteArray first = Save(&header);
    ASSERT_TRUE(Open(first));
    // The template pictures of some kinds are not beside the design; nothing else is said.
    for (const QString& shown : TakeShown()) EXPECT_TRUE(shown.endsWith("] Bitmap not found")) << shown.toStdString();
    for (int c = 1; c <= 11; ++c) {
        ctlKiroObject* cell = nullptr;
        TableAt(2)->GetObject(1, c, cell);
        EXPECT_EQ(GetTableCellObjectType(cell), placed[c]) << c;
        if (placed[c] != ObjType::None) {
            // The trailing space keeps cell 1 from matching the names of cells 10 and 11.
            EXPECT_TRUE(header.contains(TableCellNamePrefix(placed[c]).toLatin1() + "TABLE_2_CELL_1_" +
                                        QByteArray::number(c) + ' '));
        }
    }
    QByteArray header2;
    EXPECT_EQ(Save(&header2), first);
    EXPECT_EQ(header2, header);
}

// Each case edits the saved bytes so that a count disagrees with the lines after it. The load must
// then fail, naming the line where reading stopped.
TEST_F(TableRoundTrip, ATableWhoseCountsDisagreeWithItsLinesIsNotLoaded) {
    BuildDesign();
    const QByteArray saved = Save();
    struct Case {
        const char* name;
        QList<QPair<QByteArray, QByteArray>> edits;
        QString refusedLine;
    };
    const Case cases[] = {
        {"four columns, three width lines", {{"(U)TABLE_NUM_COLUMN=3", "(U)TABLE_NUM_COLUMN=4"}}, "~F5"},
        {"a count far beyond the file", {{"(U)TABLE_NUM_COLUMN=3", "(U)TABLE_NUM_COLUMN=2000000000"}}, "~F5"},
        {"three rows, two rows of cells",
         {{"(U)TABLE_NUM_ROW=2", "(U)TABLE_NUM_ROW=3"},
          {"(SH)TABLE_ROW_HEIGHT=10\r\n~F6", "(SH)TABLE_ROW_HEIGHT=10\r\n(SH)TABLE_ROW_HEIGHT=10\r\n~F6"}},
         "~F12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray spoiled = saved;
        for (const auto& [from, to] : c.edits) {
            // Makes the test fail at once if the saved text no longer holds the line to edit,
            // rather than quietly opening an unspoiled file.
            ASSERT_TRUE(spoiled.contains(from));
            spoiled.replace(from, to);
        }
        // The block is refused at the first line out of step; the lines left of
        // it then stop the load, which leaves the surface empty.
        EXPECT_FALSE(Open(spoiled));
        const QStringList shown = TakeShown();
        ASSERT_GE(shown.size(), 2);
        EXPECT_TRUE(shown[0].startsWith("[] Error on line ")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].endsWith(":  " + c.refusedLine)) << shown[0].toStdString();
        EXPECT_EQ(shown[1], "[Load Error] Could not load table object");
        // A failed load keeps no table at all.
        EXPECT_EQ(screen.NumTables(), 0);
    }
}

// The missing picture is saved with its path under the "could not find" comment. Reopening shows
// one message, and a second save matches the first.
TEST_F(TableRoundTrip, AMissingCellBitmapKeepsItsName) {
    BuildDesign();
    const QString cellPicture = Picture("cellpic.bmp", 10, 10);
    TableAt(2)->SetKiroBitmapFile(cellPicture);
    // Deleting the picture after it was set means the check passed, and only the save and the
    // reopen meet the missing file.
    QFile::remove(cellPicture);
    const QByteArray first = Save();
    EXPECT_TRUE(first.contains("//Could not find this bitmap - make sure it is in the specified path before compiling"
                               "\r\n(P)TABLE_CELL_BITMAP.FILE=Q_FOUR_BIT," +
                               cellPicture.toLatin1() + "\r\n"));
    ASSERT_TRUE(Open(first));
    EXPECT_EQ(TakeShown(), QStringList({"[TABLE_2] Bitmap not found"}));
    EXPECT_EQ(Save(), first);
}

// Deleting TABLE_1 removes its cell objects, and the remaining objects are renumbered from 1.
TEST_F(TableRoundTrip, DeletingATableTakesItsCellObjectsAlong) {
    BuildDesign();
    ASSERT_TRUE(screen.DeleteObject(ObjType::Table, "TABLE_1"));
    QByteArray header;
    Save(&header);
    EXPECT_FALSE(header.contains("CELL"));
    EXPECT_TRUE(header.contains("#define MENU_1 2\r\n#define TABLE_2 1\r\n#define STRING_1 3\r\n"));
}

using surface_test::SurfaceTest;
using TableOnTheSurface = SurfaceTest;

// The drawn size is ignored: the table keeps a 43 × 20 box. A table drawn near the right edge is
// moved left so it ends there, 117 + 43 = 160.
TEST_F(TableOnTheSurface, ADrawnTableKeepsItsBoxAndCannotBeResized) {
    DrawForm();
    Draw(ObjType::Table, Near(8, 8), Near(22, 12));
    auto* table = qobject_cast<ctlKiroTable*>(Object(ObjType::Table, 1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->KiroName(), "TABLE_1");
    EXPECT_EQ(table->pos(), QPointF(G(8), G(8)));
    EXPECT_EQ(Bounds(table), (QVector<int>{23, 23, 43, 20}));
    EXPECT_EQ(table->PCWidth(), 1575);
    EXPECT_EQ(table->KiroObjectID(), 1);
    QStringList names, words;
    Form(1)->GetEmbeddedObjectList(names, words);
    // The list is 1-based, so entry 0 is empty.
    EXPECT_EQ(words, QStringList({"", "TABLE"}));
    // Near the right edge it is moved back to end there.
    Draw(ObjType::Table, Near(53, 30), Near(54, 31));
    EXPECT_EQ(Bounds(Object(ObjType::Table, 2)), (QVector<int>{117, 87, 43, 20}));
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
