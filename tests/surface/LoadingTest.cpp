// Loading mode, objects made from the loader's values, embedding, menus
// from a file, and clearing the surface.
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "SurfaceFixture.h"
#include "objects/common/ctlKiroLine.h"
#include "surface/SelectionHandles.h"

using namespace surface_test;

namespace {

class Loading : public SurfaceTest {
protected:
    // Two forms, a string in each, and a menu in the first, as the loader makes them.
    void LoadTwoForms() {
        // Loading mode must begin before the objects are created. The blocks must be embedded in
        // their forms before object ids are distributed.
        screen.StartLoading();
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("MAIN")));
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Form, FormValues("OTHER")));
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("TITLE", 10, 20)));
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("NOTE", 150, 155)));
        // The menu's item list begins with an empty entry.
        ASSERT_TRUE(screen.CreateNewMenuInForm({"FILE", QStringList{"", "Open", "Close"}}, "MAIN"));
        ASSERT_TRUE(screen.EmbedObjectInForm("MAIN", ObjType::String, "TITLE"));
        ASSERT_TRUE(screen.EmbedObjectInForm("OTHER", ObjType::String, "NOTE"));
        screen.DistributeObjectIds();
    }
};

TEST_F(Loading, NothingIsReportedUntilStopLoadingShowsAndSelectsTheFirstForm) {
    LoadTwoForms();
    // The surface stays in state 5 for the whole load. No event is raised, and nothing is shown.
    EXPECT_EQ(screen.EditState(), 5);
    EXPECT_TRUE(events.isEmpty());
    ctlKiroObject* title = screen.ObjectAt(ObjType::String, 1);
    ctlKiroObject* note = screen.ObjectAt(ObjType::String, 2);
    EXPECT_FALSE(Form(1)->isVisible() || Form(2)->isVisible() || title->isVisible() || note->isVisible());
    // Moved and Resized from the values were answered: placed at the scale in
    // whole twips (565.9, 931.9), and kept on the screen (150 + 40 > 160).
    EXPECT_EQ(title->pos(), QPointF(566, 932));
    // NOTE asked for device x 150 with width 40. It is moved to x 120, so its right edge stays at
    // 160.
    EXPECT_EQ(Bounds(note), (QVector<int>{120, 150, 40, 10}));
    EXPECT_EQ(screen.NumMenus(), 1);

    // A property edit and a picture change while loading report nothing.
    PropertyList rows;
    ASSERT_TRUE(screen.GetObjectPropertiesList(rows, ObjType::String, "TITLE"));
    // The row is changed through the same list type the editor uses, to show that edits made while
    // loading stay silent.
    rows.Value(7) = QStringLiteral("Hello");
    EXPECT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::String, "TITLE", rows));
    screen.ObjectPicChanged(*Form(1));
    EXPECT_TRUE(events.isEmpty());

    screen.StopLoading();
    // Stopping the load raises a single change report, for the first form, and makes it current
    // and selected.
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(1,MAIN)"});
    EXPECT_EQ(screen.EditState(), 0);
    EXPECT_EQ(screen.CurrentDesignForm(), "MAIN");
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::Form);
    EXPECT_EQ(screen.SelectedObjectName(), "MAIN");
    // Only the first form and its own objects are shown. OTHER and NOTE stay hidden.
    EXPECT_TRUE(Form(1)->isVisible() && title->isVisible());
    EXPECT_FALSE(Form(2)->isVisible() || note->isVisible());
    // Ids: forms, the menu, then the strings.
    int32_t id = -1;
    EXPECT_TRUE(screen.GetObjectID("NOTE", id));
    EXPECT_EQ(id, 4);
    // Once loading has stopped, a picture change is reported again.
    screen.ObjectPicChanged(*Form(1));
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(1,MAIN)"});
}

TEST_F(Loading, ARefusedBlockLeavesNothingBehind) {
    screen.StartLoading();
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("KEEP", 1, 1)));
    QVariantList badShape = StringValues("SHORT", 1, 1);
    // The shape fault is a value list one entry short. The number fault is text where a number
    // belongs.
    badShape.removeLast();
    QVariantList badNumber = StringValues("NOT_A_NUMBER", 1, 1);
    badNumber[1] = QVariantList{"x", 1, 40, 10};
    EXPECT_FALSE(screen.CreateObjectFromText(ObjType::String, badShape));
    EXPECT_FALSE(screen.CreateObjectFromText(ObjType::String, badNumber));
    // Both refusals together leave a single error message.
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(screen.NumStrings(), 1);
    // Name lists are 1-based, with an empty entry at index 0.
    EXPECT_EQ(Names(ObjType::String), QStringList({"", "KEEP"}));
    // A refused block does not claim its name, and only the accepted string has an item in the
    // scene.
    EXPECT_TRUE(screen.IsNewNameUnique("", "NOT_A_NUMBER"));
    const QList<QGraphicsItem*> items = screen.scene()->items();
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](QGraphicsItem* item) { return dynamic_cast<ctlKiroObject*>(item) != nullptr; }),
              1);
    // Menus, kind 16 and buttons cannot be made from these values. None of these refusals raises
    // an event.
    EXPECT_FALSE(screen.CreateObjectFromText(ObjType::Menu, StringValues("M", 1, 1)));
    EXPECT_FALSE(screen.CreateObjectFromText(16, StringValues("M", 1, 1)));
    EXPECT_FALSE(screen.CreateObjectFromText(ObjType::Button, StringValues("M", 1, 1)));  // not in this build
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Loading, EmbeddingRefusesFormsStrangersAndTheAlreadyEmbedded) {
    LoadTwoForms();
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::String, StringValues("LOOSE", 5, 5)));
    // Forms cannot be embedded, the target form must exist, names match case-sensitively, and
    // menus are not embedded this way. None of these refusals shows a message.
    EXPECT_FALSE(screen.EmbedObjectInForm("MAIN", ObjType::Form, "OTHER"));
    EXPECT_FALSE(screen.EmbedObjectInForm("NOWHERE", ObjType::String, "LOOSE"));
    EXPECT_FALSE(screen.EmbedObjectInForm("MAIN", ObjType::String, "loose"));
    EXPECT_FALSE(screen.EmbedObjectInForm("MAIN", ObjType::Menu, "FILE"));
    EXPECT_TRUE(platform.ui.messages.empty());
    // Only a second embedding of an object already in a form is refused with a message, and that
    // message is titled with the object's name.
    EXPECT_FALSE(screen.EmbedObjectInForm("MAIN", ObjType::String, "NOTE"));
    ASSERT_EQ(Messages(), QStringList{"Object already embedded in a form."});
    EXPECT_EQ(platform.ui.messages[0].title, "NOTE");
    EXPECT_TRUE(screen.EmbedObjectInForm("MAIN", ObjType::String, "LOOSE"));
    // Objects are numbered in creation order, so LOOSE is string 3.
    EXPECT_EQ(screen.ObjectAt(ObjType::String, 3)->ParentForm, Form(1));
    EXPECT_FALSE(screen.ObjectAt(ObjType::String, 3)->isVisible());  // until its form is shown

    EXPECT_FALSE(screen.CreateNewMenuInForm({"EDIT", QStringList{""}}, "NOWHERE"));
    EXPECT_EQ(screen.NumMenus(), 1);
    // Making an object inside a table is refused here.
    EXPECT_FALSE(screen.CreateObjectInTable(1, 1, "TABLE_1", ObjType::String, StringValues("CELL", 1, 1)));
}

// A line read from a file takes the box of its two points and the points in
// order, the start being the left end; an upright line keeps the end it was
// written with on top, whatever the line band last showed.
TEST_F(Loading, ALoadedLineTakesTheBoxOfItsPointsInOrder) {
    struct Case {
        QVector<int> given;   // start x, start y, end x, end y
        QVector<int> ends;    // after loading
        QVector<int> bounds;  // x, y, width, height
        bool rising;
    };
    // In case one, the given start (90, 20) is the right end, so the ends swap to (10, 80) and
    // (90, 20). The left end is the lower one, so the line rises. The two vertical cases rise
    // whichever end is written first.
    const Case cases[] = {
        {{90, 20, 10, 80}, {10, 80, 90, 20}, {10, 20, 80, 60}, true},
        {{10, 20, 90, 80}, {10, 20, 90, 80}, {10, 20, 80, 60}, false},
        {{30, 20, 30, 90}, {30, 20, 30, 90}, {30, 20, 0, 70}, true},
        {{40, 90, 40, 20}, {40, 90, 40, 20}, {40, 20, 0, 70}, true},
        {{120, 50, 20, 50}, {20, 50, 120, 50}, {20, 50, 100, 0}, false},
    };
    screen.StartLoading();
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("L%1").arg(++n);
        // The line's values hold the name pair, the start point with two zeros, a colour, a style,
        // a number, the end point and a flag.
        const QVariantList values = {QVariantList{name, 0}, QVariantList{c.given[0], c.given[1], 0, 0},
                                     QStringLiteral("COLOR_BLACK"), QStringLiteral("LINE_STYLE_0"), 1,
                                     c.given[2], c.given[3], QStringLiteral("TRUE")};
        ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Line, values)) << n;
        const auto* line = static_cast<const ctlKiroLine*>(screen.ObjectAt(ObjType::Line, n));
        EXPECT_EQ((QVector<int>{line->KiroStartX(), line->KiroStartY(), line->KiroEndX(), line->KiroEndY()}), c.ends)
            << n;
        EXPECT_EQ(Bounds(line), c.bounds) << n;
        EXPECT_EQ(line->PositiveSlope(), c.rising) << n;
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Loading, ClearScreenEmptiesTheDesignAndNamesStartAgain) {
    LoadTwoForms();
    screen.StopLoading();
    TakeEvents();
    screen.ClearScreen();
    EXPECT_TRUE(events.isEmpty());
    // Every kind's list is emptied, and the menu list too.
    for (int kind = 0; kind < ObjType::Count; ++kind) EXPECT_EQ(screen.Count(kind), 0) << kind;
    EXPECT_EQ(screen.NumMenus(), 0);
    EXPECT_EQ(screen.CurrentDesignForm(), "");
    EXPECT_EQ(screen.CurrentFormObject(), nullptr);
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::None);
    EXPECT_EQ(screen.SelectedObjectName(), "");
    EXPECT_EQ(screen.SelectedObjectRef(), nullptr);
    // Names used by the cleared design, including the menu's, are free again.
    EXPECT_TRUE(screen.IsNewNameUnique("", "FILE"));
    // The grid spacing survives the clear.
    EXPECT_EQ(screen.GridSpacing(), 106);
    DrawForm();
    // Numbering starts again from 1 after a clear.
    EXPECT_EQ(Names(ObjType::Form), QStringList({"", "FORM_1"}));
    screen.ClearScreen();
    screen.ClearScreen();  // an empty surface stays empty
    EXPECT_EQ(screen.NumForms(), 0);
}

// The objects leave all at once: destroyed back in the event loop (one may be
// running a handler), while the surface's own items stay and keep working.
TEST_F(Loading, ClearedObjectsGoInTheEventLoopAndTheSurfaceKeepsItsOwnItems) {
    // Counts the scene items that are not design objects, meaning the surface's own handles and
    // bands.
    const auto ownItems = [this] {
        const QList<QGraphicsItem*> items = screen.scene()->items();
        return std::count_if(items.begin(), items.end(),
                             [](QGraphicsItem* item) { return dynamic_cast<ctlKiroObject*>(item) == nullptr; });
    };
    const auto own = ownItems();
    LoadTwoForms();
    screen.StopLoading();
    const QPointer<ctlKiroObject> form = Form(1), note = screen.ObjectAt(ObjType::String, 2);
    screen.ClearScreen();
    // The objects are still alive right after ClearScreen. Their deletion is only posted.
    EXPECT_TRUE(form && note);
    // Delivering the posted deletions destroys them, and the guarded pointers then read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() && note.isNull());
    EXPECT_EQ(screen.scene()->items().size(), own);

    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    ASSERT_TRUE(screen.SelectObject(ObjType::String, "STRING_1"));
    EXPECT_TRUE(screen.Handles().IsVisible(NodeHandle::BottomRight));
    // After a clear, the handles are still in the same scene and still work for a new selection.
    EXPECT_EQ(screen.Handles().Item(NodeHandle::BottomRight)->scene(), screen.scene());
    EXPECT_EQ(ownItems(), own);
    // At the string's centre, the topmost item is the string itself, not one of the surface's own
    // items.
    EXPECT_EQ(screen.scene()->items(Object(ObjType::String, 1)->sceneBoundingRect().center()).first(),
              Object(ObjType::String, 1));
}

TEST_F(Loading, ASurfaceDestroyedWithADesignTakesItsObjects) {
    // This surface is owned here so that the test can destroy it while objects are still pending
    // deletion.
    auto other = std::make_unique<ctlOrvelScreen>();
    other->StartLoading();
    ASSERT_TRUE(other->CreateObjectFromText(ObjType::Form, FormValues("MAIN")));
    ASSERT_TRUE(other->CreateObjectFromText(ObjType::String, StringValues("TITLE", 10, 20)));
    ASSERT_TRUE(other->EmbedObjectInForm("MAIN", ObjType::String, "TITLE"));
    other->StopLoading();
    const QPointer<ctlKiroObject> form = other->ObjectAt(ObjType::Form, 1);
    const QPointer<ctlKiroObject> title = other->ObjectAt(ObjType::String, 1);
    other->ClearScreen();  // one design waits for the event loop, the next is live
    ASSERT_TRUE(other->CreateObjectFromText(ObjType::Form, FormValues("NEXT")));
    const QPointer<ctlKiroObject> next = other->ObjectAt(ObjType::Form, 1);
    // Destroying the surface takes both the design still waiting on the event loop and the live
    // one made after the clear.
    other.reset();
    EXPECT_TRUE(form.isNull() && title.isNull() && next.isNull());
}

}  // namespace
