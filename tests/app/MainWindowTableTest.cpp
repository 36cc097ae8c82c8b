// The table's editors opened from the real main window: the chain of
// windows, each waiting for the one it opened.

#include <QGroupBox>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "app/defs/Captions.h"
#include "app/frmTableObjects.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/table/frmTable.h"

namespace {

TEST_F(MainWindowTest, ADrawnTablesEditorsOpenOverTheWindowThatWaitsForThem)
{
    frmMain& w = Load();
    for (int b = 1; b <= frmMain::kToolCount; ++b) EXPECT_TRUE(w.ToolAction(b)->isEnabled()) << b;
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(frmMain::ToolTable, {2000, 2000}, {3000, 3000});
    ASSERT_EQ(Screen().NumTables(), 1);
    auto* table = qobject_cast<ctlKiroTable*>(Screen().ObjectAt(ObjType::Table, 1));
    ASSERT_NE(table, nullptr);

    // The grid's "Edit Table" button opens the Table Editor.
    const int button = GridRow(PropertyCaption(2205));
    ASSERT_GT(button, 0);
    Grid().cmdButton(button)->click();
    frmTable* editor = frmTable::OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(w.isEnabled());

    // The cell menu's "Edit Kiro Object..." opens the Table Object Editor.
    platform.ui.popupChoices.push_back(frmTable::InsertObject);
    input::Mouse(editor->Frame2(), QEvent::MouseButtonPress, QPointF(30, 40), Qt::RightButton, Qt::RightButton);
    auto* objects = qobject_cast<frmTableObjects*>(editor->ObjectEditor());
    ASSERT_NE(objects, nullptr);
    EXPECT_FALSE(editor->isEnabled());
    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_FALSE(w.isEnabled());
    ctlKiroObject* placed = nullptr;
    table->GetObject(1, 1, placed);
    EXPECT_NE(placed, nullptr);

    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(frmTable::OpenEditor(), nullptr);
    EXPECT_TRUE(platform.ui.messages.empty());
}

}  // namespace
