#pragma once
// What a table keeps of the device objects in its cells: one array of hidden
// instances per kind a cell can hold (element 0 unused, the live instances at
// 1 to n without gaps), and the matrix of cells that refer to them. The
// table's instances are its own: an object handed to the table is copied into
// one of them, and nothing outside the table keeps a pointer to an instance.
//
// The store is the instances' holder. Of their events it answers Resized
// alone: the size is kept on the device screen counted from the instance's
// own position, and the instance's window takes it at the table's scale.

#include <QVector>
#include <array>
#include <memory>
#include <vector>

#include "app/defs/ObjectTypes.h"
#include "objects/common/KiroObjectHolder.h"

class ctlKiroObject;

class TableCellStore final : public KiroObjectHolder {
public:
    // owner: the table whose scale the instances' windows follow.
    explicit TableCellStore(const ctlKiroObject& owner);
    ~TableCellStore() override;
    TableCellStore(const TableCellStore&) = delete;
    TableCellStore& operator=(const TableCellStore&) = delete;

    // --- cells: rows and columns from 1 ----------------------------------------
    // The instance in the cell; null for an empty cell and beyond the store.
    ctlKiroObject* At(int row, int column) const;
    // Makes the cell refer to object (or to nothing); the store grows to hold it.
    void Put(int row, int column, ctlKiroObject* object);
    // Removes every instance and leaves rows x columns empty cells.
    void Reset(int rows, int columns);
    // Row and column moves of the matrix for a table of rows x columns.
    void InsertRow(int position, int rows, int columns);
    void InsertColumn(int position, int rows, int columns);
    void RemoveRow(int position, int rows, int columns);
    void RemoveColumn(int position, int rows, int columns);

    // --- instances ----------------------------------------------------------------
    int Count(int kind) const;
    ctlKiroObject* Instance(int kind, int index) const;
    // A new hidden instance at the end of the kind's array, with the kind's
    // first values, this store as its holder and the table's scale; null for
    // a kind no cell holds or that this build does not have.
    ctlKiroObject* NewInstance(int kind);
    // Removes the instance at index, moving the kind's last instance into its
    // slot. The caller has already taken it out of its cell.
    void Unload(int kind, int index);
    // The instance's window at the table's scale: the height first, then the width.
    void SizeWindow(ctlKiroObject& instance, int width, int height) const;

    // --- events of the instances ----------------------------------------------------
    bool IsNewNameUnique(const QString& oldName, const QString& newName) override;
    bool GetObjectID(const QString& name, int32_t& id) override;
    void ObjectMouseDown(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectMouseMove(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectMouseUp(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectDeleted(ctlKiroObject&) override {}
    void ObjectMoved(ctlKiroObject&, int16_t&, int16_t&) override {}
    void ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) override;
    void LineResized(ctlKiroObject&, int16_t&, int16_t&, int16_t&, int16_t&) override {}
    void ObjectPicChanged(ctlKiroObject&) override {}

private:
    void EnsureCells(int rows, int columns);

    const ctlKiroObject& m_owner;
    std::array<std::vector<std::unique_ptr<ctlKiroObject>>, ObjType::Count> m_instances;
    QVector<QVector<ctlKiroObject*>> m_cells{QVector<ctlKiroObject*>()};  // [row][column], 0 unused
};
