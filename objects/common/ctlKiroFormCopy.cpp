// The form's property copy routine.
#include "objects/common/ctlKiroForm.h"

bool CopyFormProperties(const ctlKiroForm& source, ctlKiroForm& target) {
    // The form bitmap with its place, size and depth, as the source holds it.
    target.CarryPictureGroups(source);
    target.m_parts.bitmap.setSize(source.m_parts.bitmap.size());
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    // The style redraws the form from its window; the size comes after it.
    target.SetKiroFormStyle(source.KiroFormStyle());
    target.m_styleWord = source.m_styleWord;  // also the empty word of a code without one
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroFormTitle(source.KiroFormTitle());

    QVector<ctlKiroObject*> refs;
    source.GetEmbeddedObjectReferenceList(refs);
    for (ctlKiroObject* object : refs)
        if (object != nullptr) object->ParentForm = &target;
    MenuItemLists items;
    QStringList names;
    QVector<int32_t> ids;
    source.GetMenus(items, names, &ids);
    target.m_menuItems = items;
    target.m_menuNames = names;
    target.m_menuIds = ids;
    // The entries as the source lists them, names and words included.
    target.m_embedded.clear();
    for (const ctlKiroForm::EmbeddedEntry& entry : source.m_embedded) {
        ctlKiroForm::EmbeddedEntry copy{entry.name, entry.word, nullptr, nullptr};
        target.Watch(copy, entry.ref.data());
        target.m_embedded.append(copy);
    }
    target.SetRelatedCheckboxes(source.RelatedCheckboxes());
    target.SetRelatedListTable(source.GetRelatedListTable());
    // After the embedded objects, since only their names are taken.
    target.SetKiroFocusedObject(source.KiroFocusedObject());
    target.update();
    return true;
}
