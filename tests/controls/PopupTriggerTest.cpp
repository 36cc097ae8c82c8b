// The popup trigger: its first values, its item list with the selected and
// top items, its look, its menu, its rows, its block tail and the values it
// is loaded from.

#include <QListWidget>

#include "ControlsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "objects/common/DeviceText.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/frmPopupTrigger.h"

using namespace controls_test;

namespace {

// Four entries with a leading null, which the item count leaves out: KiroNumItems reports 3.
const QStringList kRgb = {QString(), "Red", "Green", "Blue"};

class PopupTriggerTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        popup = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
    }
    // Writes the whole resource block and keeps everything from the "~F8" line onwards.
    QStringList Tail() {
        QStringList block;
        EXPECT_TRUE(popup->ReturnResourceFileText(block));
        return block.mid(block.indexOf("~F8"));
    }
    std::unique_ptr<ctlKiroPopupTrigger> popup;
};

// Builds load values in the order SetFromResText reads them: name, position and size, then style
// word, head text, alignment word, the three flags, radius, a further number, selected item, top
// item and items.
QVariantList PopupValues(const QVariant& selected, const QVariant& top, const QVariant& items,
                         const QVariant& radius = 4) {
    return kinds_test::ResValues("POPUP_5", 5, 6, 70, 14,
                                 {"POPUP_TRIGGER_STYLE_2", "From the head", "RIGHT",
                                  QVariantList{"TRUE", "FALSE", "TRUE"}, radius, 3, selected, top, items});
}

TEST_F(PopupTriggerTest, ANewPopupTriggerHasItsFirstValuesAndRows) {
    EXPECT_EQ(popup->KiroName(), "POPUPTRIGGER_");
    EXPECT_EQ(popup->KiroControlStyle(), ControlStyle::POPUP_TRIGGER);
    EXPECT_EQ(popup->ObjectTypeCode(), ObjType::PopupTrigger);
    EXPECT_EQ(popup->KiroNumItems(), 0);
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    EXPECT_EQ(popup->KiroTopItemNum(), 0);
    EXPECT_EQ(popup->KiroText(), "");
    popup->SetKiroName("POPUPTRIGGER_1");
    PropertyList list;
    popup->GetPropertyList(list);
    // Rows are counted from 1, so 12 rows run from 1 to 12.
    ASSERT_EQ(list.UBoundRows(), 12);
    const QStringList captions = {"Name",    "X Pos",  "Y Pos",   "Width",   "Height", "Text Alignment",
                                  "Popup Trigger Style", "Enabled", "Active", "Visible", "Radius", "Edit List..."};
    const QVariantList values = {"POPUPTRIGGER_1", 0, 0, 53, 23, "LEFT", "POPUP_TRIGGER_STYLE_0",
                                 "TRUE", "TRUE", "TRUE", 2, false};
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(list.Caption(r), captions[r - 1]) << r;
        EXPECT_EQ(list.Value(r), values[r - 1]) << r;
    }
    // The "Edit List..." row is a button whose value is false until pressed.
    EXPECT_EQ(list.EditKindOf(12).toInt(), EditButton);
    EXPECT_EQ(list.EditKindOf(11).toInt(), EditText);
    EXPECT_EQ(list.EditKindOf(7).toInt(), EditChoice);
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::PopupTrigger, choices));
    // There is one more choice list than there are rows, and the index of each list matches its
    // row: 6 is the alignment, 7 the style, 10 Visible and 12 the button row.
    ASSERT_EQ(choices.size(), 13);
    EXPECT_EQ(choices[6], (QStringList{"LEFT", "CENTRE", "RIGHT"}));
    EXPECT_EQ(choices[7], (QStringList{"POPUP_TRIGGER_STYLE_0", "POPUP_TRIGGER_STYLE_1", "POPUP_TRIGGER_STYLE_2"}));
    EXPECT_EQ(choices[10], (QStringList{"TRUE", "FALSE"}));
    EXPECT_TRUE(choices[12].isEmpty());
}

TEST_F(PopupTriggerTest, SetListTakesItemsThenTopAndSelectedItem) {
    popup->SetKiroText("Kept");
    // The items, top item and selected item are taken in that order. With no selected item the
    // caption is empty, while KiroText keeps its earlier value.
    ASSERT_TRUE(popup->SetList(kRgb, -1, 2));
    EXPECT_EQ(popup->KiroNumItems(), 3);
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    EXPECT_EQ(popup->CaptionText(), "");
    EXPECT_EQ(popup->KiroText(), "Kept");

    // The second item selected, a top item that names none: the old top stays.
    ASSERT_TRUE(popup->SetList(kRgb, 1, 5));
    EXPECT_EQ(popup->KiroSelectedItem(), 1);
    EXPECT_EQ(popup->CaptionText(), "Green");
    EXPECT_EQ(popup->KiroText(), "Green");
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    QStringList items;
    int32_t selected = 0, top = 0;
    popup->GetList(items, selected, top);
    EXPECT_EQ(items, kRgb);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(top, 2);

    // A selected item the items do not hold fails after the items are taken.
    EXPECT_FALSE(popup->SetList({QString(), "One", "Two"}, 2, 0));
    EXPECT_EQ(popup->KiroNumItems(), 2);
    EXPECT_EQ(popup->KiroSelectedItem(), 1);
    EXPECT_EQ(popup->CaptionText(), "Green");

    // No items: only "none" can be selected.
    EXPECT_FALSE(popup->SetList({QString()}, 0, 0));
    ASSERT_TRUE(popup->SetList({QString()}, -1, 0));
    EXPECT_EQ(popup->KiroNumItems(), 0);
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    // Failed SetList calls show no message.
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PopupTriggerTest, TheListLetsKeepToTheItems) {
    // These three setters refuse out-of-range values silently and keep the old value. Here that
    // means -1 items and selecting 0 with no items.
    popup->SetKiroNumItems(-1);
    popup->SetKiroSelectedItem(0);
    popup->SetKiroTopItemNum(0);
    EXPECT_EQ(popup->KiroNumItems(), 0);
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    popup->SetKiroNumItems(3);
    popup->SetKiroSelectedItem(2);
    popup->SetKiroTopItemNum(2);
    // With three items, selection 3 and top item -1 are out of range and ignored.
    popup->SetKiroSelectedItem(3);
    popup->SetKiroTopItemNum(-1);
    EXPECT_EQ(popup->KiroSelectedItem(), 2);
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    // A radius of -1 is refused with a message, while 0 is accepted.
    popup->SetKiroRadius(-1);
    popup->SetKiroRadius(0);
    EXPECT_EQ(popup->KiroRadius(), 0);
    popup->SetKiroWidth(161);
    popup->SetKiroHeight(-1);
    // Only the radius, width and height refusals produce messages.
    EXPECT_EQ(Shown(), QStringList({"[KiroRadius] Invalid PopupTrigger radius", "[KiroWidth] Invalid value",
                                    "[KiroHeight] Invalid value"}));
}

TEST_F(PopupTriggerTest, TheFramedStylesShowBorderAndArrow) {
    const double scale = popup->Scale();
    popup->SetPCSize(2000, 600);
    // Style 0 is plain: no border, no arrow, and opaque.
    EXPECT_FALSE(popup->BorderVisible());
    EXPECT_FALSE(popup->ArrowVisible());
    EXPECT_TRUE(popup->Opaque());
    for (int style : {1, 2}) {
        popup->SetKiroControlSubType(style);
        EXPECT_TRUE(popup->BorderVisible());
        // The border starts 10 in from the left and top and reaches the right and bottom edges:
        // 2000 by 600 gives 1990 by 590.
        EXPECT_EQ(popup->BorderRect(), QRectF(10, 10, 1990, 590));
        EXPECT_TRUE(popup->ArrowVisible());
        // The arrow is 7 by 4 scaled, stands 4 scaled in from the right edge, and is centred on
        // 300, half of 600.
        EXPECT_DOUBLE_EQ(popup->ArrowRect().width(), 7 * scale);
        EXPECT_DOUBLE_EQ(popup->ArrowRect().height(), 4 * scale);
        EXPECT_DOUBLE_EQ(popup->ArrowRect().right(), 2000 - 4 * scale);
        EXPECT_DOUBLE_EQ(popup->ArrowRect().center().y(), 300);
        EXPECT_FALSE(popup->Opaque());
    }
    popup->SetPCSize(10, 600);
    // At a width of 10 the border keeps width 10 rather than 10 - 10 = 0.
    EXPECT_EQ(popup->BorderRect(), QRectF(10, 10, 10, 590));
    // A style without a word reads as plain.
    popup->SetKiroControlSubType(3);
    EXPECT_EQ(popup->KiroControlSubTypeWord(), "");
    EXPECT_FALSE(popup->BorderVisible());

    // The caption stands at the left, whatever the alignment.
    popup->SetPCSize(2000, 600);
    ASSERT_TRUE(popup->SetList(kRgb, 2, 0));
    // Alignment 2 is RIGHT in the choice order LEFT, CENTRE, RIGHT.
    popup->SetKiroTextAlignment(2);
    EXPECT_EQ(popup->CaptionRect().left(), 40);
    EXPECT_DOUBLE_EQ(popup->CaptionRect().width(), DeviceText::TextWidth("Blue", 0, scale));
    EXPECT_DOUBLE_EQ(popup->CaptionRect().center().y(), 300);
}

TEST_F(PopupTriggerTest, TheRightButtonOpensTheMenuAndTheArrowPassesNothingOn) {
    QGraphicsScene scene;
    scene.addItem(popup.get());
    popup->SetKiroControlSubType(1);
    popup->SetPCSize(2000, 600);
    // The menu choice is queued beforehand, and -1 picks no entry.
    platform.ui.popupChoices.push_back(-1);
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {20, 20});
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMouseRelease, Qt::RightButton, {20, 20});
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], QStringList{"Edit List..."});
    // The right button passes only a MouseUp to the holder, carrying the press position.
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"MouseUp", {2, 0, 20, 20}}}));

    // A press on the arrow, then a drag and release elsewhere, sends nothing to the holder.
    const QPointF onArrow = popup->ArrowRect().center();
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMousePress, Qt::LeftButton, onArrow);
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMouseMove, Qt::LeftButton, {20, 20});
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, {20, 20});
    EXPECT_TRUE(holder.events.empty());

    // "Edit List..." opens the editor on this popup trigger's list.
    ASSERT_TRUE(popup->SetList(kRgb, 1, 2));
    // Choice 0 picks "Edit List...". Only a press is sent, and the editor opens on it.
    platform.ui.popupChoices.push_back(0);
    platform.ui.onDialog = [](QDialog& dialog) {
        auto& editor = dynamic_cast<frmPopupTrigger&>(dialog);
        EXPECT_EQ(editor.lbItems()->count(), 3);
        EXPECT_EQ(editor.SelectedIndex(), 1);
        return int(QDialog::Rejected);
    };
    SendMouse(scene, popup.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {20, 20});
    ASSERT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(platform.ui.dialogs[0].windowTitle, "Popup Trigger Editor");
    // The scene deletes the items it still holds when destroyed, and the popup trigger is owned by
    // the unique pointer.
    scene.removeItem(popup.get());
}

TEST_F(PopupTriggerTest, PropertyRowsAndTheirRefusals) {
    // Names in takenNames count as in use for the uniqueness check.
    holder.takenNames = {"TAKEN"};
    popup->SetKiroName("POPUPTRIGGER_1");
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, QVariant>> rows;
        QStringList shown;
    };
    // The cases run in turn on the same popup trigger. Unlike the push button's row, this radius
    // row accepts 0. A value of 32768 lies just past the signed 16-bit range.
    const Case cases[] = {
        {"radius zero", {{11, 0}}, {}},
        {"radius negative", {{11, -1}}, {"[KiroRadius] Invalid PopupTrigger radius"}},
        {"radius not a number", {{11, "r"}}, {"[KiroRadius] Invalid PopupTrigger radius"}},
        {"radius beyond 16 bits", {{11, 32768}}, {"[KiroRadius] Invalid PopupTrigger radius"}},
        {"name in use", {{1, "TAKEN"}}, {"[] Object name must be unique"}},
        {"width too wide", {{4, 161}}, {"[KiroWidth] Invalid width value"}},
        {"y out of range", {{3, 200}}, {"[KiroBoundsY] Invalid value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Edit(*popup, c.rows));
        EXPECT_EQ(Shown(), c.shown);
    }
    // The refused radius rows left the 0 from the first case.
    EXPECT_EQ(popup->KiroRadius(), 0);

    // Lower case words are accepted and stored in upper case. A Visible word other than TRUE, here
    // "x", reads as FALSE.
    ASSERT_TRUE(Edit(*popup, {{6, "centre"}, {7, "popup_trigger_style_1"}, {8, "FALSE"}, {9, "TRUE"}, {10, "x"}}));
    EXPECT_EQ(popup->KiroTextAlignmentWord(), "CENTRE");
    EXPECT_EQ(popup->KiroControlSubType(), 1);
    EXPECT_TRUE(popup->BorderVisible());
    EXPECT_EQ(popup->KiroEnableWord(), "FALSE");
    EXPECT_EQ(popup->KiroActiveWord(), "TRUE");
    EXPECT_EQ(popup->KiroVisibleWord(), "FALSE");

    // The button row opens the editor and applies nothing else.
    ASSERT_TRUE(Edit(*popup, {{1, "RENAMED"}, {11, -5}, {12, true}}));
    EXPECT_EQ(platform.ui.dialogs.size(), 1u);
    EXPECT_EQ(popup->KiroName(), "POPUPTRIGGER_1");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PopupTriggerTest, TheTailCarriesTheItems) {
    ASSERT_TRUE(popup->SetList(kRgb, 1, 0));
    // The item lines are numbered from 0 and leave out the leading null entry.
    EXPECT_EQ(Tail(), (QStringList{"~F8", "(U)CONTROL_ADD.RADIUS=2", "(U)CONTROL_ADD.NUM_OF_OBJECTS=3",
                                   "(SH)CONTROL_ADD.SELECTED_ITEM=1", "(U)CONTROL_ADD.TOP_ITEM_NUM=0", "//any text",
                                   "(S)CONTROL_ADD.ITEM0=Red", "(S)CONTROL_ADD.ITEM1=Green",
                                   "(S)CONTROL_ADD.ITEM2=Blue", "#END_CONTROL"}));
    QStringList block;
    popup->ReturnResourceFileText(block);
    // The head carries the selected item's text as the control text.
    EXPECT_TRUE(block.contains("(S)CONTROL_TEXT=Green"));
    EXPECT_EQ(block.count("//any text"), 1);  // the head has none

    // Emptied after its top item was 2: the top item kept names no item and is
    // written as the first, which is what reading the block back gives.
    ASSERT_TRUE(popup->SetList(kRgb, 1, 2));
    ASSERT_TRUE(popup->SetList({QString()}, -1, 0));
    // The top item 2 is still stored, but it is written as 0.
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    EXPECT_EQ(Tail(), (QStringList{"~F8", "(U)CONTROL_ADD.RADIUS=2", "(U)CONTROL_ADD.NUM_OF_OBJECTS=0",
                                   "(SH)CONTROL_ADD.SELECTED_ITEM=-1", "(U)CONTROL_ADD.TOP_ITEM_NUM=0", "//any text",
                                   "#END_CONTROL"}));
}

TEST_F(PopupTriggerTest, LoadedValuesGiveTheListItsItems) {
    // STYLE_2 loads as subtype 2 and RIGHT as alignment 2. The flags TRUE, FALSE, TRUE set
    // enabled, active and visible, and the caption follows selected item 2, Blue.
    ASSERT_TRUE(popup->SetFromResText(PopupValues(2, 1, kRgb)));
    EXPECT_EQ(popup->KiroName(), "POPUP_5");
    EXPECT_EQ(popup->KiroControlSubType(), 2);
    EXPECT_EQ(popup->KiroTextAlignment(), 2);
    EXPECT_EQ(popup->KiroActiveWord(), "FALSE");
    EXPECT_EQ(popup->KiroVisibleWord(), "TRUE");
    EXPECT_EQ(popup->KiroRadius(), 4);
    EXPECT_EQ(popup->Items(), kRgb);
    EXPECT_EQ(popup->KiroSelectedItem(), 2);
    EXPECT_EQ(popup->KiroTopItemNum(), 1);
    EXPECT_EQ(popup->CaptionText(), "Blue");
    EXPECT_EQ(popup->KiroText(), "Blue");
    // The load reports the position first, then the size.
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"Moved", {5, 6}}, {"Resized", {70, 14}}}));

    // No selected item: an empty caption and the head's text; a top item
    // beyond the items stays 0; a negative radius is refused and the rest loads.
    auto none = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
    ASSERT_TRUE(none->SetFromResText(PopupValues(-1, 7, QVariantList{QString(), "a", "", "c"}, -3)));
    EXPECT_EQ(none->CaptionText(), "");
    EXPECT_EQ(none->KiroText(), "From the head");
    EXPECT_EQ(none->KiroTopItemNum(), 0);
    // An empty string among the items is kept as an item.
    EXPECT_EQ(none->Items(), (QStringList{QString(), "a", "", "c"}));
    // The refused -3 leaves the radius at its first value of 2.
    EXPECT_EQ(none->KiroRadius(), 2);
    EXPECT_EQ(Shown(), QStringList{"[KiroRadius] Invalid PopupTrigger radius"});
}

TEST_F(PopupTriggerTest, LoadedValuesThatCannotBeAppliedFail) {
    // A selected item outside the items: what came before it stays.
    ASSERT_FALSE(popup->SetFromResText(PopupValues(3, 1, kRgb)));
    EXPECT_EQ(Shown(), QStringList{"[PopupTrigger - SetFromResText] Error"});
    EXPECT_EQ(popup->KiroName(), "POPUP_5");
    EXPECT_EQ(popup->KiroNumItems(), 3);
    EXPECT_EQ(popup->KiroTopItemNum(), 1);
    EXPECT_EQ(popup->KiroSelectedItem(), -1);
    EXPECT_TRUE(holder.events.empty());

    // Each of these fails: a selection that is not a number, items that are not a list, a radius
    // past 16 bits (which the setter alone only refuses), and a selection of -2.
    for (const QVariantList& values : {PopupValues("x", 0, kRgb), PopupValues(0, 0, "Red"),
                                       PopupValues(-1, 0, kRgb, 40000), PopupValues(-2, 0, kRgb)}) {
        auto failing = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
        EXPECT_FALSE(failing->SetFromResText(values));
        EXPECT_EQ(Shown(), QStringList{"[PopupTrigger - SetFromResText] Error"});
    }
    const QVariantList good = PopupValues(0, 0, kRgb);
    auto shaped = Make<ctlKiroPopupTrigger>(ObjType::PopupTrigger);
    // Ten values are too few. This fails without a message and without applying even the name.
    EXPECT_FALSE(shaped->SetFromResText(good.mid(0, 10)));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(shaped->KiroName(), "POPUPTRIGGER_");
}

}  // namespace
