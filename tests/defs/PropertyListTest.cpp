/*
 * Tests the property grid: Redim resizing with inclusive upper bounds, the edit kind held in
 * column 2 of each row, and the pressed state of button rows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/defs/PropertyList.h"

namespace {

TEST(PropertyList, RedimEmptiesEveryCell)
{
    PropertyList list(3, 2);
    list.SetRow(1, "Name", EditText, "FORM_1");
    // Both bounds are inclusive indexes, so Redim(3, 5) gives columns 0..3 and rows 0..5, and
    // every cell must come back empty, including the one SetRow filled.
    list.Redim(3, 5);
    EXPECT_EQ(list.UBoundColumns(), 3);
    EXPECT_EQ(list.UBoundRows(), 5);
    for (int row = 0; row <= 5; ++row)
        for (int column = 0; column <= 3; ++column)
            EXPECT_FALSE(list.At(column, row).isValid());
    // An index one past either upper bound throws instead of growing the grid.
    EXPECT_THROW(list.At(4, 0), std::out_of_range);
    EXPECT_THROW(list.At(0, 6), std::out_of_range);
}

TEST(PropertyList, EditKindsOtherThanOneAndTwoAreFreeText)
{
    // The kind is judged by its numeric value, so integer, 64-bit and floating 1 or 2 all count,
    // while the string "1", a bool and an empty value fall back to free text.
    const std::vector<std::pair<QVariant, int>> cases = {
        {QVariant(0), EditText}, {QVariant(1), EditChoice}, {QVariant(2), EditButton},
        {QVariant(qint64(2)), EditButton}, {QVariant(1.0), EditChoice}, {QVariant(3), EditText},
        {QVariant("1"), EditText}, {QVariant(true), EditText}, {QVariant(), EditText},
    };
    PropertyList list(3, 1);
    for (const auto& [kind, effective] : cases) {
        list.At(2, 1) = kind;
        EXPECT_EQ(list.EffectiveEditKind(1), effective) << kind.toString().toStdString();
    }
}

TEST(PropertyList, ButtonPressedOnlyForTrueOnAButtonRow)
{
    PropertyList list(3, 3);
    list.SetRow(1, "Form Bitmap", EditButton, false);
    list.SetRow(2, "Edit List...", EditButton, true);
    list.SetRow(3, "Visible", EditChoice, true);
    EXPECT_FALSE(list.ButtonPressed(1));
    EXPECT_TRUE(list.ButtonPressed(2));
    EXPECT_FALSE(list.ButtonPressed(3));
    // Copies compare by their contents, so changing a single value makes them unequal.
    PropertyList copy = list;
    EXPECT_EQ(copy, list);
    copy.Value(2) = false;
    EXPECT_NE(copy, list);
}

}  // namespace
