/*
 * Runs the List Editor. It shows a list's items as checkable rows, the top-item choices in a combo
 * box, and the form's other lists as checkable rows. SetList and SetRelatedLists fill it and the
 * buttons edit the rows. OK (Apply) checks the display limit and hands the items, the selected
 * index, the limit, the top item and the related flags back to ctlSourceObject. The selected item
 * is the one checked row, kept in m_selected. Every check change passes OnItemChanged and
 * ApplyCheckRule, while m_inRule silences itemChanged during the editor's own row changes. Item
 * lists travel with an empty element 0, so row i is element i + 1.
 */
#include "objects/text/frmList.h"

#include <QComboBox>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/text/ItemEntry.h"
#include "objects/text/ctlKiroList.h"
#include "platform/Ui.h"

namespace {

const QString kTitle = QStringLiteral("List Editor");
// The limit of a freshly loaded editor, the limit Sort restores, and the text a refused OK puts
// back in the box.
constexpr int kDefaultLimit = 10;

}  // namespace

frmList::frmList(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(kTitle);
    setModal(true);
    setFont(WindowFont());
    setFixedSize(TwipsToPx(8145), TwipsToPx(3225));
    BuildControls();
    // A freshly loaded editor: no selected item, the limit 10, top item 0.
    m_txtMaxNum->setText(QString::number(kDefaultLimit));
    m_cmbTopItemNum->addItem(QStringLiteral("0"));
    m_cmbTopItemNum->setCurrentIndex(0);
}

void frmList::BuildControls() {
    QLabel* itemName = AddFittedLabel(this, QStringLiteral("Item Name"), 120, 120, 1455, 255);
    m_txtNewItem = new QLineEdit(this);
    m_txtNewItem->setGeometry(TwipRect(120, 360, 2055, 285));
    m_cmdAdd = AddFittedButton(this, QStringLiteral("Add"), 120, 720, 2055);
    m_cmdAdd->setDefault(true);  // Enter adds the item
    QLabel* maxNum = AddFittedLabel(this, QStringLiteral("Max Num on Display"), 120, 1320, RoomBefore(120, 2280));
    m_txtMaxNum = new QLineEdit(this);
    m_txtMaxNum->setGeometry(TwipRect(120, 1560, 2055, 285));
    QLabel* topItem = AddFittedLabel(this, QStringLiteral("Top Item"), 120, 2040, RoomBefore(120, 2280));
    // The left column's captions, above their boxes, read as one.
    FitCaptionColumn({itemName, maxNum, topItem});
    m_cmbTopItemNum = new QComboBox(this);
    m_cmbTopItemNum->setEditable(false);
    m_cmbTopItemNum->setGeometry(TwipRect(120, 2280, 2055, 315));
    FitChoices(m_cmbTopItemNum);
    m_cmdSort = AddFittedButton(this, QStringLiteral("Sort Alphabetically"), 120, 2760, 2055);

    AddFittedLabel(this, QStringLiteral("List"), 2280, 120, 1095, 255);
    m_lbItems = new QListWidget(this);
    m_lbItems->setGeometry(TwipRect(2280, 360, 2295, 2760));
    m_cmdRemove = AddFittedButton(this, QStringLiteral("Remove"), 4680, 360, 1095);
    m_cmdRemoveAll = AddFittedButton(this, QStringLiteral("Remove All"), 4680, 840, 1095);
    m_cmdMoveUp = AddFittedButton(this, QStringLiteral("Move Up"), 4680, 1320, 1095);
    m_cmdMoveDown = AddFittedButton(this, QStringLiteral("Move Down"), 4680, 1800, 1095);
    m_cmdOK = AddFittedButton(this, QStringLiteral("OK"), 4680, 2280, 1095);
    m_cmdCancel = AddFittedButton(this, QStringLiteral("Cancel"), 4680, 2760, 1095);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(TwipRect(5880, 240, 30, 2895));
    AddFittedLabel(this, QStringLiteral("Related Lists"), 6120, 120, 1455, 255);
    m_lbLists = new QListWidget(this);
    m_lbLists->setGeometry(TwipRect(6000, 360, 2055, 2760));

    connect(m_lbItems, &QListWidget::itemChanged, this, &frmList::OnItemChanged);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmList::Add);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmList::Remove);
    connect(m_cmdRemoveAll, &QPushButton::clicked, this, &frmList::RemoveAll);
    connect(m_cmdMoveUp, &QPushButton::clicked, this, &frmList::MoveUp);
    connect(m_cmdMoveDown, &QPushButton::clicked, this, &frmList::MoveDown);
    connect(m_cmdSort, &QPushButton::clicked, this, &frmList::Sort);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmList::Apply);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmList::done(int result) {
    QDialog::done(result);
    if (QWidget* main = plat::DialogParent()) main->setEnabled(true);
}

// --- rows and the check rule ---------------------------------------------------

QListWidgetItem* frmList::NewRow(const QString& text) const {
    auto* item = new QListWidgetItem(text);
    // Every row, items and related lists alike, gets a check box that starts unchecked. On the
    // item rows, that check is how the selected item is chosen.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// The user's checks and the editor's own go through the rule alike; the rule's
// own unchecking does not run it again, and a row whose text changes keeps
// its check.
void frmList::OnItemChanged(QListWidgetItem* item) {
    // The rule's own unchecks, and any text or position changes made under the flag, end here.
    if (m_inRule) return;
    const bool checked = item->checkState() == Qt::Checked;
    const int row = m_lbItems->row(item);
    // With m_selected 2, checking row 4 gives checked true while row differs from m_selected, so
    // the rule runs. Unchecking row 4 later gives checked false with row equal to m_selected, so
    // the rule runs again and clears the selection.
    if (checked == (row == m_selected)) return;  // the text changed, not the check
    ApplyCheckRule(row);
}

void frmList::ApplyCheckRule(int row) {
    // The flag keeps the unchecks below from re-entering OnItemChanged. With m_selected 2 and row
    // 4, row 2 is unchecked and m_selected becomes 4; row 4 again makes it -1. Called with -1, it
    // unchecks every row and leaves -1.
    m_inRule = true;
    for (int r = 0; r < m_lbItems->count(); ++r) {
        if (r != row) m_lbItems->item(r)->setCheckState(Qt::Unchecked);
    }
    m_inRule = false;
    m_selected = (row == m_selected) ? -1 : row;
}

QStringList frmList::RowTexts() const {
    // Element 0 is an empty string, so items are indexed from 1, the layout SetList reads.
    QStringList texts{QString()};
    for (int r = 0; r < m_lbItems->count(); ++r) texts << m_lbItems->item(r)->text();
    return texts;
}

void frmList::ShowTopItemChoices(int rows, long long shown) {
    m_cmbTopItemNum->clear();
    m_cmbTopItemNum->addItem(QStringLiteral("0"));
    // Choices run from 0 to rows - 1, one for each row that could be at the top: 4 rows give 0, 1,
    // 2, 3, and 0 or 1 rows give only 0.
    for (int n = 1; n <= rows - 1; ++n) m_cmbTopItemNum->addItem(QString::number(n));
    // A shown value outside 0..rows-1 falls back to 0: rows 4 with shown 7 selects 0.
    m_cmbTopItemNum->setCurrentIndex(shown >= 0 && shown <= rows - 1 ? static_cast<int>(shown) : 0);
}

// --- filling the dialog -----------------------------------------------------------

void frmList::SetList(const QStringList& list, long long selected, long long maxNum, long long topItemNum) {
    // Element 0 of list is not an item, so an n-element list gives n - 1 rows and an empty list
    // gives 0.
    const int rows = static_cast<int>(std::max<qsizetype>(list.size() - 1, 0));
    for (int i = 0; i < rows; ++i) {
        // Existing rows are reused in place and keep their check boxes; only rows that are missing
        // are created.
        if (QListWidgetItem* item = m_lbItems->item(i)) {
            m_inRule = true;  // a new text, not a new check
            item->setText(list.at(i + 1));
            m_inRule = false;
        } else {
            m_lbItems->addItem(NewRow(list.at(i + 1)));
        }
    }
    // This check is not made under m_inRule, so it goes through OnItemChanged and the rule, which
    // sets m_selected to this row.
    if (selected >= 0 && selected < rows) m_lbItems->item(static_cast<int>(selected))->setCheckState(Qt::Checked);
    ShowTopItemChoices(rows, topItemNum);
    // The limit is taken as given here; only Apply checks its range.
    m_itemLimit = maxNum;
    m_txtMaxNum->setText(QString::number(maxNum));
}

void frmList::SetRelatedLists(const QStringList& allLists, const QVector<bool>& allRelated) {
    // Both lists carry an unused element 0, so a one-element pair gives no rows. Empty or
    // mismatched input leaves the previous related lists in place.
    if (allLists.size() != allRelated.size() || allLists.isEmpty()) return;
    m_relatedNames = allLists;
    m_relatedFlags = allRelated;
    m_lbLists->clear();
    for (qsizetype i = 1; i < allLists.size(); ++i) {
        QListWidgetItem* item = NewRow(allLists.at(i));
        item->setCheckState(allRelated.at(i) ? Qt::Checked : Qt::Unchecked);
        m_lbLists->addItem(item);
    }
}

// --- commands ---------------------------------------------------------------------

void frmList::Add() {
    const int rows = m_lbItems->count();
    // The limit, and never more items than a list can number.
    if ((m_itemLimit >= 0 && rows == m_itemLimit) || rows >= ctlKiroList::kMaxItems) {
        item_entry::ShowLimitReached();
        return;
    }
    const std::optional<QString> text = item_entry::TakeNewItem(*m_txtNewItem, *m_lbItems, kTitle);
    // When TakeNewItem gives nothing and the box is empty, the box is simply cleared. When text is
    // left in the box, the entry was refused and the text stays so it can be corrected.
    if (!text && !m_txtNewItem->text().isEmpty()) return;  // refused: the text stays
    if (text) m_lbItems->addItem(NewRow(*text));
    m_txtNewItem->clear();
    const int now = m_lbItems->count();
    // Keeps one top-item choice for each row after the first: the second item adds "1" and the
    // third adds "2".
    if (text && now > 1) m_cmbTopItemNum->addItem(QString::number(now - 1));
}

void frmList::Remove() {
    const int row = m_lbItems->currentRow();
    if (row < 0) return;
    // The row is taken under the flag, so its removal fires no rule.
    m_inRule = true;
    delete m_lbItems->takeItem(row);
    m_inRule = false;
    m_lbItems->setCurrentItem(nullptr);
    if (m_lbItems->count() > 0) {
        // The list is one row shorter, so the highest top-item choice goes. If that choice was the
        // one shown, the top item falls back to 0. Removing the only row leaves just "0".
        const int last = m_cmbTopItemNum->count() - 1;
        const bool wasShown = m_cmbTopItemNum->currentIndex() == last;
        m_cmbTopItemNum->removeItem(last);
        if (wasShown) m_cmbTopItemNum->setCurrentIndex(0);
    }
    // The rows below moved up: no check is left standing for another item.
    ApplyCheckRule(-1);
}

void frmList::RemoveAll() {
    m_lbItems->clear();
    m_selected = -1;
    // The only choice left is 0.
    ShowTopItemChoices(0, 0);
}

// The check and the selected index go with the moving item, so the selected
// index always names the row that carries the check.
void frmList::MoveRow(int from, int to) {
    m_inRule = true;
    QListWidgetItem* item = m_lbItems->takeItem(from);
    m_lbItems->insertItem(to, item);
    m_inRule = false;
    // Rows move one place at a time, so the two indexes just swap: moving row 3 up to 2 while
    // m_selected is 2 makes m_selected 3.
    if (m_selected == from)
        m_selected = to;
    else if (m_selected == to)
        m_selected = from;
    // The moved row stays current, so pressing Move Up or Move Down again keeps moving the same
    // item.
    m_lbItems->setCurrentRow(to);
}

void frmList::MoveUp() {
    const int row = m_lbItems->currentRow();
    if (row <= 0) return;
    MoveRow(row, row - 1);
}

void frmList::MoveDown() {
    const int row = m_lbItems->currentRow();
    if (row < 0 || row >= m_lbItems->count() - 1) return;
    MoveRow(row, row + 1);
}

// The rows take the sorted texts, the top item goes back to 0 and the limit
// to 10; the checked item stays checked in its new row.
void frmList::Sort() {
    const QString checked = m_selected >= 0 ? m_lbItems->item(m_selected)->text() : QString();
    const bool hadCheck = m_selected >= 0;
    QStringList items = RowTexts();
    SortArray(items);
    // Every row is unchecked first, so the rows SetList reuses carry no leftover check and only
    // the new row gets one.
    ApplyCheckRule(-1);
    m_selected = -1;
    // The checked text is found again from element 1 and shifted to a row index. Sorted {"",
    // apple, banana, cherry} with cherry checked gives 3 - 1 = 2. If two rows share that text, the
    // check goes to the first of them.
    SetList(items, hadCheck ? items.indexOf(checked, 1) - 1 : -1, kDefaultLimit, 0);
}

void frmList::Apply() {
    const std::optional<double> number = NumericValue(m_txtMaxNum->text());
    // The value is clamped before rounding so a huge entry cannot overflow long long. Half-even
    // rounding makes 12.5 give 12 and 13.5 give 14. A non-number becomes -1 and is refused.
    const long long maxNum = number ? RoundHalfEven(std::clamp(*number, -1e15, 1e15)) : -1;
    if (!number || maxNum < 0 || maxNum > ctlKiroList::kMaxItemsDisplayed) {
        plat::MsgBox(QStringLiteral("You must enter a number between 0 and 65534"), QStringLiteral("Invalid value"));
        // The dialog stays open with the box reset to 10, and m_itemLimit keeps its previous
        // value.
        m_txtMaxNum->setText(QString::number(kDefaultLimit));
        return;
    }
    m_itemLimit = maxNum;
    m_txtMaxNum->setText(QString::number(maxNum));
    // The choices are plain numbers, so the combo text converts straight back.
    const long long topItem = m_cmbTopItemNum->currentText().toLongLong();
    if (ctlSourceObject != nullptr) ctlSourceObject->SetList(RowTexts(), m_selected, maxNum, topItem);
    // Related row i - 1 carries flag i, and element 0 is left as it was. With no related lists
    // set, the flags hold only element 0 and the loop copies nothing.
    for (qsizetype i = 1; i < m_relatedFlags.size(); ++i) {
        const QListWidgetItem* row = m_lbLists->item(static_cast<int>(i - 1));
        m_relatedFlags[i] = row != nullptr && row->checkState() == Qt::Checked;
    }
    if (ctlSourceObject != nullptr) ctlSourceObject->SetRelatedLists(m_relatedNames, m_relatedFlags);
    accept();
}
