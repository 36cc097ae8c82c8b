// The scheduler line: its header picture and ruled lines, its property
// list, and the events it hands to its holder.

#include <QKeyEvent>

#include "ScrollFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Utils.h"

using namespace scroll_test;

namespace {

// Each test gets a fresh line named "SCHEDULERLINE_1", owned by the fixture and destroyed with it.
class SchedulerLineTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        line = SchedulerLine();
        line->SetKiroName(QStringLiteral("SCHEDULERLINE_1"));
    }
    // Starts from the line's own current list and changes only the given rows, so every other row
    // is sent back unchanged. The holder's events are cleared first, so only the events this apply
    // raises remain; the result is whatever SetPropertyList returns.
    bool Apply(const QVector<QPair<int, QVariant>>& rows) {
        PropertyList list;
        line->GetPropertyList(list);
        for (const auto& [row, value] : rows) list.Value(row) = value;
        holder.events.clear();
        return line->SetPropertyList(list);
    }
    std::unique_ptr<ctlKiroSchedulerLine> line;
};

TEST_F(SchedulerLineTest, TheHeaderPictureShowsTheHoursOfADay) {
    const QImage& header = ctlKiroSchedulerLine::HeaderPicture();
    // The palette holds 256 entries and index i is the grey (i, i, i), so a pixel's index is its
    // grey level; five indices are sampled.
    ASSERT_EQ(header.size(), QSize(306, 24));
    EXPECT_EQ(header.format(), QImage::Format_Indexed8);
    ASSERT_EQ(header.colorCount(), 256);
    for (int i : {0, 17, 177, 241, 255}) EXPECT_EQ(header.color(i), qRgb(i, i, i));
    // Seventeen cells of 18 pixels, mid grey first and last, light between.
    for (int cell = 0; cell < 17; ++cell) {
        SCOPED_TRACE(cell);
        // Each cell's top-left and bottom-right pixels are checked: cell 0 spans x 0 to 17 and
        // cell 16 spans 288 to 305, so 17 × 18 = 306 fills the width.
        EXPECT_EQ(header.pixelIndex(cell * 18, 0), cell % 2 == 0 ? 177 : 241);
        EXPECT_EQ(header.pixelIndex(cell * 18 + 17, 23), cell % 2 == 0 ? 177 : 241);
    }
    // Black figures: the hours 7 to 19 high in the mid-grey cells and low in
    // the light ones, the ranges low.
    auto inked = [&header](int left, int width, int top, int height) {
        // Returns on the first pixel of index 17, the ink, inside the rectangle.
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (header.pixelIndex(x, y) == 17) return true;
        return false;
    };
    // Cells 2 to 14 are thirteen cells, one for each hour from 7 to 19. Even cells (cell 2 spans x
    // 36 to 53) have ink in rows 0 to 11 and none in rows 12 to 23; odd cells have the reverse.
    for (int cell = 2; cell <= 14; ++cell) {
        SCOPED_TRACE(cell);
        const bool high = cell % 2 == 0;
        EXPECT_EQ(inked(cell * 18, 18, 0, 12), high);
        EXPECT_EQ(inked(cell * 18, 18, 12, 12), !high);
    }
    // The first two cells (x 0 to 35) and the last two (x 270 to 305) hold the ranges, with ink in
    // the lower half; only the first pair's upper half is checked blank.
    EXPECT_TRUE(inked(0, 36, 12, 12));
    EXPECT_FALSE(inked(0, 36, 0, 12));
    EXPECT_TRUE(inked(270, 36, 12, 12));
}

TEST_F(SchedulerLineTest, EightLinesUnderAHeaderOfFixedWidth) {
    const double s = line->Scale();
    EXPECT_EQ(line->KiroWidth(), 40);
    EXPECT_EQ(line->KiroHeight(), 40);
    // The header and the lines are kept in single precision: compared at it.
    EXPECT_EQ(line->HeaderRect().topLeft(), QPointF(0, 0));
    EXPECT_FLOAT_EQ(line->HeaderRect().width(), 154 * s);
    EXPECT_FLOAT_EQ(line->HeaderRect().height(), 12 * s);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(line->LineY(k), (k + 1) * (12 * s)) << k;
    EXPECT_DOUBLE_EQ(line->LinesRight(), line->PCWidth());
    // The lowest of the eight lies at 96 pixels: a line 100 high shows all.
    line->SetPCSize(160 * s, 100 * s);
    // At 160 × 100 pixels the lines' right end follows the new width, but the header stays 154
    // pixels wide.
    EXPECT_EQ(line->KiroWidth(), 160);
    EXPECT_EQ(line->KiroHeight(), 100);
    EXPECT_LT(line->LineY(7), line->PCHeight());
    EXPECT_DOUBLE_EQ(line->LinesRight(), 160 * s);
    EXPECT_FLOAT_EQ(line->HeaderRect().width(), 154 * s);

    // A new scale repaints without moving the lines; the next resize does.
    line->SetPCTwipsToOrvelPixels(20);
    EXPECT_FLOAT_EQ(line->LineY(0), 12 * s);
    line->SetPCSize(800, 800);
    EXPECT_DOUBLE_EQ(line->LineY(0), 240);
    EXPECT_EQ(line->KiroWidth(), 40);
}

TEST_F(SchedulerLineTest, TheListAndItsRows) {
    line->SetKiroBoundsX(3);
    line->SetKiroEnable(false);
    PropertyList list;
    line->GetPropertyList(list);
    // Rows 1 to 8 are checked. The five geometry rows take edit kind 0 and the three flags take
    // kind 1. The possible-values list has nine entries, and index 0 is not checked.
    ASSERT_EQ(list.UBoundRows(), 8);
    const QStringList captions = {"Name", "X Pos", "Y Pos", "Width", "Height", "Enabled", "Active", "Visible"};
    const QStringList values = {"SCHEDULERLINE_1", "3", "0", "40", "40", "FALSE", "TRUE", "TRUE"};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(list.Caption(r), captions[r - 1]);
        EXPECT_EQ(list.EditKindOf(r).toInt(), r <= 5 ? 0 : 1);
        EXPECT_EQ(ValueText(list.Value(r)), values[r - 1]);
    }
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::SchedulerLine, choices));
    ASSERT_EQ(choices.size(), 9);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(choices[r].isEmpty());
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(choices[r], QStringList({"TRUE", "FALSE"}));

    // Lists built with dimensions other than the line's own are refused, and the name stays
    // unchanged.
    PropertyList other(3, 10);
    EXPECT_FALSE(line->SetPropertyList(other));
    PropertyList wide(4, 8);
    EXPECT_FALSE(line->SetPropertyList(wide));
    EXPECT_EQ(line->KiroName(), "SCHEDULERLINE_1");
}

TEST_F(SchedulerLineTest, EditedRowsAreAppliedInTheirOrder) {
    // Another letter case is another name, asked about.
    holder.takenNames << "Schedulerline_1";
    // A name that differs from a taken one only in letter case still counts as taken. The apply
    // returns true, but it shows the uniqueness message and keeps the old name.
    EXPECT_TRUE(Apply({{1, "Schedulerline_1"}}));
    EXPECT_EQ(Messages(), QStringList{"Object name must be unique"});
    EXPECT_EQ(line->KiroName(), "SCHEDULERLINE_1");
    platform.ui.messages.clear();

    // X 200 gives a message titled KiroBoundsX and a Moved event to (0, 0).
    EXPECT_TRUE(Apply({{2, 200}}));
    EXPECT_EQ(Titles(), QStringList{"KiroBoundsX"});
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {0, 0}}}));
    platform.ui.messages.clear();

    // A height of 161 is refused with a message and raises no event.
    EXPECT_TRUE(Apply({{5, 161}}));
    EXPECT_EQ(Messages(), QStringList{"Invalid height value"});
    EXPECT_EQ(Titles(), QStringList{"KiroHeight"});
    EXPECT_TRUE(holder.events.empty());
    platform.ui.messages.clear();
    holder.sizeWindowOnResized = false;
    // With sizeWindowOnResized off, the holder still gets Resized (40, 50), but the height stays
    // 40.
    EXPECT_TRUE(Apply({{5, 50}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {40, 50}}}));
    EXPECT_EQ(line->KiroHeight(), 40);
    holder.sizeWindowOnResized = true;
    EXPECT_TRUE(Apply({{4, 60}, {5, 30}}));
    // The height's Resized (40, 30) comes before the width's (60, 30).
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {40, 30}}, {"Resized", {60, 30}}}));
    EXPECT_EQ(line->KiroWidth(), 60);
    // Text in two number rows plus a height of 70000 together give messages titled only
    // KiroHeight.
    EXPECT_TRUE(Apply({{2, "abc"}, {4, "wide"}, {5, 70000}}));
    EXPECT_EQ(Titles(), QStringList{"KiroHeight"});
    platform.ui.messages.clear();

    // Lower-case "true" reads as TRUE and "yes" reads as FALSE, with no message.
    EXPECT_TRUE(Apply({{6, "true"}, {7, "yes"}, {8, "FALSE"}}));
    EXPECT_EQ(QStringList({line->KiroEnableWord(), line->KiroActiveWord(), line->KiroVisibleWord()}),
              QStringList({"TRUE", "FALSE", "FALSE"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SchedulerLineTest, TheHeaderKeepsTheMouseToItself) {
    QGraphicsScene scene;
    scene.addItem(line.get());
    // A point 20 pixels down lies below the 12-pixel header.
    const double below = 20 * line->Scale();
    // Every button goes on from below the header, in the object's twips.
    SendMouse(scene, *line, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, below));
    SendMouse(scene, *line, QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPointF(100, below));
    // A right click opens no popup, yet both its MouseDown and its MouseUp reach the holder.
    EXPECT_TRUE(platform.ui.popups.empty());
    SendMouse(scene, *line, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, below));
    SendMouse(scene, *line, QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(120, 50));
    SendMouse(scene, *line, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(120, 50));
    EXPECT_EQ(holder.Names(), QStringList({"MouseDown", "MouseUp", "MouseDown", "MouseMove", "MouseUp"}));
    ASSERT_EQ(holder.events[0].args.size(), 4u);
    // The first two arguments are 2 and 0, followed by the point in twips as sent.
    EXPECT_EQ(holder.events[0].args[0], 2);
    EXPECT_EQ(holder.events[0].args[1], 0);
    EXPECT_FLOAT_EQ(holder.events[0].args[2], 100);
    EXPECT_FLOAT_EQ(holder.events[0].args[3], below);
    // A press on the header raises nothing, nor do its moves and release.
    holder.events.clear();
    // Once a press lands on the header, its later moves and its release raise nothing, even below
    // the header.
    SendMouse(scene, *line, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, 100));
    SendMouse(scene, *line, QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(100, below));
    SendMouse(scene, *line, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(100, below));
    EXPECT_TRUE(holder.events.empty());

    QKeyEvent other(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(line.get(), &other);
    scene.sendEvent(line.get(), &del);
    // Only Delete raises Deleted; Backspace raises nothing.
    EXPECT_EQ(holder.Names(), QStringList{"Deleted"});
    scene.removeItem(line.get());
}

TEST_F(SchedulerLineTest, ItsIdIsThirtyTwoBits) {
    // The id keeps 70000, which is beyond 16 bits, while -1 is refused with a message titled
    // KiroObjectID and the old id stays.
    line->SetKiroObjectID(70000);
    EXPECT_EQ(line->KiroObjectID(), 70000);
    line->SetKiroObjectID(-1);
    EXPECT_EQ(line->KiroObjectID(), 70000);
    EXPECT_EQ(Titles(), QStringList{"KiroObjectID"});
    EXPECT_EQ(line->KiroObjectType(), KiroType::SCHLINE);
    EXPECT_EQ(line->ObjectTypeCode(), ObjType::SchedulerLine);
}

}  // namespace
