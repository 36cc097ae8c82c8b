#pragma once
// The about window: the application's name and the device OS version it
// targets. It does not block the main window; OK closes it.

#include <QDialog>

class QLabel;
class QPushButton;

// The application's name as the about window shows it.
inline const QString kApplicationName = QStringLiteral("Orvel Resource File Editor");

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* lblName() const { return m_name; }
    QLabel* lblVersion() const { return m_version; }
    QPushButton* cmdOK() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToTitle();

    QLabel* m_name = nullptr;
    QLabel* m_version = nullptr;
    QPushButton* m_ok = nullptr;
};
