// The two kinds from the main window: their toolbar buttons work, a drawn
// one fills the property grid, and an edit in the grid reaches it.

#include "../app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/scroll/ctlKiroSchedulerLine.h"
#include "objects/scroll/ctlKiroScrollbar.h"

namespace {

using Tool = frmMain;

TEST_F(MainWindowTest, ScrollbarsAndSchedulerLinesAreDrawnFromTheToolbar) {
    frmMain& w = Load();
    EXPECT_TRUE(w.ToolAction(Tool::ToolScrollbar)->isEnabled());
    EXPECT_TRUE(w.ToolAction(Tool::ToolSchedulerLine)->isEnabled());

    Draw(Tool::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(Tool::ToolScrollbar, {2000, 1500}, {2400, 3000});
    auto* bar = static_cast<ctlKiroScrollbar*>(Screen().ObjectAt(ObjType::Scrollbar, 1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_1");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - SCROLLBAR_1");
    EXPECT_EQ(Grid().RowCount(), 18);
    EXPECT_EQ(Grid().lblPropertyName(17)->text(), "Bitmap Color Depth 1");
    EXPECT_TRUE(w.ToolAction(Tool::ToolPointer)->isChecked());

    // An edit in the grid reaches the object and the grid shows it again.
    EditRow("Max Value", "20");
    EXPECT_EQ(bar->KiroScrollbarMax(), 20);
    EXPECT_EQ(bar->KiroNumLines(), 21);
    EXPECT_EQ(Grid().txtAnyValue(GridRow("Max Value"))->text(), "20");

    Draw(Tool::ToolSchedulerLine, {3000, 3000}, {4800, 4200});
    auto* line = static_cast<ctlKiroSchedulerLine*>(Screen().ObjectAt(ObjType::SchedulerLine, 1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->KiroName(), "SCHEDULERLINE_1");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - SCHEDULERLINE_1");
    EXPECT_EQ(Grid().RowCount(), 8);
    EXPECT_TRUE(platform.ui.messages.empty());
}

}  // namespace
