// The device objects in a table's cells: placing and reading them, rows and
// columns, and what the design-wide walks (ids, blocks, object lists,
// header lines, loading) ask of them.
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/KindRegistry.h"
#include "objects/table/TableCellKinds.h"
#include "objects/table/ctlKiroTable.h"

// --- placing and reading ------------------------------------------------------------

void ctlKiroTable::UnloadCellObject(int objType, int index) { m_cells.Unload(objType, index); }

void ctlKiroTable::EmptyCell(int row, int column) {
    ctlKiroObject* object = m_cells.At(row, column);
    if (object == nullptr) return;
    m_cells.Put(row, column, nullptr);
    UnloadCellObject(GetTableCellObjectType(object), object->iIndex);
}

bool ctlKiroTable::SetObject(int row, int column, const ctlKiroObject* object) {
    if (row < 1 || row > m_grid.rows || column < 1 || column > m_grid.columns) return false;
    if (object == nullptr) {
        EmptyCell(row, column);
        return true;
    }
    const int kind = GetTableCellObjectType(object);
    const KindInfo* info = FindKind(kind);
    if (!IsTableCellKind(kind) || info == nullptr || !info->copyProperties) return false;
    // The copy goes into a fresh instance first, so that a copy that fails
    // leaves the cell as it was; a cell's earlier instance then goes.
    ctlKiroObject* instance = m_cells.NewInstance(kind);
    if (instance == nullptr) return false;
    if (!info->copyProperties(*object, *instance)) {
        UnloadCellObject(kind, instance->iIndex);
        return false;
    }
    m_cells.SizeWindow(*instance, object->KiroWidth(), object->KiroHeight());
    EmptyCell(row, column);
    m_cells.Put(row, column, instance);
    return true;
}

bool ctlKiroTable::GetObject(int row, int column, ctlKiroObject*& object) const {
    object = nullptr;
    if (row < 1 || row > m_grid.rows || column < 1 || column > m_grid.columns) return false;
    object = m_cells.At(row, column);
    return true;
}

bool ctlKiroTable::CreateObjectInTable(int row, int column, int objType, const QVariantList& vText) {
    if (row < 1 || row > m_grid.rows || column < 1 || column > m_grid.columns) return false;
    if (!IsTableCellKind(objType)) return SetObject(row, column, nullptr);
    // The instance that takes the values is the cell's own: it carries them
    // whole, where a copy would carry the design properties alone.
    ctlKiroObject* instance = m_cells.NewInstance(objType);
    if (instance == nullptr) return false;
    if (!instance->SetFromResText(vText)) {
        UnloadCellObject(objType, instance->iIndex);
        return false;
    }
    EmptyCell(row, column);
    m_cells.Put(row, column, instance);
    return true;
}

void ctlKiroTable::ForgetParentForm(const ctlKiroForm* form) {
    ForEachCellObject([form](ctlKiroObject& object, int, int) {
        if (object.ParentForm == form) object.ParentForm = nullptr;
    });
}

// --- rows and columns ----------------------------------------------------------------

void ctlKiroTable::InsertRow(int newRowPos) {
    if (newRowPos < 1 || newRowPos > m_grid.rows + 1) return;
    m_cells.InsertRow(newRowPos, m_grid.rows, m_grid.columns);
    ++m_grid.rows;
}

void ctlKiroTable::InsertColumn(int newColPos) {
    if (newColPos < 1 || newColPos > m_grid.columns + 1) return;
    m_cells.InsertColumn(newColPos, m_grid.rows, m_grid.columns);
    ++m_grid.columns;
}

void ctlKiroTable::DeleteRow(int delRow) {
    if (m_grid.rows <= 1 || delRow < 1 || delRow > m_grid.rows) return;
    for (int c = 1; c <= m_grid.columns; ++c) EmptyCell(delRow, c);
    m_cells.RemoveRow(delRow, m_grid.rows, m_grid.columns);
    --m_grid.rows;
}

void ctlKiroTable::DeleteColumn(int delCol) {
    if (m_grid.columns <= 1 || delCol < 1 || delCol > m_grid.columns) return;
    for (int r = 1; r <= m_grid.rows; ++r) EmptyCell(r, delCol);
    m_cells.RemoveColumn(delCol, m_grid.rows, m_grid.columns);
    --m_grid.columns;
}

// --- ids, blocks, lists --------------------------------------------------------------------

void ctlKiroTable::DistributeEmbeddedObjectIDs(int& index) {
    ForEachCellObject([&index](ctlKiroObject& object, int, int) { object.SetKiroObjectID(index++); });
}

void ctlKiroTable::GetTableObjectText(QVector<QStringList>& objectsText) {
    objectsText = QVector<QStringList>{QStringList()};
    KiroObjectHolder* holder = Holder();
    ForEachCellObject([&](ctlKiroObject& object, int r, int c) {
        QString name = TableCellNamePrefix(GetTableCellObjectType(&object)) + KiroName() + QStringLiteral("_CELL_") +
                       QString::number(r) + QLatin1Char('_') + QString::number(c);
        // Should another object of the design already bear the name, the
        // cell object takes the first free one with a number after it, so
        // that the saved file opens again.
        if (holder != nullptr && !holder->IsNewNameUnique(QString(), name)) {
            const QString stem = name + QLatin1Char('_');
            int n = 2;
            while (!holder->IsNewNameUnique(QString(), stem + QString::number(n))) ++n;
            name = stem + QString::number(n);
        }
        object.SetKiroName(name);
        QStringList lines = NewStringArray();
        object.ReturnResourceFileText(lines);
        objectsText.append(lines);
    });
}

void ctlKiroTable::GetTableObjectTypesAndIds(QVector<CellObjectInfo>& objects) const {
    objects = QVector<CellObjectInfo>(1);
    ForEachCellObject([&objects](ctlKiroObject& object, int, int) {
        objects.append({TableCellTypeWord(GetTableCellObjectType(&object)), QString::number(object.KiroObjectID())});
    });
}

void ctlKiroTable::GetHeaderEmbeddedObjectHeaderInfo(QStringList& names, QStringList& ids) const {
    names = QStringList{QString()};
    ids = QStringList{QString()};
    ForEachCellObject([&names, &ids](ctlKiroObject& object, int, int) {
        names.append(object.KiroName());
        ids.append(QString::number(object.KiroObjectID()));
    });
}

// --- the copy routine ------------------------------------------------------------------------

bool CopyTableProperties(const ctlKiroTable& source, ctlKiroTable& target) {
    if (&source == &target) return true;
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroScrollbar(source.KiroScrollbar());
    target.SetKiroHighlightEnable(source.KiroHighlightEnable());
    // Words, place, size and path as the source holds them: a style or size
    // that no setter would take again, and a cell bitmap whose file has gone,
    // are still the source's design.
    target.m_styleWord = source.m_styleWord;
    target.m_backColorWord = source.m_backColorWord;
    target.m_bitmapFile = source.m_bitmapFile;
    target.m_bitmapGroupWithoutFile = source.m_bitmapGroupWithoutFile;
    target.m_bitmapDepth = source.m_bitmapDepth;
    target.m_bitmapWidth = source.m_bitmapWidth;
    target.m_bitmapHeight = source.m_bitmapHeight;
    target.m_bitmapX = source.m_bitmapX;
    target.m_bitmapY = source.m_bitmapY;

    TableGrid grid;
    source.GetTableProperties(grid);
    target.SetTableProperties(grid);
    // The first shown row and column after the grid, whose counts bound them;
    // the size after the grid, which sets it to the sums of its rows and columns.
    target.m_topRow = source.m_topRow;
    target.m_leftColumn = source.m_leftColumn;
    target.StoreWidth(source.KiroWidth());
    target.StoreHeight(source.KiroHeight());

    bool copied = true;
    target.m_cells.Reset(grid.rows, grid.columns);
    for (int r = 1; r <= grid.rows; ++r) {
        for (int c = 1; c <= grid.columns; ++c) {
            ctlKiroObject* object = nullptr;
            source.GetObject(r, c, object);
            if (object != nullptr && !target.SetObject(r, c, object)) copied = false;
        }
    }
    target.ParentForm = source.ParentForm;
    return copied;
}
