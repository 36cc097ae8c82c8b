// Buttons, push buttons and popup triggers in the editor: drawn with the
// mouse from the toolbar, edited in the grid and the list editor, deleted
// with the Delete key, and carried whole by their copy routines.

#include <QListWidget>
#include <QPushButton>

#include "../app/MainWindowFixture.h"
#include "../surface/SurfaceFixture.h"
#include "ControlsFixture.h"
#include "objects/controls/ctlKiroButton.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/ctlKiroPushButton.h"
#include "objects/controls/frmPopupTrigger.h"

using namespace controls_test;

namespace {

// The form is drawn first so the three controls land on it; each name list starts with an empty
// entry, and the form's embedded names follow the drawing order.
TEST_F(MainWindowTest, ControlsAreDrawnFromTheToolbarAndEditedInTheGrid) {
    frmMain& w = Load();
    for (int tool : {frmMain::ToolButtonKind, frmMain::ToolPushButton, frmMain::ToolPopupTrigger})
        EXPECT_TRUE(w.ToolAction(tool)->isEnabled()) << tool;
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Draw(frmMain::ToolButtonKind, {1500, 1500}, {3000, 2200});
    Draw(frmMain::ToolPushButton, {1500, 2500}, {3000, 3500});
    Draw(frmMain::ToolPopupTrigger, {1500, 3700}, {3500, 4400});
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join(", ").toStdString();
    QStringList names;
    Screen().GetButtonNameList(names);
    EXPECT_EQ(names, (QStringList{"", "BUTTON_1"}));
    Screen().GetPushButtonNameList(names);
    EXPECT_EQ(names, (QStringList{"", "PUSHBUTTON_1"}));
    Screen().GetPopupTriggerNameList(names);
    EXPECT_EQ(names, (QStringList{"", "POPUPTRIGGER_1"}));
    QStringList embedded;
    ASSERT_TRUE(Screen().GetEmbeddedObjectNamesFromForm("FORM_1", embedded));
    EXPECT_EQ(embedded, (QStringList{"", "BUTTON_1", "PUSHBUTTON_1", "POPUPTRIGGER_1"}));
    auto* popup = static_cast<ctlKiroPopupTrigger*>(Screen().ObjectAt(ObjType::PopupTrigger, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The Kiro width is the PC width divided by the screen's pixel scale, rounded.
    EXPECT_EQ(popup->KiroWidth(), qRound(popup->PCWidth() / Screen().PixelScale()));

    // The last drawn object fills the grid; its button row opens the list editor.
    EXPECT_EQ(Grid().RowCount(), 12);
    // The dialog handler adds "One" and "Two" and presses OK, so the items gain a blank first
    // entry and the text becomes the first real item.
    platform.ui.onDialog = [](QDialog& dialog) {
        auto& editor = dynamic_cast<frmPopupTrigger&>(dialog);
        for (const char* item : {"One", "Two"}) {
            editor.txtNewItem()->setText(item);
            editor.cmdAdd()->click();
        }
        editor.cmdOK()->click();
        return editor.result();
    };
    Grid().cmdButton(12)->click();
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(popup->Items(), (QStringList{QString(), "One", "Two"}));
    EXPECT_EQ(popup->KiroText(), "One");

    // A text row edited in the grid reaches the push button.
    ASSERT_TRUE(Screen().SelectObject(ObjType::PushButton, "PUSHBUTTON_1"));
    // Row 16 of the push button's list carries its group ID; the edited list must go back through
    // NotifyObjectOfPropertyChange to reach the object.
    PropertyList list;
    ASSERT_TRUE(Screen().GetObjectPropertiesList(list, ObjType::PushButton, "PUSHBUTTON_1"));
    list.Value(16) = 12;
    ASSERT_TRUE(Screen().NotifyObjectOfPropertyChange(ObjType::PushButton, "PUSHBUTTON_1", list));
    EXPECT_EQ(static_cast<ctlKiroPushButton*>(Screen().ObjectAt(ObjType::PushButton, 1))->KiroGroupID(), 12);
}

class ControlsOnTheSurface : public ControlsTest {
protected:
    // Every design property of the kind set apart from its first values.
    static void MakeUnlikeANewOne(ctlKiroObject& object) {
        object.SetKiroBoundsX(17);
        object.SetKiroBoundsY(23);
        object.SetKiroRelatedTableID(4);
        object.SetPCSize(50 * object.Scale(), 30 * object.Scale());
        auto& control = static_cast<ctlKiroControl&>(object);
        control.SetKiroControlSubType(1);
        control.SetKiroControlText("Copied");
        control.SetKiroTextAlignment(2);
        control.SetKiroEnable(false);
        control.SetKiroActive(false);
        control.SetKiroVisible(false);
        if (auto* button = qobject_cast<ctlKiroButton*>(&object)) {
            button->SetKiroRadius(9);
            button->SetKiroOnColor(7);
            button->SetKiroOffColor(11);
        }
        if (auto* push = qobject_cast<ctlKiroPushButton*>(&object)) {
            push->SetKiroControlSubType(3);
            push->SetKiroRadius(8);
            push->SetKiroOnColor(11);
            push->SetKiroOffColor(7);
            push->SetKiroControlValue(true);
            push->SetKiroGroupID(5);
        }
        if (auto* popup = qobject_cast<ctlKiroPopupTrigger*>(&object)) {
            popup->SetKiroRadius(6);
            popup->SetList({QString(), "x", "y", "z"}, 2, 1);
        }
    }
};

TEST_F(ControlsOnTheSurface, CopyRoutinesCarryEveryDesignProperty) {
    ctlKiroForm form;
    for (int kind : {ObjType::Button, ObjType::PushButton, ObjType::PopupTrigger}) {
        SCOPED_TRACE(kind);
        const KindInfo* info = FindKind(kind);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->copyProperties);
        std::unique_ptr<ctlKiroObject> source(info->create());
        std::unique_ptr<ctlKiroObject> target(info->create());
        MakeUnlikeANewOne(*source);
        source->ParentForm = &form;
        // The caller gives the copy its name and its place on the PC.
        target->SetKiroName(source->KiroName());
        target->SetPCSize(source->PCWidth(), source->PCHeight());
        // Comparing the whole written text checks every design property at once; the parent form
        // is checked apart because the text does not carry it, and RELATED_TABLE_ID=4 must appear
        // exactly once.
        ASSERT_TRUE(info->copyProperties(*source, *target));
        QStringList from, to;
        source->ReturnResourceFileText(from);
        target->ReturnResourceFileText(to);
        EXPECT_EQ(to, from);
        EXPECT_EQ(target->ParentForm, &form);
        EXPECT_EQ(to.count("(U)RELATED_TABLE_ID=4"), 1);
    }
    // Objects of two kinds are not copied into each other.
    std::unique_ptr<ctlKiroObject> button(CreateKindInstance(ObjType::Button));
    std::unique_ptr<ctlKiroObject> push(CreateKindInstance(ObjType::PushButton));
    // Copying between kinds returns false and shows no message.
    EXPECT_FALSE(FindKind(ObjType::Button)->copyProperties(*push, *button));
    EXPECT_TRUE(Messages().isEmpty());
}

class ControlsDrawn : public surface_test::SurfaceTest {};

TEST_F(ControlsDrawn, TheDeleteKeyDeletesAControlAndARefusedOneLeavesNothing) {
    DrawForm();
    Draw(ObjType::Button, Near(8, 8), Near(22, 12));
    Draw(ObjType::PushButton, Near(8, 14), Near(22, 20));
    ASSERT_EQ(screen.NumButtons(), 1);
    ASSERT_EQ(screen.NumPushButtons(), 1);
    TakeEvents();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key sent to the button removes it and reports the deletion before the new
    // selection.
    screen.scene()->sendEvent(Object(ObjType::Button, 1), &del);
    EXPECT_EQ(screen.NumButtons(), 0);
    EXPECT_EQ(TakeEvents(), (QStringList{"DeletedObject(0,BUTTON_1)", "SelectedObject(16,)"}));

    // Values a popup trigger cannot take leave no popup trigger behind.
    screen.StartLoading();
    // Only entry 8 differs between the refused list and the accepted one, so that value alone
    // keeps the popup trigger from being made, and it leaves no object behind and one "Error" box.
    const QVariantList values{QVariantList{"POPUP_9", 0}, QVariantList{1, 2, 40, 12}, "POPUP_TRIGGER_STYLE_1", "",
                              "LEFT", QVariantList{"TRUE", "TRUE", "TRUE"}, 2, 1, 1,
                              0, QStringList{QString(), "only"}};
    EXPECT_FALSE(screen.CreateObjectFromText(ObjType::PopupTrigger, values));
    EXPECT_EQ(screen.NumPopupTriggers(), 0);
    QVariantList fits = values;
    fits[8] = 0;
    EXPECT_TRUE(screen.CreateObjectFromText(ObjType::PopupTrigger, fits));
    EXPECT_EQ(screen.NumPopupTriggers(), 1);
    screen.StopLoading();
    EXPECT_EQ(Messages(), QStringList{"Error"});
}

}  // namespace
