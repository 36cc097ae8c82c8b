#pragma once
// The per-user settings store: texts under an application name, a section
// and a key. QSettings keeps them; tests install an in-memory store.

#include <QString>

namespace plat {

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual QString GetSetting(const QString& appName, const QString& section, const QString& key,
                               const QString& defaultValue) = 0;
    virtual void SaveSetting(const QString& appName, const QString& section, const QString& key,
                             const QString& value) = 0;
};

SettingsBackend& Settings();
void SetSettingsBackend(SettingsBackend* backend);  // nullptr restores QSettings

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

}  // namespace plat
