#pragma once
// The application-wide mouse pointer, by the numbered shapes the windows use:
// 0 default, 2 cross, 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E,
// 11 hourglass.

class QWidget;

namespace plat {

enum PointerShape { PointerDefault = 0, PointerCross = 2, PointerSizeNESW = 6, PointerSizeNS = 7,
                    PointerSizeNWSE = 8, PointerSizeWE = 9, PointerWait = 11 };

// Sets the pointer shown over widget (the whole application when null).
void SetMousePointer(QWidget* widget, int shape);
int MousePointer(QWidget* widget);

}  // namespace plat
