#include "surface/KindAccess.h"

#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroObject.h"

namespace kind_access {

bool IsLine(const ctlKiroObject* object) { return qobject_cast<const ctlKiroLine*>(object) != nullptr; }

bool LinePositiveSlope(const ctlKiroObject* line) {
    const auto* l = qobject_cast<const ctlKiroLine*>(line);
    return l != nullptr && l->PositiveSlope();
}

void SetLinePositiveSlope(ctlKiroObject* line, bool positive) {
    if (auto* l = qobject_cast<ctlKiroLine*>(line)) l->SetPositiveSlope(positive);
}

void SetLineEndsFromBox(ctlKiroObject* line) {
    if (auto* l = qobject_cast<ctlKiroLine*>(line)) l->SetEndPointsFromBox();
}

void SetLineEnds(ctlKiroObject* line, int startX, int startY, int endX, int endY) {
    if (auto* l = qobject_cast<ctlKiroLine*>(line)) l->SetEndPoints(startX, startY, endX, endY);
}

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
