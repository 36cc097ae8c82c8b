#include "surface/KindAccess.h"

#include "objects/common/ctlKiroObject.h"

namespace kind_access {

bool IsLine(const ctlKiroObject*) { return false; }
bool LinePositiveSlope(const ctlKiroObject*) { return false; }
void SetLinePositiveSlope(ctlKiroObject*, bool) {}
LineEnds GetLineEnds(const ctlKiroObject*) { return {}; }
void SetLineEnds(ctlKiroObject*, const LineEnds&) {}

void DistributeEmbeddedObjectIDs(ctlKiroObject*, int&) {}
bool GetTableObjectText(ctlKiroObject*, QVector<QStringList>& objectsText) {
    objectsText = {QStringList()};
    return true;
}
void GetHeaderEmbeddedObjectHeaderInfo(ctlKiroObject*, QStringList& names, QStringList& ids) {
    names = {QString()};
    ids = {QString()};
}
bool CreateObjectInTable(ctlKiroObject*, int, int, int, const QVariantList&) { return false; }

}  // namespace kind_access
