// The Popup Trigger Editor driven through its widgets, as "Edit List..."
// opens it on a popup trigger: adding, checking, removing, moving and
// sorting items, and OK and Cancel.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "ControlsFixture.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/frmPopupTrigger.h"

using namespace controls_test;

namespace {

class PopupTriggerEditor : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        popup = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
        popup->SetPCSize(2000, 600);
    }

    // Opens the editor from the popup trigger, runs script on it, and ends it
    // with the button script returns (null: the editor's own end).
    void Open(const std::function<QPushButton*(frmPopupTrigger&)>& script) {
        // The hook is installed before EditList so it is in place when the editor is raised.
        // Whatever the hook returns becomes the dialog's result, so clicking OK or Cancel decides
        // whether EditList applies the edited list to the popup trigger.
        platform.ui.onDialog = [script](QDialog& dialog) {
            auto& editor = dynamic_cast<frmPopupTrigger&>(dialog);
            // The editor is shown before the script runs so that the focus and key events the
            // script sends reach its widgets.
            editor.show();
            // With a null button nothing is clicked, and the result is whatever the editor itself
            // set.
            if (QPushButton* end = script(editor)) end->click();
            const int result = editor.result();
            editor.hide();
            return result;
        };
        popup->EditList();
    }

    // Renders each row as its check mark plus its text, so a whole list and its check compare in
    // one assertion. For example, a checked "Green" becomes "[x] Green".
    static QStringList Rows(const frmPopupTrigger& editor) {
        QStringList rows;
        for (int r = 0; r < editor.lbItems()->count(); ++r) {
            QListWidgetItem* item = editor.lbItems()->item(r);
            rows << (item->checkState() == Qt::Checked ? "[x] " : "[ ] ") + item->text();
        }
        return rows;
    }
    // Lists the top item choices. The tests show these as "0" up to one less than the row count,
    // and "0" alone when there are no rows.
    static QStringList Choices(const frmPopupTrigger& editor) {
        QStringList choices;
        for (int i = 0; i < editor.cmbTopItemNum()->count(); ++i) choices << editor.cmbTopItemNum()->itemText(i);
        return choices;
    }
    // Types the text and clicks Add, as a user would. Trimming, and refusing duplicates or invalid
    // text, are left to the editor.
    static void Add(frmPopupTrigger& editor, const QString& text) {
        editor.txtNewItem()->setText(text);
        editor.cmdAdd()->click();
    }

    std::unique_ptr<ctlKiroPopupTrigger> popup;
};

TEST_F(PopupTriggerEditor, OpensOnTheListItIsGiven) {
    // The leading null string is not a row, so three rows result. The selected index 1 counts from
    // Red, so Green is the checked row.
    ASSERT_TRUE(popup->SetList({QString(), "Red", "Green", "Blue"}, 1, 2));
    Open([](frmPopupTrigger& editor) {
        EXPECT_EQ(editor.windowTitle(), "Popup Trigger Editor");
        EXPECT_EQ(editor.size(), QSize(339, 219));
        EXPECT_EQ(editor.cmdOK()->geometry(), QRect(256, 152, 73, 25));
        EXPECT_EQ(editor.lbItems()->geometry(), QRect(152, 24, 97, 184));
        EXPECT_EQ(editor.cmdSort()->text(), "Sort Alphabetically");
        // Add is the default button, which is why Return in the new item box adds the item later
        // on.
        EXPECT_TRUE(editor.cmdAdd()->isDefault());
        EXPECT_EQ(Rows(editor), (QStringList{"[ ] Red", "[x] Green", "[ ] Blue"}));
        EXPECT_EQ(Choices(editor), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(editor.cmbTopItemNum()->currentText(), "2");
        EXPECT_EQ(editor.SelectedIndex(), 1);
        return editor.cmdCancel();
    });

    // Without items: an empty list, the single top item "0".
    auto empty = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
    // This hook neither shows the editor nor clicks a button; it rejects straight away.
    platform.ui.onDialog = [](QDialog& dialog) {
        auto& editor = dynamic_cast<frmPopupTrigger&>(dialog);
        EXPECT_EQ(editor.lbItems()->count(), 0);
        EXPECT_EQ(Choices(editor), QStringList{"0"});
        EXPECT_EQ(editor.SelectedIndex(), -1);
        return int(QDialog::Rejected);
    };
    empty->EditList();
    // Every raised dialog is recorded, so both openings are counted here.
    EXPECT_EQ(platform.ui.dialogs.size(), 2u);
}

TEST_F(PopupTriggerEditor, AddedItemsBecomeTheListOnOK) {
    Open([this](frmPopupTrigger& editor) {
        for (const char* item : {"Red", "Green", "Blue"}) Add(editor, item);
        // The list started with no checked row, so the first added row takes the check.
        EXPECT_EQ(Rows(editor), (QStringList{"[x] Red", "[ ] Green", "[ ] Blue"}));
        EXPECT_EQ(Choices(editor), (QStringList{"0", "1", "2"}));
        EXPECT_TRUE(editor.txtNewItem()->text().isEmpty());

        // Trimmed first, then refused as a duplicate; another letter case is another item.
        Add(editor, "  Green  ");
        // A refused item stays in the box, already trimmed. An accepted item is cleared from the
        // box instead.
        EXPECT_EQ(editor.txtNewItem()->text(), "Green");
        // Each Shown call returns only the messages shown since the previous call, as the next
        // check confirms. Each message is prefixed with the dialog title.
        EXPECT_EQ(Shown(), QStringList{"[Popup Trigger Editor] Duplicate items not allowed"});
        // Text the file would not read back as written.
        Add(editor, "a // b");
        EXPECT_EQ(Shown(), QStringList{"[Popup Trigger Editor] Invalid value"});
        // The duplicate test compares case by case, so "green" is accepted as a fourth row.
        Add(editor, "green");
        // Enter presses Add; with nothing typed it does nothing.
        editor.txtNewItem()->setText("   ");
        editor.txtNewItem()->setFocus();
        // The same Return event is sent twice: once with blanks in the box and once with text.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor.txtNewItem(), &enter);
        // Text of only blanks is refused silently, so the count stays at four.
        EXPECT_EQ(editor.lbItems()->count(), 4);
        editor.txtNewItem()->setText("Black");
        QApplication::sendEvent(editor.txtNewItem(), &enter);
        EXPECT_EQ(editor.lbItems()->count(), 5);

        // Checking a row unchecks the others; unchecking the checked row keeps it.
        editor.lbItems()->item(2)->setCheckState(Qt::Checked);
        EXPECT_EQ(Rows(editor).mid(0, 3), (QStringList{"[ ] Red", "[ ] Green", "[x] Blue"}));
        // Unchecking the only checked row is undone, so the list never ends up with no row checked
        // here.
        editor.lbItems()->item(2)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(Rows(editor)[2], "[x] Blue");
        EXPECT_EQ(editor.SelectedIndex(), 2);
        // Five rows give the choices "0" to "4", so "3" is one of them.
        editor.cmbTopItemNum()->setCurrentText("3");
        return editor.cmdOK();
    });
    // Items comes back with the leading null entry. The selected item and both text values follow
    // the checked row, Blue.
    EXPECT_EQ(popup->Items(), (QStringList{QString(), "Red", "Green", "Blue", "green", "Black"}));
    EXPECT_EQ(popup->KiroSelectedItem(), 2);
    EXPECT_EQ(popup->KiroTopItemNum(), 3);
    EXPECT_EQ(popup->CaptionText(), "Blue");
    EXPECT_EQ(popup->KiroText(), "Blue");
}

TEST_F(PopupTriggerEditor, RemovingChecksTheFirstRowAndShortensTheTopItems) {
    ASSERT_TRUE(popup->SetList({QString(), "Red", "Green", "Blue"}, 2, 2));
    Open([](frmPopupTrigger& editor) {
        // Remove works on the current row, not the checked one.
        editor.cmdRemove()->click();  // no current row: nothing
        EXPECT_EQ(editor.lbItems()->count(), 3);
        editor.lbItems()->setCurrentRow(1);
        editor.cmdRemove()->click();
        EXPECT_EQ(Rows(editor), (QStringList{"[x] Red", "[ ] Blue"}));
        EXPECT_EQ(Choices(editor), (QStringList{"0", "1"}));
        EXPECT_EQ(editor.cmbTopItemNum()->currentText(), "0");  // "2" went with the row
        // Removing the checked Green row moves the check to the first row.
        EXPECT_EQ(editor.SelectedIndex(), 0);
        editor.lbItems()->setCurrentRow(0);
        editor.cmdRemove()->click();
        editor.lbItems()->setCurrentRow(0);
        editor.cmdRemove()->click();
        EXPECT_EQ(editor.lbItems()->count(), 0);
        EXPECT_EQ(Choices(editor), QStringList{"0"});
        // An empty list leaves no row to check, so the selection becomes -1.
        EXPECT_EQ(editor.SelectedIndex(), -1);
        return editor.cmdCancel();
    });
    // Cancel left the popup trigger as it was.
    EXPECT_EQ(popup->KiroNumItems(), 3);
    EXPECT_EQ(popup->KiroSelectedItem(), 2);
    EXPECT_EQ(popup->CaptionText(), "Blue");

    // Remove All and OK: no items, no selection, an empty caption; the top item keeps its value.
    Open([](frmPopupTrigger& editor) {
        // Remove All empties the rows and reduces the top item choices to "0".
        editor.cmdRemoveAll()->click();
        EXPECT_EQ(editor.lbItems()->count(), 0);
        EXPECT_EQ(Choices(editor), QStringList{"0"});
        return editor.cmdOK();
    });
    EXPECT_EQ(popup->KiroNumItems(), 0);
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    EXPECT_EQ(popup->CaptionText(), "");
    // The stored top item is not reset when there are no items to show.
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    // OK on an empty list shows no message.
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PopupTriggerEditor, TheCheckTravelsWithItsItemWhenMovedOrSorted) {
    // Red, at index 2, is checked, and the top item is 1.
    ASSERT_TRUE(popup->SetList({QString(), "Green", "Blue", "Red"}, 2, 1));
    Open([](frmPopupTrigger& editor) {
        editor.lbItems()->setCurrentRow(0);
        editor.cmdMoveUp()->click();  // the first row goes no higher
        editor.lbItems()->setCurrentRow(2);
        editor.cmdMoveDown()->click();  // the last row goes no lower
        EXPECT_EQ(Rows(editor), (QStringList{"[ ] Green", "[ ] Blue", "[x] Red"}));

        // The current row is still 2 from the previous step. Moving Red up swaps it with Blue, and
        // the current row follows it to 1.
        editor.cmdMoveUp()->click();
        EXPECT_EQ(Rows(editor), (QStringList{"[ ] Green", "[x] Red", "[ ] Blue"}));
        EXPECT_EQ(editor.lbItems()->currentRow(), 1);
        EXPECT_EQ(editor.SelectedIndex(), 1);
        editor.lbItems()->setCurrentRow(0);
        // Moving Green down pushes Red up without Red being touched, and the selected index
        // follows Red from 1 to 0.
        editor.cmdMoveDown()->click();
        EXPECT_EQ(Rows(editor), (QStringList{"[x] Red", "[ ] Green", "[ ] Blue"}));
        EXPECT_EQ(editor.SelectedIndex(), 0);

        // Sorting keeps the check on Red, now last, and rebuilds the top item choices. The current
        // top item goes back from "1" to "0".
        editor.cmdSort()->click();
        EXPECT_EQ(Rows(editor), (QStringList{"[ ] Blue", "[ ] Green", "[x] Red"}));
        EXPECT_EQ(editor.SelectedIndex(), 2);
        EXPECT_EQ(Choices(editor), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(editor.cmbTopItemNum()->currentText(), "0");
        return editor.cmdOK();
    });
    EXPECT_EQ(popup->Items(), (QStringList{QString(), "Blue", "Green", "Red"}));
    EXPECT_EQ(popup->KiroSelectedItem(), 2);
    EXPECT_EQ(popup->KiroText(), "Red");
    EXPECT_EQ(popup->KiroTopItemNum(), 0);
}

TEST_F(PopupTriggerEditor, SortingPutsCapitalsFirstAndKeepsNoCheckWhenThereIsNone) {
    // Here the selection is -1 and the top item is 3.
    ASSERT_TRUE(popup->SetList({QString(), "beta", "Beta", "alpha", "Alpha"}, -1, 3));
    Open([](frmPopupTrigger& editor) {
        editor.cmdSort()->click();
        // The sort order matches comparing character codes, so every capital comes before any
        // lower case letter.
        EXPECT_EQ(Rows(editor), (QStringList{"[ ] Alpha", "[ ] Beta", "[ ] alpha", "[ ] beta"}));
        EXPECT_EQ(editor.SelectedIndex(), -1);
        return editor.cmdOK();
    });
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    // Even with no check, sorting reset the top item from 3 to 0.
    EXPECT_EQ(popup->KiroTopItemNum(), 0);
}

}  // namespace
