// The Table Editor's mouse: a press on a cell selects it (and opens its menu
// on the right button), the lines, bars and node drag sizes, and the scroll
// bars move the grid's first visible row and column.

#include "objects/table/frmTable.h"

#include <QScrollBar>
#include <algorithm>

#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/table/frmTableControls.h"
#include "platform/Cursor.h"
#include "platform/Ui.h"

using namespace tableeditor;

bool frmTable::HitTestCell(long long x, long long y, int& row, int& column) const {
    row = 0;
    column = 0;
    const double s = PCTwips_OrvelPixel;
    double boundary = kGridTop;
    for (int r = m_firstVisibleRow; r <= m_numRows; ++r) {
        boundary = static_cast<double>(RoundHalfEven(boundary + s * m_rowHeights[r]));
        if (y < boundary) {
            row = r;
            break;
        }
    }
    if (row == 0) return false;
    boundary = kGridLeft;
    for (int c = m_firstVisibleColumn; c <= m_numCols; ++c) {
        boundary = static_cast<double>(RoundHalfEven(boundary + s * m_columnWidths[c]));
        if (x < boundary) {
            column = c;
            break;
        }
    }
    return column != 0;
}

void frmTable::FrameMouseDown(Qt::MouseButton button, QPointF twips, QPoint global) {
    if (!m_filled) return;
    int row = 0, column = 0;
    if (!HitTestCell(RoundHalfEven(twips.x()), RoundHalfEven(twips.y()), row, column)) return;
    SelectCell(row, column);
    if (button == Qt::RightButton) CellMenuChosen(plat::PopupChoice(CellMenuItems(), global));
}

void frmTable::FrameMouseMove() { plat::SetMousePointer(this, plat::PointerDefault); }

void frmTable::ConnectHandle(GridHandle* handle) {
    handle->down = [this, handle](QPointF twips) { HandleDown(handle, twips); };
    handle->move = [this, handle](QPointF twips) { HandleMove(handle, twips); };
    handle->up = [this, handle] { HandleUp(handle); };
}

// Which size a handle drags, and whether it takes the mouse at all: the
// border lines never do, nor the top bar in row 1 or the left bar in column 1.
bool frmTable::HandleActive(const GridHandle* handle, Sizes* sizes, int* index) const {
    Sizes what = Sizes::Node;
    int i = 0;
    if (handle == m_picNode) {
        what = Sizes::Node;
    } else if (handle == m_picSelBottom) {
        what = Sizes::Row;
        i = m_selectedRow;
    } else if (handle == m_picSelTop) {
        what = Sizes::Row;
        i = m_selectedRow - 1;
    } else if (handle == m_picSelRight) {
        what = Sizes::Column;
        i = m_selectedColumn;
    } else if (handle == m_picSelLeft) {
        what = Sizes::Column;
        i = m_selectedColumn - 1;
    } else if (const int r = static_cast<int>(m_picHoriz.indexOf(const_cast<GridHandle*>(handle))); r >= 0) {
        what = Sizes::Row;
        i = r;
    } else if (const int c = static_cast<int>(m_picVert.indexOf(const_cast<GridHandle*>(handle))); c >= 0) {
        what = Sizes::Column;
        i = c;
    } else {
        return false;
    }
    if (sizes) *sizes = what;
    if (index) *index = i;
    if (!m_filled) return false;
    if (what == Sizes::Row) return i >= 1 && i <= m_numRows;
    if (what == Sizes::Column) return i >= 1 && i <= m_numCols;
    return m_numRows >= 1 && m_numCols >= 1;
}

// The drag mode of what a handle sizes: 1 a row, 0 a column, 2 the node.
static int ModeOf(int sizes) { return sizes == 0 ? 1 : sizes == 1 ? 0 : 2; }

void frmTable::HandleDown(GridHandle* handle, QPointF twips) {
    Sizes sizes = Sizes::Node;
    if (!HandleActive(handle, &sizes)) return;
    const int pointer = sizes == Sizes::Row      ? plat::PointerSizeNS
                        : sizes == Sizes::Column ? plat::PointerSizeWE
                                                 : plat::PointerSizeNWSE;
    plat::SetMousePointer(this, pointer);
    m_dragMode = ModeOf(static_cast<int>(sizes));
    m_dragStartX = RoundHalfEven(twips.x());
    m_dragStartY = RoundHalfEven(twips.y());
    if (sizes == Sizes::Node) SelectCell(m_numRows, m_numCols);
}

void frmTable::HandleMove(GridHandle* handle, QPointF twips) {
    Sizes sizes = Sizes::Node;
    int index = 0;
    if (!HandleActive(handle, &sizes, &index)) return;
    const int pointer = sizes == Sizes::Row      ? plat::PointerSizeNS
                        : sizes == Sizes::Column ? plat::PointerSizeWE
                                                 : plat::PointerSizeNWSE;
    plat::SetMousePointer(this, pointer);
    if (m_dragMode != ModeOf(static_cast<int>(sizes))) return;
    const QRectF place = TwipGeometry(handle);
    if (sizes == Sizes::Node) {
        // Both axes in one move; a refused step on one leaves the other be.
        DragStep(false, m_numCols, place.left(), twips.x(), static_cast<double>(m_dragStartX), 1);
        DragStep(true, m_numRows, place.top(), twips.y(), static_cast<double>(m_dragStartY), 1);
    } else if (sizes == Sizes::Row) {
        if (!DragStep(true, index, place.top(), twips.y(), static_cast<double>(m_dragStartY), kSmallestSize)) return;
    } else {
        if (!DragStep(false, index, place.left(), twips.x(), static_cast<double>(m_dragStartX), kSmallestSize))
            return;
    }
    Relayout();
    ShowTableSize();
}

bool frmTable::DragStep(bool rows, int index, double handleStart, double position, double dragStart,
                        double minimum) {
    const double s = PCTwips_OrvelPixel;
    const double d = position - dragStart;
    int32_t& size = rows ? m_rowHeights[index] : m_columnWidths[index];
    long long& total = rows ? m_totalHeight : m_totalWidth;
    bool change = false;
    if (d > 0) {
        change = handleStart + position < (rows ? kFrameHeight : kFrameWidth) - kDragMargin;
    } else if (d < 0) {
        const double wanted = size + d / s;
        // The node may leave a size of more than 1 pixel; the others 2 or more.
        const bool allowed = minimum < kSmallestSize ? wanted > minimum : wanted >= minimum;
        if (!allowed) return false;
        change = true;
    }
    if (change) {
        const auto newSize = static_cast<int32_t>(RoundHalfEven(size + d / s));
        const long long newTotal = RoundHalfEven(static_cast<double>(total) + d / s);
        // A step past what the file holds is refused, and the drag ends
        // there with the limit named (once, should the node pass it on both
        // axes), so no later move goes on pushing against it.
        const long long height = SumOfSizes(m_rowHeights, m_numRows) + (rows ? newSize - size : 0);
        const long long width = SumOfSizes(m_columnWidths, m_numCols) + (rows ? 0 : newSize - size);
        if (d > 0 && (height > kLargestTableSize || width > kLargestTableSize)) {
            if (m_dragMode != 3) FitsTheFile(height, width, static_cast<long long>(m_numRows) * m_numCols);
            m_dragMode = 3;
            plat::SetMousePointer(this, plat::PointerDefault);
            return false;
        }
        size = newSize;
        total = newTotal;
    }
    return true;
}

void frmTable::HandleUp(GridHandle* handle) {
    if (!HandleActive(handle)) return;
    plat::SetMousePointer(this, plat::PointerDefault);
    m_dragMode = 3;
    SelectCell(m_selectedRow, m_selectedColumn);
}

void frmTable::ScrollColumns(int value) {
    if (value == m_firstVisibleColumn || !m_filled) return;
    m_firstVisibleColumn = std::clamp(value, 1, std::max(m_numCols, 1));
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_firstVisibleRow, m_firstVisibleColumn);
}

void frmTable::ScrollRows(int value) {
    if (value == m_firstVisibleRow || !m_filled) return;
    m_firstVisibleRow = std::clamp(value, 1, std::max(m_numRows, 1));
    ComputeGridOffsets();
    LayoutGrid();
    SelectCell(m_firstVisibleRow, m_firstVisibleColumn);
}
