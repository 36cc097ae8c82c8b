/*
 * Tests the recorder UI backend that test::ScopedPlatform installs. Message boxes, file dialogs,
 * popup menus and modal dialogs are answered from queues the test fills, each request is recorded,
 * and fallbacks apply once a queue is empty. Further tests check that ScopedPlatform puts the
 * earlier backends back when it ends. The last one checks how filter strings of
 * description|pattern pairs become Qt filters.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>

#include "support/PlatformRecorder.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace {

TEST(Ui, RecorderKeepsMessagesAndAnswersFromItsQueue)
{
    test::ScopedPlatform platform;
    // One queued answer: the first box takes it, and later boxes fall back.
    platform.ui.answers = {plat::Answer::No};
    EXPECT_EQ(plat::MsgBox("Save?", plat::Buttons::YesNoCancel, "Save Before Quitting?"), plat::Answer::No);
    EXPECT_EQ(plat::MsgBox("Next", plat::Buttons::YesNo), plat::Answer::Yes) << "the box's default button";
    // The overload taking a title and no buttons records Buttons::OK and answers OK.
    EXPECT_EQ(plat::MsgBox("Invalid value", "KiroBoundsX"), plat::Answer::OK);
    // Once defaultAnswer is set it answers boxes with an empty queue, so OKCancel gives Cancel
    // here.
    platform.ui.defaultAnswer = plat::Answer::Cancel;
    EXPECT_EQ(plat::MsgBox("Again", plat::Buttons::OKCancel), plat::Answer::Cancel);

    ASSERT_EQ(platform.ui.messages.size(), 4u);
    EXPECT_EQ(platform.ui.MessageTexts(), QStringList({"Save?", "Next", "Invalid value", "Again"}));
    EXPECT_EQ(platform.ui.messages[0].title, "Save Before Quitting?");
    EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(platform.ui.messages[1].title, "") << "the own title; empty means the application title";
    EXPECT_EQ(platform.ui.messages[2].title, "KiroBoundsX");
    EXPECT_EQ(platform.ui.messages[2].buttons, plat::Buttons::OK);
}

TEST(Ui, RecorderAnswersFileDialogsPopupsAndDialogs)
{
    test::ScopedPlatform platform;
    const QString folder = QDir::tempPath();
    // One scripted path: the first dialog returns it, the second finds the queue empty.
    platform.ui.filePaths = {folder + "/design.txt"};
    plat::FileDialogRequest open;
    open.defaultExt = "*.txt";
    open.filter = "Resource Files (*.txt)|*.txt|";
    EXPECT_EQ(plat::FileDialog(open), folder + "/design.txt");
    EXPECT_EQ(plat::WorkingFolder(), folder) << "choosing a file moves the working folder";
    EXPECT_EQ(plat::FileDialog(open), "") << "no scripted path: cancelled";
    ASSERT_EQ(platform.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Resource Files (*.txt)|*.txt|");

    platform.ui.popupChoices = {1};
    // The queue holds index 1 for the first popup; the second finds it empty and gets -1, no
    // choice, and both item lists are recorded in popups.
    EXPECT_EQ(plat::PopupChoice({"Set Properties", "Delete"}, QPoint()), 1);
    EXPECT_EQ(plat::PopupChoice({"Set Properties"}, QPoint()), -1);
    EXPECT_EQ(platform.ui.popups.at(0), QStringList({"Set Properties", "Delete"}));

    QDialog dialog;
    dialog.setWindowTitle("Menu Editor - FORM_1");
    // With no script queued and no onDialog handler, ExecModal answers Rejected.
    EXPECT_EQ(plat::ExecModal(dialog), QDialog::Rejected);
    // A queued script receives the dialog itself, so it may change it, and its return value
    // becomes ExecModal's result.
    platform.ui.dialogScripts.push_back([](QDialog& d) {
        d.setObjectName("touched");
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(plat::ExecModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.objectName(), "touched");
    // With the script queue used up, onDialog answers; 7 shows that any int is passed through
    // unchanged.
    platform.ui.onDialog = [](QDialog&) { return 7; };
    EXPECT_EQ(plat::ExecModal(dialog), 7);
    // All three calls are recorded with the dialog's title and class name, and none left the
    // dialog shown.
    ASSERT_EQ(platform.ui.dialogs.size(), 3u);
    EXPECT_EQ(platform.ui.dialogs[0].windowTitle, "Menu Editor - FORM_1");
    EXPECT_EQ(platform.ui.dialogs[0].className, "QDialog");
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Ui, ScopedPlatformRestoresTheQtBackends)
{
    // The backend in place before the scope, compared once ScopedPlatform has been destroyed.
    plat::UiBackend* before = &plat::Ui();
    {
        test::ScopedPlatform platform;
        EXPECT_EQ(&plat::Ui(), &platform.ui);
        EXPECT_EQ(&plat::Settings(), &platform.settings);
        EXPECT_EQ(&plat::Shell(), &platform.shell);
    }
    EXPECT_EQ(&plat::Ui(), before);
}

TEST(Ui, FilterPairsBecomeQtFilters)
{
    // Each description|pattern pair becomes one Qt filter, joined by ";;". A description that
    // already shows its pattern is kept as it is, while "Pictures" gets its patterns appended in
    // parentheses, ';' turned into spaces. An empty string gives an empty filter.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Resource Files (*.txt)|*.txt|", "Resource Files (*.txt)"},
        {"Header Files (*.h)|*.h|", "Header Files (*.h)"},
        {"Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*|", "Bitmaps (*.bmp);;All Files (*.*)"},
        {"Pictures|*.bmp;*.dib|", "Pictures (*.bmp *.dib)"},
        {"", ""},
    };
    for (const auto& [pairs, qt] : cases)
        EXPECT_EQ(plat::QtFilterFromPairs(pairs), qt) << pairs.toStdString();
}

}  // namespace
