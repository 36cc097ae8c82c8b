// Objects whose size follows their pictures: the size the editor shows is the
// size they open with.

#include "PicturesFixture.h"
#include "surface/SelectionHandles.h"

namespace {

using namespace pictures_test;

// Objects sized by their pictures keep the size in the editor that opening
// their file gives them: typed sizes the picture would undo are refused, and
// a style or place that the opener would widen is widened at once.
TEST_F(PicturesInTheEditor, ObjectsSizedByTheirPicturesOpenAtTheSizeTheEditorShows)
{
    const QString picture = Picture(root.path(), QStringLiteral("pic.bmp"), 10, 8);
    const QString wide = Picture(root.path(), QStringLiteral("wide.bmp"), 40, 8);
    struct Case {
        const char* sequence;
        std::function<void()> edit;
        int kind;
        QSize expected;
        QStringList messages;
    };
    const auto checkbox = [&] {
        DrawBox(Tool::ToolCheckbox, 20, 20, 14, 14);
        PressRow("Checked Bitmap File", picture);
    };
    const auto scrollbar = [&] {
        DrawBox(Tool::ToolScrollbar, 20, 20, 12, 60);
        PressRow("Up/Left Bitmap File", picture);
    };
    // Near the right edge a wide picture is cut to the room left; moved
    // away, the object takes the picture's width, as opening the file gives.
    const auto narrowedThenMoved = [&](int tool, const char* row) {
        DrawBox(tool, 20, 20, 12, 60);
        EditRow("X Pos", "150");
        PressRow(row, wide);
        EditRow("X Pos", "20");
    };
    // The same, moved away with the mouse instead of the grid.
    const auto narrowedThenDragged = [&](int tool, int kind, const char* row) {
        DrawBox(tool, 20, 20, 12, 60);
        EditRow("X Pos", "150");
        PressRow(row, wide);
        const ctlKiroObject* object = Screen().ObjectAt(kind, 1);
        ASSERT_NE(object, nullptr);
        const QPointF grip(object->Left() + object->PCWidth() / 2, object->Top() + object->PCHeight() / 2);
        Drag(grip, grip - QPointF(T(100) - T(0), 0));
    };
    // A style 0 bar narrowed below its arrow with the right-hand handle.
    const auto scrollbarNarrowedByItsHandle = [&] {
        scrollbar();
        const QPointF handle = Screen().Handles().Item(NodeHandle::CenterRight)->sceneBoundingRect().center();
        Drag(handle, handle - QPointF(T(8) - T(0), 0));
    };
    const QStringList noResize{"Manual resize not allowed for this object"};
    const QStringList badWidth{"Invalid width value"};
    const std::vector<Case> cases = {
        {"checkbox, width 4", [&] { checkbox(); EditRow("Width", "4"); }, ObjType::Checkbox, {10, 8}, noResize},
        {"checkbox, height 50", [&] { checkbox(); EditRow("Height", "50"); }, ObjType::Checkbox, {10, 8}, noResize},
        {"checkbox without a picture, width 4",
         [&] { DrawBox(Tool::ToolCheckbox, 20, 20, 14, 14); EditRow("Width", "4"); }, ObjType::Checkbox, {4, 14}, {}},
        {"scrollbar, width 3", [&] { scrollbar(); EditRow("Width", "3"); }, ObjType::Scrollbar, {12, -1}, badWidth},
        {"scrollbar, width 7", [&] { scrollbar(); EditRow("Width", "7"); }, ObjType::Scrollbar, {12, -1}, badWidth},
        {"scrollbar, width 9", [&] { scrollbar(); EditRow("Width", "9"); }, ObjType::Scrollbar, {12, -1}, badWidth},
        {"scrollbar, width 10", [&] { scrollbar(); EditRow("Width", "10"); }, ObjType::Scrollbar, {10, -1}, {}},
        {"scrollbar of style 1 narrowed, then of style 0",
         [&] {
             DrawBox(Tool::ToolScrollbar, 20, 20, 40, 8);
             ChooseRow("Scrollbar Style", "SCROLLBAR_STYLE_1");
             PressRow("Up/Left Bitmap File", picture);
             EditRow("Width", "6");
             ChooseRow("Scrollbar Style", "SCROLLBAR_STYLE_0");
         },
         ObjType::Scrollbar, {10, -1}, {}},
        {"checkbox narrowed at the edge, then moved",
         [&] { narrowedThenMoved(Tool::ToolCheckbox, "Checked Bitmap File"); }, ObjType::Checkbox, {40, 8}, {}},
        {"scrollbar narrowed at the edge, then moved",
         [&] { narrowedThenMoved(Tool::ToolScrollbar, "Up/Left Bitmap File"); }, ObjType::Scrollbar, {40, -1}, {}},
        {"repeat button narrowed at the edge, then moved",
         [&] { narrowedThenMoved(Tool::ToolRepeatButton, "Bitmap File"); }, ObjType::RepeatButton, {40, 8}, {}},
        {"bitmap narrowed at the edge, then moved",
         [&] { narrowedThenMoved(Tool::ToolBitmap, "Bitmap 1 (Clicked)"); }, ObjType::Bitmap, {40, 8}, {}},
        {"checkbox narrowed at the edge, then dragged",
         [&] { narrowedThenDragged(Tool::ToolCheckbox, ObjType::Checkbox, "Checked Bitmap File"); }, ObjType::Checkbox,
         {40, 8}, {}},
        {"scrollbar narrowed at the edge, then dragged",
         [&] { narrowedThenDragged(Tool::ToolScrollbar, ObjType::Scrollbar, "Up/Left Bitmap File"); },
         ObjType::Scrollbar, {40, -1}, {}},
        {"repeat button narrowed at the edge, then dragged",
         [&] { narrowedThenDragged(Tool::ToolRepeatButton, ObjType::RepeatButton, "Bitmap File"); },
         ObjType::RepeatButton, {40, 8}, {}},
        {"bitmap narrowed at the edge, then dragged",
         [&] { narrowedThenDragged(Tool::ToolBitmap, ObjType::Bitmap, "Bitmap 1 (Clicked)"); }, ObjType::Bitmap,
         {40, 8}, {}},
        {"scrollbar narrowed below its arrow by its handle", scrollbarNarrowedByItsHandle, ObjType::Scrollbar,
         {10, -1}, {}},
    };
    const QString resource = root.filePath(QStringLiteral("sized.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        Menu("New");
        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        Shown();
        c.edit();
        EXPECT_EQ(Shown(), c.messages);
        ctlKiroObject* object = Screen().ObjectAt(c.kind, 1);
        ASSERT_NE(object, nullptr);
        const QSize edited(object->KiroWidth(), object->KiroHeight());
        EXPECT_EQ(edited.width(), c.expected.width()) << "in the editor";
        // A height that the mouse drew (-1) is whatever the band gave.
        if (c.expected.height() >= 0) {
            EXPECT_EQ(edited.height(), c.expected.height()) << "in the editor";
        }
        RoundTrip(resource);
        object = Screen().ObjectAt(c.kind, 1);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(QSize(object->KiroWidth(), object->KiroHeight()), edited) << "opened";
        Shown();
    }
}

}  // namespace
