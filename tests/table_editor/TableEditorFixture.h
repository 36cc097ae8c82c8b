#pragma once
// The table editors driven as a user drives them: a table on the design
// surface, its "Edit Table..." command, clicks and drags on the grid, the
// cell menu answered through the platform recorder, the panel's boxes typed
// into and its lists chosen from.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/WidgetInput.h"
#include "app/defs/TwipGeometry.h"
#include "app/ctlPropertyView.h"
#include "objects/table/frmTable.h"
#include "app/frmTableObjects.h"
#include "platform/Ui.h"
#include "resfile/ResRecords.h"
#include "resfile/ResValues.h"
#include "table/TableFixture.h"

namespace tableeditortest {

using tabletest::kScale;

class TableEditorTest : public tabletest::SurfaceTableTest {
protected:
    void SetUp() override {
        SurfaceTableTest::SetUp();
        plat::SetDialogParent(&mainWindow);
        // As the main window installs it.
        frmTable::SetObjectEditorOpener(frmTableObjects::Open);
    }
    void TearDown() override {
        if (frmTable* editor = frmTable::OpenEditor()) editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SetDialogParent(nullptr);
        frmTable::SetObjectEditorOpener(nullptr);
        SurfaceTableTest::TearDown();
    }

    // A form holding TABLE_1 at 4, 6, as a file brings them, then the grid.
    ctlKiroTable* DrawTable(const TableGrid& grid) {
        screen.StartLoading();
        EXPECT_TRUE(screen.CreateObjectFromText(
            ObjType::Form, {QVariantList{QStringLiteral("FORM_1"), 0}, QVariantList{0, 0, 160, 160}, 0,
                            QStringLiteral("NORMAL"), QStringLiteral("Tables"), QVariantList{3, 3, 10, 12, QString()},
                            0, 4}));
        TableResRecord record;
        record.NAME = QStringLiteral("TABLE_1");
        record.X = 4;
        record.Y = 6;
        record.NUM_COLUMNS = record.NUM_ROWS = 1;
        record.COLUMN_WIDTHS = {0, 48};
        record.ROW_HEIGHTS = {0, 34};
        record.TABLE_STYLE = QStringLiteral("TABLE_STYLE_0");
        record.BACKGROUND_COLOR = QStringLiteral("COLOR_WHITE");
        record.ENABLE = record.SCROLLBAR = record.ACTIVE = record.HIGHLIGHT_ENABLE = record.VISIBLE =
            QStringLiteral("TRUE");
        record.CELL_DATA_TYPES = {QString(), QStringLiteral("TABLE_TEXT")};
        record.CELL_OBJECT_IDS = {0, -1};
        record.CELL_FONTS = {QString(), QStringLiteral("SMALL_FONT")};
        record.CELL_VALUES = {0, 0};
        record.CELL_ALIGNMENTS = {QString(), QStringLiteral("LEFT")};
        record.CELL_FONT_COLORS = {QString(), QStringLiteral("COLOR_BLACK")};
        record.CELL_BACK_COLORS = {QString(), QStringLiteral("COLOR_WHITE")};
        record.CELL_HIGHLIGHTS = record.CELL_HAS_BITMAPS = {QString(), QStringLiteral("FALSE")};
        record.CELL_TEXTS = {QString(), QStringLiteral("Text")};
        EXPECT_TRUE(screen.CreateObjectFromText(ObjType::Table, res::TableValues(record)));
        EXPECT_TRUE(screen.EmbedObjectInForm(QStringLiteral("FORM_1"), ObjType::Table, QStringLiteral("TABLE_1")));
        screen.StopLoading();
        ctlKiroTable* table = TableAt(screen.NumTables());
        table->SetTableProperties(grid);
        TakeShown();
        return table;
    }

    // The table's "Edit Table..." command, as its pop-up menu runs it.
    frmTable* Edit(ctlKiroTable& table) {
        table.EditTableCommand();
        frmTable* editor = frmTable::OpenEditor();
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // The middle of a cell, in the frame's pixels.
    static QPointF CellPoint(const frmTable& editor, int row, int column) {
        const auto edge = [](QWidget* line, bool vertical) {
            const QRectF place = frmTable::TwipGeometry(line);
            return vertical ? place.left() : place.top();
        };
        const double left = edge(editor.picVert(column - 1), true);
        const double right = edge(editor.picVert(column), true);
        const double top = edge(editor.picHoriz(row - 1), false);
        const double bottom = edge(editor.picHoriz(row), false);
        return QPointF((left + right) / 2 / kTwipsPerPixel, (top + bottom) / 2 / kTwipsPerPixel);
    }
    static void Click(frmTable& editor, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at = CellPoint(editor, row, column);
        input::Mouse(editor.Frame2(), QEvent::MouseButtonPress, at, button, button);
        input::Mouse(editor.Frame2(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A right click on a cell that picks a command of its menu.
    void Command(frmTable& editor, int row, int column, int command) {
        platform.ui.popupChoices.push_back(command);
        Click(editor, row, column, Qt::RightButton);
    }

    // Presses a handle at a point of the frame (pixels), moves the pointer
    // by the given steps and lets go; each point is taken relative to where
    // the handle is at that moment, as the window system reports it.
    static void Drag(frmTable& editor, QWidget* handle, QPointF from, const QVector<QPointF>& steps,
                     Qt::MouseButton button = Qt::LeftButton) {
        QWidget* frame = editor.Frame2();
        const auto local = [&](QPointF at) { return QPointF(handle->mapFrom(frame, at.toPoint())); };
        input::Mouse(handle, QEvent::MouseButtonPress, local(from), button, button);
        QPointF at = from;
        for (QPointF step : steps) {
            at += step;
            input::Mouse(handle, QEvent::MouseMove, local(at), Qt::NoButton, button);
        }
        input::Mouse(handle, QEvent::MouseButtonRelease, local(at), button, Qt::NoButton);
    }
    // A point on a handle, in the frame's pixels.
    static QPointF On(QWidget* handle) { return QPointF(handle->geometry().center()); }

    // The row of a property grid whose caption is the given text.
    static int GridRow(const ctlPropertyView& view, const QString& caption) {
        const PropertyList& list = view.GridPropertyList();
        for (int r = 1; r <= list.UBoundRows(); ++r)
            if (list.Caption(r) == caption) return r;
        return 0;
    }
    // Types a new value into a text row of a property grid and presses Enter.
    static void EnterRow(ctlPropertyView& view, int row, const QString& text) {
        QLineEdit* box = view.txtAnyValue(row);
        box->setText(text);
        input::Key(box, Qt::Key_Return);
    }

    QWidget mainWindow;
};

}  // namespace tableeditortest
