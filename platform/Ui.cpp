/*
 * Implements modal interaction on a swappable backend. Each convenience function forwards to Ui(),
 * which returns the installed backend or, when none is installed, one QtUiBackend created on first
 * use. The Qt backend turns the plain request enums and the '|'-separated filter into Qt types,
 * parents each box to the widget given to SetDialogParent, and translates Qt's result back.
 * FileDialog also records the folder of the chosen file as the working folder, and the next Qt
 * file dialog opens there.
 */
#include "platform/Ui.h"

#include <QDialog>
#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>

#include "platform/Paths.h"

namespace plat {
namespace {

QMessageBox::StandardButtons ToQtButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum; such a box shows an OK button.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQtButton(Answer answer)
{
    switch (answer) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

Answer FromQtButton(int button, Buttons shown)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any result other than the four buttons is mapped by which buttons were shown: No for YesNo,
    // OK for OK, and Cancel for OKCancel and YesNoCancel.
    default:
        // A box closed without a button answers as its cancelling button would.
        return shown == Buttons::YesNo ? Answer::No : shown == Buttons::OK ? Answer::OK : Answer::Cancel;
    }
}

// The default extension as the caller names it ("*.txt") without its wildcard.
QString SuffixOf(const QString& defaultExt)
{
    // Example: "*.txt" and ".txt" both give "txt". Text with neither prefix, such as "txt", is
    // returned unchanged. Empty text stays empty, which gives the dialog no default suffix.
    QString suffix = defaultExt;
    if (suffix.startsWith(QLatin1String("*.")))
        suffix.remove(0, 2);
    else if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

class QtUiBackend final : public UiBackend {
public:
    Answer ShowMessage(const MessageRequest& request) override
    {
        QMessageBox box(DialogParent());
        box.setText(request.text);
        box.setWindowTitle(request.title.isEmpty() ? kAppTitle : request.title);
        box.setIcon(request.question ? QMessageBox::Question : QMessageBox::NoIcon);
        box.setStandardButtons(ToQtButtons(request.buttons));
        // button() returns null when the preferred answer is not among the buttons shown, for
        // instance Yes on an OK box; the default is then left to Qt.
        if (QAbstractButton* preferred = box.button(ToQtButton(request.defaultAnswer)))
            box.setDefaultButton(qobject_cast<QPushButton*>(preferred));
        return FromQtButton(box.exec(), request.buttons);
    }

    QString ShowFileDialog(const FileDialogRequest& request) override
    {
        QFileDialog dialog(DialogParent(), request.title, WorkingFolder());
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setNameFilter(QtFilterFromPairs(request.filter));
        dialog.setDefaultSuffix(SuffixOf(request.defaultExt));
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // A rejected dialog, or one with no selection, yields an empty text, which callers take as
        // a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    int ChoosePopupItem(const QStringList& items, const QPoint& globalPos) override
    {
        // An item "Parent > Child" stands in the sub-menu "Parent".
        QMenu menu(DialogParent());
        // Actions are appended in the order of items, across both the top menu and the sub-menus,
        // so an action's index equals its item's index. Example: {"A", "P > B", "P > C"} builds A
        // plus a sub-menu P holding B and C; choosing C returns 2.
        QList<QAction*> actions;
        QMap<QString, QMenu*> subMenus;
        for (const QString& item : items) {
            const qsizetype split = item.indexOf(QLatin1String(" > "));
            if (split < 0) {
                actions.append(menu.addAction(item));
                continue;
            }
            const QString parent = item.left(split);
            // A reference into the map, so that the first item with a given parent creates the
            // sub-menu and later items reuse it.
            QMenu*& sub = subMenus[parent];
            if (sub == nullptr)
                sub = menu.addMenu(parent);
            // split + 3 skips the three characters of " > ".
            actions.append(sub->addAction(item.mid(split + 3)));
        }
        QAction* chosen = menu.exec(globalPos);
        return chosen ? static_cast<int>(actions.indexOf(chosen)) : -1;
    }

    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }
};

QtUiBackend& QtBackend()
{
    static QtUiBackend backend;
    return backend;
}

UiBackend* g_backend = nullptr;
// QPointer turns null once the parent widget is destroyed, so DialogParent then returns null and
// boxes open without a parent.
QPointer<QWidget> g_dialogParent;

}  // namespace

UiBackend& Ui() { return g_backend ? *g_backend : QtBackend(); }
void SetUiBackend(UiBackend* backend) { g_backend = backend; }

Answer MsgBox(const QString& text, Buttons buttons, const QString& title)
{
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.buttons = buttons;
    // Yes is the default answer for the boxes that show it; every other box defaults to OK.
    request.defaultAnswer = (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::OK;
    return Ui().ShowMessage(request);
}

Answer MsgBox(const QString& text, const QString& title) { return MsgBox(text, Buttons::OK, title); }

QString FileDialog(const FileDialogRequest& request)
{
    const QString path = Ui().ShowFileDialog(request);
    // A name of blanks names no file, and so no folder.
    if (!path.trimmed().isEmpty())
        SetWorkingFolderFromFile(path);
    return path;
}

int PopupChoice(const QStringList& items, const QPoint& globalPos) { return Ui().ChoosePopupItem(items, globalPos); }
int ExecModal(QDialog& dialog) { return Ui().ExecDialog(dialog); }

void SetDialogParent(QWidget* parent) { g_dialogParent = parent; }
QWidget* DialogParent() { return g_dialogParent.data(); }

QString QtFilterFromPairs(const QString& filter)
{
    // "Text (*.txt)|*.txt|Header (*.h)|*.h|": every first member of a pair is
    // the description Qt shows; Qt reads the pattern from its parentheses.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // i + 1 < size stops before an unpaired last part, such as the empty text after a trailing
    // '|'. "Text (*.txt)|*.txt|" splits into three parts and gives one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString pattern = parts.at(i + 1);
        // Skips an empty pair, such as the one produced by "||".
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        // Qt separates patterns by blanks where the pairs use semicolons.
        const QString qtPattern = QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Example: "Images (*.bmp;*.dib)" with pattern "*.bmp;*.dib" becomes "Images (*.bmp
        // *.dib)". "Bitmaps" with pattern "*.bmp" becomes "Bitmaps (*.bmp)". If the parentheses
        // hold something other than the pattern, replace changes nothing.
        if (description.contains(QLatin1Char('(')))
            description.replace(QLatin1Char('(') + pattern + QLatin1Char(')'), QLatin1Char('(') + qtPattern + QLatin1Char(')'));
        else
            description += QStringLiteral(" (%1)").arg(qtPattern);
        filters << description;
    }
    // ";;" is the separator Qt expects between filters.
    return filters.join(QStringLiteral(";;"));
}

}  // namespace plat
