#pragma once
// The table: a grid of rows and columns whose cells carry a text, a value or
// a device object. On the design surface it is only a shaded box labelled
// "Table" of a fixed size; its grid is edited in the Table Editor, which its
// "Edit Table..." command opens.
//
// Cells are visited row by row, and within a row column by column, in every
// walk: the "#TABLE" block, the per-cell arrays (cell (r, c) of a table with C
// columns is element (r - 1) x C + c), the numbering, naming and blocks of the
// cell objects, a form's object list and the header lines.
//
// The cell objects are the table's own hidden instances (TableCellStore): an
// object handed to SetObject is copied into one with its kind's copy routine.

#include <QRectF>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

#include "objects/common/ctlKiroObject.h"
#include "objects/table/TableCellStore.h"

// "TABLE_STYLE_0" .. "TABLE_STYLE_2" in any letter case to 0..2; else 0.
int TableStyleFromText(const QString& word);
// 0..2 to "TABLE_STYLE_0" .. "TABLE_STYLE_2"; else "".
QString TableStyleToText(int style);
// "TABLE_TEXT" 0, "TABLE_VALUE" 1, "TABLE_UI_OBJECT" 2, in any letter case; else 0.
int CellDataTypeFromText(const QString& word);
// 0..2 to the data type words; else "".
QString CellDataTypeToText(int type);

// The whole grid but the cell objects, as it passes between the table and
// the Table Editor. Every array keeps an unused element 0: the row heights
// stand at 1..rows, the column widths at 1..columns, the per-cell arrays at
// 1..rows x columns in cell order.
struct TableGrid {
    int rows = 0;
    int columns = 0;
    QVector<int32_t> rowHeights{0};
    QVector<int32_t> columnWidths{0};
    QStringList dataType{QString()};
    QStringList font{QString()};
    QVector<int32_t> value{0};
    QStringList alignment{QString()};
    QStringList fontColor{QString()};
    QStringList backColor{QString()};
    QStringList highlight{QString()};
    QStringList hasBitmap{QString()};
    QStringList text{QString()};

    int Cells() const { return static_cast<int>(static_cast<long long>(rows) * columns); }
    // Every array sized to the counts; missing entries take the values of a new cell.
    void Normalise();
    bool operator==(const TableGrid&) const = default;
};

class ctlKiroTable : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroTable(QGraphicsItem* parent = nullptr);
    ~ctlKiroTable() override;

    bool ResizeOK() const override { return false; }
    bool VertResizeOK() const override { return false; }
    bool HorizResizeOK() const override { return false; }
    bool WindowStandsForDeviceSize() const override { return false; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Also writes the new id into the related table id of every cell object.
    void SetKiroObjectID(long long id) override;

    // Counts alone: nothing is re-sized. A negative count is refused.
    int KiroNumRows() const { return m_grid.rows; }
    int KiroNumColumns() const { return m_grid.columns; }
    void SetKiroNumRows(long long rows);
    void SetKiroNumColumns(long long columns);
    // The first row and column shown on the device, from 0; the setters take
    // 0 to the count - 1.
    int KiroTopRowNum() const { return m_topRow; }
    void SetKiroTopRowNum(long long row);
    int KiroLeftColumnNum() const { return m_leftColumn; }
    void SetiLeftColNum(long long column);

    int KiroTableStyle() const;
    QString KiroTableStyleWord() const { return m_styleWord; }
    void SetKiroTableStyle(int style);  // a code outside 0..2 stores ""
    int KiroBackColor() const;
    QString KiroBackColorWord() const { return m_backColorWord; }
    void SetKiroBackColor(int greyLevel);  // other values are ignored

    // The cell bitmap: its place and size in device pixels, its path and depth.
    int KiroBitmapX() const { return m_bitmapX; }
    int KiroBitmapY() const { return m_bitmapY; }
    int KiroBitmapWidth() const { return m_bitmapWidth; }
    int KiroBitmapHeight() const { return m_bitmapHeight; }
    void SetKiroBitmapWidth(long long width);
    void SetKiroBitmapHeight(long long height);
    QString KiroBitmapFile() const { return m_bitmapFile; }
    // Stored only when CheckCellBitmapFile passes; "" removes the bitmap.
    void SetKiroBitmapFile(const QString& path);
    int KiroBitmapDepth() const { return m_bitmapDepth; }

    bool KiroEnable() const;
    bool KiroScrollbar() const;
    bool KiroActive() const;
    bool KiroHighlightEnable() const;
    void SetKiroEnable(bool enable);
    void SetKiroScrollbar(bool scrollbar);
    void SetKiroActive(bool active);
    void SetKiroHighlightEnable(bool enable);
    QString KiroEnableWord() const { return m_enableWord; }
    QString KiroScrollbarWord() const { return m_scrollbarWord; }
    QString KiroActiveWord() const { return m_activeWord; }
    QString KiroHighlightEnableWord() const { return m_highlightEnableWord; }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;

    // The whole grid but the cell objects. Setting it replaces the counts and
    // every grid array; the width and height become the sums of the column
    // widths and of the row heights (also beyond 160). The cell objects, the
    // first shown row and column and the control's size stay as they were.
    void SetTableProperties(const TableGrid& grid);
    void GetTableProperties(TableGrid& grid) const;

    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // Rows and columns of cell objects, from 1; the grid arrays and the size
    // are left for the Table Editor to bring in step with SetTableProperties.
    // A deletion removes the objects of its row or column; the only row or
    // column is never deleted; a position outside the table does nothing.
    void InsertRow(int newRowPos);
    void InsertColumn(int newColPos);
    void DeleteRow(int delRow);
    void DeleteColumn(int delCol);

    // Puts a copy of object into the cell (null empties it). False, with the
    // cell unchanged, for a cell outside the grid, an object of a kind no
    // cell holds or this build lacks, and a copy that fails.
    bool SetObject(int row, int column, const ctlKiroObject* object);
    // The cell's own instance (or null). False for a cell outside the grid.
    bool GetObject(int row, int column, ctlKiroObject*& object) const;

    // Gives the cell objects the ids index, index + 1 ..., in cell order.
    void DistributeEmbeddedObjectIDs(int& index);
    // Names each cell object (prefix + table name + "_CELL_" + row + "_" +
    // column) and gives its block, one line array each, at 1..n.
    void GetTableObjectText(QVector<QStringList>& objectsText);
    void GetTableObjectTypesAndIds(QVector<CellObjectInfo>& objects) const override;
    // Names and ids (as text) of the cell objects, at 1..n.
    void GetHeaderEmbeddedObjectHeaderInfo(QStringList& names, QStringList& ids) const;
    // Makes an object of the kind from the loader's values and puts it into
    // the cell; another kind empties the cell. False for a cell outside the
    // grid and for values the new object refuses (nothing is then placed).
    bool CreateObjectInTable(int row, int column, int objType, const QVariantList& vText);

    // The cell instances of a kind (ObjectTypeCode), 1..count.
    int CellObjectCount(int objType) const { return m_cells.Count(objType); }
    ctlKiroObject* CellObjectAt(int objType, int index) const { return m_cells.Instance(objType, index); }
    // Cell objects that point back at form stop doing so (the form is going).
    void ForgetParentForm(const ctlKiroForm* form);

    // The "Edit Table..." command: opens the Table Editor through the opener
    // the editor's layer installs; without one it does nothing.
    void EditTableCommand();
    using TableEditorOpener = std::function<void(ctlKiroTable& table)>;
    static void SetTableEditorOpener(TableEditorOpener opener);
    // The "Set Bitmap..." command (its menu entry is never shown): the chosen
    // file becomes the cell bitmap; cancelling removes it.
    void SetBitmapCommand();

    // Where the "Table" label lies, in the control's twips.
    static QRectF LabelRect();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    friend bool CopyTableProperties(const ctlKiroTable& source, ctlKiroTable& target);

protected:
    // The table never changes its size: a resize of its window keeps the
    // device width and height it has.
    void OnPCResize() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void SetKiroBitmapX(long long x);
    void SetKiroBitmapY(long long y);
    void SetKiroBitmapDepth(int depth);
    bool CheckCellBitmapFile(const QString& path);
    void ApplyCellBitmapFromFile(const QString& file, bool groupWritten);
    // The text the cell bitmap's line carries: the path's short form, or the
    // stored path of a file that has gone; "" when the file cannot carry it.
    QString CellBitmapLinePath() const;
    void UnloadCellObject(int objType, int index);
    // The cell's instance taken out of the cell and removed.
    void EmptyCell(int row, int column);
    // The cell objects in cell order with their rows and columns.
    template <typename Visit> void ForEachCellObject(Visit visit) const;
    bool AppendCells(QStringList& lines) const;
    QPointF EventPoint(const QPointF& controlPoint, bool onLabel) const;

    TableGrid m_grid;
    int32_t m_topRow = 0;
    int32_t m_leftColumn = 0;
    QString m_styleWord = QStringLiteral("TABLE_STYLE_0");
    QString m_backColorWord = QStringLiteral("COLOR_WHITE");
    int32_t m_bitmapX = 0;
    int32_t m_bitmapY = 0;
    int32_t m_bitmapWidth = 0;
    int32_t m_bitmapHeight = 0;
    QString m_bitmapFile;
    // A cell bitmap group whose line names no file (its path could not be
    // written, or a file gave it so): written again as it came.
    bool m_bitmapGroupWithoutFile = false;
    int m_bitmapDepth = 4;
    QString m_enableWord = QStringLiteral("TRUE");
    QString m_scrollbarWord = QStringLiteral("TRUE");
    QString m_activeWord = QStringLiteral("TRUE");
    QString m_highlightEnableWord = QStringLiteral("TRUE");
    TableCellStore m_cells;
    bool m_pressOnLabel = false;
};

template <typename Visit> void ctlKiroTable::ForEachCellObject(Visit visit) const {
    for (int r = 1; r <= m_grid.rows; ++r)
        for (int c = 1; c <= m_grid.columns; ++c)
            if (ctlKiroObject* object = m_cells.At(r, c)) visit(*object, r, c);
}

// Carries every design property of source into target: position, size,
// flags, style, colour, the cell bitmap, the grid, the first shown row and
// column, and a copy of every cell object; then the parent form.
bool CopyTableProperties(const ctlKiroTable& source, ctlKiroTable& target);

void InitTableChoiceLists();
