/*
 * Checks the two stores behind plat::GetSetting and plat::SaveSetting. One is QSettings-backed,
 * with its files redirected into a temporary folder. The other is the in-memory recorder that
 * test::ScopedPlatform installs. The first shows values kept apart by application and section,
 * with the given default coming back when nothing is stored; the second shows each save listed by
 * its key.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/PlatformRecorder.h"
#include "platform/Settings.h"

namespace {

TEST(Settings, QSettingsStoreKeepsTextsByApplicationSectionAndKey)
{
    QTemporaryDir dir;
    // Test mode plus setPath send native-format user settings into the temporary folder, so the
    // test never touches the user's real settings; test mode is switched off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(plat::GetSetting("OrvelTambletor", "Settings", "GridInterval", "55"), "55");
    plat::SaveSetting("OrvelTambletor", "Settings", "GridInterval", "40");
    plat::SaveSetting("OtherApp", "Settings", "GridInterval", "30");
    EXPECT_EQ(plat::GetSetting("OrvelTambletor", "Settings", "GridInterval", "55"), "40");
    // Same application and key but another section: nothing is stored there, so the default "55"
    // comes back.
    EXPECT_EQ(plat::GetSetting("OrvelTambletor", "Other", "GridInterval", "55"), "55");
    // No default is passed here, yet the value saved under the other application is found.
    EXPECT_EQ(plat::GetSetting("OtherApp", "Settings", "GridInterval"), "30");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(Settings, MemoryStoreRecordsSaves)
{
    test::ScopedPlatform platform;
    EXPECT_EQ(plat::GetSetting("OrvelTambletor", "Settings", "ShowGrid", "1"), "1");
    plat::SaveSetting("OrvelTambletor", "Settings", "ShowGrid", "0");
    EXPECT_EQ(plat::GetSetting("OrvelTambletor", "Settings", "ShowGrid", "1"), "0");
    ASSERT_EQ(platform.settings.saved.size(), 1u);
    EXPECT_EQ(platform.settings.saved[0], test::MemorySettings::Key("OrvelTambletor", "Settings", "ShowGrid"));
}

}  // namespace
