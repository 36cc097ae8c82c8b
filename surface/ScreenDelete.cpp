// Deleting objects: the arrays stay without gaps, the forms that embed them
// follow, ids are given anew and the selection ends.
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/Ui.h"
#include "surface/KindAccess.h"
#include "surface/ctlOrvelScreen.h"

bool ctlOrvelScreen::DeleteObject(int delObject, const QString& name, bool tellForm) {
    int index = -1;
    ctlKiroObject* object = nullptr;
    if (!FindObject(delObject, name, index, object)) return false;
    return DeleteAt(delObject, index, tellForm);
}

bool ctlOrvelScreen::DeleteSelectedObject() {
    if (m_selectedObjectName.isEmpty()) return false;
    const QString name = m_selectedObjectRef ? m_selectedObjectRef->KiroName() : m_selectedObjectName;
    DeleteObject(m_selectedObjectType, name, true);
    return true;
}

// tellForm: a form must never keep a removed object in its lists, so the
// forms are told whatever the caller passes.
bool ctlOrvelScreen::DeleteAt(int objType, int index, bool /*tellForm*/) {
    ctlKiroObject* object = Store(objType)[index];
    const QString name = object->KiroName();

    if (objType == ObjType::Form) {
        auto* form = static_cast<ctlKiroForm*>(object);
        m_currentDesignForm.clear();
        m_currentFormObject = nullptr;
        DeleteAllEmbededObjectsFromForm(form);
        ForgetParentForm(form);
        // The nested deletions ran the main window's handlers: find the form again.
        if (!IsLiveAt(objType, form)) return false;
        index = form->iIndex;
    } else {
        if (object->ParentForm != nullptr) object->ParentForm->NotifyObjectDeleted(name);
    }

    const int last = Count(objType);
    ctlKiroObject* lastObject = Store(objType)[last];
    if (index != last) {
        if (objType != ObjType::Form && lastObject->ParentForm != nullptr)
            lastObject->ParentForm->UpdateReferenceList(lastObject->KiroName(), lastObject);
        CloseGap(objType, index);
    } else {
        Store(objType).removeLast();
    }
    ReleaseObject(object);

    if (m_currentFormObject != nullptr) m_currentFormObject->ShowEmbeddedObjects();
    DistributeObjectIds();
    SelectObject(ObjType::None, QString());
    emit DeletedObject(objType, name);
    emit SelectedObject(ObjType::None, QString());
    AddLogLine(QStringLiteral("Object deleted: ") + name);
    return true;
}

void ctlOrvelScreen::CloseGap(int objType, int index) {
    // The kind's last object moves into the freed slot: the same instance,
    // so every property, its place, size and name come along unchanged. It
    // stays hidden unless it belongs to the current form, as a copied one would.
    QVector<ctlKiroObject*>& store = Store(objType);
    ctlKiroObject* moved = store.takeLast();
    store[index] = moved;
    moved->setVisible(false);
    moved->SetAllowRedraw(false);
    moved->iIndex = index;
    moved->SetAllowRedraw(true);
}

bool ctlOrvelScreen::DeleteAllEmbededObjectsFromForm(ctlKiroForm* form) {
    const int count = form->KiroNumEmbeddedObjects();
    for (int pass = 0; pass < count; ++pass) {
        const int before = form->KiroNumEmbeddedObjects();
        if (before == 0) break;
        ctlKiroObject* first = form->GetFirstEmbeddedObjectReference();
        if (first != nullptr && first->KiroObjectType() == KiroType::FORM) {
            plat::MsgBox(QStringLiteral("Form embedded in form.  Should not have occured"),
                         QStringLiteral("DeleteAllEmbededObjectsFromForm"));
            return false;
        }
        // Delete the very object the form refers to, not whatever bears its name.
        const int kind = KindOf(first);
        if (kind != ObjType::None) DeleteAt(kind, first->iIndex, true);
        if (form->KiroNumEmbeddedObjects() < before) continue;
        // The entry did not go (its object is gone or answers to another
        // form): take it off the list so that the emptying ends.
        QStringList names, words;
        form->GetEmbeddedObjectList(names, words);
        if (names.size() < 2 || !form->NotifyObjectDeleted(names[1])) break;
    }
    AddLogLine(QStringLiteral("All objects deleted from form: ") + form->KiroName());
    return true;
}

void ctlOrvelScreen::ForgetParentForm(const ctlKiroForm* form) {
    for (int kind = 0; kind < ObjType::Count; ++kind) {
        if (kind == ObjType::Form) continue;
        for (int i = 1; i <= Count(kind); ++i) {
            if (Store(kind)[i]->ParentForm == form) Store(kind)[i]->ParentForm = nullptr;
            if (kind == ObjType::Table) kind_access::ForgetCellParentForm(Store(kind)[i], form);
        }
    }
}
