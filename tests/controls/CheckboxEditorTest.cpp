// The Checkbox Editor, driven through its widgets: its layout, the worked
// example of three checkboxes, OK and Cancel, and the main window that waits
// while it is open and takes input again however it closes.

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "PictureControlsFixture.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/frmCheckbox.h"
#include "app/defs/TwipGeometry.h"

using namespace picture_controls_test;

namespace {

// A row of the table: a name and its flags from element 1 (element 0 unused).
RelatedCheckboxRow Row(const QString& name, std::initializer_list<bool> flags) {
    QVariantList list{false};
    for (bool flag : flags) list << flag;
    return {name, list};
}

class CheckboxEditorTest : public PictureControlsTest {
protected:
    void SetUp() override {
        PictureControlsTest::SetUp();
        plat::SetDialogParent(&mainWindow);
    }
    void TearDown() override {
        if (frmCheckbox* editor = frmCheckbox::OpenEditor()) editor->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SetDialogParent(nullptr);
        PictureControlsTest::TearDown();
    }

    // Opens the editor as the form's "Set Related Checkboxes..." does.
    frmCheckbox* Open() {
        form.EditRelatedCheckboxes();
        frmCheckbox* editor = frmCheckbox::OpenEditor();
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // The items of the right-hand list as "name" or "name*" when checked.
    static QStringList Items(const frmCheckbox& editor) {
        QStringList items;
        for (int i = 0; i < editor.lbCheckboxes()->count(); ++i) {
            const QListWidgetItem* item = editor.lbCheckboxes()->item(i);
            items << item->text() + (item->checkState() == Qt::Checked ? "*" : "");
        }
        return items;
    }
    static QStringList Names(const frmCheckbox& editor) {
        QStringList names;
        for (int i = 0; i < editor.cmbCheckbox()->count(); ++i) names << editor.cmbCheckbox()->itemText(i);
        return names;
    }
    // As the user checks or clears an item.
    static void Check(frmCheckbox& editor, int item, bool checked) {
        editor.lbCheckboxes()->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    static QVariantList Flags(const RelatedCheckboxTable& table, int row) { return table.at(row).second.toList(); }

    QWidget mainWindow;
    ctlKiroForm form;
};

TEST_F(CheckboxEditorTest, TheEditorIsLaidOutAsItsFormGivesIt) {
    frmCheckbox editor;
    EXPECT_EQ(editor.windowTitle(), "Checkbox Editor");
    EXPECT_EQ(editor.size(), QSize(TwipsToPx(5490), TwipsToPx(3195)));
    EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
    EXPECT_FALSE(editor.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(editor.Label1()->text(), "Checkbox");
    EXPECT_EQ(editor.Label1()->pos(), TwipRect(120, 120, 0, 0).topLeft());
    EXPECT_EQ(editor.cmbCheckbox()->geometry(), TwipRect(120, 360, 1935, 315));
    EXPECT_FALSE(editor.cmbCheckbox()->isEditable());
    EXPECT_EQ(editor.Label2()->text(), "Related Checkboxes");
    EXPECT_EQ(editor.Label2()->pos(), TwipRect(2160, 120, 0, 0).topLeft());
    EXPECT_EQ(editor.lbCheckboxes()->geometry(), TwipRect(2160, 360, 2055, 2760));
    EXPECT_EQ(editor.cmdOK()->text(), "OK");
    EXPECT_EQ(editor.cmdOK()->geometry(), TwipRect(4320, 2280, 1095, 375));
    EXPECT_EQ(editor.cmdCancel()->text(), "Cancel");
    EXPECT_EQ(editor.cmdCancel()->geometry(), TwipRect(4320, 2760, 1095, 375));
    EXPECT_EQ(editor.objSource, nullptr);
    EXPECT_EQ(editor.Table().size(), 1);  // no rows
}

TEST_F(CheckboxEditorTest, WithoutCheckboxesBothListsAreEmptyAndOKStoresNoRows) {
    for (QPushButton* (frmCheckbox::*button)() const : {&frmCheckbox::cmdOK, &frmCheckbox::cmdCancel}) {
        frmCheckbox* editor = Open();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->isModal());
        EXPECT_EQ(editor->objSource, &form);
        EXPECT_EQ(editor->cmbCheckbox()->count(), 0);
        EXPECT_EQ(editor->lbCheckboxes()->count(), 0);
        QTest::mouseClick((editor->*button)(), Qt::LeftButton);
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(frmCheckbox::OpenEditor(), nullptr);
        EXPECT_EQ(form.RelatedCheckboxes().size(), 1);
    }
}

TEST_F(CheckboxEditorTest, TheWorkedExampleOfThreeCheckboxes) {
    // A, B and C in this order, A related to C only (in A's row alone).
    form.SetRelatedCheckboxes({RelatedCheckboxRow(), Row("A", {false, false, true}), Row("B", {false, false, false}),
                               Row("C", {false, false, false})});
    frmCheckbox* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Names(*editor), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(editor->cmbCheckbox()->currentText(), "A");
    EXPECT_EQ(editor->CurrentRow(), 1);
    EXPECT_EQ(Items(*editor), (QStringList{"B", "C*"}));
    // Showing A's relations records them both ways.
    EXPECT_EQ(Flags(editor->Table(), 3), (QVariantList{false, true, false, false}));

    // Checking B records the relation in A's row and in B's row.
    Check(*editor, 0, true);
    EXPECT_EQ(Flags(editor->Table(), 1), (QVariantList{false, false, true, true}));
    EXPECT_EQ(Flags(editor->Table(), 2), (QVariantList{false, true, false, false}));

    editor->cmbCheckbox()->setCurrentIndex(1);
    EXPECT_EQ(editor->CurrentRow(), 2);
    EXPECT_EQ(Items(*editor), (QStringList{"A*", "C"}));
    editor->cmbCheckbox()->setCurrentIndex(2);
    EXPECT_EQ(Items(*editor), (QStringList{"A*", "B"}));
    Check(*editor, 1, true);  // C and B
    Check(*editor, 0, false);  // C and A no more
    EXPECT_EQ(Flags(editor->Table(), 1), (QVariantList{false, false, true, false}));
    EXPECT_EQ(Flags(editor->Table(), 2), (QVariantList{false, true, false, true}));
    EXPECT_EQ(Flags(editor->Table(), 3), (QVariantList{false, false, true, false}));

    // The form's table changes only through OK.
    EXPECT_EQ(Flags(form.RelatedCheckboxes(), 1), (QVariantList{false, false, false, true}));
    const RelatedCheckboxTable edited = editor->Table();
    QTest::mouseClick(editor->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(form.RelatedCheckboxes(), edited);
    EXPECT_TRUE(mainWindow.isEnabled());

    // Opened again: afresh, on the stored table, with the first checkbox chosen.
    editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Items(*editor), (QStringList{"B*", "C"}));
    Check(*editor, 1, true);
    QTest::mouseClick(editor->cmdCancel(), Qt::LeftButton);
    EXPECT_EQ(form.RelatedCheckboxes(), edited);
}

TEST_F(CheckboxEditorTest, RelationRowsShorterOrMissingAreTolerated) {
    form.SetRelatedCheckboxes({RelatedCheckboxRow(), Row("A", {false, true}), {"B", QVariant()},
                               Row("C", {true, false, false, true, true})});
    frmCheckbox* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Items(*editor), (QStringList{"B*", "C"}));
    Check(*editor, 1, true);  // A and C: A's row grows to hold C
    EXPECT_EQ(Flags(editor->Table(), 1), (QVariantList{false, false, true, true}));
    editor->cmbCheckbox()->setCurrentIndex(1);  // B, whose row was missing
    EXPECT_EQ(Items(*editor), (QStringList{"A*", "C"}));
    EXPECT_EQ(Flags(editor->Table(), 2), (QVariantList{false, true}));
    editor->cmbCheckbox()->setCurrentIndex(2);  // C, whose row is longer than the table
    EXPECT_EQ(Items(*editor), (QStringList{"A*", "B"}));
    QTest::mouseClick(editor->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(form.RelatedCheckboxes().size(), 4);
}

TEST_F(CheckboxEditorTest, TheMainWindowTakesInputAgainHoweverTheEditorCloses) {
    const std::function<void(frmCheckbox&)> ways[] = {
        [](frmCheckbox& e) { e.close(); },
        [](frmCheckbox& e) { QTest::keyClick(&e, Qt::Key_Escape); },
        [](frmCheckbox& e) { e.reject(); },
    };
    for (const auto& close : ways) {
        frmCheckbox* editor = Open();
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(mainWindow.isEnabled());
        QPointer<frmCheckbox> guard(editor);
        close(*editor);
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(frmCheckbox::OpenEditor(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "a closed editor goes";
    }

    // A second opening replaces the first; the form that went is never written.
    auto* gone = new ctlKiroForm;
    gone->EditRelatedCheckboxes();
    frmCheckbox* first = frmCheckbox::OpenEditor();
    frmCheckbox* second = Open();
    EXPECT_NE(first, second);
    delete gone;
    EXPECT_EQ(second->objSource, &form);
    QTest::mouseClick(second->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(mainWindow.isEnabled());
}

}  // namespace
