/*
 * Keeps a table's cell objects in two forms: for each kind, a vector of owned hidden instances,
 * and a matrix of raw pointers to those instances, one per cell. In both, slot 0 is left empty.
 * NewInstance and Unload change the owned side and keep each instance's iIndex equal to its slot.
 * Put and the row and column moves change only the pointers, so a cell must be emptied before its
 * instance is unloaded. The store is the holder of each instance it makes, and it acts only on
 * resize events, clamping them to the 160-pixel screen and scaling them by the owner's Scale.
 */
#include "objects/table/TableCellStore.h"

#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
#include "objects/table/TableCellKinds.h"

TableCellStore::TableCellStore(const ctlKiroObject& owner) : m_owner(owner) {
    // Each kind's vector starts with one null placeholder, so the live instances sit at 1..n and
    // Count is size - 1.
    for (auto& instances : m_instances) instances.emplace_back();
}

TableCellStore::~TableCellStore() {
    // Every instance's holder is cleared before the vectors destroy the instances.
    for (auto& instances : m_instances)
        for (auto& instance : instances)
            if (instance) instance->SetHolder(nullptr);
}

// --- cells -----------------------------------------------------------------------

ctlKiroObject* TableCellStore::At(int row, int column) const {
    // Row 0, column 0, and cells past the end of the matrix or of a shorter row give null; At
    // never grows the matrix.
    if (row < 1 || row >= m_cells.size() || column < 1 || column >= m_cells[row].size()) return nullptr;
    return m_cells[row][column];
}

void TableCellStore::EnsureCells(int rows, int columns) {
    // Only grows: a matrix larger than rows x columns keeps its extra rows and columns;
    // EnsureCells(2, 3) leaves at least 3 row vectors, rows 1 and 2 with at least 4 entries.
    if (m_cells.size() < rows + 1) m_cells.resize(rows + 1);
    for (int r = 1; r <= rows; ++r)
        if (m_cells[r].size() < columns + 1) m_cells[r].resize(columns + 1, nullptr);
}

void TableCellStore::Put(int row, int column, ctlKiroObject* object) {
    // A row or column below 1 is ignored, with no change.
    if (row < 1 || column < 1) return;
    // Grows on demand: Put(3, 5) on a 1 x 1 matrix adds rows 2 and 3, and row 3 gets 6 entries;
    // row 2 stays empty, and At reads it as empty cells.
    if (m_cells.size() < row + 1) m_cells.resize(row + 1);
    if (m_cells[row].size() < column + 1) m_cells[row].resize(column + 1, nullptr);
    m_cells[row][column] = object;
}

void TableCellStore::Reset(int rows, int columns) {
    // Every instance is cut loose and destroyed before the matrix is rebuilt, so no stale pointer
    // is read in between.
    for (auto& instances : m_instances) {
        for (auto& instance : instances)
            if (instance) instance->SetHolder(nullptr);
        instances.resize(1);
    }
    // Negative counts count as 0; Reset(-1, 2) leaves only the unused row 0.
    m_cells = QVector<QVector<ctlKiroObject*>>(qMax(rows, 0) + 1);
    EnsureCells(qMax(rows, 0), qMax(columns, 0));
}

void TableCellStore::InsertRow(int position, int rows, int columns) {
    EnsureCells(rows, columns);
    // EnsureCells has made room for a position up to rows + 1; inserting at 2 in a 2-row table
    // moves old row 2 to row 3, and the new row is all null.
    m_cells.insert(position, QVector<ctlKiroObject*>(columns + 1, nullptr));
}

void TableCellStore::InsertColumn(int position, int rows, int columns) {
    EnsureCells(rows, columns);
    // Each row from 1 to rows gets a null cell at position, and its later cells move one column
    // right.
    for (int r = 1; r <= rows; ++r) m_cells[r].insert(position, nullptr);
}

void TableCellStore::RemoveRow(int position, int rows, int columns) {
    EnsureCells(rows, columns);
    // Only the row's pointers are dropped; the instances they pointed at stay in m_instances until
    // Unload.
    m_cells.remove(position);
}

void TableCellStore::RemoveColumn(int position, int rows, int columns) {
    EnsureCells(rows, columns);
    for (int r = 1; r <= rows; ++r) m_cells[r].remove(position);
}

// --- instances ---------------------------------------------------------------------

int TableCellStore::Count(int kind) const {
    // An unknown kind counts as 0, so Instance and Unload do nothing for it.
    if (kind < 0 || kind >= ObjType::Count) return 0;
    return static_cast<int>(m_instances[kind].size()) - 1;
}

ctlKiroObject* TableCellStore::Instance(int kind, int index) const {
    if (index < 1 || index > Count(kind)) return nullptr;
    return m_instances[kind][index].get();
}

ctlKiroObject* TableCellStore::NewInstance(int kind) {
    if (!IsTableCellKind(kind)) return nullptr;
    std::unique_ptr<ctlKiroObject> instance(CreateKindInstance(kind));
    // Null also when the kind registry cannot make this kind.
    if (!instance) return nullptr;
    // Cell instances are never shown; their windows follow the table's scale.
    instance->setVisible(false);
    instance->SetHolder(this);
    instance->SetPCTwipsToOrvelPixels(m_owner.Scale());
    auto& instances = m_instances[kind];
    // The slot it is about to take: with two live instances the size is 3, so the new one gets
    // iIndex 3.
    instance->iIndex = static_cast<int>(instances.size());
    instances.push_back(std::move(instance));
    return instances.back().get();
}

void TableCellStore::Unload(int kind, int index) {
    if (index < 1 || index > Count(kind)) return;
    auto& instances = m_instances[kind];
    // Moved out first, so the instance lives until its holder is cleared, and it is destroyed when
    // victim leaves scope.
    std::unique_ptr<ctlKiroObject> victim = std::move(instances[index]);
    // The last instance moves into the freed slot: the cell that refers to it
    // keeps referring to it, with all its properties and its window's size.
    if (index != Count(kind)) {
        // With 3 live instances, Unload(kind, 1) moves instance 3 into slot 1 with iIndex 1, then
        // drops the last slot; unloading the last instance only drops it.
        instances[index] = std::move(instances.back());
        instances[index]->iIndex = index;
    }
    instances.pop_back();
    victim->SetHolder(nullptr);
}

void TableCellStore::SizeWindow(ctlKiroObject& instance, int width, int height) const {
    const double scale = m_owner.Scale();
    // The scale is set only when it differs; the device size times the scale gives the window
    // size, so width 48 at scale 15 is 720.
    if (instance.Scale() != scale) instance.SetPCTwipsToOrvelPixels(scale);
    instance.SetPCHeight(scale * height);
    instance.SetPCWidth(scale * width);
}

// --- events of the instances ---------------------------------------------------------

// Instances are named when the design is saved, never through a property list.
bool TableCellStore::IsNewNameUnique(const QString&, const QString&) { return true; }

// No instance can be found by name.
bool TableCellStore::GetObjectID(const QString&, int32_t&) { return false; }

void TableCellStore::ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) {
    // The bound is the device screen from the instance's own place, not its cell.
    if (object.KiroBoundsX() + newWidth > 160) newWidth = static_cast<int16_t>(160 - object.KiroBoundsX());
    if (object.KiroBoundsY() + newHeight > 160) newHeight = static_cast<int16_t>(160 - object.KiroBoundsY());
    const double scale = m_owner.Scale();
    // Same steps as SizeWindow, but the width is set before the height.
    if (object.Scale() != scale) object.SetPCTwipsToOrvelPixels(scale);
    object.SetPCWidth(scale * newWidth);
    object.SetPCHeight(scale * newHeight);
}
