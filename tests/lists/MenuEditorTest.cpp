// The menu editor, opened by the design surface on its current form and
// driven through its widgets: menus made, copied, renamed and deleted, their
// items edited and previewed, and what OK and Cancel leave in the form.

#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../surface/SurfaceFixture.h"
#include "objects/text/ctlKiroMenu.h"
#include "objects/text/frmMenu.h"

using namespace surface_test;

namespace {

// Returns a combo box's entries in display order, so a test sees the names as sorted there.
QStringList Texts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}
// Returns a list widget's row texts from top to bottom.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text();
    return texts;
}

// Opens the real menu editor through the design surface; each Edit queues a script that the modal
// dialog runs before it returns its result.
class MenuEditorTest : public SurfaceTest {
protected:
    // FORM_1 with MENU_1 ("Open") and MENU_2 (no items); FORM_2 with the
    // string STRING_1 and the menu MENU_OTHER. FORM_1 is current.
    void LoadTwoForms() {
        screen.StartLoading();
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("FORM_1")));
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("FORM_2")));
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("STRING_1", 10, 10)));
        ASSERT_TRUE(screen.EmbedObjectInForm("FORM_2", ObjType::String, "STRING_1"));
        AddMenu("FORM_1", "MENU_1", {"Open"});
        AddMenu("FORM_1", "MENU_2", {});
        AddMenu("FORM_2", "MENU_OTHER", {"x"});
        screen.DistributeObjectIds();
        screen.StopLoading();
        ASSERT_EQ(screen.CurrentDesignForm(), "FORM_1");
        // Clears the events raised while loading so each test sees only its own.
        events.clear();
    }
    void AddMenu(const QString& form, const QString& name, const QStringList& items) {
        // Item lists carry an empty element 0, so the given items land at 1..n.
        ASSERT_TRUE(screen.CreateNewMenuInForm({name, QStringList{QString()} + items}, form));
    }
    QStringList MenuNames(int form) const {
        MenuItemLists items;
        QStringList names;
        Form(form)->GetMenus(items, names);
        // Drops the empty element 0, leaving the form's menu names in the form's order.
        return names.mid(1);
    }
    MenuItemLists MenuItems(int form) const {
        MenuItemLists items;
        QStringList names;
        Form(form)->GetMenus(items, names);
        return items;
    }
    // Opens the editor on the current form and runs script in it.
    void Edit(const std::function<void(frmMenu&)>& script) {
        // The script is queued before ShowMenuEditor because the modal dialog runs the next queued
        // script and then returns with the dialog's result.
        platform.ui.dialogScripts.push_back([script](QDialog& dialog) {
            auto* editor = dynamic_cast<frmMenu*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (editor) script(*editor);
            return dialog.result();
        });
        screen.ShowMenuEditor();
    }
    static void NewName(frmMenu& e, const QString& name, QPushButton* command) {
        e.txtNewName()->setText(name);
        command->click();
    }
    static void Pick(frmMenu& e, const QString& name) {
        const int index = e.cmbMenu()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        e.cmbMenu()->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which QComboBox raises only for a user's
        // choice, so it is emitted here to reach the editor's handler.
        emit e.cmbMenu()->activated(index);
    }
    static void AddItem(frmMenu& e, const QString& text) {
        e.txtNewItem()->setText(text);
        e.cmdAdd()->click();
    }
    // Both checks exist because "not every control enabled" is not the same as "every control
    // disabled".
    static bool ItemControlsEnabled(frmMenu& e) {
        return e.cmdRename()->isEnabled() && e.cmdCopy()->isEnabled() && e.cmdDelete()->isEnabled() &&
               e.txtNewItem()->isEnabled() && e.lbItems()->isEnabled() && e.cmdAdd()->isEnabled() &&
               e.cmdRemove()->isEnabled() && e.cmdRemoveAll()->isEnabled() && e.cmdSort()->isEnabled() &&
               e.cmdMoveUp()->isEnabled() && e.cmdMoveDown()->isEnabled();
    }
    static bool ItemControlsDisabled(frmMenu& e) {
        return !e.cmdRename()->isEnabled() && !e.cmdCopy()->isEnabled() && !e.cmdDelete()->isEnabled() &&
               !e.txtNewItem()->isEnabled() && !e.lbItems()->isEnabled() && !e.cmdAdd()->isEnabled() &&
               !e.cmdRemove()->isEnabled() && !e.cmdRemoveAll()->isEnabled() && !e.cmdSort()->isEnabled() &&
               !e.cmdMoveUp()->isEnabled() && !e.cmdMoveDown()->isEnabled();
    }
};

TEST_F(MenuEditorTest, OpensOnlyWithACurrentFormAndOnItsMenus) {
    // With no form drawn the editor refuses and no dialog opens.
    screen.ShowMenuEditor();
    EXPECT_EQ(Messages(), QStringList{"You must draw a form before you can edit its menus"});
    EXPECT_EQ(platform.ui.messages[0].title, "Couldn't Edit Menus");
    EXPECT_TRUE(platform.ui.dialogs.empty());

    platform.ui.messages.clear();
    DrawForm();
    // A form without menus opens an empty editor: no current menu (-1), item controls off, the
    // preview hidden and MENU_ offered as a name.
    Edit([](frmMenu& e) {
        EXPECT_EQ(e.windowTitle(), "Menu Editor - FORM_1");
        EXPECT_EQ(e.cmbMenu()->count(), 0);
        EXPECT_EQ(e.CurrentMenu(), -1);
        EXPECT_TRUE(ItemControlsDisabled(e));
        EXPECT_TRUE(e.cmbMenu()->isEnabled() && e.txtNewName()->isEnabled() && e.cmdNew()->isEnabled() &&
                    e.cmdOK()->isEnabled() && e.cmdCancel()->isEnabled());
        EXPECT_FALSE(e.ctlSampleMenu()->isVisible());
        EXPECT_EQ(e.txtNewName()->text(), "MENU_");
        EXPECT_EQ(e.size(), QSize(720, 440));
    });
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].className, "frmMenu");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MenuEditorTest, TheLastMenuOfTheFormIsCurrentAndPreviewed) {
    LoadTwoForms();
    // A_MENU is added last, so the editor opens on it though it sorts first in the combo.
    AddMenu("FORM_1", "A_MENU", {"Zoo", "apple", "Open"});
    Edit([](frmMenu& e) {
        EXPECT_EQ(Texts(e.cmbMenu()), (QStringList{"A_MENU", "MENU_1", "MENU_2"})) << "sorted";
        EXPECT_EQ(e.MenuNames(), (QStringList{"", "MENU_1", "MENU_2", "A_MENU"})) << "in the form's order";
        EXPECT_EQ(e.cmbMenu()->currentText(), "A_MENU");
        EXPECT_EQ(e.CurrentMenu(), 3);
        EXPECT_EQ(Texts(e.lbItems()), (QStringList{"Zoo", "apple", "Open"}));
        EXPECT_TRUE(ItemControlsEnabled(e));
        const ctlKiroMenu* preview = e.ctlSampleMenu();
        EXPECT_TRUE(preview->isVisible());
        // The preview draws at 36.6 twips a pixel: three items make it 36.6 * 30 + 160 = 1258
        // twips tall, and with none it is 160.
        EXPECT_EQ(preview->Scale(), 36.6);
        EXPECT_EQ(preview->Captions(), (QStringList{"Zoo", "apple", "Open"}));
        EXPECT_DOUBLE_EQ(preview->PCHeight(), 36.6 * 30 + 160);
        // Its left is 120 + 146.4 and its bottom stays at 5850 + 120, so its top moves with its
        // height: 5970 - 1258 = 4712 here.
        EXPECT_DOUBLE_EQ(preview->pos().x(), 120 + 146.4);
        EXPECT_DOUBLE_EQ(preview->pos().y(), 5850 - preview->PCHeight() + 120);

        Pick(e, "MENU_2");
        EXPECT_EQ(e.CurrentMenu(), 2);
        EXPECT_TRUE(e.lbItems()->count() == 0);
        EXPECT_DOUBLE_EQ(e.ctlSampleMenu()->PCHeight(), 160);
        // Cancel leaves the form's menus as they were.
        e.cmdCancel()->click();
    });
}

TEST_F(MenuEditorTest, NewNamesAreCheckedAgainstTheMenusAndTheWholeDesign) {
    LoadTwoForms();
    Edit([&](frmMenu& e) {
        // A new menu becomes current, its name stays in the box and its item list starts empty.
        NewName(e, "MENU_", e.cmdNew());
        EXPECT_EQ(e.cmbMenu()->currentText(), "MENU_");
        EXPECT_EQ(e.txtNewName()->text(), "MENU_");
        EXPECT_TRUE(e.lbItems()->count() == 0);
        // A blank name is passed over with no message; each refused name below posts one, the
        // illegal name first and then seven taken-name messages across the test.
        NewName(e, "   ", e.cmdNew());       // nothing
        NewName(e, "9LIVES", e.cmdNew());    // illegal
        NewName(e, "MENU_1", e.cmdNew());    // a menu in the dialog
        NewName(e, "STRING_1", e.cmdNew());  // an object on another form
        NewName(e, "MENU_OTHER", e.cmdNew());  // a menu of another form
        // Spaces around a name are dropped before the checks, so MENU_X is stored.
        NewName(e, "  MENU_X  ", e.cmdNew());
        EXPECT_EQ(e.MenuNames(), (QStringList{"", "MENU_1", "MENU_2", "MENU_", "MENU_X"}));

        // A menu deleted here is still the form's until OK: New refuses its
        // name, Rename takes it.
        Pick(e, "MENU_1");
        // Deleting leaves no menu current and the item controls off, yet the deleted menu's items
        // stay in the list box.
        e.cmdDelete()->click();
        EXPECT_EQ(e.CurrentMenu(), -1);
        EXPECT_TRUE(ItemControlsDisabled(e));
        EXPECT_EQ(Texts(e.lbItems()), QStringList{"Open"}) << "the deleted menu's items stay shown";
        // Refused: MENU_1 is still the form's until OK.
        NewName(e, "MENU_1", e.cmdNew());
        Pick(e, "MENU_X");
        // After the delete MENU_X sits at index 1, and Rename gives it the deleted menu's name
        // there.
        NewName(e, "MENU_1", e.cmdRename());
        // MENU_X took the deleted menu's place, and is renamed there.
        EXPECT_EQ(e.MenuNames(), (QStringList{"", "MENU_1", "MENU_2", "MENU_"}));
        EXPECT_EQ(e.cmbMenu()->currentText(), "MENU_1");
        EXPECT_EQ(e.CurrentMenu(), 1);

        // Rename keeps every name of the design unique too.
        NewName(e, "STRING_1", e.cmdRename());
        NewName(e, "MENU_OTHER", e.cmdRename());
        NewName(e, "MENU_2", e.cmdRename());
        // Renaming a menu to its own name changes nothing and posts no message.
        NewName(e, "MENU_1", e.cmdRename());  // its own name: nothing
        // A name that differs only in case is taken as a distinct name.
        NewName(e, "menu_1", e.cmdRename());  // another case is another name
        EXPECT_EQ(e.MenuNames().at(1), "menu_1");
    });
    const QString taken = "This name is being used by another object.  Please choose another";
    EXPECT_EQ(Messages(), (QStringList{
                              "The name you have entered contains illegal characters or starts with a number.  Names "
                              "must start with a letter or underscore, and contain only letters, numbers and "
                              "underscores",
                              taken, taken, taken, taken, taken, taken, taken}));
    // Every message posted in this test is titled Invalid Name.
    for (const auto& m : platform.ui.messages) EXPECT_EQ(m.title, "Invalid Name");
    EXPECT_EQ(MenuNames(1), (QStringList{"MENU_1", "MENU_2"})) << "cancelled: the form keeps its menus";
}

TEST_F(MenuEditorTest, CopiesAreIndependentAndDeletingMovesTheLastMenuUp) {
    LoadTwoForms();
    Edit([&](frmMenu& e) {
        Pick(e, "MENU_1");
        // Copy makes a new current menu named from the box, holding a copy of the current menu's
        // items.
        NewName(e, "MENU_COPY", e.cmdCopy());
        EXPECT_EQ(e.cmbMenu()->currentText(), "MENU_COPY");
        EXPECT_EQ(e.txtNewName()->text(), "MENU_COPY");
        EXPECT_EQ(Texts(e.lbItems()), QStringList{"Open"});
        // Close goes into the copy only; MENU_1 still shows just Open.
        AddItem(e, "Close");
        Pick(e, "MENU_1");
        EXPECT_EQ(Texts(e.lbItems()), QStringList{"Open"});

        Pick(e, "MENU_1");
        // Deleting MENU_1 moves the last menu, MENU_COPY, into its place, clears the combo's
        // selection and hides the preview.
        e.cmdDelete()->click();
        EXPECT_EQ(e.MenuNames(), (QStringList{"", "MENU_COPY", "MENU_2"}));
        EXPECT_EQ(e.cmbMenu()->currentIndex(), -1);
        EXPECT_FALSE(e.ctlSampleMenu()->isVisible());
        e.cmdOK()->click();
    });
    // OK stored MENU_COPY before MENU_2 with the copy's two items; FORM_2 is untouched.
    EXPECT_EQ(MenuNames(1), (QStringList{"MENU_COPY", "MENU_2"}));
    EXPECT_EQ(MenuItems(1).at(1), (QStringList{"", "Open", "Close"}));
    EXPECT_EQ(MenuNames(2), QStringList{"MENU_OTHER"});
}

TEST_F(MenuEditorTest, ItemsAreAddedUpToTwelveMovedSortedAndRemoved) {
    LoadTwoForms();
    Edit([&](frmMenu& e) {
        Pick(e, "MENU_2");
        // " Save " is trimmed to Save, "save" differs in case and is added, "Save" is refused as a
        // duplicate, and the blank item is passed over, leaving the box empty.
        AddItem(e, " Save ");
        AddItem(e, "save");
        AddItem(e, "Save");
        AddItem(e, "   ");
        EXPECT_EQ(e.txtNewItem()->text(), "");
        // keyClicks types into the box as a user would before Add is pressed.
        QTest::keyClicks(e.txtNewItem(), "Zoo");
        e.cmdAdd()->click();
        AddItem(e, "apple");
        EXPECT_EQ(Texts(e.lbItems()), (QStringList{"Save", "save", "Zoo", "apple"}));
        EXPECT_EQ(e.ItemLists().at(2), (QStringList{"", "Save", "save", "Zoo", "apple"}));

        e.lbItems()->setCurrentRow(0);
        // Move up on the first row and move down on the last change nothing.
        e.cmdMoveUp()->click();
        e.lbItems()->setCurrentRow(3);
        e.cmdMoveDown()->click();
        EXPECT_EQ(Texts(e.lbItems()), (QStringList{"Save", "save", "Zoo", "apple"}));
        // Moving apple up swaps it with Zoo, and the current row follows it to 2.
        e.cmdMoveUp()->click();  // apple over Zoo
        EXPECT_EQ(e.lbItems()->currentRow(), 2);
        e.lbItems()->setCurrentRow(0);
        e.cmdMoveDown()->click();
        // Moving Save down swaps it with save; ItemLists keeps its empty element 0 and the preview
        // follows each move.
        EXPECT_EQ(e.ItemLists().at(2), (QStringList{"", "save", "Save", "apple", "Zoo"}));
        EXPECT_EQ(e.ctlSampleMenu()->Captions(), (QStringList{"save", "Save", "apple", "Zoo"}));

        // Sort orders case-sensitively, capitals first: Save, Zoo, apple, save.
        e.cmdSort()->click();
        EXPECT_EQ(Texts(e.lbItems()), (QStringList{"Save", "Zoo", "apple", "save"}));
        EXPECT_EQ(e.ItemLists().at(2), (QStringList{"", "Save", "Zoo", "apple", "save"}));

        // Eight more items take the menu from 4 to 12, the limit; the 13th is refused and its text
        // stays in the box.
        for (int i = 5; i <= 12; ++i) AddItem(e, QString::number(i));
        EXPECT_EQ(e.lbItems()->count(), 12);
        AddItem(e, "13");
        EXPECT_EQ(e.lbItems()->count(), 12);
        EXPECT_EQ(e.txtNewItem()->text(), "13");

        e.lbItems()->setCurrentRow(1);
        // Removing row 1, Zoo, leaves no row current, so the next Remove does nothing.
        e.cmdRemove()->click();
        EXPECT_EQ(e.ItemLists().at(2).mid(1, 3), (QStringList{"Save", "apple", "save"}));
        e.cmdRemove()->click();  // no entry selected any more
        EXPECT_EQ(e.lbItems()->count(), 11);
        // Remove All leaves only element 0; the empty menu stays current, so the preview stays
        // shown at 360 twips wide.
        e.cmdRemoveAll()->click();
        EXPECT_EQ(e.ItemLists().at(2), QStringList{""});
        EXPECT_DOUBLE_EQ(e.ctlSampleMenu()->PCWidth(), 360);
        EXPECT_TRUE(e.ctlSampleMenu()->isVisible());
        AddItem(e, "Last");
        e.cmdOK()->click();
    });
    EXPECT_EQ(Messages(), (QStringList{"Duplicate items not allowed", "Maximum number of items reached"}));
    EXPECT_EQ(platform.ui.messages[0].title, "Menu Editor");
    EXPECT_EQ(platform.ui.messages[1].title, "Limit reached");
    // After OK, MENU_2 holds only Last.
    EXPECT_EQ(MenuItems(1).at(2), (QStringList{"", "Last"}));
}

TEST_F(MenuEditorTest, AMenuReadWithMoreThanTwelveItemsOpensWholeAndGrowsNoFurther) {
    LoadTwoForms();
    QStringList many;
    for (int i = 1; i <= 14; ++i) many << QStringLiteral("Item %1").arg(i);
    // A menu read with 14 items opens whole and keeps all 14 on OK, but Add is refused at 14 and
    // again at 13 after one removal.
    AddMenu("FORM_1", "MENU_LONG", many);
    Edit([&](frmMenu& e) {
        EXPECT_EQ(Texts(e.lbItems()), many);
        EXPECT_EQ(e.ctlSampleMenu()->Captions(), many);
        AddItem(e, "One more");
        EXPECT_EQ(e.lbItems()->count(), 14);
        e.lbItems()->setCurrentRow(0);
        e.cmdRemove()->click();
        AddItem(e, "One more");
        EXPECT_EQ(e.lbItems()->count(), 13);
        e.cmdOK()->click();
    });
    EXPECT_EQ(Messages(), QStringList(2, "Maximum number of items reached"));
    EXPECT_EQ(MenuItems(1).at(3).size(), 14);
}

TEST_F(MenuEditorTest, OkStoresTheMenusAndRenumbersCancelLeavesThemAsTheyWere) {
    LoadTwoForms();
    // GetMenus' third argument returns each menu's id, kept here as the base to compare.
    QVector<int32_t> idsBefore;
    MenuItemLists items;
    QStringList names;
    Form(1)->GetMenus(items, names, &idsBefore);
    Edit([&](frmMenu& e) {
        NewName(e, "MENU_NEW", e.cmdNew());
        AddItem(e, "Help");
        Pick(e, "MENU_1");
        e.cmdRemoveAll()->click();
        // Cancel discards both the new menu and the emptying of MENU_1: names, items and ids are
        // as before.
        e.cmdCancel()->click();
    });
    QVector<int32_t> ids;
    Form(1)->GetMenus(items, names, &ids);
    EXPECT_EQ(names, (QStringList{"", "MENU_1", "MENU_2"}));
    EXPECT_EQ(items.at(1), (QStringList{"", "Open"}));
    EXPECT_EQ(ids, idsBefore);

    // OK after no change stores the same menus again, numbered afresh.
    Edit([](frmMenu& e) { e.cmdOK()->click(); });
    Form(1)->GetMenus(items, names, &ids);
    EXPECT_EQ(names, (QStringList{"", "MENU_1", "MENU_2"}));
    EXPECT_EQ(ids, idsBefore);

    Edit([&](frmMenu& e) {
        NewName(e, "MENU_NEW", e.cmdNew());
        AddItem(e, "Help");
        e.cmdOK()->click();
    });
    Form(1)->GetMenus(items, names, &ids);
    EXPECT_EQ(names, (QStringList{"", "MENU_1", "MENU_2", "MENU_NEW"}));
    EXPECT_EQ(items.at(3), (QStringList{"", "Help"}));
    EXPECT_EQ(ids, (QVector<int32_t>{0, 2, 3, 4})) << "two forms first, then the menus in order";
    // The design now counts MENU_NEW as a taken name.
    EXPECT_FALSE(screen.IsNewNameUnique(QString(), "MENU_NEW"));
    EXPECT_TRUE(TakeEvents().isEmpty()) << "a menu edit raises no event";
    EXPECT_TRUE(Messages().isEmpty());
}

// The preview's box is open inside: the form's picture shows through it
// around the items, and only its border and the items are drawn over it.
TEST_F(MenuEditorTest, TheFormShowsThroughThePreviewsBox) {
    DrawForm();
    Edit([](frmMenu& e) {
        NewName(e, "MENU_1", e.cmdNew());
        AddItem(e, "Open");
        auto* view = e.findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        const ctlKiroMenu* preview = e.ctlSampleMenu();
        ASSERT_TRUE(preview->isVisible());
        const QRectF box = preview->sceneBoundingRect();
        // Above the item's label (120 twips down) and clear of the border (10 to 40).
        const QPointF inside(box.center().x(), box.top() + 75);
        const QPointF border(box.left() + 25, box.center().y());
        // Maps a scene point into the view's coordinates and reads that pixel of a grab.
        const auto pixel = [view](const QImage& image, QPointF at) { return image.pixelColor(view->mapFromScene(at)); };
        // The view is grabbed with the preview and again with it hidden, so a pixel equal in both
        // shows the form rather than the preview.
        const QImage shown = view->grab().toImage();
        e.ctlSampleMenu()->setVisible(false);
        const QImage form = view->grab().toImage();
        // Inside the box the shown pixel matches the form's, which is not white, so the box is
        // left unfilled.
        EXPECT_EQ(pixel(shown, inside), pixel(form, inside));
        EXPECT_NE(pixel(form, inside), QColor(Qt::white)) << "the form's body";
        // On the border the preview draws black where the form alone is not black.
        EXPECT_EQ(pixel(shown, border), QColor(Qt::black));
        EXPECT_NE(pixel(form, border), QColor(Qt::black));
        e.cmdCancel()->click();
    });
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
