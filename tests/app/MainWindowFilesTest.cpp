// The main window's file commands: Save As, Save, New and Open, through the
// menus, with the recorder answering the file dialogs.

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <QPushButton>

#include "MainWindowFixture.h"
#include "app/defs/Captions.h"
#include "objects/table/frmTable.h"
#include "app/defs/ObjectTypes.h"
#include "platform/Paths.h"
#include "support/SmallDisk.h"

namespace {

// The exact bitmap warning text; MessageTexts compares it whole, so any change of wording must be
// made here too.
const QString kWarning = QStringLiteral(
    "Make sure you place ALL bitmaps specified in the resource file in the same directory as the resource file since "
    "the resource compiler can't currently resolve all paths.");

class MainWindowFiles : public MainWindowTest {
protected:
    void Menu(const char* entry) { window->MenuAction("File", entry)->trigger(); }

    // The recorder answers dialogs in this order, resource first and then header; a shorter list
    // leaves the later dialogs cancelled, as CancellingSaveAs relies on.
    void SaveAs(const QString& resource, const QString& header)
    {
        platform.ui.filePaths = {Path(resource), Path(header)};
        Menu("Save As...");
    }
};

// A round trip: the bytes of the first save are compared at the end with those of a Save after
// Open, so anything Open drops or Save adds shows as a mismatch.
TEST_F(MainWindowFiles, DrawEditSaveNewOpenGivesTheSameFiles)
{
    frmMain& w = Load();
    DrawFormAndString();
    EditRow("Text", "Hello");

    SaveAs("design.txt", "design.h");
    ASSERT_EQ(platform.ui.fileDialogs.size(), 2u);
    const plat::FileDialogRequest& first = platform.ui.fileDialogs[0];
    EXPECT_TRUE(first.save);
    EXPECT_EQ(first.defaultExt, "*.txt");
    EXPECT_EQ(first.filter, "Resource Files (*.txt)|*.txt|");
    EXPECT_EQ(first.fileName, "");
    const plat::FileDialogRequest& second = platform.ui.fileDialogs[1];
    EXPECT_TRUE(second.save);
    EXPECT_EQ(second.defaultExt, "*.h");
    EXPECT_EQ(second.filter, "Header Files (*.h)|*.h|");
    EXPECT_EQ(platform.ui.MessageTexts(), QStringList{kWarning});
    EXPECT_EQ(platform.ui.messages[0].title, "") << "the warning carries the application title";
    EXPECT_TRUE(w.bSaved);
    EXPECT_EQ(sResourceFile(), Path("design.txt"));
    EXPECT_EQ(sHeaderFile(), Path("design.h"));
    const QByteArray resource = Contents(Path("design.txt"));
    const QByteArray header = Contents(Path("design.h"));
    EXPECT_TRUE(resource.contains("Hello"));
    EXPECT_TRUE(header.contains("STRING_1"));

    // New empties the surface, both lists and the grid, and forgets both paths, yet still counts
    // as saved.
    Menu("New");
    EXPECT_EQ(Screen().NumForms(), 0);
    EXPECT_EQ(Screen().NumStrings(), 0);
    EXPECT_TRUE(Items(w.cmbForms()).isEmpty());
    EXPECT_TRUE(Items(w.cmbObjects()).isEmpty());
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(sResourceFile(), "");
    EXPECT_EQ(sHeaderFile(), "") << "the next Save asks for the header too";
    EXPECT_TRUE(w.bSaved);

    // The Save As records are dropped so that the count below covers Open alone.
    platform.ui.fileDialogs.clear();
    platform.ui.filePaths = {Path("design.txt")};
    Menu("Open...");
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_FALSE(platform.ui.fileDialogs[0].save);
    EXPECT_EQ(platform.ui.fileDialogs[0].defaultExt, "*.txt");
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Resource Files (*.txt)|*.txt|");
    EXPECT_EQ(Screen().NumForms(), 1);
    EXPECT_EQ(Screen().NumStrings(), 1);
    EXPECT_EQ(Items(w.cmbForms()), QStringList{"FORM_1"});
    EXPECT_EQ(Screen().SelectedObjectName(), "FORM_1");
    EXPECT_EQ(Grid().lblTitle()->text(), "Properties - FORM_1");
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.bSaved);
    EXPECT_EQ(sResourceFile(), Path("design.txt"));
    // Open sets only the resource path; the empty header is why the Save below asks for both files
    // again.
    EXPECT_EQ(sHeaderFile(), "");
    // Open also makes the opened file's folder the working folder.
    EXPECT_EQ(QDir(plat::WorkingFolder()), QDir(dir.path()));

    // Save after Open asks for both files, and writes the same bytes.
    platform.ui.fileDialogs.clear();
    platform.ui.filePaths = {Path("again.txt"), Path("again.h")};
    Menu("Save");
    EXPECT_EQ(platform.ui.fileDialogs.size(), 2u);
    // Equal bytes show that Open kept every field of the design, the edited Text included.
    EXPECT_EQ(Contents(Path("again.txt")), resource);
    EXPECT_EQ(Contents(Path("again.h")), header);
}

// After Open, Save runs Save As: its dialogs offer the opened file and a
// header of the same name beside the file chosen, so two confirmations save
// the design where it came from.
TEST_F(MainWindowFiles, SaveAsOffersTheDesignsFileAndAHeaderBesideIt)
{
    Load();
    DrawFormAndString();
    SaveAs("my.design.txt", "elsewhere.h");
    EXPECT_EQ(platform.ui.fileDialogs.at(0).fileName, "") << "a new design has no file to offer";
    // The header offered comes from the resource file chosen, with only its last extension
    // replaced: my.design.txt gives my.design.h, although elsewhere.h is then chosen.
    EXPECT_EQ(platform.ui.fileDialogs.at(1).fileName, Path("my.design.h"));
    const QByteArray resource = Contents(Path("my.design.txt"));
    const QByteArray header = Contents(Path("elsewhere.h"));

    Menu("New");
    platform.ui.filePaths = {Path("my.design.txt")};
    Menu("Open...");
    ASSERT_EQ(sResourceFile(), Path("my.design.txt"));
    platform.ui.fileDialogs.clear();
    platform.ui.filePaths = {Path("my.design.txt"), Path("my.design.h")};
    Menu("Save");
    ASSERT_EQ(platform.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform.ui.fileDialogs[0].fileName, Path("my.design.txt"));
    EXPECT_EQ(platform.ui.fileDialogs[1].fileName, Path("my.design.h"));
    EXPECT_EQ(Contents(Path("my.design.txt")), resource);
    EXPECT_EQ(Contents(Path("my.design.h")), header);
    // Unlike after Open, the header chosen in the dialog is now remembered.
    EXPECT_EQ(sHeaderFile(), Path("my.design.h"));

    // The header offered follows the resource file chosen in the first dialog.
    platform.ui.fileDialogs.clear();
    // Only the resource answer is queued, so the header dialog is cancelled, but its offer is
    // still recorded.
    platform.ui.filePaths = {Path("copy.txt")};
    Menu("Save As...");
    ASSERT_EQ(platform.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform.ui.fileDialogs[0].fileName, Path("my.design.txt"));
    EXPECT_EQ(platform.ui.fileDialogs[1].fileName, Path("copy.h"));
}

// Once both paths are remembered, Save writes straight to them and shows no dialog.
TEST_F(MainWindowFiles, SaveUsesTheRememberedPathsAndTheWarningSetting)
{
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    SaveAs("a.txt", "a.h");
    Draw(frmMain::ToolString, {2000, 2000}, {4000, 2600});
    EXPECT_FALSE(w.bSaved);
    platform.ui.fileDialogs.clear();
    platform.ui.messages.clear();
    // The flag on the window itself decides whether the warning is shown; the settings store is
    // not touched.
    w.bShowBitmapWarning = false;
    Menu("Save");
    EXPECT_TRUE(platform.ui.fileDialogs.empty());
    EXPECT_TRUE(platform.ui.messages.empty()) << "no warning while it is off";
    EXPECT_TRUE(w.bSaved);
    EXPECT_TRUE(Contents(Path("a.h")).contains("STRING_1"));
}

TEST_F(MainWindowFiles, CancellingSaveAs)
{
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    Menu("Save As...");  // the first dialog cancelled
    EXPECT_EQ(sResourceFile(), "");
    // Cancelling the first dialog writes nothing at all.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(w.bSaved);

    platform.ui.filePaths = {Path("only.txt")};  // the header dialog cancelled
    Menu("Save As...");
    // The resource file is written before the header dialog opens, so cancelling that dialog keeps
    // the file and its path but leaves bSaved false and shows no warning.
    EXPECT_TRUE(QFile::exists(Path("only.txt")));
    EXPECT_EQ(sResourceFile(), Path("only.txt"));
    EXPECT_EQ(sHeaderFile(), "");
    EXPECT_TRUE(platform.ui.messages.empty()) << "no warning";
    EXPECT_FALSE(w.bSaved) << "quitting still asks";
}

TEST_F(MainWindowFiles, AFailedWriteNamesTheFileAndLeavesTheDesignUnsaved)
{
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    const QString unwritable = Path("no-such-folder/design.txt");
    platform.ui.filePaths = {unwritable, Path("design.h")};
    Menu("Save As...");
    // The resource write fails before the header dialog would open, so only one dialog is
    // recorded.
    EXPECT_EQ(platform.ui.fileDialogs.size(), 1u) << "the command ends at the failure";
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    EXPECT_TRUE(platform.ui.messages[0].text.contains(unwritable)) << platform.ui.messages[0].text.toStdString();
    EXPECT_FALSE(w.bSaved);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(sResourceFile(), unwritable) << "the chosen path is remembered";

    // A saved design whose next write fails counts as unsaved again.
    SaveAs("good.txt", "good.h");
    ASSERT_TRUE(w.bSaved);
    const QByteArray before = Contents(Path("good.txt"));
    // A header path into a missing folder makes only the header write fail on the next Save.
    sHeaderFile() = Path("no-such-folder/good.h");
    platform.ui.messages.clear();
    Menu("Save");
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    EXPECT_TRUE(platform.ui.messages[0].text.contains(sHeaderFile()));
    EXPECT_FALSE(w.bSaved);
    // The design is unchanged since the good save, so equal bytes show the failed Save left the
    // resource file whole.
    EXPECT_EQ(Contents(Path("good.txt")), before);
}

// The worst save of all: onto a full disk. It must not report success, and
// the files saved before stay as they were.
TEST_F(MainWindowFiles, SavingOntoAFullDiskSaysSoAndKeepsTheEarlierFiles)
{
    test::SmallDisk disk;
    // Runs only where a small, fillable filesystem can be mounted; otherwise the skip carries the
    // reason.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason().toStdString();
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {5000, 5000});
    platform.ui.filePaths = {disk.Path("design.txt"), disk.Path("design.h")};
    Menu("Save As...");
    ASSERT_TRUE(w.bSaved);
    const QByteArray resource = Contents(disk.Path("design.txt"));
    const QByteArray header = Contents(disk.Path("design.h"));

    Draw(frmMain::ToolString, {2000, 2000}, {3000, 2500});
    disk.Fill();
    platform.ui.messages.clear();
    Menu("Save");
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    // The resource file is written first, so it is the one named, followed by the system's error
    // text.
    EXPECT_EQ(platform.ui.messages[0].text, "Could not write " + disk.Path("design.txt") + ":  No space left on device");
    EXPECT_EQ(platform.ui.messages[0].title, "Save");
    EXPECT_FALSE(w.bSaved);
    // A string was drawn since the first save, yet both files keep its bytes: the failed Save
    // replaces neither file.
    EXPECT_EQ(Contents(disk.Path("design.txt")), resource);
    EXPECT_EQ(Contents(disk.Path("design.h")), header);
}

// A pipe chosen in the open dialog is refused at once instead of holding
// the editor up.
TEST_F(MainWindowFiles, OpeningAPipeIsRefusedWithoutWaiting)
{
    Load();
    // Reading a named pipe would wait for a writer, so Open must refuse it before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.txt")).constData(), 0600), 0);
    platform.ui.filePaths = {Path("pipe.txt")};
    Menu("Open...");
    // Two messages: the reason with the path, then the general load failure.
    EXPECT_EQ(platform.ui.MessageTexts(),
              QStringList({"Could not open " + Path("pipe.txt") +
                               ":  it is not a regular file (a folder, a device or a pipe cannot be opened)",
                           "Could not load resource file"}));
    EXPECT_EQ(sResourceFile(), "");
}

TEST_F(MainWindowFiles, OpeningARefusedFileLeavesAnEmptySurface)
{
    frmMain& w = Load();
    DrawFormAndString();
    QFile bad(Path("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no resource file\r\n");
    bad.close();
    // A stale path set before Open shows that a refused file clears it.
    sResourceFile() = Path("earlier.txt");
    platform.ui.filePaths = {Path("bad.txt")};
    platform.ui.defaultAnswer = plat::Answer::OK;
    Menu("Open...");
    ASSERT_FALSE(platform.ui.messages.empty());
    EXPECT_EQ(platform.ui.messages.back().text, "Could not load resource file");
    EXPECT_EQ(platform.ui.messages.back().title, "");
    // A refused file leaves an empty design, not the one drawn before it.
    EXPECT_EQ(Screen().NumForms(), 0);
    EXPECT_EQ(Screen().NumStrings(), 0);
    EXPECT_EQ(sResourceFile(), "");
    EXPECT_TRUE(Items(w.cmbForms()).isEmpty()) << "no names of the design before";
    EXPECT_TRUE(Items(w.cmbObjects()).isEmpty());
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_TRUE(w.isEnabled());
}

// Open disables the window while it loads; the grid's first rows are made
// then, and must not keep the disabled colours once the window is enabled.
TEST_F(MainWindowFiles, CaptionsMadeDuringTheFirstOpenReadAsNormalText)
{
    frmMain& w = Load();
    platform.ui.filePaths = {QStringLiteral(ORVEL_TEST_DATA_DIR "/write/form_embedded.txt")};
    Menu("Open...");
    ASSERT_TRUE(w.isEnabled());
    ASSERT_GT(Grid().RowCount(), 0);
    // A label made while the window is enabled gives the colours an enabled caption must have.
    QLabel enabled(QStringLiteral("enabled"), w.centralWidget());
    const QPalette reference = enabled.palette();
    ASSERT_NE(reference.color(QPalette::Active, QPalette::Text), reference.color(QPalette::Disabled, QPalette::Text))
        << "the style must tell the two apart for this test to mean anything";
    for (int r = 1; r <= Grid().RowCount(); ++r) {
        QLabel* caption = Grid().lblPropertyName(r);
        EXPECT_TRUE(caption->isEnabled());
        // All three colour groups are compared by name, so a mismatch in any one of them fails for
        // that row and group.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(caption->palette().color(group, caption->foregroundRole()).name(),
                      reference.color(group, QPalette::Text).name())
                << "row " << r << ", group " << group;
    }
}

// With no path queued the open dialog is cancelled, and the design, both paths and the enabled
// window stay as they were.
TEST_F(MainWindowFiles, CancellingOpenKeepsTheDesign)
{
    frmMain& w = Load();
    DrawFormAndString();
    SaveAs("keep.txt", "keep.h");
    Menu("Open...");
    EXPECT_EQ(Screen().NumForms(), 1);
    EXPECT_EQ(Screen().NumStrings(), 1);
    EXPECT_EQ(sResourceFile(), Path("keep.txt"));
    EXPECT_EQ(sHeaderFile(), Path("keep.h"));
    EXPECT_TRUE(w.isEnabled());
}


// What an editor dialog changes is part of the design: after OK (or, for the
// Table Editor, however it closes) quitting asks to save; Cancel changes
// nothing. Each editor is opened from its object's right-button menu.
TEST_F(MainWindowFiles, EditsMadeInTheEditorDialogsLeaveTheDesignUnsaved)
{
    // Clicks each button captioned OK and returns the dialog's result, so onDialog reports
    // whatever OK set.
    const auto pressOK = [](QDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
        return d.result();
    };
    const int tools[] = {frmMain::ToolList, frmMain::ToolField, frmMain::ToolPopupTrigger, frmMain::ToolTable};
    for (const int tool : tools) {
        SCOPED_TRACE(tool);
        frmMain& w = Load();
        Draw(frmMain::ToolForm, {1000, 1000}, {9000, 9000});
        Draw(tool, {2000, 2000}, {4000, 3000});
        SaveAs("edited.txt", "edited.h");
        ASSERT_TRUE(w.bSaved);
        const auto openEditor = [&] {
            platform.ui.popupChoices.push_back(0);
            // The point (2300, 2300) in twips lies inside the object drawn from (2000, 2000) to
            // (4000, 3000), so the right click hits that object and not the form.
            const QPoint at = Screen().mapFromScene(QPointF(2300, 2300));
            input::Mouse(Screen().viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
            input::Mouse(Screen().viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        };

        if (tool != frmMain::ToolTable) {
            platform.ui.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
            openEditor();
            // The cancelled dialog was shown, yet the design stays saved.
            EXPECT_EQ(platform.ui.dialogs.size(), 1u);
            EXPECT_TRUE(w.bSaved) << "cancelled";
            platform.ui.onDialog = pressOK;
            openEditor();
            EXPECT_EQ(platform.ui.dialogs.size(), 2u);
        } else {
            openEditor();
            ASSERT_NE(frmTable::OpenEditor(), nullptr);
            // Closing the Table Editor any way counts as an edit, so no OK is pressed.
            frmTable::OpenEditor()->close();
        }
        EXPECT_FALSE(w.bSaved);
        // The handler and the record are reset so that the next tool's counts start at zero.
        platform.ui.onDialog = nullptr;
        platform.ui.dialogs.clear();
    }

    // The Menu Editor edits the shown form's menus.
    frmMain& w = Load();
    Draw(frmMain::ToolForm, {1000, 1000}, {9000, 9000});
    SaveAs("menus.txt", "menus.h");
    ASSERT_TRUE(w.bSaved);
    platform.ui.onDialog = pressOK;
    Screen().ShowMenuEditor();
    EXPECT_FALSE(w.bSaved);
}

}  // namespace
