// The scrollbar's property list: its 18 rows, their words, and how an edited
// list is applied, row by row and in the order the rows touch each other.

#include "ScrollFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Utils.h"

using namespace scroll_test;

namespace {

// Each test starts from a scrollbar with a name and a position, so rows 1 to 3 of its list have
// known values.
class ScrollbarRows : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        bar = Scrollbar();
        bar->SetKiroName(QStringLiteral("SCROLLBAR_1"));
        bar->SetKiroBoundsX(5);
        bar->SetKiroBoundsY(9);
    }
    // The object's own list with the given rows edited, applied.
    bool Apply(const QVector<QPair<int, QVariant>>& rows) {
        // The list starts as the object's own, so rows that are not edited hold the current values
        // when the whole list is applied.
        PropertyList list;
        bar->GetPropertyList(list);
        for (const auto& [row, value] : rows) list.Value(row) = value;
        // Events from building the list are dropped, leaving only those from applying it; the
        // return value is SetPropertyList's own.
        holder.events.clear();
        return bar->SetPropertyList(list);
    }
    std::unique_ptr<ctlKiroScrollbar> bar;
};

TEST_F(ScrollbarRows, TheListShowsEveryRowAsStored) {
    // Row 18 is set to "2 Bit" so the two depth rows show different words.
    ASSERT_TRUE(Apply({{18, "2 Bit"}}));
    PropertyList list;
    bar->GetPropertyList(list);
    // The list is read with upper bounds: 3 columns and rows numbered from 1 to 18.
    ASSERT_EQ(list.UBoundColumns(), 3);
    ASSERT_EQ(list.UBoundRows(), 18);
    struct Row {
        QString caption;
        int kind;
        QVariant value;
    };
    // Kind 1 marks the rows with choice lists below and kind 2 the two bitmap buttons, whose value
    // reads false when not pressed; kind 0 rows have no choices.
    const Row rows[] = {
        {"Name", 0, "SCROLLBAR_1"},
        {"X Pos", 0, 5},
        {"Y Pos", 0, 9},
        {"Width", 0, 10},
        {"Height", 0, 43},
        {"Max Value", 0, 10},
        {"Current Value", 0, 0},
        {"Page Size", 0, 1},
        {"Orientation", 1, "VERTICAL"},
        {"Scrollbar Style", 1, "SCROLLBAR_STYLE_0"},
        {"Text", 0, "Scrollbar Text"},
        {"Active", 1, "TRUE"},
        {"Enabled", 1, "TRUE"},
        {"Visible", 1, "TRUE"},
        {"Up/Left Bitmap File", 2, false},
        {"Down/Right Bitmap File", 2, false},
        {"Bitmap Color Depth 1", 1, "4 Bit"},
        {"Bitmap Color Depth 2", 1, "2 Bit"},
    };
    for (int r = 1; r <= 18; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption);
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind);
        EXPECT_EQ(ValueText(list.Value(r)), ValueText(rows[r - 1].value));
    }

    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Scrollbar, choices));
    // The choices are indexed by row number, hence 19 entries for 18 rows.
    ASSERT_EQ(choices.size(), 19);
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 11, 15, 16}) EXPECT_TRUE(choices[r].isEmpty()) << r;
    EXPECT_EQ(choices[9], QStringList({"HORIZONTAL", "VERTICAL"}));
    EXPECT_EQ(choices[10],
              QStringList({"SCROLLBAR_STYLE_0", "SCROLLBAR_STYLE_1", "SCROLLBAR_STYLE_2", "SCROLLBAR_STYLE_3"}));
    for (int r : {12, 13, 14}) EXPECT_EQ(choices[r], QStringList({"TRUE", "FALSE"}));
    for (int r : {17, 18}) EXPECT_EQ(choices[r], QStringList({"2 Bit", "4 Bit"}));
}

TEST_F(ScrollbarRows, AListOfAnotherShapeChangesNothing) {
    // A list with one column more or one row fewer or more is refused as a whole before any row is
    // read, so the new name is never taken.
    for (const auto& [columns, rows] : {std::pair{4, 18}, {3, 17}, {3, 19}}) {
        PropertyList list(columns, rows);
        list.Value(1) = "OTHER";
        EXPECT_FALSE(bar->SetPropertyList(list));
    }
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_1");
    EXPECT_TRUE(holder.events.empty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ScrollbarRows, ABitmapButtonRunsItsCommandAlone) {
    const QString picture = Bmp(6, 6);
    platform.ui.filePaths.push_back(dir.filePath(picture));
    // With both bitmap buttons pressed, only row 15's command runs, with one file dialog; the rest
    // of the list, the new name included, is left unapplied.
    EXPECT_TRUE(Apply({{1, "RENAMED"}, {15, true}, {16, true}}));
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(bar->KiroBitmap1File(), dir.filePath(picture));
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_1");

    // The second button, cancelled: its arrow loses its picture.
    bar->SetKiroBitmap2File(picture);
    // No file path is queued, so the dialog is cancelled and arrow 2 loses its picture with one
    // PicChanged.
    EXPECT_TRUE(Apply({{16, true}}));
    EXPECT_EQ(bar->KiroBitmap2File(), "");
    EXPECT_EQ(holder.Names(), QStringList{"PicChanged"});
}

TEST_F(ScrollbarRows, NamesArePassedOverOrRefused) {
    // The recording holder reports these names as taken.
    holder.takenNames << "STRING_1";
    // A name beginning with a digit and an empty name are passed over without a message, and the
    // list is still reported applied.
    EXPECT_TRUE(Apply({{1, "1ABC"}}));
    EXPECT_TRUE(Apply({{1, ""}}));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(Apply({{1, "STRING_1"}}));
    EXPECT_EQ(Messages(), QStringList{"Object name must be unique"});
    EXPECT_EQ(Titles(), QStringList{""});
    EXPECT_TRUE(Apply({{1, "SCROLLBAR_UP"}}));
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_UP");
}

TEST_F(ScrollbarRows, PositionRowsMoveAndSizeRowsAskToResize) {
    // A new X is passed to the holder as Moved with the unchanged Y of 9.
    EXPECT_TRUE(Apply({{2, 7}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {7, 9}}}));
    // 200 is outside the accepted bounds: refused with a message titled KiroBoundsX and no Moved.
    EXPECT_TRUE(Apply({{2, 200}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {7, 9}}}));
    EXPECT_EQ(Titles(), QStringList{"KiroBoundsX"});
    // The entry is compared as entered: a fraction moves, even onto the same place.
    EXPECT_TRUE(Apply({{3, "9.4"}}));
    // The Moved carries 9, the position reached from "9.4".
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {7, 9}}}));
    platform.ui.messages.clear();

    // A height of 161 is refused before any Resized is asked for.
    EXPECT_TRUE(Apply({{5, 161}}));
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(Messages(), QStringList{"Invalid height value"});
    EXPECT_EQ(Titles(), QStringList{"KiroHeight"});
    platform.ui.messages.clear();
    // With window sizing off, the holder only records Resized, which shows that the control itself
    // waits for the holder to size it.
    holder.sizeWindowOnResized = false;
    EXPECT_TRUE(Apply({{5, 50}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {10, 50}}}));
    EXPECT_EQ(bar->KiroHeight(), 43);  // until the holder resizes the control
    holder.sizeWindowOnResized = true;
    // The height row is applied before the width row: the first Resized still has the old width
    // 10, the second has both new values.
    EXPECT_TRUE(Apply({{4, 12}, {5, 40}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {10, 40}}, {"Resized", {12, 40}}}));
    EXPECT_EQ(bar->KiroWidth(), 12);
    EXPECT_EQ(bar->KiroHeight(), 40);

    // Text in a numeric row is passed over, and so are numbers beyond 16
    // bits in the range rows: never wrapped.
    holder.events.clear();
    // Each non-numeric entry leaves its row unchanged, with no message and no event.
    for (int row : {2, 4, 6, 7, 8}) EXPECT_TRUE(Apply({{row, "abc"}}));
    // 65546, -65536 and 65537 are each beyond 16 bits and each is passed over silently.
    EXPECT_TRUE(Apply({{6, 65546}, {7, -65536}, {8, 65537}}));
    EXPECT_EQ(bar->KiroScrollbarMax(), 10);
    EXPECT_EQ(bar->KiroCurrentValue(), 0);
    EXPECT_EQ(bar->KiroPageSize(), 1);
    EXPECT_TRUE(holder.events.empty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ScrollbarRows, TheStyleRowGoesBeforeTheOrientationRow) {
    // Style 1 on a vertical bar turns it horizontal, though row 9 still says VERTICAL.
    EXPECT_TRUE(Apply({{10, "SCROLLBAR_STYLE_1"}}));
    // Row 10 is applied before row 9, so the unchanged VERTICAL in row 9 does not turn the bar
    // back.
    EXPECT_EQ(bar->KiroOrientationWord(), "HORIZONTAL");
    EXPECT_EQ(bar->KiroStyleWord(), "SCROLLBAR_STYLE_1");
    // Style 0 takes no horizontal orientation.
    EXPECT_TRUE(Apply({{10, "SCROLLBAR_STYLE_0"}}));
    // Under style 0 the horizontal entry is turned back to VERTICAL with a log line only, not a
    // message.
    EXPECT_TRUE(Apply({{9, "HORIZONTAL"}}));
    EXPECT_EQ(bar->KiroOrientationWord(), "VERTICAL");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ScrollbarRows, TextFlagsRangeAndDepths) {
    EXPECT_TRUE(Apply({{10, "SCROLLBAR_STYLE_3"}}));
    // The flag rows take their words without regard to letter case; "no", being neither word,
    // becomes FALSE.
    EXPECT_TRUE(Apply({{11, "Level"}, {12, "false"}, {13, "true"}, {14, "no"}}));
    EXPECT_EQ(bar->KiroText(), "Level");
    EXPECT_EQ(bar->LaidOut().caption, "Scrollbar Text");  // shown from the next applied list on
    EXPECT_EQ(bar->KiroActiveWord(), "FALSE");
    EXPECT_EQ(bar->KiroEnableWord(), "TRUE");
    EXPECT_EQ(bar->KiroVisibleWord(), "FALSE");
    // An unedited list still redraws, which brings the new text into the layout.
    EXPECT_TRUE(Apply({}));
    EXPECT_EQ(bar->LaidOut().caption, "Level");

    // The maximum goes first: lowering it below the value lowers the value,
    // and a new value within the new range is then taken.
    EXPECT_TRUE(Apply({{7, 8}}));
    // Row 6 (maximum) is applied before row 7: lowering the maximum to 5 pulls the value 8 down to
    // 5, leaving 5 - 0 + 1 = 6 lines.
    EXPECT_TRUE(Apply({{6, 5}}));
    EXPECT_EQ(bar->KiroCurrentValue(), 5);
    EXPECT_EQ(bar->KiroNumLines(), 6);
    // The list still holds the old value 8, which the lowered range refuses.
    EXPECT_EQ(Messages(), QStringList{"Invalid scrollbar value.  Make sure the current value is between the min and "
                                      "max values"});
    platform.ui.messages.clear();
    // All three are taken in one list because the maximum of 20 is set before the value 15 is
    // checked against it; a negative page size is accepted.
    EXPECT_TRUE(Apply({{6, 20}, {7, 15}, {8, -2}}));
    EXPECT_EQ(bar->KiroScrollbarMax(), 20);
    EXPECT_EQ(bar->KiroCurrentValue(), 15);
    EXPECT_EQ(bar->KiroPageSize(), -2);
    EXPECT_TRUE(Messages().isEmpty());
    // A maximum of -1 lies below the minimum 0 and is refused with the max message; 20 is kept.
    EXPECT_TRUE(Apply({{6, -1}}));
    EXPECT_EQ(Messages(), QStringList{"Invalid scrollbar max value.  Make sure the min value is greater than the min "
                                      "value"});
    EXPECT_EQ(bar->KiroScrollbarMax(), 20);

    // Only the exact word "2 Bit" gives depth 2; any other word, an empty one, "2 bit" or "3 Bit",
    // gives 4.
    for (const auto& [word, depth] : {std::pair<QString, int>{"2 Bit", 2}, {"4 Bit", 4}, {"", 4}, {"2 bit", 4},
                                      {"2 Bit", 2}, {"3 Bit", 4}}) {
        EXPECT_TRUE(Apply({{17, word}, {18, word}}));
        EXPECT_EQ(bar->KiroBitmap1Depth(), depth) << word.toStdString();
        EXPECT_EQ(bar->KiroBitmap2Depth(), depth) << word.toStdString();
    }
}

}  // namespace
