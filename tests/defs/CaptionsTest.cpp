/*
 * Checks two caption tables. One is the colour-name list that InitColorList builds, ordered
 * darkest to lightest. The other is the property captions that LoadPropertyCaptions reads from the
 * string table for the current language.
 */
#include <gtest/gtest.h>

#include "support/PlatformRecorder.h"
#include "app/defs/Captions.h"
#include "platform/StringTable.h"

namespace {

TEST(Captions, ColorNamesDarkestFirst)
{
    InitColorList();
    EXPECT_EQ(ColorNames(), QStringList({"COLOR_BLACK", "COLOR_GREY2", "COLOR_GREY1", "COLOR_WHITE"}));
    // Building the list twice still gives four names, so the list is replaced rather than appended
    // to.
    InitColorList();
    EXPECT_EQ(ColorNames().size(), 4) << "building again starts afresh";
}

TEST(Captions, LoadedFromTheStringTable)
{
    test::ScopedPlatform platform;
    LoadPropertyCaptions();
    // Ids with no entry, such as 5009 and 9999, give the empty caption.
    const std::vector<std::pair<int, QString>> cases = {
        {101, "Name"}, {104, "Height"}, {105, "Width"}, {122, "Properties"}, {123, "Bitmap Color Depth"},
        {1005, "Form"}, {1405, "Full Size In Table Cell"}, {1604, "Edit List..."},
        {2008, "Down/Right Bitmap File"}, {2004, "Min Value"}, {2307, "Show Insert Point"},
        {2304, "Insert Point Char Pos"}, {5009, ""}, {9999, ""},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(PropertyCaption(id), text) << id;
}

TEST(Captions, PlaceholderSetsFallBackToEnglish)
{
    test::ScopedPlatform platform;
    // Under Japanese, ids 101 and 1004 give "Jap" while 106 falls back to English. Switching back
    // needs another load before the English caption returns.
    plat::SetLanguageOverride(plat::Language::Japanese);
    LoadPropertyCaptions();
    EXPECT_EQ(PropertyCaption(101), "Jap");
    EXPECT_EQ(PropertyCaption(1004), "Jap");
    EXPECT_EQ(PropertyCaption(106), "Enabled");
    plat::SetLanguageOverride(plat::Language::English);
    LoadPropertyCaptions();
    EXPECT_EQ(PropertyCaption(101), "Name");
}

}  // namespace
