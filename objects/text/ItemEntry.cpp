/*
 * Trims the typed item, writes it back to its box, then checks in turn whether it is empty, cannot
 * be written to the resource file, or is already a row; the first failed check returns nothing.
 */
#include "objects/text/ItemEntry.h"

#include <QLineEdit>
#include <QListWidget>

#include "app/defs/Utils.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace item_entry {

void ShowLimitReached() {
    plat::MsgBox(QStringLiteral("Maximum number of items reached"), QStringLiteral("Limit reached"));
}

std::optional<QString> TakeNewItem(QLineEdit& box, const QListWidget& list, const QString& title) {
    QString text = box.text();
    TrimSpaces(text);
    box.setText(text);
    if (text.isEmpty()) return std::nullopt;
    // Refused here, where it is typed: the file would not give it back.
    if (!res::IsWritableValue(text)) {
        plat::MsgBox(QStringLiteral("Invalid value"), title);
        return std::nullopt;
    }
    // Rows compare exactly, so "Apple" and "apple" may both be added.
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == text) {
            plat::MsgBox(QStringLiteral("Duplicate items not allowed"), title);
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace item_entry
