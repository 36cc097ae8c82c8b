// How the main window follows the design surface and the property grid.

#include <QAction>
#include <QComboBox>
#include <QEvent>

#include "app/ctlPropertyView.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "app/frmMain.h"
#include "platform/Cursor.h"
#include "surface/ctlOrvelScreen.h"

void frmMain::ScreenMouseMove()
{
    const bool pointer = m_tools[ToolPointer]->isChecked();
    plat::SetMousePointer(m_screen, pointer ? plat::PointerDefault : plat::PointerCross);
}

void frmMain::ScreenMouseUp() { PutToolbarOnPointer(); }

void frmMain::OnCreatedObject(int objType, const QString& name) { FollowObject(objType, name, true); }

void frmMain::OnChangedObject(int objType, const QString& name) { FollowObject(objType, name, false); }

// The lists and the grid follow a new or changed object, which counts as a
// change of the design.
void frmMain::FollowObject(int objType, const QString& name, bool created)
{
    bFormsComboReady = false;
    bObjectsComboReady = false;
    if (created) m_screen->SetAllowDrawingOnObjects(false);
    if (objType == ObjType::Form) {
        QStringList formNames;
        m_screen->GetFormNameList(formNames);
        m_forms->clear();
        m_forms->addItems(formNames.mid(1));
        SetComboText(m_forms, created ? name : m_screen->CurrentDesignForm());
    }
    m_screen->SelectObject(objType, name);
    UpdateObjectsCombo();
    FillPropertyGrid(objType, name);
    bFormsComboReady = true;
    bObjectsComboReady = true;
    bSaved = false;
}

// The property list comes before the choice list: a form's list rebuilds the
// focused-object words that the choice list then copies.
void frmMain::FillPropertyGrid(int objType, const QString& name)
{
    PropertyList list;
    m_screen->GetObjectPropertiesList(list, objType, name);
    PossiblePropertyList choices;
    GetPossiblePropertyValues(objType, choices);
    m_propView->SetProperties(list, choices, m_screen->SelectedObjectName());
}

void frmMain::OnDeletedObject(int objType, const QString&)
{
    bFormsComboReady = false;
    bObjectsComboReady = false;
    if (objType == ObjType::Form) {
        QStringList formNames;
        m_screen->GetFormNameList(formNames);
        m_forms->clear();
        m_forms->addItems(formNames.mid(1));
    }
    m_propView->ClearPropertiesList();
    if (!m_screen->CurrentDesignForm().isEmpty()) {
        SetComboText(m_forms, m_screen->CurrentDesignForm());
        UpdateObjectsCombo();
    } else {
        // No form is shown: the list names none rather than its first entry.
        m_forms->setCurrentIndex(-1);
        m_objects->clear();
    }
    bFormsComboReady = true;
    bObjectsComboReady = true;
    bSaved = false;
}

void frmMain::OnSelectedObject(int objType, const QString& name)
{
    if (objType == ObjType::Form) {
        if (m_forms->currentText() != name) SetComboText(m_forms, name);
    } else if (objType == ObjType::None) {
        m_propView->ClearPropertiesList();
        m_objects->clear();
    }
}

// The grid's list is copied first: the surface's answer refills the grid,
// which replaces the list the grid handed over.
void frmMain::OnPropertyChanged(PropertyList& list)
{
    PropertyList edited = list;
    m_screen->NotifyObjectOfPropertyChange(m_screen->SelectedObjectType(), m_screen->SelectedObjectName(), edited);
}

// Over the window itself and over the toolbar the pointer is the arrow.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) plat::SetMousePointer(m_screen, plat::PointerDefault);
    return QMainWindow::eventFilter(watched, event);
}
