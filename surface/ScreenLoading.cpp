// Loading mode, objects made from the loader's values, and clearing.
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "surface/KindAccess.h"
#include "surface/KindOrders.h"
#include "surface/ctlOrvelScreen.h"

void ctlOrvelScreen::StartLoading() {
    m_editState = 5;
    m_idLimitTold = false;
}

bool ctlOrvelScreen::CreateObjectFromText(int objSubType, const QVariantList& vResText) {
    if (!HasRoomForIds(1)) return false;
    ctlKiroObject* object = LoadElement(objSubType);
    if (object == nullptr) return false;
    // The scale first: the object takes its PC size from it.
    object->SetPCTwipsToOrvelPixels(double(m_pixelScale));
    const bool applied = object->SetFromResText(vResText);
    if (!applied) {
        // A refused block leaves nothing behind: the element goes and the
        // count is what it was.
        if (IsLiveAt(objSubType, object) && object->iIndex == Count(objSubType)) {
            Store(objSubType).removeLast();
            ReleaseObject(object);
        }
        return false;
    }
    m_names.Sync(object);
    ++m_idsInUse;
    return true;
}

bool ctlOrvelScreen::CreateObjectInTable(int row, int column, const QString& tableName, int objType,
                                         const QVariantList& vObjectData) {
    ctlKiroObject* table = FindObject(ObjType::Table, tableName);
    if (table == nullptr || !HasRoomForIds(1)) return false;
    if (!kind_access::CreateObjectInTable(table, row, column, objType, vObjectData)) return false;
    ++m_idsInUse;
    return true;
}

void ctlOrvelScreen::StopLoading() {
    m_editState = 0;
    if (NumForms() == 0) return;
    ctlKiroForm* first = FormAt(1);
    const QString name = first->KiroName();
    ShowForm(name);
    SelectObject(ObjType::Form, name, first);
    emit ChangedObject(ObjType::Form, name);
}

void ctlOrvelScreen::UnloadAll() {
    for (int kind : kind_order::kUnload) {
        QVector<ctlKiroObject*>& store = Store(kind);
        for (int i = 1; i < store.size(); ++i) ReleaseObject(store[i]);
        store = {nullptr};
    }
    m_numMenus = 0;
    m_idsInUse = 0;
    m_names.Clear();
    m_menuNamesDirty = false;
}

void ctlOrvelScreen::ClearScreen() {
    ShowNodes(false, false);
    SelectObject(ObjType::None, QString());
    UnloadAll();
    m_selectedObjectRef = nullptr;
    m_currentFormObject = nullptr;
    m_selectedObjectType = ObjType::None;
    m_selectedObjectName.clear();
    m_currentDesignForm.clear();
    AddLogLine(QStringLiteral("Editor cleared"));
}
