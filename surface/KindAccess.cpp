/*
 * Lets the surface reach line- and table-specific members through a plain ctlKiroObject pointer.
 * Each function narrows the pointer with qobject_cast. When the object is not of that kind, or is
 * null, the function does nothing or returns a neutral result, so callers need not check the kind
 * first.
 */
#include "surface/KindAccess.h"

#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroObject.h"
#include "objects/table/ctlKiroTable.h"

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

void DistributeEmbeddedObjectIDs(ctlKiroObject* table, int& index) {
    if (auto* t = qobject_cast<ctlKiroTable*>(table)) t->DistributeEmbeddedObjectIDs(index);
}

bool GetTableObjectText(ctlKiroObject* table, QVector<QStringList>& objectsText) {
    auto* t = qobject_cast<ctlKiroTable*>(table);
    // A non-table gives false and leaves objectsText untouched, so the caller can tell an empty
    // table from an object that is not a table.
    if (t == nullptr) return false;
    t->GetTableObjectText(objectsText);
    return true;
}

void GetHeaderEmbeddedObjectHeaderInfo(ctlKiroObject* table, QStringList& names, QStringList& ids) {
    // Both lists start with one empty string, which a non-table keeps. A table's call receives the
    // lists already holding that entry.
    names = {QString()};
    ids = {QString()};
    if (auto* t = qobject_cast<ctlKiroTable*>(table)) t->GetHeaderEmbeddedObjectHeaderInfo(names, ids);
}

bool CreateObjectInTable(ctlKiroObject* table, int row, int column, int objType, const QVariantList& vObjectData) {
    auto* t = qobject_cast<ctlKiroTable*>(table);
    return t != nullptr && t->CreateObjectInTable(row, column, objType, vObjectData);
}

void ForgetCellParentForm(ctlKiroObject* table, const ctlKiroForm* form) {
    if (auto* t = qobject_cast<ctlKiroTable*>(table)) t->ForgetParentForm(form);
}

}  // namespace kind_access
