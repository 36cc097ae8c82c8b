#pragma once
// What the list and menu tests share: the start-up tables and an event
// holder (from the kinds' tests), lists made as the surface makes them, and
// a way to run the next modal dialog through a script of widget actions.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroList.h"

namespace lists_test {

using kinds_test::EventHolder;

class ListsTest : public kinds_test::KindsTest {
protected:
    // A list as the surface's template makes it, held by the recording holder.
    std::unique_ptr<ctlKiroList> NewList(const QString& name = QStringLiteral("LIST_1")) {
        std::unique_ptr<ctlKiroList> list(static_cast<ctlKiroList*>(CreateKindInstance(ObjType::List)));
        list->SetHolder(&holder);
        list->SetKiroName(name);
        return list;
    }

    // The next modal dialog runs script on the dialog of type D; the dialog
    // then answers with the result it closed with.
    template <typename D> void OnNextDialog(std::function<void(D&)> script) {
        platform.ui.dialogScripts.push_back([script](QDialog& dialog) {
            auto* typed = dynamic_cast<D*>(&dialog);
            EXPECT_NE(typed, nullptr) << "another dialog opened";
            if (typed) script(*typed);
            return dialog.result();
        });
    }

    // The texts of a list widget's rows, and which rows are checked.
    static QStringList RowTexts(const QListWidget* list) {
        QStringList texts;
        for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text();
        return texts;
    }
    static QVector<int> CheckedRows(const QListWidget* list) {
        QVector<int> rows;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->checkState() == Qt::Checked) rows << r;
        return rows;
    }
    // A click on a row's check box, as the user toggles it.
    static void ToggleCheck(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

// Items at 1..n with the unused element 0.
inline QStringList Items(const QStringList& items) { return QStringList{QString()} + items; }

}  // namespace lists_test
