// Ids, and the text of the design for the resource and header writers.
#include <algorithm>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "surface/KindAccess.h"
#include "surface/KindOrders.h"
#include "surface/ctlOrvelScreen.h"

namespace {
QString DefineLine(const QString& name, long long id) {
    return QStringLiteral("#define ") + name + QLatin1Char(' ') + QString::number(id);
}
}  // namespace

void ctlOrvelScreen::DistributeObjectIds() { DistributeObjectIdsFrom(ObjType::None); }

// The objects numbered after the menus that stand before the new one of
// changedKind keep their ids when those are still in sequence: only their
// count moves the counter. Creating the thousandth string then numbers it and
// what follows it, not every object before it. A kind found out of sequence
// is numbered anew, as a full distribution would.
void ctlOrvelScreen::DistributeObjectIdsFrom(int changedKind) {
    int counter = 0;
    auto number = [&](ctlKiroObject* object) { object->SetKiroObjectID(counter++); };
    for (int i = 1; i <= NumForms(); ++i) number(Store(ObjType::Form)[i]);
    for (int i = 1; i <= NumTables(); ++i) {
        ctlKiroObject* table = Store(ObjType::Table)[i];
        number(table);
        kind_access::DistributeEmbeddedObjectIDs(table, counter);
    }
    for (int i = 1; i <= NumForms(); ++i) {
        ctlKiroForm* form = FormAt(i);
        const int menus = form->GetNumMenus();
        form->SetMenuIDs(counter);
        counter += menus;
    }
    bool before = changedKind != ObjType::None;
    for (int kind : kind_order::kIdsAfterMenus) {
        const QVector<ctlKiroObject*>& store = Store(kind);
        const int count = Count(kind);
        // The objects of the kind that kept their ids: all of a kind before
        // the changed one, all but the new last one of the changed kind.
        int kept = before ? std::max(0, kind == changedKind ? count - 1 : count) : 0;
        if (kept > 0 && (store[1]->KiroObjectID() != counter || store[kept]->KiroObjectID() != counter + kept - 1))
            kept = 0;
        counter += kept;
        for (int i = kept + 1; i <= count; ++i) number(store[i]);
        if (kind == changedKind) before = false;
    }
    m_idsInUse = counter;
    AddLogLine(QStringLiteral("Object IDs distributed"));
}

bool ctlOrvelScreen::GetKiroResourceText(int objType, const QString& name, QStringList& sResText) {
    if (objType == ObjType::Menu) return false;
    ctlKiroObject* object = FindObject(objType, name);
    if (object == nullptr) return false;
    return object->ReturnResourceFileText(sResText);
}

bool ctlOrvelScreen::GetTableObjects(const QString& tableName, QVector<QStringList>& objectsText) {
    ctlKiroObject* table = FindObject(ObjType::Table, tableName);
    if (table == nullptr) return false;
    kind_access::GetTableObjectText(table, objectsText);
    return true;
}

bool ctlOrvelScreen::GetHeaderFileText(QStringList& headerText) {
    headerText = QStringList{QString()};
    for (int i = 1; i <= NumForms(); ++i) {
        const ctlKiroForm* form = FormAt(i);
        headerText.append(DefineLine(form->KiroName(), form->KiroObjectID()));
        MenuItemLists items;
        QStringList names;
        QVector<int32_t> ids;
        form->GetMenus(items, names, &ids);
        for (int m = 1; m < names.size(); ++m) headerText.append(DefineLine(names[m], m < ids.size() ? ids[m] : 0));
    }
    for (int i = 1; i <= NumTables(); ++i) {
        ctlKiroObject* table = Store(ObjType::Table)[i];
        headerText.append(DefineLine(table->KiroName(), table->KiroObjectID()));
        QStringList names, ids;
        kind_access::GetHeaderEmbeddedObjectHeaderInfo(table, names, ids);
        for (int k = 1; k < names.size() && k < ids.size(); ++k)
            headerText.append(QStringLiteral("#define ") + names[k] + QLatin1Char(' ') + ids[k]);
    }
    for (int kind : kind_order::kHeaderAfterTables) {
        for (int i = 1; i <= Count(kind); ++i) {
            const ctlKiroObject* object = Store(kind)[i];
            headerText.append(DefineLine(object->KiroName(), object->KiroObjectID()));
        }
    }
    return true;
}
