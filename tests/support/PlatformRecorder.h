#pragma once
// Test doubles for the platform layer, and a fixture that installs them.
//
//   TEST(MySuite, Something) {
//       test::ScopedPlatform platform;            // installs all three, English texts
//       platform.ui.answers.push_back(plat::Answer::No);
//       platform.ui.filePaths.push_back("/tmp/a.txt");
//       platform.ui.onDialog = [](QDialog& d) { /* drive d */ return QDialog::Accepted; };
//       ... code under test ...
//       ASSERT_EQ(platform.ui.messages.size(), 1u);
//       EXPECT_EQ(platform.ui.messages[0].text, "...");
//   }                                             // Qt backends restored here
//
// Or derive a fixture from test::PlatformTest and use the member `platform`.
// Nothing is installed globally unless a test creates a ScopedPlatform.

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <deque>
#include <optional>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

namespace test {

// Records every modal request and answers from scripted queues.
class RecordingUi final : public plat::UiBackend {
public:
    struct DialogRun {
        QString className;    // the dialog's C++ class, e.g. "frmLog"
        QString objectName;
        QString windowTitle;
    };

    // Message boxes: what was shown, in order. Answers come from `answers`
    // first; when that is empty, from `defaultAnswer` if set, else the box's
    // own default button (OK, or Yes for the Yes/No boxes).
    std::vector<plat::MessageRequest> messages;
    std::deque<plat::Answer> answers;
    std::optional<plat::Answer> defaultAnswer;

    // File dialogs: requests in order; each takes the next of `filePaths`,
    // or "" (cancelled) when none is left.
    std::vector<plat::FileDialogRequest> fileDialogs;
    std::deque<QString> filePaths;

    // Pop-up menus: the items offered; each takes the next of `popupChoices`,
    // or -1 (dismissed) when none is left.
    std::vector<QStringList> popups;
    std::deque<int> popupChoices;

    // Custom modal dialogs: each runs the next of `dialogScripts`, else
    // `onDialog`, else returns QDialog::Rejected untouched.
    std::vector<DialogRun> dialogs;
    std::deque<std::function<int(QDialog&)>> dialogScripts;
    std::function<int(QDialog&)> onDialog;

    plat::Answer ShowMessage(const plat::MessageRequest& request) override;
    QString ShowFileDialog(const plat::FileDialogRequest& request) override;
    int ChoosePopupItem(const QStringList& items, const QPoint& globalPos) override;
    int ExecDialog(QDialog& dialog) override;

    // The texts of the shown messages, in order (handy for EXPECT_EQ).
    QStringList MessageTexts() const;
};

// An in-memory settings store keyed by application name, section and key.
class MemorySettings final : public plat::SettingsBackend {
public:
    QMap<QString, QString> values;  // Key(app, section, key) -> value
    std::vector<QString> saved;     // Key(...) of every SaveSetting, in order

    static QString Key(const QString& appName, const QString& section, const QString& key);
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue) override;
    void SaveSetting(const QString& appName, const QString& section, const QString& key,
                     const QString& value) override;
};

// Records what would have been handed to other programs.
class RecordingShell final : public plat::ShellBackend {
public:
    std::vector<QString> editedFiles;
    std::vector<QString> openedUrls;
    bool result = true;

    bool OpenInTextEditor(const QString& path) override;
    bool OpenUrl(const QString& url) override;
};

// Installs the three doubles and the English text set for its lifetime, and
// restores the Qt backends and the locale's language afterwards.
class ScopedPlatform {
public:
    ScopedPlatform();
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

    RecordingUi ui;
    MemorySettings settings;
    RecordingShell shell;
};

// A GoogleTest fixture with a ScopedPlatform member.
class PlatformTest : public ::testing::Test {
protected:
    ScopedPlatform platform;
};

}  // namespace test
