// Drawing new objects with the rubber band, creating and naming them.
#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "objects/common/ctlKiroLine.h"
#include "surface/RubberBand.h"

using namespace surface_test;

namespace {

// Fixture for drawing; Ends reads a line's two end points in device units.
class Drawing : public SurfaceTest {
protected:
    static QVector<int> Ends(const ctlKiroObject* object) {
        // Callers pass only line objects, as this unchecked cast requires.
        const auto* line = static_cast<const ctlKiroLine*>(object);
        return {line->KiroStartX(), line->KiroStartY(), line->KiroEndX(), line->KiroEndY()};
    }
};

TEST_F(Drawing, WithoutAFormOnlyAFormCanBeDrawn) {
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    // Without a form the string is refused with a message, yet the mouse events are still raised.
    EXPECT_EQ(Messages(), QStringList{"You must draw a form before you can draw other controls"});
    EXPECT_EQ(platform.ui.messages[0].title, "Couldn't Create Object");
    EXPECT_EQ(screen.NumStrings(), 0);
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "MouseUp(1)"}));

    DrawForm();
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "CreatedObject(1,FORM_1)", "MouseUp(1)"}));
    EXPECT_EQ(screen.CurrentDesignForm(), "FORM_1");
    EXPECT_EQ(screen.CurrentFormObject(), Form(1));
    // The form starts at the screen's top-left corner, 200 twips into the surface, and covers all
    // 160 by 160 device units.
    EXPECT_EQ(Form(1)->pos(), QPointF(200, 200));
    EXPECT_EQ(Bounds(Form(1)), (QVector<int>{0, 0, 160, 160}));
    EXPECT_TRUE(Form(1)->isVisible());
    EXPECT_EQ(screen.scene()->focusItem(), Form(1));
}

TEST_F(Drawing, ADrawnObjectTakesTheSnappedBandIsEmbeddedAndNumbered) {
    DrawForm();
    TakeEvents();
    // Over the form: the form passes the mouse on while a kind is picked.
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "CreatedObject(2,STRING_1)", "MouseUp(1)"}));
    ctlKiroObject* string = Object(ObjType::String, 1);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->KiroName(), "STRING_1");
    EXPECT_EQ(string->pos(), QPointF(G(8), G(8)));
    // Fourteen and four grid spacings of 106 twips, the band's width and height.
    EXPECT_EQ(string->PCWidth(), 14 * 106);
    EXPECT_EQ(string->PCHeight(), 4 * 106);
    // 160 * 848 / 5855 = 23.2; 1484 / 5855 * 160 = 40.6; 424 / 5855 * 160 = 11.6
    EXPECT_EQ(Bounds(string), (QVector<int>{23, 23, 41, 12}));
    EXPECT_EQ(string->ParentForm, Form(1));
    QStringList embedded;
    ASSERT_TRUE(screen.GetEmbeddedObjectNamesFromForm("FORM_1", embedded));
    EXPECT_EQ(embedded, QStringList({"", "STRING_1"}));
    EXPECT_EQ(Form(1)->KiroObjectID(), 0);
    EXPECT_EQ(string->KiroObjectID(), 1);
    EXPECT_TRUE(string->isVisible());
    // The topmost item at the string's centre is the string, so it lies above its form.
    EXPECT_EQ(screen.scene()->items(string->sceneBoundingRect().center()).first(), string);  // over its form
    EXPECT_EQ(screen.scene()->focusItem(), string);
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::None);  // the main window selects on CreatedObject
}

TEST_F(Drawing, TheBandStaysOnTheScreen) {
    DrawForm();
    // A press in the margin starts at the screen's edge; a drag beyond it stops there.
    Draw(ObjType::String, {90, 105}, {6240, 1005});
    const ctlKiroObject* string = Object(ObjType::String, 1);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->pos(), QPointF(200, 200));
    // 6055 is the screen's right edge, 200 + 5855 twips. The drag's y of 1005 is 805 into the
    // screen, 63 past the node at 742. That is more than half of 106, so it snaps up to 848 + 200.
    EXPECT_EQ(screen.BandX2(), 6055);
    EXPECT_EQ(screen.BandY2(), G(8));
    EXPECT_EQ(Bounds(string).mid(0, 3), (QVector<int>{0, 0, 160}));
}

TEST_F(Drawing, AClickOrAFlatBandCreatesOnlyALine) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(8, 8));
    // A zero-sized band and a zero-height band make no string.
    Draw(ObjType::String, Near(8, 8), Near(26, 8));
    EXPECT_EQ(screen.NumStrings(), 0);
    Draw(ObjType::Line, Near(8, 8), Near(8, 8));
    Draw(ObjType::Line, Near(8, 26), Near(26, 26));
    ASSERT_EQ(screen.NumLines(), 2);
    EXPECT_EQ(Bounds(Object(ObjType::Line, 1)), (QVector<int>{23, 23, 0, 0}));
    // Eighteen spacings, 1908 twips, give 1908 / 5855 * 160 = 52.1, so the line is 52 wide. The y
    // of 2756 twips gives 2756 / 5855 * 160 = 75.3, so 75.
    EXPECT_EQ(Bounds(Object(ObjType::Line, 2)), (QVector<int>{23, 75, 52, 0}));
    EXPECT_EQ(Ends(Object(ObjType::Line, 2)), (QVector<int>{23, 75, 75, 75}));
    // After every drawing nothing is selected, also when nothing was made.
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::None);
    EXPECT_EQ(screen.CreateObjectType(), ObjType::None);
}

TEST_F(Drawing, TheLineBandFollowsTheDragAndGivesTheLineItsSlope) {
    DrawForm();
    screen.SetCreateObjectType(ObjType::Line);
    screen.SetAllowDrawing(true);
    screen.SetAllowDrawingOnObjects(true);
    Press(Near(8, 26));
    Move(Near(26, 8));
    EXPECT_TRUE(screen.Bands().LineShown());
    EXPECT_FALSE(screen.Bands().RectangleShown());
    EXPECT_TRUE(screen.Bands().Line().PositiveSlope());
    // The band's line sits at the top-left corner of its box whatever the drag direction; the
    // slope flag records which diagonal it is.
    EXPECT_EQ(screen.Bands().Line().pos(), QPointF(G(8), G(8)));
    EXPECT_EQ(screen.Bands().Line().BoxWidth(), 18 * 106);
    Release(Near(26, 8));
    EXPECT_FALSE(screen.Bands().LineShown());
    EXPECT_TRUE(static_cast<ctlKiroLine*>(Object(ObjType::Line, 1))->PositiveSlope());
    // Drawn from lower left to upper right, the line starts at device (23, 75) and ends at (75,
    // 23).
    EXPECT_EQ(Ends(Object(ObjType::Line, 1)), (QVector<int>{23, 75, 75, 23}));

    Draw(ObjType::Line, Near(33, 33), Near(51, 51));
    EXPECT_FALSE(static_cast<ctlKiroLine*>(Object(ObjType::Line, 2))->PositiveSlope());
    // 33 * 106 = 3498 twips gives 3498 / 5855 * 160 = 95.6, so 96; 51 * 106 = 5406 gives 147.7, so
    // 148.
    EXPECT_EQ(Ends(Object(ObjType::Line, 2)), (QVector<int>{96, 96, 148, 148}));
}

TEST_F(Drawing, TheRectangleBandIsFourBarsTheFarOnesJustOutside) {
    DrawForm();
    screen.SetCreateObjectType(ObjType::String);
    screen.SetAllowDrawing(true);
    screen.SetAllowDrawingOnObjects(true);
    Press(Near(26, 17));
    Move(Near(8, 8));
    EXPECT_TRUE(screen.Bands().RectangleShown());
    EXPECT_FALSE(screen.Bands().LineShown());
    const auto bar = [&](RubberBand::Bar b) {
        const QGraphicsRectItem& item = screen.Bands().BarAt(b);
        return QRectF(item.pos(), item.rect().size());
    };
    // A press at (26, 17) dragged back to (8, 8) still gives a box from its smaller corner. It is
    // 18 by 9 spacings, 1908 by 954 twips, with bars 15 twips thick.
    EXPECT_EQ(bar(RubberBand::Vert1), QRectF(G(8), G(8), 15, 954));
    EXPECT_EQ(bar(RubberBand::Vert2), QRectF(G(26), G(8), 15, 954));
    EXPECT_EQ(bar(RubberBand::Horiz1), QRectF(G(8), G(8), 1908, 15));
    EXPECT_EQ(bar(RubberBand::Horiz2), QRectF(G(8), G(17), 1908, 15));
    Release(Near(8, 8));
    EXPECT_FALSE(screen.Bands().RectangleShown());
}

TEST_F(Drawing, ThePointerToolOnTheEmptySurfaceEndsTheSelection) {
    DrawForm();
    screen.SelectObject(ObjType::Form, "FORM_1");
    screen.HideForm("FORM_1");
    TakeEvents();
    Press(Near(30, 30));
    Move(Near(35, 35));
    Release(Near(35, 35));
    // With the only form hidden, the press meets the bare surface, and the selection ends before
    // MouseDown is raised.
    EXPECT_EQ(TakeEvents(), QStringList({"SelectedObject(16,)", "MouseDown(1)", "MouseUp(1)"}));
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::None);
    EXPECT_EQ(screen.SelectedObjectName(), "");
    EXPECT_EQ(screen.SelectedObjectRef(), nullptr);
    EXPECT_FALSE(screen.Bands().RectangleShown());
    EXPECT_EQ(screen.EditState(), 0);
}

// A new object numbers only itself and what follows it; every id must still
// be the one a full distribution gives, whatever kind comes when.
TEST_F(Drawing, EachCreationLeavesTheIdsAFullDistributionGives) {
    // Every object's id, kind by kind, in slot order.
    const auto ids = [this] {
        QVector<int> all;
        for (int kind = 0; kind < ObjType::Count; ++kind) {
            for (int i = 1; i <= screen.Count(kind); ++i) all << Object(kind, i)->KiroObjectID();
        }
        return all;
    };
    // Records the ids the drawing left, runs the full distribution and compares; the step name
    // tells which creation went wrong. Since this call redistributes, each step starts from a full
    // distribution.
    const auto expectFull = [&](const char* step) {
        const QVector<int> given = ids();
        screen.DistributeObjectIds();
        EXPECT_EQ(given, ids()) << step;
    };
    DrawForm();
    Draw(ObjType::Line, Near(8, 40), Near(22, 44));
    expectFull("a line");
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    expectFull("a string before the line");
    Draw(ObjType::Bitmap, Near(30, 8), Near(40, 18));
    expectFull("a bitmap between them");
    Draw(ObjType::String, Near(8, 20), Near(22, 24));
    expectFull("a second string");
    DrawForm({195, 195}, {3000, 3000});
    expectFull("a second form before them all");
    Draw(ObjType::Line, Near(8, 30), Near(20, 30));
    expectFull("a second line");
    // An id found out of sequence is given anew, as the full distribution does.
    Object(ObjType::String, 2)->SetKiroObjectID(40);
    Draw(ObjType::Line, Near(8, 34), Near(20, 34));
    expectFull("a line after a string out of sequence");
    Object(ObjType::Line, 1)->SetKiroObjectID(41);
    Draw(ObjType::Line, Near(8, 38), Near(20, 38));
    expectFull("a line after a line out of sequence");
    EXPECT_EQ(screen.NumLines(), 4);
}

TEST_F(Drawing, NamesTakeTheSmallestFreeNumberAcrossObjectsAndMenus) {
    DrawForm();
    // A menu holds LINE_1; a string renamed LINE_2 holds the next.
    screen.UpdateMenus({QStringList(), QStringList{""}}, {"", "LINE_1"});
    for (int i = 0; i < 3; ++i) Draw(ObjType::String, Near(8, 8 + 6 * i), Near(22, 12 + 6 * i));
    EXPECT_EQ(Names(ObjType::String), QStringList({"", "STRING_1", "STRING_2", "STRING_3"}));
    screen.DeleteObject(ObjType::String, "STRING_2");
    Draw(ObjType::String, Near(8, 30), Near(22, 34));
    // STRING_3 filled the freed slot 2, and the new string took the smallest free number, 2, in
    // the last slot.
    EXPECT_EQ(Names(ObjType::String), QStringList({"", "STRING_1", "STRING_3", "STRING_2"}));

    auto rename = [&](const QString& from, const QString& to) {
        PropertyList rows;
        ASSERT_TRUE(screen.GetObjectPropertiesList(rows, ObjType::String, from));
        // Row 1 of the property list is the name, as the names that follow show.
        rows.Value(1) = to;
        ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::String, from, rows));
    };
    rename("STRING_3", "LINE_2");
    Draw(ObjType::Line, Near(8, 40), Near(22, 44));
    // LINE_1 is the menu's and LINE_2 the renamed string's, so the line gets 3.
    EXPECT_EQ(Names(ObjType::Line), QStringList({"", "LINE_3"}));
    Draw(ObjType::String, Near(30, 8), Near(44, 12));
    // The rename freed STRING_3.
    EXPECT_EQ(Names(ObjType::String).last(), "STRING_3");
    // Names differing in letter case are different names.
    rename("STRING_3", "string_3");
    Draw(ObjType::String, Near(30, 20), Near(44, 24));
    EXPECT_EQ(Names(ObjType::String).last(), "STRING_3");
}

TEST_F(Drawing, AFixedSizeObjectIsPlacedAtTheBandsCornerAndKeptOnTheScreen) {
    DrawForm();
    // Device x 151, drawn from lower right to upper left: the bitmap keeps
    // its 33 x 33 and ends at the screen's right edge.
    Draw(ObjType::Bitmap, Near(54, 18), Near(52, 8));
    const ctlKiroObject* bitmap = Object(ObjType::Bitmap, 1);
    ASSERT_NE(bitmap, nullptr);
    // The band's top-left device x is 5512 / 5855 * 160 = 150.6, so 151. Since 151 + 33 passes
    // 160, the bitmap moves left to 160 - 33 = 127.
    EXPECT_EQ(Bounds(bitmap), (QVector<int>{127, 23, 33, 33}));
    // That is 6055 - 1207.6 = 4847.4 twips.
    EXPECT_EQ(bitmap->Left(), 6055 - 36.59375 * 33);
    EXPECT_EQ(bitmap->Top(), G(8));
    Draw(ObjType::Bitmap, Near(30, 30), Near(20, 20));
    // A band smaller than the bitmap still places it at the band's top-left corner.
    EXPECT_EQ(Object(ObjType::Bitmap, 2)->pos(), QPointF(G(20), G(20)));
    EXPECT_EQ(Bounds(Object(ObjType::Bitmap, 2)).mid(2), (QVector<int>{33, 33}));
}

TEST_F(Drawing, KindsThisBuildLacksAndTheMenuCreateNothing) {
    DrawForm();
    TakeEvents();
    // The first kind this build does not have yet, if any is left.
    int lacking = ObjType::None;
    for (int kind = 0; kind < ObjType::Count && lacking == ObjType::None; ++kind) {
        // Menu is left out because its creation is checked separately below.
        if (kind != ObjType::Menu && FindKind(kind) == nullptr) lacking = kind;
    }
    if (lacking != ObjType::None) {
        Draw(lacking, Near(8, 8), Near(22, 12));
        EXPECT_EQ(screen.Count(lacking), 0);
        // A lacking kind makes nothing, and only the mouse events are raised.
        EXPECT_EQ(TakeEvents(), QStringList({"MouseDown(1)", "MouseUp(1)"}));
    }
    EXPECT_FALSE(screen.CreateObject(ObjType::Menu));
    EXPECT_EQ(Messages(), QStringList{"Menu object created - shouldn't have happened"});
    EXPECT_FALSE(screen.CreateObject(17));
    // Neither refused creation raises an event.
    EXPECT_TRUE(TakeEvents().isEmpty());
}

}  // namespace
