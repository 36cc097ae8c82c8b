// The Table Editor's grid: where its lines, numbers, captions and selection
// bars stand, and the rows and columns the cell menu inserts and deletes.

#include "objects/table/frmTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "app/defs/Converters.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/table/frmTableControls.h"
#include "platform/Ui.h"

using namespace tableeditor;

namespace {

// The table's flat grid, changed as the editor's copy is: a row or column of
// new cells put in, or one taken out.
void InsertFlatRow(TableGrid& grid, int position) {
    // The flat grid keeps its cells row after row from index 1, so row p starts at
    // (p-1)*columns+1. With 3 columns and position 2, at is 4. Inserting three times at index 4
    // pushes each new cell along, so the new row fills 4..6 and the old row 2 moves to 7..9.
    const int at = (position - 1) * grid.columns + 1;
    // Row heights are indexed from 1 as well, so the new height takes the row's number and later
    // rows shift down by one.
    grid.rowHeights.insert(position, kNewRowHeight);
    for (int i = 0; i < grid.columns; ++i) {
        grid.dataType.insert(at, kTextType);
        grid.font.insert(at, kNewFont);
        grid.value.insert(at, 0);
        grid.alignment.insert(at, kNewAlignment);
        grid.fontColor.insert(at, kNewFontColor);
        grid.backColor.insert(at, kNewBackColor);
        grid.highlight.insert(at, kNewFlag);
        grid.hasBitmap.insert(at, kNewFlag);
        grid.text.insert(at, kNewText);
    }
    // The count grows only after the cells are in; the index above was worked out with the
    // unchanged column count.
    ++grid.rows;
}
void InsertFlatColumn(TableGrid& grid, int position) {
    grid.columnWidths.insert(position, kNewColumnWidth);
    // The walk runs from the last row up, so an insert never shifts the start of a row still to be
    // visited. With 3 columns, 2 rows and position 2, cells go in at 5 and then 2. Going downward
    // instead, row 2 would already have moved one place after the first insert, and its new cell
    // would land before column 1.
    for (int r = grid.rows; r >= 1; --r) {
        const int at = (r - 1) * grid.columns + position;
        grid.dataType.insert(at, kTextType);
        grid.font.insert(at, kNewFont);
        grid.value.insert(at, 0);
        grid.alignment.insert(at, kNewAlignment);
        grid.fontColor.insert(at, kNewFontColor);
        grid.backColor.insert(at, kNewBackColor);
        grid.highlight.insert(at, kNewFlag);
        grid.hasBitmap.insert(at, kNewFlag);
        grid.text.insert(at, kNewText);
    }
    // The loop above relies on the old column count for every row, so the count is raised only
    // afterwards.
    ++grid.columns;
}
void DeleteFlatRow(TableGrid& grid, int row) {
    // The row's cells are one run of n entries. With 4 columns, row 3 removes entries 9..12.
    const int at = (row - 1) * grid.columns + 1;
    const int n = grid.columns;
    grid.rowHeights.remove(row);
    grid.dataType.remove(at, n);
    grid.font.remove(at, n);
    grid.value.remove(at, n);
    grid.alignment.remove(at, n);
    grid.fontColor.remove(at, n);
    grid.backColor.remove(at, n);
    grid.highlight.remove(at, n);
    grid.hasBitmap.remove(at, n);
    grid.text.remove(at, n);
    --grid.rows;
}
void DeleteFlatColumn(TableGrid& grid, int column) {
    grid.columnWidths.remove(column);
    // As when inserting, rows are visited from the last up, so each removal leaves the indices of
    // earlier rows where they were. With 3 columns, 2 rows and column 3, entries 6 and then 3 are
    // removed.
    for (int r = grid.rows; r >= 1; --r) {
        const int at = (r - 1) * grid.columns + column;
        grid.dataType.remove(at);
        grid.font.remove(at);
        grid.value.remove(at);
        grid.alignment.remove(at);
        grid.fontColor.remove(at);
        grid.backColor.remove(at);
        grid.highlight.remove(at);
        grid.hasBitmap.remove(at);
        grid.text.remove(at);
    }
    --grid.columns;
}

}  // namespace

// --- layout ----------------------------------------------------------------------------------------

void frmTable::ComputeGridOffsets() {
    // Wider than the 16 bits the sizes fit in one by one, so that very long
    // tables read from a file still lay out.
    m_rowOffsets = QVector<long long>(std::max(m_numRows, 1) + 1, 0);
    // Entry r holds the sum of the heights of rows 1..r-1, in the stored size units, so entries 0
    // and 1 stay 0. Heights 200 and 300 give offsets 0, 0, 200. The max with 1 keeps index 1
    // present even when there are no rows.
    for (int r = 2; r <= m_numRows; ++r) m_rowOffsets[r] = m_rowOffsets[r - 1] + m_rowHeights[r - 1];
    m_columnOffsets = QVector<long long>(std::max(m_numCols, 1) + 1, 0);
    // Column offsets are built the same way from the column widths.
    for (int c = 2; c <= m_numCols; ++c) m_columnOffsets[c] = m_columnOffsets[c - 1] + m_columnWidths[c - 1];
}

void frmTable::ClampFirstVisible() {
    // The max with 1 keeps the clamp's upper bound from falling below its lower one when a count
    // is 0.
    m_firstVisibleRow = std::clamp(m_firstVisibleRow, 1, std::max(m_numRows, 1));
    m_firstVisibleColumn = std::clamp(m_firstVisibleColumn, 1, std::max(m_numCols, 1));
}

// Index 0 of each handle vector is the top or left border line, and index i is the line after row
// or column i. Controls are never deleted: surplus ones from a larger table are hidden, and
// missing ones are made hidden.
void frmTable::EnsureGridLineControls(int rows, int columns) {
    const QColor red(255, 0, 0);
    const auto ensure = [this, &red](QVector<GridHandle*>& lines, QVector<GridLabel*>& numbers, int n,
                                     const QString& lineName, const QString& numberName) {
        // Lines and numbers past n, left from a table that had more rows or columns, are hidden
        // rather than freed.
        for (int i = n + 1; i < lines.size(); ++i) lines[i]->hide();
        for (int i = n + 1; i < numbers.size(); ++i) numbers[i]->hide();
        while (lines.size() <= n) {
            auto* line = new GridHandle(lineName, red, m_frame2);
            line->hide();
            // Each new line is wired to the drag handlers, so dragging it resizes the row or
            // column whose number is its index.
            ConnectHandle(line);
            lines.append(line);
        }
        while (numbers.size() <= n) {
            auto* number = new GridLabel(numberName, false, m_frame2);
            number->hide();
            numbers.append(number);
        }
    };
    // Horizontal lines and row numbers follow the row count; vertical lines and column numbers
    // follow the column count.
    ensure(m_picHoriz, m_lblRow, rows, QStringLiteral("picHoriz"), QStringLiteral("lblRow"));
    ensure(m_picVert, m_lblCol, columns, QStringLiteral("picVert"), QStringLiteral("lblCol"));
}

void frmTable::LayoutGrid() {
    const double s = PCTwips_OrvelPixel;
    const int fvr = m_firstVisibleRow;
    const int fvc = m_firstVisibleColumn;
    // The grid is drawn from the first visible column to the table's end. A total of 1000 with the
    // first visible column at offset 300 gives a width of 700*s.
    const double w = s * static_cast<double>(m_totalWidth - m_columnOffsets.value(fvc));
    const double h = s * static_cast<double>(m_totalHeight - m_rowOffsets.value(fvr));

    // Both counts are rebuilt from zero as the lines are placed below.
    m_visibleRows = 0;
    m_visibleColumns = 0;
    EnsureGridLineControls(m_numRows, m_numCols);

    Place(m_picHoriz[0], kGridLeft, kGridTop, w, kLineThickness);
    m_picHoriz[0]->show();
    // Lines of rows scrolled off above the first visible row are hidden.
    for (int r = 1; r < fvr && r <= m_numRows; ++r) m_picHoriz[r]->hide();
    double y = kGridTop;
    for (int r = fvr; r <= m_numRows; ++r) {
        // Each line sits at the bottom of row r. The running position is rounded at every step,
        // the same way HitTestCell and SelectCell sum it, so clicks and selection bars match the
        // drawn lines.
        y = static_cast<double>(RoundHalfEven(y + s * m_rowHeights[r]));
        Place(m_picHoriz[r], kGridLeft, y, w, kLineThickness);
        m_picHoriz[r]->show();
        // A row counts as visible only if its bottom line falls inside the frame, so a row cut by
        // the frame's edge is not counted.
        if (y < kFrameHeight) ++m_visibleRows;
    }

    Place(m_picVert[0], kGridLeft, kGridTop, kLineThickness, h);
    m_picVert[0]->show();
    for (int c = 1; c < fvc && c <= m_numCols; ++c) m_picVert[c]->hide();
    double x = kGridLeft;
    for (int c = fvc; c <= m_numCols; ++c) {
        x = static_cast<double>(RoundHalfEven(x + s * m_columnWidths[c]));
        Place(m_picVert[c], x, kGridTop, kLineThickness, h);
        m_picVert[c]->show();
        if (x < kFrameWidth) ++m_visibleColumns;
    }

    // The node sits at the grid's bottom-right corner, where the drawn width and height end.
    Move(m_picNode, kGridLeft + w, kGridTop + h);
    m_picNode->show();

    // A scroll bar is enabled when some rows or columns lie outside the view. The test uses the
    // raw counts, before they are raised to at least 1 below.
    const bool columnsScroll = m_visibleColumns != m_numCols;
    const bool rowsScroll = m_visibleRows != m_numRows;
    m_sclCols->setEnabled(columnsScroll);
    m_sclRows->setEnabled(rowsScroll);
    // At least one row and column count as visible, so the label loops and scroll ranges still
    // work when even the first row overruns the frame.
    m_visibleRows = std::max(m_visibleRows, 1);
    m_visibleColumns = std::max(m_visibleColumns, 1);

    for (int c = 0; c < fvc && c < m_lblCol.size(); ++c) m_lblCol[c]->hide();
    for (int c = fvc; c <= fvc + m_visibleColumns - 1 && c <= m_numCols; ++c) {
        GridLabel* number = m_lblCol[c];
        number->SetText(QString::number(c));
        // The number is centred on its column. Its left edge is the column's offset from the first
        // visible column plus half its width, scaled, minus half the label's width.
        const double left =
            kGridLeft + s * (m_columnWidths[c] / 2.0 + static_cast<double>(m_columnOffsets[c] - m_columnOffsets[fvc])) -
            number->TwipWidth() / 2;
        Move(number, left, kColumnNumberTop);
        number->show();
    }
    // Numbers of columns past the visible ones are hidden; the row numbers below follow the same
    // three steps.
    for (int c = fvc + m_visibleColumns; c <= m_numCols; ++c) m_lblCol[c]->hide();

    for (int r = 0; r < fvr && r < m_lblRow.size(); ++r) m_lblRow[r]->hide();
    for (int r = fvr; r <= fvr + m_visibleRows - 1 && r <= m_numRows; ++r) {
        GridLabel* number = m_lblRow[r];
        number->SetText(QString::number(r));
        const double top =
            kGridTop + s * (m_rowHeights[r] / 2.0 + static_cast<double>(m_rowOffsets[r] - m_rowOffsets[fvr])) -
            number->TwipHeight() / 2;
        Move(number, kRowNumberLeft, top);
        number->show();
    }
    for (int r = fvr + m_visibleRows; r <= m_numRows; ++r) m_lblRow[r]->hide();

    {
        // Setting the range and value runs no scrolling: they only show where
        // the grid already is.
        const QSignalBlocker columns(m_sclCols);
        const QSignalBlocker rows(m_sclRows);
        if (columnsScroll) {
            // The range ends at numCols-visible+1, so the last value brings the final columns into
            // view. With 10 columns and 4 visible, the maximum is 7, which shows columns 7..10.
            m_sclCols->setRange(1, m_numCols - m_visibleColumns + 1);
            m_sclCols->setValue(fvc);
        }
        if (rowsScroll) {
            m_sclRows->setRange(1, m_numRows - m_visibleRows + 1);
            m_sclRows->setValue(fvr);
        }
    }
    m_txtNumRows->setText(QString::number(m_numRows));
    m_txtNumCols->setText(QString::number(m_numCols));
    // Captions are placed after the lines, because their positions depend on the same offsets and
    // scroll position.
    PlaceCellTextLabels();

    // The selection bars and the node are raised last, so lines and captions made since, which
    // would stack above them, never cover them.
    for (QWidget* top : {static_cast<QWidget*>(m_picSelTop), static_cast<QWidget*>(m_picSelBottom),
                         static_cast<QWidget*>(m_picSelLeft), static_cast<QWidget*>(m_picSelRight),
                         static_cast<QWidget*>(m_picNode)})
        top->raise();
}

GridLabel* frmTable::EnsureCaption(int i) {
    // Captions are made lazily and indexed by the flat cell index (r-1)*numCols+c. The vector
    // grows with null entries, and index 0 stays unused.
    if (i >= m_lblCellText.size()) m_lblCellText.resize(i + 1, nullptr);
    if (m_lblCellText[i] == nullptr) {
        auto* caption = new GridLabel(QStringLiteral("lblCellText"), true, m_frame2);
        QFont font(QStringLiteral("OrvelSmall"));
        font.setPointSizeF(14.25);
        caption->setFont(font);
        QPalette palette = caption->palette();
        // The red window colour shows only when FillCaption turns on auto-fill, which it does for
        // data type 2.
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        caption->setPalette(palette);
        caption->hide();
        m_lblCellText[i] = caption;
    }
    return m_lblCellText[i];
}

void frmTable::FillCaption(GridLabel& caption, int row, int column) {
    // Type 1 shows the cell's value as a number, type 2 the word "Object" on the red fill, and
    // every other type the cell's text.
    switch (CellDataTypeFromText(m_cells.dataType[row][column])) {
        case 1:
            caption.SetText(QString::number(m_cells.value[row][column]));
            caption.setAutoFillBackground(false);
            break;
        case 2:
            caption.SetText(QStringLiteral("Object"));
            caption.setAutoFillBackground(true);
            break;
        default:
            caption.SetText(m_cells.text[row][column]);
            caption.setAutoFillBackground(false);
            break;
    }
}

void frmTable::PlaceCellTextLabels() {
    // Until the table is filled there are no cell arrays to read.
    if (!m_filled) return;
    const double s = PCTwips_OrvelPixel;
    const int fvr = m_firstVisibleRow;
    const int fvc = m_firstVisibleColumn;
    // Every caption is hidden but those of the cells from the first visible
    // row and column on. Cells that start beyond the frame's edges would be
    // clipped away whole: their captions are left unmade.
    QVector<bool> shown(m_lblCellText.size(), false);
    for (int r = fvr; r <= m_numRows; ++r) {
        const double rowOffset = static_cast<double>(m_rowOffsets[r] - m_rowOffsets[fvr]);
        // Rows are walked from the first visible one down, stopping at the first whose top is at
        // or past the frame's bottom edge. Columns are cut off the same way at the right edge.
        if (kGridTop + s * rowOffset >= kFrameHeight) break;
        for (int c = fvc; c <= m_numCols; ++c) {
            const double d = static_cast<double>(m_columnOffsets[c] - m_columnOffsets[fvc]);
            if (kGridLeft + s * d >= kFrameWidth) break;
            // A caption's index depends on numCols, so after an insert or delete the same caption
            // may serve another cell. It is refilled on every pass for that reason.
            const int i = (r - 1) * m_numCols + c;
            GridLabel* caption = EnsureCaption(i);
            FillCaption(*caption, r, c);
            double left = 0;
            // Alignment 1 centres the caption on the column's middle and 2 sets its right edge by
            // the column's right line. Any other value puts it at the column's left side.
            switch (StringToAlignment(m_cells.alignment[r][c])) {
                case 1:
                    left = kGridLeft + s * (d + RoundHalfEven(m_columnWidths[c] / 2.0)) + 15 -
                           RoundHalfEven(caption->TwipWidth() / 2);
                    break;
                case 2: left = kGridLeft + s * (d + m_columnWidths[c]) + 30 - caption->TwipWidth(); break;
                default: left = kGridLeft + s * d + 30; break;
            }
            // Vertically, each caption is centred on its row in the same way.
            const double top = kGridTop + s * (rowOffset + RoundHalfEven(m_rowHeights[r] / 2.0)) + 30 -
                               RoundHalfEven(caption->TwipHeight() / 2);
            Move(caption, left, top);
            caption->show();
            // EnsureCaption may have grown the caption vector past the size shown had at the
            // start, so shown grows to match.
            if (i >= shown.size()) shown.resize(i + 1, false);
            shown[i] = true;
        }
    }
    // Any caption not placed in this pass is hidden. This covers captions of cells scrolled off or
    // of cells that no longer exist.
    for (int i = 1; i < m_lblCellText.size(); ++i)
        if (m_lblCellText[i] != nullptr && !shown.value(i)) m_lblCellText[i]->hide();
}

void frmTable::SelectCell(int row, int column) {
    m_lblSelected->setText(QStringLiteral("Selected: ") + QString::number(row) + QStringLiteral(", ") +
                           QString::number(column));
    // The selection is stored even when it lies out of range, so Relayout can place it again
    // later.
    m_selectedRow = row;
    m_selectedColumn = column;
    // Bars and panel are updated only for a cell inside the table. Any other call changes just the
    // label and the stored selection.
    if (!m_filled || row < 1 || row > m_numRows || column < 1 || column > m_numCols) return;
    const double s = PCTwips_OrvelPixel;
    double y = kGridTop;
    // The sums repeat LayoutGrid's step-by-step rounding from the first visible row and column, so
    // the bars land on the drawn lines.
    for (int i = m_firstVisibleRow; i <= m_numRows && i != row; ++i)
        y = static_cast<double>(RoundHalfEven(y + s * m_rowHeights[i]));
    double x = kGridLeft;
    for (int i = m_firstVisibleColumn; i <= m_numCols && i != column; ++i)
        x = static_cast<double>(RoundHalfEven(x + s * m_columnWidths[i]));
    // The bar lengths are not rounded; only the start positions are.
    const double h = s * m_rowHeights[row];
    const double w = s * m_columnWidths[column];
    Place(m_picSelTop, x, y, w, kLineThickness);
    Place(m_picSelBottom, x, y + h, w, kLineThickness);
    Place(m_picSelLeft, x, y, kLineThickness, h);
    Place(m_picSelRight, x + w, y, kLineThickness, h);
    for (GridHandle* bar : {m_picSelTop, m_picSelBottom, m_picSelLeft, m_picSelRight}) {
        bar->show();
        bar->raise();
    }
    FillPanel(row, column);
}

void frmTable::FillPanel(int row, int column) {
    // SelectCell calls this only after its range check, so every index here names an existing
    // cell.
    m_txtRowHeight->setText(QString::number(m_rowHeights[row]));
    m_txtColumnWidth->setText(QString::number(m_columnWidths[column]));
    SetComboWord(m_cmbDataType, m_cells.dataType[row][column]);
    SetComboWord(m_cmbFont, m_cells.font[row][column]);
    m_txtValue->setText(QString::number(m_cells.value[row][column]));
    SetComboWord(m_cmbAlignment, m_cells.alignment[row][column]);
    SetComboWord(m_cmbFontColor, m_cells.fontColor[row][column]);
    SetComboWord(m_cmbBackColor, m_cells.backColor[row][column]);
    SetComboWord(m_cmbHighlight, m_cells.highlight[row][column]);
    SetComboWord(m_cmbHasBitmap, m_cells.hasBitmap[row][column]);
    m_txtText->setText(m_cells.text[row][column]);
}

void frmTable::Relayout() {
    // Offsets come first because LayoutGrid reads them. The selection is redrawn last so its bars
    // sit on the moved lines.
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_selectedRow, m_selectedColumn);
}

// --- rows and columns --------------------------------------------------------------------------

void frmTable::ReplayOnTableGrid(void (*change)(TableGrid&, int), int position) {
    // The flat copy gets the same change as the editor's per-row arrays, and the flag records that
    // it was changed.
    change(m_tableGrid, position);
    m_tableGridChanged = true;
}

bool frmTable::FitsTheFile(long long height, long long width, long long cells) {
    QString reason;
    if (height > kLargestTableSize)
        reason = QStringLiteral("The table would be %1 pixels high; a resource file holds a table at most %2 pixels "
                                "high.").arg(height).arg(kLargestTableSize);
    else if (width > kLargestTableSize)
        reason = QStringLiteral("The table would be %1 pixels wide; a resource file holds a table at most %2 pixels "
                                "wide.").arg(width).arg(kLargestTableSize);
    else if (cells > kLargestCellCount)
        reason = QStringLiteral("The table would hold %1 cells; a resource file holds a table of at most %2 cells.")
                     .arg(cells)
                     .arg(kLargestCellCount);
    // Only the first limit exceeded is reported, checked in the order height, width, cells.
    if (reason.isEmpty()) return true;
    plat::MsgBox(reason + QStringLiteral("  The change is not made."), QStringLiteral("Table Editor"));
    return false;
}

bool frmTable::InsertionFitsTheFile(long long addedHeight, long long addedWidth, int rows, int columns) const {
    // The larger of the editor's height and the flat grid's is used, so the check holds for both
    // copies even if they differ.
    const long long height =
        std::max(SumOfSizes(m_rowHeights, m_numRows), SumOfSizes(m_tableGrid.rowHeights, m_tableGrid.rows));
    const long long width =
        std::max(SumOfSizes(m_columnWidths, m_numCols), SumOfSizes(m_tableGrid.columnWidths, m_tableGrid.columns));
    // The cell count is multiplied in long long, so a large row count times column count does not
    // overflow int.
    return FitsTheFile(height + addedHeight, width + addedWidth, static_cast<long long>(rows) * columns);
}

bool frmTable::InsertGridRow(int p) {
    // Position numRows+1 appends a row after the last one.
    if (!m_filled || p < 1 || p > m_numRows + 1) return false;
    // The size check runs before anything changes, so a refused insert leaves both copies as they
    // were.
    if (!InsertionFitsTheFile(kNewRowHeight, 0, m_numRows + 1, m_numCols)) return false;
    m_rowHeights.insert(p, kNewRowHeight);
    m_totalHeight += kNewRowHeight;
    // Each row's list begins with an empty entry 0, so columns stay 1-based. With 3 columns, a new
    // row has 4 entries.
    const auto newRow = [this](const QString& word) { return QStringList{QString()} + QStringList(m_numCols, word); };
    m_cells.dataType.insert(p, newRow(kTextType));
    m_cells.font.insert(p, newRow(kNewFont));
    m_cells.value.insert(p, QVector<int32_t>(m_numCols + 1, 0));
    m_cells.alignment.insert(p, newRow(kNewAlignment));
    m_cells.fontColor.insert(p, newRow(kNewFontColor));
    m_cells.backColor.insert(p, newRow(kNewBackColor));
    m_cells.highlight.insert(p, newRow(kNewFlag));
    m_cells.hasBitmap.insert(p, newRow(kNewFlag));
    m_cells.text.insert(p, newRow(kNewText));
    ++m_numRows;
    // The source object and the flat grid get the same insert only when a source object exists.
    if (ctlSourceObject) {
        ctlSourceObject->InsertRow(p);
        ReplayOnTableGrid(InsertFlatRow, p);
    }
    // Only the offsets are refreshed here; the caller lays out the grid and redraws the selection.
    ComputeGridOffsets();
    return true;
}

bool frmTable::InsertGridColumn(int p) {
    if (!m_filled || p < 1 || p > m_numCols + 1) return false;
    if (!InsertionFitsTheFile(0, kNewColumnWidth, m_numRows, m_numCols + 1)) return false;
    m_columnWidths.insert(p, kNewColumnWidth);
    m_totalWidth += kNewColumnWidth;
    // Position p in each row list is the column number, because entry 0 is padding.
    for (int r = 1; r <= m_numRows; ++r) {
        m_cells.dataType[r].insert(p, kTextType);
        m_cells.font[r].insert(p, kNewFont);
        m_cells.value[r].insert(p, 0);
        m_cells.alignment[r].insert(p, kNewAlignment);
        m_cells.fontColor[r].insert(p, kNewFontColor);
        m_cells.backColor[r].insert(p, kNewBackColor);
        m_cells.highlight[r].insert(p, kNewFlag);
        m_cells.hasBitmap[r].insert(p, kNewFlag);
        m_cells.text[r].insert(p, kNewText);
    }
    ++m_numCols;
    if (ctlSourceObject) {
        ctlSourceObject->InsertColumn(p);
        ReplayOnTableGrid(InsertFlatColumn, p);
    }
    ComputeGridOffsets();
    return true;
}

void frmTable::DeleteGridRow(int row) {
    // A table never loses its last row.
    if (!m_filled || m_numRows <= 1 || row < 1 || row > m_numRows) return;
    // The total shrinks by the row's height before that height is removed.
    m_totalHeight -= m_rowHeights[row];
    m_rowHeights.remove(row);
    ForEachWordArray(m_cells, [row](QVector<QStringList>& array) { array.remove(row); });
    // The value rows hold numbers, not words, so they are removed apart from the word arrays.
    m_cells.value.remove(row);
    // The captions of the last row's flat indices are hidden, since those indices name no cell
    // once the row is gone. With 4 rows and 3 columns, these are 10..12.
    for (int i = (m_numRows - 1) * m_numCols + 1; i <= m_numRows * m_numCols; ++i)
        if (GridLabel* caption = m_lblCellText.value(i)) caption->hide();
    --m_numRows;
    if (ctlSourceObject) {
        ctlSourceObject->DeleteRow(row);
        ReplayOnTableGrid(DeleteFlatRow, row);
    }
    ComputeGridOffsets();
}

void frmTable::DeleteGridColumn(int column) {
    // A table never loses its last column.
    if (!m_filled || m_numCols <= 1 || column < 1 || column > m_numCols) return;
    // The total shrinks by the column's width before that width is removed.
    m_totalWidth -= m_columnWidths[column];
    m_columnWidths.remove(column);
    for (int r = 1; r <= m_numRows; ++r) {
        m_cells.dataType[r].remove(column);
        m_cells.font[r].remove(column);
        m_cells.value[r].remove(column);
        m_cells.alignment[r].remove(column);
        m_cells.fontColor[r].remove(column);
        m_cells.backColor[r].remove(column);
        m_cells.highlight[r].remove(column);
        m_cells.hasBitmap[r].remove(column);
        m_cells.text[r].remove(column);
    }
    for (int i = (m_numCols - 1) * m_numRows + 1; i <= m_numRows * m_numCols; ++i)
        if (GridLabel* caption = m_lblCellText.value(i)) caption->hide();
    --m_numCols;
    if (ctlSourceObject) {
        ctlSourceObject->DeleteColumn(column);
        ReplayOnTableGrid(DeleteFlatColumn, column);
    }
    ComputeGridOffsets();
}

// --- the cell menu ---------------------------------------------------------------------------------

QStringList frmTable::CellMenuItems() {
    return {QStringLiteral("Insert Row > Before"),    QStringLiteral("Insert Row > After"),
            QStringLiteral("Insert Column > Before"), QStringLiteral("Insert Column > After"),
            QStringLiteral("Delete Row"),             QStringLiteral("Delete Column"),
            QStringLiteral("Edit Kiro Object..."),    QStringLiteral("Remove Kiro Object")};
}

void frmTable::CellMenuChosen(int command) {
    if (!m_filled) return;
    switch (command) {
        case InsertRowBefore:
        case InsertRowAfter:
            // Before inserts at the selected row's number, so the stored selection now names the
            // new row. After inserts one below, so the selection stays on the original row.
            if (!InsertGridRow(command == InsertRowBefore ? m_selectedRow : m_selectedRow + 1)) return;
            LayoutGrid();
            PlaceCellTextLabels();
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case InsertColBefore:
        case InsertColAfter:
            if (!InsertGridColumn(command == InsertColBefore ? m_selectedColumn : m_selectedColumn + 1)) return;
            LayoutGrid();
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case DeleteRow:
            // A single row is kept, so the selection always has a row to move to.
            if (m_numRows == 1) return;
            DeleteGridRow(m_selectedRow);
            // A grid scrolled to its far end starts again within its rows.
            ClampFirstVisible();
            LayoutGrid();
            // When the last row was deleted, the selection moves up to the new last row.
            if (m_numRows < m_selectedRow) m_selectedRow = m_numRows;
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case DeleteColumn:
            // A single column is kept, as with rows.
            if (m_numCols == 1) return;
            DeleteGridColumn(m_selectedColumn);
            ClampFirstVisible();
            LayoutGrid();
            // When the last column was deleted, the selection moves left to the new last column.
            if (m_numCols < m_selectedColumn) m_selectedColumn = m_numCols;
            SelectCell(m_selectedRow, m_selectedColumn);
            break;
        case InsertObject: EditObject(); break;
        case RemoveObject: RemoveObjectCommand(); break;
        // Any other value, such as one matching no menu command, does nothing.
        default: break;
    }
}
