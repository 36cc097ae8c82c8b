/*
 * Runs the Popup Trigger Editor over a popup trigger's item list. The list's user checks are kept
 * to at most one checked row, which marks the selected item, tracked in m_selected. The Top Item
 * box offers the numbers from 0 to one less than the row count. The editor's own check and text
 * changes run with m_applyingCheck set, so RowCheckChanged answers only the user's. SetList loads
 * a list whose element 0 is unused, and OK hands back the items in that layout, with the checked
 * row and the top number, to the source control.
 */
#include "objects/controls/frmPopupTrigger.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/text/ItemEntry.h"
#include "platform/Ui.h"

namespace {
// Used both as the window title and as the title passed to TakeNewItem.
const QString kTitle = QStringLiteral("Popup Trigger Editor");

QPushButton* Button(const QString& caption, const QRect& place, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    // Enter belongs to Add, whichever button has the focus.
    button->setAutoDefault(false);
    FitCaption(button);
    return button;
}
}  // namespace

frmPopupTrigger::frmPopupTrigger(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(kTitle);
    setFont(WindowFont());
    setFixedSize(TwipsToPx(5085), TwipsToPx(3285));

    m_label1 = AddFittedLabel(this, QStringLiteral("Item Name"), 120, 120, 1455, 255);
    m_newItem = new QLineEdit(this);
    m_newItem->setGeometry(TwipRect(120, 360, 2055, 285));
    m_add = Button(QStringLiteral("Add"), TwipRect(120, 720, 2055, 375), this);
    m_add->setDefault(true);
    m_label3 = AddFittedLabel(this, QStringLiteral("Top Item"), 120, 1320, RoomBefore(120, 2280));  // before the list
    // The left column's captions, above their boxes, read as one.
    FitCaptionColumn({m_label1, m_label3});
    m_topItem = new QComboBox(this);
    m_topItem->setEditable(false);
    m_topItem->setGeometry(TwipRect(120, 1560, 2055, 315));
    FitChoices(m_topItem);
    m_sort = Button(QStringLiteral("Sort Alphabetically"), TwipRect(120, 2760, 2055, 375), this);

    m_label2 = AddFittedLabel(this, QStringLiteral("List"), 2280, 120, 1095, 255);
    m_items = new QListWidget(this);
    m_items->setGeometry(TwipRect(2280, 360, 1455, 2760));
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);

    m_remove = Button(QStringLiteral("Remove"), TwipRect(3840, 360, 1095, 375), this);
    m_removeAll = Button(QStringLiteral("Remove All"), TwipRect(3840, 840, 1095, 375), this);
    m_moveUp = Button(QStringLiteral("Move Up"), TwipRect(3840, 1320, 1095, 375), this);
    m_moveDown = Button(QStringLiteral("Move Down"), TwipRect(3840, 1800, 1095, 375), this);
    m_ok = Button(QStringLiteral("OK"), TwipRect(3840, 2280, 1095, 375), this);
    m_cancel = Button(QStringLiteral("Cancel"), TwipRect(3840, 2760, 1095, 375), this);

    connect(m_add, &QPushButton::clicked, this, &frmPopupTrigger::AddClicked);
    connect(m_remove, &QPushButton::clicked, this, &frmPopupTrigger::RemoveClicked);
    connect(m_removeAll, &QPushButton::clicked, this, &frmPopupTrigger::RemoveAllClicked);
    connect(m_moveUp, &QPushButton::clicked, this, [this] { MoveClicked(-1); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { MoveClicked(1); });
    connect(m_sort, &QPushButton::clicked, this, &frmPopupTrigger::SortClicked);
    connect(m_ok, &QPushButton::clicked, this, &frmPopupTrigger::OKClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_items, &QListWidget::itemChanged, this, &frmPopupTrigger::RowCheckChanged);

    // An empty list still offers the choice 0.
    SetTopItemChoices(0, 0);
}

void frmPopupTrigger::done(int result) {
    QDialog::done(result);
    // However the editor closes, the main window takes input again.
    if (QWidget* main = plat::DialogParent()) main->setEnabled(true);
}

// --- rows and checks ------------------------------------------------------------------

QListWidgetItem* frmPopupTrigger::NewRow(const QString& text, bool checked) const {
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void frmPopupTrigger::RowCheckChanged(QListWidgetItem* item) {
    // While the flag is set, check changes the editor makes itself are ignored, as are text
    // changes, which also report through itemChanged.
    if (m_applyingCheck) return;
    // Any change the user makes to a row, checking or unchecking it, makes it the only checked
    // row, so a checked row cannot be cleared by hand.
    ApplySingleCheck(m_items->row(item));
}

void frmPopupTrigger::ApplySingleCheck(int row) {
    // Set around the loop so its setCheckState calls do not come back through RowCheckChanged. Row
    // -1 clears every check and leaves no item selected.
    m_applyingCheck = true;
    for (int r = 0; r < m_items->count(); ++r) m_items->item(r)->setCheckState(r == row ? Qt::Checked : Qt::Unchecked);
    m_applyingCheck = false;
    m_selected = row;
}

void frmPopupTrigger::CheckRow(int row) {
    // Rows out of range are ignored. Checking an unchecked row reports through itemChanged to
    // RowCheckChanged, which clears the other rows and records the row.
    QListWidgetItem* item = m_items->item(row);
    if (item == nullptr) return;
    // A row already checked reports no change of its own.
    if (item->checkState() == Qt::Checked)
        RowCheckChanged(item);
    else
        item->setCheckState(Qt::Checked);
}

int frmPopupTrigger::CheckedRow() const {
    // Returns the first checked row, or -1; used after rows move together with their checks.
    for (int r = 0; r < m_items->count(); ++r) {
        if (m_items->item(r)->checkState() == Qt::Checked) return r;
    }
    return -1;
}

void frmPopupTrigger::SetTopItemChoices(int rows, long long shown) {
    m_topItem->clear();
    m_topItem->addItem(QStringLiteral("0"));
    for (int n = 1; n < rows; ++n) m_topItem->addItem(QString::number(n));
    // A top number outside the list falls back to 0: with 3 rows and 5 asked for, the choices are
    // 0, 1 and 2, and 0 is shown.
    m_topItem->setCurrentIndex(shown >= 0 && shown < rows ? static_cast<int>(shown) : 0);
}

void frmPopupTrigger::SetList(const QStringList& sList, long long iSel, long long iTopItemNum) {
    // Element 0 of sList is unused, so rows counts the names; an empty sList gives 0.
    const int rows = static_cast<int>(std::max<qsizetype>(sList.size() - 1, 0));
    m_applyingCheck = true;
    for (int r = 0; r < rows; ++r) {
        // Rows already in the list are renamed in place and keep their checks; further names get
        // new unchecked rows.
        if (r < m_items->count())
            m_items->item(r)->setText(sList.at(r + 1));
        else
            m_items->addItem(NewRow(sList.at(r + 1), false));
    }
    m_applyingCheck = false;
    // Only a selected item that names a row is checked.
    if (iSel >= 0 && iSel < rows) CheckRow(static_cast<int>(iSel));
    SetTopItemChoices(rows, iTopItemNum);
}

// --- commands --------------------------------------------------------------------------

void frmPopupTrigger::AddClicked() {
    const std::optional<QString> text = item_entry::TakeNewItem(*m_newItem, *m_items, kTitle);
    // With no text taken, nothing changes.
    if (!text) return;
    m_applyingCheck = true;
    m_items->addItem(NewRow(*text, false));
    m_applyingCheck = false;
    m_newItem->clear();
    const int rows = m_items->count();
    // The first row becomes the selected item at once. Each later row adds its index to the top
    // choices, which already held 0 for the first row; a third row adds 2.
    if (rows == 1)
        CheckRow(0);
    else
        m_topItem->addItem(QString::number(rows - 1));
}

void frmPopupTrigger::RemoveClicked() {
    const int row = m_items->currentRow();
    if (row < 0) return;
    m_applyingCheck = true;
    // The row is deleted and no current row is left, so Remove and the moves act again only after
    // a new row is picked.
    delete m_items->takeItem(row);
    m_items->setCurrentRow(-1);
    m_applyingCheck = false;
    if (m_items->count() == 0) {
        // An emptied list keeps only the choice 0, which the one-row list already had.
        ApplySingleCheck(-1);
        return;
    }
    // The first row becomes the selected item, whichever row was checked before.
    CheckRow(0);
    // One fewer row drops the highest top number, and showing it falls back to 0: 3 rows showing 2
    // become 2 rows showing 0.
    const int last = m_topItem->count() - 1;
    const bool lastShown = m_topItem->currentIndex() == last;
    m_topItem->removeItem(last);
    if (lastShown) m_topItem->setCurrentIndex(0);
}

void frmPopupTrigger::RemoveAllClicked() {
    m_applyingCheck = true;
    m_items->clear();
    m_applyingCheck = false;
    m_selected = -1;
    SetTopItemChoices(0, 0);
}

void frmPopupTrigger::MoveClicked(int step) {
    const int row = m_items->currentRow();
    const int target = row + step;
    // step is -1 or 1, and a move off either end does nothing.
    if (row < 0 || target < 0 || target >= m_items->count()) return;
    m_applyingCheck = true;
    QListWidgetItem* item = m_items->takeItem(row);
    // The item carries its check with it, so the selected item is found again from the checks
    // afterwards.
    m_items->insertItem(target, item);
    m_items->setCurrentRow(target);
    m_applyingCheck = false;
    m_selected = CheckedRow();
}

void frmPopupTrigger::SortClicked() {
    // Names and checks are sorted together, so the selected item keeps its name.
    std::vector<std::pair<QString, bool>> rows;
    for (int r = 0; r < m_items->count(); ++r)
        rows.emplace_back(m_items->item(r)->text(), m_items->item(r)->checkState() == Qt::Checked);
    // Character codes decide, capitals before small letters; equal texts keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_applyingCheck = true;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        m_items->item(r)->setText(rows[r].first);
        m_items->item(r)->setCheckState(rows[r].second ? Qt::Checked : Qt::Unchecked);
    }
    m_applyingCheck = false;
    m_selected = CheckedRow();
    // After sorting, the top number is reset to 0.
    SetTopItemChoices(m_items->count(), 0);
}

void frmPopupTrigger::OKClicked() {
    // Element 0 is left empty to match the layout that SetList reads.
    QStringList items{QString()};
    for (int r = 0; r < m_items->count(); ++r) items << m_items->item(r)->text();
    // The top number is read back from the chosen text, which is the number itself.
    const long long top = m_topItem->currentText().toLongLong();
    // m_selected is -1 when no row is checked.
    if (ctlSourceObject != nullptr) ctlSourceObject->SetList(items, m_selected, top);
    accept();
}
