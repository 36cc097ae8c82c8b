// Repeat buttons and checkboxes in the editor: drawn from the toolbar, shown
// in the grid, and the Checkbox Editor opened from a checkbox's menu while
// the main window waits.

#include <QListWidget>
#include <QPushButton>

#include "../app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/controls/frmCheckbox.h"

namespace {

// The form is drawn before the controls, so the repeat button and checkboxes are embedded in
// FORM_1.
TEST_F(MainWindowTest, RepeatButtonsAndCheckboxesAreDrawnFromTheToolbar) {
    frmMain& w = Load();
    for (int tool : {frmMain::ToolRepeatButton, frmMain::ToolCheckbox})
        EXPECT_TRUE(w.ToolAction(tool)->isEnabled()) << tool;
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(frmMain::ToolRepeatButton, {1500, 1500}, {3000, 2200});
    // Drawing leaves the grid on the new object, so its row count and last row describe the repeat
    // button.
    EXPECT_EQ(Grid().RowCount(), 9);
    EXPECT_EQ(Grid().lblPropertyName(9)->text(), "Bitmap Color Depth 1");
    Draw(frmMain::ToolCheckbox, {1500, 3000}, {1600, 3100});
    Draw(frmMain::ToolCheckbox, {2500, 3000}, {2600, 3100});
    EXPECT_EQ(Grid().RowCount(), 14);
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join(", ").toStdString();
    QStringList embedded;
    ASSERT_TRUE(Screen().GetEmbeddedObjectNamesFromForm("FORM_1", embedded));
    // The embedded list opens with an empty name, then the controls in drawing order.
    EXPECT_EQ(embedded, (QStringList{"", "REPEATBUTTON_1", "CHECKBOX_1", "CHECKBOX_2"}));

    // "Set Related Checkboxes..." from the second checkbox's menu.
    auto* checkbox = static_cast<ctlKiroCheckbox*>(Screen().ObjectAt(ObjType::Checkbox, 2));
    ASSERT_NE(checkbox, nullptr);
    const QPointF inside = Screen().mapFromScene(checkbox->pos() + QPointF(60, 60));
    // The queued choice 4 picks the menu entry as soon as the right click opens the menu.
    platform.ui.popupChoices.push_back(4);
    input::Mouse(Screen().viewport(), QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    input::Mouse(Screen().viewport(), QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    frmCheckbox* editor = frmCheckbox::OpenEditor();
    ASSERT_NE(editor, nullptr);
    // While the editor is open the main window is disabled and the editor alone takes input.
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    // The list offers only the other checkbox on the form.
    EXPECT_EQ(editor->lbCheckboxes()->count(), 1);
    editor->lbCheckboxes()->item(0)->setCheckState(Qt::Checked);
    editor->cmdOK()->click();
    EXPECT_TRUE(w.isEnabled());
    auto* form = static_cast<ctlKiroForm*>(Screen().ObjectAt(ObjType::Form, 1));
    // Row 2 of the form's table belongs to the second checkbox; its column 1 now relates it to the
    // first.
    EXPECT_TRUE(form->RelatedCheckboxes().at(2).second.toList().value(1).toBool());
}

}  // namespace
