#pragma once
// The Field Editor: a field's text in a multi-line box. OK puts the text
// back into the field with every line break as CR LF, after checking that
// the resource file would give it back as it stands (otherwise it says why
// and stays open); Cancel leaves the field as it was.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ctlKiroField;

class frmField : public QDialog {
    Q_OBJECT
public:
    explicit frmField(QWidget* owner = nullptr);

    // The field whose text is edited; none when the dialog loads.
    ctlKiroField* ctlSourceObject = nullptr;

    // Puts text into the box.
    void SetText(const QString& text);
    // The box's text with every line break as CR LF.
    QString Text() const;

    QLabel* Label1() const { return m_label; }
    QPlainTextEdit* txtText() const { return m_text; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    // However the editor closes (OK, Cancel, Escape, the close box), the
    // main window takes input again.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreAndClose();

    QLabel* m_label = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
