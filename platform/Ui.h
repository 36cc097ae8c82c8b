#pragma once
// Modal user interaction: message boxes, the common file dialog, pop-up menu
// choices and custom modal dialogs. Every window of the editor asks through
// here, never through QMessageBox or QFileDialog directly, so that a test can
// install a backend that records what was shown and answers as scripted.

#include <QPoint>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace plat {

// The title a message box shows when it is given none of its own.
inline const QString kAppTitle = QStringLiteral("Orvel Resource File Editor Alpha");

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;          // the box's own title; empty shows kAppTitle
    Buttons buttons = Buttons::OK;
    Answer defaultAnswer = Answer::OK;
    bool question = false;  // a question box rather than a plain notice
};

struct FileDialogRequest {
    bool save = false;
    QString defaultExt;     // as the caller names it, e.g. "*.txt"
    QString filter;         // "Description (*.ext)|*.ext|", pairs separated by '|'
    QString fileName;       // initial file name
    QString title;
};

class UiBackend {
public:
    virtual ~UiBackend() = default;
    virtual Answer ShowMessage(const MessageRequest& request) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString ShowFileDialog(const FileDialogRequest& request) = 0;
    // Index of the chosen item, or -1 when the menu was dismissed. An item
    // "Parent > Child" is offered in the sub-menu "Parent".
    virtual int ChoosePopupItem(const QStringList& items, const QPoint& globalPos) = 0;
    // Runs a custom modal dialog and returns its QDialog result code.
    virtual int ExecDialog(QDialog& dialog) = 0;
};

// The backend in use; the Qt backend unless a test installed another.
UiBackend& Ui();
// Installs a backend (not owned); nullptr restores the Qt backend.
void SetUiBackend(UiBackend* backend);

// Convenience forms of the calls above.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, const QString& title = QString());
Answer MsgBox(const QString& text, const QString& title);
QString FileDialog(const FileDialogRequest& request);
int PopupChoice(const QStringList& items, const QPoint& globalPos);
int ExecModal(QDialog& dialog);

// The parent for modal boxes (the main window once it exists).
void SetDialogParent(QWidget* parent);
QWidget* DialogParent();

// Translates a filter of the form "Text (*.txt)|*.txt|" into Qt's form.
QString QtFilterFromPairs(const QString& filter);

}  // namespace plat
