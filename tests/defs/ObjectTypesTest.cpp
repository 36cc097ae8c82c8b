/*
 * Tests the mapping between kind keywords and object type codes in both directions. A keyword must
 * match exactly and case-sensitively to get its code, and each code from 0 up to ObjType::Count
 * must read back through its own keyword.
 */
#include <gtest/gtest.h>

#include "app/defs/ObjectTypes.h"

namespace {

TEST(ObjectTypes, KeywordsCompareExactly)
{
    // Lowercase, padded and unknown words all give 0, the same code as BUTTON, and CONTROL is not
    // an object keyword even though KiroType::Word has text for it.
    const std::vector<std::pair<QString, int>> cases = {
        {"BUTTON", 0}, {"FORM", 1}, {"STRING", 2}, {"TEXTBOX", 3}, {"FIELD", 4}, {"CHECKBOX", 5},
        {"TABLE", 6}, {"BITMAP", 7}, {"LINE", 8}, {"LIST", 9}, {"MENU", 10}, {"POPUP_TRIGGER", 11},
        {"PUSH_BUTTON", 12}, {"REPEAT_BUTTON", 13}, {"SCHLINE", 14}, {"SCROLLBAR", 15},
        {"0", 16}, {"repeat_button", 0}, {"CONTROL", 0}, {"", 0}, {" FORM", 0}, {"00", 0},
    };
    for (const auto& [word, code] : cases)
        EXPECT_EQ(KeywordToObjectType(word), code) << word.toStdString();
}

TEST(ObjectTypes, EveryKindWordReadsBackToItsCode)
{
    for (int code = 0; code < ObjType::Count; ++code)
        EXPECT_EQ(KeywordToObjectType(ObjectTypeKeyword(code)), code);
    EXPECT_EQ(ObjectTypeKeyword(ObjType::None), "");
    EXPECT_EQ(KiroType::Word(KiroType::SCHLINE), "SCHLINE");
    EXPECT_EQ(KiroType::Word(KiroType::CONTROL), "CONTROL");
    EXPECT_EQ(KiroType::Word(12), "");
}

}  // namespace
