#pragma once
// What the List Editor and the menu editor share when the user adds an item:
// the limit message, and the new item's text taken from its box.

#include <QString>
#include <optional>

class QLineEdit;
class QListWidget;

namespace item_entry {

// "Maximum number of items reached", titled "Limit reached".
void ShowLimitReached();

// The box's text without blanks at either end (the box shows it so). Nothing
// when it is empty, when the resource file could not carry it ("Invalid
// value"), or when a row of list holds it already ("Duplicate items not
// allowed"); the messages carry title, and a refused text stays in the box.
std::optional<QString> TakeNewItem(QLineEdit& box, const QListWidget& list, const QString& title);

}  // namespace item_entry
