#pragma once
// The Checkbox Editor: edits the related-checkbox table of a form. For the
// checkbox chosen at the left, the list at the right shows the table's other
// checkboxes, checked where they are related to it. A relation always holds
// both ways: checking or clearing an item records it in both rows. OK hands
// the table to the form; Cancel leaves the form's table as it was.
//
// The editor does not wait: its opener stays disabled while it is open and
// takes input again however the editor closes.

#include <QDialog>
#include <QPointer>

#include "objects/common/ctlKiroForm.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmCheckbox : public QDialog {
    Q_OBJECT
public:
    explicit frmCheckbox(QWidget* parent = nullptr);

    // Loads the editor afresh on the form's table, disables the main window
    // and shows the editor without waiting for it. Installed as the forms'
    // checkbox editor opener.
    static void EditRelatedCheckboxes(ctlKiroForm& form);
    // The editor that is open, or null.
    static frmCheckbox* OpenEditor();

    // The form whose table OK replaces (none until the opener sets it).
    QPointer<ctlKiroForm> objSource;

    // Fills the editor from a table (element 0 unused; row i holds a name and
    // its relation flags, element k true when related to the checkbox of row
    // k) and chooses its first checkbox.
    void SetRelatedCheckboxes(const RelatedCheckboxTable& vMatrix);
    // The editor's own copy of the table, as edited so far.
    RelatedCheckboxTable Table() const { return m_table; }
    // The row of the chosen checkbox (0 before any is chosen).
    int CurrentRow() const { return m_current; }

    QLabel* Label1() const { return m_label1; }
    QComboBox* cmbCheckbox() const { return m_checkboxes; }
    QLabel* Label2() const { return m_label2; }
    QListWidget* lbCheckboxes() const { return m_related; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void done(int result) override;

private:
    void CheckboxChosen();
    void ItemCheckChanged(QListWidgetItem* item);
    // The relation between the chosen checkbox and the one that item j of
    // the list stands for, recorded in both their rows.
    void RecordRelation(int item, bool related);
    void SetItemCheck(int item, bool related);
    int RowCount() const { return static_cast<int>(m_table.size()) - 1; }

    RelatedCheckboxTable m_table{RelatedCheckboxRow()};
    int m_current = 0;
    QPointer<QWidget> m_opener;

    QLabel* m_label1 = nullptr;
    QComboBox* m_checkboxes = nullptr;
    QLabel* m_label2 = nullptr;
    QListWidget* m_related = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
