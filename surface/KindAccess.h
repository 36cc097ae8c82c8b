#pragma once
// The few kind-specific members the surface uses beyond the shared object
// interface: the line's slope and end points, and the table's cell objects.
// A kind that this build does not have answers as an object without them.

#include <QStringList>
#include <QVariantList>
#include <QVector>

class ctlKiroObject;

namespace kind_access {

// --- lines -----------------------------------------------------------------
bool IsLine(const ctlKiroObject* object);
bool LinePositiveSlope(const ctlKiroObject* line);
void SetLinePositiveSlope(ctlKiroObject* line, bool positive);
struct LineEnds {
    int startX = 0, startY = 0, endX = 0, endY = 0;
};
LineEnds GetLineEnds(const ctlKiroObject* line);
void SetLineEnds(ctlKiroObject* line, const LineEnds& ends);

// --- tables ------------------------------------------------------------------
// Gives the objects in the table's cells the next ids, row by row.
void DistributeEmbeddedObjectIDs(ctlKiroObject* table, int& index);
bool GetTableObjectText(ctlKiroObject* table, QVector<QStringList>& objectsText);
// The names and ids (as text) of the objects in the table's cells, row by row.
void GetHeaderEmbeddedObjectHeaderInfo(ctlKiroObject* table, QStringList& names, QStringList& ids);
bool CreateObjectInTable(ctlKiroObject* table, int row, int column, int objType, const QVariantList& vObjectData);

}  // namespace kind_access
