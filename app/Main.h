#pragma once
// Start-up: builds the tables every window reads, in their fixed order.

#include <QString>
#include <functional>

// Runs the start-up steps before the main window exists:
//   1. the colour words; 2. the font width files (from fontFolder, the
//   program's folder by default); 3. every kind's choice lists, through
//   buildChoiceLists, which calls the kinds' builders in their order;
//   4. the property captions; 5. the remembered file paths cleared.
// Returns false when a font width file is missing: the message has been
// shown and the program must end before anything else is built.
bool Main(const std::function<void()>& buildChoiceLists, const QString& fontFolder = QString());
