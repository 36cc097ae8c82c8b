// The menus of forms: their "#MENU" blocks, the menu editor's road, and
// menus added from a resource file.
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/ctlKiroObject.h"
#include "objects/text/frmMenu.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// Writes one complete #MENU block into lines: the header, the name and id, then groups 0 to 5 with
// fixed bounds of 0, 0, 10, 10, no selected item and visible set to TRUE. items is 1-based and its
// element 0 is never written.
void AppendMenuBlock(QStringList& lines, const QString& name, int32_t id, const QStringList& items) {
    // The item count leaves out element 0 and is clamped so that an empty list gives 0, not -1.
    // For example, items {"", "Open", "Save"} gives MENU_NUM_ITEMS=2 and the lines
    // MENU_ITEMS1=Open and MENU_ITEMS2=Save.
    const int count = static_cast<int>(std::max<qsizetype>(items.size() - 1, 0));
    AppendToStringArray(lines, res::RuleLine());
    AppendToStringArray(lines, res::NameLine(name));
    AppendToStringArray(lines, res::RuleLine());
    AppendToStringArray(lines, QStringLiteral("#MENU"));
    AppendToStringArray(lines, QStringLiteral("NAME=") + name);
    AppendToStringArray(lines, QStringLiteral("ID=") + QString::number(id));
    AppendToStringArray(lines, res::GroupMarker(0));
    AppendToStringArray(lines, QStringLiteral("(B)OBJECT.TYPE=MENU"));
    AppendToStringArray(lines, res::GroupMarker(1));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.X=0"));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.Y=0"));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.WIDTH=10"));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.HEIGHT=10"));
    AppendToStringArray(lines, res::GroupMarker(2));
    AppendToStringArray(lines, QStringLiteral("(U)MENU_NUM_ITEMS=") + QString::number(count));
    AppendToStringArray(lines, res::GroupMarker(3));
    AppendToStringArray(lines, QStringLiteral("(SH)MENU_SELECTED_ITEM=-1"));
    AppendToStringArray(lines, res::GroupMarker(4));
    for (int i = 1; i <= count; ++i)
        AppendToStringArray(lines, QStringLiteral("(S)MENU_ITEMS") + QString::number(i) + QLatin1Char('=') + items[i]);
    AppendToStringArray(lines, res::GroupMarker(5));
    AppendToStringArray(lines, QStringLiteral("(BO)MENU_VISIBLE=TRUE"));
    AppendToStringArray(lines, res::EndLine(QStringLiteral("MENU")));
}

}  // namespace

// Replaces sResText with a fresh array and fills it with one block for each menu of each form.
// Forms go in store order and menus in each form's order. It always returns true.
bool ctlOrvelScreen::GetMenuResourceText(QStringList& sResText) {
    sResText = NewStringArray();
    for (int i = 1; i <= NumForms(); ++i) {
        MenuItemLists items;
        QStringList names;
        QVector<int32_t> ids;
        FormAt(i)->GetMenus(items, names, &ids);
        for (int m = 1; m < names.size(); ++m) {
            // The names, ids and item lists are 1-based. If ids or items is shorter than names, id
            // 0 is written, or an item list with only element 0, which gives zero items.
            AppendMenuBlock(sResText, names[m], m < ids.size() ? ids[m] : 0,
                            m < items.size() ? items[m] : QStringList{QString()});
        }
    }
    return true;
}

void ctlOrvelScreen::ShowMenuEditor() {
    // Both the form's name and its instance must be set before the editor can open.
    if (m_currentDesignForm.isEmpty() || m_currentFormObject == nullptr) {
        plat::MsgBox(QStringLiteral("You must draw a form before you can edit its menus"),
                     QStringLiteral("Couldn't Edit Menus"));
        return;
    }
    ctlKiroForm* form = m_currentFormObject;
    MenuItemLists items;
    QStringList names;
    // These lists are copies. The form itself changes only when the dialog calls UpdateMenus.
    form->GetMenus(items, names);

    frmMenu editor(plat::DialogParent());
    editor.setWindowTitle(QStringLiteral("Menu Editor - ") + m_currentDesignForm);
    editor.IsNewNameUnique = [this](const QString& oldName, const QString& newName) {
        return IsNewNameUnique(oldName, newName);
    };
    // The menus of the form being edited are the dialog's own until OK.
    editor.IsNameFreeBesideForm = [this, form](const QString& name) {
        // Menus may have been added or changed since the menu-name index was last built, so it is
        // rebuilt before the lookup.
        if (m_menuNamesDirty) RebuildMenuNames();
        if (!m_names.Bearers(name).isEmpty()) return false;
        for (int i = 1; i <= NumForms(); ++i) {
            if (FormAt(i) == form) continue;
            MenuItemLists otherItems;
            QStringList otherNames;
            FormAt(i)->GetMenus(otherItems, otherNames);
            // The search starts at 1 so that element 0 of the list is never matched.
            if (otherNames.indexOf(name, 1) >= 1) return false;
        }
        return true;
    };
    editor.UpdateMenus = [this](const MenuItemLists& itemLists, const QStringList& menuNames) {
        UpdateMenus(itemLists, menuNames);
    };
    // Menus are loaded from index 1, and each is passed -1 as its last argument.
    for (int i = 1; i < names.size(); ++i)
        editor.AddMenu(i < items.size() ? items[i] : QStringList{QString()}, names[i], -1);
    // The three callbacks capture this and form. They run while the modal dialog is open.
    plat::ExecModal(editor);
}

void ctlOrvelScreen::UpdateMenus(const MenuItemLists& itemLists, const QStringList& names) {
    // If there is no current form, nothing happens.
    if (m_currentFormObject == nullptr) return;
    // Element 0 of names is not a menu. For example, names of size 4 (three menus) on a form that
    // has one menu gives added = 2. When menus were removed, the value is negative.
    const int added = static_cast<int>(names.size()) - 1 - m_currentFormObject->GetNumMenus();
    // If there is no room for the new ids, the form keeps its old menus.
    if (!HasRoomForIds(added)) return;
    m_currentFormObject->SetMenus(itemLists, names);
    m_menuNamesDirty = true;
    // Every object is renumbered. Menu ids follow the forms and tables, so adding menus shifts the
    // ids of every kind numbered after them.
    DistributeObjectIds();
    emit DesignEdited();
}

bool ctlOrvelScreen::CreateNewMenuInForm(const QVariantList& vResText, const QString& formName) {
    auto* form = static_cast<ctlKiroForm*>(FindObject(ObjType::Form, formName));
    // vResText[0] holds the menu's name and vResText[1] holds its item list.
    if (form == nullptr || vResText.size() < 2 || !HasRoomForIds(1)) return false;
    // Appended where it stands, not by storing every menu of the form again:
    // a form of thousands of menus loads in time that grows with their number.
    form->AddMenu(vResText.at(0).toString(), vResText.at(1).toStringList());
    // The menu and id counters are each raised by one here; DistributeObjectIds is not called.
    ++m_numMenus;
    ++m_idsInUse;
    // The next name check rebuilds the menu-name index so that it includes this menu.
    m_menuNamesDirty = true;
    AddLogLine(QStringLiteral("New menu added to form: ") + formName);
    return true;
}
