/*
 * Sends every settings read and write through Settings(), which returns the installed backend or,
 * when none is installed, a QSettings-based one. A test backend installed with SetSettingsBackend
 * therefore receives all calls until nullptr restores QSettings.
 */
#include "platform/Settings.h"

#include <QSettings>

namespace plat {
namespace {

// One QSettings file per application name, the section as a group.
class QtSettingsBackend final : public SettingsBackend {
public:
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue) override
    {
        // Each call opens its own store. Section "Window" and key "Left" are kept under the
        // QSettings key "Window/Left".
        QSettings store(QSettings::UserScope, QStringLiteral("orvel-editor"), appName);
        return store.value(section + QLatin1Char('/') + key, defaultValue).toString();
    }

    void SaveSetting(const QString& appName, const QString& section, const QString& key,
                     const QString& value) override
    {
        QSettings store(QSettings::UserScope, QStringLiteral("orvel-editor"), appName);
        store.setValue(section + QLatin1Char('/') + key, value);
    }
};

QtSettingsBackend& QtBackend()
{
    static QtSettingsBackend backend;
    return backend;
}

// Not owned here: the caller keeps the installed backend alive while it is installed.
SettingsBackend* g_backend = nullptr;

}  // namespace

SettingsBackend& Settings() { return g_backend ? *g_backend : QtBackend(); }
void SetSettingsBackend(SettingsBackend* backend) { g_backend = backend; }

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    return Settings().GetSetting(appName, section, key, defaultValue);
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    Settings().SaveSetting(appName, section, key, value);
}

}  // namespace plat
