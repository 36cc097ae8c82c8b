// The push button: its first values, its four looks coloured by its value,
// its caption placement, its radius and group id, its rows and the values it
// is loaded from.

#include "ControlsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "objects/common/DeviceText.h"
#include "objects/controls/ctlKiroPushButton.h"

using namespace controls_test;

namespace {

// The button text colour is grey level 15.
QColor ButtonText() { return GreyLevelToRGB(15); }

class PushButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        push = Make<ctlKiroPushButton>(ObjType::PushButton);
        push->SetKiroName("PUSHBUTTON_1");
    }
    double TextWidth(const QString& text) const { return DeviceText::TextWidth(text, 0, push->Scale()); }
    std::unique_ptr<ctlKiroPushButton> push;
};

// The group id is appended only when valid, so values without it can be built.
QVariantList PushValues(const QVariant& radius, const QString& value, const QVariant& group) {
    QVariantList values = kinds_test::ResValues(
        "PUSH_3", 30, 40, 60, 24,
        {"PUSHBUTTON_STYLE_2", "Tab", "LEFT", QVariantList{"TRUE", "FALSE", "TRUE"}, radius,
         QVariantList{"COLOR_GREY2", "COLOR_GREY1"}, value});
    if (group.isValid()) values << group;
    return values;
}

TEST_F(PushButtonTest, ANewPushButtonHasItsFirstValuesAndRows) {
    EXPECT_EQ(push->KiroControlStyle(), ControlStyle::PUSH_BUTTON);
    EXPECT_EQ(push->ObjectTypeCode(), ObjType::PushButton);
    PropertyList list;
    push->GetPropertyList(list);
    // The button has 16 rows, with the group id row last.
    ASSERT_EQ(list.UBoundRows(), 16);
    const QStringList captions = {"Name",    "X Pos",   "Y Pos",        "Width",        "Height",
                                  "Push Button Style", "Text", "Text Alignment", "Enabled", "Active",
                                  "Visible", "Pushed Color", "Popped Color", "Initial Value", "Radius",
                                  "CONTROL_ADD.GROUP_ID"};
    const QVariantList values = {"PUSHBUTTON_1", 0, 0, 40, 36, "PUSHBUTTON_STYLE_0", "PushButton Text", "CENTRE",
                                 "TRUE", "TRUE", "TRUE", "COLOR_BLACK", "COLOR_WHITE", "FALSE", 2, 0};
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(list.Caption(r), captions[r - 1]) << r;
        EXPECT_EQ(list.Value(r), values[r - 1]) << r;
    }
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::PushButton, choices));
    // As with the rows, each choice list index matches its row: 6 is the style, 12 Pushed Color,
    // 14 Initial Value, and 15 and 16 have no choices.
    ASSERT_EQ(choices.size(), 17);
    EXPECT_EQ(choices[6], (QStringList{"PUSHBUTTON_STYLE_0", "PUSHBUTTON_STYLE_1", "PUSHBUTTON_STYLE_2",
                                       "PUSHBUTTON_STYLE_3"}));
    EXPECT_EQ(choices[12], ColorNames());
    EXPECT_EQ(choices[14], (QStringList{"TRUE", "FALSE"}));
    EXPECT_TRUE(choices[15].isEmpty() && choices[16].isEmpty());
    // Style words are read in any case, and style 4 has no word.
    EXPECT_EQ(PushButtonStyleFromText("pushbutton_style_3"), 3);
    EXPECT_EQ(PushButtonStyleToText(4), "");
}

TEST_F(PushButtonTest, TheLooksFollowTheValue) {
    push->SetPCSize(600, 400);
    // An off colour of 15 makes the popped caption background the button text colour.
    push->SetKiroOffColor(15);
    // Plain and popped: the caption on the popped colour, in white.
    EXPECT_FALSE(push->Border().visible);
    EXPECT_TRUE(push->Opaque());
    EXPECT_EQ(push->CaptionBackColor(), ButtonText());
    EXPECT_EQ(push->CaptionTextColor(), QColor(Qt::white));
    // Pushed on white: button-text coloured text.
    push->SetKiroOnColor(0);
    push->SetKiroControlValue(true);
    EXPECT_EQ(push->CaptionBackColor(), QColor(Qt::white));
    EXPECT_EQ(push->CaptionTextColor(), ButtonText());

    // Framed: the border from 20 in to the right and bottom edges, in the value colour.
    push->SetKiroOnColor(11);
    push->SetKiroControlSubType(1);
    EXPECT_TRUE(push->Border().visible);
    EXPECT_FALSE(push->Border().rounded);
    // The border starts 20 in from the left and top and reaches the right and bottom edges: 600 by
    // 400 gives 580 by 380.
    EXPECT_EQ(push->Border().rect, QRectF(20, 20, 580, 380));
    // On colour 11 gives a border background of mid grey, and the caption text turns white.
    EXPECT_EQ(push->Border().back, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(push->CaptionTextColor(), QColor(Qt::white));
    EXPECT_TRUE(push->Opaque());

    // Rounded: transparent around a rounded border.
    push->SetKiroControlSubType(2);
    EXPECT_TRUE(push->Border().rounded);
    // The rounded style is drawn transparent around the border.
    EXPECT_FALSE(push->Opaque());
    EXPECT_EQ(push->CaptionBackColor(), QColor(0x80, 0x80, 0x80));

    // Tab: the border runs on below the control, a bar closes it while pushed.
    push->SetKiroControlSubType(3);
    // The Tab border is 1380 high, so it runs 1000 past the 400-high control.
    EXPECT_EQ(push->Border().rect, QRectF(20, 20, 580, 1380));
    EXPECT_TRUE(push->BottomBar().visible);
    // The bar sits 30 in from each side and 30 from the bottom: 600 - 60 = 540 wide, at y 400 - 30
    // = 370.
    EXPECT_EQ(push->BottomBar().rect, QRectF(30, 370, 540, 30));
    EXPECT_TRUE(push->BottomBar().border);
    EXPECT_EQ(push->CaptionBackColor(), QColor(Qt::white));
    push->SetKiroControlValue(false);
    // The bar's border shows only while pushed.
    EXPECT_FALSE(push->BottomBar().border);
    push->SetPCSize(50, 400);
    // At width 50 the bar takes the full 50 rather than 50 - 60.
    EXPECT_EQ(push->BottomBar().rect.width(), 50);
    push->SetPCSize(100, 400);
    EXPECT_EQ(push->BottomBar().rect, QRectF(30, 370, 40, 30));
    push->SetKiroControlSubType(0);
    EXPECT_FALSE(push->BottomBar().visible);
}

TEST_F(PushButtonTest, TheCaptionIsPlacedByTheAlignmentAtTheNextRedraw) {
    // The caption is centred by default: on 4000 it starts at 2000 minus half its width.
    push->SetPCSize(4000, 400);
    const double width = TextWidth("PushButton Text");
    EXPECT_EQ(push->CaptionRect().left(), 2000 - width / 2);
    EXPECT_EQ(push->CaptionRect().center().y(), 200);

    // The text and the alignment alone wait for the next redraw.
    push->SetKiroControlText("Go");
    push->SetKiroTextAlignment(2);
    EXPECT_EQ(push->CaptionText(), "PushButton Text");
    EXPECT_EQ(push->CaptionRect().left(), 2000 - width / 2);
    // Setting the value redraws, which picks up both the waiting text and the alignment. Right
    // alignment puts the caption 40 in from the right edge.
    push->SetKiroControlValue(false);
    EXPECT_EQ(push->CaptionText(), "Go");
    EXPECT_EQ(push->CaptionRect().left(), 4000 - TextWidth("Go") - 40);

    struct Case {
        int alignment;
        double controlWidth;
        double left;
    };
    const double goWidth = TextWidth("Go");
    // Left alignment sits 40 in. Right alignment on a width of 30 clamps to 0 instead of going
    // negative. Centring on a control narrower than the text falls back to 40. Centring on 500
    // gives 250 minus half the text width.
    for (const Case& c : {Case{0, 2000, 40}, Case{2, 30, 0}, Case{1, goWidth - 1, 40}, Case{1, 500, 250 - goWidth / 2}}) {
        push->SetKiroTextAlignment(c.alignment);
        push->SetPCSize(c.controlWidth, 400);
        EXPECT_DOUBLE_EQ(push->CaptionRect().left(), c.left) << c.alignment << " " << c.controlWidth;
    }
}

TEST_F(PushButtonTest, RadiusAndGroupIdKeepToSixteenBits) {
    push->SetKiroRadius(0);
    push->SetKiroGroupID(32767);
    // Both -1 and 32768 are refused for both values. Each refusal shows a message and keeps the
    // old value.
    for (long long bad : {-1LL, 32768LL}) {
        push->SetKiroRadius(bad);
        push->SetKiroGroupID(bad);
    }
    EXPECT_EQ(push->KiroRadius(), 0);
    EXPECT_EQ(push->KiroGroupID(), 32767);
    EXPECT_EQ(Shown(), QStringList({"[KiroRadius] Invalid button radius", "[KiroGroupID] Invalid checkbox group ID",
                                    "[KiroRadius] Invalid button radius", "[KiroGroupID] Invalid checkbox group ID"}));
}

TEST_F(PushButtonTest, PropertyRowsAndTheirRefusals) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, QVariant>> rows;
        QStringList shown;
    };
    // The cases run in turn on one button. Unlike the popup trigger's row, this radius row refuses
    // 0.
    const Case cases[] = {
        {"group id 3", {{16, 3}}, {}},
        {"group id negative", {{16, -1}}, {"[KiroGroupID] Invalid checkbox group ID"}},
        {"group id not a number", {{16, "x"}}, {"[KiroGroupID] Invalid checkbox group ID"}},
        {"group id beyond 16 bits", {{16, 32768}}, {"[KiroGroupID] Invalid checkbox group ID"}},
        {"radius zero", {{15, 0}}, {"[KiroRadius] Invalid button radius"}},
        {"radius beyond 16 bits", {{15, 32768}}, {"[KiroRadius] Invalid button radius"}},
        {"width too wide", {{4, 161}}, {"[KiroWidth] Invalid width value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Edit(*push, c.rows));
        EXPECT_EQ(Shown(), c.shown);
    }
    // Of the group id cases, only 3 was applied; the radius stays at its first value of 2.
    EXPECT_EQ(push->KiroGroupID(), 3);
    EXPECT_EQ(push->KiroRadius(), 2);

    // Pushed in the framed look: caption and border repaint before the edit returns.
    push->SetPCSize(600, 400);
    // GREY1 as the pushed colour gives the light grey seen on both the caption and the border.
    ASSERT_TRUE(Edit(*push, {{6, "PUSHBUTTON_STYLE_1"}, {7, "On"}, {12, "COLOR_GREY1"}, {13, "COLOR_BLACK"},
                             {14, "TRUE"}, {15, 5}}));
    EXPECT_TRUE(push->KiroControlValue());
    EXPECT_EQ(push->CaptionText(), "On");
    EXPECT_EQ(push->CaptionBackColor(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(push->Border().back, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(push->KiroRadius(), 5);
    EXPECT_EQ(push->KiroOffColorWord(), "COLOR_BLACK");

    // A radius of 0 is refused by the row on every edit; the text is applied.
    push->SetKiroRadius(0);
    ASSERT_TRUE(Edit(*push, {{7, "Text alone"}}));
    EXPECT_EQ(Shown(), QStringList{"[KiroRadius] Invalid button radius"});
    EXPECT_EQ(push->KiroRadius(), 0);
    EXPECT_EQ(push->KiroControlText(), "Text alone");

    // Height first, then the width.
    holder.events.clear();
    // The height is applied first, so the first Resized event already carries the new height of
    // 21.
    ASSERT_TRUE(Edit(*push, {{4, 20}, {5, 21}}));
    EXPECT_EQ(holder.Names(), QStringList({"Resized", "Resized"}));
    EXPECT_EQ(holder.events[0].args, (std::vector<double>{16, 21}));
}

TEST_F(PushButtonTest, LoadedValuesBringTheGroupIdBack) {
    // The lower case "true" reads as pushed. GREY2 and GREY1 load as the on and off colours 11 and
    // 7.
    ASSERT_TRUE(push->SetFromResText(PushValues(6, "true", 9)));
    EXPECT_EQ(push->KiroName(), "PUSH_3");
    EXPECT_EQ(push->KiroControlSubType(), 2);
    EXPECT_EQ(push->KiroControlText(), "Tab");
    EXPECT_EQ(push->KiroEnableWord(), "TRUE");
    EXPECT_EQ(push->KiroActiveWord(), "FALSE");
    EXPECT_EQ(push->KiroRadius(), 6);
    EXPECT_EQ(push->KiroOnColor(), 11);
    EXPECT_EQ(push->KiroOffColor(), 7);
    EXPECT_TRUE(push->KiroControlValue());
    EXPECT_EQ(push->KiroGroupID(), 9);
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"Moved", {30, 40}}, {"Resized", {60, 24}}}));

    // Values without the group id element leave the group id; another value word is popped.
    auto other = Make<ctlKiroPushButton>(ObjType::PushButton);
    other->SetKiroGroupID(4);
    // A value word other than TRUE, here "PUSHED", reads as popped.
    ASSERT_TRUE(other->SetFromResText(PushValues(6, "PUSHED", QVariant())));
    EXPECT_EQ(other->KiroGroupID(), 4);
    EXPECT_FALSE(other->KiroControlValue());
    EXPECT_TRUE(Shown().isEmpty());

    // A radius or group id beyond 16 bits cannot be applied.
    for (const QVariantList& values : {PushValues(40000, "TRUE", 1), PushValues(1, "TRUE", 70000)}) {
        auto failing = Make<ctlKiroPushButton>(ObjType::PushButton);
        EXPECT_FALSE(failing->SetFromResText(values));
    }
    EXPECT_EQ(Shown(), QStringList(2, "[PushButton - SetFromResText] Error"));
    auto shaped = Make<ctlKiroPushButton>(ObjType::PushButton);
    // One value past the group id does not fit the expected shape, so this fails without a
    // message.
    EXPECT_FALSE(shaped->SetFromResText(PushValues(1, "TRUE", 1) + QVariantList{1}));
    EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
