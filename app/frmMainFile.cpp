// The main window's loading and closing, its settings, and the commands of
// its File, Edit, View and Help menus.

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <exception>

#include "app/ctlPropertyView.h"
#include "app/defs/AppState.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "app/frmAbout.h"
#include "app/frmLog.h"
#include "app/frmMain.h"
#include "app/frmOptions.h"
#include "platform/Cursor.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

namespace {

const QString kAppName = QStringLiteral("OrvelTambletor");
const QString kSection = QStringLiteral("Settings");
const QString kShowGrid = QStringLiteral("ShowGrid");
const QString kGridInterval = QStringLiteral("GridInterval");
const QString kShowBitmapWarning = QStringLiteral("ShowBitmapWarning");
constexpr int kDefaultGridInterval = 55;

const QString kSupportMail = QStringLiteral("mailto:resource-editor@orvel.example");

plat::FileDialogRequest ResourceFileDialog(bool save, const QString& fileName = QString())
{
    plat::FileDialogRequest request;
    request.save = save;
    request.defaultExt = QStringLiteral("*.txt");
    request.filter = QStringLiteral("Resource Files (*.txt)|*.txt|");
    request.fileName = fileName;
    return request;
}

plat::FileDialogRequest HeaderFileDialog(const QString& fileName)
{
    plat::FileDialogRequest request;
    request.save = true;
    request.defaultExt = QStringLiteral("*.h");
    request.filter = QStringLiteral("Header Files (*.h)|*.h|");
    request.fileName = fileName;
    return request;
}

// The header offered for a resource file: the same base name beside it.
QString HeaderBeside(const QString& resourcePath)
{
    const QFileInfo info(resourcePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".h"));
}

// A failed write names the file and the reason; the design stays unsaved.
bool Written(const SaveResult& result, const QString& path)
{
    if (result.ok) return true;
    const QString file = result.path.isEmpty() ? path : result.path;
    plat::MsgBox(QStringLiteral("Could not write ") + file + QStringLiteral(":  ") + result.reason,
                 QStringLiteral("Save"));
    return false;
}

}  // namespace

// --- loading and closing -------------------------------------------------------

void frmMain::LoadWindow()
{
    bFormsComboReady = false;
    bObjectsComboReady = false;
    bSaved = true;
    sResourceFile().clear();
    ReadSettings();
    m_log = new frmLog(this);
    plat::SetDialogParent(this);
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    show();
}

void frmMain::ReadSettings()
{
    const bool showGrid = plat::GetSetting(kAppName, kSection, kShowGrid, QStringLiteral("1")) == QLatin1String("1");
    // An interval that is no whole number of at least 1 cannot lay a grid.
    const QString stored = plat::GetSetting(kAppName, kSection, kGridInterval, QStringLiteral("55"));
    const int interval = static_cast<int>(IntegerValue(stored, 1, 32767).value_or(kDefaultGridInterval));
    m_screen->SetGrid(interval, showGrid);
    bShowBitmapWarning =
        plat::GetSetting(kAppName, kSection, kShowBitmapWarning, QStringLiteral("1")) != QLatin1String("0");
}

void frmMain::WriteSettings()
{
    plat::SaveSetting(kAppName, kSection, kShowBitmapWarning, bShowBitmapWarning ? QStringLiteral("1") : QStringLiteral("0"));
    plat::SaveSetting(kAppName, kSection, kShowGrid, m_screen->GridVisible() ? QStringLiteral("1") : QStringLiteral("0"));
    plat::SaveSetting(kAppName, kSection, kGridInterval, QString::number(m_screen->GridInterval()));
}

void frmMain::closeEvent(QCloseEvent* event)
{
    bool refused = false;
    if (!bSaved) {
        const plat::Answer answer = plat::MsgBox(QStringLiteral("Do you want to save your changes before exiting?"),
                                                 plat::Buttons::YesNoCancel, QStringLiteral("Save Before Quitting?"));
        if (answer == plat::Answer::Yes) {
            FileSave();
            if (!bSaved) {
                event->ignore();
                return;
            }
        } else if (answer != plat::Answer::No) {
            refused = true;  // Cancel still writes the settings back
        }
    }
    WriteSettings();
    if (refused) {
        event->ignore();
        return;
    }
    event->accept();
    HideOtherWindows();
}

// The program ends with the main window: the other windows go without their
// own closing steps.
void frmMain::HideOtherWindows()
{
    if (m_log) m_log->hide();
    if (m_options) m_options->hide();
    if (m_about) m_about->hide();
}

// --- File ------------------------------------------------------------------------

void frmMain::FileNew()
{
    m_screen->ClearScreen();
    m_propView->ClearPropertiesList();
    // Both paths go: a Save must not write this design's ids into the header
    // of the design before it.
    sResourceFile().clear();
    sHeaderFile().clear();
    bSaved = true;
    EmptyLists();
}

void frmMain::FileOpen()
{
    plat::SetMousePointer(this, plat::PointerWait);
    setEnabled(false);
    const QString path = plat::FileDialog(ResourceFileDialog(false));
    if (path.isEmpty()) {
        m_screen->StopLoading();
        setEnabled(true);
        plat::SetMousePointer(this, plat::PointerDefault);
        return;
    }
    if (LoadDesign(path)) {
        sResourceFile() = path;
        sHeaderFile().clear();  // the header of the design before belongs to that design
        m_screen->StopLoading();
        plat::SetMousePointer(this, plat::PointerDefault);
        setEnabled(true);
        bSaved = true;
        return;
    }
    plat::MsgBox(plat::LoadResString(5010));
    m_screen->StopLoading();
    setEnabled(true);
    sResourceFile().clear();
    m_screen->ClearScreen();
    m_propView->ClearPropertiesList();
    EmptyLists();
    plat::SetMousePointer(this, plat::PointerDefault);
}

// Clears the surface and loads the file into it in loading mode. A failure
// raised inside counts as a refused file.
bool frmMain::LoadDesign(const QString& path)
{
    try {
        m_screen->ClearScreen();
        m_screen->SelectObject(ObjType::None, QString());
        m_propView->ClearPropertiesList();
        EmptyLists();
        m_screen->StartLoading();
        plat::SetWorkingFolderFromFile(path);  // bare picture names resolve beside the file
        return LoadResourceFile(*m_screen, path);
    } catch (const std::exception&) {
        return false;
    }
}

void frmMain::FileSave()
{
    if (sResourceFile().isEmpty() || sHeaderFile().isEmpty()) {
        FileSaveAs();
        return;
    }
    if (!WriteResourceFile(sResourceFile()) || !WriteHeaderFile(sHeaderFile())) return;
    SaveDone();
}

// The dialogs start with the design's own resource file and a header of the
// same name beside the file chosen, so that a design opened from a file is
// saved with two confirmations and never into the header of another design.
void frmMain::FileSaveAs()
{
    const QString resourcePath = plat::FileDialog(ResourceFileDialog(true, sResourceFile()));
    if (resourcePath.isEmpty()) return;
    sResourceFile() = resourcePath;
    if (!WriteResourceFile(resourcePath)) return;
    const QString headerPath = plat::FileDialog(HeaderFileDialog(HeaderBeside(resourcePath)));
    if (headerPath.isEmpty()) {
        bSaved = false;  // the resource file has no header beside it yet
        return;
    }
    sHeaderFile() = headerPath;
    if (!WriteHeaderFile(headerPath)) return;
    SaveDone();
}

bool frmMain::WriteResourceFile(const QString& path)
{
    if (Written(SaveResourceFile(*m_screen, path), path)) return true;
    bSaved = false;
    return false;
}

bool frmMain::WriteHeaderFile(const QString& path)
{
    if (Written(SaveHeaderFile(*m_screen, path), path)) return true;
    bSaved = false;
    return false;
}

void frmMain::SaveDone()
{
    if (bShowBitmapWarning) plat::MsgBox(plat::LoadResString(5021));
    bSaved = true;
}

// --- Edit, View, Help ------------------------------------------------------------

void frmMain::EditDelete() { m_screen->DeleteObject(m_screen->SelectedObjectType(), m_screen->SelectedObjectName()); }

void frmMain::EditOptions()
{
    if (m_options) {
        m_options->raise();
        m_options->activateWindow();
        return;
    }
    m_options = new frmOptions(*m_screen, bShowBitmapWarning, this);
    m_options->show();
}

void frmMain::ViewLogWindow()
{
    if (m_log) plat::ExecModal(*m_log);
}

void frmMain::HelpSendComments()
{
    if (!plat::Shell().OpenUrl(kSupportMail))
        plat::MsgBox(QStringLiteral("Could not launch mail program"), QStringLiteral("Error"));
}

void frmMain::HelpAbout()
{
    if (m_about) return;
    m_about = new frmAbout(this);
    m_about->show();
}
