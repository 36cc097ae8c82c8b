// The head that every "#CONTROL" block begins with: written with the lines
// where the five kinds differ, read back by the head reader, and applied to
// a fresh control from the resource values.

#include <QGraphicsScene>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/controls/ctlKiroControl.h"
#include "resfile/ResValues.h"
#include "resfile/readers/BlockReaders.h"

using namespace kinds_test;

namespace {

// A control with the head alone, in the variant of a given kind.
class HeadOnly final : public ctlKiroControl {
public:
    // StorePCSize gives the control a starting size before any test sets one; the tests later set
    // sizes as Kiro units times Scale(), and the head's WIDTH and HEIGHT come back as those units,
    // e.g. 46 * Scale() is written as WIDTH=46.
    HeadOnly(int style, const ControlSubTypeWords& words, const ControlHeadVariant& variant)
        : ctlKiroControl(style, words), m_variant(variant) {
        StorePCSize(24 * Scale(), 12 * Scale());
    }
    // The resize answers, type code, property list and paint are fixed stubs, so only the head
    // writing and reading of the base control are exercised.
    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int ObjectTypeCode() const override { return ObjType::Button; }
    void GetPropertyList(PropertyList&) override {}
    bool SetPropertyList(PropertyList&) override { return false; }
    // Only AppendControlHead writes here, so the output is exactly the head that ExpectedHead
    // builds, with no lines of a full kind after it.
    bool ReturnResourceFileText(QStringList& sResText) override {
        AppendControlHead(sResText);
        return true;
    }
    // A list that fails HasControlHeadShape is refused before anything is applied and without a
    // message; a value that fails in ApplyControlHeadValues reports an "Error" box under the title
    // passed here, as the last test expects.
    bool SetFromResText(const QVariantList& v) override {
        return HasControlHeadShape(v, 5) && ApplyControlHeadValues(v, QStringLiteral("Head - SetFromResText"));
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    // Returning the stored variant lets this one class write the head of any of the five kinds.
    ControlHeadVariant HeadVariant() const override { return m_variant; }

private:
    ControlHeadVariant m_variant;
};

// One row per kind: what the constructor needs, then the lines and optional hints the written head
// must carry.
struct HeadCase {
    const char* kind;
    int style;
    ControlSubTypeWords words;
    ControlHeadVariant variant;
    // The lines where the kinds differ.
    QString nameLine;
    QString styleLine;
    QString hintLine;
    QString widthHint;
    bool alwaysButton;
    bool anyText;
    bool flagsHint;
};

// The three flags are given again as plain fields in HeadCase, so ExpectedHead builds its lines
// from the row and not from the variant the control was given.
ControlHeadVariant Variant(int dashes, const QString& sizeHint, bool alwaysButton, bool anyText, bool flags) {
    ControlHeadVariant v;
    v.nameDashes = dashes;
    v.sizeHint = sizeHint;
    v.alwaysButtonComment = alwaysButton;
    v.anyTextHint = anyText;
    v.flagsHint = flags;
    return v;
}

// The long name line goes with nameDashes 42 (popup trigger), the short one with 21 (the other
// four kinds).
const QString kShortName = QStringLiteral("//----------- CTL_1 ---------------------");
const QString kLongName = QStringLiteral("//----------- CTL_1 ------------------------------------------");

// The tests below pick rows by index: 0 is the button, 2 the push button with four subtype words,
// 4 the popup trigger, whose width hint reads "0 - 159" where the others read "0 - 160".
const HeadCase kHeads[] = {
    {"button", ControlStyle::BUTTON, {"BUTTON_STYLE_", 2}, Variant(21, "//0 - 160", true, true, true), kShortName,
     "(B)CONTROL_STYLE=BUTTON", "//BUTTON_STYLE_0,BUTTON_STYLE_1,BUTTON_STYLE_2, ...", "//0 - 160", true, true, true},
    {"repeat button", ControlStyle::REPEAT_BUTTON, {"REPEATBUTTON_STYLE_", 1}, Variant(21, "//0 - 160", false, true, true),
     kShortName, "(B)CONTROL_STYLE=REPEAT_BUTTON",
     "//REPEATBUTTON_STYLE_0,REPEATBUTTON_STYLE_1,REPEATBUTTON_STYLE_2, ...", "//0 - 160", false, true, true},
    {"push button", ControlStyle::PUSH_BUTTON, {"PUSHBUTTON_STYLE_", 4}, Variant(21, "//0 - 160", false, true, false),
     kShortName, "(B)CONTROL_STYLE=PUSH_BUTTON", "//PUSHBUTTON_STYLE_0,PUSHBUTTON_STYLE_1,PUSHBUTTON_STYLE_2, ...",
     "//0 - 160", false, true, false},
    {"checkbox", ControlStyle::CHECKBOX, {"CHECKBOX_STYLE_", 1}, Variant(21, "//0 - 160", false, true, true), kShortName,
     "(B)CONTROL_STYLE=CHECKBOX", "//CHECKBOX_STYLE_0,CHECKBOX_STYLE_1,CHECKBOX_STYLE_2, ...", "//0 - 160", false,
     true, true},
    {"popup trigger", ControlStyle::POPUP_TRIGGER, {"POPUP_TRIGGER_STYLE_", 3},
     Variant(42, "//0 - 159", false, false, true), kLongName, "(B)CONTROL_STYLE=POPUP_TRIGGER",
     "//POPUP_TRIGGER_STYLE_0,POPUP_TRIGGER_STYLE_1,POPUP_TRIGGER_STYLE_2, ...", "//0 - 159", false, false, true},
};

// The head of a control named CTL_1 with id 3 at (10, 20), 46 by 20, the
// kind's subtype 0, the text "Hi there", centred, enabled, inactive, visible.
QStringList ExpectedHead(const HeadCase& c) {
    // The lines up to "~F3" are the same for every kind except the name line and the width hint;
    // the three hint lines after it come only when the row's flag is set, so the popup trigger row
    // drops "// Always BUTTON" and "//any text" but keeps "//TRUE or FALSE".
    QStringList lines = {QString(),
                         "//-----------------------------------------------------------------",
                         c.nameLine,
                         "//-----------------------------------------------------------------",
                         "#CONTROL",
                         "NAME=CTL_1",
                         "ID=3",
                         "~F0",
                         "(B)OBJECT.TYPE=CONTROL",
                         "~F1",
                         "//0 - 65534 (if within table), 65535 means not within table",
                         "(U)RELATED_TABLE_ID=65535",
                         "~F2",
                         "//0 - 159",
                         "(SH)BOUNDS.X=10",
                         "(SH)BOUNDS.Y=20",
                         c.widthHint,
                         "(SH)BOUNDS.WIDTH=46",
                         "(SH)BOUNDS.HEIGHT=20",
                         "~F3"};
    if (c.alwaysButton) lines << "// Always BUTTON";
    // The subtype word is the kind's prefix plus "0" because the test sets subtype 0.
    lines << c.styleLine << "~F4" << c.hintLine << "(B)CONTROL_SUBTYPE=" + c.words.prefix + "0" << "~F5";
    if (c.anyText) lines << "//any text";
    lines << "(S)CONTROL_TEXT=Hi there" << "~F6" << "//LEFT,CENTRE,RIGHT" << "(B)TEXTMENT=CENTRE" << "~F7";
    if (c.flagsHint) lines << "//TRUE or FALSE";
    lines << "(BO)CONTROL_ATTR.ENABLE=TRUE" << "(BO)CONTROL_ATTR.ACTIVE=FALSE" << "(BO)CONTROL_ATTR.VISIBLE=TRUE";
    return lines;
}

// Make gives the control the fixture's holder, so any message it shows is recorded and can be
// checked through Messages() and Titles().
class ControlHead : public KindsTest {
protected:
    std::unique_ptr<HeadOnly> Make(const HeadCase& c) {
        auto control = std::make_unique<HeadOnly>(c.style, c.words, c.variant);
        control->SetHolder(&holder);
        return control;
    }
};

// Alignment 1 is written as CENTRE and active is set false; enable and visible are left alone, so
// the expected TRUE for them comes from a new control's defaults.
TEST_F(ControlHead, EachKindWritesItsOwnVariantOfTheHead) {
    for (const HeadCase& c : kHeads) {
        SCOPED_TRACE(c.kind);
        auto control = Make(c);
        control->SetKiroName("CTL_1");
        control->SetKiroObjectID(3);
        control->SetKiroBoundsX(10);
        control->SetKiroBoundsY(20);
        control->SetPCSize(46 * control->Scale(), 20 * control->Scale());
        control->SetKiroControlSubType(0);
        control->SetKiroControlText("Hi there");
        control->SetKiroTextAlignment(1);
        control->SetKiroActive(false);
        QStringList head;
        ASSERT_TRUE(control->ReturnResourceFileText(head));
        EXPECT_EQ(head, ExpectedHead(c));
        // The style comes from the constructor and the object type is CONTROL for every kind,
        // though ObjectTypeCode always answers Button.
        EXPECT_EQ(control->KiroControlStyle(), c.style);
        EXPECT_EQ(control->KiroObjectType(), KiroType::CONTROL);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// The popup trigger is set at edge values: X at 159, the top of its "0 - 159" hint, Y 0, width 1,
// height 160, subtype 2, text with leading spaces, alignment 2 (RIGHT), and enable and visible
// false.
TEST_F(ControlHead, AHeadReadBackAndAppliedWritesTheSameLines) {
    const HeadCase& c = kHeads[4];
    auto control = Make(c);
    control->SetKiroName("CTL_9");
    control->SetKiroBoundsX(159);
    control->SetKiroBoundsY(0);
    control->SetPCSize(1 * control->Scale(), 160 * control->Scale());
    control->SetKiroControlSubType(2);
    control->SetKiroControlText("  two  words here");
    control->SetKiroTextAlignment(2);
    control->SetKiroEnable(false);
    control->SetKiroVisible(false);
    QStringList written;
    control->ReturnResourceFileText(written);

    // The written lines begin with a blank line and comment lines, so the first ReadResLine
    // returning "#CONTROL" shows the reader passes over them.
    res::LineReader reader(res::EncodeLines(written));
    ASSERT_EQ(reader.ReadResLine(), "#CONTROL");
    ControlResRecord head;
    ASSERT_TRUE(ReadControlResText(reader, head));
    EXPECT_EQ(head.CONTROL_STYLE, "POPUP_TRIGGER");
    // The read record is regrouped into the six entries SetFromResText takes: name and id, the
    // four bounds, subtype, text, alignment, and the three flags.
    QVariantList values{QVariantList{head.NAME, head.ID}, QVariantList{head.X, head.Y, head.WIDTH, head.HEIGHT},
                        head.CONTROL_SUBTYPE, head.CONTROL_TEXT, head.TEXTMENT,
                        QVariantList{head.ENABLE, head.ACTIVE, head.VISIBLE}};
    // A fresh control of the same kind writing the same lines shows every head field survives the
    // round trip.
    auto copy = Make(c);
    ASSERT_TRUE(copy->SetFromResText(values));
    QStringList again;
    copy->ReturnResourceFileText(again);
    EXPECT_EQ(again, written);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ControlHead, SubtypeWordsOfAKind) {
    const ControlSubTypeWords words{"PUSHBUTTON_STYLE_", 4};
    // FromText ignores case; with a count of 4 only codes 0 to 3 have words, so
    // "PUSHBUTTON_STYLE_4" and the empty word both read as 0, and ToText gives the empty word for
    // 4 and -1.
    EXPECT_EQ(words.FromText("pushbutton_style_3"), 3);
    EXPECT_EQ(words.FromText("PUSHBUTTON_STYLE_4"), 0);
    EXPECT_EQ(words.FromText(""), 0);
    EXPECT_EQ(words.ToText(3), "PUSHBUTTON_STYLE_3");
    EXPECT_EQ(words.ToText(4), "");
    EXPECT_EQ(words.ToText(-1), "");
    EXPECT_EQ(ControlStyleToText(ControlStyle::POPUP_TRIGGER), "POPUP_TRIGGER");
    EXPECT_EQ(ControlStyleToText(5), "");

    // A code outside the kind's words stores the empty word, which reads as 0.
    auto control = Make(kHeads[2]);
    control->SetKiroControlSubType(3);
    EXPECT_EQ(control->KiroControlSubType(), 3);
    control->SetKiroControlSubType(7);
    EXPECT_EQ(control->KiroControlSubTypeWord(), "");
    EXPECT_EQ(control->KiroControlSubType(), 0);
}

TEST_F(ControlHead, SharedMembersKeepTheirWords) {
    auto control = Make(kHeads[0]);
    control->SetKiroTextAlignment(2);
    // Alignment 3 is out of range, so the RIGHT set by alignment 2 is kept.
    control->SetKiroTextAlignment(3);  // no such alignment: the word stays
    EXPECT_EQ(control->KiroTextAlignmentWord(), "RIGHT");
    control->SetKiroEnable(false);
    EXPECT_EQ(control->KiroEnableWord(), "FALSE");
    EXPECT_FALSE(control->KiroEnable());

    // Text the file cannot carry as written is refused where it is entered.
    control->SetKiroControlText("Kept");
    // A "//", a trailing space, a line break and the euro sign are each refused, leaving "Kept",
    // and each refusal shows one "Invalid value" box titled KiroControlText.
    for (const QString& bad : {QString("a // b"), QString("trailing "), QString("line\nbreak"), QString("\u20ac")}) {
        control->SetKiroControlText(bad);
        EXPECT_EQ(control->KiroControlText(), "Kept") << bad.toStdString();
    }
    EXPECT_EQ(Messages(), QStringList(4, "Invalid value"));
    EXPECT_EQ(Titles(), QStringList(4, "KiroControlText"));
}

TEST_F(ControlHead, ValuesOfAnotherShapeAreRefusedWithoutAMessage) {
    auto control = Make(kHeads[0]);
    const QVariantList good{QVariantList{"N", 1}, QVariantList{1, 2, 3, 4}, "", "", "", QVariantList{"", "", ""}};
    QVariantList shortFlags = good;
    shortFlags[5] = QVariantList{"", ""};
    QVariantList flagsNotAList = good;
    flagsNotAList[5] = "TRUE";
    // The flags entry must be a list of three and there must be six entries; each wrong shape is
    // refused silently and the empty name shows nothing was applied.
    for (const QVariantList& v : {shortFlags, flagsNotAList, good.mid(0, 5)}) EXPECT_FALSE(control->SetFromResText(v));
    EXPECT_EQ(control->KiroName(), "");
    EXPECT_TRUE(Messages().isEmpty());

    // A bound that is no number fails with the kind's error.
    QVariantList badBound = good;
    // This list has the right shape, so it reaches ApplyControlHeadValues, where the non-numeric
    // bound fails with the title given in SetFromResText.
    badBound[1] = QVariantList{1, "x", 3, 4};
    EXPECT_FALSE(control->SetFromResText(badBound));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(Titles(), QStringList{"Head - SetFromResText"});
}

}  // namespace
