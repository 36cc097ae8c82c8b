#pragma once
// The options window: the grid interval and visibility of the design surface
// and whether a save ends with the bitmap warning. It reads the current
// values when it opens and applies them only on OK.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class ctlOrvelScreen;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // showBitmapWarning is the main window's flag, set on OK.
    frmOptions(ctlOrvelScreen& screen, bool& showBitmapWarning, QWidget* owner = nullptr);

    QComboBox* cmbGridInterval() const { return m_interval; }
    QCheckBox* chkShowGrid() const { return m_showGrid; }
    QCheckBox* chkShowBitmapWarning() const { return m_showWarning; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

private:
    void ReadCurrentValues();
    void ApplyAndClose();

    ctlOrvelScreen& m_screen;
    bool& m_showBitmapWarning;
    bool m_gridWasVisible = false;
    int m_rememberedInterval = 0;  // 0 when the interval in force is not listed

    QComboBox* m_interval = nullptr;
    QCheckBox* m_showGrid = nullptr;
    QCheckBox* m_showWarning = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
