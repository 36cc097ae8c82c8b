/*
 * Shows the log as a read-only, unwrapped text box with both scroll bars always on, sized from
 * twip measures at 15 twips to the pixel. The text box fills the window less a margin on the right
 * and bottom, and it is fitted again after every resize of the window. Closing the window hides it
 * instead of destroying it.
 */
#include "app/frmLog.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "app/defs/Utils.h"

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kWidthTwips = 9135;
constexpr int kHeightTwips = 2475;
constexpr int kTextMarginTwips = 100;

// Rounds half to even, so the 100-twip margin gives 7 pixels and the 9135 by 2475 window gives 609
// by 165.
int Pixels(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

}  // namespace

frmLog::frmLog(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(QStringLiteral("Log"));
    setSizeGripEnabled(false);
    m_txtLog = new QPlainTextEdit(this);
    m_txtLog->setObjectName(QStringLiteral("txtLog"));
    m_txtLog->setReadOnly(true);
    m_txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtLog->setPlainText(QStringLiteral("Log\n"));
    resize(Pixels(kWidthTwips), Pixels(kHeightTwips));
    SizeTextBox();
}

void frmLog::AddLogLine(const QString&) {}

void frmLog::ClearLog() { m_txtLog->clear(); }

void frmLog::closeEvent(QCloseEvent* event)
{
    // The window stays loaded, with its text, until the program ends.
    event->ignore();
    reject();
}

void frmLog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeTextBox();
}

void frmLog::SizeTextBox()
{
    const int margin = Pixels(kTextMarginTwips);
    m_txtLog->setGeometry(0, 0, qMax(0, width() - margin), qMax(0, height() - margin));
}
