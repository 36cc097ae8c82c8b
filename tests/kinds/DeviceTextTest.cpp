#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "KindsFixture.h"
#include "objects/common/DeviceText.h"

using namespace kinds_test;

namespace {

class DeviceTextTest : public KindsTest {
protected:
    // Draws the text into a white picture wider than the rect (15 twips a
    // pixel) and returns the columns that took ink, [first, last].
    std::pair<int, int> InkColumns(const QString& text, int font, int alignment, double widthTwips) {
        QImage image(int(widthTwips / 15) + 200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(1.0 / 15, 1.0 / 15);
            DeviceText::Draw(painter, QRectF(0, 0, widthTwips, 900), text, font, Qt::black, alignment, 36.59);
        }
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }
};

TEST_F(DeviceTextTest, TextTakesTheDeviceWidthOfItsCharacters) {
    for (int font : {0, 1}) {
        const QString text = QStringLiteral("Hello, device!");
        EXPECT_DOUBLE_EQ(DeviceText::TextWidth(text, font, 36.59), DeviceTextWidth(text, font) * 36.59);
        EXPECT_DOUBLE_EQ(DeviceText::TextWidth(text, font, 20), DeviceTextWidth(text, font) * 20.0);
    }
    EXPECT_EQ(DeviceText::PointSize(0), 14);
    EXPECT_EQ(DeviceText::PointSize(1), 19);
    EXPECT_DOUBLE_EQ(DeviceText::LineHeight(0, 36.59), 350);
    EXPECT_DOUBLE_EQ(DeviceText::LineHeight(1, 36.59), 475);
}

TEST_F(DeviceTextTest, DrawnTextStaysWithinItsDeviceWidthAndFollowsTheAlignment) {
    const QString text = QStringLiteral("WWWmmm");
    const double width = DeviceText::TextWidth(text, 0, 36.59);
    const double rect = width + 3000;
    const auto left = InkColumns(text, 0, 0, rect);
    const auto right = InkColumns(text, 0, 2, rect);
    const auto centre = InkColumns(text, 0, 1, rect);
    ASSERT_GE(left.first, 0);
    const double widthPx = width / 15;
    EXPECT_LE(left.second, widthPx + 2);
    EXPECT_GE(right.first, (rect - width) / 15 - 2);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, rect / 30, widthPx / 4);
    // Nothing at all outside the rectangle it is given.
    const auto clipped = InkColumns(text, 0, 0, width / 3);
    EXPECT_LE(clipped.second, width / 45 + 1);
}

// The fallback glyphs must fill the cells the width table gives them, as the
// device glyphs do, or the text reads letter-spaced; and a line must still
// hold them. Measured on the face this machine provides, at two scales.
TEST_F(DeviceTextTest, FallbackGlyphsFillTheirDeviceWidths) {
    const QString sample = QStringLiteral("string text: the quick brown fox jumps over the lazy dog, 0123456789");
    for (int font : {0, 1}) {
        for (double scale : {36.59, 25.0}) {
            SCOPED_TRACE(QStringLiteral("font %1, scale %2").arg(font).arg(scale).toStdString());
            const QFontMetricsF metrics(DeviceText::FallbackFont(font, scale));
            double glyphs = 0;
            for (QChar c : sample) glyphs += metrics.horizontalAdvance(c);
            const double fill = glyphs / DeviceText::TextWidth(sample, font, scale);
            const double height = metrics.ascent() + metrics.descent();
            const double lineHeight = DeviceText::LineHeight(font, scale);
            EXPECT_LE(height, lineHeight + 1) << "a line holds the glyphs";
            // A face too narrow to fill the cells is as large as a line holds.
            if (height < lineHeight - 2) {
                EXPECT_GT(fill, 0.94);
                EXPECT_LT(fill, 1.06);
            }
        }
    }
}

}  // namespace
