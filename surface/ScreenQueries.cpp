// Questions asked by name, name uniqueness and the road of a property edit.
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/Ui.h"
#include "surface/KindOrders.h"
#include "surface/ctlOrvelScreen.h"

bool ctlOrvelScreen::GetObjectType(const QString& name, int& objType) const {
    // Of the objects with this name, the kinds are tried in the order of kTypeLookup, and within a
    // kind the lowest index wins. When nothing matches, objType is left unchanged.
    const ctlKiroObject* object = FirstBearer(name, kind_order::kTypeLookup);
    if (object == nullptr) return false;
    objType = object->ObjectTypeCode();
    return true;
}

bool ctlOrvelScreen::GetObjectID(const QString& name, int32_t& id) {
    // Resolves the name the same way, but in the kind order of kIdLookup. When nothing matches, id
    // is left unchanged.
    const ctlKiroObject* object = FirstBearer(name, kind_order::kIdLookup);
    if (object == nullptr) return false;
    id = object->KiroObjectID();
    return true;
}

bool ctlOrvelScreen::IsNewNameUnique(const QString& oldName, const QString& newName) {
    // Menus edited since the last rebuild would otherwise be missing from the index.
    if (m_menuNamesDirty) RebuildMenuNames();
    // An object bearing the old name is exempt; a menu never is.
    if (newName != oldName && !m_names.Bearers(newName).isEmpty()) return false;
    // This check runs even when the name is unchanged. An object keeping the name "A" passes only
    // if no menu is named "A".
    return !m_names.MenuHasName(newName);
}

bool ctlOrvelScreen::GetObjectPropertiesList(PropertyList& list, int objType, const QString& name) {
    // Returns false without filling the list when no object of that kind has that name.
    ctlKiroObject* object = FindObject(objType, name);
    if (object == nullptr) return false;
    object->GetPropertyList(list);
    return true;
}

bool ctlOrvelScreen::NotifyObjectOfPropertyChange(int objType, const QString& name, PropertyList& list) {
    ctlKiroObject* object = FindObject(objType, name);
    if (object == nullptr) return false;
    // A failed set shows a message but does not stop the rest. The names are still synced and the
    // method still returns true.
    if (!object->SetPropertyList(list)) {
        plat::MsgBox(QStringLiteral("Could not change object properties"),
                     QStringLiteral("NotifyObjectOfPropertyChange"));
    }
    // The object is filed again under its possibly new name, so later lookups by name find it.
    m_names.Sync(object);
    const QString newName = object->KiroName();
    if (newName != name) {
        // The selection is kept by name, so it follows the rename.
        if (m_selectedObjectName == name) m_selectedObjectName = newName;
        // The current form's name and instance stay a pair: only the current
        // form itself renames it.
        if (objType == ObjType::Form && m_currentFormObject == object) m_currentDesignForm = newName;
        // A form holds its embedded objects by name, so it is told the old name and the new name.
        if (objType != ObjType::Form && object->ParentForm != nullptr)
            object->ParentForm->NotifyEmbeddedObjectNameChanged(name, newName);
    }
    // In edit state 5 the change is made without emitting ChangedObject.
    if (m_editState != 5) emit ChangedObject(objType, newName);
    return true;
}

// --- name lists ------------------------------------------------------------------

void ctlOrvelScreen::GetNameList(int objType, QStringList& names) const {
    // Element 0 is empty and the names follow in store order. A kind that IsKind rejects has a
    // Count of 0, so its list holds only element 0.
    names = QStringList{QString()};
    for (int i = 1; i <= Count(objType); ++i) names.append(Store(objType)[i]->KiroName());
}

void ctlOrvelScreen::GetFormNameList(QStringList& n) const { GetNameList(ObjType::Form, n); }
void ctlOrvelScreen::GetButtonNameList(QStringList& n) const { GetNameList(ObjType::Button, n); }
void ctlOrvelScreen::GetStringNameList(QStringList& n) const { GetNameList(ObjType::String, n); }
void ctlOrvelScreen::GetBitmapNameList(QStringList& n) const { GetNameList(ObjType::Bitmap, n); }
void ctlOrvelScreen::GetCheckboxNameList(QStringList& n) const { GetNameList(ObjType::Checkbox, n); }
void ctlOrvelScreen::GetPushButtonNameList(QStringList& n) const { GetNameList(ObjType::PushButton, n); }
void ctlOrvelScreen::GetRepeatButtonNameList(QStringList& n) const { GetNameList(ObjType::RepeatButton, n); }
void ctlOrvelScreen::GetFieldNameList(QStringList& n) const { GetNameList(ObjType::Field, n); }
void ctlOrvelScreen::GetTextboxNameList(QStringList& n) const { GetNameList(ObjType::Textbox, n); }
void ctlOrvelScreen::GetListNameList(QStringList& n) const { GetNameList(ObjType::List, n); }
void ctlOrvelScreen::GetLineNameList(QStringList& n) const { GetNameList(ObjType::Line, n); }
// Menus live in their forms, not on the surface: the list holds element 0 alone.
void ctlOrvelScreen::GetMenuNameList(QStringList& n) const { GetNameList(ObjType::Menu, n); }
void ctlOrvelScreen::GetPopupTriggerNameList(QStringList& n) const { GetNameList(ObjType::PopupTrigger, n); }
void ctlOrvelScreen::GetScrollbarNameList(QStringList& n) const { GetNameList(ObjType::Scrollbar, n); }
void ctlOrvelScreen::GetSchedulerLineNameList(QStringList& n) const { GetNameList(ObjType::SchedulerLine, n); }
void ctlOrvelScreen::GetTableNameList(QStringList& n) const { GetNameList(ObjType::Table, n); }

bool ctlOrvelScreen::GetEmbeddedObjectNamesFromForm(const QString& formName, QStringList& objectNames) const {
    const auto* form = static_cast<const ctlKiroForm*>(FindObject(ObjType::Form, formName));
    if (form == nullptr) return false;
    QStringList names, words;
    // Only the first list is returned; the second is discarded.
    form->GetEmbeddedObjectList(names, words);
    objectNames = names;
    return true;
}
