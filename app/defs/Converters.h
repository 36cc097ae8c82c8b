#pragma once
// Word converters between resource words and the codes of enumerated
// properties. Reading ignores case; an unknown word gives 0. Writing gives
// the upper-case word, or "" for a code without one.

#include <QColor>
#include <QString>

namespace Grey { enum : int { White = 0, Grey1 = 7, Grey2 = 11, Black = 15 }; }

bool StringToBoolean(const QString& text);
QString BooleanToString(bool flag);
int StringToAlignment(const QString& text);
QString AlignmentToString(int code);
int StringToBackline(const QString& text);
int StringToFont(const QString& text);
QString FontToString(int code);
int StringToOnOff(const QString& text);
int StringToColor(const QString& text);
QString ColorToString(int greyLevel);

// The PC colour that shows a grey level; an unknown level paints black.
QColor GreyLevelToRGB(int greyLevel);
