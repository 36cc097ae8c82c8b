/*
 * Checks plat::LoadResString. Message texts by number must match character for character, and ids
 * without a text give an empty string. A language chosen through SetLanguageOverride decides which
 * set a number is looked up in. Without an override, CurrentLanguage follows the default QLocale:
 * German and Japanese get their own sets, and another locale such as French gets English.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "support/PlatformRecorder.h"
#include "platform/StringTable.h"

namespace {

TEST(StringTable, MessageTextsAreExact)
{
    test::ScopedPlatform platform;
    // Each text is compared exactly, spacing and punctuation included, so any change to a message
    // must be made in the string table as well.
    const std::vector<std::pair<int, QString>> cases = {
        {5001, "Are you sure you want to delete this form and all embedded objects?"},
        {5002, "Confirm Form Delete"},
        {5003, "You must draw a form before you can draw other controls"},
        {5004, "Couldn't Create Object"},
        {5007, "This bitmap is larger than 160 in one of its dimensions.  The bitmap must be less than 160 "
               "pixels in width and height."},
        {5013, "This file path is not in 8.3 format.  Please make sure all directory names and the filename "
               "don't have more than 8 chars each so that the resource compiler will be able to find the file."},
        {5014, "Invalid scrollbar min value.  Make sure the min value is between 0 and the max value\""},
        {5015, "Invalid scrollbar max value.  Make sure the min value is greater than the min value"},
        {5019, "The resource file specifies more than one object having the same name.  The name of the "
               "succeeding object has been changed to "},
        {5020, "You did not specify a bitmap so this data has been put here by default"},
        {5021, "Make sure you place ALL bitmaps specified in the resource file in the same directory as the "
               "resource file since the resource compiler can't currently resolve all paths."},
        {5006, ""}, {5018, ""}, {5022, ""}, {0, ""},
    };
    // The ids paired with "" in the list, and 0, must give an empty string rather than fail.
    for (const auto& [id, text] : cases)
        EXPECT_EQ(plat::LoadResString(id), text) << id;
}

TEST(StringTable, LanguageSetsHoldPlaceholders)
{
    test::ScopedPlatform platform;
    // Under the German override, 101 and 102 give the texts checked here.
    plat::SetLanguageOverride(plat::Language::German);
    EXPECT_EQ(plat::LoadResString(101), "Germ");
    EXPECT_EQ(plat::LoadResString(102), "X Pos");
    // Switching the override to Japanese changes the set at once; 105 and 1003 then give the same
    // text, while 1005 and 5009 give the texts shown.
    plat::SetLanguageOverride(plat::Language::Japanese);
    EXPECT_EQ(plat::LoadResString(105), "Jap");
    EXPECT_EQ(plat::LoadResString(1003), "Jap");
    EXPECT_EQ(plat::LoadResString(1005), "Form");
    EXPECT_EQ(plat::LoadResString(5009), "Object name must be unique");
}

TEST(StringTable, LanguageFollowsTheLocale)
{
    // A default-constructed QLocale copies the current default; it is restored at the end so later
    // tests see the locale they started with.
    const QLocale saved;
    // The override is cleared first, since while set it decides the language whatever the locale
    // says.
    plat::ClearLanguageOverride();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(plat::CurrentLanguage(), plat::Language::German);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(plat::CurrentLanguage(), plat::Language::Japanese);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // French has no set of its own and falls back to English.
    EXPECT_EQ(plat::CurrentLanguage(), plat::Language::English);
    QLocale::setDefault(saved);
}

}  // namespace
