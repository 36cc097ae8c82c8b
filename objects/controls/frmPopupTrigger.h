#pragma once
// The Popup Trigger Editor: a modal dialog in which the user edits the items
// of one popup trigger, checks the one that is its selected item and picks
// its top item. OK hands the result to the popup trigger's SetList; Cancel
// leaves the popup trigger as it was.
//
// At most one row is checked, and the selected index names it (-1: none).
// A check travels with its item when rows are moved or sorted.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ctlKiroPopupTrigger;

class frmPopupTrigger : public QDialog {
    Q_OBJECT
public:
    explicit frmPopupTrigger(QWidget* parent = nullptr);

    // The popup trigger that OK writes to.
    ctlKiroPopupTrigger* ctlSourceObject = nullptr;

    // Fills the rows from an item array (element i + 1 is row i), checks the
    // selected item when it names a row, and offers the top items "0" to
    // the last row number, showing iTopItemNum when it names a row, else "0".
    void SetList(const QStringList& sList, long long iSel, long long iTopItemNum);

    int SelectedIndex() const { return m_selected; }

    QLabel* Label1() const { return m_label1; }
    QLineEdit* txtNewItem() const { return m_newItem; }
    QPushButton* cmdAdd() const { return m_add; }
    QLabel* Label3() const { return m_label3; }
    QComboBox* cmbTopItemNum() const { return m_topItem; }
    QPushButton* cmdSort() const { return m_sort; }
    QLabel* Label2() const { return m_label2; }
    QListWidget* lbItems() const { return m_items; }
    QPushButton* cmdRemove() const { return m_remove; }
    QPushButton* cmdRemoveAll() const { return m_removeAll; }
    QPushButton* cmdMoveUp() const { return m_moveUp; }
    QPushButton* cmdMoveDown() const { return m_moveDown; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void done(int result) override;

private:
    void AddClicked();
    void RemoveClicked();
    void RemoveAllClicked();
    void MoveClicked(int step);
    void SortClicked();
    void OKClicked();

    // The check of one row changed, by the user or by the editor.
    void RowCheckChanged(QListWidgetItem* item);
    // Every row but row unchecked; row (when 0 or more) checked; the selected
    // index becomes row.
    void ApplySingleCheck(int row);
    // Checks a row as a click on its box would.
    void CheckRow(int row);
    QListWidgetItem* NewRow(const QString& text, bool checked) const;
    // The row that carries the check, or -1.
    int CheckedRow() const;
    void SetTopItemChoices(int rows, long long shown);

    int m_selected = -1;
    bool m_applyingCheck = false;

    QLabel* m_label1 = nullptr;
    QLineEdit* m_newItem = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_label3 = nullptr;
    QComboBox* m_topItem = nullptr;
    QPushButton* m_sort = nullptr;
    QLabel* m_label2 = nullptr;
    QListWidget* m_items = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_removeAll = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
