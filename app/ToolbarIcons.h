#pragma once
// The pictures of the object toolbar and of the Delete button, drawn in code.

#include <QIcon>

// The icon of toolbar button 1 (Pointer) to 17 (Table).
QIcon ToolbarIcon(int button);
// The Delete button's picture.
QIcon DeleteIcon();
