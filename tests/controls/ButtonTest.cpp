// The button: its first values, its two looks and colours, its radius, its
// property rows and the values it is loaded from.

#include <QKeyEvent>
#include <QPalette>

#include "ControlsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "objects/controls/ctlKiroButton.h"

using namespace controls_test;

namespace {

// Each test starts from a fresh button built through Make with the Button kind and renamed
// BUTTON_1, so the defaults checked below are those of a button nobody has edited.
class ButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        button = Make<ctlKiroButton>(ObjType::Button);
        button->SetKiroName("BUTTON_1");
    }
    std::unique_ptr<ctlKiroButton> button;
};

// Builds loader values for a button named BUTTON_7 at (10, 20), 50 by 16. After the two head
// entries from ResValues come style, text and alignment, then the Enabled/Active/Visible flags at
// index 5, the radius at index 6 and the clicked/unclicked colour pair at index 7. The shape tests
// below replace or cut entries at these places.
QVariantList ButtonValues(const QVariant& radius, const QString& onColor = "COLOR_BLACK",
                          const QString& offColor = "COLOR_WHITE") {
    return kinds_test::ResValues("BUTTON_7", 10, 20, 50, 16,
                                 {"BUTTON_STYLE_0", "Go", "RIGHT", QVariantList{"FALSE", "TRUE", "FALSE"}, radius,
                                  QVariantList{onColor, offColor}});
}

TEST_F(ButtonTest, ANewButtonHasItsFirstValuesAndRows) {
    EXPECT_EQ(button->KiroObjectType(), KiroType::CONTROL);
    EXPECT_EQ(button->KiroControlStyle(), ControlStyle::BUTTON);
    EXPECT_EQ(button->ObjectTypeCode(), ObjType::Button);
    EXPECT_EQ(button->KiroRelatedTableID(), 65535);
    EXPECT_TRUE(button->ResizeOK());
    PropertyList list;
    button->GetPropertyList(list);
    // Fourteen rows, numbered from 1 as the list's rows are.
    ASSERT_EQ(list.UBoundRows(), 14);
    const QStringList captions = {"Name",    "X Pos",  "Y Pos",   "Width",  "Height",        "Button Style",
                                  "Text",    "Text Alignment", "Enabled", "Active", "Visible", "Radius",
                                  "Clicked Color", "Unclicked Color"};
    const QVariantList values = {"BUTTON_1", 0, 0, 46, 20, "BUTTON_STYLE_1", "Button Text", "CENTRE",
                                 "TRUE", "TRUE", "TRUE", 2, "COLOR_BLACK", "COLOR_WHITE"};
    for (int r = 1; r <= 14; ++r) {
        EXPECT_EQ(list.Caption(r), captions[r - 1]) << r;
        EXPECT_EQ(list.Value(r), values[r - 1]) << r;
        // Rows 1 to 5, 7 and 12 (name, position, size, text and radius) expect edit kind 0 and
        // every other row kind 1; row 6, for instance, gives 1.
        EXPECT_EQ(list.EditKindOf(r).toInt(), r == 1 || (r >= 2 && r <= 5) || r == 7 || r == 12 ? 0 : 1) << r;
    }
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Button, choices));
    // The choice list has one entry more than the rows, so index r serves row r: 6 is Button
    // Style, 8 Text Alignment, 11 Visible and 14 Unclicked Color, while 12 (Radius) offers
    // nothing.
    ASSERT_EQ(choices.size(), 15);
    EXPECT_EQ(choices[6], (QStringList{"BUTTON_STYLE_0", "BUTTON_STYLE_1"}));
    EXPECT_EQ(choices[8], (QStringList{"LEFT", "CENTRE", "RIGHT"}));
    EXPECT_EQ(choices[11], (QStringList{"TRUE", "FALSE"}));
    EXPECT_EQ(choices[14], (QStringList{"COLOR_BLACK", "COLOR_GREY2", "COLOR_GREY1", "COLOR_WHITE"}));
    EXPECT_TRUE(choices[12].isEmpty());
    // The style word is matched whatever its case, and a style number past the two known ones
    // turns into an empty word.
    EXPECT_EQ(ButtonStyleFromText("button_style_1"), 1);
    EXPECT_EQ(ButtonStyleToText(2), "");
}

TEST_F(ButtonTest, TheLooksPlaceBodyAndCaption) {
    struct Case {
        int style;
        double width, height;
        QRectF body, caption;
    };
    // The caption keeps a height of 375 and its top is (height − 375) / 2, so 400 gives 12.5, 500
    // gives 62.5 and 15 gives −180. The framed style (1) insets the body by 10 on each side, so
    // 400 by 600 becomes 380 by 580 at (10, 10). A side the inset would leave with no size, such
    // as width 20 or height 15, keeps its full size. The framed caption starts at x 60 instead of
    // 50, and in the wide cases its width is the body width less 100 (300→200, 380→280).
    const Case cases[] = {
        {0, 60, 400, {0, 0, 60, 400}, {50, 12.5, 60, 375}},
        {0, 300, 500, {0, 0, 300, 500}, {50, 62.5, 200, 375}},
        {1, 20, 400, {10, 10, 20, 380}, {60, 12.5, 0, 375}},
        {1, 120, 15, {10, 10, 100, 15}, {60, -180, 0, 375}},
        {1, 400, 600, {10, 10, 380, 580}, {60, 112.5, 280, 375}},
    };
    for (const Case& c : cases) {
        button->SetKiroControlSubType(c.style);
        button->SetPCSize(c.width, c.height);
        EXPECT_EQ(button->BodyFramed(), c.style == 1);
        EXPECT_EQ(button->BodyRect(), c.body) << c.style << " " << c.width;
        EXPECT_EQ(button->CaptionRect(), c.caption) << c.style << " " << c.width;
        EXPECT_TRUE(button->AllowRedraw());
    }
    // Choosing the plain style in the grid redraws at once.
    button->SetPCSize(400, 600);
    // Row 6 takes the style word, and the body at once fills the whole 400 by 600 again without a
    // further call.
    ASSERT_TRUE(Edit(*button, {{6, "BUTTON_STYLE_0"}}));
    EXPECT_EQ(button->BodyRect(), QRectF(0, 0, 400, 600));
}

TEST_F(ButtonTest, TheUnclickedColourPaintsBodyAndCaption) {
    struct Case {
        int level;
        QString word;
        QColor fill, text;
    };
    const QColor nearBlack(0x0F, 0, 0);
    // The cases run in order on one button, so level 3, which is no grey level, leaves the grey2
    // set by the case before. Black fills with the palette's button-text colour and writes white;
    // white and grey1 write the near-black text colour.
    const Case cases[] = {{11, "COLOR_GREY2", QColor(0x80, 0x80, 0x80), Qt::white},
                          {3, "COLOR_GREY2", QColor(0x80, 0x80, 0x80), Qt::white},  // no grey level: nothing changes
                          {7, "COLOR_GREY1", QColor(0xC0, 0xC0, 0xC0), nearBlack},
                          {15, "COLOR_BLACK", QPalette().color(QPalette::ButtonText), Qt::white},
                          {0, "COLOR_WHITE", Qt::white, nearBlack}};
    for (const Case& c : cases) {
        button->SetKiroOffColor(c.level);
        EXPECT_EQ(button->KiroOffColorWord(), c.word) << c.level;
        EXPECT_EQ(button->BodyFill(), c.fill) << c.level;
        EXPECT_EQ(button->CaptionTextColor(), c.text) << c.level;
    }
    // 4 is not a grey level either, so the clicked colour keeps its first value 15, the level that
    // reads as COLOR_BLACK above.
    button->SetKiroOnColor(4);
    EXPECT_EQ(button->KiroOnColor(), 15);
    button->SetKiroOnColor(7);
    EXPECT_EQ(button->KiroOnColorWord(), "COLOR_GREY1");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ButtonTest, TheRadiusKeepsToWhatTheBlockReadsBack) {
    // The setter takes the whole range from 0 to 32767, both ends included.
    for (long long radius : {0LL, 32767LL}) {
        button->SetKiroRadius(radius);
        EXPECT_EQ(button->KiroRadius(), radius);
    }
    // Each of the three refused values leaves the last accepted 32767 and shows its own message,
    // hence three identical lines.
    for (long long radius : {-1LL, 32768LL, 70000LL}) button->SetKiroRadius(radius);
    EXPECT_EQ(button->KiroRadius(), 32767);
    EXPECT_EQ(Shown(), QStringList(3, "[KiroRadius] Invalid button radius"));
}

TEST_F(ButtonTest, PropertyRowsAndTheirRefusals) {
    holder.takenNames = {"TAKEN"};
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, QVariant>> rows;
        QStringList shown;
        QStringList events;
    };
    // All cases edit the same button. Refused names get no message unless the name is taken. An x
    // of 160 is refused yet still reports a move. The width-then-height pair within range is taken
    // silently with one resize per row. A radius of 0, which the setter accepts, is refused by the
    // row.
    const Case cases[] = {
        {"name in use", {{1, "TAKEN"}}, {"[] Object name must be unique"}, {}},
        {"name not valid", {{1, "9lives"}}, {}, {}},
        {"empty name", {{1, ""}}, {}, {}},
        {"x out of range", {{2, 160}}, {"[KiroBoundsX] Invalid value"}, {"Moved"}},
        {"y not a number", {{3, "abc"}}, {}, {}},
        {"width too wide", {{4, 161}}, {"[KiroWidth] Invalid width value"}, {}},
        {"height negative", {{5, -1}}, {"[KiroHeight] Invalid height value"}, {}},
        {"height then width", {{4, 160}, {5, 30}}, {}, {"Resized", "Resized"}},
        {"radius zero", {{12, 0}}, {"[KiroRadius] Invalid button radius"}, {}},
        {"radius not a number", {{12, "wide"}}, {"[KiroRadius] Invalid button radius"}, {}},
        {"radius beyond 16 bits", {{12, 40000}}, {"[KiroRadius] Invalid button radius"}, {}},
        {"text with a comment mark", {{7, "a//b"}}, {"[KiroControlText] Invalid value"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects only its own messages from Shown(), while the holder's events are
        // cleared by hand after the check.
        ASSERT_TRUE(Edit(*button, c.rows));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(holder.Names(), c.events);
        holder.events.clear();
    }
    // After all the refusals, the name, radius and text still hold their first values.
    EXPECT_EQ(button->KiroName(), "BUTTON_1");
    EXPECT_EQ(button->KiroRadius(), 2);
    EXPECT_EQ(button->KiroControlText(), "Button Text");

    // Height first, then the width with the height the button holds then.
    holder.sizeWindowOnResized = true;
    // PC size is given in scaled units, so 46 and 20 times Scale() leave the design size at 46 by
    // 20 before the edit.
    button->SetPCSize(46 * button->Scale(), 20 * button->Scale());
    ASSERT_TRUE(Edit(*button, {{4, 60}, {5, 30}}));
    // Height 30 is applied first with the width still 46, then width 60 with the height now 30.
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"Resized", {46, 30}}, {"Resized", {60, 30}}}));

    // Every word row is applied on every edit; a fraction rounds half to even.
    ASSERT_TRUE(Edit(*button, {{1, "Button_1"}, {2, 12.5}, {7, "Hello"}, {8, "right"}, {9, "false"},
                               {10, "no"}, {11, "TRUE"}, {12, 7}, {13, "COLOR_GREY1"}, {14, "color_grey2"}}));
    EXPECT_EQ(button->KiroName(), "Button_1");
    EXPECT_EQ(button->KiroBoundsX(), 12);
    EXPECT_EQ(button->KiroControlText(), "Hello");
    EXPECT_EQ(button->KiroTextAlignmentWord(), "RIGHT");
    EXPECT_EQ(button->KiroEnableWord(), "FALSE");
    EXPECT_EQ(button->KiroActiveWord(), "FALSE");
    EXPECT_EQ(button->KiroVisibleWord(), "TRUE");
    EXPECT_EQ(button->KiroRadius(), 7);
    EXPECT_EQ(button->KiroOnColorWord(), "COLOR_GREY1");
    EXPECT_EQ(button->KiroOffColorWord(), "COLOR_GREY2");
    EXPECT_TRUE(Shown().isEmpty());

    // A radius of 0 (a file may hold one) is refused by the row on every edit.
    button->SetKiroRadius(0);
    ASSERT_TRUE(Edit(*button, {{7, "Only the text"}}));
    EXPECT_EQ(Shown(), QStringList{"[KiroRadius] Invalid button radius"});
    EXPECT_EQ(button->KiroRadius(), 0);
    EXPECT_EQ(button->KiroControlText(), "Only the text");

    // A list of 13 rows rather than 14 is refused without a message.
    PropertyList wrong(3, 13);
    EXPECT_FALSE(button->SetPropertyList(wrong));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ButtonTest, LoadedValuesAreAppliedThenReportedOnce) {
    // The off colour is given in lower case and still read. Alignment RIGHT becomes 2, and the
    // grey2 level 11 paints the body grey with white text, as in the colour test. The move and the
    // resize are each reported once.
    ASSERT_TRUE(button->SetFromResText(ButtonValues(9, "COLOR_GREY1", "color_grey2")));
    EXPECT_EQ(button->KiroName(), "BUTTON_7");
    EXPECT_EQ((QVector<int>{button->KiroBoundsX(), button->KiroBoundsY(), button->KiroWidth(), button->KiroHeight()}),
              (QVector<int>{10, 20, 50, 16}));
    EXPECT_EQ(button->KiroObjectID(), 0);  // ids are given anew after loading
    EXPECT_EQ(button->KiroControlSubType(), 0);
    EXPECT_EQ(button->KiroControlText(), "Go");
    EXPECT_EQ(button->KiroTextAlignment(), 2);
    EXPECT_EQ((QVector<bool>{button->KiroEnable(), button->KiroActive(), button->KiroVisible()}),
              (QVector<bool>{false, true, false}));
    EXPECT_EQ(button->KiroRadius(), 9);
    EXPECT_EQ(button->KiroOnColor(), 7);
    EXPECT_EQ(button->KiroOffColor(), 11);
    EXPECT_EQ(button->BodyFill(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(button->CaptionTextColor(), QColor(Qt::white));
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"Moved", {10, 20}}, {"Resized", {50, 16}}}));
    EXPECT_TRUE(Shown().isEmpty());

    // A negative radius is refused by its let and the button loads on.
    auto negative = Make<ctlKiroButton>(ObjType::Button);
    // A radius of −3 is refused by SetKiroRadius with its usual message, the default 2 stays, and
    // the load still returns true.
    ASSERT_TRUE(negative->SetFromResText(ButtonValues(-3)));
    EXPECT_EQ(negative->KiroRadius(), 2);
    EXPECT_EQ(Shown(), QStringList{"[KiroRadius] Invalid button radius"});
}

TEST_F(ButtonTest, LoadedValuesThatCannotBeAppliedFail) {
    // A radius beyond 16 bits: the values before it stay, the colours do not come.
    ASSERT_FALSE(button->SetFromResText(ButtonValues(40000, "COLOR_GREY1", "COLOR_GREY2")));
    EXPECT_EQ(Shown(), QStringList{"[Button - SetFromResText] Error"});
    EXPECT_EQ(button->KiroControlText(), "Go");
    EXPECT_EQ(button->KiroOffColor(), 0);
    EXPECT_TRUE(holder.events.empty());

    // Values of another shape change nothing and say nothing.
    const QVariantList good = ButtonValues(2);
    // These four lists differ from a good one in shape only: seven entries without the colours,
    // nine entries, a single colour, or two flags instead of three.
    QVariantList oneColour = good;
    oneColour[7] = QVariantList{"COLOR_BLACK"};
    QVariantList twoFlags = good;
    twoFlags[5] = QVariantList{"TRUE", "TRUE"};
    auto fresh = Make<ctlKiroButton>(ObjType::Button);
    for (const QVariantList& values : {good.mid(0, 7), good + QVariantList{1}, oneColour, twoFlags})
        EXPECT_FALSE(fresh->SetFromResText(values));
    EXPECT_EQ(fresh->KiroControlText(), "Button Text");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ButtonTest, TheCaptionPassesItsMouseOnInItsOwnCoordinates) {
    QGraphicsScene scene;
    scene.addItem(button.get());
    button->SetKiroControlSubType(0);
    // With height 600 the caption's top is (600 − 375) / 2 = 112.5 and its left is 50, as in the
    // looks test.
    button->SetPCSize(1000, 600);  // caption at (50, 112.5)
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMousePress, Qt::LeftButton, {150, 200});
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMouseMove, Qt::LeftButton, {150, 590});
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, {150, 590});
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {10, 10});
    // The left-button events arrive shifted by the caption's origin: (150, 200) becomes (100,
    // 87.5) and (150, 590) becomes (100, 477.5). The right press at (10, 10) comes as sent and
    // opens no popup. The first field is 1 for the left button and 2 for the right.
    EXPECT_EQ(TakeHolderEvents(), (std::vector<Event>{{"MouseDown", {1, 0, 100, 87.5}},
                                                      {"MouseMove", {1, 0, 100, 477.5}},
                                                      {"MouseUp", {1, 0, 100, 477.5}},
                                                      {"MouseDown", {2, 0, 10, 10}}}));
    EXPECT_TRUE(platform.ui.popups.empty());
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Delete sent to the button is reported to the holder as a Deleted event.
    scene.sendEvent(button.get(), &del);
    EXPECT_EQ(holder.Names(), QStringList{"Deleted"});
    // A QGraphicsScene deletes the items it still holds when it is destroyed, and the unique_ptr
    // also owns the button, so the item is taken out first.
    scene.removeItem(button.get());
}

}  // namespace
