#pragma once
// Device text on the emulated screen. The device fonts have no PC face here,
// so the text is drawn in a plain fallback font, sized per device font so
// that its glyphs fill the widths the device font's table gives them, and
// every character is placed by that width table: a text takes on the screen
// the width it has on the device, whatever the fallback face's own advances
// are.
//
// Lengths are twips; scale is the object's twips per device pixel
// (PCTwipsToOrvelPixels). Font codes are those of FontCode (0 small,
// 1 medium); alignment codes those of AlignmentCode (0 left, 1 centre,
// 2 right).

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace DeviceText {

// The scale at which the device fonts were given their PC point sizes.
inline constexpr double kReferenceScale = 36.59;

// The PC point size that stands for a device font: 14 small, 19 medium.
int PointSize(int fontCode);

// The fallback face at the given scale, its em chosen so that its advances
// over the small letters, the digits and the blank add up to the device
// font's widths, within the height of a line.
QFont FallbackFont(int fontCode, double scale);

// The height of one line of device text (what a label sized to its text
// takes): 25 twips a point at the reference scale, following the scale.
double LineHeight(int fontCode, double scale);

// The width of the text, by the width table, in twips.
double TextWidth(const QString& text, int fontCode, double scale);

enum class VAlign { Top, Centre };

// Draws one line of text in rect, aligned horizontally by alignment (within
// rect's width) and placed at the top of rect or centred in its height.
// Nothing outside rect is painted.
void Draw(QPainter& painter, const QRectF& rect, const QString& text, int fontCode, const QColor& color,
          int alignment, double scale, VAlign vAlign = VAlign::Top);

}  // namespace DeviceText
