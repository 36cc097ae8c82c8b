#include "support/PlatformRecorder.h"

#include "platform/StringTable.h"

namespace test {

plat::Answer RecordingUi::ShowMessage(const plat::MessageRequest& request)
{
    messages.push_back(request);
    if (!answers.empty()) {
        const plat::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // A test-wide defaultAnswer, when set, overrides the request's own default; queued answers
    // come before both.
    return defaultAnswer ? *defaultAnswer : request.defaultAnswer;
}

QString RecordingUi::ShowFileDialog(const plat::FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    // With no queued path the dialog yields an empty string.
    if (filePaths.empty())
        return QString();
    const QString path = filePaths.front();
    filePaths.pop_front();
    return path;
}

int RecordingUi::ChoosePopupItem(const QStringList& items, const QPoint&)
{
    popups.push_back(items);
    // With no queued choice, -1 is returned, an index no item has.
    if (popupChoices.empty())
        return -1;
    const int choice = popupChoices.front();
    popupChoices.pop_front();
    return choice;
}

int RecordingUi::ExecDialog(QDialog& dialog)
{
    // The class name, object name and title are recorded before any script runs, so a test can see
    // which dialog opened whatever the script does with it.
    dialogs.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                       dialog.windowTitle()});
    if (!dialogScripts.empty()) {
        const std::function<int(QDialog&)> script = dialogScripts.front();
        dialogScripts.pop_front();
        return script(dialog);
    }
    // Without a queued script or an onDialog handler every dialog is rejected.
    return onDialog ? onDialog(dialog) : static_cast<int>(QDialog::Rejected);
}

QStringList RecordingUi::MessageTexts() const
{
    QStringList texts;
    for (const plat::MessageRequest& message : messages)
        texts << message.text;
    return texts;
}

QString MemorySettings::Key(const QString& appName, const QString& section, const QString& key)
{
    // "app", "sec" and "k" give "app/sec/k"; a slash inside a part lets two different triples
    // share one key.
    return appName + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

QString MemorySettings::GetSetting(const QString& appName, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    return values.value(Key(appName, section, key), defaultValue);
}

void MemorySettings::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                 const QString& value)
{
    values.insert(Key(appName, section, key), value);
    // saved keeps every write in order, duplicates included, while values holds only the last
    // value per key.
    saved.push_back(Key(appName, section, key));
}

bool RecordingShell::OpenInTextEditor(const QString& path)
{
    editedFiles.push_back(path);
    return result;
}

bool RecordingShell::OpenUrl(const QString& url)
{
    openedUrls.push_back(url);
    return result;
}

ScopedPlatform::ScopedPlatform()
{
    plat::SetUiBackend(&ui);
    plat::SetSettingsBackend(&settings);
    plat::SetShellBackend(&shell);
    plat::SetLanguageOverride(plat::Language::English);
}

ScopedPlatform::~ScopedPlatform()
{
    // Teardown undoes the constructor's steps in reverse order.
    plat::ClearLanguageOverride();
    plat::SetShellBackend(nullptr);
    plat::SetSettingsBackend(nullptr);
    plat::SetUiBackend(nullptr);
}

}  // namespace test
