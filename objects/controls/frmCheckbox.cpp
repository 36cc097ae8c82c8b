/*
 * Runs the Checkbox Editor over a copy of a form's related-checkbox table. SetRelatedCheckboxes
 * copies rows 1 onward into m_table and fills the combo box. Each choice there rebuilds the
 * right-hand list from every other row and ticks it from the chosen row's flags. Every tick,
 * whether the user's or one set while a choice loads, goes through RecordRelation, which writes
 * the flag into both rows. Only OK writes m_table back to the form, and every close re-enables the
 * window that was disabled on opening.
 */
#include "objects/controls/frmCheckbox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "platform/Ui.h"

namespace {

// Holds the last editor shown; as a QPointer it reads null once that editor, deleted on close, is
// gone.
QPointer<frmCheckbox>& OpenInstance() {
    static QPointer<frmCheckbox> editor;
    return editor;
}

// A row whose relation flags are missing or shorter than the table grows to
// hold flag k.
void SetFlag(QVariant& relations, int k, bool state) {
    // Example: flags [false, true] with k 3 become [false, true, false, state].
    QVariantList flags = relations.toList();
    while (flags.size() <= k) flags.append(false);
    flags[k] = state;
    relations = flags;
}

}  // namespace

frmCheckbox::frmCheckbox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Checkbox Editor"));
    setFont(WindowFont());
    setFixedSize(TwipsToPx(5490), TwipsToPx(3195));

    m_label1 = AddFittedLabel(this, QStringLiteral("Checkbox"), 120, 120, RoomBefore(120, 2160));  // before Label2
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_checkboxes = new QComboBox(this);
    m_checkboxes->setObjectName(QStringLiteral("cmbCheckbox"));
    m_checkboxes->setEditable(false);
    m_checkboxes->setGeometry(TwipRect(120, 360, 1935, 315));
    FitChoices(m_checkboxes);
    m_label2 = new QLabel(QStringLiteral("Related Checkboxes"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(TwipRect(2160, 120, 1575, 255));
    FitCaption(m_label2);
    m_related = new QListWidget(this);
    m_related->setObjectName(QStringLiteral("lbCheckboxes"));
    m_related->setGeometry(TwipRect(2160, 360, 2055, 2760));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(TwipRect(4320, 2280, 1095, 375));
    FitCaption(m_ok);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(TwipRect(4320, 2760, 1095, 375));
    FitCaption(m_cancel);

    connect(m_checkboxes, &QComboBox::currentIndexChanged, this, &frmCheckbox::CheckboxChosen);
    connect(m_related, &QListWidget::itemChanged, this, &frmCheckbox::ItemCheckChanged);
    // OK stores the edited copy in the form and reports the edit before closing; with no form set
    // it only closes.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (objSource) {
            objSource->SetRelatedCheckboxes(m_table);
            objSource->RaiseEdited();
        }
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmCheckbox::EditRelatedCheckboxes(ctlKiroForm& form) {
    // One editor at a time: an earlier one closes without touching its form.
    if (frmCheckbox* earlier = OpenEditor()) earlier->reject();
    QWidget* main = plat::DialogParent();
    auto* editor = new frmCheckbox(main);
    // Deletion on close also leaves OpenInstance null.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->objSource = &form;
    editor->SetRelatedCheckboxes(form.RelatedCheckboxes());
    if (main != nullptr) {
        main->setEnabled(false);
        editor->m_opener = main;
        // A window of its own: it takes input while the window it belongs to waits.
        editor->setEnabled(true);
    }
    OpenInstance() = editor;
    editor->show();
}

frmCheckbox* frmCheckbox::OpenEditor() {
    frmCheckbox* editor = OpenInstance();
    // An editor that is closed but not yet deleted does not count as open.
    return editor != nullptr && editor->isVisible() ? editor : nullptr;
}

void frmCheckbox::done(int result) {
    QDialog::done(result);
    // However the editor closes, the main window takes input again.
    if (m_opener) m_opener->setEnabled(true);
}

// --- the table --------------------------------------------------------------------------

void frmCheckbox::SetRelatedCheckboxes(const RelatedCheckboxTable& vMatrix) {
    // Element 0 is unused, so n counts the checkboxes; an empty table and a one-element table both
    // give n 0, an empty combo box and an empty list.
    const int n = vMatrix.isEmpty() ? 0 : static_cast<int>(vMatrix.size()) - 1;
    m_table = RelatedCheckboxTable(n + 1);
    m_related->clear();
    {
        // Blocked so that each added name does not rebuild the list; the rebuild runs once below.
        const QSignalBlocker blocker(m_checkboxes);
        m_checkboxes->clear();
        for (int i = 1; i <= n; ++i) {
            m_table[i] = vMatrix[i];
            m_checkboxes->addItem(vMatrix[i].first);
        }
        if (n > 0) m_checkboxes->setCurrentIndex(0);
    }
    // Choosing the first checkbox runs as the user's choice does.
    if (n > 0) CheckboxChosen();
}

void frmCheckbox::CheckboxChosen() {
    const QString chosen = m_checkboxes->currentText();
    const QSignalBlocker blocker(m_related);
    m_related->clear();
    for (int i = 1; i <= RowCount(); ++i) {
        // The chosen row is left out of the list, so list item j stands for row j+1 before it and
        // row j+2 after it; m_current becomes the last row whose name matches.
        if (m_table[i].first == chosen) {
            m_current = i;
            continue;
        }
        auto* item = new QListWidgetItem(m_table[i].first);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_related->addItem(item);
    }
    if (m_current < 1 || m_current > RowCount()) return;
    // Checks set here record the relation as the user's checks do.
    const QVariantList relations = m_table[m_current].second.toList();
    for (int k = 1; k < relations.size(); ++k) {
        if (k == m_current) continue;
        // Example: with row 3 chosen, flags 1, 2 and 4 land on items 0, 1 and 2. Flags past the
        // last row find no item and are ignored. Because each check is recorded, a relation held
        // in only one row is copied into the other here.
        SetItemCheck(k < m_current ? k - 1 : k - 2, relations[k].toBool());
    }
}

void frmCheckbox::SetItemCheck(int item, bool related) {
    QListWidgetItem* row = m_related->item(item);
    if (row == nullptr) return;
    {
        // Blocked so the check is recorded once, by the call below, and not again through
        // ItemCheckChanged.
        const QSignalBlocker blocker(m_related);
        row->setCheckState(related ? Qt::Checked : Qt::Unchecked);
    }
    RecordRelation(item, related);
}

void frmCheckbox::ItemCheckChanged(QListWidgetItem* item) {
    RecordRelation(m_related->row(item), item->checkState() == Qt::Checked);
}

void frmCheckbox::RecordRelation(int item, bool related) {
    // Nothing is recorded before a checkbox is chosen, or for an item that is not in the list.
    if (m_current < 1 || m_current > RowCount() || item < 0) return;
    // The inverse of the list's layout: with row 3 chosen, items 0, 1 and 2 give rows 1, 2 and 4.
    const int k = item + 1 < m_current ? item + 1 : item + 2;
    if (k > RowCount()) return;
    SetFlag(m_table[m_current].second, k, related);
    SetFlag(m_table[k].second, m_current, related);
}
