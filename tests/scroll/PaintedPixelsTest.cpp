// What the scrollbar's four styles and the scheduler line paint, read back
// pixel by pixel at the surface's 15 twips to a screen pixel. The places
// follow from the layouts: a pixel is read only where it lies wholly inside
// one part, so no rounding at a part's edge decides a case.

#include <QPainter>
#include <QtMath>
#include <functional>

#include "ScrollFixture.h"

using namespace scroll_test;

namespace {

constexpr double kScale = 36.59;
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);
const QColor kPicture(Qt::gray);  // the fixture's pictures
const QColor kPink(255, 192, 255);  // the scheduler line's back colour
const QColor kMidGrey(177, 177, 177);
const QColor kLightGrey(241, 241, 241);
const QColor kUnpainted(1, 2, 3);

// The object painted as the surface paints it, over a colour it never uses.
QImage Painted(ctlKiroObject& object) {
    QImage image(qCeil(object.PCWidth() / 15), qCeil(object.PCHeight() / 15), QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    painter.scale(1.0 / 15, 1.0 / 15);
    object.paint(&painter, nullptr, nullptr);
    return image;
}

// The screen pixel that holds a point given in twips.
QColor At(const QImage& image, QPointF twips) {
    return image.pixelColor(qFloor(twips.x() / 15), qFloor(twips.y() / 15));
}

using PaintedPixels = ScrollTest;

TEST_F(PaintedPixels, TheFourScrollbarStyles) {
    using Setup = std::function<void(ctlKiroScrollbar&)>;
    const Setup none = [](ctlKiroScrollbar&) {};
    const Setup value4 = [](ctlKiroScrollbar& bar) { bar.SetKiroCurrentValue(4); };
    const Setup value3 = [](ctlKiroScrollbar& bar) { bar.SetKiroCurrentValue(3); };
    const Setup pictures = [this](ctlKiroScrollbar& bar) {
        bar.SetKiroBitmap1File(Bmp(10, 10));
        bar.SetKiroBitmap2File(Bmp(10, 10));
    };
    const Setup picturesValue5 = [&](ctlKiroScrollbar& bar) {
        pictures(bar);
        bar.SetKiroCurrentValue(5);
    };
    const Setup afterStyle3 = [](ctlKiroScrollbar& bar) {
        bar.SetKiroScrollbarStyle(3);
        bar.SetKiroScrollbarStyle(1);
        bar.SetKiroCurrentValue(3);
    };
    const Setup full = [](ctlKiroScrollbar& bar) { bar.SetKiroCurrentValue(10); };
    const Setup oneLine = [](ctlKiroScrollbar& bar) {
        bar.SetKiroCurrentValue(4);
        bar.SetKiroScrollbarMin(4);
        bar.SetKiroScrollbarMax(4);
    };
    struct Case {
        const char* what;
        int style;
        Setup setup;
        QPointF twips;
        QColor colour;
    };
    // Style 0 on its own 375 x 1575 twips: empty 735-twip arrow images, a
    // thumb (10, 735) 355 x 256.13 with a 30-twip border and an open inside;
    // the thumb moves up 15 twips a line. With 10 x 10 arrow pictures the
    // thumb starts below arrow 1 (365.9) and moves down 59 twips a line.
    // Styles 1 to 3 on 1935 x 375 twips: a frame (10, 10) 1915 x 355, and a
    // square thumb of 256.13 at 168 twips a line; style 3 a black bar from
    // the left edge, its length the value's share of the width.
    const Case cases[] = {
        {"0: the thumb's left border", 0, none, {22, 860}, kBlack},
        {"0: the thumb's right border", 0, none, {350, 860}, kBlack},
        {"0: the thumb's top border", 0, none, {180, 750}, kBlack},
        {"0: the thumb's bottom border", 0, none, {180, 980}, kBlack},
        {"0: inside the thumb", 0, none, {180, 860}, kWhite},
        {"0: an empty arrow image", 0, none, {180, 400}, kWhite},
        {"0: the thumb risen four lines", 0, value4, {180, 682}, kBlack},
        {"0: where the thumb was", 0, value4, {180, 750}, kWhite},
        {"0: arrow 1's picture", 0, pictures, {180, 180}, kPicture},
        {"0: arrow 2's picture", 0, pictures, {180, 1575 - 180}, kPicture},
        {"0: the thumb under arrow 1", 0, pictures, {180, 380}, kBlack},
        {"0: the thumb five lines down", 0, picturesValue5, {180, 680}, kBlack},
        {"0: one line: the thumb under arrow 1", 0, oneLine, {180, 750}, kBlack},
        {"1: the frame's top border", 1, value3, {900, 22}, kBlack},
        {"1: the frame's bottom border", 1, value3, {900, 350}, kBlack},
        {"1: the frame's left border", 1, value3, {22, 190}, kBlack},
        {"1: the frame's right border", 1, value3, {1910, 190}, kBlack},
        {"1: inside the frame", 1, value3, {900, 190}, kWhite},
        {"1: the thumb's left border", 1, value3, {515, 138}, kBlack},
        {"1: the thumb's right border", 1, value3, {742, 138}, kBlack},
        {"1: the thumb's bottom border", 1, value3, {632, 247}, kBlack},
        {"1: inside the thumb", 1, value3, {632, 138}, kWhite},
        {"1: the thumb at the left end", 1, none, {128, 247}, kBlack},
        {"1: one line: the thumb at the left end", 1, oneLine, {128, 247}, kBlack},
        {"1: after style 3 the thumb is filled", 1, afterStyle3, {632, 138}, kBlack},
        {"2: the frame's top border", 2, value3, {900, 22}, kBlack},
        {"2: the thumb's right border", 2, value3, {742, 138}, kBlack},
        {"2: inside the thumb", 2, value3, {632, 138}, kWhite},
        {"3: no bar at the minimum", 3, none, {100, 7}, kWhite},
        {"3: the bar at 4 of 10", 3, value4, {100, 7}, kBlack},
        {"3: the bar's end at 774 twips", 3, value4, {760, 7}, kBlack},
        {"3: past the bar's end", 3, value4, {790, 7}, kWhite},
        {"3: the bar at the maximum spans the control", 3, full, {1925, 367}, kBlack},
        {"3: one line: no bar", 3, oneLine, {100, 7}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bar = Scrollbar();
        if (c.style != 0) bar->SetPCSize(1935, 375);
        bar->SetKiroScrollbarStyle(c.style);
        c.setup(*bar);
        ASSERT_EQ(bar->KiroScrollbarStyle(), c.style);
        EXPECT_EQ(At(Painted(*bar), c.twips), c.colour);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// Style 3's text is light grey, over the bar, in a label 300 twips high
// centred on the control's height; nothing of it strays outside that band.
TEST_F(PaintedPixels, TheProgressTextLiesInItsBand) {
    auto bar = Scrollbar();
    bar->SetPCSize(1935, 750);
    bar->SetKiroText(QStringLiteral("Vol"));
    bar->SetKiroScrollbarStyle(3);
    bar->SetKiroCurrentValue(5);
    const QImage image = Painted(*bar);
    const QColor text(0xC0, 0xC0, 0xC0);
    int inBand = 0, outside = 0, overBar = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != text) continue;
            const bool band = y * 15 >= 225 - 15 && (y + 1) * 15 <= 525 + 15;
            ++(band ? inBand : outside);
            if (x * 15 < 967) ++overBar;
        }
    }
    EXPECT_GT(inBand, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(overBar, 0) << "the text shows over the bar";
    EXPECT_NE(image.pixelColor(0, 0), kUnpainted);
}

// A scheduler line: the back colour, a header 154 x 12 device pixels whatever
// the object's width, its cells 9 pixels wide, mid grey first and last and
// light between, and rule lines 2 screen pixels thick at every 12 device
// pixels, cut by the bottom edge.
TEST_F(PaintedPixels, TheSchedulerLine) {
    struct Case {
        const char* what;
        int width, height;
        double x, y;  // device pixels
        QColor colour;
    };
    const Case cases[] = {
        {"the header's first cell", 160, 100, 2, 3, kMidGrey},
        {"the header's second cell", 160, 100, 13.5, 3, kLightGrey},
        {"the header's fourth cell", 160, 100, 31.5, 3, kLightGrey},
        {"the header's last cell", 160, 100, 148.5, 3, kMidGrey},
        {"right of the header", 160, 100, 157.5, 5, kPink},
        {"between two lines", 160, 100, 50, 18, kPink},
        {"below the lowest line", 160, 100, 50, 99, kPink},
        {"the line along the header's foot", 160, 100, 50, 12, kBlack},
        {"the line at 24", 160, 100, 50, 24, kBlack},
        {"the line at 96", 160, 100, 50, 96, kBlack},
        {"a line right of the header", 160, 100, 157.5, 48, kBlack},
        {"a line to the right edge", 160, 100, 159.8, 60, kBlack},
        {"a narrow object shows the header's fourth cell", 40, 40, 31.5, 3, kLightGrey},
        {"a narrow object's line at 36", 40, 40, 20, 36, kBlack},
        {"a narrow object below its last line", 40, 40, 20, 39.5, kPink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = SchedulerLine();
        line->SetPCSize(c.width * kScale, c.height * kScale);
        ASSERT_EQ(line->KiroWidth(), c.width);
        EXPECT_EQ(At(Painted(*line), QPointF(c.x * kScale, c.y * kScale)), c.colour);
    }

    // Every line two screen pixels thick; those below the edge cut off.
    struct Lines {
        int height, shown;
    };
    for (const Lines l : {Lines{100, 8}, Lines{95, 7}, Lines{40, 3}, Lines{11, 0}}) {
        SCOPED_TRACE(l.height);
        auto line = SchedulerLine();
        line->SetPCSize(160 * kScale, l.height * kScale);
        const QImage image = Painted(*line);
        const int column = qFloor(157.5 * kScale / 15);
        int black = 0;
        for (int y = 0; y < image.height(); ++y) black += image.pixelColor(column, y) == kBlack;
        EXPECT_EQ(black, 2 * l.shown);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
