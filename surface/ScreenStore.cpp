// The store of objects: one array per kind, element 0 unused, the live
// objects at 1 to the kind's count without gaps; and finding them by name.
#include <QGraphicsScene>
#include <algorithm>

#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroObject.h"
#include "surface/Stacking.h"
#include "surface/ctlOrvelScreen.h"

bool ctlOrvelScreen::IsKind(int objType) {
    return objType >= 0 && objType < ObjType::Count && objType != ObjType::Menu;
}

int ctlOrvelScreen::Count(int objType) const {
    if (!IsKind(objType)) return 0;
    return static_cast<int>(Store(objType).size()) - 1;
}

ctlKiroObject* ctlOrvelScreen::ObjectAt(int objType, int index) const {
    if (index < 1 || index > Count(objType)) return nullptr;
    return Store(objType)[index];
}

ctlKiroForm* ctlOrvelScreen::FormAt(int index) const {
    return static_cast<ctlKiroForm*>(ObjectAt(ObjType::Form, index));
}

bool ctlOrvelScreen::IsLiveAt(int objType, const ctlKiroObject* object) const {
    return object != nullptr && ObjectAt(objType, object->iIndex) == object;
}

int ctlOrvelScreen::KindOf(const ctlKiroObject* object) const {
    if (object == nullptr) return ObjType::None;
    const int kind = object->ObjectTypeCode();
    return IsLiveAt(kind, object) ? kind : ObjType::None;
}

ctlKiroObject* ctlOrvelScreen::LoadElement(int objType) {
    if (!IsKind(objType)) return nullptr;
    ctlKiroObject* object = CreateKindInstance(objType);
    if (object == nullptr) return nullptr;
    // A new element stays hidden, as its template is, until it is shown.
    object->setVisible(false);
    object->SetHolder(this);
    // A form lies behind the grid and the objects from the start, not only once shown.
    if (objType == ObjType::Form) object->setZValue(stacking::kForms);
    Store(objType).append(object);
    object->iIndex = Count(objType);
    m_scene->addItem(object);
    m_names.Add(object);
    return object;
}

void ctlOrvelScreen::ReleaseObject(ctlKiroObject* object) {
    m_names.Remove(object);
    if (m_selectedObjectRef == object) {
        // The selection goes with its object, type, name and handles together.
        ShowNodes(false, false);
        m_selectedObjectType = ObjType::None;
        m_selectedObjectName.clear();
        m_selectedObjectRef = nullptr;
    }
    if (m_currentFormObject == object) {
        m_currentDesignForm.clear();
        m_currentFormObject = nullptr;
    }
    m_scene->removeItem(object);
    object->SetHolder(nullptr);
    // The object may be inside one of its own handlers (its Delete key):
    // destroy it once control is back in the event loop, or with the surface.
    object->deleteLater();
    m_retired.append(object);
    if (m_retired.size() >= m_retiredPruneAt) {
        m_retired.removeIf([](const QPointer<ctlKiroObject>& p) { return p.isNull(); });
        m_retiredPruneAt = std::max<qsizetype>(kRetiredPruneMinimum, 2 * m_retired.size());
    }
}

bool ctlOrvelScreen::FindObject(int objType, const QString& name, int& index, ctlKiroObject*& object) const {
    index = -1;
    object = nullptr;
    if (IsKind(objType)) {
        for (ctlKiroObject* bearer : m_names.Bearers(name)) {
            if (IsLiveAt(objType, bearer) && (object == nullptr || bearer->iIndex < index)) {
                object = bearer;
                index = bearer->iIndex;
            }
        }
        if (object == nullptr && (object = WalkKind(objType, name)) != nullptr) index = object->iIndex;
    }
    if (object == nullptr) AddLogLine(QStringLiteral("Couldn't find requested object: ") + name);
    return object != nullptr;
}

ctlKiroObject* ctlOrvelScreen::FindObject(int objType, const QString& name) const {
    int index = -1;
    ctlKiroObject* object = nullptr;
    FindObject(objType, name, index, object);
    return object;
}

ctlKiroObject* ctlOrvelScreen::FirstBearer(const QString& name, std::span<const int> kindOrder) const {
    const QVector<ctlKiroObject*> bearers = m_names.Bearers(name);
    for (int kind : kindOrder) {
        ctlKiroObject* first = nullptr;
        for (ctlKiroObject* bearer : bearers) {
            if (IsLiveAt(kind, bearer) && (first == nullptr || bearer->iIndex < first->iIndex)) first = bearer;
        }
        if (first) return first;
    }
    for (int kind : kindOrder) {
        if (ctlKiroObject* found = WalkKind(kind, name)) return found;
    }
    return nullptr;
}

ctlKiroObject* ctlOrvelScreen::WalkKind(int objType, const QString& name) const {
    // Names change through the surface, which files them again; should one
    // have changed behind its back, a miss finds it here and files it anew.
    for (int i = 1; i <= Count(objType); ++i) {
        ctlKiroObject* object = Store(objType)[i];
        if (object->KiroName() == name) {
            m_names.Sync(object);
            return object;
        }
    }
    return nullptr;
}

void ctlOrvelScreen::RebuildMenuNames() {
    QStringList names;
    for (int i = 1; i <= NumForms(); ++i) {
        const ctlKiroForm* form = FormAt(i);
        if (form->GetNumMenus() == 0) continue;
        MenuItemLists items;
        QStringList menuNames;
        form->GetMenus(items, menuNames);
        names += menuNames.mid(1);
    }
    m_names.SetMenuNames(names);
    m_menuNamesDirty = false;
}
