#pragma once
// The main window: the design surface, the property grid, the object
// toolbar, the form and object lists, the Delete and View buttons, the menus
// with the file commands, and the three settings.
//
// The work is split over a few files: frmMain.cpp builds the window,
// frmMainTools.cpp holds the toolbar, the lists and the buttons,
// frmMainEvents.cpp follows the surface and the grid, frmMainFile.cpp holds
// loading, closing, the settings and the menu commands.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

#include "app/defs/PropertyList.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class ctlOrvelScreen;
class ctlPropertyView;
class frmAbout;
class frmLog;
class frmOptions;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Toolbar buttons, numbered from 1 as the toolbar shows them.
    enum ToolButton : int {
        ToolPointer = 1, ToolForm, ToolButtonKind, ToolRepeatButton, ToolPushButton, ToolTextbox, ToolField,
        ToolCheckbox, ToolPopupTrigger, ToolMenu, ToolList, ToolScrollbar, ToolString, ToolBitmap, ToolLine,
        ToolSchedulerLine, ToolTable
    };
    static constexpr int kToolCount = 17;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Loading the window: reads the settings, sets the grid, loads the log
    // window (hidden) and shows itself.
    void LoadWindow();

    bool bSaved = true;
    bool bFormsComboReady = false;
    bool bObjectsComboReady = false;
    bool bShowBitmapWarning = true;

    // --- controls ------------------------------------------------------------
    ctlOrvelScreen* ctlScreen() const { return m_screen; }
    ctlPropertyView* ctlPropView() const { return m_propView; }
    QToolBar* tlbrObjects() const { return m_toolbar; }
    QAction* ToolAction(int button) const { return m_tools.at(button); }
    QComboBox* cmbForms() const { return m_forms; }
    QComboBox* cmbObjects() const { return m_objects; }
    QPushButton* cmdDelete() const { return m_delete; }
    QPushButton* cmdViewResFile() const { return m_viewRes; }
    QPushButton* cmdViewHeaderFile() const { return m_viewHeader; }
    QLabel* lblBeta() const { return m_beta; }
    frmLog* LogWindow() const { return m_log; }
    frmOptions* OptionsWindow() const;
    frmAbout* AboutWindow() const;
    // A menu entry by its menu's and its own text ("File", "Save As...").
    QAction* MenuAction(const QString& menu, const QString& entry) const;

    // --- menu commands -------------------------------------------------------
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void EditDelete();
    void EditOptions();
    void ViewResourceFile();
    void ViewHeaderFile();
    void ViewLogWindow();
    void HelpSendComments();
    void HelpAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (frmMain.cpp).
    void BuildControls(QWidget* central);
    void BuildToolbar(QWidget* central);
    void BuildMenus();
    void EnableBuiltKinds();
    // The kind a toolbar button draws (ObjType::None for Pointer, -1 for Menu).
    static int ToolObjectType(int button);

    // Toolbar, lists and buttons (frmMainTools.cpp).
    void ToolbarClicked(int button);
    void PutToolbarOnPointer();
    void UpdateObjectsCombo();
    void FormsComboPicked();
    void ObjectsComboPicked();
    void DeleteClicked();
    void OpenInTextEditor(const QString& path);
    QString FormEntry() const;
    void SetComboText(QComboBox* combo, const QString& text);
    void EmptyLists();

    // Surface and grid events (frmMainEvents.cpp).
    void ScreenMouseMove();
    void ScreenMouseUp();
    void OnCreatedObject(int objType, const QString& name);
    void OnChangedObject(int objType, const QString& name);
    void OnDeletedObject(int objType, const QString& name);
    void OnSelectedObject(int objType, const QString& name);
    void FollowObject(int objType, const QString& name, bool created);
    void FillPropertyGrid(int objType, const QString& name);
    void OnPropertyChanged(PropertyList& list);

    // Loading, closing and files (frmMainFile.cpp).
    void ReadSettings();
    void WriteSettings();
    bool LoadDesign(const QString& path);
    bool WriteResourceFile(const QString& path);
    bool WriteHeaderFile(const QString& path);
    void SaveDone();
    void HideOtherWindows();

    ctlOrvelScreen* m_screen = nullptr;
    ctlPropertyView* m_propView = nullptr;
    QToolBar* m_toolbar = nullptr;
    QActionGroup* m_toolGroup = nullptr;
    QVector<QAction*> m_tools;  // element 0 unused
    QComboBox* m_forms = nullptr;
    QComboBox* m_objects = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_viewRes = nullptr;
    QPushButton* m_viewHeader = nullptr;
    QLabel* m_beta = nullptr;
    frmLog* m_log = nullptr;
    QPointer<frmOptions> m_options;
    QPointer<frmAbout> m_about;
};
