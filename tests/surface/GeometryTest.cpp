// The surface's size and scale, the grid and snapping to it.
#include <QGraphicsScene>
#include <QImage>
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "surface/ScreenBackground.h"

using namespace surface_test;

namespace {

using SurfaceGeometry = SurfaceTest;

TEST_F(SurfaceGeometry, TheMainWindowsSurfaceIs417PixelsWithItsScreen200TwipsIn) {
    EXPECT_EQ(screen.WidthTwips(), 6255);
    EXPECT_EQ(screen.HeightTwips(), 6255);
    EXPECT_EQ(screen.width(), 417);
    EXPECT_EQ(screen.height(), 417);
    EXPECT_EQ(screen.PixelScale(), 36.59375);
    EXPECT_EQ(screen.mapToScene(QPoint(0, 0)), QPointF(0, 0));
    EXPECT_EQ(screen.mapToScene(QPoint(100, 20)), QPointF(1500, 300));
    EXPECT_FALSE(screen.horizontalScrollBar()->isVisible());

    // A surface of another size keeps the same margin; the scale follows it.
    screen.SetSizeTwips(4400);
    EXPECT_EQ(screen.HeightTwips(), 4400);
    EXPECT_EQ(screen.PixelScale(), 25.0);
}

TEST_F(SurfaceGeometry, ANewScaleReachesEveryObject) {
    DrawForm();
    Draw(ObjType::String, {1005, 1005}, {2505, 1500});
    screen.SetSizeTwips(4400);
    EXPECT_EQ(Form(1)->Scale(), 25.0);
    EXPECT_EQ(Object(ObjType::String, 1)->Scale(), 25.0);
}

TEST_F(SurfaceGeometry, UntilTheGridIsFirstBuiltEveryPointSnapsOneTwipOn) {
    // Spacing 1 has the half 0 (0.5 to even), so the remainder 0 goes up.
    ctlOrvelScreen fresh;
    EXPECT_FALSE(fresh.GridVisible());
    EXPECT_EQ(fresh.GridInterval(), 55);
    EXPECT_EQ(fresh.GridSpacing(), 1);
    int x = 0, y = 0;
    fresh.GetClosestNode(1005, 150, x, y);
    EXPECT_EQ(x, 1006);
    EXPECT_EQ(y, 151);
}

TEST_F(SurfaceGeometry, GridSpacingFollowsTheIntervalOnlyWhenTheGridIsBuilt) {

    screen.SetGrid(55, false);
    struct Row { int interval, spacing; };
    for (Row row : {Row{30, 195}, Row{35, 167}, Row{40, 146}, Row{45, 130}, Row{50, 117}, Row{55, 106}}) {
        screen.SetGrid(row.interval, true);
        EXPECT_TRUE(screen.GridVisible());
        EXPECT_EQ(screen.GridSpacing(), row.spacing) << row.interval;
    }
    // Hiding keeps the spacing of the last grid for snapping.
    screen.SetGrid(30, false);
    EXPECT_FALSE(screen.GridVisible());
    EXPECT_EQ(screen.GridInterval(), 30);
    EXPECT_EQ(screen.GridSpacing(), 106);
    screen.SetGridInterval(30);  // keeps the grid hidden
    EXPECT_FALSE(screen.GridVisible());
    screen.ShowGrid(true);
    EXPECT_EQ(screen.GridSpacing(), 195);
}

TEST_F(SurfaceGeometry, AnIntervalBelowOneKeepsTheSpacingAndNeverDividesByZero) {
    for (int interval : {0, -5, -32768}) {
        screen.SetGrid(interval, true);
        EXPECT_EQ(screen.GridInterval(), interval);
        EXPECT_EQ(screen.GridSpacing(), 106) << interval;
        int x = 0, y = 0;
        screen.GetClosestNode(253, 252, x, y);
        EXPECT_EQ(x, 306);
        EXPECT_EQ(y, 200);
    }
    // So large that the spacing would round to nothing: one twip.
    screen.SetGrid(32767, true);
    EXPECT_EQ(screen.GridSpacing(), 1);
    screen.grab();  // drawing such a grid ends
}

TEST_F(SurfaceGeometry, GetClosestNodeSnapsByTheRemainderRoundingHalfUp) {
    struct Case { int interval, actual, node; };
    const Case cases[] = {
        {55, 200 + 52, 200}, {55, 200 + 53, 306}, {55, 150, 200}, {55, 50, 94}, {55, 200, 200},
        {55, 6055, 6030}, {55, 6100, 6136},
        // Spacing 117 has the half 58 (58.5 to even): 58 goes to the far point.
        {50, 200 + 58, 317}, {50, 200 + 57, 200},
        // Spacing 195, half 98 (97.5 to even).
        {30, 200 + 97, 200}, {30, 200 + 98, 395},
    };
    for (const Case& c : cases) {
        screen.SetGrid(c.interval, false);
        screen.SetGrid(c.interval, true);
        int x = 0, y = 0;
        screen.GetClosestNode(c.actual, c.actual, x, y);
        EXPECT_EQ(x, c.node) << c.interval << " " << c.actual;
        EXPECT_EQ(y, c.node) << c.interval << " " << c.actual;
    }
}

TEST_F(SurfaceGeometry, TheGridIsDrawnOnlyWhileShown) {
    auto pixel = [&](int x, int y) { return screen.grab().toImage().pixelColor(x, y); };
    // Grid point (200 + 2 * 106, 200 + 2 * 106) lies at pixel (27.5, 27.5).
    const QPoint dot(412 / 15, 412 / 15);
    screen.SetGrid(55, false);
    EXPECT_EQ(pixel(dot.x(), dot.y()), QColor(0xE0, 0xE0, 0xE0));
    screen.SetGrid(55, true);
    EXPECT_EQ(pixel(dot.x(), dot.y()), QColor(Qt::black));
    EXPECT_EQ(pixel(5, 5), QColor(0xC0, 0xC0, 0xC0));  // the margin around the screen
    screen.SetGrid(55, false);
    EXPECT_EQ(pixel(dot.x(), dot.y()), QColor(0xE0, 0xE0, 0xE0));
}

// A form that fills the screen must not hide the grid; the objects on it
// lie over the dots, and a press on a dot still reaches the form.
TEST_F(SurfaceGeometry, TheGridLiesOverTheFormsAndUnderTheObjects) {
    DrawForm();
    Draw(ObjType::String, Near(10, 10), Near(20, 14));
    const QGraphicsItem* grid = nullptr;
    for (const QGraphicsItem* item : screen.scene()->items()) {
        if (dynamic_cast<const ScreenGrid*>(item)) grid = item;
    }
    ASSERT_NE(grid, nullptr);
    EXPECT_LT(Form(1)->zValue(), grid->zValue());
    EXPECT_LT(grid->zValue(), Object(ObjType::String, 1)->zValue());

    const QPoint dot = Px(Near(2, 2));
    const QColor formColor = screen.grab().toImage().pixelColor(Px(Near(2, 2) + QPoint(45, 45)));
    ASSERT_NE(formColor, QColor(0xE0, 0xE0, 0xE0)) << "the form covers the screen";
    EXPECT_EQ(screen.grab().toImage().pixelColor(dot), QColor(Qt::black));
    screen.SetGrid(55, false);
    EXPECT_EQ(screen.grab().toImage().pixelColor(dot), formColor);

    screen.SetGrid(55, true);
    TakeEvents();
    Press(Near(2, 2));
    Release(Near(2, 2));
    EXPECT_EQ(screen.SelectedObjectType(), ObjType::Form);
    EXPECT_EQ(screen.SelectedObjectName(), "FORM_1");
}

// Every dot is the same square of whole screen pixels, the one nearest its
// grid point, at every interval; dots that meet cover their area solidly.
TEST_F(SurfaceGeometry, EveryGridDotIsTheSameSquareOfWholePixels) {
    for (const int interval : {30, 35, 40, 45, 50, 55, 7, 123, 195, 400}) {
        screen.SetGrid(interval, true);
        const int spacing = screen.GridSpacing();
        // The pixels the dots should cover, from the dot of each grid point.
        QImage expected(screen.size(), QImage::Format_Mono);
        expected.fill(0);
        for (int j = 0; j <= interval; ++j) {
            for (int i = 0; i <= interval; ++i) {
                const QPointF node(200 + i * spacing, 200 + j * spacing);
                const QRectF dot = ScreenGrid::DotRect(node);
                ASSERT_EQ(dot.size(), QSizeF(30, 30));
                ASSERT_EQ(std::fmod(dot.left(), 15.0), 0.0);
                ASSERT_EQ(std::fmod(dot.top(), 15.0), 0.0);
                ASSERT_LE(std::abs(dot.center().x() - node.x()), 7.5) << interval << " " << i;
                ASSERT_LE(std::abs(dot.center().y() - node.y()), 7.5) << interval << " " << j;
                const QRect px(int(dot.left() / 15), int(dot.top() / 15), 2, 2);
                for (int y = px.top(); y <= px.bottom(); ++y) {
                    for (int x = px.left(); x <= px.right(); ++x) {
                        if (expected.rect().contains(x, y)) expected.setPixel(x, y, 1);
                    }
                }
            }
        }
        // Inside the screen's border every pixel is a dot's black or the screen's grey.
        const QImage shown = screen.grab().toImage();
        int wrong = 0;
        for (int y = 16; y <= 401; ++y) {
            for (int x = 16; x <= 401; ++x) {
                const QColor want = expected.pixelIndex(x, y) ? QColor(Qt::black) : QColor(0xE0, 0xE0, 0xE0);
                if (shown.pixelColor(x, y) != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "interval " << interval;
    }
}

}  // namespace
