#pragma once
// The Table Editor: edits one table's grid (row heights, column widths and
// the words, value and text of every cell) on its own copy, kept as arrays
// of rows. Done hands the whole copy back to the table in one call. Row and
// column insertions and deletions, and the objects put into or taken out of
// cells, reach the table at once instead.
//
// The grid is drawn in the frame at the design surface's scale: lines under
// every row and right of every column, row and column numbers, a caption per
// cell, blue bars around the selected cell and a node at the bottom right.
// Lines, bars and node are dragged to size rows and columns; a right click on
// a cell opens the cell menu. All places inside the frame are kept in twips.
//
// The editor does not wait: the main window stays disabled while it is open
// and takes input again however the editor closes. It offers no way out but
// Done; should it close otherwise, nothing of its copy is handed back, and
// the table's own grid follows the rows and columns inserted or deleted
// meanwhile, so that its arrays stay in step with its counts.

#include <QDialog>
#include <QPointer>
#include <QVector>
#include <cstdint>
#include <functional>

#include "objects/table/ctlKiroTable.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tableeditor {
class GridFrame;
class GridHandle;
class GridLabel;
}  // namespace tableeditor

class frmTable : public QDialog {
    Q_OBJECT
public:
    explicit frmTable(QWidget* parent = nullptr);
    ~frmTable() override;

    // The table's "Edit Table..." command: disables the main window, opens a
    // new editor without waiting for it and fills it from the table.
    static void EditTable(ctlKiroTable& table);
    // The editor that is open, or null.
    static frmTable* OpenEditor();

    // Twips per device pixel of the grid; the opener sets the table's.
    double PCTwips_OrvelPixel = 36.59;
    // The table edited; the opener sets it.
    QPointer<ctlKiroTable> ctlSourceObject;

    // Fills the editor from a table's grid, draws it from its top left corner
    // and selects cell (1, 1).
    void SetTableProperties(const TableGrid& grid);
    // Run by the Table Object Editor as it closes: Apply.
    void DoneEditingObject();

    // --- the working copy ----------------------------------------------------------
    int GridNumRows() const { return m_numRows; }
    int GridNumCols() const { return m_numCols; }
    int32_t GridRowHeight(int row) const { return m_rowHeights.value(row); }
    int32_t GridColumnWidth(int column) const { return m_columnWidths.value(column); }
    long long GridTotalHeight() const { return m_totalHeight; }
    long long GridTotalWidth() const { return m_totalWidth; }
    // The copy as the table would take it on Done.
    TableGrid Grid() const;
    int SelectedRow() const { return m_selectedRow; }
    int SelectedColumn() const { return m_selectedColumn; }
    int FirstVisibleRow() const { return m_firstVisibleRow; }
    int FirstVisibleColumn() const { return m_firstVisibleColumn; }
    int VisibleRows() const { return m_visibleRows; }
    int VisibleColumns() const { return m_visibleColumns; }
    int GridDragMode() const { return m_dragMode; }

    // The pop-up menu of a cell, in the order its commands are offered.
    static QStringList CellMenuItems();
    enum CellCommand {
        InsertRowBefore, InsertRowAfter, InsertColBefore, InsertColAfter, DeleteRow, DeleteColumn,
        InsertObject, RemoveObject
    };
    void CellMenuChosen(int command);

    // --- controls ----------------------------------------------------------------------
    QGroupBox* Frame2() const;
    QScrollBar* sclCols() const { return m_sclCols; }
    QScrollBar* sclRows() const { return m_sclRows; }
    QGroupBox* Frame1() const { return m_frame1; }
    QLineEdit* txtNumRows() const { return m_txtNumRows; }
    QLineEdit* txtNumCols() const { return m_txtNumCols; }
    QLineEdit* txtRowHeight() const { return m_txtRowHeight; }
    QLineEdit* txtColumnWidth() const { return m_txtColumnWidth; }
    QComboBox* cmbDataType() const { return m_cmbDataType; }
    QComboBox* cmbFont() const { return m_cmbFont; }
    QLineEdit* txtValue() const { return m_txtValue; }
    QComboBox* cmbAlignment() const { return m_cmbAlignment; }
    QComboBox* cmbFontColor() const { return m_cmbFontColor; }
    QComboBox* cmbBackColor() const { return m_cmbBackColor; }
    QComboBox* cmbHighlight() const { return m_cmbHighlight; }
    QComboBox* cmbHasBitmap() const { return m_cmbHasBitmap; }
    QLineEdit* txtText() const { return m_txtText; }
    QPushButton* cmdApply() const { return m_cmdApply; }
    QLabel* lblSelected() const { return m_lblSelected; }
    QLabel* lblTableSize() const { return m_lblTableSize; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    // Grid controls by their element number; null where none was made yet.
    QWidget* picHoriz(int i) const;
    QWidget* picVert(int i) const;
    QLabel* lblRow(int i) const;
    QLabel* lblCol(int i) const;
    QLabel* lblCellText(int i) const;
    QWidget* picSelTop() const;
    QWidget* picSelBottom() const;
    QWidget* picSelLeft() const;
    QWidget* picSelRight() const;
    QWidget* picNode() const;
    // A grid control's place and size in twips inside the frame.
    static QRectF TwipGeometry(const QWidget* control);
    // The Table Object Editor this editor opened, while it is open.
    QDialog* ObjectEditor() const {
        return m_objectEditor && m_objectEditor->isVisible() ? m_objectEditor.data() : nullptr;
    }
    // The cell menu's "Edit Kiro Object..." opens the Table Object Editor
    // through the opener the windows' layer installs (without one it does
    // nothing): a new dialog over the Table Editor, loaded with the cell (its
    // row and column, its row height and column width, its object or null),
    // not yet shown; null when none could be made.
    using ObjectEditorOpener = std::function<QDialog*(frmTable& editor, ctlKiroTable& table, int row, int column,
                                                      int maxHeight, int maxWidth, const ctlKiroObject* object)>;
    static void SetObjectEditorOpener(ObjectEditorOpener opener);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class tableeditor::GridFrame;

    // Working copy: rows 1..m_numRows, each an array of columns 1..m_numCols
    // (element 0 of every array unused).
    struct Cells {
        QVector<QStringList> dataType, font, alignment, fontColor, backColor, highlight, hasBitmap, text;
        QVector<QVector<int32_t>> value;
    };
    template <typename Visit> static void ForEachWordArray(Cells& cells, Visit visit);

    // Layout.
    void ComputeGridOffsets();
    void EnsureGridLineControls(int rows, int columns);
    void LayoutGrid();
    void PlaceCellTextLabels();
    void SelectCell(int row, int column);
    // The panel shows what the cell, its row and its column hold.
    void FillPanel(int row, int column);
    void Relayout();
    void ShowTableSize();
    tableeditor::GridLabel* EnsureCaption(int i);
    void FillCaption(tableeditor::GridLabel& caption, int row, int column);

    // Rows and columns: the copy and, at once, the table. An insertion that
    // would take either past what the file holds is refused (false).
    bool InsertGridRow(int position);
    bool InsertGridColumn(int position);
    void DeleteGridRow(int row);
    void DeleteGridColumn(int column);
    void ClampFirstVisible();
    // True when a grid of this height, width and count of cells saves a file
    // that opens again; otherwise says which limit it passes.
    static bool FitsTheFile(long long height, long long width, long long cells);
    // The same for a row or column added to the copy and to the table's own
    // grid, which closing without Done hands back.
    bool InsertionFitsTheFile(long long addedHeight, long long addedWidth, int rows, int columns) const;

    // Mouse.
    bool HitTestCell(long long x, long long y, int& row, int& column) const;
    void FrameMouseDown(Qt::MouseButton button, QPointF twips, QPoint global);
    void FrameMouseMove();
    void ConnectHandle(tableeditor::GridHandle* handle);
    enum class Sizes { Row, Column, Node };
    bool HandleActive(const tableeditor::GridHandle* handle, Sizes* sizes = nullptr, int* index = nullptr) const;
    void HandleDown(tableeditor::GridHandle* handle, QPointF twips);
    void HandleMove(tableeditor::GridHandle* handle, QPointF twips);
    void HandleUp(tableeditor::GridHandle* handle);
    // One step of a drag along one axis; false when a shrink is refused.
    bool DragStep(bool rows, int index, double handleStart, double position, double dragStart, double minimum);
    void ScrollColumns(int value);
    void ScrollRows(int value);

    // The panel.
    void FillCellPropertyCombos();
    void CellWordChosen(QComboBox* combo, QVector<QStringList> Cells::*array);
    void DataTypeChosen();
    void SetComboWord(QComboBox* combo, const QString& word);
    void Apply();
    void ApplyOrThrow();
    void Done();
    void EditObject();
    void RemoveObjectCommand();

    // The table's own grid with the row and column changes replayed on it,
    // handed back when the editor closes without Done.
    void ReplayOnTableGrid(void (*change)(TableGrid&, int), int position);

    int m_numRows = 1;
    int m_numCols = 1;
    QVector<int32_t> m_rowHeights{0, 34};
    QVector<int32_t> m_columnWidths{0, 48};
    Cells m_cells;
    long long m_totalHeight = 0;
    long long m_totalWidth = 0;
    QVector<long long> m_rowOffsets{0, 0};
    QVector<long long> m_columnOffsets{0, 0};
    int m_selectedRow = 1;
    int m_selectedColumn = 1;
    int m_firstVisibleRow = 1;
    int m_firstVisibleColumn = 1;
    int m_visibleRows = 0;
    int m_visibleColumns = 0;
    long long m_dragStartX = 0;
    long long m_dragStartY = 0;
    int m_dragMode = 3;
    bool m_filled = false;

    TableGrid m_tableGrid;
    bool m_tableGridChanged = false;
    bool m_handedBack = false;
    QPointer<QWidget> m_opener;
    QPointer<QDialog> m_objectEditor;

    tableeditor::GridFrame* m_frame2 = nullptr;
    QScrollBar* m_sclCols = nullptr;
    QScrollBar* m_sclRows = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QLineEdit* m_txtNumRows = nullptr;
    QLineEdit* m_txtNumCols = nullptr;
    QLineEdit* m_txtRowHeight = nullptr;
    QLineEdit* m_txtColumnWidth = nullptr;
    QComboBox* m_cmbDataType = nullptr;
    QComboBox* m_cmbFont = nullptr;
    QLineEdit* m_txtValue = nullptr;
    QComboBox* m_cmbAlignment = nullptr;
    QComboBox* m_cmbFontColor = nullptr;
    QComboBox* m_cmbBackColor = nullptr;
    QComboBox* m_cmbHighlight = nullptr;
    QComboBox* m_cmbHasBitmap = nullptr;
    QLineEdit* m_txtText = nullptr;
    QPushButton* m_cmdApply = nullptr;
    QLabel* m_lblSelected = nullptr;
    QLabel* m_lblTableSize = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;

    QVector<tableeditor::GridHandle*> m_picHoriz;
    QVector<tableeditor::GridHandle*> m_picVert;
    QVector<tableeditor::GridLabel*> m_lblRow;
    QVector<tableeditor::GridLabel*> m_lblCol;
    QVector<tableeditor::GridLabel*> m_lblCellText;
    tableeditor::GridHandle* m_picSelTop = nullptr;
    tableeditor::GridHandle* m_picSelBottom = nullptr;
    tableeditor::GridHandle* m_picSelLeft = nullptr;
    tableeditor::GridHandle* m_picSelRight = nullptr;
    tableeditor::GridHandle* m_picNode = nullptr;
};
