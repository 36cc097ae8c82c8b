// The main window's roads to the two editors: the toolbar's Menu button
// opens the menu editor only with a current form, and a drawn list's
// "Edit List..." row opens the List Editor on it.

#include <QPushButton>

#include "../app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroList.h"
#include "objects/text/frmList.h"
#include "objects/text/frmMenu.h"

namespace {

// Uses the main window's setup unchanged; each test loads the window and drives its toolbar and
// property grid.
class EditorRoads : public MainWindowTest {};

TEST_F(EditorRoads, TheMenuButtonOpensTheMenuEditorOnlyWithACurrentForm) {
    frmMain& w = Load();
    QAction* menuButton = w.ToolAction(frmMain::ToolMenu);
    ASSERT_TRUE(menuButton->isEnabled());
    // The Menu button is enabled with no form drawn; pressing it only posts the message and leaves
    // the button unchecked.
    menuButton->trigger();
    EXPECT_EQ(platform.ui.MessageTexts(), QStringList{"You must draw a form before you can edit its menus"});
    EXPECT_TRUE(platform.ui.dialogs.empty());
    EXPECT_FALSE(menuButton->isChecked());

    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    platform.ui.messages.clear();
    // The script runs inside the modal editor: it names a menu, adds one item and presses OK, so
    // the form keeps MENU_MAIN holding About.
    platform.ui.dialogScripts.push_back([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmMenu&>(dialog);
        editor.txtNewName()->setText("MENU_MAIN");
        editor.cmdNew()->click();
        editor.txtNewItem()->setText("About");
        editor.cmdAdd()->click();
        editor.cmdOK()->click();
        return dialog.result();
    });
    menuButton->trigger();
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].windowTitle, "Menu Editor - FORM_1");
    EXPECT_FALSE(menuButton->isChecked());
    MenuItemLists items;
    QStringList names;
    Screen().CurrentFormObject()->GetMenus(items, names);
    // Element 0 of the names and of each item list is empty, so entries start at index 1.
    EXPECT_EQ(names, (QStringList{"", "MENU_MAIN"}));
    EXPECT_EQ(items.at(1), (QStringList{"", "About"}));
    EXPECT_TRUE(platform.ui.messages.empty());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(EditorRoads, ADrawnListsEditListRowOpensTheListEditor) {
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(frmMain::ToolList, {2000, 2000}, {4000, 3000});
    ASSERT_EQ(Screen().SelectedObjectName(), "LIST_1");
    // GridRow finds the property grid row captioned Edit List...; pressing that row's button opens
    // the editor on the selected list.
    const int row = GridRow("Edit List...");
    ASSERT_GT(row, 0);
    platform.ui.dialogScripts.push_back([](QDialog& dialog) {
        auto& editor = dynamic_cast<frmList&>(dialog);
        editor.txtNewItem()->setText("First");
        editor.cmdAdd()->click();
        editor.cmdOK()->click();
        return dialog.result();
    });
    Grid().cmdButton(row)->click();
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].className, "frmList");
    // The list is the first List object on the screen; the one item the script added is now stored
    // in it, and the window is left enabled.
    auto* list = static_cast<ctlKiroList*>(Screen().ObjectAt(ObjType::List, 1));
    EXPECT_EQ(list->KiroTotalNumItems(), 1);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join(" | ").toStdString();
}

}  // namespace
