#pragma once
// The loader's second phase: every record becomes a live object, kind by
// kind, tables and forms first; an object that a table cell names is made in
// that cell. Menus wait for the third phase.

#include <QHash>
#include <QSet>

#include "resfile/LoadRecords.h"

class ctlOrvelScreen;

namespace res {

// Where the tables' cells name objects: every cell object id, and for each
// table record the first cell (row-major) that names an id.
class CellDirectory {
public:
    explicit CellDirectory(const QVector<TableResRecord>& tables);
    // True when some cell of some table names id.
    bool InAnyCell(long long id) const { return m_allIds.contains(id); }
    // The row and column (from 1) of the first cell naming id in the first
    // table whose ID is tableId; 0 and 0 when there is none. LoadFault for a
    // row or column beyond 16 bits.
    void Place(int tableId, int id, int& row, int& column) const;

private:
    const QVector<TableResRecord>& m_tables;
    QSet<long long> m_allIds;
    QHash<int, int> m_firstTableWithId;      // table ID -> index in the list
    QVector<QHash<int, int>> m_firstCellOf;  // per table index: object id -> cell k
};

// False when a table, form, line or scheduler line lies in a table cell,
// after its refusal message. Objects the surface cannot create are reported
// and left out; the phase goes on.
bool CreateLoadedObjects(ctlOrvelScreen& screen, const LoadedBlocks& blocks);

}  // namespace res
