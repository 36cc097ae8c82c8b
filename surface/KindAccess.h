#pragma once
// The few kind-specific members the surface uses beyond the shared object
// interface: the line's slope and end points, and the table's cell objects.
// A kind that this build does not have yet answers as an object without them.

#include <QStringList>
#include <QVariantList>
#include <QVector>

class ctlKiroForm;
class ctlKiroObject;

namespace kind_access {

// --- lines -----------------------------------------------------------------
bool IsLine(const ctlKiroObject* object);
// False for an object that is no line.
bool LinePositiveSlope(const ctlKiroObject* line);
void SetLinePositiveSlope(ctlKiroObject* line, bool positive);
// The ends from the box and the slope (clamped, collapsed when thin).
void SetLineEndsFromBox(ctlKiroObject* line);
// The ends as given (clamped, collapsed when thin).
void SetLineEnds(ctlKiroObject* line, int startX, int startY, int endX, int endY);

// --- tables ------------------------------------------------------------------
// Gives the objects in the table's cells the next ids, row by row.
void DistributeEmbeddedObjectIDs(ctlKiroObject* table, int& index);
bool GetTableObjectText(ctlKiroObject* table, QVector<QStringList>& objectsText);
// The names and ids (as text) of the objects in the table's cells, row by row.
void GetHeaderEmbeddedObjectHeaderInfo(ctlKiroObject* table, QStringList& names, QStringList& ids);
bool CreateObjectInTable(ctlKiroObject* table, int row, int column, int objType, const QVariantList& vObjectData);
// The table's cell objects that point back at form stop doing so.
void ForgetCellParentForm(ctlKiroObject* table, const ctlKiroForm* form);

}  // namespace kind_access
