// The List Editor, driven through its widgets: how it opens, the items it
// adds, removes, moves and sorts, the check rule of the selected item, and
// what OK and Cancel leave in the list and in its form.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ListsFixture.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/text/frmList.h"
#include "platform/Ui.h"

using namespace lists_test;

namespace {

// Collects a combo box's entries in order, for comparing the top-item choices.
QStringList Choices(const QComboBox* combo) {
    QStringList choices;
    for (int i = 0; i < combo->count(); ++i) choices << combo->itemText(i);
    return choices;
}

class ListEditorTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // NewList names this list LIST_1, which the form and relation checks below rely on.
        list = NewList();
    }

    // An editor filled as a list opens it, shown so that Enter reaches Add.
    std::unique_ptr<frmList> Editor(const QStringList& items, int selected = -1, int maxNum = 10, int top = 0) {
        auto editor = std::make_unique<frmList>();
        // The arguments are the items, the selected index (-1 for none), the item limit and the
        // top item, in the order SetList takes them on a list.
        editor->SetList(Items(items), selected, maxNum, top);
        editor->show();
        return editor;
    }
    // Puts text in the new-item box and clicks Add, as a user would.
    static void Type(frmList& e, const QString& text) {
        e.txtNewItem()->setText(text);
        e.cmdAdd()->click();
    }
    // Makes a row current; its check box is left as it is.
    static void ClickRow(frmList& e, int row) { e.lbItems()->setCurrentRow(row); }

    // Three lists on one form: LIST_A, LIST_1 (the one edited), LIST_B.
    void PutOnForm() {
        a = NewList(QStringLiteral("LIST_A"));
        b = NewList(QStringLiteral("LIST_B"));
        // The order here, LIST_A, LIST_1, LIST_B, is the order in which the form reports related
        // lists and flags.
        for (ctlKiroList* l : {a.get(), list.get(), b.get()}) {
            form.EmbedObject(ObjType::List, l->KiroName(), l);
            l->ParentForm = &form;
        }
    }
    // Returns the form's relation flags for the named list, one per list in form order.
    QVector<bool> RelatedFlags(const QString& name) const {
        QStringList lists;
        QVector<bool> flags;
        form.GetRelatedListData(name, lists, flags);
        return flags;
    }

    ctlKiroForm form;
    std::unique_ptr<ctlKiroList> list, a, b;
};

TEST_F(ListEditorTest, OpensOnTheListsItemsSelectionLimitTopItemAndRelatedLists) {
    list->SetList(Items({"A", "B", "C"}), 1, 10, 2);
    // The callback runs while ShowListEditor has the dialog open, so the checks see the editor as
    // the list filled it.
    OnNextDialog<frmList>([&](frmList& e) {
        EXPECT_EQ(e.ctlSourceObject, list.get());
        EXPECT_EQ(RowTexts(e.lbItems()), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(CheckedRows(e.lbItems()), QVector<int>{1});
        EXPECT_EQ(e.SelectedIndex(), 1);
        // The top-item box offers one number per item, 0 to 2 for three items.
        EXPECT_EQ(Choices(e.cmbTopItemNum()), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(e.cmbTopItemNum()->currentText(), "2");
        EXPECT_EQ(e.txtMaxNum()->text(), "10");
        EXPECT_EQ(e.lbLists()->count(), 0) << "a list without a form has no related lists";
        EXPECT_EQ(e.size(), QSize(543, 215));
    });
    list->ShowListEditor();
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].windowTitle, "List Editor");

    // A new list on a form: nothing to show but the form's other lists, unchecked.
    auto fresh = NewList(QStringLiteral("LIST_NEW"));
    PutOnForm();
    form.EmbedObject(ObjType::List, fresh->KiroName(), fresh.get());
    fresh->ParentForm = &form;
    OnNextDialog<frmList>([&](frmList& e) {
        EXPECT_EQ(e.lbItems()->count(), 0);
        // An empty list still offers top item 0.
        EXPECT_EQ(Choices(e.cmbTopItemNum()), QStringList{"0"});
        EXPECT_EQ(e.txtMaxNum()->text(), "10");
        EXPECT_EQ(RowTexts(e.lbLists()), (QStringList{"LIST_A", "LIST_1", "LIST_B"}));
        EXPECT_TRUE(CheckedRows(e.lbLists()).isEmpty());
    });
    fresh->ShowListEditor();
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListEditorTest, AddingKeepsToTheLimitAndRefusesDuplicatesAndUnwritableText) {
    auto e = Editor({}, -1, 3);
    Type(*e, "Red");
    Type(*e, "Green");
    QTest::keyClicks(e->txtNewItem(), "Blue");
    QTest::keyClick(e->txtNewItem(), Qt::Key_Return);  // Enter presses Add
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Red", "Green", "Blue"}));
    EXPECT_TRUE(CheckedRows(e->lbItems()).isEmpty());
    EXPECT_EQ(Choices(e->cmbTopItemNum()), (QStringList{"0", "1", "2"}));
    // The fourth item is over the limit of 3: it is refused with a message and stays in the box.
    Type(*e, "Black");
    EXPECT_EQ(Messages(), QStringList{"Maximum number of items reached"});
    EXPECT_EQ(Titles(), QStringList{"Limit reached"});
    EXPECT_EQ(e->txtNewItem()->text(), "Black");

    // With a limit of 0, nothing can be added.
    auto none = Editor({}, -1, 0);
    Type(*none, "Red");
    EXPECT_EQ(none->lbItems()->count(), 0);

    platform.ui.messages.clear();
    auto d = Editor({"Green"});
    Type(*d, "green");        // letter case counts
    Type(*d, "  Green  ");    // the same once trimmed
    EXPECT_EQ(d->txtNewItem()->text(), "Green");
    Type(*d, "a // b");       // the file would cut it
    Type(*d, "   ");          // nothing to add
    // Of the four entries only green is added. The refused duplicate stays trimmed in the box, the
    // // text is refused as Invalid value, and blank input is dropped without a message.
    EXPECT_EQ(RowTexts(d->lbItems()), (QStringList{"Green", "green"}));
    EXPECT_EQ(Choices(d->cmbTopItemNum()), (QStringList{"0", "1"}));
    EXPECT_EQ(Messages(), (QStringList{"Duplicate items not allowed", "Invalid value"}));
    EXPECT_EQ(Titles(), (QStringList{"List Editor", "List Editor"}));
    EXPECT_EQ(d->txtNewItem()->text(), "");
}

TEST_F(ListEditorTest, OneCheckedRowIsTheSelectedItem) {
    auto e = Editor({"A", "B", "C"});
    // Checking a second row clears the first, so at most one row is checked and that row is the
    // selected index; unchecking it leaves -1.
    ToggleCheck(e->lbItems(), 0);
    ToggleCheck(e->lbItems(), 2);
    EXPECT_EQ(CheckedRows(e->lbItems()), QVector<int>{2});
    EXPECT_EQ(e->SelectedIndex(), 2);
    ToggleCheck(e->lbItems(), 2);
    EXPECT_TRUE(CheckedRows(e->lbItems()).isEmpty());
    EXPECT_EQ(e->SelectedIndex(), -1);

    // Removing a row leaves no item selected; without a current row nothing goes.
    ToggleCheck(e->lbItems(), 0);
    // With no current row, Remove does nothing.
    e->lbItems()->setCurrentItem(nullptr);
    e->cmdRemove()->click();
    EXPECT_EQ(e->lbItems()->count(), 3);
    ClickRow(*e, 1);
    e->cmbTopItemNum()->setCurrentIndex(2);
    // Removing B, the current row, also clears the check on A and drops top-item choice 2, so the
    // box falls back to 0.
    e->cmdRemove()->click();
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"A", "C"}));
    EXPECT_TRUE(CheckedRows(e->lbItems()).isEmpty());
    EXPECT_EQ(e->SelectedIndex(), -1);
    EXPECT_EQ(Choices(e->cmbTopItemNum()), (QStringList{"0", "1"}));
    EXPECT_EQ(e->cmbTopItemNum()->currentText(), "0") << "the shown choice went";

    // Remove All empties the list and leaves only top item 0.
    e->cmdRemoveAll()->click();
    EXPECT_EQ(e->lbItems()->count(), 0);
    EXPECT_EQ(Choices(e->cmbTopItemNum()), QStringList{"0"});
    EXPECT_EQ(e->SelectedIndex(), -1);
}

TEST_F(ListEditorTest, MovesAndSortingCarryTheCheckWithItsItem) {
    auto e = Editor({"Green", "Blue", "Red"}, 1, 5);
    ClickRow(*e, 0);
    e->cmdMoveUp()->click();  // the first row stays
    ClickRow(*e, 2);
    e->cmdMoveDown()->click();  // the last row stays
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Green", "Blue", "Red"}));

    ClickRow(*e, 1);
    // Moving Blue up takes its check with it: the check moves from row 1 to row 0, and Blue stays
    // current.
    e->cmdMoveUp()->click();
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Blue", "Green", "Red"}));
    EXPECT_EQ(e->lbItems()->currentRow(), 0);
    EXPECT_EQ(CheckedRows(e->lbItems()), QVector<int>{0});
    EXPECT_EQ(e->SelectedIndex(), 0);
    ClickRow(*e, 1);
    e->cmdMoveDown()->click();  // Green passes Red; the check stays on Blue
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Blue", "Red", "Green"}));
    EXPECT_EQ(e->SelectedIndex(), 0);
    ClickRow(*e, 0);
    // Moving the checked Blue down past Red carries the check to row 1.
    e->cmdMoveDown()->click();
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Red", "Blue", "Green"}));
    EXPECT_EQ(CheckedRows(e->lbItems()), QVector<int>{1});
    EXPECT_EQ(e->SelectedIndex(), 1);

    e->cmbTopItemNum()->setCurrentIndex(2);
    // Sorting orders the texts, moves the check with Blue to row 0 and resets the top item from 2
    // to 0.
    e->cmdSort()->click();
    EXPECT_EQ(RowTexts(e->lbItems()), (QStringList{"Blue", "Green", "Red"}));
    EXPECT_EQ(CheckedRows(e->lbItems()), QVector<int>{0});
    EXPECT_EQ(e->SelectedIndex(), 0);
    EXPECT_EQ(e->cmbTopItemNum()->currentText(), "0");
    EXPECT_EQ(Choices(e->cmbTopItemNum()), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(e->txtMaxNum()->text(), "10") << "whatever number was there before";
    EXPECT_EQ(e->ItemLimit(), 10);
}

TEST_F(ListEditorTest, OkChecksTheNumberOnDisplayAndHandsEverythingBack) {
    PutOnForm();
    list->SetList(Items({"Red", "Green"}), -1, 10, 0);
    QWidget mainWindow;
    plat::SetDialogParent(&mainWindow);
    // The main window is disabled before the dialog opens and is found enabled again once
    // ShowListEditor returns.
    mainWindow.setEnabled(false);
    OnNextDialog<frmList>([&](frmList& e) {
        // Each value is refused for being outside 0 to 65534, not a number, or written with an
        // exponent: the box is reset to 10 and the dialog stays open.
        for (const char* refused : {"-1", "65535", "many", "1e3"}) {
            e.txtMaxNum()->setText(QString::fromLatin1(refused));
            e.cmdOK()->click();
            EXPECT_EQ(e.txtMaxNum()->text(), "10") << refused;
            EXPECT_NE(e.result(), QDialog::Accepted) << refused;
        }
        EXPECT_EQ(Messages(), QStringList(4, "You must enter a number between 0 and 65534"));
        EXPECT_EQ(Titles(), QStringList(4, "Invalid value"));
        Type(e, "Blue");
        ToggleCheck(e.lbItems(), 2);
        e.cmbTopItemNum()->setCurrentIndex(1);
        ToggleCheck(e.lbLists(), 1);  // LIST_B
        // A number with blanks and a fraction is accepted and cut to 12.
        e.txtMaxNum()->setText(" 12.5 ");
        e.cmdOK()->click();
        EXPECT_EQ(e.txtMaxNum()->text(), "12");
    });
    list->ShowListEditor();
    plat::SetDialogParent(nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());

    QStringList items;
    int32_t selected = 0, maxNum = 0, top = 0;
    list->GetList(items, selected, maxNum, top);
    EXPECT_EQ(items, Items({"Red", "Green", "Blue"}));
    // Blue checked at index 2, the limit 12 and the top item 1 come back through GetList, and the
    // total follows the three items.
    EXPECT_EQ(QVector<int32_t>({selected, maxNum, top}), QVector<int32_t>({2, 12, 1}));
    EXPECT_EQ(list->KiroTotalNumItems(), 3);
    // The flags follow the form order LIST_A, LIST_1, LIST_B; row 1 of the editor's lists is
    // LIST_B because the edited list is not shown there.
    EXPECT_EQ(RelatedFlags("LIST_1"), (QVector<bool>{false, false, true}));
    EXPECT_EQ(RelatedFlags("LIST_A"), (QVector<bool>{false, false, false})) << "relations are one-way";
    QVector<int32_t> ids;
    b->SetKiroObjectID(8);
    // The ids are read when asked for, so B's id set after OK appears: 0 for the first slot, then
    // 8 for the only flagged list.
    form.GetRelatedListIDs("LIST_1", ids);
    EXPECT_EQ(ids, (QVector<int32_t>{0, 8}));
}

TEST_F(ListEditorTest, CancelLeavesTheListAndItsRelationsAsTheyWere) {
    PutOnForm();
    list->SetList(Items({"Red", "Green"}), 0, 4, 1);
    list->SetRelatedLists({"", "LIST_A", "LIST_B"}, {false, true, false});
    QStringList before;
    ASSERT_TRUE(list->ReturnResourceFileText(before));
    // Every change made in the dialog, namely the added item, the sort, the relation checks and
    // the clearing of all items, is discarded on Cancel.
    OnNextDialog<frmList>([&](frmList& e) {
        Type(e, "Blue");
        e.cmdSort()->click();
        ToggleCheck(e.lbLists(), 0);
        ToggleCheck(e.lbLists(), 1);
        e.cmdRemoveAll()->click();
        e.cmdCancel()->click();
    });
    list->ShowListEditor();
    QStringList after;
    ASSERT_TRUE(list->ReturnResourceFileText(after));
    // The written block and the relations match what they were before the editor opened.
    EXPECT_EQ(after, before);
    EXPECT_EQ(RelatedFlags("LIST_1"), (QVector<bool>{false, true, false}));
}

}  // namespace
