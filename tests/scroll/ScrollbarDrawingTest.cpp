// The scrollbar's Resize handler and the layouts of its four styles, in the
// control's twips.

#include <QPainter>

#include "ScrollFixture.h"

using namespace scroll_test;

namespace {

using ScrollbarDrawing = ScrollTest;

constexpr double kScale = 36.59;
constexpr double kThumb = 7 * kScale;  // 256.13

TEST_F(ScrollbarDrawing, TheDeviceSizeFollowsThePCSizeRoundedHalfToEven) {
    auto bar = Scrollbar();
    EXPECT_EQ(bar->KiroHeight(), 43);  // 1575 twips
    bar->SetPCSize(495, 2175);
    EXPECT_EQ(bar->KiroWidth(), 14);  // 13.53
    EXPECT_EQ(bar->KiroHeight(), 59);
    bar->SetPCTwipsToOrvelPixels(10);
    bar->SetPCSize(25, 35);
    EXPECT_EQ(bar->KiroWidth(), 2);
    EXPECT_EQ(bar->KiroHeight(), 4);
    // A size beyond the screen is refused and the old one kept.
    bar->SetPCSize(1610, 100);
    EXPECT_EQ(bar->KiroWidth(), 2);
    EXPECT_EQ(bar->KiroHeight(), 10);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
}

TEST_F(ScrollbarDrawing, StyleZeroStandsBetweenItsArrows) {
    auto bar = Scrollbar();
    const ctlKiroScrollbar::Parts& parts = bar->LaidOut();
    EXPECT_TRUE(parts.arrowsVisible);
    EXPECT_FALSE(parts.labelVisible);
    EXPECT_FALSE(parts.borderVisible);
    EXPECT_FALSE(parts.thumbFilled);
    // Empty 735-twip arrow images; arrow 2 at the bottom.
    EXPECT_EQ(bar->ArrowImageRect(1), QRectF(0, 0, 735, 735));
    EXPECT_EQ(bar->ArrowImageRect(2), QRectF(0, 840, 735, 735));
    // Track 1575 - 735 - 735 - 256.13 = -151; step -151 / 10 = -15: the
    // thumb moves up as the value grows.
    EXPECT_DOUBLE_EQ(parts.thumb.left(), 10);
    EXPECT_DOUBLE_EQ(parts.thumb.width(), 355);  // the control's width - 20, the thumb having been wider than 40
    EXPECT_DOUBLE_EQ(parts.thumb.height(), kThumb);
    EXPECT_DOUBLE_EQ(parts.thumb.top(), 735);
    bar->SetKiroCurrentValue(4);
    EXPECT_DOUBLE_EQ(parts.thumb.top(), 735 - 60);

    // One line: step 0, the thumb right below arrow 1.
    bar->SetKiroScrollbarMax(4);
    bar->SetKiroScrollbarMin(4);
    EXPECT_EQ(bar->KiroNumLines(), 1);
    EXPECT_DOUBLE_EQ(parts.thumb.top(), 735);

    // A taller bar: track 2000 - 1470 - 256.13 = 273.87 -> 274; 10 gaps -> 27.4 -> 27.
    bar->SetKiroScrollbarMin(0);
    bar->SetKiroScrollbarMax(10);
    bar->SetPCSize(375, 2000);
    EXPECT_DOUBLE_EQ(parts.thumb.top(), 735 + 27 * 4);
    EXPECT_EQ(bar->ArrowImageRect(2).top(), 2000 - 735);
}

TEST_F(ScrollbarDrawing, StylesOneAndTwoSlideAThumbAlongAFramedTrack) {
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        auto bar = Scrollbar();
        bar->SetPCSize(1935, 375);
        bar->SetKiroScrollbarStyle(style);
        EXPECT_EQ(bar->KiroOrientationWord(), "HORIZONTAL");
        const ctlKiroScrollbar::Parts& parts = bar->LaidOut();
        EXPECT_FALSE(parts.arrowsVisible);
        EXPECT_FALSE(parts.labelVisible);
        EXPECT_TRUE(parts.borderVisible);
        EXPECT_EQ(parts.border, QRectF(10, 10, 1915, 355));
        // Track 1935 - 256.13 -> 1679; step 1679 / 10 = 167.9 -> 168.
        EXPECT_EQ(parts.thumb, QRectF(0, 10, kThumb, kThumb));
        bar->SetKiroCurrentValue(3);
        EXPECT_DOUBLE_EQ(parts.thumb.left(), 3 * 168);
        // A frame no larger than the allowance takes the control's size.
        bar->SetPCSize(15, 15);
        EXPECT_EQ(parts.border, QRectF(10, 10, 15, 15));
    }
}

TEST_F(ScrollbarDrawing, StyleThreeFillsABarUnderItsText) {
    auto bar = Scrollbar();
    bar->SetPCSize(1935, 375);
    bar->SetKiroScrollbarStyle(3);
    const ctlKiroScrollbar::Parts& parts = bar->LaidOut();
    EXPECT_FALSE(parts.arrowsVisible);
    EXPECT_FALSE(parts.borderVisible);
    EXPECT_TRUE(parts.labelVisible);
    EXPECT_TRUE(parts.thumbFilled);
    EXPECT_EQ(parts.caption, "Scrollbar Text");
    EXPECT_EQ(parts.label, QRectF(0, 375 / 2.0 - 150, 1935, 300));
    EXPECT_EQ(parts.thumb, QRectF(0, 0, 0, 375));
    bar->SetKiroCurrentValue(4);
    EXPECT_DOUBLE_EQ(parts.thumb.width(), 0.4 * 1935);
    bar->SetKiroCurrentValue(10);
    EXPECT_DOUBLE_EQ(parts.thumb.width(), 1935);
    // Maximum equal to minimum: no bar.
    bar->SetKiroScrollbarMin(10);
    EXPECT_DOUBLE_EQ(parts.thumb.width(), 0);

    // The text shows from the next redraw on.
    bar->SetKiroText(QStringLiteral("Volume"));
    EXPECT_EQ(parts.caption, "Scrollbar Text");
    bar->SetKiroPageSize(3);
    EXPECT_EQ(parts.caption, "Volume");

    // Lower than half the label: the label at the top.
    bar->SetPCSize(1935, 140);
    EXPECT_EQ(parts.label.top(), 0);
    bar->SetPCSize(1935, 150);
    EXPECT_EQ(parts.label.top(), -75);
}

TEST_F(ScrollbarDrawing, TheThumbKeepsItsFillFromTheLastLayout) {
    auto bar = Scrollbar();
    bar->SetKiroScrollbarStyle(3);
    bar->SetKiroScrollbarStyle(1);
    EXPECT_TRUE(bar->LaidOut().thumbFilled);
    bar->SetKiroScrollbarStyle(0);
    bar->SetKiroScrollbarStyle(2);
    EXPECT_FALSE(bar->LaidOut().thumbFilled);
}

// Values read straight from a file may break the coupling; what is drawn
// then keeps within sense and never takes a negative size.
TEST_F(ScrollbarDrawing, ValuesOutsideTheCouplingDrawNoNegativeSize) {
    auto bar = Scrollbar();
    QVariantList values = {QVariantList{"SCROLLBAR_1", 3}, QVariantList{0, 0, 50, 10}, 10, 8, 2, 1, 0,
                                 "SCROLLBAR_STYLE_3", "HORIZONTAL", QVariantList{0, 0, 10, 10, ""},
                                 QVariantList{0, 0, 10, 10, ""}, "T", QVariantList{"TRUE", "TRUE", "TRUE"}, 4, 4};
    ASSERT_TRUE(bar->SetFromResText(values));
    EXPECT_EQ(bar->KiroCurrentValue(), 2);  // below the minimum, as written
    EXPECT_EQ(bar->KiroNumLines(), 0);
    EXPECT_DOUBLE_EQ(bar->LaidOut().thumb.width(), 0);
    // A minimum above the maximum, a value beyond them: the bar ends at the edge.
    values[2] = 5;
    values[4] = -10;
    ASSERT_TRUE(bar->SetFromResText(values));
    EXPECT_DOUBLE_EQ(bar->LaidOut().thumb.width(), bar->PCWidth());

    // Style 0 on a control narrower than 20 twips: the thumb as wide as it.
    bar->SetPCSize(15, 1575);
    bar->SetKiroScrollbarStyle(0);
    EXPECT_DOUBLE_EQ(bar->LaidOut().thumb.width(), 15);
    EXPECT_GE(bar->LaidOut().thumb.height(), 0);
}

TEST_F(ScrollbarDrawing, PaintsWithoutFailingInEveryStyle) {
    QImage canvas(200, 200, QImage::Format_RGB32);
    for (int style = 0; style < 4; ++style) {
        auto bar = Scrollbar();
        bar->SetKiroBitmap1File(Bmp(10, 10));
        bar->SetKiroScrollbarStyle(style);
        QPainter painter(&canvas);
        painter.scale(1.0 / 15, 1.0 / 15);
        bar->paint(&painter, nullptr, nullptr);
    }
    // Style 0 shows its picture at the top left: not white there.
    auto bar = Scrollbar();
    bar->SetKiroBitmap1File(Bmp(10, 10));
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.scale(1.0 / 15, 1.0 / 15);
    bar->paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::gray));
}

}  // namespace
