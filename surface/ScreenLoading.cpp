// Loading mode, objects made from the loader's values, and clearing.
#include <QGraphicsScene>
#include <vector>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "surface/KindAccess.h"
#include "surface/KindOrders.h"
#include "surface/RubberBand.h"
#include "surface/ScreenBackground.h"
#include "surface/SelectionHandles.h"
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
    if (m_selectedObjectRef != nullptr) {
        ShowNodes(false, false);
        m_selectedObjectType = ObjType::None;
        m_selectedObjectName.clear();
        m_selectedObjectRef = nullptr;
    }
    m_currentDesignForm.clear();
    m_currentFormObject = nullptr;
    RetireScene();
    for (int kind : kind_order::kUnload) Store(kind) = {nullptr};
    m_numMenus = 0;
    m_idsInUse = 0;
    m_names.Clear();
    m_menuNamesDirty = false;
}

// Every object leaves at once, on the scene it lies on. Taken off one at a
// time, each would cost a search of the scene's item lists and of its index,
// where the objects of every form share the same few cells: closing would
// grow with the square of the design. The surface's own items move to a
// fresh scene instead, and the old one, objects and all, is destroyed once
// control is back in the event loop (an object may be running a handler).
void ctlOrvelScreen::RetireScene() {
    QGraphicsScene* fresh = NewScene();
    fresh->setSceneRect(m_scene->sceneRect());
    std::vector<QGraphicsItem*> own = {m_background, m_grid};
    for (const auto& items : {m_bands->Items(), m_handles->Items()}) own.insert(own.end(), items.begin(), items.end());
    // Without its index first: the index would search its cells for each item taken off.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    for (QGraphicsItem* item : own) {
        m_scene->removeItem(item);
        fresh->addItem(item);
    }
    for (const QVector<ctlKiroObject*>& store : m_store) {
        for (qsizetype i = 1; i < store.size(); ++i) {
            ctlKiroObject* object = store[i];
            object->SetHolder(nullptr);
            // Its form goes too: it need not hear of each object's end.
            if (object->ParentForm != nullptr) QObject::disconnect(object, nullptr, object->ParentForm, nullptr);
        }
    }
    QGraphicsScene* retired = m_scene;
    m_scene = fresh;
    setScene(fresh);
    retired->deleteLater();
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
