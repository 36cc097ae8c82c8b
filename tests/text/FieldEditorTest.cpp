// The Field Editor, opened from a field's text line as the user opens it.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/frmField.h"
#include "platform/Ui.h"

using namespace kinds_test;

namespace {

// Fixture that creates a field through the kinds registry, gives it the shared holder and places
// it in a scene so that mouse events can reach it; each test starts with a fresh field.
class FieldEditorTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        // CreateKindInstance returns the base type; the cast depends on ObjType::Field producing a
        // ctlKiroField, and from here the unique_ptr owns it.
        field.reset(static_cast<ctlKiroField*>(CreateKindInstance(ObjType::Field)));
        field->SetHolder(&holder);
        scene.addItem(field.get());
    }
    // QGraphicsScene deletes any items it still holds when it is destroyed, so the field leaves
    // the scene first and is owned only by the unique_ptr.
    void TearDown() override { scene.removeItem(field.get()); }

    // Right-clicks the first text line, chooses "Edit Field..." and runs the
    // editor with script; false when no editor came up.
    bool Edit(const std::function<int(frmField&)>& script) {
        // Set only inside the queued dialog script, so it stays false if no popup choice opened a
        // dialog or the dialog that opened was not a frmField.
        bool ran = false;
        // Queues index 0 for the next popup; FieldTest shows that its only entry is "Edit
        // Field...".
        platform.ui.popupChoices.push_back(0);
        // The lambda captures ran and the fixture by reference, which holds because sendEvent
        // below delivers the press synchronously, before Edit returns.
        platform.ui.dialogScripts.push_back([&](QDialog& dialog) {
            auto* editor = qobject_cast<frmField*>(&dialog);
            // Any other dialog class is rejected without setting ran, so Edit reports false.
            if (editor == nullptr) return int(QDialog::Rejected);
            ran = true;
            // The editor must already be bound to this field when the script runs.
            EXPECT_EQ(editor->ctlSourceObject, field.get());
            return script(*editor);
        });
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::RightButton);
        press.setButtons(Qt::RightButton);
        press.setPos(QPointF(4 * field->Scale(), 4 * field->Scale()));
        scene.sendEvent(field.get(), &press);
        return ran;
    }
    // Replaces the whole box text, clicks the given button and returns the dialog's result code,
    // so a script can finish with one call.
    static int Type(frmField& editor, const QString& text, QPushButton* button) {
        editor.txtText()->setPlainText(text);
        button->click();
        return editor.result();
    }

    // Declared before field, so field is destroyed first.
    QGraphicsScene scene;
    std::unique_ptr<ctlKiroField> field;
};

// Fixed designer geometry: equal minimum and maximum sizes keep the window from being resized, and
// none of the title-bar buttons or the system menu may be present.
TEST_F(FieldEditorTest, TheWindowIsLaidOutAsDesigned) {
    frmField editor;
    EXPECT_EQ(editor.windowTitle(), "Field Editor");
    EXPECT_EQ(editor.size(), QSize(384, 119));
    EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
    EXPECT_FALSE(editor.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    // A fresh editor has no source field and shows placeholder text, which is also the new field's
    // default text.
    EXPECT_EQ(editor.ctlSourceObject, nullptr);
    EXPECT_EQ(editor.Label1()->text(), "Field Text");
    EXPECT_EQ(editor.Label1()->pos(), QPoint(8, 8));
    EXPECT_EQ(editor.txtText()->geometry(), QRect(8, 24, 281, 89));
    EXPECT_EQ(editor.txtText()->toPlainText(), "Field Text");
    EXPECT_EQ(editor.cmdOK()->text(), "OK");
    EXPECT_EQ(editor.cmdOK()->geometry(), QRect(296, 56, 81, 25));
    EXPECT_EQ(editor.cmdCancel()->text(), "Cancel");
    EXPECT_EQ(editor.cmdCancel()->geometry(), QRect(296, 88, 81, 25));
}

// Each typed line feed is stored as CR LF, and the limit of 3 rises to the stored length: 3 + 2 +
// 4 + 2 + 2 + 1 = 14.
TEST_F(FieldEditorTest, OkStoresTheLinesWithCrLfAndRaisesTheLimit) {
    field->SetKiroText(QStringLiteral("abc"));
    field->SetKiroMaxNumChars(3);
    ASSERT_TRUE(Edit([](frmField& editor) {
        EXPECT_EQ(editor.txtText()->toPlainText(), "abc");
        return Type(editor, QStringLiteral("abc\ndefg\n\nh"), editor.cmdOK());
    }));
    EXPECT_EQ(field->KiroText(), "abc\r\ndefg\r\n\r\nh");
    EXPECT_EQ(field->KiroMaxNumChars(), 14);
    EXPECT_EQ(field->Preview().lines, (QStringList{"abc", "defg", "", "h"}));

    QStringList block;
    // In the resource block each CR LF is written as "/r".
    ASSERT_TRUE(field->ReturnResourceFileText(block));
    EXPECT_TRUE(block.contains("(S)FIELD_TEXT=abc/rdefg/r/rh"));

    // Unchanged, and empty: one empty line.
    ASSERT_TRUE(Edit([](frmField& editor) { return Type(editor, editor.txtText()->toPlainText(), editor.cmdOK()); }));
    EXPECT_EQ(field->KiroText(), "abc\r\ndefg\r\n\r\nh");
    // An empty box clears the text, but the preview still holds one empty line.
    ASSERT_TRUE(Edit([](frmField& editor) { return Type(editor, QString(), editor.cmdOK()); }));
    EXPECT_EQ(field->KiroText(), "");
    EXPECT_EQ(field->Preview().lines, QStringList{""});
    EXPECT_TRUE(Messages().isEmpty());
}

// Breaks at the start and the end of a text are kept, in the box and back in
// the field, and written as "/r" where they stand.
TEST_F(FieldEditorTest, OkKeepsBreaksAtTheEdgesOfTheText) {
    // Breaks at both ends survive the round trip through the box unchanged.
    field->SetKiroText(QStringLiteral("\r\nRegards, the team\r\n"));
    ASSERT_TRUE(Edit([](frmField& editor) { return Type(editor, editor.txtText()->toPlainText(), editor.cmdOK()); }));
    EXPECT_EQ(field->KiroText(), "\r\nRegards, the team\r\n");
    ASSERT_TRUE(Edit([](frmField& editor) { return Type(editor, QStringLiteral("\n\nTwo lines\n"), editor.cmdOK()); }));
    EXPECT_EQ(field->KiroText(), "\r\n\r\nTwo lines\r\n");
    // The two leading breaks each give an empty preview line; the trailing one adds none.
    EXPECT_EQ(field->Preview().lines, (QStringList{"", "", "Two lines"}));
    QStringList block;
    ASSERT_TRUE(field->ReturnResourceFileText(block));
    EXPECT_TRUE(block.contains("(S)FIELD_TEXT=/r/rTwo lines/r"));
    EXPECT_TRUE(Messages().isEmpty());
}

// The main window takes input again however the editor closes.
TEST_F(FieldEditorTest, EveryWayOutEnablesTheMainWindow) {
    // Each way pairs a label for failure output with an action that closes an editor that is
    // already shown.
    struct Way {
        const char* what;
        std::function<void(frmField&)> close;
    };
    const Way ways[] = {
        {"OK", [](frmField& e) { e.cmdOK()->click(); }},
        {"Cancel", [](frmField& e) { e.cmdCancel()->click(); }},
        {"Escape", [](frmField& e) { QTest::keyClick(e.txtText(), Qt::Key_Escape); }},
        {"the close box", [](frmField& e) { e.close(); }},
    };
    QWidget mainWindow;
    // The main window becomes the dialogs' parent; it is disabled before each run and must be
    // enabled again afterwards, whichever way closed the editor.
    plat::SetDialogParent(&mainWindow);
    for (const Way& way : ways) {
        mainWindow.setEnabled(false);
        ASSERT_TRUE(Edit([&way](frmField& editor) {
            editor.show();
            way.close(editor);
            // Every way must hide the editor before the script returns its result.
            EXPECT_FALSE(editor.isVisible()) << way.what;
            return editor.result();
        }));
        EXPECT_TRUE(mainWindow.isEnabled()) << way.what;
    }
    // Cleared so that later dialogs do not get the local widget, about to be destroyed, as their
    // parent.
    plat::SetDialogParent(nullptr);
    // Only the OK way stores anything, and it stores the text the editor opened with, so the
    // default text remains.
    EXPECT_EQ(field->KiroText(), "Field Text");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldEditorTest, CancelLeavesTheField) {
    field->SetKiroText(QStringLiteral("kept"));
    ASSERT_TRUE(Edit([](frmField& editor) { return Type(editor, QStringLiteral("new\ntext"), editor.cmdCancel()); }));
    EXPECT_EQ(field->KiroText(), "kept");
    // Cancel also leaves the limit at its default of 256.
    EXPECT_EQ(field->KiroMaxNumChars(), 256);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldEditorTest, OkRefusesTextTheFileWouldNotGiveBackAndStaysOpen) {
    field->SetKiroText(QStringLiteral("kept"));
    // Each text breaks one file rule that FieldTextProblem names: a "//", a trailing blank, a "/"
    // before a break (which reads as "//"), a literal "/r", and a character the device set cannot
    // hold.
    const QString refused[] = {QStringLiteral("a // b"),
                               QStringLiteral("trailing blank "), QStringLiteral("line/\nnext"),
                               QStringLiteral("a/rb"), QStringLiteral("\u20ac")};
    for (const QString& text : refused) {
        platform.ui.messages.clear();
        ASSERT_TRUE(Edit([&text](frmField& editor) {
            // On refused text, OK leaves the result at Rejected and keeps the box contents; the
            // second Type then closes the dialog through Cancel.
            const int afterOk = Type(editor, text, editor.cmdOK());
            EXPECT_EQ(afterOk, int(QDialog::Rejected)) << "the dialog stays open";
            EXPECT_EQ(editor.txtText()->toPlainText(), text) << "the text stays for mending";
            return Type(editor, text, editor.cmdCancel());
        }));
        // Exactly one message per text, the refusal itself; the Cancel that follows raises none.
        ASSERT_EQ(platform.ui.messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(platform.ui.messages[0].title, "Field Editor");
        EXPECT_TRUE(platform.ui.messages[0].text.endsWith("Please change the text."));
        EXPECT_EQ(field->KiroText(), "kept");
    }
}

}  // namespace
