#include "objects/common/DeviceText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>

#include "app/defs/FontWidths.h"

namespace DeviceText {

namespace {
constexpr double kTwipsPerPoint = 20.0;
constexpr double kLineTwipsPerPoint = 25.0;
// The em at which the fallback face is measured: large, so that its advances
// are its design widths rather than widths rounded for the screen.
constexpr int kMeasuringEm = 1000;
// The characters whose widths the fallback face is fitted to: those most
// device text is made of, the small letters, the digits and the blank.
// Capitals and punctuation are left out: their proportions differ most
// between faces.
const QString& FittedCharacters() {
    static const QString characters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ");
    return characters;
}

double ScaleRatio(double scale) { return scale > 0 ? scale / kReferenceScale : 1.0; }

double CharWidth(QChar c, int fontCode, double scale) { return DeviceTextWidth(QString(c), fontCode) * scale; }

QFont FallbackFace() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setKerning(false);
    return font;
}

// The fitted characters' device widths together, in device pixels.
int DeviceFittedWidth(int fontCode) {
    int total = 0;
    for (const QChar c : FittedCharacters()) total += DeviceTextWidth(QString(c), fontCode);
    return total;
}

struct FaceMeasure {
    double fittedAdvance = 0;  // the advances of the fitted characters together
    double height = 0;         // ascent and descent
};

// The fallback face at the measuring em, over the fitted characters that the
// device font shows. The face is the same for the whole run, so each font is
// measured once (once its width table has been read).
FaceMeasure MeasureFallback(int fontCode) {
    static std::array<FaceMeasure, 2> measured{};
    FaceMeasure& cached = measured[fontCode == 1 ? 1 : 0];
    if (cached.fittedAdvance > 0) return cached;
    QFont face = FallbackFace();
    face.setPixelSize(kMeasuringEm);
    const QFontMetricsF metrics(face);
    FaceMeasure measure;
    measure.height = metrics.ascent() + metrics.descent();
    for (const QChar c : FittedCharacters()) {
        if (DeviceTextWidth(QString(c), fontCode) > 0) measure.fittedAdvance += metrics.horizontalAdvance(c);
    }
    if (DeviceFittedWidth(fontCode) > 0) cached = measure;
    return measure;
}

// The fallback face's em in twips: the size at which its advances over the
// fitted characters add up to the device font's, so that its glyphs fill the
// cells the width table gives them as the device glyphs do; but never so
// large that a line of text no longer holds the glyphs, as a narrow face
// would need. Without width tables the PC point size of the device font
// stands in.
double FallbackEmTwips(int fontCode, double scale) {
    const int device = DeviceFittedWidth(fontCode);
    const FaceMeasure fallback = MeasureFallback(fontCode);
    if (device <= 0 || fallback.fittedAdvance <= 0 || scale <= 0)
        return PointSize(fontCode) * kTwipsPerPoint * ScaleRatio(scale);
    const double fitted = kMeasuringEm * device * scale / fallback.fittedAdvance;
    if (fallback.height <= 0) return fitted;
    return std::min(fitted, kMeasuringEm * LineHeight(fontCode, scale) / fallback.height);
}
}  // namespace

int PointSize(int fontCode) { return fontCode == 1 ? 19 : 14; }

QFont FallbackFont(int fontCode, double scale) {
    QFont font = FallbackFace();
    // Whole twips are fine enough: the painter works in twips.
    font.setPixelSize(qMax(1, qRound(FallbackEmTwips(fontCode, scale))));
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
