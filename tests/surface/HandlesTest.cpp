// The selection, its handles, and resizing with them.
#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "objects/common/ctlKiroLine.h"
#include "surface/RubberBand.h"
#include "surface/SelectionHandles.h"

using namespace surface_test;

namespace {

// Each test builds on the shared surface fixture. Handles are read back by index, and a drag is a
// press, move and release in twips, each snapped to whole 15-twip pixels.
class Handles : public SurfaceTest {
protected:
    // Collects the positions of the handles from first to last inclusive. A position is the
    // handle's top-left corner in scene twips, not its centre.
    QVector<QPointF> Positions(int first, int last) const {
        QVector<QPointF> at;
        for (int h = first; h <= last; ++h) at << screen.Handles().Position(h);
        return at;
    }
    // Reads the visibility of every handle, in index order, so that one comparison checks them all
    // at once.
    QVector<bool> Shown() const {
        QVector<bool> shown;
        for (int h = 0; h < NodeHandle::Count; ++h) shown << screen.Handles().IsVisible(h);
        return shown;
    }
    // The first eight entries are the box handles, shown for a box selection. The last two are the
    // line ends.
    static QVector<bool> BoxShown() { return {true, true, true, true, true, true, true, true, false, false}; }
    // A line selection shows only its two end handles.
    static QVector<bool> LineShown() { return {false, false, false, false, false, false, false, false, true, true}; }
    static QVector<bool> NoneShown() { return QVector<bool>(NodeHandle::Count, false); }

    // The pixel over the middle of a handle, in twips.
    QPoint OnHandle(int handle) const {
        // A handle is 135 twips across, so its centre is 67.5 twips in from its corner. Truncating
        // to a multiple of 15 lands on a whole pixel: the TopLeft handle at 865 has its centre at
        // 932.5, which becomes 930.
        const QPointF centre = screen.Handles().Position(handle) + QPointF(67.5, 67.5);
        return {15 * int(centre.x() / 15), 15 * int(centre.y() / 15)};
    }
    // Drags a handle of the selection to a point (twips).
    void DragHandle(int handle, QPoint to) {
        // Pressing on the handle's own pixel is what starts a resize rather than an object drag or
        // a drawing.
        const QPoint from = OnHandle(handle);
        Press(from);
        Move(to);
        Release(to);
    }
    // A form and a string with the box L 1000, T 1500, W 800, H 400 twips.
    ctlKiroObject* FormAndBox(int kind = ObjType::String) {
        DrawForm();
        // The drawn size does not matter. It is overwritten just below with exact twips so that
        // the handle positions come out as round numbers.
        Draw(kind, Near(8, 8), Near(22, 12));
        ctlKiroObject* object = Object(kind, 1);
        screen.MoveObject(kind, object->KiroName(), 1000, 1500);
        object->SetPCSize(800, 400);
        // Drops the events raised by drawing and moving, so each test sees only what its own steps
        // raise.
        TakeEvents();
        return object;
    }
};

TEST_F(Handles, EightBoxHandlesSurroundTheSelection) {
    FormAndBox();
    ASSERT_TRUE(screen.SelectObject(ObjType::String, "STRING_1"));
    // Corner handles sit 135 twips outside the top and left edges and flush on the right and
    // bottom edges: 865 = 1000 - 135 and 1800 = 1000 + 800. The middle handles are centred on
    // their edge: 1332.5 = 1000 + 400 - 67.5.
    EXPECT_EQ(Positions(NodeHandle::TopLeft, NodeHandle::BottomRight),
              (QVector<QPointF>{{865, 1365}, {1332.5, 1365}, {1800, 1365}, {865, 1632.5}, {1800, 1632.5}, {865, 1900},
                                {1332.5, 1900}, {1800, 1900}}));
    EXPECT_EQ(Shown(), BoxShown());
    // Selecting also gives the object keyboard focus in the scene.
    EXPECT_EQ(screen.scene()->focusItem(), Object(ObjType::String, 1));
    EXPECT_TRUE(events.isEmpty());  // selecting raises nothing itself
}

TEST_F(Handles, TwoLineHandlesSitOnTheLinesEnds) {
    ctlKiroObject* line = FormAndBox(ObjType::Line);
    auto* l = static_cast<ctlKiroLine*>(line);
    // The box stays the same while the slope flips, so the only thing that can move the handles is
    // which diagonal the line takes.
    for (bool rising : {true, false}) {
        l->SetPositiveSlope(rising);
        ASSERT_TRUE(screen.SelectObject(ObjType::Line, "LINE_1"));
        // Line handles are centred on the ends. 932.5 = 1000 - 67.5 and 1832.5 = 1900 - 67.5. A
        // rising line starts at the bottom-left corner and ends at the top-right.
        EXPECT_EQ(Positions(NodeHandle::Line1, NodeHandle::Line2),
                  rising ? QVector<QPointF>({{932.5, 1832.5}, {1732.5, 1432.5}})
                         : QVector<QPointF>({{932.5, 1432.5}, {1732.5, 1832.5}}));
        EXPECT_EQ(Shown(), LineShown());
    }
}

TEST_F(Handles, SelectingAFormShowsItAndMakesItCurrent) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    // Hidden first, so the test shows that selecting a form brings it and its embedded string back
    // into view.
    screen.HideForm("FORM_1");
    ASSERT_TRUE(screen.SelectObject(ObjType::Form, "FORM_1"));
    EXPECT_EQ(screen.CurrentDesignForm(), "FORM_1");
    EXPECT_TRUE(Form(1)->isVisible() && Object(ObjType::String, 1)->isVisible());
    EXPECT_EQ(Shown(), BoxShown());
    // It stays current while the selection moves on to one of its objects.
    ASSERT_TRUE(screen.SelectObject(ObjType::String, "STRING_1"));
    EXPECT_EQ(screen.CurrentDesignForm(), "FORM_1");
}

TEST_F(Handles, AFailedSelectionHidesTheHandlesAndKeepsTheRecord) {
    FormAndBox(ObjType::Bitmap);
    ASSERT_TRUE(screen.SelectObject(ObjType::Bitmap, "BITMAP_1"));
    EXPECT_EQ(Shown(), BoxShown());  // also for a kind that cannot be resized by hand
    // The three cases are a name under the wrong kind, a name in the wrong case (names match
    // case-sensitively), and an unknown kind with an empty name.
    for (auto [kind, name] : {std::pair{int(ObjType::Menu), QStringLiteral("BITMAP_1")},
                              std::pair{int(ObjType::Bitmap), QStringLiteral("bitmap_1")}, std::pair{17, QString()}}) {
        EXPECT_FALSE(screen.SelectObject(kind, name));
        // A refused selection hides every handle but leaves the recorded type, name and object
        // pointer as they were.
        EXPECT_EQ(Shown(), NoneShown());
        EXPECT_EQ(screen.SelectedObjectType(), ObjType::Bitmap);
        EXPECT_EQ(screen.SelectedObjectName(), "BITMAP_1");
        EXPECT_EQ(screen.SelectedObjectRef(), Object(ObjType::Bitmap, 1));
        // Selects the bitmap again so that each case starts from a live selection with visible
        // handles.
        screen.SelectObject(ObjType::Bitmap, "BITMAP_1");
    }
    EXPECT_FALSE(screen.SelectObject(ObjType::None, ""));
    EXPECT_EQ(Shown(), NoneShown());
    // Asking for no kind at all is refused, but unlike the cases above it does clear the recorded
    // object.
    EXPECT_EQ(screen.SelectedObjectRef(), nullptr);
    // Nothing selected: the handles are left as they are.
    screen.PlaceNodes(Object(ObjType::Bitmap, 1), false);
    EXPECT_FALSE(screen.SelectObject(ObjType::None, ""));
}

TEST_F(Handles, DraggingACornerResizesToTheSnappedPoint) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    ctlKiroObject* string = Object(ObjType::String, 1);
    screen.SelectObject(ObjType::String, "STRING_1");
    TakeEvents();
    // The string was drawn from grid point 8 to 22 across and 8 to 12 down. Its BottomRight handle
    // therefore sits at the grid corner G(22), G(12).
    const QPoint from = OnHandle(NodeHandle::BottomRight);
    Press(from);
    // While a handle is held, the object is hidden, the handles are hidden, and only the
    // rubber-band rectangle shows the new box.
    EXPECT_EQ(screen.EditState(), 3);
    EXPECT_FALSE(string->isVisible());
    EXPECT_EQ(Shown(), NoneShown());
    EXPECT_TRUE(screen.Bands().RectangleShown());
    Move(Near(30, 20));
    // The band's free corner follows the mouse, snapped to grid points.
    EXPECT_EQ(screen.BandX2(), G(30));
    EXPECT_EQ(screen.BandY2(), G(20));
    Release(Near(30, 20));
    // A resize ends with a change report followed by a selection report, in that order.
    EXPECT_EQ(TakeEvents(), QStringList({"ChangedObject(2,STRING_1)", "SelectedObject(2,STRING_1)"}));
    // The corner opposite the dragged handle is the anchor, so the top-left stays at G(8), G(8).
    EXPECT_EQ(string->pos(), QPointF(G(8), G(8)));
    // From grid 8 to grid 30 is 22 steps of 106 twips, which gives 2332 twips.
    EXPECT_EQ(string->PCWidth(), 22 * 106);
    EXPECT_EQ(Bounds(string), (QVector<int>{23, 23, 64, 35}));  // 2332 and 1272 twips
    EXPECT_TRUE(string->isVisible());
    EXPECT_EQ(Shown(), BoxShown());
    EXPECT_FALSE(screen.Bands().RectangleShown());
    EXPECT_EQ(screen.EditState(), 0);

    // Past the anchor the box turns over; an edge handle moves one edge only.
    DragHandle(NodeHandle::TopLeft, Near(40, 30));
    EXPECT_EQ(string->pos(), QPointF(G(30), G(20)));
    // Only the right edge moves. The x of 6240 lies beyond the screen and is clamped, and the y of
    // 300 is ignored.
    DragHandle(NodeHandle::CenterRight, {6240, 300});
    // 6055 twips is the screen's right edge, which is device x 160, as the next checks confirm.
    EXPECT_EQ(string->Left() + string->PCWidth(), 6055);
    EXPECT_EQ(string->Top(), G(20));
    EXPECT_EQ(string->KiroBoundsX() + string->KiroWidth(), 160);
}

TEST_F(Handles, APressAndReleaseWithoutMovingKeepsTheBox) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    ctlKiroObject* string = Object(ObjType::String, 1);
    screen.SelectObject(ObjType::String, "STRING_1");
    const QVector<int> before = Bounds(string);
    TakeEvents();
    // A press on a handle followed by a release at the same point still runs the whole resize
    // path.
    const QPoint on = OnHandle(NodeHandle::TopCenter);
    Press(on);
    Release(on);
    EXPECT_EQ(Bounds(string), before);
    // Even with nothing moved, the release reports a change and a selection, just as a real resize
    // does.
    EXPECT_EQ(TakeEvents(), QStringList({"ChangedObject(2,STRING_1)", "SelectedObject(2,STRING_1)"}));
}

TEST_F(Handles, AnObjectThatCannotBeResizedByHandIsRefusedAtTheRelease) {
    DrawForm();
    Draw(ObjType::Bitmap, Near(8, 8), Near(9, 9));
    ctlKiroObject* bitmap = Object(ObjType::Bitmap, 1);
    const QVector<int> before = Bounds(bitmap);
    screen.SelectObject(ObjType::Bitmap, "BITMAP_1");
    TakeEvents();
    // The drag itself goes ahead. The refusal comes only when the mouse is released.
    DragHandle(NodeHandle::BottomRight, Near(40, 40));
    EXPECT_EQ(Messages(), QStringList{"Manual resize not allowed for this object"});
    EXPECT_EQ(platform.ui.messages[0].title, "Resize not allowed");
    // After the refusal the box is unchanged and the object is shown again. The same two events as
    // a successful resize are still raised.
    EXPECT_EQ(Bounds(bitmap), before);
    EXPECT_TRUE(bitmap->isVisible());
    EXPECT_EQ(TakeEvents(), QStringList({"ChangedObject(7,BITMAP_1)", "SelectedObject(7,BITMAP_1)"}));
}

TEST_F(Handles, AReleaseOnAHandleActsOnlyAfterAPressOnOne) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    screen.SelectObject(ObjType::String, "STRING_1");
    TakeEvents();
    // A press that starts a drag elsewhere and ends over a handle.
    const QPoint handle = OnHandle(NodeHandle::BottomRight);
    // A release with no matching press on a handle must not start a resize or raise any event.
    Release(handle);
    EXPECT_TRUE(events.isEmpty());
    // After a drawing that made nothing, the old handles still show but name no selection.
    Draw(ObjType::String, Near(40, 40), Near(40, 40));
    TakeEvents();
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::BottomRight));
    Press(handle);
    // A press on a leftover handle does not enter the resize state (EditState stays 0). The
    // release that follows therefore does nothing and leaves the string visible.
    EXPECT_EQ(screen.EditState(), 0);
    Release(handle);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(Object(ObjType::String, 1)->isVisible());
}

TEST_F(Handles, DraggingALinesEndBelowTheOtherTurnsItsSlope) {
    DrawForm();
    Draw(ObjType::Line, Near(8, 20), Near(22, 8));  // rising
    auto* line = static_cast<ctlKiroLine*>(Object(ObjType::Line, 1));
    ASSERT_TRUE(line->PositiveSlope());
    screen.SelectObject(ObjType::Line, "LINE_1");
    TakeEvents();
    // Line2 is the top-right end at G(22), G(8). Moving it to G(22), G(30) puts it below the start
    // at G(8), G(20), so the line now falls.
    DragHandle(NodeHandle::Line2, Near(22, 30));
    // Both the band and the line itself take the new slope.
    EXPECT_TRUE(screen.Bands().Line().PositiveSlope() == false);
    EXPECT_FALSE(line->PositiveSlope());
    // For a falling line the start lies on the box's top edge and the end on its bottom edge.
    EXPECT_EQ(line->KiroStartY(), line->KiroBoundsY());
    EXPECT_EQ(line->KiroEndY(), line->KiroBoundsY() + line->KiroHeight());
    // The box's top-left is now the start point, because the new end lies below it.
    EXPECT_EQ(line->pos(), QPointF(G(8), G(20)));
    EXPECT_EQ(Shown(), LineShown());
    EXPECT_EQ(TakeEvents(), QStringList({"ChangedObject(8,LINE_1)", "SelectedObject(8,LINE_1)"}));
}

TEST_F(Handles, ResizeObjectTurnsARectangleIntoDeviceGeometry) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    ctlKiroObject* string = Object(ObjType::String, 1);
    struct Case { int x1, y1, x2, y2; QVector<int> bounds; };
    const Case cases[] = {
        {2000, 1000, 3000, 1500, {49, 22, 27, 14}},  // 1000 twips wide: 27; left edge 2000: 49
        {3000, 1500, 2000, 1000, {49, 22, 27, 14}},  // corners in either order
        {2000, 1000, 2000, 1019, {49, 22, 1, 1}},    // no width: the minimum; 19 twips: just over a half
        {2000, 1000, 2500, 1018, {49, 22, 14, 1}},   // 18 twips: the minimum
        {0, 0, 7000, 7000, {0, 0, 160, 160}},
    };
    // Each case resizes the same string from its result in the case before. The corners may come
    // in either order, and each bounds entry is converted separately.
    for (const Case& c : cases) {
        ASSERT_TRUE(screen.ResizeObject(ObjType::String, "STRING_1", c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(Bounds(string), c.bounds) << c.x1 << " " << c.y2;
    }
    // An unknown name is refused.
    EXPECT_FALSE(screen.ResizeObject(ObjType::String, "STRING_9", 0, 0, 10, 10));
}

}  // namespace
