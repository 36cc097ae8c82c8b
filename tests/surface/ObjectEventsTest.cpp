// Dragging objects with the mouse, the places and sizes objects report, the
// road of a property edit, and hiding and showing forms.
#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "objects/common/ctlKiroLine.h"
#include "surface/EditorLine.h"
#include "surface/SelectionHandles.h"

using namespace surface_test;

namespace {

class ObjectEvents : public SurfaceTest {
protected:
    // A list that cannot be fetched fails the test right here. An empty list is then returned.
    PropertyList Rows(int kind, const QString& name) {
        PropertyList rows;
        EXPECT_TRUE(screen.GetObjectPropertiesList(rows, kind, name));
        return rows;
    }
    // Edits one row of an object's list through the surface.
    bool Edit(int kind, const QString& name, int row, const QVariant& value) {
        PropertyList rows = Rows(kind, name);
        rows.Value(row) = value;
        return screen.NotifyObjectOfPropertyChange(kind, name, rows);
    }
    // A form and a string 50 pixels wide at device (20, 20).
    ctlKiroObject* FormAndWideString() {
        DrawForm();
        Draw(ObjType::String, Near(8, 8), Near(22, 12));
        // Row 4 sets the width in device pixels. 50 pixels is 1829.6875 twips at 36.59375 twips
        // each.
        Edit(ObjType::String, "STRING_1", 4, 50);
        TakeEvents();
        return Object(ObjType::String, 1);
    }
    static QPoint Centre(const ctlKiroObject* object) {
        // The centre is truncated to a multiple of 15 so that the press lands on a whole pixel
        // inside the object.
        return {15 * int((object->Left() + object->PCWidth() / 2) / 15), 15 * int((object->Top() + object->PCHeight() / 2) / 15)};
    }
};

TEST_F(ObjectEvents, AClickSelectsWithoutMovingAndCountsAsAChange) {
    ctlKiroObject* string = FormAndWideString();
    const QPointF before = string->pos();
    Press(Centre(string));
    // A press on the body of an object enters state 2, the object drag.
    EXPECT_EQ(screen.EditState(), 2);
    Release(Centre(string));
    EXPECT_EQ(string->pos(), before);
    // A plain click reports a change but, unlike a resize, no separate selection.
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::String);
    EXPECT_EQ(screen.SelectedObjectName(), "STRING_1");
    EXPECT_EQ(screen.SelectedObjectRef(), string);
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::BottomRight));
    EXPECT_EQ(screen.EditState(), 0);
}

TEST_F(ObjectEvents, ADragSnapsToTheGridAndStopsAtTheScreensEdges) {
    ctlKiroObject* string = FormAndWideString();
    ASSERT_EQ(string->PCWidth(), 36.59375 * 50);
    const QPoint grip = Centre(string);
    Press(grip);
    // The handles are hidden for the whole drag.
    EXPECT_FALSE(screen.Handles().IsVisible(NodeHandle::BottomRight));
    // 1005 and 990 twips are about 9.5 and 9.3 grid steps of 106. The snapped corner lands 9 steps
    // on, at G(17) on both axes.
    Move(grip + QPoint(1005, 990));
    // The press point stays under the mouse; the corner snaps to the grid.
    EXPECT_EQ(string->pos(), QPointF(G(17), G(17)));
    Move({6240, grip.y()});
    // The right edge stops at the screen edge, 6055 twips, so the left is 6055 - 1829.7 rounded to
    // 4225. That point is not on the grid.
    EXPECT_EQ(string->Left(), 4225);  // 6055 - 1829.7, off the grid
    EXPECT_EQ(string->KiroBoundsX(), 110);
    Move({0, 0});
    // The screen's origin sits at scene (200, 200), so the top-left clamps there, which is device
    // (0, 0).
    EXPECT_EQ(string->pos(), QPointF(200, 200));
    EXPECT_EQ(Bounds(string).mid(0, 2), (QVector<int>{0, 0}));
    Release({0, 0});
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::BottomRight));
    // After the drop, the BottomRight handle's corner sits exactly on the object's bottom-right
    // corner.
    EXPECT_EQ(screen.Handles().Position(NodeHandle::BottomRight), string->pos() + QPointF(string->PCWidth(), string->PCHeight()));
}

TEST_F(ObjectEvents, AFullScreenFormStaysAndDraggingAFormLeavesItsObjects) {
    FormAndWideString();
    const QPointF stringAt = Object(ObjType::String, 1)->pos();
    // The form covers the whole screen, so it has nowhere to go. It stays at the origin, yet the
    // drag is still reported as a change.
    Drag({3000, 5400}, {4500, 5900});
    EXPECT_EQ(Form(1)->pos(), QPointF(200, 200));
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(1,FORM_1)"});
    // A smaller form moves; its string does not.
    Edit(ObjType::Form, "FORM_1", 4, 100);
    Drag({1500, 5400}, {2505, 5400});
    EXPECT_NE(Form(1)->pos().x(), 200);
    // Embedded objects do not follow a dragged form.
    EXPECT_EQ(Object(ObjType::String, 1)->pos(), stringAt);
}

TEST_F(ObjectEvents, WhileAKindIsPickedAFormPassesItsMouseToTheDrawing) {
    DrawForm();
    screen.SetAllowDrawingOnObjects(true);
    screen.SetCreateObjectType(ObjType::String);
    screen.SetAllowDrawing(true);
    TakeEvents();
    // With drawing allowed on objects and a kind picked, a press on the form starts a drawing
    // (state 1) instead of a form drag.
    Press(Near(10, 10));
    EXPECT_EQ(screen.EditState(), 1);
    Move(Near(20, 14));
    Release(Near(20, 14));
    // The drawing raises the mouse reports around the creation. The form is left where it was.
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "CreatedObject(2,STRING_1)", "MouseUp(1)"}));
    EXPECT_EQ(Form(1)->pos(), QPointF(200, 200));
    EXPECT_EQ(Object(ObjType::String, 1)->pos(), QPointF(G(10), G(10)));
}

TEST_F(ObjectEvents, MovedAndResizedAreKeptOnTheScreenAndWrittenBack) {
    ctlKiroObject* string = FormAndWideString();
    // Row 2 is the device x. 120 + 50 would pass 160, so the x is cut to 110.
    EXPECT_TRUE(Edit(ObjType::String, "STRING_1", 2, 120));
    EXPECT_EQ(string->KiroBoundsX(), 110);
    EXPECT_EQ(string->Left(), 4225);  // 200 + 36.59375 * 110 = 4225.3
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});

    Edit(ObjType::String, "STRING_1", 2, 100);
    TakeEvents();
    int16_t width = 80, height = 10;
    // The width is passed by reference and written back. At x 100 the largest width that fits is
    // 60.
    screen.ObjectResized(*string, width, height);
    EXPECT_EQ(width, 60);
    EXPECT_EQ(string->KiroWidth(), 60);
    EXPECT_EQ(string->PCWidth(), 36.59375 * 60);
    int16_t x = 150, y = 155;
    // Both coordinates are written back. The x is limited by the width of 60 (160 - 60 = 100) and
    // the y by the height of 10 (160 - 10 = 150).
    screen.ObjectMoved(*string, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 150);
    // These calls from the object report nothing themselves.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ObjectEvents, ALineReportsItsEndsAndTheSurfaceOrdersThemAndTakesTheSlope) {
    DrawForm();
    Draw(ObjType::Line, Near(8, 8), Near(22, 12));
    auto* line = static_cast<ctlKiroLine*>(Object(ObjType::Line, 1));
    struct Case {
        QVector<int> given, written;
        bool slope;  // of the line and of the band afterwards
    };
    // The cases run in order on one line, so each vertical case keeps the slope left by the case
    // before it.
    const Case cases[] = {
        {{100, 20, 10, 80}, {10, 80, 100, 20}, true},
        {{10, 20, 10, 90}, {10, 20, 10, 90}, true},  // vertical: the flags stay
        {{10, 50, 90, 50}, {10, 50, 90, 50}, false},
        {{10, 20, 10, 90}, {10, 20, 10, 90}, false},
    };
    for (const Case& c : cases) {
        int16_t sx = c.given[0], sy = c.given[1], ex = c.given[2], ey = c.given[3];
        // The ends are passed by reference. They are written back with the left end first.
        screen.LineResized(*line, sx, sy, ex, ey);
        EXPECT_EQ((QVector<int>{sx, sy, ex, ey}), c.written);
        EXPECT_EQ(line->PositiveSlope(), c.slope);
        // The editor's line band takes the same slope as the line.
        EXPECT_EQ(screen.EditorLine().PositiveSlope(), c.slope);
    }
}

TEST_F(ObjectEvents, ARenameReachesTheSelectionAndTheEmbeddingForm) {
    ctlKiroObject* string = FormAndWideString();
    Form(1)->SetKiroFocusedObject("STRING_1");
    screen.SelectObject(ObjType::String, "STRING_1");
    // Row 1 is the name. The new name reaches the selection, the focus record of the embedding
    // form and the form's list of embedded objects.
    EXPECT_TRUE(Edit(ObjType::String, "STRING_1", 1, "CAPTION"));
    EXPECT_EQ(string->KiroName(), "CAPTION");
    EXPECT_EQ(screen.SelectedObjectName(), "CAPTION");
    EXPECT_EQ(Form(1)->KiroFocusedObject(), "CAPTION");
    QStringList embedded;
    screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded);
    EXPECT_EQ(embedded, QStringList({"", "CAPTION"}));
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,CAPTION)"});
    // The old name is freed.
    EXPECT_TRUE(screen.IsNewNameUnique("", "STRING_1"));

    screen.SelectObject(ObjType::Form, "FORM_1");
    EXPECT_TRUE(Edit(ObjType::Form, "FORM_1", 1, "MAIN"));
    // Renaming the current form renames the current design form too.
    EXPECT_EQ(screen.CurrentDesignForm(), "MAIN");
    EXPECT_EQ(screen.SelectedObjectName(), "MAIN");
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(1,MAIN)"});
}

TEST_F(ObjectEvents, ARefusedEditStillEndsInChangedObject) {
    FormAndWideString();
    // Registers a menu named FILE, so that a menu name also counts as taken.
    screen.UpdateMenus({QStringList(), QStringList{""}}, {"", "FILE"});
    for (const QString& taken : {QStringLiteral("FORM_1"), QStringLiteral("FILE")}) {
        // A taken name is refused with a message. The call still returns true and still reports a
        // change under the old name.
        EXPECT_TRUE(Edit(ObjType::String, "STRING_1", 1, taken));
        EXPECT_EQ(Messages().last(), "Object name must be unique");
        EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});
    }
    PropertyList shortList(3, 11);
    // A list that does not fit the object is refused with a message titled after the method, but
    // it still ends in a change report.
    EXPECT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::String, "STRING_1", shortList));
    EXPECT_EQ(Messages().last(), "Could not change object properties");
    EXPECT_EQ(platform.ui.messages.back().title, "NotifyObjectOfPropertyChange");
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});

    const auto shown = platform.ui.messages.size();
    PropertyList rows = Rows(ObjType::String, "STRING_1");
    // An unknown object, a menu, no kind, and a name looked up under the wrong kind are all
    // refused. None of them shows a message or raises an event.
    EXPECT_FALSE(screen.NotifyObjectOfPropertyChange(ObjType::String, "NOBODY", rows));
    EXPECT_FALSE(screen.NotifyObjectOfPropertyChange(ObjType::Menu, "FILE", rows));
    EXPECT_FALSE(screen.NotifyObjectOfPropertyChange(ObjType::None, "", rows));
    EXPECT_FALSE(screen.GetObjectPropertiesList(rows, ObjType::Form, "STRING_1"));
    EXPECT_EQ(platform.ui.messages.size(), shown);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ObjectEvents, HidingAndShowingAFormTakesItsObjectsAlong) {
    ctlKiroObject* string = FormAndWideString();
    screen.SelectObject(ObjType::String, "STRING_1");
    // An empty name matches no form.
    EXPECT_FALSE(screen.HideForm(""));
    EXPECT_TRUE(screen.HideForm("FORM_1"));
    EXPECT_FALSE(Form(1)->isVisible() || string->isVisible());
    // Hiding the current form leaves no current form. The handles stay visible until a caller
    // selects again.
    EXPECT_EQ(screen.CurrentDesignForm(), "");
    EXPECT_EQ(screen.CurrentFormObject(), nullptr);
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::TopLeft));  // the callers select afterwards
    // Form names match case-sensitively. Showing a form that is already shown succeeds.
    EXPECT_FALSE(screen.ShowForm("form_1"));
    EXPECT_TRUE(screen.ShowForm("FORM_1"));
    EXPECT_TRUE(screen.ShowForm("FORM_1"));
    EXPECT_TRUE(Form(1)->isVisible() && string->isVisible());
    EXPECT_EQ(screen.CurrentFormObject(), Form(1));
    // After showing, the embedded string sits above its form, and neither hiding nor showing
    // raises an event.
    EXPECT_LT(Form(1)->zValue(), string->zValue());
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace
