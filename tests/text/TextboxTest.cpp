// The textbox: its members, its three styles, its property rows and its
// values from a file.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroTextbox.h"

using namespace kinds_test;

namespace {

// Each test gets a fresh textbox named TEXTBOX_1 that reports to the fixture's holder.
class TextboxTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        textbox.reset(static_cast<ctlKiroTextbox*>(CreateKindInstance(ObjType::Textbox)));
        textbox->SetHolder(&holder);
        textbox->SetKiroName(QStringLiteral("TEXTBOX_1"));
    }

    // Reads the textbox's current rows; the tests edit a copy and hand it back.
    PropertyList Rows() {
        PropertyList list;
        textbox->GetPropertyList(list);
        return list;
    }

    // Builds a value list as a file would give it: the name TEXTBOX_9, x 10, y 20, width 60,
    // height 30, then the rest.
    static QVariantList Values(const QVariantList& rest) {
        return ResValues(QStringLiteral("TEXTBOX_9"), 10, 20, 60, 30, rest);
    }
    // Six flags in member order: Active, Enable, Dirty, Highlight, Insert Point Visible, Visible.
    // The lowercase "true" reads as true, as the file test below shows.
    static QVariantList Flags() { return {"FALSE", "TRUE", "true", "FALSE", "TRUE", "FALSE"}; }

    std::unique_ptr<ctlKiroTextbox> textbox;
};

TEST_F(TextboxTest, ANewTextboxShowsItsTextAndDotsPlainInTheSmallFont) {
    EXPECT_EQ(FindKind(ObjType::Textbox)->prefix, "TEXTBOX_");
    EXPECT_EQ(textbox->KiroObjectType(), KiroType::TEXTBOX);
    EXPECT_EQ(textbox->KiroWidth(), 43);
    EXPECT_EQ(textbox->KiroHeight(), 36);
    EXPECT_EQ(textbox->KiroText(), "Textbox Text");
    // The caption is the text followed by 100 dots.
    EXPECT_EQ(textbox->Caption(), "Textbox Text" + QString(100, QLatin1Char('.')));
    EXPECT_EQ(textbox->KiroTextboxStyleWord(), "TEXTBOX_STYLE_0");
    EXPECT_EQ(textbox->KiroBacklineWord(), "DOT_LINE");
    EXPECT_EQ(textbox->KiroFontWord(), "SMALL_FONT");
    EXPECT_EQ(textbox->LabelPointSize(), 14);
    EXPECT_EQ(textbox->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(textbox->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(textbox->KiroMaxNumChars(), 256);
    EXPECT_EQ(textbox->KiroLeftCharPos(), 0);
    EXPECT_EQ(textbox->KiroRightCharPos(), -1);
    // A new textbox's related table id is 65535.
    EXPECT_EQ(textbox->KiroRelatedTableID(), 65535);
    EXPECT_TRUE(textbox->KiroVisible() && textbox->KiroEnable() && textbox->KiroActive());
    EXPECT_FALSE(textbox->KiroDirty() || textbox->KiroHighlight() || textbox->KiroInsertPointVisible());
    EXPECT_FALSE(textbox->FrameVisible());
    EXPECT_FALSE(textbox->ShadowVisible());
    // The plain style puts the label at (30, 10); its size of 65255 by 350 stays the same for
    // every style and size below.
    EXPECT_EQ(textbox->LabelRect(), QRectF(30, 10, 65255, 350));

    textbox->SetKiroText(QString());
    EXPECT_EQ(textbox->Caption(), QString(100, QLatin1Char('.')));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextboxTest, LayoutPlacesFrameShadowAndLabelByStyleAndSize) {
    struct Case {
        int style;
        double width, height;
        bool shadow;
        QRectF shadowRect;
        bool frame;
        QRectF frameRect;
        QPointF label;
    };
    // Style 1 insets the frame by 10 on each side: 1000 by 500 gives 980 by 480 and 41 by 41 gives
    // 21 by 21, but 40 by 30 keeps a frame of the full 40 by 30. Style 2 adds a shadow at the
    // origin, 100 smaller each way, and a frame at (50, 50), 70 smaller: 1000 by 500 gives 900 by
    // 400 and 930 by 430, while 100 by 71 keeps a full shadow and a 30 by 1 frame.
    const Case cases[] = {
        {0, 1000, 500, false, {}, false, {}, {30, 10}},
        {1, 1000, 500, false, {}, true, {10, 10, 980, 480}, {50, 100}},
        {1, 41, 41, false, {}, true, {10, 10, 21, 21}, {50, 100}},
        {1, 40, 30, false, {}, true, {10, 10, 40, 30}, {50, 100}},
        {2, 1000, 500, true, {0, 0, 900, 400}, true, {50, 50, 930, 430}, {70, 100}},
        {2, 100, 71, true, {0, 0, 100, 71}, true, {50, 50, 30, 1}, {70, 100}},
    };
    for (const Case& c : cases) {
        // The style is set before the size so that SetPCSize lays it out.
        textbox->SetKiroTextboxStyle(c.style);
        textbox->SetPCSize(c.width, c.height);
        SCOPED_TRACE(c.style);
        EXPECT_EQ(textbox->ShadowVisible(), c.shadow);
        if (c.shadow) {
            EXPECT_EQ(textbox->ShadowRect(), c.shadowRect);
        }
        EXPECT_EQ(textbox->FrameVisible(), c.frame);
        if (c.frame) {
            EXPECT_EQ(textbox->FrameRect(), c.frameRect);
        }
        EXPECT_EQ(textbox->LabelRect(), QRectF(c.label, QSizeF(65255, 350)));
    }
}

TEST_F(TextboxTest, TheStyleShowsAtTheNextLayoutAndTheFontSizesTheLabel) {
    // Setting the style alone does not lay out, so the frame stays hidden.
    textbox->SetKiroTextboxStyle(1);
    EXPECT_FALSE(textbox->FrameVisible());
    textbox->SetKiroFont(5);  // keeps the font, still lays out
    EXPECT_EQ(textbox->KiroFontWord(), "SMALL_FONT");
    EXPECT_TRUE(textbox->FrameVisible());
    // The medium font makes the label 475 high at 19 points; the small font brings back a height
    // of 350.
    textbox->SetKiroFont(1);
    EXPECT_EQ(textbox->LabelRect().height(), 475);
    EXPECT_EQ(textbox->LabelPointSize(), 19);
    textbox->SetKiroFont(0);
    EXPECT_EQ(textbox->LabelRect().height(), 350);

    // Style 3 has no word, and the textbox reports 0 for it.
    textbox->SetKiroTextboxStyle(3);
    EXPECT_EQ(textbox->KiroTextboxStyleWord(), "");
    EXPECT_EQ(textbox->KiroTextboxStyle(), 0);
    // Words are matched regardless of case; a word with no style gives 0, and a style with no word
    // gives an empty string.
    EXPECT_EQ(TextboxStyleFromText("textbox_style_2"), 2);
    EXPECT_EQ(TextboxStyleFromText("TEXTBOX_STYLE_3"), 0);
    EXPECT_EQ(TextboxStyleToText(2), "TEXTBOX_STYLE_2");
    EXPECT_EQ(TextboxStyleToText(-1), "");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextboxTest, SettersRefuseOrIgnoreWhatTheyCannotHold) {
    // A layout whose width comes out over 160 pixels keeps the old width.
    textbox->SetPCSize(161 * textbox->Scale(), 36 * textbox->Scale());
    EXPECT_EQ(textbox->KiroWidth(), 43);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(Titles(), QStringList{""});
    platform.ui.messages.clear();

    // A negative limit is refused with a message and leaves 256; 0 is accepted.
    textbox->SetKiroMaxNumChars(-1);
    EXPECT_EQ(textbox->KiroMaxNumChars(), 256);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    textbox->SetKiroMaxNumChars(0);
    EXPECT_EQ(textbox->KiroMaxNumChars(), 0);
    platform.ui.messages.clear();

    // These values are dropped without a message, so the defaults remain.
    textbox->SetKiroBackline(3);
    textbox->SetKiroFontColor(3);
    textbox->SetKiroBackColor(12);
    EXPECT_EQ(textbox->KiroBacklineWord(), "DOT_LINE");
    EXPECT_EQ(textbox->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(textbox->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_TRUE(Messages().isEmpty());

    // A CRLF, a double slash, a trailing space and a euro sign are each refused with "Invalid
    // value" titled "KiroText", and the text stays unchanged; leading spaces and '=' are accepted.
    for (const QString& text : {QStringLiteral("two\r\nlines"), QStringLiteral("see //here"),
                                QStringLiteral("trailing "), QStringLiteral("\u20ac")}) {
        textbox->SetKiroText(text);
        EXPECT_EQ(textbox->KiroText(), "Textbox Text");
    }
    EXPECT_EQ(Messages(), QStringList(4, QStringLiteral("Invalid value")));
    EXPECT_EQ(Titles(), QStringList(4, QStringLiteral("KiroText")));
    textbox->SetKiroText(QStringLiteral("  a = b"));
    EXPECT_EQ(textbox->KiroText(), "  a = b");
}

TEST_F(TextboxTest, PropertyListHasTwentyThreeRowsAndChoiceLists) {
    const PropertyList list = Rows();
    // Three columns hold the caption, the edit kind and the value; the 23 rows count from 1.
    ASSERT_EQ(list.UBoundColumns(), 3);
    ASSERT_EQ(list.UBoundRows(), 23);
    const struct {
        QString caption;
        int kind;
        QVariant value;
    } rows[] = {
        {"Name", 0, "TEXTBOX_1"},
        {"X Pos", 0, 0},
        {"Y Pos", 0, 0},
        {"Width", 0, 43},
        {"Height", 0, 36},
        {"Text", 0, "Textbox Text"},
        {"Textbox Style", 1, "TEXTBOX_STYLE_0"},
        {"Baseline Type", 1, "DOT_LINE"},
        {"Font", 1, "SMALL_FONT"},
        {"Font Color", 1, "COLOR_BLACK"},
        {"Background Color", 1, "COLOR_WHITE"},
        {"Max Num Chars Allowed", 0, 256},
        {"Left Char Pos", 0, 0},
        {"Right Char Pos", 0, -1},
        {"Insert Point Char Pos", 0, 0},
        {"Highlight Start Pos", 0, 0},
        {"Highlight End Pos", 0, 0},
        {"Active", 1, "TRUE"},
        {"Enabled", 1, "TRUE"},
        {"Modified Flag", 1, "FALSE"},
        {"Show Highlight", 1, "FALSE"},
        {"Show Insert Point", 1, "FALSE"},
        {"Visible", 1, "TRUE"},
    };
    for (int r = 1; r <= 23; ++r) {
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption) << r;
        // Kind 1 marks the rows offered a choice list, and kind 0 the rows typed freely.
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind) << r;
        EXPECT_EQ(list.Value(r).toString(), rows[r - 1].value.toString()) << r;
    }

    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Textbox, choices));
    // The choices are indexed by row, so of the 24 entries index 0 is unused.
    ASSERT_EQ(choices.size(), 24);
    EXPECT_EQ(choices[7], (QStringList{"TEXTBOX_STYLE_0", "TEXTBOX_STYLE_1", "TEXTBOX_STYLE_2"}));
    EXPECT_EQ(choices[8], (QStringList{"NO_LINE", "DOT_LINE", "GREY_LINE"}));
    EXPECT_EQ(choices[9], (QStringList{"SMALL_FONT", "MEDIUM_FONT"}));
    EXPECT_EQ(choices[10], ColorNames());
    EXPECT_EQ(choices[11], ColorNames());
    for (int r = 18; r <= 23; ++r) EXPECT_EQ(choices[r], (QStringList{"TRUE", "FALSE"})) << r;
    for (int r = 1; r <= 6; ++r) EXPECT_TRUE(choices[r].isEmpty()) << r;
    for (int r = 12; r <= 17; ++r) EXPECT_TRUE(choices[r].isEmpty()) << r;
}

TEST_F(TextboxTest, SetPropertyListAppliesEveryRowInItsOrder) {
    PropertyList same = Rows();
    // Handing back the unchanged list raises no move or resize and leaves the rows as they were.
    ASSERT_TRUE(textbox->SetPropertyList(same));
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(Rows(), same);

    PropertyList list = Rows();
    // Numbers arrive as strings and doubles, and words in mixed case, so each row has to convert
    // its value.
    const QVector<QPair<int, QVariant>> edits = {
        {1, "TEXTBOX_NEW"}, {2, "12"},        {3, 30},           {4, "60"},         {5, "20"},
        {6, "Hello"},       {7, "textbox_style_2"}, {8, "GREY_LINE"}, {9, "MEDIUM_FONT"}, {10, "COLOR_GREY2"},
        {11, "color_grey1"}, {12, 10},        {13, 1},           {14, 9},           {15, -3},
        {16, "2.5"},        {17, 3.5},        {18, "FALSE"},     {19, "false"},     {20, "TRUE"},
        {21, "true"},       {22, "TRUE"},     {23, "no"},
    };
    for (const auto& [row, value] : edits) list.Value(row) = value;
    ASSERT_TRUE(textbox->SetPropertyList(list));
    // Rows apply one by one: x and then y give two moves, and the first resize keeps the old width
    // of 43 with the new height of 20 before the width of 60 follows.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {12, 0}}, {"Moved", {12, 30}}, {"Resized", {43, 20}},
                                                 {"Resized", {60, 20}}}));
    EXPECT_EQ(textbox->KiroName(), "TEXTBOX_NEW");
    EXPECT_EQ(textbox->KiroWidth(), 60);
    EXPECT_EQ(textbox->KiroHeight(), 20);
    EXPECT_EQ(textbox->KiroText(), "Hello");
    EXPECT_EQ(textbox->KiroTextboxStyle(), 2);
    EXPECT_EQ(textbox->KiroBackline(), 2);
    EXPECT_EQ(textbox->KiroFont(), 1);
    EXPECT_EQ(textbox->KiroFontColor(), 11);
    EXPECT_EQ(textbox->KiroBackColor(), 7);
    EXPECT_EQ(textbox->KiroMaxNumChars(), 10);
    EXPECT_EQ(textbox->KiroLeftCharPos(), 1);
    EXPECT_EQ(textbox->KiroRightCharPos(), 9);
    EXPECT_EQ(textbox->KiroInsertPointCharPos(), -3);
    // "2.5" gives 2 and 3.5 gives 4, so halves go to the even neighbour.
    EXPECT_EQ(textbox->KiroHighlightStartCharPos(), 2);
    EXPECT_EQ(textbox->KiroHighlightEndCharPos(), 4);
    // "false" and "no" both read as false here.
    EXPECT_FALSE(textbox->KiroActive() || textbox->KiroEnable() || textbox->KiroVisible());
    EXPECT_TRUE(textbox->KiroDirty() && textbox->KiroHighlight() && textbox->KiroInsertPointVisible());
    // The font row laid the new style out.
    EXPECT_TRUE(textbox->ShadowVisible());
    EXPECT_EQ(textbox->LabelRect().topLeft(), QPointF(70, 100));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextboxTest, SetPropertyListRefusalsAndShape) {
    // A list with 22 rows instead of 23 is refused outright.
    PropertyList tooShort(3, 22);
    EXPECT_FALSE(textbox->SetPropertyList(tooShort));

    // FIELD_1 is taken, so a rename to it must fail.
    holder.takenNames << "FIELD_1";
    holder.sizeWindowOnResized = false;
    struct Case {
        int row;
        QVariant value;
        QString message, title;
        QStringList events;
    };
    // Each case changes one row. Some refusals show a message with a title and others are dropped
    // silently; a y of 160 reports a move and still gives "Invalid value".
    const Case cases[] = {
        {1, "FIELD_1", "Object name must be unique", "", {}},
        {1, "9lives", "", "", {}},
        {3, 160, "Invalid value", "KiroBoundsY", {"Moved"}},
        {3, -40000, "", "", {}},
        {4, "wide", "", "", {}},
        {4, 161, "Invalid width value", "KiroWidth", {}},
        {5, 161, "Invalid height value", "KiroHeight", {}},
        {12, -5, "Invalid value", "", {}},
        {12, 32768, "", "", {}},
        {16, "x", "", "", {}},
    };
    for (const Case& c : cases) {
        platform.ui.messages.clear();
        holder.events.clear();
        PropertyList list = Rows();
        list.Value(c.row) = c.value;
        // The list as a whole is still accepted and only the bad row is left out, so the name and
        // the limit stay.
        ASSERT_TRUE(textbox->SetPropertyList(list));
        EXPECT_EQ(textbox->KiroName(), "TEXTBOX_1");
        EXPECT_EQ(textbox->KiroMaxNumChars(), 256);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.row;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(platform.ui.messages[0].title, c.title) << c.row;
        }
        EXPECT_EQ(holder.Names(), c.events) << c.row;
    }
}

TEST_F(TextboxTest, SetFromResTextAppliesEveryValueButTheId) {
    // The style comes in lower case, then words for the line, the font and the colours, then a
    // limit of 20 and the positions 1 to 5.
    ASSERT_TRUE(textbox->SetFromResText(Values({"  Hi = there", "textbox_style_1", "GREY_LINE", "MEDIUM_FONT",
                                                "COLOR_GREY1", "COLOR_BLACK", 20, 1, 2, 3, 4, 5, Flags()})));
    EXPECT_EQ(textbox->KiroName(), "TEXTBOX_9");
    // The id stays 0 because SetFromResText does not apply it.
    EXPECT_EQ(textbox->KiroObjectID(), 0);
    EXPECT_EQ(textbox->KiroBoundsX(), 10);
    EXPECT_EQ(textbox->KiroBoundsY(), 20);
    EXPECT_EQ(textbox->KiroWidth(), 60);
    EXPECT_EQ(textbox->KiroHeight(), 30);
    EXPECT_EQ(textbox->KiroText(), "  Hi = there");
    EXPECT_EQ(textbox->KiroTextboxStyle(), 1);
    EXPECT_TRUE(textbox->FrameVisible());
    EXPECT_EQ(textbox->KiroBackline(), 2);
    EXPECT_EQ(textbox->KiroFont(), 1);
    EXPECT_EQ(textbox->KiroFontColor(), 7);
    EXPECT_EQ(textbox->KiroBackColor(), 15);
    EXPECT_EQ(textbox->KiroMaxNumChars(), 20);
    EXPECT_EQ(textbox->KiroLeftCharPos(), 1);
    EXPECT_EQ(textbox->KiroRightCharPos(), 2);
    EXPECT_EQ(textbox->KiroInsertPointCharPos(), 3);
    EXPECT_EQ(textbox->KiroHighlightStartCharPos(), 4);
    EXPECT_EQ(textbox->KiroHighlightEndCharPos(), 5);
    EXPECT_FALSE(textbox->KiroActive() || textbox->KiroHighlight() || textbox->KiroVisible());
    EXPECT_TRUE(textbox->KiroEnable() && textbox->KiroDirty() && textbox->KiroInsertPointVisible());
    // Position and size each arrive as one event, unlike the row-by-row grid edits.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {10, 20}}, {"Resized", {60, 30}}}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TextboxTest, SetFromResTextRefusesWrongShapesAndNumbersBeyondSixteenBits) {
    // Index 0 holds the name, 1 the four bounds, 2 the text, 3 to 7 the words, 8 to 13 the numbers
    // starting with the limit, and 14 the six flags.
    const QVariantList good = Values({"t", "", "", "", "", "", 0, 0, 0, 0, 0, 0, Flags()});
    QVariantList shortFlags = good;
    shortFlags[14] = QVariantList{"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE"};
    QVariantList badFrame = good;
    badFrame[1] = QVariantList{1, 2, 3};
    // Lists of the wrong shape are refused with no message before anything is applied, so the name
    // stays TEXTBOX_1.
    for (const QVariantList& bad : {good.mid(0, 14), shortFlags, badFrame}) EXPECT_FALSE(textbox->SetFromResText(bad));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(textbox->KiroName(), "TEXTBOX_1");

    QVariantList wide = good;
    wide[8] = 12;
    // 32768 is one past the largest signed 16-bit value.
    wide[9] = 32768;
    EXPECT_FALSE(textbox->SetFromResText(wide));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(Titles(), QStringList{"Textbox - SetFromResText"});
    EXPECT_EQ(textbox->KiroMaxNumChars(), 12);  // applied before the failure
}

TEST_F(TextboxTest, MouseEventsOfTheLabelCarryItsOwnCoordinates) {
    QGraphicsScene scene;
    textbox->SetPCSize(2000, 1000);  // plain: the label at (30, 10), 350 high
    scene.addItem(textbox.get());
    // Sends one mouse event straight to the textbox; a release carries no buttons held.
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setPos(pos);
        scene.sendEvent(textbox.get(), &event);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, 200));
    send(QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(150, 600));
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(150, 600));
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, 500));
    // The press at (100, 200) lies inside the label, which is 350 high from y 10, and is reported
    // less the label's origin as (70, 190). The move and release of that drag shift the same way
    // even at y 600, below the label. The right press at y 500 falls outside the label and keeps
    // its coordinates, with button 2.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 70, 190}},
                                                 {"MouseMove", {1, 0, 120, 590}},
                                                 {"MouseUp", {1, 0, 120, 590}},
                                                 {"MouseDown", {2, 0, 100, 500}}}));
    // The right press opens no popup here.
    EXPECT_TRUE(platform.ui.popups.empty());
    scene.removeItem(textbox.get());
}

}  // namespace
