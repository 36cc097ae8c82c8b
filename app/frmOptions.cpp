/*
 * Builds the options dialog over the design surface, lays its controls out in twips, fills them
 * from the surface and from the main window's flag, and on OK writes back only what changed. The
 * constructor must create every control before ReadCurrentValues fills them. OK runs
 * ApplyAndClose; Cancel rejects and touches nothing.
 */
#include "app/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "platform/Cursor.h"
#include "surface/ctlOrvelScreen.h"

frmOptions::frmOptions(ctlOrvelScreen& screen, bool& showBitmapWarning, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_screen(screen),
      m_showBitmapWarning(showBitmapWarning)
{
    setWindowTitle(QStringLiteral("Options"));
    // The dialog frees itself once closed, so an opener must not keep its pointer; the surface and
    // the flag it refers to must outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    setFixedSize(TwipsToPx(4650), TwipsToPx(2490));

    // Nothing stands right of the texts at the left but the window's edge.
    QLabel* label = AddFittedLabel(this, QStringLiteral("Grid Interval"), 120, 120, RoomBefore(120, 4650));

    m_interval = new QComboBox(this);
    m_interval->setEditable(false);
    m_interval->addItems({QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("45"),
                          QStringLiteral("50"), QStringLiteral("55")});
    m_interval->setGeometry(TwipRect(120, 360, 2295, 315));
    FitChoices(m_interval);

    m_showGrid = new QCheckBox(QStringLiteral("Show Grid"), this);
    m_showGrid->setGeometry(TwipRect(120, 840, 1095, 255));
    m_showWarning = new QCheckBox(QStringLiteral("Show bitmap warning on save"), this);
    m_showWarning->setGeometry(TwipRect(120, 1200, 2775, 195));
    FitCaptionColumn({label, m_showGrid, m_showWarning});

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(TwipRect(2280, 2040, 1095, 375));
    FitCaption(m_ok);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setGeometry(TwipRect(3480, 2040, 1095, 375));
    FitCaption(m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &frmOptions::ApplyAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    ReadCurrentValues();
}

void frmOptions::ReadCurrentValues()
{
    m_gridWasVisible = m_screen.GridVisible();
    m_showGrid->setChecked(m_gridWasVisible);
    // Falling back to the first entry first means an unlisted interval, such as 37, shows "30" and
    // leaves the remembered interval at 0. OK then always counts the interval as changed and
    // applies the chosen one.
    m_interval->setCurrentIndex(0);  // "30"
    const int found = m_interval->findText(QString::number(m_screen.GridInterval()));
    if (found >= 0) {
        m_interval->setCurrentIndex(found);
        m_rememberedInterval = m_screen.GridInterval();
    } else {
        m_rememberedInterval = 0;
    }
    m_showWarning->setChecked(m_showBitmapWarning);
}

// The grid is rebuilt only when the interval or the visibility changed.
void frmOptions::ApplyAndClose()
{
    plat::SetMousePointer(nullptr, plat::PointerWait);
    const int chosen = m_interval->currentText().toInt();
    const bool intervalChanged = chosen != m_rememberedInterval;
    // With the grid shown, the grid is rebuilt if the interval changed or the grid was hidden
    // before. With it hidden, SetGrid still runs when the interval changed, so the new interval is
    // kept while the grid stays off.
    if (m_showGrid->isChecked()) {
        if (intervalChanged || !m_gridWasVisible) m_screen.SetGrid(chosen, true);
    } else if (intervalChanged || m_gridWasVisible) {
        m_screen.SetGrid(chosen, false);
    }
    // This writes through the reference into the main window's own flag.
    m_showBitmapWarning = m_showWarning->isChecked();
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    accept();
}
