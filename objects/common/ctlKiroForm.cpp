// Placeholder bodies so that the layers above link while the form is built.
#include "objects/common/ctlKiroForm.h"

#include "app/defs/ObjectTypes.h"

int FormStyleFromText(const QString&) { return 0; }
QString FormStyleToText(int) { return QStringLiteral("NORMAL"); }

ctlKiroForm::ctlKiroForm(QGraphicsItem* parent) : ctlKiroObject(parent) {}
ctlKiroForm::~ctlKiroForm() = default;
int ctlKiroForm::KiroObjectType() const { return KiroType::FORM; }
int ctlKiroForm::ObjectTypeCode() const { return ObjType::Form; }
void ctlKiroForm::SetKiroName(const QString& name) { ctlKiroObject::SetKiroName(name); }
int ctlKiroForm::KiroFormStyle() const { return 0; }
void ctlKiroForm::SetKiroFormStyle(int) {}
void ctlKiroForm::SetKiroFormTitle(const QString&) {}
void ctlKiroForm::SetKiroFocusedObject(const QString&) {}
void ctlKiroForm::SetKiroBitmapX(long long) {}
void ctlKiroForm::SetKiroBitmapY(long long) {}
void ctlKiroForm::SetKiroBitmapWidth(long long) {}
void ctlKiroForm::SetKiroBitmapHeight(long long) {}
void ctlKiroForm::SetKiroBitmapFile(const QString&) {}
void ctlKiroForm::SetKiroBitmapDepth(int) {}
int ctlKiroForm::KiroNumEmbeddedObjects() const { return 0; }
void ctlKiroForm::NotifyEmbeddedObjectNameChanged(const QString&, const QString&) {}
void ctlKiroForm::GetEmbeddedObjectList(QStringList& names, QStringList& words) const { names = {QString()}; words = {QString()}; }
bool ctlKiroForm::EmbedObject(int, const QString&, ctlKiroObject*) { return false; }
bool ctlKiroForm::NotifyObjectDeleted(const QString&) { return false; }
void ctlKiroForm::HideEmbeddedObjects() {}
void ctlKiroForm::ShowEmbeddedObjects() {}
void ctlKiroForm::GetEmbeddedObjectReferenceList(QVector<ctlKiroObject*>& refs) const { refs = {nullptr}; }
ctlKiroObject* ctlKiroForm::GetFirstEmbeddedObjectReference() const { return nullptr; }
void ctlKiroForm::SetEmbeddedObjectReferenceList(const QVector<ctlKiroObject*>&) {}
void ctlKiroForm::UpdateReferenceList(const QString&, ctlKiroObject*) {}
void ctlKiroForm::SetMenus(const MenuItemLists&, const QStringList&) {}
void ctlKiroForm::GetMenus(MenuItemLists& itemLists, QStringList& names, QVector<int32_t>* ids) const {
    itemLists = {QStringList()};
    names = {QString()};
    if (ids) *ids = {0};
}
int ctlKiroForm::GetNumMenus() const { return 0; }
void ctlKiroForm::SetMenuIDs(int32_t) {}
void ctlKiroForm::CheckboxRenamed(const QString&, const QString&) {}
void ctlKiroForm::SetRelatedCheckboxes(const RelatedCheckboxTable&) {}
RelatedCheckboxTable ctlKiroForm::RelatedCheckboxes() const { return {RelatedCheckboxRow()}; }
void ctlKiroForm::EditRelatedCheckboxes() {}
bool ctlKiroForm::GetRelatedListData(const QString&, QStringList&, QVector<bool>&) const { return false; }
bool ctlKiroForm::SetRelatedListData(const QString&, const QStringList&, const QVector<bool>&) { return false; }
void ctlKiroForm::GetRelatedListIDs(const QString&, QVector<int32_t>& ids) const { ids = {0}; }
void ctlKiroForm::GetPropertyList(PropertyList& list) { list.Redim(3, 10); }
bool ctlKiroForm::SetPropertyList(PropertyList&) { return false; }
bool ctlKiroForm::ReturnResourceFileText(QStringList& sResText) { sResText = {QString()}; return false; }
bool ctlKiroForm::SetFromResText(const QVariantList&) { return false; }
void ctlKiroForm::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}
void InitFormChoiceLists() {}
