// What the Table Editor refuses so that every design it leaves saves and
// opens again: cell texts the file cannot carry or would not give back, and
// grids wider, taller or of more cells than the block's 16-bit numbers hold.

#include <QScrollBar>
#include <functional>

#include "TableEditorFixture.h"

using namespace tableeditortest;

namespace {

using TableEditorRefusals = TableEditorTest;

// Apply refuses a text that the file cannot carry or that it would read back
// otherwise; the cell keeps its text, its row and column their sizes, and
// every box of the panel shows them again, not the sizes Apply had already
// bounded. The design saves and opens again.
TEST_F(TableEditorRefusals, CellTextsTheFileWouldNotGiveBackAreRefusedAtApply) {
    struct Case {
        QString typed;
        bool refused;
    };
    const Case cases[] = {
        {"//", true},      // read back as a comment: empty
        {"a//b", true},    // read back as "a"
        {"trail ", true},  // the blank at the end is trimmed
        {"\u20AC", true},  // no single byte for it
        {"\u4E2D\u6587", true},
        {"a / b", false},
        {"caf\u00E9", false},
        {"", false},
    };
    const int n = static_cast<int>(std::size(cases));
    ctlKiroTable* table = DrawTable(Grid(1, n));
    frmTable* editor = Edit(*table);
    QStringList expected{QString()};
    QVector<int32_t> widths{0};
    int32_t rowHeight = 10;
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const int column = i + 1;
        const QString before = QStringLiteral("C%1").arg(column);
        SCOPED_TRACE(c.typed.toStdString());
        Click(*editor, 1, column);
        input::Retype(editor->txtText(), c.typed);
        // Sizes Apply bounds to 2 and 210 before it weighs the text.
        input::Retype(editor->txtRowHeight(), "1");
        input::Retype(editor->txtColumnWidth(), "250");
        input::Retype(editor->txtValue(), "9");
        input::Click(editor->cmdApply(), QPointF(5, 5));
        const QString kept = c.refused ? before : c.typed;
        if (!c.refused) rowHeight = 2;
        const int32_t width = c.refused ? 20 : 210;
        const int32_t value = c.refused ? 0 : 9;
        EXPECT_EQ(TakeShown(), c.refused ? QStringList{"[CellText] Invalid value"} : QStringList());
        EXPECT_EQ(editor->txtText()->text(), kept);
        EXPECT_EQ(editor->txtRowHeight()->text(), QString::number(rowHeight));
        EXPECT_EQ(editor->txtColumnWidth()->text(), QString::number(width));
        EXPECT_EQ(editor->txtValue()->text(), QString::number(value));
        const TableGrid held = editor->Grid();
        EXPECT_EQ(held.text[column], kept);
        EXPECT_EQ(held.rowHeights[1], rowHeight);
        EXPECT_EQ(held.columnWidths[column], width);
        EXPECT_EQ(held.value[column], value);
        EXPECT_EQ(editor->lblCellText(column)->text(), kept);
        expected << kept;
        widths << width;
    }
    input::Click(editor->cmdOK(), QPointF(5, 5));
    TableGrid done;
    table->GetTableProperties(done);
    EXPECT_EQ(done.text, expected);
    EXPECT_EQ(done.columnWidths, widths);
    EXPECT_EQ(done.rowHeights, (QVector<int32_t>{0, rowHeight}));

    const QByteArray saved = Save();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(Open(saved));
    TableGrid opened;
    TableAt(1)->GetTableProperties(opened);
    EXPECT_EQ(opened.text, expected);
    EXPECT_EQ(Save(), saved);
}

QString Past(const QString& what, long long amount) {
    const QString unit = what == "cells" ? QString() : QStringLiteral(" pixels");
    const QString reason =
        what == "cells"
            ? QStringLiteral("The table would hold %1 cells; a resource file holds a table of at most 32767 cells.")
                  .arg(amount)
            : QStringLiteral("The table would be %1 pixels %2; a resource file holds a table at most 32767 pixels %2.")
                  .arg(amount)
                  .arg(what);
    return QStringLiteral("[Table Editor] ") + reason + QStringLiteral("  The change is not made.");
}

// Every command that grows the grid stops at the block's limits: the change
// is refused with the limit named, the grid stays as it was, and the design
// saves and opens again. A change that just reaches the limit is made.
TEST_F(TableEditorRefusals, NoCommandTakesTheGridPastWhatTheBlockHolds) {
    using Action = std::function<void(frmTable&)>;
    const auto menu = [this](int command) {
        return [this, command](frmTable& editor) { Command(editor, 1, 1, command); };
    };
    const auto apply = [](bool rows, const QString& typed) {
        return [rows, typed](frmTable& editor) {
            Click(editor, 1, 1);
            // The other size, bounded to 2 at Apply, and a new text.
            input::Retype(rows ? editor.txtColumnWidth() : editor.txtRowHeight(), "1");
            input::Retype(editor.txtText(), "new");
            input::Retype(rows ? editor.txtRowHeight() : editor.txtColumnWidth(), typed);
            input::Click(editor.cmdApply(), QPointF(5, 5));
        };
    };
    // 30 screen pixels are 450 twips: 12 device pixels more.
    const auto drag = [](bool rows) {
        return [rows](frmTable& editor) {
            QWidget* line = rows ? editor.picHoriz(1) : editor.picVert(1);
            Drag(editor, line, On(line), {rows ? QPointF(0, 30) : QPointF(30, 0)});
        };
    };
    const Action node = [](frmTable& editor) {
        editor.sclCols()->setValue(editor.sclCols()->maximum());
        Drag(editor, editor.picNode(), On(editor.picNode()), {QPointF(30, 0)});
    };
    struct Case {
        const char* name;
        int rows, columns;
        int32_t size;         // of every row and column
        int narrowRow, narrowColumn;  // one 2 pixels high or wide, 0 for none
        Action command;
        QString message;      // empty: the change is made
        int32_t narrowAfter;  // the narrow row's or column's size afterwards
        bool applied = false;  // an Apply that stores cell (1, 1)'s panel: row height 2, text "new"
    };
    const Case cases[] = {
        {"a column inserted", 1, 156, 210, 0, 0, menu(frmTable::InsertColAfter), Past("wide", 32808), 0},
        {"a row inserted", 156, 1, 210, 0, 0, menu(frmTable::InsertRowBefore), Past("high", 32794), 0},
        {"a row inserted past the cells", 181, 181, 2, 0, 0, menu(frmTable::InsertRowAfter), Past("cells", 32942), 0},
        {"a column widened by Apply", 1, 157, 210, 0, 1, apply(false, "50"), Past("wide", 32810), 2},
        {"a column widened to the limit", 1, 157, 210, 0, 1, apply(false, "7"), QString(), 7, true},
        {"a row heightened by Apply", 157, 1, 210, 1, 0, apply(true, "50"), Past("high", 32810), 2},
        {"a column line dragged", 1, 157, 210, 0, 1, drag(false), Past("wide", 32774), 2},
        {"a row line dragged", 157, 1, 210, 1, 0, drag(true), Past("high", 32774), 2},
        {"the node dragged", 1, 157, 210, 0, 157, node, Past("wide", 32774), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.ClearScreen();
        TableGrid grid = Grid(c.rows, c.columns);
        for (int r = 1; r <= c.rows; ++r) grid.rowHeights[r] = r == c.narrowRow ? 2 : c.size;
        for (int col = 1; col <= c.columns; ++col) grid.columnWidths[col] = col == c.narrowColumn ? 2 : c.size;
        ctlKiroTable* table = DrawTable(grid);
        frmTable* editor = Edit(*table);
        ASSERT_NE(editor, nullptr);
        c.command(*editor);
        EXPECT_EQ(TakeShown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        TableGrid expected = grid;
        if (c.narrowRow != 0) expected.rowHeights[c.narrowRow] = c.narrowAfter;
        if (c.narrowColumn != 0) expected.columnWidths[c.narrowColumn] = c.narrowAfter;
        if (c.applied) {
            expected.rowHeights[1] = 2;
            expected.text[1] = QStringLiteral("new");
        }
        EXPECT_TRUE(editor->Grid() == expected);
        // The panel shows what the selected cell, its row and column hold.
        const int row = editor->SelectedRow(), column = editor->SelectedColumn();
        EXPECT_EQ(editor->txtRowHeight()->text(), QString::number(expected.rowHeights[row]));
        EXPECT_EQ(editor->txtColumnWidth()->text(), QString::number(expected.columnWidths[column]));
        EXPECT_EQ(editor->txtText()->text(), expected.text[(row - 1) * c.columns + column]);
        EXPECT_EQ(table->KiroNumRows(), c.rows);
        EXPECT_EQ(table->KiroNumColumns(), c.columns);

        input::Click(editor->cmdOK(), QPointF(5, 5));
        EXPECT_EQ(frmTable::OpenEditor(), nullptr);
        TableGrid done;
        table->GetTableProperties(done);
        EXPECT_TRUE(done == expected);
        const QByteArray saved = Save();
        ASSERT_TRUE(Open(saved));
        TableGrid opened;
        TableAt(1)->GetTableProperties(opened);
        EXPECT_TRUE(opened == expected);
        EXPECT_EQ(Save(), saved);
        EXPECT_TRUE(Messages().isEmpty());
    }
}

// No file brings such a grid, but should the editor hold one, Done keeps it
// and stays open.
TEST_F(TableEditorRefusals, DoneHandsNoGridPastTheLimitsToTheTable) {
    TableGrid grid = Grid(1, 157);
    for (int c = 1; c <= 157; ++c) grid.columnWidths[c] = 210;
    ctlKiroTable* table = DrawTable(Grid(1, 1));
    frmTable* editor = Edit(*table);
    editor->SetTableProperties(grid);
    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_EQ(TakeShown(), QStringList{Past("wide", 32970)});
    EXPECT_EQ(frmTable::OpenEditor(), editor);
    EXPECT_EQ(table->KiroNumColumns(), 1);
}

}  // namespace
