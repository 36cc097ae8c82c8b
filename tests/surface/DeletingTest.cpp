// Deleting objects and forms, the order of the deletions and their events,
// and closing the gap in a kind's array.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "surface/SelectionHandles.h"

using namespace surface_test;

namespace {

// Fixture for deletions; its helpers build a known starting layout and raise the Delete key as the
// scene would receive it.
class Deleting : public SurfaceTest {
protected:
    // A full-screen form with four strings embedded in order.
    void FormWithFourStrings() {
        DrawForm();
        for (int i = 0; i < 4; ++i) Draw(ObjType::String, Near(8, 8 + 6 * i), Near(22, 12 + 6 * i));
        // Discards the drawing's events so that each test sees only what its deletions raise.
        TakeEvents();
    }
    void PressDelete() {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // sendEvent delivers synchronously, so the key's effect is complete when PressDelete
        // returns.
        QApplication::sendEvent(screen.scene(), &key);
    }
};

TEST_F(Deleting, AFormGoesAfterItsObjectsFirstThenLastToSecond) {
    FormWithFourStrings();
    EXPECT_TRUE(screen.DeleteObject(ObjType::Form, "FORM_1"));
    // With the last string moving into each freed slot, always deleting the form's first embedded
    // string gives the order 1, 4, 3, 2. Every deletion raises SelectedObject(16,), and the form
    // itself goes last.
    EXPECT_EQ(TakeEvents(), QStringList({"DeletedObject(2,STRING_1)", "SelectedObject(16,)",
                                         "DeletedObject(2,STRING_4)", "SelectedObject(16,)",
                                         "DeletedObject(2,STRING_3)", "SelectedObject(16,)",
                                         "DeletedObject(2,STRING_2)", "SelectedObject(16,)",
                                         "DeletedObject(1,FORM_1)", "SelectedObject(16,)"}));
    EXPECT_EQ(screen.NumForms(), 0);
    EXPECT_EQ(screen.NumStrings(), 0);
    EXPECT_EQ(screen.CurrentDesignForm(), "");
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::None);
    // The freed names can be given out again.
    EXPECT_TRUE(screen.IsNewNameUnique("", "STRING_1"));
}

TEST_F(Deleting, EmptyingAFormRemovesExactlyItsObjects) {
    // Two strings of one name, the first in form B, the second in form A.
    screen.StartLoading();
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("A")));
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("B")));
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("SAME", 10, 10)));
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("SAME", 10, 30)));
    // Looked up by name, this embeds the first SAME in B.
    ASSERT_TRUE(screen.EmbedObjectInForm("B", ObjType::String, "SAME"));
    ctlKiroObject* ofA = Object(ObjType::String, 2);
    // Embedded through the form with its pointer, since a lookup by name would find the first SAME
    // again; ParentForm is set by hand to match.
    ASSERT_TRUE(Form(1)->EmbedObject(ObjType::String, "SAME", ofA));
    ofA->ParentForm = Form(1);
    screen.StopLoading();
    ctlKiroObject* ofB = Object(ObjType::String, 1);

    // Deleting A must remove the string it holds by pointer, not by name, or B's SAME would go
    // instead.
    ASSERT_TRUE(screen.DeleteObject(ObjType::Form, "A"));
    EXPECT_EQ(screen.NumStrings(), 1);
    EXPECT_EQ(Object(ObjType::String, 1), ofB);
    // B moved into the freed form slot 1, and its string still points to it.
    EXPECT_EQ(ofB->ParentForm, Form(1));
    QStringList embedded;
    ASSERT_TRUE(screen.GetEmbeddedObjectNamesFromForm("B", embedded));
    EXPECT_EQ(embedded, QStringList({"", "SAME"}));
}

TEST_F(Deleting, TheLastObjectOfAKindMovesIntoTheFreedSlot) {
    FormWithFourStrings();
    ctlKiroObject* third = Object(ObjType::String, 3);
    const QVector<int> thirdBounds = Bounds(third);
    // Leaves three strings, so the next deletion has a last one to move.
    screen.DeleteObject(ObjType::String, "STRING_4");  // the last: nothing moves
    ASSERT_TRUE(screen.DeleteObject(ObjType::String, "STRING_1"));
    EXPECT_EQ(Names(ObjType::String), QStringList({"", "STRING_3", "STRING_2"}));
    EXPECT_EQ(Object(ObjType::String, 1), third);
    EXPECT_EQ(third->iIndex, 1);
    EXPECT_EQ(Bounds(third), thirdBounds);
    EXPECT_TRUE(third->isVisible());  // it belongs to the current form
    // Ids follow the slots: the form keeps 0, the moved string takes 1, and STRING_2 keeps 2.
    EXPECT_EQ(third->KiroObjectID(), 1);
    EXPECT_EQ(Object(ObjType::String, 2)->KiroObjectID(), 2);
    QStringList embedded;
    screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded);
    EXPECT_EQ(embedded, QStringList({"", "STRING_3", "STRING_2"}));
    // The form still reaches the moved object, and can let it go.
    ASSERT_TRUE(screen.DeleteObject(ObjType::String, "STRING_3"));
    screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded);
    EXPECT_EQ(embedded, QStringList({"", "STRING_2"}));
}

TEST_F(Deleting, AMovedObjectOfAHiddenFormStaysHidden) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    screen.HideForm("FORM_1");
    DrawForm();
    Draw(ObjType::String, Near(8, 20), Near(22, 24));
    Draw(ObjType::String, Near(8, 30), Near(22, 34));
    // STRING_1 (first form, hidden) takes the place of... nothing: delete the
    // current form's first string, and the hidden form's string does not move.
    screen.HideForm("FORM_2");
    screen.ShowForm("FORM_1");
    ASSERT_TRUE(screen.DeleteObject(ObjType::String, "STRING_1"));
    EXPECT_EQ(Names(ObjType::String), QStringList({"", "STRING_3", "STRING_2"}));
    // Slot 1 now holds STRING_3 of the hidden FORM_2, and filling the slot must not show it.
    EXPECT_FALSE(Object(ObjType::String, 1)->isVisible());
}

TEST_F(Deleting, NothingToDeleteRaisesNothing) {
    DrawForm();
    TakeEvents();
    EXPECT_FALSE(screen.DeleteObject(ObjType::None, ""));
    EXPECT_FALSE(screen.DeleteObject(ObjType::Menu, "FORM_1"));
    // Names are compared with letter case, so form_1 finds nothing.
    EXPECT_FALSE(screen.DeleteObject(ObjType::Form, "form_1"));
    EXPECT_FALSE(screen.DeleteSelectedObject());
    // Not even a SelectedObject event is raised.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(screen.NumForms(), 1);
}

TEST_F(Deleting, TheSelectedObjectGoesWithItsHandles) {
    FormWithFourStrings();
    ASSERT_TRUE(screen.SelectObject(ObjType::String, "STRING_2"));
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::TopLeft));
    EXPECT_TRUE(screen.DeleteSelectedObject());
    EXPECT_EQ(TakeEvents(), QStringList({"DeletedObject(2,STRING_2)", "SelectedObject(16,)"}));
    // The handles are hidden together with the object, so none is left on an empty place.
    EXPECT_FALSE(screen.Handles().IsVisible(NodeHandle::TopLeft));
    EXPECT_EQ(screen.SelectedObjectRef(), nullptr);
    EXPECT_EQ(screen.SelectedObjectName(), "");
    EXPECT_EQ(screen.NumStrings(), 3);
}

TEST_F(Deleting, TheDeleteKeyDeletesAnObjectAtOnceAndAFormOnlyWhenConfirmed) {
    FormWithFourStrings();
    screen.SelectObject(ObjType::String, "STRING_3");
    PressDelete();
    EXPECT_EQ(screen.NumStrings(), 3);
    EXPECT_TRUE(platform.ui.messages.empty());
    EXPECT_EQ(TakeEvents(), QStringList({"DeletedObject(2,STRING_3)", "SelectedObject(16,)"}));

    screen.SelectObject(ObjType::Form, "FORM_1");
    // RecordingUi answers from this queue; without it the box's own default, Yes, would delete the
    // form.
    platform.ui.answers.push_back(plat::Answer::No);
    PressDelete();
    ASSERT_EQ(Messages(), QStringList{"Are you sure you want to delete this form and all embedded objects?"});
    EXPECT_EQ(platform.ui.messages[0].title, "Confirm Form Delete");
    EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(platform.ui.messages[0].defaultAnswer, plat::Answer::Yes);
    EXPECT_EQ(screen.NumForms(), 1);
    // A refused deletion raises no event.
    EXPECT_TRUE(events.isEmpty());

    platform.ui.answers.push_back(plat::Answer::Yes);
    PressDelete();
    EXPECT_EQ(screen.NumForms(), 0);
    EXPECT_EQ(screen.NumStrings(), 0);
    // The three remaining strings go first, so only the last two events are the form's.
    EXPECT_EQ(TakeEvents().last(2), QStringList({"DeletedObject(1,FORM_1)", "SelectedObject(16,)"}));
}

}  // namespace
