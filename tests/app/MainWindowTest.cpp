// The main window: start, toolbar, lists, buttons, settings, closing, and
// the small windows it opens.

#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include <functional>

#include "MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/TwipGeometry.h"
#include "app/frmAbout.h"
#include "app/frmLog.h"
#include "app/frmOptions.h"

namespace {

using Tool = frmMain;

// Starting with nothing stored must give the default window: a visible 807x522 central area, a
// grid shown every 55, the bitmap warning on, a saved (clean) design, a hidden log window and no
// message boxes.
TEST_F(MainWindowTest, FirstStartWithAnEmptySettingsStore)
{
    frmMain& w = Load();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Orvel Resource Editor");
    EXPECT_EQ(w.centralWidget()->size(), QSize(807, 522));
    EXPECT_EQ(Screen().geometry(), QRect(8, 64, 417, 417));
    EXPECT_TRUE(Screen().GridVisible());
    EXPECT_EQ(Screen().GridInterval(), 55);
    EXPECT_TRUE(w.bShowBitmapWarning);
    EXPECT_TRUE(w.bSaved);
    EXPECT_FALSE(w.LogWindow()->isVisible()) << "the log window is loaded hidden";
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties");
    EXPECT_EQ(w.lblBeta()->text(), "Beta Version");
    EXPECT_TRUE(platform.ui.messages.empty());

    // Tooltips are indexed by button number minus one, so entry 0 belongs to button 1 (Pointer)
    // and entry 16 to button 17 (Table).
    const QStringList tooltips = {"Pointer", "Form", "Button", "Repeat Button", "Push Button", "Textbox", "Field",
                                  "Checkbox", "Popup Trigger", "Menu", "List", "Scrollbar", "String", "Bitmap",
                                  "Line", "Scheduler Line", "Table"};
    // Indexed directly by button number b, so slot 0 is filler and never read. The Menu slot holds
    // -1 because that button creates no kind. Pointer maps to ObjType::None, which the check below
    // always treats as enabled.
    const int kinds[] = {0, ObjType::None, ObjType::Form, ObjType::Button, ObjType::RepeatButton, ObjType::PushButton,
                         ObjType::Textbox, ObjType::Field, ObjType::Checkbox, ObjType::PopupTrigger, -1, ObjType::List,
                         ObjType::Scrollbar, ObjType::String, ObjType::Bitmap, ObjType::Line, ObjType::SchedulerLine,
                         ObjType::Table};
    ASSERT_EQ(w.tlbrObjects()->actions().size(), 17);
    for (int b = 1; b <= 17; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(w.ToolAction(b)->toolTip(), tooltips[b - 1]);
        // At start only the Pointer button is checked.
        EXPECT_EQ(w.ToolAction(b)->isChecked(), b == Tool::ToolPointer);
        // The Menu button opens the menu editor; a kind's button works once the kind is built.
        const bool built = b == Tool::ToolMenu || kinds[b] == ObjType::None ||
                           (kinds[b] >= 0 && FindKind(kinds[b]) != nullptr);
        EXPECT_EQ(w.ToolAction(b)->isEnabled(), built) << "a kind's button works once the kind is built";
    }
    // Whatever FindKind reports, these four buttons are expected to be enabled, so their kinds
    // must be built.
    for (int b : {Tool::ToolForm, Tool::ToolString, Tool::ToolBitmap, Tool::ToolLine})
        EXPECT_TRUE(w.ToolAction(b)->isEnabled()) << b;

    // Closing a saved design asks nothing and writes the three settings in order.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(platform.ui.messages.empty());
    // platform.settings.saved records the keys in write order, so this checks both the set of keys
    // and their order under the OrvelTambletor/Settings section.
    const std::vector<QString> order = {test::MemorySettings::Key("OrvelTambletor", "Settings", "ShowBitmapWarning"),
                                        test::MemorySettings::Key("OrvelTambletor", "Settings", "ShowGrid"),
                                        test::MemorySettings::Key("OrvelTambletor", "Settings", "GridInterval")};
    EXPECT_EQ(platform.settings.saved, order);
    EXPECT_EQ(Setting("ShowBitmapWarning"), "1");
    EXPECT_EQ(Setting("ShowGrid"), "1");
    EXPECT_EQ(Setting("GridInterval"), "55");
}

// Each case writes all three settings before Load and destroys the window afterwards, so every
// Load reads a fresh store. A bad or non-positive interval falls back to 55. " 45 " is read as 45,
// so surrounding spaces are tolerated. The grid shows only for "1", and the warning is silenced
// only by "0".
TEST_F(MainWindowTest, StoredSettingsAreReadStrictly)
{
    struct Case {
        const char* showGrid;
        const char* interval;
        const char* warning;
        bool gridShown;
        int gridInterval;
        bool warningOn;
    };
    const Case cases[] = {
        {"0", "40", "0", false, 40, false},
        {"yes", "30", "no", false, 30, true},  // only "1" shows, only "0" silences
        {"1", "abc", "1", true, 55, true},      // not a number
        {"1", "0", "1", true, 55, true},        // below 1
        {"1", "-5", "1", true, 55, true},
        {"1", " 45 ", "1", true, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        StoreSetting("ShowGrid", c.showGrid);
        StoreSetting("GridInterval", c.interval);
        StoreSetting("ShowBitmapWarning", c.warning);
        Load();
        EXPECT_EQ(Screen().GridVisible(), c.gridShown);
        EXPECT_EQ(Screen().GridInterval(), c.gridInterval);
        EXPECT_EQ(window->bShowBitmapWarning, c.warningOn);
        // Destroying the window here lets the next Load build a new one from the newly stored
        // values.
        window.reset();
    }
}

// Drawing with a tool makes the new item current in the lists and in the grid title, marks the
// design unsaved, and on release returns the toolbar to Pointer with drawing switched off.
TEST_F(MainWindowTest, DrawingAFormAndAStringFollowsTheSurface)
{
    frmMain& w = Load();
    Draw(Tool::ToolForm, {1000, 1000}, {5000, 5000});
    EXPECT_EQ(Items(w.cmbForms()), QStringList{"FORM_1"});
    EXPECT_EQ(w.cmbForms()->currentText(), "FORM_1");
    EXPECT_EQ(Items(w.cmbObjects()), QStringList{"(Form)"});
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - FORM_1");
    EXPECT_TRUE(w.ToolAction(Tool::ToolPointer)->isChecked()) << "every release puts the toolbar on Pointer";
    EXPECT_EQ(Screen().CreateObjectType(), ObjType::None);
    EXPECT_FALSE(Screen().AllowDrawing());
    EXPECT_FALSE(w.bSaved);

    // Picking the String tool turns drawing back on and also allows drawing on top of existing
    // objects, so the string can be placed inside the form.
    w.ToolAction(Tool::ToolString)->trigger();
    EXPECT_TRUE(w.ToolAction(Tool::ToolString)->isChecked());
    EXPECT_FALSE(w.ToolAction(Tool::ToolPointer)->isChecked());
    EXPECT_EQ(Screen().CreateObjectType(), ObjType::String);
    EXPECT_TRUE(Screen().AllowDrawing());
    EXPECT_TRUE(Screen().AllowDrawingOnObjects());
    // The drag lies wholly inside the form drawn from {1000, 1000} to {5000, 5000}, so the string
    // is created in FORM_1 and is selected at once.
    Drag({2000, 2000}, {4000, 2600});
    EXPECT_EQ(Items(w.cmbObjects()), (QStringList{"(Form)", "STRING_1"}));
    EXPECT_EQ(w.cmbObjects()->currentText(), "STRING_1");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - STRING_1");
    EXPECT_EQ(Screen().SelectedObjectName(), "STRING_1");
    EXPECT_TRUE(w.ToolAction(Tool::ToolPointer)->isChecked());
    EXPECT_FALSE(Screen().AllowDrawingOnObjects());
    EXPECT_TRUE(platform.ui.messages.empty());
}

// The edit goes from the grid to the object, and the grid then shows what the object kept.
// GetObjectPropertiesList reads the stored value back independently of the grid.
TEST_F(MainWindowTest, AnEditInTheGridReachesTheObjectAndComesBackAsKept)
{
    Load();
    DrawFormAndString();
    EditRow("Text", "Hello");
    EXPECT_EQ(Grid().txtAnyValue(GridRow("Text"))->text(), "Hello");
    PropertyList kept;
    ASSERT_TRUE(Screen().GetObjectPropertiesList(kept, ObjType::String, "STRING_1"));
    EXPECT_EQ(kept.Value(GridRow("Text")).toString(), "Hello");

    // Renaming updates both the grid title and the object list entry.
    EditRow("Name", "Title");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - Title");
    EXPECT_EQ(Items(window->cmbObjects()), (QStringList{"(Form)", "Title"}));

    EditRow("X Pos", "500");  // refused by the object: the grid shows what it kept
    // Only two things are checked: the grid no longer shows the refused text, and some message was
    // raised.
    EXPECT_NE(Grid().txtAnyValue(GridRow("X Pos"))->text(), "500");
    EXPECT_FALSE(platform.ui.messages.empty());
}

// The Form tool clears the grid and the selection but leaves both lists as they were until a new
// form is actually drawn.
TEST_F(MainWindowTest, TheFormToolHidesTheFormAndKeepsTheLists)
{
    frmMain& w = Load();
    DrawFormAndString();
    w.ToolAction(Tool::ToolForm)->trigger();
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(Screen().SelectedObjectType(), ObjType::None);
    EXPECT_FALSE(Screen().AllowDrawingOnObjects());
    EXPECT_TRUE(Screen().AllowDrawing());
    EXPECT_EQ(Items(w.cmbForms()), QStringList{"FORM_1"});
    EXPECT_EQ(Items(w.cmbObjects()), (QStringList{"(Form)", "STRING_1"}));

    // The drag starts at 600, outside FORM_1, which begins at 1000, so it creates FORM_2. The
    // object list then holds only the new form's "(Form)" entry.
    Drag({600, 600}, {3000, 3000});
    EXPECT_EQ(Items(w.cmbForms()), (QStringList{"FORM_1", "FORM_2"}));
    EXPECT_EQ(w.cmbForms()->currentText(), "FORM_2");
    EXPECT_EQ(Items(w.cmbObjects()), QStringList{"(Form)"});

    // Picking the other form makes it current, selects it and resets the tool.
    w.ToolAction(Tool::ToolString)->trigger();
    // The String tool is checked before the pick so the test can see that choosing a form puts the
    // toolbar back on Pointer.
    input::Choose(w.cmbForms(), "FORM_1");
    EXPECT_EQ(Screen().CurrentDesignForm(), "FORM_1");
    EXPECT_EQ(Screen().SelectedObjectName(), "FORM_1");
    EXPECT_TRUE(w.ToolAction(Tool::ToolPointer)->isChecked());
    EXPECT_FALSE(Screen().AllowDrawing());
    EXPECT_EQ(Items(w.cmbObjects()), (QStringList{"(Form)", "STRING_1"}));
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - FORM_1");

    // An object picked in the list is selected; "(Form)" selects the form.
    input::Choose(w.cmbObjects(), "STRING_1");
    EXPECT_EQ(Screen().SelectedObjectName(), "STRING_1");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - STRING_1");
    input::Choose(w.cmbObjects(), "(Form)");
    EXPECT_EQ(Screen().SelectedObjectName(), "FORM_1");
    EXPECT_EQ(Screen().SelectedObjectType(), ObjType::Form);
    EXPECT_TRUE(platform.ui.messages.empty());
}

// Only the delete button asks for confirmation, and only when a form is selected. Objects go
// without a question, and the Edit menu never asks, even for a form.
TEST_F(MainWindowTest, DeletingAsksOnlyTheDeleteButtonAndOnlyForAForm)
{
    frmMain& w = Load();
    DrawFormAndString();
    input::Choose(w.cmbObjects(), "(Form)");
    // A No answer is queued for the confirmation, so the form must survive.
    platform.ui.answers = {plat::Answer::No};
    w.cmdDelete()->click();
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    EXPECT_EQ(platform.ui.messages[0].text, "Are you sure you want to delete this form and all embedded objects?");
    EXPECT_EQ(platform.ui.messages[0].title, "Confirm Form Delete");
    EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(Screen().NumForms(), 1);

    input::Choose(w.cmbObjects(), "STRING_1");
    w.cmdDelete()->click();
    EXPECT_EQ(platform.ui.messages.size(), 1u) << "an object goes without a question";
    EXPECT_EQ(Screen().NumStrings(), 0);
    EXPECT_EQ(Grid().RowCount(), 0);

    EXPECT_TRUE(Items(w.cmbObjects()).isEmpty()) << "the selection went, and with it the object list";

    // A zero-length drag acts as a click and selects the form under it.
    Drag({1500, 1500}, {1500, 1500});  // a click on the form selects it
    EXPECT_EQ(Screen().SelectedObjectName(), "FORM_1");
    EXPECT_EQ(Items(w.cmbObjects()), QStringList{"(Form)"});
    // bSaved is set by hand so the test can see the menu delete clear it again.
    w.bSaved = true;
    w.MenuAction("Edit", "Delete")->trigger();
    EXPECT_EQ(platform.ui.messages.size(), 1u) << "Edit > Delete asks nothing, even for a form";
    EXPECT_EQ(Screen().NumForms(), 0);
    EXPECT_TRUE(Items(w.cmbForms()).isEmpty());
    EXPECT_TRUE(Items(w.cmbObjects()).isEmpty());
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_FALSE(w.bSaved);
}

// Deleting the form shown leaves the surface without a form: the list must
// not name another form as if it were shown.
TEST_F(MainWindowTest, AfterDeletingTheShownFormTheFormListNamesNone)
{
    frmMain& w = Load();
    DrawFormAndString();
    w.ToolAction(Tool::ToolForm)->trigger();
    Drag({600, 600}, {3000, 3000});
    ASSERT_EQ(Screen().CurrentDesignForm(), "FORM_2");
    ASSERT_EQ(w.cmbForms()->currentText(), "FORM_2");
    // A Yes answer is queued, so FORM_2, the form being shown, is deleted and FORM_1 is left
    // hidden.
    platform.ui.answers = {plat::Answer::Yes};
    w.cmdDelete()->click();
    EXPECT_EQ(Screen().NumForms(), 1);
    EXPECT_EQ(Screen().CurrentDesignForm(), "");
    EXPECT_EQ(Items(w.cmbForms()), QStringList{"FORM_1"});
    // An index of -1 means nothing is selected in the list, although FORM_1 is still an entry.
    EXPECT_EQ(w.cmbForms()->currentIndex(), -1);
    EXPECT_EQ(w.cmbForms()->currentText(), "");
    EXPECT_TRUE(Items(w.cmbObjects()).isEmpty());

    // The form left is shown when picked.
    input::Choose(w.cmbForms(), "FORM_1");
    EXPECT_EQ(Screen().CurrentDesignForm(), "FORM_1");
    EXPECT_EQ(w.cmbForms()->currentText(), "FORM_1");
    EXPECT_EQ(Items(w.cmbObjects()), (QStringList{"(Form)", "STRING_1"}));
}

// Closing an unsaved design asks Yes/No/Cancel. Yes saves through two Save As dialogs. If those
// dialogs are cancelled, the window stays open and no settings are written. No closes. Cancel
// keeps the window open yet still writes the three settings.
TEST_F(MainWindowTest, CloseQuestionAnswers)
{
    struct Case {
        const char* what;
        plat::Answer answer;
        QStringList files;  // the Save As dialogs' answers
        bool closes;
        bool settingsWritten;
    };
    const Case cases[] = {
        {"Yes saves, then closes", plat::Answer::Yes, {"a.txt", "a.h"}, true, true},
        {"Yes with the save cancelled stays and writes nothing", plat::Answer::Yes, {}, false, false},
        {"No closes without saving", plat::Answer::No, {}, true, true},
        {"Cancel stays but writes the settings", plat::Answer::Cancel, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders outlive each loop pass, so they are emptied before every case.
        platform.ui.messages.clear();
        platform.settings.saved.clear();
        Load();
        // Drawing a form marks the design unsaved, which makes close ask its question.
        Draw(Tool::ToolForm, {1000, 1000}, {5000, 5000});
        platform.ui.answers = {c.answer};
        // Each queued path answers one Save As dialog in turn. The first case supplies a resource
        // file and a header file, and both must exist afterwards.
        for (const QString& file : c.files) platform.ui.filePaths.push_back(Path(file));
        EXPECT_EQ(window->close(), c.closes);
        ASSERT_FALSE(platform.ui.messages.empty());
        EXPECT_EQ(platform.ui.messages[0].text, "Do you want to save your changes before exiting?");
        EXPECT_EQ(platform.ui.messages[0].title, "Save Before Quitting?");
        EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::YesNoCancel);
        // The count is three because the three settings keys are written together, as in the
        // first-start test.
        EXPECT_EQ(platform.settings.saved.size(), c.settingsWritten ? 3u : 0u);
        EXPECT_EQ(window->isVisible(), !c.closes);
        if (!c.files.isEmpty()) {
            EXPECT_TRUE(QFile::exists(Path("a.txt")));
            EXPECT_TRUE(QFile::exists(Path("a.h")));
        }
        window.reset();
    }
}

TEST_F(MainWindowTest, OptionsChangeTheGridAndQuittingKeepsIt)
{
    frmMain& w = Load();
    w.MenuAction("Edit", "Options")->trigger();
    frmOptions* options = w.OptionsWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    // The options window must not be modal, so the main window stays usable while it is open.
    EXPECT_FALSE(options->isModal()) << "the main window stays usable";
    EXPECT_EQ(options->cmbGridInterval()->currentText(), "55");
    EXPECT_TRUE(options->chkShowGrid()->isChecked());
    EXPECT_TRUE(options->chkShowBitmapWarning()->isChecked());
    input::Choose(options->cmbGridInterval(), "30");
    options->chkShowGrid()->setChecked(false);
    options->chkShowBitmapWarning()->setChecked(false);
    options->cmdOK()->click();
    EXPECT_EQ(Screen().GridInterval(), 30);
    EXPECT_FALSE(Screen().GridVisible());
    EXPECT_FALSE(w.bShowBitmapWarning);

    // Quitting writes the new grid even when the quit is cancelled.
    Draw(Tool::ToolForm, {1000, 1000}, {5000, 5000});
    // Cancel keeps the window open, yet the settings changed through the options window must
    // already be stored.
    platform.ui.answers = {plat::Answer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Setting("ShowGrid"), "0");
    EXPECT_EQ(Setting("GridInterval"), "30");
    EXPECT_EQ(Setting("ShowBitmapWarning"), "0");
}

// Each case sets the grid directly, opens Options, changes the controls and presses OK or Cancel.
// In the first case, 20 is not in the interval list, so the list shows 30 and OK applies 30.
// Cancel leaves the grid as it was.
TEST_F(MainWindowTest, OptionsApplyOnlyWhatChanged)
{
    struct Case {
        const char* what;
        int interval;
        bool shown;
        const char* chosen;  // nullptr: leave the list alone
        bool check;
        bool cancel;
        int intervalAfter;
        bool shownAfter;
    };
    const Case cases[] = {
        {"unlisted interval shows 30 and OK takes it", 20, true, nullptr, true, false, 30, true},
        {"hiding keeps the interval", 45, true, nullptr, false, false, 45, false},
        {"a new interval while hidden", 55, false, "30", false, false, 30, false},
        {"cancel changes nothing", 45, true, "35", false, true, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& w = Load();
        Screen().SetGrid(c.interval, c.shown);
        w.EditOptions();
        frmOptions* options = w.OptionsWindow();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->cmbGridInterval()->currentText(),
                  c.interval == 20 ? QString("30") : QString::number(c.interval));
        if (c.chosen) input::Choose(options->cmbGridInterval(), c.chosen);
        options->chkShowGrid()->setChecked(c.check);
        // The warning box is cleared in every case, so the warning flag stays on only when the
        // window is cancelled.
        options->chkShowBitmapWarning()->setChecked(false);
        (c.cancel ? options->cmdCancel() : options->cmdOK())->click();
        EXPECT_EQ(Screen().GridInterval(), c.intervalAfter);
        EXPECT_EQ(Screen().GridVisible(), c.shownAfter);
        EXPECT_EQ(w.bShowBitmapWarning, c.cancel);
        window.reset();
    }
}

// Viewing a file hands it straight to the platform shell's editor, and only when the file exists.
// The mail link opens a mailto URL. Each failure is reported as an Error message.
TEST_F(MainWindowTest, FileViewsAndTheMailLinkGoToOtherProgramsDirectly)
{
    frmMain& w = Load();
    w.cmdViewResFile()->click();
    EXPECT_TRUE(platform.shell.editedFiles.empty()) << "no path, no editor";

    // The resource path is set, but the file is never created, so the view is skipped.
    sResourceFile() = Path("gone.txt");
    w.cmdViewResFile()->click();
    EXPECT_TRUE(platform.shell.editedFiles.empty()) << "a missing file, no editor";

    QFile header(Path("there.h"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.close();
    sHeaderFile() = Path("there.h");
    w.MenuAction("View", "Header File")->trigger();
    w.cmdViewHeaderFile()->click();
    // Both the View menu and the header button launch the editor, which gives two entries for the
    // same path.
    EXPECT_EQ(platform.shell.editedFiles, (std::vector<QString>{Path("there.h"), Path("there.h")}));
    EXPECT_FALSE(w.MenuAction("View", "Object List")->isEnabled());

    w.MenuAction("Help", "Send Comments / Report Bugs")->trigger();
    ASSERT_EQ(platform.shell.openedUrls.size(), 1u);
    EXPECT_TRUE(platform.shell.openedUrls[0].startsWith("mailto:"));
    EXPECT_TRUE(platform.ui.messages.empty());
    // With the shell result set to false, every later launch is reported as failed.
    platform.shell.result = false;
    w.HelpSendComments();
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    EXPECT_EQ(platform.ui.messages[0].text, "Could not launch mail program");
    EXPECT_EQ(platform.ui.messages[0].title, "Error");

    // Without a program for the file, the user is told which file it was.
    platform.ui.messages.clear();
    QFile resource(Path("design.txt"));
    ASSERT_TRUE(resource.open(QIODevice::WriteOnly));
    resource.close();
    sResourceFile() = Path("design.txt");
    // Each entry pairs a way of viewing with the path expected in the failure message. The shell
    // is still called with that path even though it then reports failure.
    const struct {
        std::function<void()> view;
        QString file;
    } views[] = {
        {[&] { w.cmdViewResFile()->click(); }, Path("design.txt")},
        {[&] { w.MenuAction("View", "Resource File")->trigger(); }, Path("design.txt")},
        {[&] { w.cmdViewHeaderFile()->click(); }, Path("there.h")},
        {[&] { w.MenuAction("View", "Header File")->trigger(); }, Path("there.h")},
    };
    for (const auto& view : views) {
        platform.ui.messages.clear();
        view.view();
        ASSERT_EQ(platform.ui.messages.size(), 1u) << view.file.toStdString();
        EXPECT_EQ(platform.ui.messages[0].text, "Could not open " + view.file + " in a text editor");
        EXPECT_EQ(platform.ui.messages[0].title, "Error");
        EXPECT_EQ(platform.shell.editedFiles.back(), view.file);
    }
}

// The log window is opened through the dialog recorder, which is a blocking show. The About window
// is non-modal, is created only once, and goes away when OK is pressed.
TEST_F(MainWindowTest, LogAndAboutWindows)
{
    frmMain& w = Load();
    w.MenuAction("View", "Log Window")->trigger();
    ASSERT_EQ(platform.ui.dialogs.size(), 1u) << "the log window blocks the main window";
    EXPECT_EQ(platform.ui.dialogs[0].className, "frmLog");

    w.MenuAction("Help", "About...")->trigger();
    frmAbout* about = w.AboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Orvel Resource File Editor");
    EXPECT_EQ(about->lblVersion()->text(), "Kiro Version: 1.3");
    // The bold title is shown whole, with as much room on its right as on its left.
    const QLabel* title = about->lblName();
    EXPECT_GE(title->width(), title->sizeHint().width());
    EXPECT_GE(about->width(), title->x() + title->width() + title->x()) << "the title's last letters are cut off";
    EXPECT_GE(about->width(), TwipsToPx(3720));
    // The gap from OK's right edge to the window's right edge must equal 3720 - 2520 - 1095 = 105
    // twips.
    EXPECT_EQ(about->width() - (about->cmdOK()->x() + about->cmdOK()->width()), TwipsToPx(3720 - 2520 - 1095))
        << "OK keeps its place from the right edge";
    w.HelpAbout();
    EXPECT_EQ(w.AboutWindow(), about) << "a second About while it is open does nothing";
    about->cmdOK()->click();
    // OK schedules a deferred delete, so posted DeferredDelete events must be processed before the
    // pointer is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.AboutWindow(), nullptr) << "OK unloads it";
}

}  // namespace
