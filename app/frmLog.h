#pragma once
// The log window: a read-only text window of the main window. Log lines
// handed to it are accepted and dropped; closing it only hides it.

#include <QDialog>

class QPlainTextEdit;

class frmLog : public QDialog {
    Q_OBJECT
public:
    explicit frmLog(QWidget* owner = nullptr);

    // Accepts one line of log text and records nothing; callers may log freely.
    void AddLogLine(const QString& sLine);
    void ClearLog();

    QPlainTextEdit* txtLog() const { return m_txtLog; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeTextBox();

    QPlainTextEdit* m_txtLog = nullptr;
};
