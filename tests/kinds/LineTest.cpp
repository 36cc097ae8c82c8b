/*
 * Tests the line kind against the fixture's event holder, without a design surface. Each test gets
 * a fresh line from the kind registry in SetUp. The tests cover the template defaults, the
 * setters' clamps and refusal messages, the slope between two points, the end points derived from
 * a box, the bar drawing of a thin box, hit testing, the property list, the written block and
 * loading from a value array. PlaceBox stands in for the surface, so a test can put the line in a
 * known box before it checks its points or events.
 */
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <memory>

#include "KindsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroLine.h"

using namespace kinds_test;

namespace {

class LineTest : public KindsTest {
protected:
    // The base SetUp must run first, because it loads the tables and registers the kinds that
    // CreateKindInstance needs. The name set here becomes the title of each refusal message.
    void SetUp() override {
        KindsTest::SetUp();
        line.reset(static_cast<ctlKiroLine*>(CreateKindInstance(ObjType::Line)));
        line->SetHolder(&holder);
        line->SetKiroName(QStringLiteral("LINE_1"));
    }

    // What the surface does when it gives the line a box (by its slope).
    void PlaceBox(bool rising, int x, int y, int width, int height) {
        // The slope and the box are set before SetEndPointsFromBox, which derives the ends from
        // them. For example, a rising box at (10, 20), 30 wide and 40 high, gives a start of (10,
        // 60) and an end of (40, 20).
        line->SetPositiveSlope(rising);
        line->SetPCHeight(height * line->Scale());
        line->SetPCWidth(width * line->Scale());
        // Device positions are offset by 200 and scaled, in the same way as the fixture's
        // PlaceLine.
        line->SetLeft(200 + x * line->Scale());
        line->SetTop(200 + y * line->Scale());
        line->SetKiroHeight(height);
        line->SetKiroWidth(width);
        line->SetKiroBoundsX(x);
        line->SetKiroBoundsY(y);
        line->SetEndPointsFromBox();
    }

    // Start x, start y, end x, end y: the order the expected vectors use.
    std::vector<int> Points() const {
        return {line->KiroStartX(), line->KiroStartY(), line->KiroEndX(), line->KiroEndY()};
    }

    // A fresh list is built on each call, so an edited list never carries over from an earlier
    // step.
    PropertyList Rows() {
        PropertyList list;
        line->GetPropertyList(list);
        return list;
    }

    std::unique_ptr<ctlKiroLine> line;
};

TEST_F(LineTest, ANewLineStartsFromTheTemplate) {
    EXPECT_EQ(line->KiroWidth(), 46);
    EXPECT_EQ(line->KiroHeight(), 30);
    EXPECT_EQ(line->KiroLineStyleWord(), "LINE_STYLE_1");
    EXPECT_EQ(Points(), (std::vector<int>{0, 0, 24, 0}));
    EXPECT_EQ(line->KiroColorWord(), "COLOR_BLACK");
    EXPECT_EQ(line->KiroThick(), 1);
    EXPECT_TRUE(line->KiroVisible());
    EXPECT_TRUE(line->PositiveSlope());
    EXPECT_FALSE(line->DrawnAsBar());
    EXPECT_TRUE(line->ResizeOK() && line->VertResizeOK() && line->HorizResizeOK());
    EXPECT_EQ(line->KiroObjectType(), KiroType::LINE);
    EXPECT_EQ(FindKind(ObjType::Line)->prefix, "LINE_");
}

// The setters take long long, so values past 16 bits, such as 70000, reach them. As the cases
// show, start x clamps 162 and 164 to 159 but refuses 165. End x clamps 160 to 159 but refuses
// 161. Bounds x refuses 160, while bounds y keeps 159.
TEST_F(LineTest, SettersTakeTheirRangesAndWordTheirRefusals) {
    struct Case {
        void (ctlKiroLine::*set)(long long);
        int (ctlKiroLine::*get)() const;
        long long value;
        int stored;  // -1: refused, the old value stays
        QString message;
    };
    const Case cases[] = {
        {&ctlKiroLine::SetKiroStartX, &ctlKiroLine::KiroStartX, 162, 159, ""},
        {&ctlKiroLine::SetKiroStartX, &ctlKiroLine::KiroStartX, 164, 159, ""},
        {&ctlKiroLine::SetKiroStartX, &ctlKiroLine::KiroStartX, 165, -1, "Invalid StartX value: 165"},
        {&ctlKiroLine::SetKiroStartY, &ctlKiroLine::KiroStartY, -1, -1, "Invalid StartY value: -1"},
        {&ctlKiroLine::SetKiroEndX, &ctlKiroLine::KiroEndX, 160, 159, ""},
        {&ctlKiroLine::SetKiroEndX, &ctlKiroLine::KiroEndX, 161, -1, "Invalid EndX value: 161"},
        {&ctlKiroLine::SetKiroEndY, &ctlKiroLine::KiroEndY, 70000, -1, "Invalid EndY value: 70000"},
        {&ctlKiroLine::SetKiroEndY, &ctlKiroLine::KiroEndY, 0, 0, ""},
        {&ctlKiroLine::SetKiroWidth, &ctlKiroLine::KiroWidth, 160, 159, ""},
        {&ctlKiroLine::SetKiroWidth, &ctlKiroLine::KiroWidth, 165, -1, "Invalid width value"},
        {&ctlKiroLine::SetKiroHeight, &ctlKiroLine::KiroHeight, 162, 159, ""},
        {&ctlKiroLine::SetKiroHeight, &ctlKiroLine::KiroHeight, -3, -1, "Invalid height value"},
        {&ctlKiroLine::SetKiroBoundsX, &ctlKiroLine::KiroBoundsX, 160, -1, "Invalid PosX value"},
        {&ctlKiroLine::SetKiroBoundsY, &ctlKiroLine::KiroBoundsY, 159, 159, ""},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, so only that case's refusal is compared.
        platform.ui.messages.clear();
        const int before = (line.get()->*c.get)();
        (line.get()->*c.set)(c.value);
        EXPECT_EQ((line.get()->*c.get)(), c.stored < 0 ? before : c.stored) << c.value;
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.value;
        if (!c.message.isEmpty()) {
            // A refusal of a point or a bound is titled with the object's name.
            EXPECT_EQ(platform.ui.messages[0].title, "LINE_1");
        }
    }

    platform.ui.messages.clear();
    // Colour 3 leaves the colour black and adds no message. The single message comes from the
    // thickness, titled with the property name.
    line->SetKiroColor(3);
    line->SetKiroThick(-1);
    EXPECT_EQ(line->KiroColorWord(), "COLOR_BLACK");
    EXPECT_EQ(line->KiroThick(), 1);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(platform.ui.messages[0].title, "KiroThick");

    line->SetKiroLineStyle(5);
    EXPECT_EQ(line->KiroLineStyleWord(), "LINE_STYLE_1");
    // Text lookup ignores case, and a word outside the list gives style 0.
    EXPECT_EQ(LineStyleFromText("line_style_2"), 2);
    EXPECT_EQ(LineStyleFromText("LINE_STYLE_3"), 0);
}

// Rising means that y falls as x grows, since screen y grows downward. Swapping the two points
// gives the same answer. A level line does not rise. An upright line gives no answer, so a caller
// keeps the slope it has, as PlaceLine does.
TEST_F(LineTest, SlopeRisesToTheRightOnTheScreen) {
    struct Case {
        double x1, y1, x2, y2;
        std::optional<bool> rises;
    };
    const Case cases[] = {
        {100, 20, 10, 80, true},  {10, 80, 100, 20, true},   {10, 20, 90, 60, false},
        {10, 50, 90, 50, false},  {10, 20, 10, 90, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ctlKiroLine::RisesBetween(c.x1, c.y1, c.x2, c.y2), c.rises) << c.x1 << "," << c.y1;
}

TEST_F(LineTest, EndPointsFollowTheBoxAndTheSlope) {
    PlaceBox(true, 10, 20, 30, 40);
    EXPECT_EQ(Points(), (std::vector<int>{10, 60, 40, 20}));
    PlaceBox(false, 10, 20, 30, 40);
    EXPECT_EQ(Points(), (std::vector<int>{10, 20, 40, 60}));
    // This box would end at (170, 170); both end coordinates clamp to 159.
    PlaceBox(false, 140, 150, 30, 20);  // clamped to the screen
    EXPECT_EQ(Points(), (std::vector<int>{140, 150, 159, 159}));
    // The left end is the item's top-left in device units.
    EXPECT_EQ(line->LeftEnd(), QPointF(line->Left(), line->Top()));
}

TEST_F(LineTest, ABoxUnderFortyTwipsThinIsABarWithCollapsedEnds) {
    PlaceBox(true, 10, 20, 30, 40);
    // A height of 39 makes a bar. The end y collapses onto the start y, while the end x stays at
    // 40, and any point in the bar's box hits.
    line->SetPCSize(1000, 39);
    EXPECT_TRUE(line->DrawnAsBar());
    EXPECT_EQ(line->KiroEndY(), line->KiroStartY());
    EXPECT_EQ(line->KiroEndX(), 40);
    EXPECT_TRUE(line->contains(QPointF(5, 5)));  // the whole bar takes the mouse

    PlaceBox(false, 10, 20, 30, 40);
    // A width of 0 makes an upright bar, and here the saved width follows the device width to 0.
    line->SetPCSize(0, 1000);
    EXPECT_TRUE(line->DrawnAsBar());
    EXPECT_EQ(line->KiroEndX(), line->KiroStartX());
    EXPECT_EQ(line->KiroWidth(), 0);

    line->SetPCSize(1000, 1000);
    EXPECT_FALSE(line->DrawnAsBar());
}

// A level line is written with a box 0 high, an upright one 0 wide: opened
// again, each must still show, as a bar at least one screen pixel thick.
TEST_F(LineTest, ALineWithABoxOfNoThicknessStillPaintsAScreenPixel) {
    struct Case {
        int x, y, width, height;
    };
    // One level case, 80 wide and 0 high, and one upright case, 0 wide and 120 high.
    for (const Case c : {Case{10, 20, 80, 0}, Case{30, 5, 0, 120}}) {
        SCOPED_TRACE(c.width == 0 ? "upright" : "level");
        PlaceBox(true, c.x, c.y, c.width, c.height);
        ASSERT_TRUE(line->DrawnAsBar());
        // A scene of 6255 units rendered into 417 pixels gives 15 units per pixel, the divisor
        // used below.
        QGraphicsScene scene(0, 0, 6255, 6255);
        scene.addItem(line.get());
        QImage image(417, 417, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            scene.render(&painter, image.rect(), scene.sceneRect());
        }
        // The item leaves the scene before the scene is destroyed, since a scene deletes the items
        // it still holds and the unique_ptr also owns the line.
        scene.removeItem(line.get());
        // Along the line, past its end pixels, each step across it finds ink
        // in one of the two screen pixels its box starts in.
        const QPoint start(qFloor(line->Left() / 15), qFloor(line->Top() / 15));
        const QPoint along = c.width ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint across = c.width ? QPoint(0, 1) : QPoint(1, 0);
        // The run is the line's length in image pixels. Steps 1 to run-1 skip the end pixels, and
        // testing the neighbour across as well allows the bar to fall on either side of a pixel
        // edge.
        const int run = qFloor((c.width ? line->PCWidth() : line->PCHeight()) / 15);
        int inked = 0;
        for (int k = 1; k < run; ++k) {
            const QPoint at = start + k * along;
            if (image.pixelColor(at) == QColor(Qt::black) || image.pixelColor(at + across) == QColor(Qt::black))
                ++inked;
        }
        EXPECT_EQ(inked, run - 1) << "of " << run - 1 << " steps along the line";
        EXPECT_EQ(line->KiroWidth(), c.width) << "the saved values stay";
        EXPECT_EQ(line->KiroHeight(), c.height);
        EXPECT_EQ(c.width ? line->PCHeight() : line->PCWidth(), 0);
        EXPECT_TRUE(line->contains(line->boundingRect().center())) << "and the bar takes the mouse";
    }
}

TEST_F(LineTest, OnlyTheSegmentTakesTheMouseAndItsDirectionChangesOnRedraw) {
    // The template slope rises, so the diagonal runs from the lower left to the upper right: (100,
    // 2900) lies on it, and the upper-left corner is empty.
    line->SetPCSize(3000, 3000);
    EXPECT_TRUE(line->contains(QPointF(100, 2900)));   // on the rising segment
    EXPECT_FALSE(line->contains(QPointF(100, 100)));  // empty corner
    line->SetPositiveSlope(false);
    EXPECT_FALSE(line->contains(QPointF(100, 100)));  // no redraw yet
    // The hit shape only follows the new slope after a setter that redraws, such as the line
    // style.
    line->SetKiroLineStyle(0);
    EXPECT_TRUE(line->contains(QPointF(100, 100)));
}

TEST_F(LineTest, PropertyListHasNineRows) {
    const PropertyList list = Rows();
    // Rows are 1-based. Kind 0 marks typed entries and kind 1 marks choice rows.
    ASSERT_EQ(list.UBoundRows(), 9);
    const struct {
        QString caption;
        int kind;
        QVariant value;
    } rows[] = {
        {"Name", 0, "LINE_1"},           {"Start X", 0, 0}, {"Start Y", 0, 0}, {"End X", 0, 24},
        {"End Y", 0, 0},                 {"Line Color", 1, "COLOR_BLACK"}, {"Line Style", 1, "LINE_STYLE_1"},
        {"Thickness", 0, 1},             {"Visible", 1, "TRUE"},
    };
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption) << r;
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind) << r;
        EXPECT_EQ(list.Value(r).toString(), rows[r - 1].value.toString()) << r;
    }
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Line, choices));
    // The choice list is indexed by row number: rows 6, 7 and 9 have words, while rows 1 to 5 and
    // 8 are empty.
    ASSERT_EQ(choices.size(), 10);
    EXPECT_EQ(choices[6], ColorNames());
    EXPECT_EQ(choices[7], (QStringList{"LINE_STYLE_0", "LINE_STYLE_1", "LINE_STYLE_2"}));
    EXPECT_EQ(choices[9], (QStringList{"TRUE", "FALSE"}));
    for (int r : {1, 2, 3, 4, 5, 8}) EXPECT_TRUE(choices[r].isEmpty());
}

TEST_F(LineTest, SetPropertyListReportsThePointsBeforeTheOtherRows) {
    PlaceBox(true, 10, 20, 30, 40);
    QString colourAtReport;
    // The handler reads the colour at the moment of the report. Black there, then grey afterwards,
    // shows that the points are reported before the colour row is applied.
    holder.onEvent = [&](const Event&) { colourAtReport = line->KiroColorWord(); };
    PropertyList list = Rows();
    list.Value(6) = "COLOR_GREY1";
    ASSERT_TRUE(line->SetPropertyList(list));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"LineResized", {10, 60, 40, 20}}}));
    EXPECT_EQ(colourAtReport, "COLOR_BLACK");
    EXPECT_EQ(line->KiroColorWord(), "COLOR_GREY1");

    holder.events.clear();
    list = Rows();
    list.Value(2) = "5";
    // The refused end y still leaves a report with the new start x and the old end y, and the call
    // still returns true.
    list.Value(5) = "165";
    ASSERT_TRUE(line->SetPropertyList(list));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"LineResized", {5, 60, 40, 20}}}));
    EXPECT_EQ(Messages(), QStringList{"Invalid EndY value: 165"});

    // A list of the wrong shape is refused as a whole.
    PropertyList wrong(3, 8);
    EXPECT_FALSE(line->SetPropertyList(wrong));
}

TEST_F(LineTest, ThicknessRowTakesOnlyPositiveNumbers) {
    struct Case {
        QVariant entry;
        int thick;
    };
    // Each list starts from the current thickness. So 0, -3 and "abc" leave 1 without a message,
    // and then 4 and 32767 are taken.
    for (const Case& c : {Case{"0", 1}, Case{"-3", 1}, Case{"abc", 1}, Case{"4", 4}, Case{"32767", 32767}}) {
        PropertyList list = Rows();
        list.Value(8) = c.entry;
        ASSERT_TRUE(line->SetPropertyList(list));
        EXPECT_EQ(line->KiroThick(), c.thick) << c.entry.toString().toStdString();
    }
    EXPECT_TRUE(Messages().isEmpty());
    // Past the block's 16 bits the row is refused as the setter refuses.
    for (const char* entry : {"32768", "65536", "2147483647", "9999999999"}) {
        PropertyList list = Rows();
        list.Value(8) = entry;
        ASSERT_TRUE(line->SetPropertyList(list));
        EXPECT_EQ(line->KiroThick(), 32767) << entry;
    }
    EXPECT_EQ(Messages(), QStringList(4, "Invalid value"));
    EXPECT_EQ(Titles(), QStringList(4, "KiroThick"));
}

TEST_F(LineTest, ResourceBlockCarriesTheStartPointInItsBounds) {
    PlaceBox(true, 10, 20, 30, 40);
    line->SetKiroObjectID(9);
    QStringList lines;
    ASSERT_TRUE(line->ReturnResourceFileText(lines));
    // The count includes the unused element 0 that ExpectBlockMatchesFile checks.
    EXPECT_EQ(lines.size(), 35);
    ExpectBlockMatchesFile(lines, QStringLiteral("line.txt"));
}

TEST_F(LineTest, SetFromResTextDerivesTheSlopeAndReportsThePoints) {
    struct Case {
        int x, y, endX, endY;
        bool rising;
        std::vector<double> reported;
    };
    const Case cases[] = {
        {10, 60, 40, 20, true, {10, 60, 40, 20}},
        {10, 20, 90, 60, false, {10, 20, 90, 60}},
        {100, 20, 10, 80, true, {100, 20, 10, 80}},
        {10, 20, 10, 90, true, {10, 20, 10, 90}},
        {10, 20, 160, 20, false, {10, 20, 159, 20}},
    };
    for (const Case& c : cases) {
        holder.events.clear();
        // The slope is first set opposite to the expected one, so the check proves that the load
        // sets it.
        line->SetPositiveSlope(!c.rising);
        // The width and height of 99 differ from the points; the report comes from the position
        // and the end point.
        const QVariantList values =
            ResValues("L", c.x, c.y, 99, 99, {"color_grey2", "LINE_STYLE_2", 3, c.endX, c.endY, "FALSE"});
        ASSERT_TRUE(line->SetFromResText(values));
        EXPECT_EQ(line->PositiveSlope(), c.rising) << c.x << "," << c.endX;
        EXPECT_EQ(holder.events, (std::vector<Event>{{"LineResized", c.reported}})) << c.x << "," << c.endX;
    }
    EXPECT_EQ(line->KiroName(), "L");
    EXPECT_EQ(line->KiroColorWord(), "COLOR_GREY2");
    EXPECT_EQ(line->KiroLineStyleWord(), "LINE_STYLE_2");
    EXPECT_EQ(line->KiroThick(), 3);
    EXPECT_FALSE(line->KiroVisible());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LineTest, SetFromResTextRefusalsKeepEarlierValues) {
    // Three refusals, for bounds x 170, thickness -1 and end x 161, each keep the earlier value,
    // yet the call still returns true. The empty style word gives LINE_STYLE_0.
    ASSERT_TRUE(line->SetFromResText(ResValues("L", 170, 20, 0, 0, {"", "", -1, 161, 30, "TRUE"})));
    EXPECT_EQ(Messages(), (QStringList{"Invalid PosX value", "Invalid value", "Invalid EndX value: 161"}));
    EXPECT_EQ(Titles(), (QStringList{"L", "KiroThick", "L"}));
    EXPECT_EQ(line->KiroStartX(), 0);  // the previous bounds x
    EXPECT_EQ(line->KiroEndX(), 24);   // the template's
    EXPECT_EQ(line->KiroThick(), 1);
    EXPECT_EQ(line->KiroLineStyleWord(), "LINE_STYLE_0");

    platform.ui.messages.clear();
    holder.events.clear();
    // A thickness of 70000 fails the whole call with a generic error and no report. The name M is
    // still applied, as the check at the end shows.
    EXPECT_FALSE(line->SetFromResText(ResValues("M", 1, 2, 0, 0, {"", "", 70000, 5, 6, "TRUE"})));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(platform.ui.messages[0].title, "Line - SetFromResText");
    EXPECT_TRUE(holder.events.empty());

    platform.ui.messages.clear();
    QVariantList shortBounds = ResValues("N", 1, 2, 0, 0, {"", "", 1, 5, 6, "TRUE"});
    // A bounds group of three values, and an array of only seven elements, each fail without a
    // message and leave the name as it was.
    shortBounds[1] = QVariantList{1, 2, 0};
    EXPECT_FALSE(line->SetFromResText(shortBounds));
    EXPECT_FALSE(line->SetFromResText(shortBounds.mid(0, 7)));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(line->KiroName(), "M");
}

}  // namespace
