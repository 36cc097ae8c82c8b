// The main window's toolbar, form and object lists, and its three buttons.

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <algorithm>

#include "app/ctlPropertyView.h"
#include "app/defs/AppState.h"
#include "app/defs/Captions.h"
#include "app/defs/ObjectTypes.h"
#include "app/frmMain.h"
#include "platform/Shell.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "surface/ctlOrvelScreen.h"

void frmMain::ToolbarClicked(int button)
{
    m_tools[button]->setChecked(true);
    switch (button) {
    case ToolPointer:
        m_screen->SetCreateObjectType(ObjType::None);
        m_screen->SetAllowDrawing(false);
        m_screen->SetAllowDrawingOnObjects(false);
        break;
    case ToolForm:
        // The new form is drawn on an empty surface.
        m_screen->SetCreateObjectType(ObjType::Form);
        m_screen->HideForm(m_screen->CurrentDesignForm());
        m_screen->SelectObject(ObjType::None, QString());
        m_propView->ClearPropertiesList();
        m_screen->SetAllowDrawingOnObjects(false);
        m_screen->SetAllowDrawing(true);
        break;
    case ToolMenu:
        // Leaves a pending Form tool, which shows the form it hid: the menus
        // edited are that form's.
        m_screen->SetCreateObjectType(ObjType::None);
        m_screen->SetAllowDrawing(false);
        m_screen->SetAllowDrawingOnObjects(false);
        m_tools[ToolMenu]->setChecked(false);  // no tool shows pressed
        m_screen->ShowMenuEditor();
        break;
    default:
        m_screen->SetCreateObjectType(ToolObjectType(button));
        m_screen->SetAllowDrawing(true);
        m_screen->SetAllowDrawingOnObjects(true);
        break;
    }
}

// Back to Pointer after every release on the surface; the drawing switch for
// forms is left as it is.
void frmMain::PutToolbarOnPointer()
{
    m_tools[ToolPointer]->setChecked(true);
    m_screen->SetCreateObjectType(ObjType::None);
    m_screen->SetAllowDrawing(false);
}

QString frmMain::FormEntry() const { return QLatin1Char('(') + PropertyCaption(1005) + QLatin1Char(')'); }

void frmMain::SetComboText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void frmMain::EmptyLists()
{
    m_forms->clear();
    m_objects->clear();
}

void frmMain::UpdateObjectsCombo()
{
    const QString formName = m_screen->CurrentDesignForm();
    if (formName.isEmpty()) {
        plat::MsgBox(QStringLiteral("No active form"), QStringLiteral("UpdateObjectsCombo"));
        return;
    }
    QStringList names;
    if (!m_screen->GetEmbeddedObjectNamesFromForm(formName, names)) {
        plat::MsgBox(QStringLiteral("Could not get embedded objects list from ctlscreen"));
        return;
    }
    // The list keeps itself sorted.
    QStringList entries = names.mid(1);
    entries << FormEntry();
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    m_objects->clear();
    m_objects->addItems(entries);
    const int selectedType = m_screen->SelectedObjectType();
    const QString shown = selectedType == ObjType::Form || selectedType == ObjType::None
                              ? FormEntry()
                              : m_screen->SelectedObjectName();
    SetComboText(m_objects, shown);
    if (m_objects->currentIndex() < 0)
        plat::MsgBox(QStringLiteral("Error setting cmbObjects"), QStringLiteral("UpdateObjectsCombo"));
}

void frmMain::FormsComboPicked()
{
    const QString picked = m_forms->currentText();
    if (!bFormsComboReady || picked == m_screen->CurrentDesignForm()) return;
    m_screen->HideForm(m_screen->CurrentDesignForm());
    m_screen->ShowForm(picked);
    OnChangedObject(ObjType::Form, picked);
    m_screen->SelectObject(ObjType::Form, picked);
    ToolbarClicked(ToolPointer);
    UpdateObjectsCombo();
}

void frmMain::ObjectsComboPicked()
{
    if (!bObjectsComboReady) return;
    // The list names the objects of the form a pending Form tool hid:
    // picking one leaves the tool, which shows that form again.
    if (m_tools[ToolForm]->isChecked()) ToolbarClicked(ToolPointer);
    const QString picked = m_objects->currentText();
    if (picked == FormEntry()) {
        const QString formName = m_forms->currentText();
        OnChangedObject(ObjType::Form, formName);
        m_screen->SelectObject(ObjType::Form, formName);
        return;
    }
    int objType = ObjType::None;
    if (!m_screen->GetObjectType(picked, objType)) {
        plat::MsgBox(QStringLiteral("Could not find object type"), QStringLiteral("cmbObjects_Click"));
        return;
    }
    if (picked == m_screen->SelectedObjectName()) return;
    OnChangedObject(objType, picked);
    m_screen->SelectObject(objType, picked);
}

void frmMain::DeleteClicked()
{
    if (m_screen->SelectedObjectType() == ObjType::Form &&
        plat::MsgBox(plat::LoadResString(5001), plat::Buttons::YesNo, plat::LoadResString(5002)) == plat::Answer::No)
        return;
    m_screen->DeleteObject(m_screen->SelectedObjectType(), m_screen->SelectedObjectName());
    if (m_screen->CurrentDesignForm().isEmpty()) m_objects->clear();
    bSaved = false;
}

// The file is handed to the user's text editor directly, never through a
// command line; nothing happens without a path or a file. When the desktop
// has no program for it, the user is told which file could not be opened.
void frmMain::OpenInTextEditor(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    if (!plat::Shell().OpenInTextEditor(path))
        plat::MsgBox(QStringLiteral("Could not open ") + path + QStringLiteral(" in a text editor"),
                     QStringLiteral("Error"));
}

void frmMain::ViewResourceFile() { OpenInTextEditor(sResourceFile()); }
void frmMain::ViewHeaderFile() { OpenInTextEditor(sHeaderFile()); }
