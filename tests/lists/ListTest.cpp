// The list object: its first values, rows, highlight, border and arrows, its
// setters' refusals, its property rows and its mouse.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include "ListsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "objects/common/DeviceText.h"
#include "objects/text/frmList.h"

using namespace lists_test;
using kinds_test::Event;

namespace {

// Each test starts from a list built by NewList, so it carries the surface template's values and
// the name LIST_1; the helpers below read its rows and drive its property rows.
class ListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        list = NewList();
    }

    // Converts pixels to the list's own units by multiplying by Scale(), so at 36.59 a height of
    // 27 pixels sets 987.93.
    void SetHeight(int pixels) { list->SetPCHeight(pixels * list->Scale()); }
    QStringList Captions() const {
        QStringList captions;
        for (const auto& row : list->Rows()) captions << row.caption;
        return captions;
    }
    // Returns the 1-based number of the first highlighted row, or 0 when none is lit, so 0 never
    // means the first row.
    int HighlightedRow() const {
        for (int i = 0; i < list->Rows().size(); ++i)
            if (list->Rows()[i].highlighted) return i + 1;
        return 0;
    }
    PropertyList Rows() const {
        PropertyList rows;
        list->GetPropertyList(rows);
        return rows;
    }
    // Starts from the list's present property rows, so every row not named in edits is sent back
    // with its current value; the result is whatever SetPropertyList returns.
    bool Apply(const QVector<QPair<int, QVariant>>& edits) {
        PropertyList rows = Rows();
        for (const auto& [row, value] : edits) rows.Value(row) = value;
        return list->SetPropertyList(rows);
    }

    std::unique_ptr<ctlKiroList> list;
};

TEST_F(ListTest, ANewListIsDrawnFromTheSurfaceTemplate) {
    EXPECT_EQ(FindKind(ObjType::List)->prefix, "LIST_");
    EXPECT_EQ(list->KiroWidth(), 40);
    EXPECT_EQ(list->KiroHeight(), 27);
    EXPECT_EQ(list->KiroNumItemsDisplayed(), 10);
    EXPECT_EQ(list->KiroTopItemNum(), 0);
    EXPECT_EQ(list->KiroSelectedItem(), -1);
    EXPECT_EQ(list->KiroTotalNumItems(), 0);
    EXPECT_EQ(list->KiroListStyleWord(), "LIST_STYLE_0");
    EXPECT_EQ(list->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(list->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(list->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_TRUE(list->KiroVisible() && list->KiroEnable() && list->KiroActive());
    EXPECT_FALSE(list->KiroSetScroll() || list->KiroSync());
    EXPECT_EQ(list->KiroRelatedTableID(), 65535);
    EXPECT_EQ(list->KiroObjectType(), KiroType::LIST);
    EXPECT_TRUE(list->ResizeOK() && list->VertResizeOK() && list->HorizResizeOK());
    EXPECT_FALSE(list->BorderVisible());
    // A height of 27 pixels gives two rows, both empty because no items are set yet.
    EXPECT_EQ(Captions(), (QStringList{"", ""}));
    // No arrow shows: the top item is 0 and no items lie below the rows.
    EXPECT_FALSE(list->UpArrowVisible() || list->DownArrowVisible());

    // The class on its own restores the values a table's template leaves:
    // no items on display and top item 1, which shows the up arrow.
    ctlKiroList plain;
    EXPECT_EQ(plain.KiroNumItemsDisplayed(), 0);
    EXPECT_EQ(plain.KiroTopItemNum(), 1);
    EXPECT_EQ(plain.KiroWidth(), 24);
    EXPECT_EQ(plain.KiroHeight(), 12);
    EXPECT_TRUE(plain.UpArrowVisible());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListTest, RowsFollowTheHeightBelowTheTopMargin) {
    // At 36.59 twips a pixel the 120-twip margin is about 3.28 pixels.
    for (auto [height, rows] : {std::pair{27, 2}, {40, 3}, {12, 0}, {3, 0}, {160, 15}}) {
        // Only whole 365.9-twip rows fit below the 120-twip margin: 27 pixels is 987.93 twips,
        // less 120 leaves 867.93, room for 2 rows; 160 pixels leaves 5734.4, room for 15; 3 pixels
        // is 109.77, inside the margin, so 0.
        SetHeight(height);
        EXPECT_EQ(list->Rows().size(), rows) << height;
    }
    const auto& rows = list->Rows();
    EXPECT_DOUBLE_EQ(rows[0].rect.top(), 120);
    // Each row starts 365.9 twips, ten pixels at this scale, below the one before.
    EXPECT_DOUBLE_EQ(rows[1].rect.top(), 120 + 365.9);
    EXPECT_DOUBLE_EQ(rows[14].rect.top(), 120 + 14 * 365.9);
    EXPECT_DOUBLE_EQ(rows[1].rect.left(), 0);
}

TEST_F(ListTest, TheTopItemScrollsTheRowsAndTheArrowsFollowIt) {
    // SetList takes the items, the selected item, the number on display and the top item; from top
    // 0 the first row shows item 1, each caption led by three spaces.
    list->SetList(Items({"A", "B", "C", "D", "E"}), -1, 10, 0);
    EXPECT_EQ(Captions(), (QStringList{"   A", "   B"}));
    EXPECT_FALSE(list->UpArrowVisible());
    // The down arrow shows while items lie below the last row, here C, D and E.
    EXPECT_TRUE(list->DownArrowVisible());
    // From top 3 the rows show items 4 and 5: the up arrow shows because items lie above, the down
    // arrow hides because E is the last item.
    list->SetList(Items({"A", "B", "C", "D", "E"}), -1, 10, 3);
    EXPECT_EQ(Captions(), (QStringList{"   D", "   E"}));
    EXPECT_TRUE(list->UpArrowVisible());
    EXPECT_FALSE(list->DownArrowVisible());
    // Arrows are 9 pixels square, 40 twips in from the right, top and bottom.
    const double arrow = 9 * 36.59;
    // 9 pixels is 329.31 twips, so the up arrow's left edge is PCWidth less 369.31 and its top is
    // 40.
    EXPECT_EQ(list->UpArrowRect(), QRectF(list->PCWidth() - arrow - 40, 40, arrow, arrow));
    EXPECT_EQ(list->DownArrowRect(), QRectF(list->PCWidth() - arrow - 40, list->PCHeight() - arrow - 40, arrow, arrow));

    // Rows of a top item beyond the items, or before them, stay empty.
    for (auto [top, captions] : {std::pair{4, QStringList{"   E", ""}}, {7, QStringList{"", ""}},
                                 {-3, QStringList{"", ""}}, {-1, QStringList{"", "   A"}}}) {
        // Row i shows item top + i + 1, and a row whose item falls outside 1..5 is blank: top 4
        // leaves row 2 past E, and top -1 puts the unused element 0 on row 1 and A on row 2.
        list->SetList(Items({"A", "B", "C", "D", "E"}), -1, 10, top);
        EXPECT_EQ(Captions(), captions) << top;
    }
    // An empty item list blanks both rows and hides both arrows.
    list->SetList(Items({}), -1, 10, 0);
    EXPECT_EQ(list->KiroTotalNumItems(), 0);
    EXPECT_EQ(Captions(), (QStringList{"", ""}));
    EXPECT_FALSE(list->UpArrowVisible() || list->DownArrowVisible());
}

TEST_F(ListTest, OnlyASelectedItemOnDisplayIsHighlighted) {
    struct Case {
        int selected, top, row;
    };
    // Each case gives the selected item, the top item and the expected row; the selection counts
    // from 0, so selected 1 from top 0 is B on row 2, selected 2 is C below the two rows, and
    // selected 5 from top 5 lands on a row with no item, so nothing is lit.
    for (const Case& c : {Case{1, 0, 2}, Case{0, 0, 1}, Case{2, 0, 0}, Case{-1, 0, 0}, Case{3, 3, 1}, Case{5, 5, 0},
                          Case{6, 5, 0}}) {
        list->SetList(Items({"A", "B", "C", "D", "E"}), c.selected, 10, c.top);
        EXPECT_EQ(HighlightedRow(), c.row) << c.selected << " from " << c.top;
    }
    // Plain and framed styles highlight the whole width; the scroll style only the text.
    list->SetList(Items({"A", "B"}), 1, 10, 0);
    // With style 0 the lit row spans the full PCWidth.
    EXPECT_DOUBLE_EQ(list->Rows()[1].rect.width(), list->PCWidth());
    list->SetKiroListStyle(2);
    EXPECT_TRUE(list->HighlightIsNarrow());
    // Under the narrow highlight the row's rect is exactly as wide as its caption, the three
    // leading spaces included.
    EXPECT_DOUBLE_EQ(list->Rows()[1].rect.width(), DeviceText::TextWidth("   B", 0, list->Scale()));
    EXPECT_TRUE(list->Rows()[1].highlighted);
}

// Style 1 shows the border with a wide highlight, style 2 shows it with a narrow one and style 0
// clears both; style 5 changes neither and only stores its word.
TEST_F(ListTest, StylesThreeToSevenKeepTheLookOfTheStyleBefore) {
    list->SetKiroListStyle(1);
    EXPECT_TRUE(list->BorderVisible());
    EXPECT_FALSE(list->HighlightIsNarrow());
    // The border is a QRectF at (10, 10) whose width and height are PCWidth and PCHeight less 10.
    EXPECT_EQ(list->BorderRect(), QRectF(10, 10, list->PCWidth() - 10, list->PCHeight() - 10));
    list->SetKiroListStyle(2);
    list->SetKiroListStyle(5);
    EXPECT_EQ(list->KiroListStyleWord(), "LIST_STYLE_5");
    EXPECT_TRUE(list->BorderVisible());
    EXPECT_TRUE(list->HighlightIsNarrow());
    list->SetKiroListStyle(0);
    list->SetKiroListStyle(5);
    EXPECT_FALSE(list->BorderVisible());
    EXPECT_FALSE(list->HighlightIsNarrow());
    // A code without a word stores the empty word, read as the plain style.
    list->SetKiroListStyle(9);
    EXPECT_EQ(list->KiroListStyleWord(), "");
    EXPECT_EQ(list->KiroListStyle(), 0);
    // Reading a style word ignores case and knows styles 0 to 7; an unknown word reads as 0 and an
    // unknown code writes as the empty word.
    EXPECT_EQ(ListStyleFromText("list_style_7"), 7);
    EXPECT_EQ(ListStyleFromText("LIST_STYLE_8"), 0);
    EXPECT_EQ(ListStyleToText(8), "");
}

TEST_F(ListTest, SettersRefuseWhatTheListCannotHold) {
    list->SetKiroNumItemsDisplayed(-1);
    list->SetKiroNumItemsDisplayed(65535);
    list->SetKiroTotalNumItems(-1);
    list->SetKiroWidth(161);
    list->SetKiroHeight(-1);
    list->SetPCTwipsToOrvelPixels(0);
    // Each refusal posts one message titled with the property's name and keeps the old value; 0
    // twips a pixel has its own message text.
    EXPECT_EQ(Messages(), (QStringList{"Invalid value", "Invalid value", "Invalid value", "Invalid value",
                                       "Invalid value", "Invalid PCTwipsToOrvelPixels"}));
    EXPECT_EQ(Titles(), (QStringList{"KiroNumItemsDisplayed", "KiroNumItemsDisplayed", "KiroTotalNumItems",
                                     "KiroWidth", "KiroHeight", "PCTwipsToOrvelPixels"}));
    // The refused values left the template's 10 and 40 in place.
    EXPECT_EQ(list->KiroNumItemsDisplayed(), 10);
    EXPECT_EQ(list->KiroWidth(), 40);

    // Numbers on display up to 65534 are kept whole; SetList takes every
    // value but a refused number on display.
    list->SetKiroNumItemsDisplayed(65534);
    // 65534 is the largest number on display taken; 65535 was refused above.
    EXPECT_EQ(list->KiroNumItemsDisplayed(), 65534);
    // Clears the earlier messages so only SetList's refusals are counted.
    platform.ui.messages.clear();
    // Only -2 for the number on display is refused; selected item 4 and top item 9 are stored
    // though the list holds a single item.
    list->SetList(Items({"A"}), 4, -2, 9);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(list->KiroNumItemsDisplayed(), 65534);
    EXPECT_EQ(list->KiroSelectedItem(), 4);
    EXPECT_EQ(list->KiroTopItemNum(), 9);
    EXPECT_EQ(list->KiroTotalNumItems(), 1);

    // Colours, alignment and style words ignore codes they do not know.
    list->SetKiroFontColor(3);
    // Font colour 3 and alignment 4 leave their words as they were, while background code 11 is
    // taken and reads as COLOR_GREY2.
    list->SetKiroBackColor(11);
    list->SetKiroTextAlignment(4);
    EXPECT_EQ(list->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(list->KiroBackColorWord(), "COLOR_GREY2");
    EXPECT_EQ(list->KiroTextAlignmentWord(), "LEFT");
}

TEST_F(ListTest, PropertyRowsShowTheDesignValues) {
    // Alignment 1 shows as CENTRE in the rows and Synchronous as the word TRUE, while the Edit
    // List... row holds a plain false.
    list->SetKiroTextAlignment(1);
    list->SetKiroSync(true);
    const PropertyList rows = Rows();
    ASSERT_EQ(rows.UBoundRows(), 15);
    const QStringList captions = {"Name",    "X Pos",   "Y Pos",  "Width",      "Height",
                                  "Text Alignment", "List Style", "Font Color", "Background Color", "Enabled",
                                  "Visible", "Active",  "Set Scroll", "Synchronous", "Edit List..."};
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(rows.Caption(r), captions[r - 1]) << r;
        // Rows 1 to 5 have edit kind 0, rows 6 to 14 kind 1 and the Edit List... row kind 2; every
        // row checked for choices below with a non-empty list is of kind 1.
        EXPECT_EQ(rows.EditKindOf(r).toInt(), r <= 5 ? 0 : r < 15 ? 1 : 2) << r;
    }
    EXPECT_EQ(rows.Value(1).toString(), "LIST_1");
    EXPECT_EQ(rows.Value(4).toInt(), 40);
    EXPECT_EQ(rows.Value(6).toString(), "CENTRE");
    EXPECT_EQ(rows.Value(14).toString(), "TRUE");
    EXPECT_EQ(rows.Value(15), QVariant(false));

    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::List, choices));
    // One entry per row number, so rows 1 to 15 each index their own list of 16.
    ASSERT_EQ(choices.size(), 16);
    EXPECT_EQ(choices[7].size(), 8);
    EXPECT_EQ(choices[7].last(), "LIST_STYLE_7");
    EXPECT_EQ(choices[6], (QStringList{"LEFT", "CENTRE", "RIGHT"}));
    EXPECT_EQ(choices[9], (QStringList{"COLOR_BLACK", "COLOR_GREY2", "COLOR_GREY1", "COLOR_WHITE"}));
    for (int r : {10, 14}) EXPECT_EQ(choices[r], (QStringList{"TRUE", "FALSE"}));
    for (int r : {1, 5, 15}) EXPECT_TRUE(choices[r].isEmpty());
}

TEST_F(ListTest, EditedRowsApplyHeightBeforeWidthAndWordsEveryTime) {
    // Width 50 and height 30 arrive in one list, yet height is applied first: the first Resized
    // event still has the old width 40. The small-letter style word is taken, row 13 sets Set
    // Scroll and row 10 clears Enabled.
    ASSERT_TRUE(Apply({{4, 50}, {5, 30}, {7, "list_style_2"}, {8, "COLOR_GREY1"}, {13, "TRUE"}, {10, "FALSE"}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {40, 30}}, {"Resized", {50, 30}}}));
    EXPECT_EQ(list->KiroWidth(), 50);
    EXPECT_EQ(list->KiroListStyle(), 2);
    EXPECT_TRUE(list->BorderVisible());
    EXPECT_EQ(list->KiroFontColorWord(), "COLOR_GREY1");
    EXPECT_TRUE(list->KiroSetScroll());
    EXPECT_FALSE(list->KiroEnable());

    holder.events.clear();
    // Width 161 is refused as an invalid width, the height "tall" is passed over with no message,
    // and X 170 is refused titled KiroBoundsX, its message coming first though row 2 is listed
    // last.
    ASSERT_TRUE(Apply({{4, 161}, {5, "tall"}, {7, "LIST_STYLE_4"}, {2, 170}}));
    EXPECT_EQ(Messages(), (QStringList{"Invalid value", "Invalid width value"}));
    EXPECT_EQ(Titles(), (QStringList{"KiroBoundsX", "KiroWidth"}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {0, 0}}}));  // raised with the kept place
    EXPECT_TRUE(list->BorderVisible()) << "style 4 keeps the border of style 2";
    // A property list of another shape is refused with false.
    PropertyList shortList(3, 14);
    EXPECT_FALSE(list->SetPropertyList(shortList));
}

TEST_F(ListTest, NamesAreCheckedAndTheButtonRowOpensTheEditorAlone) {
    // The holder reports list_1 as taken, so renaming LIST_1 to it is refused, with a message that
    // has an empty title.
    holder.takenNames = {"list_1"};
    ASSERT_TRUE(Apply({{1, "list_1"}}));  // a change of case is a new name
    EXPECT_EQ(Messages(), QStringList{"Object name must be unique"});
    EXPECT_EQ(platform.ui.messages[0].title, "");
    ASSERT_TRUE(Apply({{1, "9LIST"}}));   // invalid: passed over silently
    // Neither refused name replaced LIST_1.
    EXPECT_EQ(list->KiroName(), "LIST_1");

    // With the Edit List... row set true, the editor opens and none of the other edits in the same
    // list is applied: name, width and events stay as they were, though Apply still returns true.
    ASSERT_TRUE(Apply({{15, true}, {1, "LIST_NEW"}, {4, 60}}));
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].className, "frmList");
    EXPECT_EQ(platform.ui.dialogs[0].windowTitle, "List Editor");
    EXPECT_EQ(list->KiroName(), "LIST_1");
    EXPECT_EQ(list->KiroWidth(), 40);
    EXPECT_TRUE(holder.events.empty());
}

TEST_F(ListTest, TheMouseReportsInThePartItIsOverAndTheRightButtonOpensTheMenu) {
    QGraphicsScene scene;
    // At 40 twips a pixel: rows at 120 and 520, the down arrow at (1200, 680).
    list->SetPCTwipsToOrvelPixels(40);
    // 1600 by 1080 twips: each row is ten pixels, 400 twips, so rows start at 120 and 520, and the
    // down arrow's corner is 1600 - 360 - 40 = 1200 across and 1080 - 360 - 40 = 680 down.
    list->SetPCSize(40 * 40, 27 * 40);
    list->SetList(Items({"A", "B", "C"}), -1, 10, 0);
    ASSERT_EQ(list->DownArrowRect().topLeft(), QPointF(1200, 680));
    scene.addItem(list.get());
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        // A release carries no held buttons; a press holds the pressed button.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setPos(pos);
        scene.sendEvent(list.get(), &event);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(20, 530));  // on row 2
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(30, 540));
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(1300, 700));  // on the down arrow
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(1300, 20));   // on the control
    // Positions are reported within the part under the mouse: (20, 530) on row 2 becomes (20, 10),
    // 530 less 520; the release at (30, 540) becomes (30, 20); (1300, 700) on the arrow becomes
    // (100, 20) from (1200, 680); above the rows (1300, 20) is kept as is.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 20, 10}},
                                                 {"MouseUp", {1, 0, 30, 20}},
                                                 {"MouseDown", {1, 0, 100, 20}},
                                                 {"MouseDown", {1, 0, 1300, 20}}}));

    holder.events.clear();
    // A right press shows a one-entry menu and raises no events; with no choice queued no dialog
    // opens.
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(20, 150));  // on row 1
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], QStringList{"Edit List..."});
    EXPECT_TRUE(holder.events.empty()) << "no drag starts";

    // Choosing entry 0, Edit List..., opens the list editor.
    platform.ui.popupChoices.push_back(0);
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(20, 150));
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].className, "frmList");

    // A Delete key press reaches the holder as Deleted.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(list.get(), &del);
    EXPECT_EQ(holder.Names(), QStringList{"Deleted"});
    // QGraphicsScene deletes the items still in it when destroyed, so the list the unique_ptr owns
    // is taken out first.
    scene.removeItem(list.get());
}

}  // namespace
