/*
 * Builds the main window at a fixed size from twip measures: a toolbar of exclusive, checkable
 * tool buttons along the top, the design surface, the form and object lists, the property grid,
 * the Delete and View buttons, a Beta label, and the four menus. Each toolbar button's tooltip and
 * the kind it draws come from one table indexed by button number. The constructor builds the
 * controls before the menus, hands the Table Editor its object-editor opener, and connects the
 * surface's and grid's signals to the window's handlers.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <functional>

#include "app/ToolbarIcons.h"
#include "app/frmTableObjects.h"
#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "app/ctlPropertyView.h"
#include "app/defs/ObjectTypes.h"
#include "app/frmAbout.h"
#include "app/frmLog.h"
#include "app/frmOptions.h"
#include "objects/KindRegistry.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// Sizes and positions in this file are in twips and go through TwipsToPx or TwipRect before
// reaching Qt; the surface is square, kScreenSize on each side.
constexpr int kWindowWidth = 12105;
constexpr int kWindowHeight = 7830;
constexpr int kToolbarHeight = 450;
constexpr int kScreenSize = 6255;
// The Menu button's own value: it picks no kind to draw.
constexpr int kNoKind = -1;

// One toolbar button: its text serves as both the action's label and its tooltip, and objType is
// the kind it draws, or kNoKind.
struct ToolInfo {
    const char* tooltip;
    int objType;
};

// The toolbar in button order; index 0 is unused.
constexpr ToolInfo kTools[frmMain::kToolCount + 1] = {
    {"", kNoKind},
    {"Pointer", ObjType::None},
    {"Form", ObjType::Form},
    {"Button", ObjType::Button},
    {"Repeat Button", ObjType::RepeatButton},
    {"Push Button", ObjType::PushButton},
    {"Textbox", ObjType::Textbox},
    {"Field", ObjType::Field},
    {"Checkbox", ObjType::Checkbox},
    {"Popup Trigger", ObjType::PopupTrigger},
    {"Menu", kNoKind},
    {"List", ObjType::List},
    {"Scrollbar", ObjType::Scrollbar},
    {"String", ObjType::String},
    {"Bitmap", ObjType::Bitmap},
    {"Line", ObjType::Line},
    {"Scheduler Line", ObjType::SchedulerLine},
    {"Table", ObjType::Table},
};

// Places a label at a twip position and shrinks it to its text; the label is returned so a caller
// can restyle it, as the Beta label is.
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(TwipsToPx(left), TwipsToPx(top));
    label->adjustSize();
    return label;
}

}  // namespace

// Reads kTools directly, so button must lie in 0..kToolCount; for example ToolTable gives
// ObjType::Table and ToolMenu gives kNoKind.
int frmMain::ToolObjectType(int button) { return kTools[button].objType; }

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Orvel Resource Editor"));
    setFont(WindowFont());
    auto* central = new QWidget(this);
    central->setFixedSize(TwipsToPx(kWindowWidth), TwipsToPx(kWindowHeight));
    setCentralWidget(central);
    BuildToolbar(central);
    BuildControls(central);
    BuildMenus();
    // The Table Editor's cell menu edits a cell's object in the Table Object
    // Editor, which lives with the property grid it shows.
    frmTable::SetObjectEditorOpener(frmTableObjects::Open);
    // With the central widget's fixed size, this makes the window's own size fixed too, menu bar
    // included, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The pointer goes back to the arrow over the window itself and the toolbar.
    for (QWidget* watched : {central, static_cast<QWidget*>(m_toolbar)}) {
        // Mouse tracking sends move events with no button held, which eventFilter needs in order
        // to reset the pointer.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

frmMain::~frmMain() = default;

frmOptions* frmMain::OptionsWindow() const { return m_options; }
frmAbout* frmMain::AboutWindow() const { return m_about; }

void frmMain::BuildToolbar(QWidget* central)
{
    // A plain child of the central widget placed by geometry, not a toolbar area of the main
    // window, so it sits at the top of the twip layout.
    m_toolbar = new QToolBar(central);
    m_toolbar->setGeometry(0, 0, TwipsToPx(kWindowWidth), TwipsToPx(kToolbarHeight));
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setMovable(false);
    m_toolGroup = new QActionGroup(this);
    // Checking one tool unchecks the others, so one tool at a time is active.
    m_toolGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // One slot more than the tools, so the index equals the button number; slot 0 stays null.
    m_tools.resize(kToolCount + 1);
    for (int button = 1; button <= kToolCount; ++button) {
        QAction* action = m_toolbar->addAction(ToolbarIcon(button), QString::fromLatin1(kTools[button].tooltip));
        action->setToolTip(QString::fromLatin1(kTools[button].tooltip));
        action->setCheckable(true);
        m_toolGroup->addAction(action);
        // The button number is captured by value, so each action reports its own button.
        connect(action, &QAction::triggered, this, [this, button] { ToolbarClicked(button); });
        m_tools[button] = action;
    }
    m_tools[ToolPointer]->setChecked(true);
    EnableBuiltKinds();
}

// Buttons of kinds this build does not have stay present but disabled.
void frmMain::EnableBuiltKinds()
{
    // Pointer (ObjType::None) and Menu are always enabled; any other button, say Table, is enabled
    // only when FindKind(ObjType::Table) finds a kind.
    for (int button = 1; button <= kToolCount; ++button) {
        const int objType = kTools[button].objType;
        // The Menu button opens the menu editor and makes no object.
        bool enabled = true;
        if (button != ToolMenu && objType != ObjType::None)
            enabled = FindKind(objType) != nullptr;
        m_tools[button]->setEnabled(enabled);
    }
}

void frmMain::BuildControls(QWidget* central)
{
    auto* screenLabel = new QLabel(QStringLiteral("Orvel Screen"), central);
    screenLabel->setGeometry(TwipRect(120, 600, 975, 255));
    FitCaption(screenLabel);

    m_screen = new ctlOrvelScreen(central);
    m_screen->setGeometry(TwipRect(120, 960, kScreenSize, kScreenSize));
    // The surface is given its twip size as well as its pixel geometry.
    m_screen->SetSizeTwips(kScreenSize);

    AddLabel(central, QStringLiteral("Forms"), 6480, 600);
    m_forms = new QComboBox(central);
    m_forms->setEditable(false);
    m_forms->setGeometry(TwipRect(6480, 960, 2415, 315));
    FitChoices(m_forms);

    m_delete = new QPushButton(central);
    m_delete->setIcon(DeleteIcon());
    m_delete->setToolTip(QStringLiteral("Delete"));
    m_delete->setGeometry(TwipRect(6000, 480, 375, 375));

    AddLabel(central, QStringLiteral("Embedded Objects"), 9000, 600);
    m_objects = new QComboBox(central);
    m_objects->setEditable(false);
    m_objects->setGeometry(TwipRect(9000, 960, 3015, 315));
    FitChoices(m_objects);

    m_propView = new ctlPropertyView(central);
    m_propView->setGeometry(TwipRect(6480, 1440, 5535, 5775));

    m_viewRes = new QPushButton(QStringLiteral("View Resource File"), central);
    m_viewRes->setGeometry(TwipRect(120, 7320, 1695, 375));
    m_viewHeader = new QPushButton(QStringLiteral("View Header File"), central);
    m_viewHeader->setGeometry(TwipRect(1920, 7320, 1695, 375));

    m_beta = AddLabel(central, QStringLiteral("Beta Version"), 3840, 7320);
    QFont betaFont(QStringLiteral("MS Sans Serif"));
    betaFont.setPointSize(18);
    m_beta->setFont(betaFont);
    QPalette betaPalette = m_beta->palette();
    betaPalette.setColor(QPalette::WindowText, betaPalette.color(QPalette::Highlight));
    m_beta->setPalette(betaPalette);
    // Measured again after the 18-point font is set, because AddLabel sized the label for the
    // window font.
    m_beta->adjustSize();

    // activated fires only on a user's choice, so filling or setting the lists from code does not
    // call the pick handlers.
    connect(m_forms, &QComboBox::activated, this, &frmMain::FormsComboPicked);
    connect(m_objects, &QComboBox::activated, this, &frmMain::ObjectsComboPicked);
    connect(m_delete, &QPushButton::clicked, this, &frmMain::DeleteClicked);
    connect(m_viewRes, &QPushButton::clicked, this, &frmMain::ViewResourceFile);
    connect(m_viewHeader, &QPushButton::clicked, this, &frmMain::ViewHeaderFile);

    connect(m_screen, &ctlOrvelScreen::MouseMove, this, &frmMain::ScreenMouseMove);
    connect(m_screen, &ctlOrvelScreen::MouseUp, this, &frmMain::ScreenMouseUp);
    connect(m_screen, &ctlOrvelScreen::CreatedObject, this, &frmMain::OnCreatedObject);
    connect(m_screen, &ctlOrvelScreen::ChangedObject, this, &frmMain::OnChangedObject);
    connect(m_screen, &ctlOrvelScreen::DeletedObject, this, &frmMain::OnDeletedObject);
    connect(m_screen, &ctlOrvelScreen::SelectedObject, this, &frmMain::OnSelectedObject);
    // Any edit the surface reports marks the design unsaved.
    connect(m_screen, &ctlOrvelScreen::DesignEdited, this, [this] { bSaved = false; });
    connect(m_propView, &ctlPropertyView::PropertyChanged, this, &frmMain::OnPropertyChanged);
}

void frmMain::BuildMenus()
{
    struct Entry {
        const char* text;
        std::function<void()> command;  // empty: the entry stays disabled
    };
    // Adds one menu to the menu bar with its entries in order; an entry whose command is empty is
    // left disabled, as Object List is.
    const auto addMenu = [this](const char* title, std::initializer_list<Entry> entries) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
        for (const Entry& entry : entries) {
            QAction* action = menu->addAction(QString::fromLatin1(entry.text));
            if (entry.command)
                connect(action, &QAction::triggered, this, entry.command);
            else
                action->setEnabled(false);
        }
    };
    addMenu("File", {{"New", [this] { FileNew(); }},
                     {"Open...", [this] { FileOpen(); }},
                     {"Save", [this] { FileSave(); }},
                     {"Save As...", [this] { FileSaveAs(); }},
                     {"Exit", [this] { close(); }}});
    addMenu("Edit", {{"Delete", [this] { EditDelete(); }}, {"Options", [this] { EditOptions(); }}});
    addMenu("View", {{"Resource File", [this] { ViewResourceFile(); }},
                     {"Header File", [this] { ViewHeaderFile(); }},
                     {"Object List", nullptr},
                     {"Log Window", [this] { ViewLogWindow(); }}});
    addMenu("Help", {{"Send Comments / Report Bugs", [this] { HelpSendComments(); }},
                     {"About...", [this] { HelpAbout(); }}});
}

// Matches both texts exactly as BuildMenus wrote them, skips menu-bar actions that have no menu,
// and returns the first entry found.
QAction* frmMain::MenuAction(const QString& menu, const QString& entry) const
{
    for (QAction* menuAction : menuBar()->actions()) {
        if (menuAction->text() != menu || !menuAction->menu()) continue;
        for (QAction* action : menuAction->menu()->actions())
            if (action->text() == entry) return action;
    }
    return nullptr;
}
