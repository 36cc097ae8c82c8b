// The copy routines of both kinds, as the registry hands them out: the
// target ends with the source's whole design and nothing is shown.

#include "ScrollFixture.h"
#include "objects/common/ctlKiroForm.h"

using namespace scroll_test;

namespace {

using CopyRoutines = ScrollTest;

QStringList Block(ctlKiroObject& object) {
    QStringList lines;
    object.ReturnResourceFileText(lines);
    return lines;
}

TEST_F(CopyRoutines, AScrollbarCarriesItsWholeDesign) {
    const KindInfo* kind = FindKind(ObjType::Scrollbar);
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->copyProperties);
    ctlKiroForm form;

    // A source loaded from a file, its range outside the coupling (the
    // maximum below the target's minimum), one arrow found with depth 2 and
    // one kept by name without its file.
    Bmp(12, 9, QStringLiteral("up.bmp"));
    auto source = Scrollbar();
    ASSERT_TRUE(source->SetFromResText(
        {QVariantList{"BAR_SOURCE", 0}, QVariantList{20, 30, 120, 10}, -40, -30, -35, 7, 99, "SCROLLBAR_STYLE_2",
         "HORIZONTAL", QVariantList{1, 2, 12, 9, "up.bmp"}, QVariantList{3, 4, 7, 5, "gone.bmp"}, "Level",
         QVariantList{"FALSE", "TRUE", "FALSE"}, 2, 2}));
    source->SetKiroRelatedTableID(3);
    source->ParentForm = &form;

    auto target = Scrollbar();
    target->SetKiroName(QStringLiteral("BAR_TARGET"));
    target->SetKiroScrollbarMin(5);
    target->SetKiroBitmap1File(Bmp(6, 6));
    platform.ui.messages.clear();
    holder.events.clear();

    ASSERT_TRUE(kind->copyProperties(*source, *target));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(target->ParentForm, &form);
    EXPECT_EQ(target->KiroName(), "BAR_TARGET");
    EXPECT_EQ(target->KiroNumLines(), 99);
    EXPECT_EQ(target->KiroBitmap2File(), "gone.bmp");
    EXPECT_TRUE(target->HasArrowPicture(1));
    EXPECT_EQ(target->LaidOut().thumb, source->LaidOut().thumb);
    // The same block but for the name.
    QStringList expected = Block(*source);
    expected.replaceInStrings("BAR_SOURCE", "BAR_TARGET");
    EXPECT_EQ(Block(*target), expected);

    // The size survives the target's next redraw.
    target->SetKiroPageSize(1);
    EXPECT_EQ(target->KiroWidth(), 120);
    EXPECT_EQ(target->KiroHeight(), 10);

    // Objects of another kind are not copied.
    auto line = SchedulerLine();
    EXPECT_FALSE(kind->copyProperties(*line, *target));
    EXPECT_FALSE(kind->copyProperties(*target, *line));
}

TEST_F(CopyRoutines, ASchedulerLineCarriesItsPlaceSizeAndFlags) {
    const KindInfo* kind = FindKind(ObjType::SchedulerLine);
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->copyProperties);
    ctlKiroForm form;
    auto source = SchedulerLine();
    source->SetKiroName(QStringLiteral("SCHEDULERLINE_1"));
    source->SetPCSize(150 * source->Scale(), 70 * source->Scale());
    source->SetKiroBoundsX(10);
    source->SetKiroBoundsY(90);
    source->SetKiroActive(false);
    source->SetKiroVisible(false);
    source->ParentForm = &form;
    auto target = SchedulerLine();
    target->SetKiroName(QStringLiteral("SCHEDULERLINE_1"));
    ASSERT_TRUE(kind->copyProperties(*source, *target));
    EXPECT_EQ(Block(*target), Block(*source));
    EXPECT_EQ(target->ParentForm, &form);
    EXPECT_DOUBLE_EQ(target->LinesRight(), source->LinesRight());
    EXPECT_TRUE(Messages().isEmpty());
    auto bar = Scrollbar();
    EXPECT_FALSE(kind->copyProperties(*bar, *target));
}

}  // namespace
