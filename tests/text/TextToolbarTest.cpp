// The main window's Textbox and Field buttons draw the two kinds, and the
// grid edits them.

#include "../app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroField.h"

namespace {

using TextToolbar = MainWindowTest;

// Drawing with a tool selects the new object in the grid and sets the tool back to the pointer;
// the objects list shows "(Form)" first.
TEST_F(TextToolbar, TheTextboxAndFieldButtonsDrawTheirKinds) {
    frmMain& w = Load();
    EXPECT_TRUE(w.ToolAction(frmMain::ToolTextbox)->isEnabled());
    EXPECT_TRUE(w.ToolAction(frmMain::ToolField)->isEnabled());
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(frmMain::ToolTextbox, {2000, 2000}, {4000, 2600});
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - TEXTBOX_1");
    Draw(frmMain::ToolField, {2000, 3000}, {4000, 4500});
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - FIELD_1");
    EXPECT_EQ(Items(w.cmbObjects()), (QStringList{"(Form)", "FIELD_1", "TEXTBOX_1"}));
    EXPECT_TRUE(w.ToolAction(frmMain::ToolPointer)->isChecked());

    // The edited row belongs to FIELD_1, the object selected last.
    EditRow("Text", "Typed in the grid");
    auto* field = static_cast<ctlKiroField*>(Screen().ObjectAt(ObjType::Field, 1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->KiroText(), "Typed in the grid");
    EditRow("Top Line Number", "9");
    // The grid shows the top line the field kept from the 9 that was typed, read back from the
    // field rather than assumed.
    EXPECT_EQ(Grid().txtAnyValue(GridRow("Top Line Number"))->text(), QString::number(field->KiroTopLineNum()));
    EXPECT_TRUE(platform.ui.messages.empty());
}

}  // namespace
