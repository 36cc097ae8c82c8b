#pragma once
// The List Editor: the modal dialog in which the items of one list are
// edited, the selected item chosen by checking one item, the number of items
// on display and the top item set, and the form's other lists marked as
// related to it. OK hands the result to the list; Cancel changes nothing.

#include <QDialog>
#include <QStringList>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ctlKiroList;

class frmList : public QDialog {
    Q_OBJECT
public:
    explicit frmList(QWidget* parent = nullptr);

    // The list the result goes to on OK.
    ctlKiroList* ctlSourceObject = nullptr;

    // Fills the item part: items at 1..u of list (row i shows element i + 1),
    // the selected item, the item limit and the top item.
    void SetList(const QStringList& list, long long selected, long long maxNum, long long topItemNum);
    // Fills the related lists from the names and flags at 1..k; nothing when
    // the two differ in length.
    void SetRelatedLists(const QStringList& allLists, const QVector<bool>& allRelated);

    int SelectedIndex() const { return m_selected; }
    long long ItemLimit() const { return m_itemLimit; }

    // The controls, as the dialog names them.
    QLineEdit* txtNewItem() const { return m_txtNewItem; }
    QLineEdit* txtMaxNum() const { return m_txtMaxNum; }
    QComboBox* cmbTopItemNum() const { return m_cmbTopItemNum; }
    QListWidget* lbItems() const { return m_lbItems; }
    QListWidget* lbLists() const { return m_lbLists; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdRemoveAll() const { return m_cmdRemoveAll; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }
    QPushButton* cmdSort() const { return m_cmdSort; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    void done(int result) override;

private:
    void BuildControls();
    void OnItemChanged(QListWidgetItem* item);
    // Unchecks every row but row; the selected index becomes row, or -1 when
    // row was the selected one (or is -1).
    void ApplyCheckRule(int row);
    QListWidgetItem* NewRow(const QString& text) const;
    void ShowTopItemChoices(int rows, long long shown);
    void MoveRow(int from, int to);
    QStringList RowTexts() const;  // element 0 empty, row i at i + 1

    void Add();
    void Remove();
    void RemoveAll();
    void MoveUp();
    void MoveDown();
    void Sort();
    void Apply();

    int m_selected = -1;
    long long m_itemLimit = 10;
    QStringList m_relatedNames{QString()};
    QVector<bool> m_relatedFlags{false};
    bool m_inRule = false;

    QLineEdit* m_txtNewItem = nullptr;
    QLineEdit* m_txtMaxNum = nullptr;
    QComboBox* m_cmbTopItemNum = nullptr;
    QListWidget* m_lbItems = nullptr;
    QListWidget* m_lbLists = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdRemoveAll = nullptr;
    QPushButton* m_cmdMoveUp = nullptr;
    QPushButton* m_cmdMoveDown = nullptr;
    QPushButton* m_cmdSort = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
