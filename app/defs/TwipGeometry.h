#pragma once
// The windows are laid out in twips, as the design gives them; one screen
// pixel is 15 twips.

#include <QFont>
#include <QRect>
#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int TwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double PxToTwips(double px) { return px * kTwipsPerPixel; }

// A rectangle given as left, top, width, height in twips.
inline QRect TwipRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

// The windows' own font: the classic 8-point sans serif the layout was made for.
inline QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

