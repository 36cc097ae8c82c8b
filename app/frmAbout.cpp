#include "app/frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/defs/TwipGeometry.h"

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("About ") + kApplicationName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    setFixedSize(TwipsToPx(3720), TwipsToPx(1905));

    m_name = new QLabel(kApplicationName, this);
    QFont nameFont(QStringLiteral("MS Sans Serif"));
    nameFont.setPointSize(12);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_name->move(TwipsToPx(240), TwipsToPx(240));
    m_name->adjustSize();

    m_version = new QLabel(QStringLiteral("Kiro Version: 1.3"), this);
    m_version->move(TwipsToPx(1200), TwipsToPx(720));
    m_version->adjustSize();

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(TwipRect(2520, 1440, 1095, 375));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    FitToTitle();
}

// The platform's bold face runs wider than the one the layout was made for:
// the window widens until the whole title fits with its left margin on the
// right as well, and the OK button keeps its place from the right edge.
void frmAbout::FitToTitle()
{
    const int margin = m_name->x();
    const int wanted = m_name->x() + m_name->width() + margin;
    const int growth = wanted - width();
    if (growth <= 0) return;
    setFixedSize(wanted, height());
    m_ok->move(m_ok->x() + growth, m_ok->y());
}

// Centred on the screen rather than over the main window.
void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
