// The field: its members, the preview's layout, its property rows and its
// values from a file.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "objects/text/ctlKiroField.h"

using namespace kinds_test;

namespace {

// Fixture with a named field that sits in no scene; tests that need mouse input add it to a scene
// of their own.
class FieldTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        field.reset(static_cast<ctlKiroField*>(CreateKindInstance(ObjType::Field)));
        field->SetHolder(&holder);
        field->SetKiroName(QStringLiteral("FIELD_1"));
    }

    // Item units per device pixel; every device-pixel expectation below is multiplied by it.
    double tpp() const { return field->Scale(); }
    // A size in device pixels, as the surface gives it.
    void Size(int width, int height) { field->SetPCSize(width * tpp(), height * tpp()); }

    // Returns a fresh copy of the current rows; edits to the copy reach the field only through
    // SetPropertyList.
    PropertyList Rows() {
        PropertyList list;
        field->GetPropertyList(list);
        return list;
    }

    // Resource values for a field named FIELD_9 at (10, 20) with size w by h, followed by rest,
    // which holds the field's own values in file order.
    static QVariantList Values(const QVariantList& rest, int w = 50, int h = 46) {
        return ResValues(QStringLiteral("FIELD_9"), 10, 20, w, h, rest);
    }
    // Eight flag words, read in the same order as property rows 18 to 25, so they give Active
    // TRUE, Enabled FALSE, Modified TRUE, Show Highlight FALSE, Show Insert Point TRUE, Scrollbar
    // FALSE, Full Size TRUE and Visible FALSE.
    static QVariantList Flags() {
        return {"TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE"};
    }

    std::unique_ptr<ctlKiroField> field;
};

// Defaults of a new field: the text wraps into two preview lines, and five dotted back lines fit
// its height of 46.
TEST_F(FieldTest, ANewFieldShowsItsTextOverFiveDottedLines) {
    EXPECT_EQ(FindKind(ObjType::Field)->prefix, "FIELD_");
    EXPECT_EQ(field->KiroObjectType(), KiroType::FIELD);
    EXPECT_EQ(field->KiroWidth(), 50);
    EXPECT_EQ(field->KiroHeight(), 46);
    EXPECT_EQ(field->KiroText(), "Field Text");
    EXPECT_EQ(field->KiroFieldStyleWord(), "FIELD_STYLE_0");
    EXPECT_EQ(field->KiroFontWord(), "SMALL_FONT");
    EXPECT_EQ(field->KiroBacklineWord(), "DOT_LINE");
    EXPECT_EQ(field->KiroFontColorWord(), "COLOR_BLACK");
    EXPECT_EQ(field->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(field->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(field->KiroMaxNumChars(), 256);
    EXPECT_EQ(field->KiroTopLineNum(), 0);
    EXPECT_EQ(field->KiroRelatedTableID(), 65535);
    EXPECT_TRUE(field->KiroVisible() && field->KiroEnable() && field->KiroActive());
    EXPECT_FALSE(field->KiroDirty() || field->KiroHighlight() || field->KiroInsertPointVisible() ||
                 field->KiroScrollbar() || field->KiroFullSize());

    const FieldPreview& p = field->Preview();
    EXPECT_EQ(p.lines, (QStringList{"Field ", "Text"}));  // 47 usable pixels
    EXPECT_FALSE(p.borderVisible);
    EXPECT_EQ(p.backlineCode, 1);
    EXPECT_EQ(p.backlines, 5);
    // With the small font, back line k lies 9 device pixels per line down.
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(field->BacklineY(k), 9 * k * tpp(), 1e-9) << k;
    // Label 1 starts at device (2, 1), is 10 device pixels high and is 40 item units narrower than
    // the field.
    EXPECT_EQ(field->LabelRect(1), QRectF(2 * tpp(), tpp(), 50 * tpp() - 40, 10 * tpp()));
    EXPECT_EQ(p.color, GreyLevelToRGB(15));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldTest, LabelsBackLinesAndBorderFollowTheSizeFontStyleAndTopLine) {
    // The back-line count follows the height: 4 at 45, 1 at 10, and 5 again at 46.
    Size(45, 45);
    EXPECT_EQ(field->Preview().backlines, 4);
    Size(45, 10);
    EXPECT_EQ(field->Preview().backlines, 1);
    Size(45, 46);
    EXPECT_EQ(field->Preview().backlines, 5);
    // A field one label margin wide or narrower gets labels as wide as itself.
    field->SetPCSize(40, 46 * tpp());
    EXPECT_EQ(field->LabelRect(1).width(), 40);

    Size(50, 46);
    // The medium font steps lines by 11 device pixels and makes labels 12 high, so label 2 starts
    // at device row 1 + 11, and only four back lines fit in 46.
    field->SetKiroFont(1);
    EXPECT_EQ(field->LabelRect(2), QRectF(2 * tpp(), tpp() + 11 * tpp(), 50 * tpp() - 40, 12 * tpp()));
    EXPECT_NEAR(field->BacklineY(1), 11 * tpp(), 1e-9);
    EXPECT_NEAR(field->BacklineY(3), 33 * tpp(), 1e-9);
    EXPECT_EQ(field->Preview().backlines, 4);

    // Style 1 shows a border inset 10 item units from every edge.
    field->SetKiroFieldStyle(1);
    EXPECT_TRUE(field->Preview().borderVisible);
    EXPECT_EQ(field->Preview().border, QRectF(10, 10, 50 * tpp() - 20, 46 * tpp() - 20));
    field->SetKiroBackline(2);
    EXPECT_EQ(field->Preview().backlineCode, 2);
    field->SetKiroBackline(0);
    EXPECT_EQ(field->Preview().backlines, 0);
    // Since 7 is not a back-line code, the stored value stays 0, "NO_LINE".
    field->SetKiroBackline(7);  // ignored, but laid out again
    EXPECT_EQ(field->KiroBacklineWord(), "NO_LINE");

    // Three lines at the top line 5: lowered to 2 without a message, one label.
    field->SetKiroText(QStringLiteral("one\r\ntwo\r\nthree"));
    field->SetKiroTopLineNum(5);
    // Three lines have indexes 0 to 2, so a top line of 5 falls to 2, the last line.
    EXPECT_EQ(field->KiroTopLineNum(), 2);
    EXPECT_EQ(field->Preview().lines, QStringList{"three"});
    // Four lines at the top line 1: lines 2 to 4, the first at device row 1.
    field->SetKiroText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    field->SetKiroTopLineNum(1);
    EXPECT_EQ(field->Preview().lines, (QStringList{"two", "three", "four"}));
    EXPECT_EQ(field->LabelRect(1).top(), tpp());
    // A negative top line is raised to 0, and all four lines show again.
    field->SetKiroTopLineNum(-3);
    EXPECT_EQ(field->KiroTopLineNum(), 0);
    EXPECT_EQ(field->Preview().lines.size(), 4);
    // The text shrinks: the surplus lines go.
    field->SetKiroText(QString());
    EXPECT_EQ(field->Preview().lines, QStringList{""});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldTest, TheTextWrapsAtTheFieldsUsableWidth) {
    // 47 pixels at the default size: (50 x 36.59 - 120) / 36.59 rounded.
    // Eight small 'a' take 48 pixels, the last one's spacing beyond the edge.
    field->SetKiroText(QStringLiteral("aaaaaaaaa"));
    EXPECT_EQ(field->Preview().lines, (QStringList{"aaaaaaaa", "a"}));
    field->SetKiroFont(1);
    // With the medium font, 'a' costs 7 pixels placed, so six fit in 47 and the other three wrap.
    EXPECT_EQ(field->Preview().lines, (QStringList{"aaaaaa", "aaa"}));
}

TEST_F(FieldTest, ANewColourShowsAtTheNextLayout) {
    // The colour word changes at once, but the preview colour is only taken up at the next layout.
    field->SetKiroFontColor(7);
    EXPECT_EQ(field->KiroFontColorWord(), "COLOR_GREY1");
    EXPECT_EQ(field->Preview().color, GreyLevelToRGB(15));
    // 5 is not a font index, so the font stays small, yet the call still triggers a layout, and
    // that layout applies the colour.
    field->SetKiroFont(5);  // keeps the font, lays the field out
    EXPECT_EQ(field->KiroFontWord(), "SMALL_FONT");
    EXPECT_EQ(field->Preview().color, QColor(0xC0, 0xC0, 0xC0));

    // Out-of-range indexes for font colour, back colour and alignment are ignored without a
    // message.
    field->SetKiroFontColor(3);
    field->SetKiroBackColor(12);
    field->SetKiroTextAlignment(3);
    EXPECT_EQ(field->KiroFontColorWord(), "COLOR_GREY1");
    EXPECT_EQ(field->KiroBackColorWord(), "COLOR_WHITE");
    EXPECT_EQ(field->KiroTextAlignmentWord(), "LEFT");
    field->SetKiroFieldStyle(2);
    EXPECT_EQ(field->KiroFieldStyleWord(), "");
    EXPECT_EQ(field->KiroFieldStyle(), 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldTest, TheLimitIsNeverBelowTheTextsLength) {
    // Text longer than the limit raises the limit to the text's length.
    field->SetKiroText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(field->KiroMaxNumChars(), 300);
    // A limit below the text's length keeps the length; a negative limit is refused with a message
    // and an empty title.
    field->SetKiroMaxNumChars(100);
    EXPECT_EQ(field->KiroMaxNumChars(), 300);
    field->SetKiroMaxNumChars(-1);
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(Titles(), QStringList{""});
    EXPECT_EQ(field->KiroMaxNumChars(), 300);
    // Only once the text is empty can the limit fall to 0.
    field->SetKiroText(QString());
    field->SetKiroMaxNumChars(0);
    EXPECT_EQ(field->KiroMaxNumChars(), 0);
    field->SetKiroText(QStringLiteral("a\r\nb"));  // a line break counts its two characters
    EXPECT_EQ(field->KiroMaxNumChars(), 4);
}

TEST_F(FieldTest, TextTheFileWouldNotGiveBackIsRefused) {
    // 32767 characters is the longest text accepted, and setting it raises the limit to match.
    const QString longest(32767, QLatin1Char('x'));
    field->SetKiroText(longest);
    EXPECT_EQ(field->KiroMaxNumChars(), 32767);
    field->SetKiroText(QStringLiteral("kept"));
    // Each is refused: one character over the maximum, "//", a literal "/r", a trailing blank, a
    // lone line feed, and a character outside the device set.
    for (const QString& text : {longest + QLatin1Char('x'), QStringLiteral("a//b"), QStringLiteral("a/rb"),
                                QStringLiteral("end "), QStringLiteral("lone\nbreak"), QStringLiteral("\u20ac")}) {
        field->SetKiroText(text);
        EXPECT_EQ(field->KiroText(), "kept");
    }
    // One message per refusal, each titled with the property name; the limit keeps the 32767 set
    // by the long text.
    EXPECT_EQ(Messages(), QStringList(6, QStringLiteral("Invalid value")));
    EXPECT_EQ(Titles(), QStringList(6, QStringLiteral("KiroText")));
    EXPECT_EQ(field->KiroMaxNumChars(), 32767);
}

TEST_F(FieldTest, PropertyListHasTwentyFiveRowsAndChoiceLists) {
    field->SetKiroBoundsX(4);
    field->SetKiroBoundsY(5);
    const PropertyList list = Rows();
    // Row indexes run from 1 to 25; kind 1 marks the rows that have a choice list below, and kind
    // 0 marks free-entry rows.
    ASSERT_EQ(list.UBoundColumns(), 3);
    ASSERT_EQ(list.UBoundRows(), 25);
    const struct {
        QString caption;
        int kind;
        QVariant value;
    } rows[] = {
        {"Name", 0, "FIELD_1"},
        {"X Pos", 0, 4},
        {"Y Pos", 0, 5},
        {"Width", 0, 50},
        {"Height", 0, 46},
        {"Field Style", 1, "FIELD_STYLE_0"},
        {"Text", 0, "Field Text"},
        {"Baseline Type", 1, "DOT_LINE"},
        {"Font Color", 1, "COLOR_BLACK"},
        {"Background Color", 1, "COLOR_WHITE"},
        {"Font", 1, "SMALL_FONT"},
        {"Text Alignment", 1, "LEFT"},
        {"Max Num Chars Allowed", 0, 256},
        {"Top Line Number", 0, 0},
        {"Cursor Pos", 0, 0},
        {"Highlight Start Pos", 0, 0},
        {"Highlight End Pos", 0, 0},
        {"Active", 1, "TRUE"},
        {"Enabled", 1, "TRUE"},
        {"Modified Flag", 1, "FALSE"},
        {"Show Highlight", 1, "FALSE"},
        {"Show Insert Point", 1, "FALSE"},
        {"Scrollbar", 1, "FALSE"},
        {"Full Size In Table Cell", 1, "FALSE"},
        {"Visible", 1, "TRUE"},
    };
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption) << r;
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind) << r;
        EXPECT_EQ(list.Value(r).toString(), rows[r - 1].value.toString()) << r;
    }

    PossiblePropertyList choices;
    // The choice lists hold 26 entries so that they can be indexed by the same 1-based row numbers
    // as the property list.
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Field, choices));
    ASSERT_EQ(choices.size(), 26);
    EXPECT_EQ(choices[6], (QStringList{"FIELD_STYLE_0", "FIELD_STYLE_1"}));
    EXPECT_EQ(choices[8], (QStringList{"NO_LINE", "DOT_LINE", "GREY_LINE"}));
    EXPECT_EQ(choices[9], ColorNames());
    EXPECT_EQ(choices[10], ColorNames());
    EXPECT_EQ(choices[11], (QStringList{"SMALL_FONT", "MEDIUM_FONT"}));
    EXPECT_EQ(choices[12], (QStringList{"LEFT", "CENTRE", "RIGHT"}));
    for (int r = 18; r <= 25; ++r) EXPECT_EQ(choices[r], (QStringList{"TRUE", "FALSE"})) << r;
    for (int r : {1, 2, 3, 4, 5, 7, 13, 14, 15, 16, 17}) EXPECT_TRUE(choices[r].isEmpty()) << r;
}

TEST_F(FieldTest, SetPropertyListAppliesEveryRowInItsOrder) {
    field->SetKiroText(QStringLiteral("one\r\ntwo\r\nthree"));
    // The list as it came back changes nothing and raises nothing.
    PropertyList same = Rows();
    ASSERT_TRUE(field->SetPropertyList(same));
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(Rows(), same);

    PropertyList list = Rows();
    // The edits mix word case, numbers given as strings or doubles, and "no" for Visible, to show
    // how each row converts its value.
    const QVector<QPair<int, QVariant>> edits = {
        {1, "FIELD_NEW"},   {2, "12"},         {3, 30},          {4, "60"},       {5, "20"},
        {6, "field_style_1"}, {7, "Hello"},    {8, "GREY_LINE"}, {9, "COLOR_GREY2"}, {10, "color_grey1"},
        {11, "MEDIUM_FONT"}, {12, "RIGHT"},    {13, 2},          {14, 7},         {15, "-4"},
        {16, 2.5},          {17, "3.5"},       {18, "FALSE"},    {19, "false"},   {20, "TRUE"},
        {21, "true"},       {22, "TRUE"},      {23, "TRUE"},     {24, "TRUE"},    {25, "no"},
    };
    for (const auto& [row, value] : edits) list.Value(row) = value;
    ASSERT_TRUE(field->SetPropertyList(list));
    // One event is expected per position row and one per size row, each giving the coordinates at
    // that step.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {12, 0}}, {"Moved", {12, 30}}, {"Resized", {50, 20}},
                                                 {"Resized", {60, 20}}}));
    EXPECT_EQ(field->KiroName(), "FIELD_NEW");
    EXPECT_EQ(field->KiroWidth(), 60);
    EXPECT_EQ(field->KiroHeight(), 20);
    EXPECT_EQ(field->KiroFieldStyle(), 1);
    EXPECT_EQ(field->KiroText(), "Hello");
    EXPECT_EQ(field->KiroBackline(), 2);
    EXPECT_EQ(field->KiroFontColor(), 11);
    EXPECT_EQ(field->KiroBackColor(), 7);
    EXPECT_EQ(field->KiroFont(), 1);
    EXPECT_EQ(field->KiroTextAlignment(), 2);
    EXPECT_EQ(field->KiroMaxNumChars(), 5);  // raised to the text's length
    // The top line row went first; the one-line text lowered it again.
    EXPECT_EQ(field->KiroTopLineNum(), 0);
    EXPECT_EQ(field->KiroInsertPointCharPos(), -4);
    EXPECT_EQ(field->KiroHighlightStartCharPos(), 2);  // halves go to even
    EXPECT_EQ(field->KiroHighlightEndCharPos(), 4);
    // "FALSE", "false" and "no" all clear their flags, while "TRUE" and "true" set theirs.
    EXPECT_FALSE(field->KiroActive() || field->KiroEnable() || field->KiroVisible());
    EXPECT_TRUE(field->KiroDirty() && field->KiroHighlight() && field->KiroInsertPointVisible() &&
                field->KiroScrollbar() && field->KiroFullSize());
    // The font row laid the field out with the colour of the rows before it.
    EXPECT_EQ(field->Preview().color, QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(field->Preview().borderVisible);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FieldTest, ATopLineRowPastTheLastLineIsLowered) {
    field->SetKiroText(QStringLiteral("one\r\ntwo\r\nthree"));
    PropertyList list = Rows();
    // Row 14 is the top line; 7 lies past the last index of the three-line text, so it comes back
    // as 2.
    list.Value(14) = 7;
    ASSERT_TRUE(field->SetPropertyList(list));
    EXPECT_EQ(Rows().Value(14).toInt(), 2);
    list = Rows();
    // A negative top line comes back as 0.
    list.Value(14) = -2;
    ASSERT_TRUE(field->SetPropertyList(list));
    EXPECT_EQ(field->KiroTopLineNum(), 0);
}

TEST_F(FieldTest, SetPropertyListRefusalsAndShape) {
    // 24 rows is one short of the required 25, so the list is refused as a whole.
    PropertyList tooShort(3, 24);
    EXPECT_FALSE(field->SetPropertyList(tooShort));

    // Marks LIST_1 as taken so that renaming the field to it is refused.
    holder.takenNames << "LIST_1";
    struct Case {
        int row;
        QVariant value;
        QString message, title;
        QStringList events;
    };
    // Each case changes one row from the current list; only the listed message and events may
    // follow, and the name, limit and cursor must keep their values.
    const Case cases[] = {
        {1, "LIST_1", "Object name must be unique", "", {}},
        {1, "", "", "", {}},
        {2, "x", "", "", {}},
        {2, 200, "Invalid value", "KiroBoundsX", {"Moved"}},
        {2, 40000, "", "", {}},  // beyond 16 bits: passed over like no number
        {4, 161, "Invalid width value", "KiroWidth", {}},
        {4, 160, "", "", {"Resized"}},
        {5, -1, "Invalid height value", "KiroHeight", {}},
        {5, "-70000", "", "", {}},
        {13, -1, "Invalid value", "", {}},
        {13, 70000, "", "", {}},
        {14, "top", "", "", {}},
        {15, 32768, "", "", {}},
    };
    for (const Case& c : cases) {
        platform.ui.messages.clear();
        holder.events.clear();
        // The holder is shared across cases, so its resize behaviour is reset for each one.
        holder.sizeWindowOnResized = false;
        PropertyList list = Rows();
        list.Value(c.row) = c.value;
        ASSERT_TRUE(field->SetPropertyList(list));
        EXPECT_EQ(field->KiroName(), "FIELD_1");
        EXPECT_EQ(field->KiroMaxNumChars(), 256);
        EXPECT_EQ(field->KiroInsertPointCharPos(), 0);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.row;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(platform.ui.messages[0].title, c.title) << c.row;
        }
        EXPECT_EQ(holder.Names(), c.events) << c.row << " " << c.value.toString().toStdString();
    }
}

TEST_F(FieldTest, SetFromResTextAppliesTheValuesWithLineBreaks) {
    // After the text come style, back line, font, font colour, back colour and alignment, then the
    // numbers 3, 1, 2, 3 and 4 and the flags; the 3 is the limit, raised to 8 because "one\r\ntwo"
    // has 8 characters.
    const QVariantList values = Values({"one/rtwo", "field_style_1", "GREY_LINE", "MEDIUM_FONT", "COLOR_GREY2",
                                        "COLOR_GREY1", "CENTRE", 3, 1, 2, 3, 4, Flags()},
                                       60, 30);
    ASSERT_TRUE(field->SetFromResText(values));
    EXPECT_EQ(field->KiroName(), "FIELD_9");
    EXPECT_EQ(field->KiroBoundsX(), 10);
    EXPECT_EQ(field->KiroBoundsY(), 20);
    EXPECT_EQ(field->KiroWidth(), 60);
    EXPECT_EQ(field->KiroHeight(), 30);
    EXPECT_EQ(field->KiroText(), "one\r\ntwo");
    EXPECT_EQ(field->Preview().lines, QStringList{"two"});  // from the top line 1
    EXPECT_EQ(field->KiroMaxNumChars(), 8);  // the text came first
    EXPECT_EQ(field->KiroTopLineNum(), 1);
    EXPECT_EQ(field->KiroFieldStyle(), 1);
    EXPECT_EQ(field->KiroBackline(), 2);
    EXPECT_EQ(field->KiroFont(), 1);
    EXPECT_EQ(field->KiroFontColor(), 11);
    EXPECT_EQ(field->KiroBackColor(), 7);
    EXPECT_EQ(field->KiroTextAlignment(), 1);
    EXPECT_EQ(field->KiroHighlightEndCharPos(), 4);
    EXPECT_TRUE(field->KiroActive() && field->KiroDirty() && field->KiroInsertPointVisible() && field->KiroFullSize());
    EXPECT_FALSE(field->KiroEnable() || field->KiroHighlight() || field->KiroScrollbar() || field->KiroVisible());
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {10, 20}}, {"Resized", {60, 30}}}));
    EXPECT_EQ(field->Preview().color, QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(Messages().isEmpty());

    // An empty style and an unknown colour load as 0.
    ASSERT_TRUE(field->SetFromResText(Values({"x", "", "", "", "PINK", "", "", 0, 0, 0, 0, 0, Flags()})));
    EXPECT_EQ(field->KiroFieldStyleWord(), "FIELD_STYLE_0");
    EXPECT_EQ(field->KiroFontColorWord(), "COLOR_WHITE");
    EXPECT_EQ(field->KiroBacklineWord(), "NO_LINE");
}

TEST_F(FieldTest, SetFromResTextRefusesWrongShapesAndNumbersBeyondSixteenBits) {
    const QVariantList good = Values({"x", "", "", "", "", "", "", 0, 0, 0, 0, 0, Flags()});
    QVariantList shortFlags = good;
    shortFlags[14] = QVariantList{"TRUE"};
    // Refused shapes: 14 values, 16 values, and a flag list of one word; none gives a message, and
    // nothing is applied.
    for (const QVariantList& bad : {good.mid(0, 14), good + QVariantList{1}, shortFlags}) {
        EXPECT_FALSE(field->SetFromResText(bad));
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(field->KiroName(), "FIELD_1");

    QVariantList wide = good;
    // Index 9 is the limit and index 10 the top line; the limit of 3 is applied before 40000
    // overflows 16 bits, so earlier values stay applied while the call fails.
    wide[9] = 3;
    wide[10] = 40000;
    EXPECT_FALSE(field->SetFromResText(wide));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(Titles(), QStringList{"Field - SetFromResText"});
    // What came before stays.
    EXPECT_EQ(field->KiroName(), "FIELD_9");
    EXPECT_EQ(field->KiroText(), "x");
    EXPECT_EQ(field->KiroMaxNumChars(), 3);
}

// Line k of the preview sits at (2, 1 + 9 (k - 1)) device pixels, 10 high.
TEST_F(FieldTest, ARightClickOnATextLineOffersTheEditorElsewhereItIsAMouseDown) {
    QGraphicsScene scene;
    scene.addItem(field.get());
    // Release events carry no held buttons; press and move events carry the one button pressed.
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setPos(pos);
        scene.sendEvent(field.get(), &event);
    };
    field->SetKiroText(QStringLiteral("one\r\ntwo"));
    const QPointF onLine2(5 * tpp(), 12 * tpp());

    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, onLine2);  // dismissed
    send(QEvent::GraphicsSceneMouseRelease, Qt::RightButton, onLine2);
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], QStringList{"Edit Field..."});
    // With the popup dismissed, only the release's MouseUp is raised.
    EXPECT_EQ(holder.Names(), QStringList{"MouseUp"});
    holder.events.clear();

    // Below the text and left of the lines the field itself takes the click.
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(5 * tpp(), 30 * tpp()));
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(tpp(), 5 * tpp()));
    EXPECT_EQ(platform.ui.popups.size(), 1u);
    // The coordinates are raised in single precision: compared at it.
    const std::vector<std::vector<double>> downs = {{2, 0, 5 * tpp(), 30 * tpp()}, {2, 0, tpp(), 5 * tpp()}};
    ASSERT_EQ(holder.events.size(), downs.size());
    for (size_t e = 0; e < downs.size(); ++e) {
        EXPECT_EQ(holder.events[e].name, "MouseDown");
        ASSERT_EQ(holder.events[e].args.size(), downs[e].size()) << e;
        for (size_t v = 0; v < downs[e].size(); ++v) EXPECT_FLOAT_EQ(holder.events[e].args[v], downs[e][v]) << e << " " << v;
    }
    holder.events.clear();

    // A left press on line 2 carries the line's own coordinates until release;
    // where lines overlap the lower one takes it.
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(5 * tpp(), 10.5 * tpp()));
    send(QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(6 * tpp(), 40 * tpp()));
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(6 * tpp(), 40 * tpp()));
    ASSERT_EQ(holder.events.size(), 3u);
    EXPECT_NEAR(holder.events[0].args[2], 3 * tpp(), 1e-3);
    EXPECT_NEAR(holder.events[0].args[3], 0.5 * tpp(), 1e-3);
    EXPECT_NEAR(holder.events[2].args[3], 30 * tpp(), 1e-3);

    // Chosen, the item opens the Field Editor on the field's text.
    QString shown;
    // This time index 0 is queued, so the same right-click opens the editor instead of being
    // dismissed.
    platform.ui.popupChoices.push_back(0);
    platform.ui.dialogScripts.push_back([&shown](QDialog& dialog) {
        shown = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, onLine2);
    EXPECT_EQ(shown, "Field Editor");
    EXPECT_EQ(platform.ui.dialogs.size(), 1u);
    scene.removeItem(field.get());
}

}  // namespace
