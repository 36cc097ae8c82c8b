/*
 * Checks that GetPossiblePropertyValues hands out a copy of a kind's choice table. The fixture
 * swaps the Line kind's table for a small known one and restores it in TearDown. Each test
 * therefore sees the same four slots, and later tests see the table as it was. A code with no kind
 * returns false and leaves the caller's list as it was.
 */
#include <gtest/gtest.h>

#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"

namespace {

// Puts a small table under a kind's code for the length of a test.
class ChoiceLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = ChoiceListTable(ObjType::Line);
        // NewChoiceTable(3) gives four slots with index 0 unused; only slots 1 and 3 get words.
        PossiblePropertyList table = NewChoiceTable(3);
        table[1] = FlagWords();
        table[3] = FontWords();
        ChoiceListTable(ObjType::Line) = table;
    }
    // Restoring here keeps the shared table unchanged for any test that runs later.
    void TearDown() override { ChoiceListTable(ObjType::Line) = saved; }
    PossiblePropertyList saved;
};

TEST_F(ChoiceLists, CopiesTheKindsTable)
{
    // A stale entry is replaced, not added to.
    PossiblePropertyList list = {{"stale"}};
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Line, list));
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list[0].isEmpty());
    EXPECT_EQ(list[1], QStringList({"TRUE", "FALSE"}));
    EXPECT_TRUE(list[2].isEmpty());
    EXPECT_EQ(list[3], QStringList({"SMALL_FONT", "MEDIUM_FONT"}));
}

TEST_F(ChoiceLists, ChangingTheCopyLeavesTheTableAlone)
{
    PossiblePropertyList first;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Line, first));
    // Editing, growing and appending to the copy must not reach the stored table.
    first[1] << "MAYBE";
    first[2] = {"X"};
    first.append({"Y"});
    PossiblePropertyList second;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Line, second));
    EXPECT_EQ(second[1], QStringList({"TRUE", "FALSE"}));
    EXPECT_TRUE(second[2].isEmpty());
    EXPECT_EQ(second.size(), 4);
}

TEST_F(ChoiceLists, NoKindLeavesTheCallersListUntouched)
{
    const PossiblePropertyList before = {{}, {"A", "B"}, {}};
    // ObjType::None, a negative code, 17 and 1000 each return false and leave the list unchanged.
    for (int code : {int(ObjType::None), -1, 17, 1000}) {
        PossiblePropertyList list = before;
        EXPECT_FALSE(GetPossiblePropertyValues(code, list)) << code;
        EXPECT_EQ(list, before) << code;
    }
}

TEST(ChoiceListHelpers, RecurringWordLists)
{
    EXPECT_EQ(NewChoiceTable(10).size(), 11);
    EXPECT_EQ(AlignmentWords(), QStringList({"LEFT", "CENTRE", "RIGHT"}));
    EXPECT_EQ(BacklineWords(), QStringList({"NO_LINE", "DOT_LINE", "GREY_LINE"}));
    EXPECT_EQ(DepthWords(), QStringList({"2 Bit", "4 Bit"}));
    // For None the table accessor throws std::out_of_range rather than returning an empty table.
    EXPECT_THROW(ChoiceListTable(ObjType::None), std::out_of_range);
}

}  // namespace
