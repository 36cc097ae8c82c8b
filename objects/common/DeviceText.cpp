#include "objects/common/DeviceText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include "app/defs/FontWidths.h"

namespace DeviceText {

namespace {
constexpr double kTwipsPerPoint = 20.0;
constexpr double kLineTwipsPerPoint = 25.0;

double ScaleRatio(double scale) { return scale > 0 ? scale / kReferenceScale : 1.0; }

double CharWidth(QChar c, int fontCode, double scale) { return DeviceTextWidth(QString(c), fontCode) * scale; }
}  // namespace

int PointSize(int fontCode) { return fontCode == 1 ? 19 : 14; }

QFont FallbackFont(int fontCode, double scale) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    // Sub-pixel em sizes are kept: the painter works in twips.
    font.setPixelSize(qMax(1, qRound(PointSize(fontCode) * kTwipsPerPoint * ScaleRatio(scale))));
    font.setKerning(false);
    return font;
}

double LineHeight(int fontCode, double scale) { return PointSize(fontCode) * kLineTwipsPerPoint * ScaleRatio(scale); }

double TextWidth(const QString& text, int fontCode, double scale) { return DeviceTextWidth(text, fontCode) * scale; }

void Draw(QPainter& painter, const QRectF& rect, const QString& text, int fontCode, const QColor& color,
          int alignment, double scale, VAlign vAlign) {
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return;
    const QFont font = FallbackFont(fontCode, scale);
    const QFontMetricsF metrics(font);
    const double lineHeight = LineHeight(fontCode, scale);
    const double width = TextWidth(text, fontCode, scale);

    double x = rect.left();
    if (alignment == 1)
        x += (rect.width() - width) / 2;
    else if (alignment == 2)
        x += rect.width() - width;
    double top = rect.top();
    if (vAlign == VAlign::Centre) top += (rect.height() - lineHeight) / 2;
    const double baseline = top + (lineHeight - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(color);
    for (QChar c : text) {
        const double cell = CharWidth(c, fontCode, scale);
        // The fallback glyph sits in the middle of the device character's cell.
        // A character the device font gives no width is not shown.
        if (cell > 0) {
            const double glyph = metrics.horizontalAdvance(c);
            painter.drawText(QPointF(x + (cell - glyph) / 2, baseline), QString(c));
        }
        x += cell;
    }
    painter.restore();
}

}  // namespace DeviceText
