// The Table Editor driven through its widgets and the mouse: opening on a
// table, the panel, Apply, the cell menu's row and column commands, sizing
// by dragging with any button, the data type list, scrolling, where captions
// and numbers stand, Done and closing otherwise.

#include <QScrollBar>

#include "TableEditorFixture.h"
#include "platform/Cursor.h"

using namespace tableeditortest;

namespace {

using TableEditor = TableEditorTest;

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

TEST_F(TableEditor, OpensOnItsTableAndDoneHandsBackWhatWasStored) {
    ctlKiroTable* table = DrawTable(Grid(2, 3));
    frmTable* editor = Edit(*table);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(editor->windowTitle(), "Table Editor");
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 1, 1");
    EXPECT_EQ(editor->lblTableSize()->text(), "Table Size: 20 x 60");
    EXPECT_EQ(editor->txtNumRows()->text(), "2");
    EXPECT_EQ(editor->txtNumCols()->text(), "3");
    EXPECT_EQ(editor->txtRowHeight()->text(), "10");
    EXPECT_EQ(editor->txtColumnWidth()->text(), "20");
    EXPECT_EQ(editor->txtText()->text(), "C1");
    EXPECT_EQ(editor->cmbDataType()->currentText(), "TABLE_TEXT");
    EXPECT_FALSE(editor->cmbFont()->isEnabled());
    EXPECT_TRUE(editor->cmdCancel()->isHidden());
    // The lists show their words sorted.
    EXPECT_EQ(Items(editor->cmbDataType()), (QStringList{"TABLE_TEXT", "TABLE_UI_OBJECT", "TABLE_VALUE"}));
    EXPECT_EQ(Items(editor->cmbFontColor()), (QStringList{"COLOR_BLACK", "COLOR_GREY1", "COLOR_GREY2", "COLOR_WHITE"}));
    EXPECT_EQ(Items(editor->cmbHighlight()), (QStringList{"FALSE", "TRUE"}));
    EXPECT_EQ(editor->lblCellText(1)->text(), "C1");
    EXPECT_EQ(editor->lblCellText(6)->text(), "C6");

    Click(*editor, 2, 3);
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 2, 3");
    EXPECT_EQ(editor->txtText()->text(), "C6");
    // Selecting a cell changes nothing of the copy.
    EXPECT_EQ(editor->Grid().text, Grid(2, 3).text);

    input::Choose(editor->cmbAlignment(), "RIGHT");
    input::Retype(editor->txtText(), "New text");
    input::Click(editor->cmdApply(), QPointF(5, 5));
    EXPECT_EQ(editor->lblCellText(6)->text(), "New text");
    // A typed height reaches nothing without Apply.
    input::Retype(editor->txtRowHeight(), "50");
    TableGrid before;
    table->GetTableProperties(before);
    EXPECT_EQ(before, Grid(2, 3));  // nothing reached the table before Done

    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_EQ(frmTable::OpenEditor(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
    TableGrid after;
    table->GetTableProperties(after);
    EXPECT_EQ(after.alignment[6], "RIGHT");
    EXPECT_EQ(after.text[6], "New text");
    EXPECT_EQ(after.rowHeights[2], 10);
    EXPECT_EQ(table->KiroWidth(), 60);
    EXPECT_EQ(table->KiroHeight(), 20);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableEditor, ClosingOtherwiseHandsNothingBackAndKeepsTheTableInStep) {
    ctlKiroTable* table = DrawTable(Grid(2, 2));
    auto kept = NewString("kept");
    ASSERT_TRUE(table->SetObject(2, 2, kept.get()));
    frmTable* editor = Edit(*table);
    Click(*editor, 2, 2);
    input::Retype(editor->txtText(), "lost");
    input::Click(editor->cmdApply(), QPointF(5, 5));
    Command(*editor, 1, 1, frmTable::InsertRowBefore);
    // The row reached the table at once, and its objects moved down with it.
    EXPECT_EQ(table->KiroNumRows(), 3);
    EXPECT_EQ(CellText(*table, 3, 2), "kept");
    // Escape does not close the editor: Done is its way out.
    input::Key(editor, Qt::Key_Escape);
    EXPECT_EQ(frmTable::OpenEditor(), editor);

    editor->close();
    EXPECT_EQ(frmTable::OpenEditor(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
    TableGrid now;
    table->GetTableProperties(now);
    EXPECT_EQ(now.rows, 3);
    EXPECT_EQ(now.rowHeights, (QVector<int32_t>{0, 34, 10, 10}));
    EXPECT_EQ(now.text, (QStringList{"", "Text", "Text", "C1", "C2", "C3", "C4"}));
    EXPECT_EQ(table->KiroHeight(), 54);
    EXPECT_EQ(CellText(*table, 3, 2), "kept");
}

TEST_F(TableEditor, TheCellMenuInsertsAndDeletesRowsAndColumnsInTheCopyAndTheTable) {
    struct Case {
        const char* name;
        int rows, columns, row, column, command;
        int rowsAfter, columnsAfter, selectedRow, selectedColumn;
        QStringList texts;
    };
    const Case cases[] = {
        {"row before", 2, 2, 2, 1, frmTable::InsertRowBefore, 3, 2, 2, 1, {"C1", "C2", "Text", "Text", "C3", "C4"}},
        {"row after", 2, 2, 2, 1, frmTable::InsertRowAfter, 3, 2, 2, 1, {"C1", "C2", "C3", "C4", "Text", "Text"}},
        {"column before", 2, 2, 1, 2, frmTable::InsertColBefore, 2, 3, 1, 2, {"C1", "Text", "C2", "C3", "Text", "C4"}},
        {"column after", 2, 2, 1, 2, frmTable::InsertColAfter, 2, 3, 1, 2, {"C1", "C2", "Text", "C3", "C4", "Text"}},
        {"the last row, selected", 2, 2, 2, 2, frmTable::DeleteRow, 1, 2, 1, 2, {"C1", "C2"}},
        {"the first column", 2, 2, 1, 1, frmTable::DeleteColumn, 2, 1, 1, 1, {"C2", "C4"}},
        {"the only row", 1, 2, 1, 2, frmTable::DeleteRow, 1, 2, 1, 2, {"C1", "C2"}},
        {"the only column", 2, 1, 2, 1, frmTable::DeleteColumn, 2, 1, 2, 1, {"C1", "C2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.ClearScreen();
        ctlKiroTable* table = DrawTable(Grid(c.rows, c.columns));
        frmTable* editor = Edit(*table);
        platform.ui.popups.clear();
        Command(*editor, c.row, c.column, c.command);
        ASSERT_EQ(platform.ui.popups.size(), 1u);
        EXPECT_EQ(platform.ui.popups[0], frmTable::CellMenuItems());
        EXPECT_EQ(table->KiroNumRows(), c.rowsAfter);
        EXPECT_EQ(table->KiroNumColumns(), c.columnsAfter);
        EXPECT_EQ(editor->SelectedRow(), c.selectedRow);
        EXPECT_EQ(editor->SelectedColumn(), c.selectedColumn);
        EXPECT_EQ(editor->txtNumRows()->text(), QString::number(c.rowsAfter));
        EXPECT_EQ(editor->txtNumCols()->text(), QString::number(c.columnsAfter));
        // The totals changed, but the size label waits for the next drag.
        EXPECT_EQ(editor->lblTableSize()->text(),
                  QStringLiteral("Table Size: %1 x %2").arg(10 * c.rows).arg(20 * c.columns));
        input::Click(editor->cmdOK(), QPointF(5, 5));
        TableGrid now;
        table->GetTableProperties(now);
        EXPECT_EQ(now.text.mid(1), c.texts);
        EXPECT_EQ(now.rows, c.rowsAfter);
        EXPECT_EQ(now.columns, c.columnsAfter);
    }
}

TEST_F(TableEditor, ClicksOutsideTheCellsOpenNoMenu) {
    ctlKiroTable* table = DrawTable(Grid(2, 2));
    frmTable* editor = Edit(*table);
    Click(*editor, 2, 2);
    const QRectF last = frmTable::TwipGeometry(editor->picHoriz(2));
    platform.ui.popupChoices.push_back(frmTable::DeleteRow);
    input::Mouse(editor->Frame2(), QEvent::MouseButtonPress, QPointF(30, last.bottom() / kTwipsPerPixel + 10),
                 Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(platform.ui.popups.empty());
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 2, 2");
    // Above the grid's top edge lies the first visible row.
    input::Mouse(editor->Frame2(), QEvent::MouseButtonPress, QPointF(30, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 1, 1");
}

TEST_F(TableEditor, DraggingLinesBarsAndTheNodeSizesRowsAndColumns) {
    ctlKiroTable* table = DrawTable(Grid(2, 3));
    frmTable* editor = Edit(*table);

    // Hovering over a column line shows the west-east pointer.
    input::Mouse(editor->picVert(1), QEvent::MouseMove, QPointF(0, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(plat::MousePointer(editor), plat::PointerSizeWE);
    input::Mouse(editor->Frame2(), QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(plat::MousePointer(editor), plat::PointerDefault);

    // 30 screen pixels are 450 twips: 12.3 device pixels wider.
    Drag(*editor, editor->picVert(1), On(editor->picVert(1)), {QPointF(30, 0)});
    EXPECT_EQ(editor->GridColumnWidth(1), 32);
    EXPECT_EQ(editor->lblTableSize()->text(), "Table Size: 20 x 72");
    EXPECT_EQ(editor->GridDragMode(), 3);
    EXPECT_EQ(plat::MousePointer(editor), plat::PointerDefault);

    // A row line dragged up stops short of 2 pixels; a smaller step is taken.
    Drag(*editor, editor->picHoriz(1), On(editor->picHoriz(1)), {QPointF(0, -20)});
    EXPECT_EQ(editor->GridRowHeight(1), 10);
    Drag(*editor, editor->picHoriz(1), On(editor->picHoriz(1)), {QPointF(0, -5)});
    EXPECT_EQ(editor->GridRowHeight(1), 8);
    EXPECT_EQ(editor->lblTableSize()->text(), "Table Size: 18 x 72");

    // The top bar of a cell in row 1 takes no drag and shows no pointer.
    Click(*editor, 1, 2);
    Drag(*editor, editor->picSelTop(), On(editor->picSelTop()), {QPointF(0, 10)});
    EXPECT_EQ(plat::MousePointer(editor), plat::PointerDefault);
    EXPECT_EQ(editor->GridRowHeight(1), 8);
    // The right bar sizes the selected column.
    Drag(*editor, editor->picSelRight(), On(editor->picSelRight()), {QPointF(15, 0)});
    EXPECT_EQ(editor->GridColumnWidth(2), 26);

    // The node sizes the last column and the last row together, and selects that cell.
    Drag(*editor, editor->picNode(), On(editor->picNode()), {QPointF(15, 15)});
    EXPECT_EQ(editor->GridColumnWidth(3), 26);
    EXPECT_EQ(editor->GridRowHeight(2), 16);
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 2, 3");
    EXPECT_EQ(editor->lblTableSize()->text(), "Table Size: 24 x 84");

    // A drag toward the frame's far edge stops 320 twips short of it.
    Drag(*editor, editor->picVert(1), On(editor->picVert(1)), {QPointF(600, 0)});
    EXPECT_EQ(editor->GridColumnWidth(1), 32);

    input::Click(editor->cmdOK(), QPointF(5, 5));
    TableGrid now;
    table->GetTableProperties(now);
    EXPECT_EQ(now.columnWidths, (QVector<int32_t>{0, 32, 26, 26}));
    EXPECT_EQ(now.rowHeights, (QVector<int32_t>{0, 8, 16}));
    EXPECT_EQ(table->KiroWidth(), 84);
}

// Every button drags a line, a bar or the node, as the left one does: the
// press sets the sizing pointer and the mode, the move sizes, the release ends.
TEST_F(TableEditor, HandlesDragWithEveryMouseButton) {
    struct Handle {
        const char* name;
        QWidget* (frmTable::*control)(int) const;  // for lines
        QWidget* (frmTable::*single)() const;      // for bars and the node
        int pointer, mode;
        QPointF step;
        int32_t height, width;  // of cell (2, 3) afterwards
    };
    const Handle handles[] = {
        {"a column line", &frmTable::picVert, nullptr, plat::PointerSizeWE, 0, QPointF(15, 0), 10, 26},
        {"a selection bar", nullptr, &frmTable::picSelBottom, plat::PointerSizeNS, 1, QPointF(0, 15), 16, 20},
        {"the node", nullptr, &frmTable::picNode, plat::PointerSizeNWSE, 2, QPointF(15, 15), 16, 26},
    };
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const Handle& h : handles) {
            SCOPED_TRACE(QStringLiteral("%1, button %2").arg(h.name).arg(int(button)).toStdString());
            screen.ClearScreen();
            ctlKiroTable* table = DrawTable(Grid(2, 3));
            frmTable* editor = Edit(*table);
            Click(*editor, 2, 3);
            QWidget* handle = h.control ? (editor->*h.control)(3) : (editor->*h.single)();
            QWidget* frame = editor->Frame2();
            const QPointF from = On(handle);
            const auto local = [&](QPointF at) { return QPointF(handle->mapFrom(frame, at.toPoint())); };
            input::Mouse(handle, QEvent::MouseButtonPress, local(from), button, button);
            EXPECT_EQ(plat::MousePointer(editor), h.pointer);
            EXPECT_EQ(editor->GridDragMode(), h.mode);
            input::Mouse(handle, QEvent::MouseMove, local(from + h.step), Qt::NoButton, button);
            input::Mouse(handle, QEvent::MouseButtonRelease, local(from + h.step), button, Qt::NoButton);
            EXPECT_EQ(editor->GridDragMode(), 3);
            EXPECT_EQ(plat::MousePointer(editor), plat::PointerDefault);
            EXPECT_EQ(editor->GridRowHeight(2), h.height);
            EXPECT_EQ(editor->GridColumnWidth(3), h.width);
            EXPECT_TRUE(platform.ui.popups.empty());  // no cell menu from a handle
            editor->close();
        }
    }
}

TEST_F(TableEditor, TheDataTypeListEmptiesTheTablesCellAtOnceAndApplies) {
    TableGrid grid = Grid(1, 2);
    grid.dataType[1] = "TABLE_UI_OBJECT";
    ctlKiroTable* table = DrawTable(grid);
    auto string = NewString("in the cell");
    ASSERT_TRUE(table->SetObject(1, 1, string.get()));
    frmTable* editor = Edit(*table);
    EXPECT_EQ(editor->lblCellText(1)->text(), "Object");
    EXPECT_TRUE(editor->lblCellText(1)->autoFillBackground());

    input::Retype(editor->txtValue(), "-5");
    input::Choose(editor->cmbDataType(), "TABLE_VALUE");
    EXPECT_EQ(CellText(*table, 1, 1), "");
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);
    EXPECT_EQ(editor->lblCellText(1)->text(), "-5");
    EXPECT_FALSE(editor->lblCellText(1)->autoFillBackground());
    input::Choose(editor->cmbDataType(), "TABLE_TEXT");
    EXPECT_EQ(editor->lblCellText(1)->text(), "C1");
    // Back to an object's type: only the word changes.
    input::Choose(editor->cmbDataType(), "TABLE_UI_OBJECT");
    EXPECT_EQ(editor->lblCellText(1)->text(), "Object");
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);

    input::Click(editor->cmdOK(), QPointF(5, 5));
    TableGrid now;
    table->GetTableProperties(now);
    EXPECT_EQ(now.dataType.mid(1), (QStringList{"TABLE_UI_OBJECT", "TABLE_TEXT"}));
    EXPECT_EQ(now.value[1], -5);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableEditor, ApplyBoundsSizesAndReportsWhatDoesNotConvert) {
    struct Case {
        const char* name;
        int box;  // 0 row height, 1 column width, 2 value
        QString typed;
        QString shown;  // the box after Apply
        int32_t height, width;
        QStringList messages;
    };
    const Case cases[] = {
        {"a height below 2", 0, "1", "2", 2, 20, {}},
        {"a height above 210", 0, "500", "210", 210, 20, {}},
        {"a fraction", 0, "34.6", "35", 35, 20, {}},
        {"letters for a width", 1, "wide", "20", 10, 20, {}},
        {"a height beyond 16 bits", 0, "70000", "70000", 10, 20, {"[] Error 6: Overflow"}},
        {"letters for a value", 2, "many", "many", 10, 20, {"[] Error 13: Type mismatch"}},
        {"a value beyond 32 bits", 2, "3000000000", "3000000000", 10, 20, {"[] Error 6: Overflow"}},
    };
    ctlKiroTable* table = DrawTable(Grid(1, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmTable* editor = Edit(*table);
        QLineEdit* box = c.box == 0 ? editor->txtRowHeight() : c.box == 1 ? editor->txtColumnWidth() : editor->txtValue();
        input::Retype(box, c.typed);
        input::Click(editor->cmdApply(), QPointF(5, 5));
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(editor->GridRowHeight(1), c.height);
        EXPECT_EQ(editor->GridColumnWidth(1), c.width);
        EXPECT_EQ(editor->GridTotalHeight(), c.height);
        EXPECT_EQ(editor->lblTableSize()->text(), "Table Size: 10 x 20");
        EXPECT_EQ(TakeShown(), c.messages);
        editor->close();
    }
    // A failed value still stores the text typed before it.
    frmTable* editor = Edit(*table);
    input::Retype(editor->txtText(), "kept");
    input::Retype(editor->txtValue(), "x");
    input::Click(editor->cmdApply(), QPointF(5, 5));
    EXPECT_EQ(editor->Grid().text[1], "kept");
    EXPECT_EQ(TakeShown(), QStringList{"[] Error 13: Type mismatch"});
}

TEST_F(TableEditor, TheLayoutCountsTheRowsAndColumnsThatFitAndScrolls) {
    TableGrid grid = Grid(10, 5);
    for (int r = 1; r <= 10; ++r) grid.rowHeights[r] = 34;
    for (int c = 1; c <= 5; ++c) grid.columnWidths[c] = 48;
    ctlKiroTable* table = DrawTable(grid);
    frmTable* editor = Edit(*table);
    EXPECT_EQ(editor->VisibleRows(), 6);
    EXPECT_EQ(editor->VisibleColumns(), 4);
    EXPECT_TRUE(editor->sclRows()->isEnabled());
    EXPECT_EQ(editor->sclRows()->minimum(), 1);
    EXPECT_EQ(editor->sclRows()->maximum(), 5);
    EXPECT_TRUE(editor->sclCols()->isEnabled());
    EXPECT_EQ(editor->sclCols()->maximum(), 2);
    // The node's corner lies on the grid's bottom right corner, unrounded.
    const QRectF node = frmTable::TwipGeometry(editor->picNode());
    EXPECT_DOUBLE_EQ(node.left(), 320 + table->Scale() * 240);
    EXPECT_DOUBLE_EQ(node.top(), 440 + table->Scale() * 340);
    // A LEFT caption starts 30 twips right of its column's left line.
    EXPECT_DOUBLE_EQ(frmTable::TwipGeometry(editor->lblCellText(1)).left(), 350);

    editor->sclRows()->setValue(3);
    EXPECT_EQ(editor->FirstVisibleRow(), 3);
    EXPECT_EQ(editor->lblSelected()->text(), "Selected: 3, 1");
    EXPECT_TRUE(editor->lblRow(1)->isHidden());
    EXPECT_TRUE(editor->picHoriz(2)->isHidden());
    EXPECT_FALSE(editor->lblRow(3)->isHidden());
    // Deleting rows at the far end brings the first visible row back within the count.
    // Each right click lands in the first visible row, column 1.
    for (int i = 0; i < 9; ++i) {
        platform.ui.popupChoices.push_back(frmTable::DeleteRow);
        input::Mouse(editor->Frame2(), QEvent::MouseButtonPress, QPointF(30, 40), Qt::RightButton, Qt::RightButton);
    }
    EXPECT_EQ(table->KiroNumRows(), 1);
    EXPECT_EQ(editor->FirstVisibleRow(), 1);
    EXPECT_FALSE(editor->sclRows()->isEnabled());
    EXPECT_TRUE(Messages().isEmpty());
}

// Centred and right-aligned captions, and the row and column numbers, stand
// where the cells' lines put them, from the first visible column on.
TEST_F(TableEditor, CaptionsAndNumbersStandByTheirCellsLines) {
    TableGrid grid = Grid(2, 5);
    grid.rowHeights = {0, 34, 20};
    grid.columnWidths = {0, 48, 30, 60, 60, 60};
    const auto set = [&grid](int row, int column, const char* alignment, const char* type, const char* text) {
        const int k = (row - 1) * 5 + column;
        grid.alignment[k] = alignment;
        grid.dataType[k] = type;
        grid.text[k] = text;
    };
    set(1, 1, "CENTRE", "TABLE_TEXT", "ab");
    set(1, 2, "RIGHT", "TABLE_TEXT", "right");
    set(2, 1, "CENTRE_ALIGN", "TABLE_TEXT", "c");
    set(2, 2, "RIGHT", "TABLE_VALUE", "unseen");
    grid.value[7] = -5;
    struct Caption {
        int row, column;
        const char* shown;
        bool centred;  // else right-aligned
    };
    const Caption captions[] = {
        {1, 1, "ab", true}, {1, 2, "right", false}, {2, 1, "c", true}, {2, 2, "-5", false}};

    ctlKiroTable* table = DrawTable(grid);
    frmTable* editor = Edit(*table);
    const double s = editor->PCTwips_OrvelPixel;
    for (int first : {1, 2}) {
        SCOPED_TRACE(first);
        editor->sclCols()->setValue(first);
        ASSERT_EQ(editor->FirstVisibleColumn(), first);
        const auto columnLeft = [&](int c) {
            double x = 320;
            for (int i = first; i < c; ++i) x += s * grid.columnWidths[i];
            return x;
        };
        const auto rowTop = [&](int r) { return 440 + (r == 1 ? 0 : s * 34); };
        for (const Caption& c : captions) {
            if (c.column < first) continue;
            SCOPED_TRACE(c.shown);
            const QRectF place = frmTable::TwipGeometry(editor->lblCellText((c.row - 1) * 5 + c.column));
            EXPECT_EQ(editor->lblCellText((c.row - 1) * 5 + c.column)->text(), c.shown);
            const double left = columnLeft(c.column);
            const double right = left + s * grid.columnWidths[c.column];
            // Both the centred and the right-aligned captions lie 15 and 30
            // twips right of where the lines would put them.
            if (c.centred)
                EXPECT_NEAR(place.center().x(), (left + right) / 2 + 15, 1);
            else
                EXPECT_NEAR(place.right(), right + 30, 0.01);
            EXPECT_NEAR(place.center().y(), rowTop(c.row) + s * grid.rowHeights[c.row] / 2 + 30, 1);
        }
        // Column numbers centred over their columns at 200, from the first
        // visible column on; row numbers on their rows' mid-lines at 120.
        EXPECT_TRUE(first == 1 || editor->lblCol(1)->isHidden());
        for (int c = first; c < first + editor->VisibleColumns(); ++c) {
            const QRectF place = frmTable::TwipGeometry(editor->lblCol(c));
            EXPECT_EQ(editor->lblCol(c)->text(), QString::number(c));
            EXPECT_FALSE(editor->lblCol(c)->isHidden());
            EXPECT_DOUBLE_EQ(place.top(), 200);
            EXPECT_NEAR(place.center().x(), columnLeft(c) + s * grid.columnWidths[c] / 2, 0.01);
        }
        for (int r = 1; r <= 2; ++r) {
            const QRectF place = frmTable::TwipGeometry(editor->lblRow(r));
            EXPECT_EQ(editor->lblRow(r)->text(), QString::number(r));
            EXPECT_FALSE(editor->lblRow(r)->isHidden());
            EXPECT_DOUBLE_EQ(place.left(), 120);
            EXPECT_NEAR(place.center().y(), rowTop(r) + s * grid.rowHeights[r] / 2, 0.01);
        }
    }
}

}  // namespace
