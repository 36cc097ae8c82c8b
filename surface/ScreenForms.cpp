// Forms on the surface: hiding and showing them with their objects, and
// embedding the objects the loader made.
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroObject.h"
#include "platform/Ui.h"
#include "surface/Stacking.h"
#include "surface/ctlOrvelScreen.h"

// Returns false when no form has that name. The form is remembered in m_lastHiddenForm, which
// SetCreateObjectType uses to show it again when the Form tool is left without a new form.
bool ctlOrvelScreen::HideForm(const QString& name) {
    auto* form = static_cast<ctlKiroForm*>(FindObject(ObjType::Form, name));
    if (form == nullptr) return false;
    form->HideEmbeddedObjects();
    m_currentDesignForm.clear();
    m_currentFormObject = nullptr;
    m_lastHiddenForm = form;
    form->setVisible(false);
    AddLogLine(QStringLiteral("Form hidden: ") + name);
    return true;
}

bool ctlOrvelScreen::ShowForm(const QString& name) {
    auto* form = static_cast<ctlKiroForm*>(FindObject(ObjType::Form, name));
    if (form == nullptr) return false;
    // Forgetting the hidden form keeps a later tool change from showing it again over this one.
    m_lastHiddenForm.clear();
    m_currentDesignForm = name;
    m_currentFormObject = form;
    form->ShowEmbeddedObjects();
    form->setVisible(true);
    // Behind everything else: its objects, its siblings here, lie in front.
    form->setZValue(stacking::kForms);
    return true;
}

// Forms are never embedded, and an object joins at most one form: one that already has a
// ParentForm is refused with a message.
bool ctlOrvelScreen::EmbedObjectInForm(const QString& formName, int embObject, const QString& objectName) {
    if (embObject == ObjType::Form) return false;
    auto* form = static_cast<ctlKiroForm*>(FindObject(ObjType::Form, formName));
    if (form == nullptr) return false;
    ctlKiroObject* object = FindObject(embObject, objectName);
    if (object == nullptr) return false;
    if (object->ParentForm != nullptr) {
        plat::MsgBox(QStringLiteral("Object already embedded in a form."), objectName);
        return false;
    }
    if (!form->EmbedObject(embObject, objectName, object)) return false;
    // Set only after the form accepts it, so a refusal leaves the object without a parent.
    object->ParentForm = form;
    AddLogLine(QStringLiteral("Object embedded in form: ") + formName);
    return true;
}
