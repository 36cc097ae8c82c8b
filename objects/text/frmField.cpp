/*
 * Builds the Field Editor window at fixed twip positions and moves text between its box and a
 * field. SetText fills the box, and Text reads it back with its line breaks normalised. OK runs
 * StoreAndClose, which checks the text with FieldTextProblem, writes it into ctlSourceObject only
 * when no problem comes back, and then accepts. However the window closes, done hands input back
 * to the dialog parent.
 */
#include "objects/text/frmField.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "objects/text/FieldText.h"
#include "objects/text/ctlKiroField.h"
#include "platform/Ui.h"

namespace {
// The window is laid out in twips; one screen pixel is 15 twips.
QRect Twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }
}  // namespace

frmField::frmField(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmField"));
    setWindowTitle(QStringLiteral("Field Editor"));
    // The main window's font, as its other windows have.
    setAttribute(Qt::WA_WindowPropagation);
    // 5760 by 1785 twips gives 384 by 119 pixels; integer division drops any remainder.
    setFixedSize(5760 / 15, 1785 / 15);

    m_label = new QLabel(QStringLiteral("Field Text"), this);
    m_label->move(Twips(120, 120, 0, 0).topLeft());
    m_label->adjustSize();

    m_text = new QPlainTextEdit(this);
    m_text->setGeometry(Twips(120, 360, 4215, 1335));
    m_text->setPlainText(QStringLiteral("Field Text"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(Twips(4440, 840, 1215, 375));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setGeometry(Twips(4440, 1320, 1215, 375));
    // Enter in the box is a line break, not OK.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &frmField::StoreAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmField::SetText(const QString& text) { m_text->setPlainText(text); }

QString frmField::Text() const {
    // CR LF is tried before a lone CR, so a CR LF pair becomes one break, not two: "a\r\nb\nc"
    // gives "a\r\nb\r\nc".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return m_text->toPlainText().replace(lineBreak, QStringLiteral("\r\n"));
}

void frmField::StoreAndClose() {
    const QString text = Text();
    const QString problem = FieldTextProblem(text);
    // The text is checked in the form it will be stored, with CR LF breaks. On a problem nothing
    // is written and the editor stays open.
    if (!problem.isEmpty()) {
        plat::MsgBox(problem + QStringLiteral("  Please change the text."), QStringLiteral("Field Editor"));
        return;
    }
    // With no source field set, OK still closes the editor but writes nothing.
    if (ctlSourceObject != nullptr) ctlSourceObject->SetKiroText(text);
    accept();
}

void frmField::done(int result) {
    QDialog::done(result);
    if (QWidget* main = plat::DialogParent()) main->setEnabled(true);
}

void frmField::showEvent(QShowEvent* event) {
    // Centred on the screen, not on its owner.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
