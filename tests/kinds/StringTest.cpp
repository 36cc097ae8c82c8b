/*
 * Checks the string control kind through a fixture that creates a fresh instance per test, hands
 * it the fixture's holder (which records Moved, Resized, mouse and Deleted events) and names it
 * STRING_1. The tests walk through its defaults and the label and frame layout that the font and
 * size setters run. They then cover how the setters turn codes and words into each other, the
 * property-list and resource-block paths in and out, and the mouse and key events the control
 * passes on. Messages and titles from the fixture's platform are checked after each path to show
 * which refusals report and which stay silent.
 */
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <memory>

#include "KindsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroString.h"

using namespace kinds_test;

namespace {

class StringTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        // The kind factory returns the base type, so the result is cast to the string class and
        // owned by the unique_ptr; each test therefore begins from the kind's defaults.
        string.reset(static_cast<ctlKiroString*>(CreateKindInstance(ObjType::String)));
        // The holder is attached before anything else so that every later move, resize, mouse or
        // delete is recorded in holder.events.
        string->SetHolder(&holder);
        string->SetKiroName(QStringLiteral("STRING_1"));
    }

    // Builds a fresh list from the control's current values; rows are numbered from 1, as the
    // loops below use them.
    PropertyList Rows() {
        PropertyList list;
        string->GetPropertyList(list);
        return list;
    }

    std::unique_ptr<ctlKiroString> string;
};

TEST_F(StringTest, ANewStringIsBlackSmallLeftAlignedTextOnWhiteWithoutFrame) {
    EXPECT_EQ(string->KiroWidth(), 53);
    EXPECT_EQ(string->KiroHeight(), 10);
    EXPECT_EQ(string->KiroText(), "String Text");
    EXPECT_EQ(string->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(string->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(string->KiroFontWord(), "SMALL_FONT");
    EXPECT_EQ(string->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(string->KiroStringStyleWord(), "STRING_STYLE_0");
    EXPECT_TRUE(string->KiroVisible());
    EXPECT_EQ(string->KiroRelatedTableID(), 65535);
    EXPECT_EQ(string->KiroObjectType(), KiroType::STRING);
    EXPECT_FALSE(string->FrameVisible());
    // SMALL_FONT gives a 14-point label, which the layout cases below turn into a 350-high label
    // rect at 25 per point.
    EXPECT_EQ(string->LabelPointSize(), 14);
    EXPECT_EQ(FindKind(ObjType::String)->prefix, "STRING_");
}

TEST_F(StringTest, LayoutPlacesLabelAndFrameByStyleAndControlWidth) {
    struct Case {
        int style, font;
        double width, height;
        QRectF label;
        bool frame;
    };
    // Plain: the label as wide as the control, its text-high label centred
    // vertically. Framed: 80 twips narrower at left 40 (as wide as the
    // control below 80), 25 twips a point high.
    const Case cases[] = {
        {0, 0, 2000, 400, QRectF(0, 25, 2000, 350), false},
        {1, 0, 2000, 400, QRectF(40, 25, 1920, 350), true},
        {1, 0, 80, 400, QRectF(40, 25, 0, 350), true},
        {1, 0, 79, 400, QRectF(40, 25, 79, 350), true},
        {1, 1, 2000, 600, QRectF(40, 62.5, 1920, 475), true},
        {0, 1, 1000, 100, QRectF(0, 50 - 475.0 / 2, 1000, 475), false},
    };
    // Style is set before font because only the font setter lays the string out; the size then
    // lays it out again. For style 1 and font 1 at 2000 by 600, the label is 475 high (19 points
    // at 25 each), so it sits at y (600 - 475) / 2 = 62.5, at x 40 and with width 2000 - 80 =
    // 1920.
    for (const Case& c : cases) {
        string->SetKiroStringStyle(c.style);
        string->SetKiroFont(c.font);  // lays the string out
        string->SetPCSize(c.width, c.height);
        // In the last case a 475-high label in a 100-high control starts above it, at 50 - 237.5 =
        // -187.5.
        EXPECT_EQ(string->LabelRect(), c.label) << c.style << " " << c.width;
        EXPECT_EQ(string->FrameVisible(), c.frame) << c.style << " " << c.width;
        if (c.frame) {
            // The frame is inset 10 on every side, so 2000 by 400 gives (10, 10, 1980, 380) and
            // the 80-wide control a 60-wide frame.
            EXPECT_EQ(string->FrameRect(), QRectF(10, 10, c.width - 20, c.height - 20));
        }
    }
}

TEST_F(StringTest, StyleSetterAloneDoesNotLayOutAndStylesBeyondOneKeepTheLastLayout) {
    // The size is set first while the style is still 0, so the plain layout is the one the style
    // setter leaves in place.
    string->SetPCSize(2000, 400);
    string->SetKiroStringStyle(1);
    EXPECT_FALSE(string->FrameVisible());  // shows at the next layout
    string->SetKiroFont(0);
    EXPECT_TRUE(string->FrameVisible());

    // Style 4 is stored and named, but the next size change keeps the framed rect from the
    // 2000-wide layout instead of narrowing it to 1000 - 80 = 920.
    string->SetKiroStringStyle(4);
    string->SetPCSize(1000, 400);
    EXPECT_EQ(string->KiroStringStyleWord(), "STRING_STYLE_4");
    EXPECT_EQ(string->LabelRect(), QRectF(40, 25, 1920, 350));  // framed layout kept

    // Style 9 has no word: afterwards the word reads empty and the numeric getter reads 0.
    string->SetKiroStringStyle(9);
    EXPECT_EQ(string->KiroStringStyleWord(), "");
    EXPECT_EQ(string->KiroStringStyle(), 0);
}

// Words are matched without regard to case, and only codes 0 to 5 have one; STRING_STYLE_6, an
// empty word, 6 and -1 fall outside and come back as 0 or an empty word.
TEST_F(StringTest, StyleWordsConvertBothWays) {
    EXPECT_EQ(StringStyleFromText("string_style_5"), 5);
    EXPECT_EQ(StringStyleFromText("STRING_STYLE_6"), 0);
    EXPECT_EQ(StringStyleFromText(""), 0);
    EXPECT_EQ(StringStyleToText(3), "STRING_STYLE_3");
    EXPECT_EQ(StringStyleToText(6), "");
    EXPECT_EQ(StringStyleToText(-1), "");
}

TEST_F(StringTest, SettersIgnoreCodesWithoutWordsAndRefuseUnwritableText) {
    // Codes with no word in their choice list are dropped without a message, so each word below
    // still shows its default.
    string->SetKiroFontColor(3);
    string->SetKiroBackColor(12);
    string->SetKiroTextAlignment(5);
    string->SetKiroFont(7);
    EXPECT_EQ(string->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(string->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(string->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(string->KiroFontWord(), "SMALL_FONT");
    EXPECT_TRUE(Messages().isEmpty());

    // Text that would not read back from the file as written is refused.
    for (const QString& text : {QStringLiteral("two\nlines"), QStringLiteral("cr\r"), QStringLiteral("\u20ac 5"),
                                QStringLiteral("see //here"), QStringLiteral("trailing ")}) {
        // Each refused text keeps the old one and shows its own message titled KiroText: newline,
        // carriage return, a character outside Latin-1, a double slash and a trailing blank give
        // five in all.
        string->SetKiroText(text);
        EXPECT_EQ(string->KiroText(), "String Text");
    }
    EXPECT_EQ(Messages(), QStringList(5, QStringLiteral("Invalid value")));
    EXPECT_EQ(Titles(), QStringList(5, QStringLiteral("KiroText")));
    string->SetKiroText(QStringLiteral("  a / b"));  // leading blanks and single slashes read back
    EXPECT_EQ(string->KiroText(), QStringLiteral("  a / b"));

    string->SetKiroText(QStringLiteral("Caf\u00e9"));  // Latin-1 is fine
    EXPECT_EQ(string->KiroText(), QStringLiteral("Caf\u00e9"));
}

TEST_F(StringTest, PropertyListHasTwelveRowsAndChoiceLists) {
    string->SetKiroBoundsX(4);
    string->SetKiroBoundsY(5);
    const PropertyList list = Rows();
    // The list has 3 columns and 12 rows, one row per caption below.
    ASSERT_EQ(list.UBoundColumns(), 3);
    ASSERT_EQ(list.UBoundRows(), 12);
    const struct {
        QString caption;
        int kind;
        QVariant value;
    } rows[] = {
        {"Name", 0, "STRING_1"},          {"X Pos", 0, 4},
        {"Y Pos", 0, 5},                  {"Width", 0, 53},
        {"Height", 0, 10},                {"String Style", 1, "STRING_STYLE_0"},
        {"Text", 0, "String Text"},       {"Font Color", 1, "COLOR_BLACK"},
        {"Background Color", 1, "COLOR_WHITE"}, {"Font", 1, "SMALL_FONT"},
        {"Text Alignment", 1, "LEFT"},    {"Visible", 1, "TRUE"},
    };
    // Rows are numbered from 1 while the table of expectations starts at 0, hence rows[r - 1];
    // values are compared as text, so 4 and "4" match.
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption) << r;
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind) << r;
        EXPECT_EQ(list.Value(r).toString(), rows[r - 1].value.toString()) << r;
    }

    PossiblePropertyList choices;
    // Choice lists are indexed by row, so 13 entries cover rows 1 to 12 and entry 0 is not
    // checked; edit kind 1 marks exactly the rows whose list is non-empty.
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::String, choices));
    ASSERT_EQ(choices.size(), 13);
    // The style row offers only styles 0 and 1, although words exist up to STRING_STYLE_5.
    EXPECT_EQ(choices[6], (QStringList{"STRING_STYLE_0", "STRING_STYLE_1"}));
    EXPECT_EQ(choices[8], ColorNames());
    EXPECT_EQ(choices[9], ColorNames());
    EXPECT_EQ(choices[10], (QStringList{"SMALL_FONT", "MEDIUM_FONT"}));
    EXPECT_EQ(choices[11], (QStringList{"LEFT", "CENTRE", "RIGHT"}));
    EXPECT_EQ(choices[12], (QStringList{"TRUE", "FALSE"}));
    for (int r : {1, 2, 3, 4, 5, 7}) EXPECT_TRUE(choices[r].isEmpty()) << r;
}

TEST_F(StringTest, SetPropertyListMovesThenSizesHeightFirstThenAppliesEveryOtherRow) {
    PropertyList list = Rows();
    list.Value(2) = "12";
    list.Value(3) = 30;
    list.Value(4) = "60";
    list.Value(5) = "20";
    list.Value(6) = "STRING_STYLE_1";
    list.Value(7) = "Hello";
    list.Value(8) = "COLOR_GREY2";
    list.Value(9) = "color_grey1";
    list.Value(10) = "MEDIUM_FONT";
    list.Value(11) = "RIGHT";
    list.Value(12) = "FALSE";
    ASSERT_TRUE(string->SetPropertyList(list));
    // Each bound raises its own event: X alone gives Moved (12, 0) and Y then (12, 30). Height is
    // applied before width, so the first Resized still carries the old width 53. Numbers are taken
    // as strings or ints and colour words in any case, so color_grey1 becomes 7 and COLOR_GREY2
    // becomes 11.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {12, 0}}, {"Moved", {12, 30}}, {"Resized", {53, 20}},
                                                 {"Resized", {60, 20}}}));
    EXPECT_EQ(string->KiroWidth(), 60);
    EXPECT_EQ(string->KiroHeight(), 20);
    EXPECT_EQ(string->KiroText(), "Hello");
    EXPECT_EQ(string->KiroFontColor(), 11);
    EXPECT_EQ(string->KiroBackColor(), 7);
    EXPECT_EQ(string->KiroFont(), 1);
    EXPECT_EQ(string->KiroTextAlignment(), 2);
    EXPECT_FALSE(string->KiroVisible());
    EXPECT_TRUE(string->FrameVisible());  // the font row laid the new style out
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(StringTest, SetPropertyListRefusalsAndShape) {
    // A list with 11 rows, one fewer than the control writes, is refused outright.
    PropertyList tooShort(3, 11);
    EXPECT_FALSE(string->SetPropertyList(tooShort));

    // Marking LINE_1 as taken on the holder makes the name row fail the uniqueness check.
    holder.takenNames << "LINE_1";
    struct Case {
        int row;
        QVariant value;
        QString message, title;
    };
    // A taken name and out-of-range numbers report a message, while a name starting with a digit
    // and a non-numeric X are dropped without one.
    const Case cases[] = {
        {1, "LINE_1", "Object name must be unique", ""},
        {1, "1abc", "", ""},
        {2, "x", "", ""},
        {2, 200, "Invalid value", "KiroBoundsX"},
        {4, 161, "Invalid width value", "KiroWidth"},
        {5, -1, "Invalid height value", "KiroHeight"},
    };
    for (const Case& c : cases) {
        platform.ui.messages.clear();
        holder.events.clear();
        PropertyList list = Rows();
        list.Value(c.row) = c.value;
        // A bad row does not fail the call: the other rows, still at their current values, are
        // applied and raise no Moved or Resized, except for the refused X noted below.
        ASSERT_TRUE(string->SetPropertyList(list));
        EXPECT_EQ(string->KiroName(), "STRING_1");
        EXPECT_EQ(string->KiroWidth(), 53);
        EXPECT_EQ(string->KiroHeight(), 10);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.row;
        if (!c.message.isEmpty()) {
            // The duplicate-name message has an empty title; range errors are titled with the
            // property they refused.
            EXPECT_EQ(platform.ui.messages[0].title, c.title);
        }
        // A refused X still reports the (unchanged) position.
        EXPECT_EQ(holder.Names(), c.row == 2 && c.value == 200 ? QStringList{"Moved"} : QStringList()) << c.row;
    }
}

TEST_F(StringTest, ResourceBlockIsWrittenWordForWord) {
    string->SetKiroObjectID(3);
    string->SetKiroBoundsX(10);
    string->SetKiroBoundsY(20);
    string->SetKiroStringStyle(1);
    string->SetKiroText(QStringLiteral("Caf\u00e9  au lait"));
    string->SetKiroFontColor(11);
    string->SetKiroBackColor(7);
    string->SetKiroFont(1);
    string->SetKiroTextAlignment(1);
    string->SetKiroVisible(false);
    // The list starts with stale lines, so the match against string.txt shows that the call leaves
    // only the block in it.
    QStringList lines{"stale", "lines"};
    ASSERT_TRUE(string->ReturnResourceFileText(lines));
    ExpectBlockMatchesFile(lines, QStringLiteral("string.txt"));

    // Style 8 has no word, so the style line is still written, but with an empty value.
    string->SetKiroStringStyle(8);
    ASSERT_TRUE(string->ReturnResourceFileText(lines));
    EXPECT_TRUE(lines.contains("(B)STRING_STYLE="));
}

TEST_F(StringTest, SetFromResTextAppliesEveryValueAndReportsPlaceAndSize) {
    // The values carry a leading blank in the text, lower-case words, an unknown back colour and
    // CENTRE_ALIGN for the alignment, each checked below.
    const QVariantList values = ResValues("TITLE", 10, 20, 80, 12,
                                          {"STRING_STYLE_4", " lead", "color_grey2", "NOT_A_COLOUR", "medium_font",
                                           "CENTRE_ALIGN", "false"});
    ASSERT_TRUE(string->SetFromResText(values));
    EXPECT_EQ(string->KiroName(), "TITLE");
    EXPECT_EQ(string->KiroObjectID(), 0);  // ids are given afresh, not taken
    EXPECT_EQ(string->KiroBoundsX(), 10);
    EXPECT_EQ(string->KiroBoundsY(), 20);
    EXPECT_EQ(string->KiroWidth(), 80);
    EXPECT_EQ(string->KiroHeight(), 12);
    EXPECT_EQ(string->KiroStringStyleWord(), "STRING_STYLE_4");
    EXPECT_EQ(string->KiroText(), " lead");
    EXPECT_EQ(string->KiroFontColorWord(), "COLOR_GREY2");
    // The unknown colour word leaves the back colour at its default instead of failing the load.
    EXPECT_EQ(string->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(string->KiroFontWord(), "MEDIUM_FONT");
    // CENTRE_ALIGN is accepted and read back as CENTRE.
    EXPECT_EQ(string->KiroTextAlignmentWord(), "CENTRE");
    EXPECT_FALSE(string->KiroVisible());
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {10, 20}}, {"Resized", {80, 12}}}));
    // Style 4 is kept and drawn as laid out plain at the loaded size.
    EXPECT_FALSE(string->FrameVisible());
    // Loaded sizes are drawn at Scale() times their value, so the 80-wide string gets an 80 *
    // Scale() label.
    EXPECT_DOUBLE_EQ(string->LabelRect().width(), 80 * string->Scale());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(StringTest, SetFromResTextRefusesWrongShapesSilently) {
    // The good values have the shape ResValues builds; each variant below breaks it with one
    // element fewer, one more, a bounds entry of three numbers, or a name entry holding one value.
    const QVariantList good = ResValues("S", 1, 2, 30, 10, {"", "", "", "", "", "", ""});
    QVariantList shortBounds = good;
    shortBounds[1] = QVariantList{1, 2, 30};
    QVariantList shortName = good;
    shortName[0] = QVariantList{"S"};
    for (const QVariantList& values : {good.mid(0, 8), good + QVariantList{"x"}, shortBounds, shortName}) {
        EXPECT_FALSE(string->SetFromResText(values));
    }
    // Wrong shapes fail before anything is applied or reported.
    EXPECT_EQ(string->KiroName(), "STRING_1");
    EXPECT_TRUE(holder.events.empty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(StringTest, MouseEventsOfTheLabelCarryItsOwnCoordinates) {
    QGraphicsScene scene;
    string->SetPCSize(2000, 400);  // label at (0, 25), 350 high
    scene.addItem(string.get());
    // Builds a scene mouse event at a position in the control's own coordinates and delivers it
    // straight to the control.
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        // A release holds no buttons; a press or move holds the button it carries.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setPos(pos);
        scene.sendEvent(string.get(), &event);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, 200));
    send(QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(150, 390));  // off the label, still its drag
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(150, 390));
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, 10));  // on the control itself
    // The label subtracts its own top of 25, so the press at y 200 arrives as 175. The move at
    // 390, below the label's bottom at 375, arrives as 365 because the drag that began on the
    // label stays with it. The right press at y 10 lies above the label and reaches the control
    // unchanged. The first value is 1 for the left button and 2 for the right.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 100, 175}},
                                                 {"MouseMove", {1, 0, 150, 365}},
                                                 {"MouseUp", {1, 0, 150, 365}},
                                                 {"MouseDown", {2, 0, 100, 10}}}));
    // A right press on the control opens no popup here.
    EXPECT_TRUE(platform.ui.popups.empty());

    holder.events.clear();
    // Only Delete is acted on: the A key raises nothing and Delete raises a single Deleted.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    scene.sendEvent(string.get(), &other);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(string.get(), &del);
    EXPECT_EQ(holder.Names(), QStringList{"Deleted"});
    // The control is taken out of the scene before the scene is destroyed; otherwise the scene
    // would delete an item the unique_ptr still owns.
    scene.removeItem(string.get());
}

}  // namespace
