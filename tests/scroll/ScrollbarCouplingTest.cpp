// The scrollbar's members: the words of its orientation and style, the rule
// that ties them, the coupled range and the first values of a new object.

#include "ScrollFixture.h"

using namespace scroll_test;

namespace {

const QString kMinMessage = QStringLiteral(
    "Invalid scrollbar min value.  Make sure the min value is between 0 and the max value\"");
const QString kMaxMessage =
    QStringLiteral("Invalid scrollbar max value.  Make sure the min value is greater than the min value");
const QString kValueMessage =
    QStringLiteral("Invalid scrollbar value.  Make sure the current value is between the min and max values");

using ScrollbarMembers = ScrollTest;

// The orientation words are matched with their letter case, while the style words are not; an
// unknown word gives 0 and an unknown number gives empty text.
TEST(ScrollbarWords, ConvertAndTellTheSupportedPairs) {
    EXPECT_EQ(ScrollbarTypeFromText("HORIZONTAL"), 0);
    EXPECT_EQ(ScrollbarTypeFromText("VERTICAL"), 1);
    EXPECT_EQ(ScrollbarTypeFromText("vertical"), 0);  // letter case counts
    EXPECT_EQ(ScrollbarTypeFromText(""), 0);
    EXPECT_EQ(ScrollbarTypeToText(0), "HORIZONTAL");
    EXPECT_EQ(ScrollbarTypeToText(1), "VERTICAL");
    EXPECT_EQ(ScrollbarTypeToText(2), "");
    EXPECT_EQ(ScrollbarStyleFromText("scrollbar_style_3"), 3);
    EXPECT_EQ(ScrollbarStyleFromText("SCROLLBAR_STYLE_2"), 2);
    EXPECT_EQ(ScrollbarStyleFromText("SCROLLBAR_STYLE_4"), 0);
    EXPECT_EQ(ScrollbarStyleToText(1), "SCROLLBAR_STYLE_1");
    EXPECT_EQ(ScrollbarStyleToText(4), "");
    EXPECT_EQ(ScrollbarStyleToText(-1), "");

    // The first argument is the style and the second the orientation, 0 being HORIZONTAL.
    EXPECT_FALSE(IsScrollbarTypeSupported(0, 0));
    EXPECT_TRUE(IsScrollbarTypeSupported(0, 1));
    // Under style 0 any orientation but 0 is accepted, even the unnamed 7.
    EXPECT_TRUE(IsScrollbarTypeSupported(0, 7));
    for (int style : {1, 2, 3}) {
        EXPECT_TRUE(IsScrollbarTypeSupported(style, 0));
        EXPECT_FALSE(IsScrollbarTypeSupported(style, 1));
    }
    // A style outside 0 to 3 restricts neither orientation.
    EXPECT_TRUE(IsScrollbarTypeSupported(9, 0));
    EXPECT_TRUE(IsScrollbarTypeSupported(9, 1));
}

TEST_F(ScrollbarMembers, ANewScrollbarStartsFromItsTemplate) {
    auto bar = Scrollbar();
    // The twip sizes give the device sizes at the scale 36.59: 375 / 36.59 is about 10.25 and 1575
    // / 36.59 about 43.04.
    EXPECT_EQ(bar->PCWidth(), 375);
    EXPECT_EQ(bar->PCHeight(), 1575);
    EXPECT_EQ(bar->KiroWidth(), 10);
    EXPECT_EQ(bar->KiroHeight(), 43);
    EXPECT_EQ(bar->KiroStyleWord(), "SCROLLBAR_STYLE_0");
    EXPECT_EQ(bar->KiroOrientationWord(), "VERTICAL");
    EXPECT_EQ(bar->KiroScrollbarMax(), 10);
    EXPECT_EQ(bar->KiroScrollbarMin(), 0);
    EXPECT_EQ(bar->KiroCurrentValue(), 0);
    EXPECT_EQ(bar->KiroPageSize(), 1);
    // The line count is maximum - minimum + 1, here 10 - 0 + 1.
    EXPECT_EQ(bar->KiroNumLines(), 11);
    EXPECT_EQ(bar->KiroText(), "Scrollbar Text");
    EXPECT_EQ(bar->KiroActiveWord(), "TRUE");
    EXPECT_EQ(bar->KiroEnableWord(), "TRUE");
    EXPECT_EQ(bar->KiroVisibleWord(), "TRUE");
    EXPECT_EQ(bar->KiroRelatedTableID(), 65535);
    EXPECT_EQ(QVector<int>({bar->KiroBitmap1Width(), bar->KiroBitmap1Height(), bar->KiroBitmap2Width(),
                            bar->KiroBitmap2Height(), bar->KiroBitmap1Depth(), bar->KiroBitmap2Depth()}),
              QVector<int>({10, 10, 10, 10, 4, 4}));
    EXPECT_EQ(bar->KiroBitmap1File(), "");
    EXPECT_EQ(bar->KiroObjectType(), KiroType::SCROLLBAR);
    EXPECT_EQ(bar->ObjectTypeCode(), ObjType::Scrollbar);
    EXPECT_TRUE(Messages().isEmpty());
}

// The worked examples of the coupling: a start (minimum, maximum, current
// value), one setter call, and what all four values and the messages become.
TEST_F(ScrollbarMembers, MinimumMaximumAndCurrentValueStayCoupled) {
    enum Setter { Max, Min, Current, Page, Lines };
    struct Case {
        int min, max, current;
        Setter setter;
        long long value;
        int wantMin, wantMax, wantCurrent, wantLines;
        QString message;
    };
    // Traced: lowering the maximum to 5 below the value 8 pulls the value down to 5 and leaves 5 -
    // 0 + 1 = 6 lines; raising the minimum to 4 above the value 2 pushes the value up to 4 with 7
    // lines; a minimum of -3 gives 14 lines. A refused maximum, minimum or value changes none of
    // the four. Page size and line count are taken as given, even negative, without touching the
    // range. A maximum of 32767 or a minimum of -32767 is refused because the line count would
    // pass 32767.
    const Case cases[] = {
        {0, 10, 8, Max, 5, 0, 5, 5, 6, ""},
        {0, 10, 8, Max, -1, 0, 10, 8, 11, kMaxMessage},
        {0, 10, 2, Max, 0, 0, 0, 0, 1, ""},  // maximum equal to the minimum
        {0, 10, 2, Min, 4, 4, 10, 4, 7, ""},
        {0, 10, 2, Min, 11, 0, 10, 2, 11, kMinMessage},
        {0, 10, 2, Min, -3, -3, 10, 2, 14, ""},
        {0, 10, 2, Min, 10, 10, 10, 10, 1, ""},
        {0, 10, 2, Current, 11, 0, 10, 2, 11, kValueMessage},
        {0, 10, 2, Current, -1, 0, 10, 2, 11, kValueMessage},
        {0, 10, 2, Current, 10, 0, 10, 10, 11, ""},
        {0, 10, 2, Page, -7, 0, 10, 2, 11, ""},
        {0, 10, 2, Lines, -5, 0, 10, 2, -5, ""},
        // The number of lines must fit its 16-bit field, like every value.
        {0, 10, 2, Max, 32767, 0, 10, 2, 11, kMaxMessage},
        {0, 10, 2, Max, 32766, 0, 32766, 2, 32767, ""},
        {0, 10, 2, Max, 40000, 0, 10, 2, 11, kMaxMessage},
        {0, 10, 2, Min, -32767, 0, 10, 2, 11, kMinMessage},
        {0, 10, 2, Min, -40000, 0, 10, 2, 11, kMinMessage},
        {0, 10, 2, Current, 70000, 0, 10, 2, 11, kValueMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setter " << c.setter << " value " << c.value);
        auto bar = Scrollbar();
        // The start is set maximum first, then minimum, then value, so that each one lies within
        // the range set before it, starting from the template's 0 to 10.
        bar->SetKiroScrollbarMax(c.max);
        bar->SetKiroScrollbarMin(c.min);
        bar->SetKiroCurrentValue(c.current);
        // Only the messages of the one setter call under test are compared.
        platform.ui.messages.clear();
        switch (c.setter) {
            case Max: bar->SetKiroScrollbarMax(c.value); break;
            case Min: bar->SetKiroScrollbarMin(c.value); break;
            case Current: bar->SetKiroCurrentValue(c.value); break;
            case Page: bar->SetKiroPageSize(c.value); break;
            case Lines: bar->SetKiroNumLines(c.value); break;
        }
        EXPECT_EQ(bar->KiroScrollbarMin(), c.wantMin);
        EXPECT_EQ(bar->KiroScrollbarMax(), c.wantMax);
        EXPECT_EQ(bar->KiroCurrentValue(), c.wantCurrent);
        EXPECT_EQ(bar->KiroNumLines(), c.wantLines);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // Range messages carry no title.
            EXPECT_EQ(platform.ui.messages.at(0).title, "");
        }
    }
}

TEST_F(ScrollbarMembers, PageSizeAndLineCountBeyondSixteenBitsAreRefused) {
    auto bar = Scrollbar();
    // 32768 and -32769 lie just beyond the signed 16-bit range; each is refused with a message
    // titled by its property and the old value kept.
    bar->SetKiroPageSize(32768);
    bar->SetKiroNumLines(-32769);
    EXPECT_EQ(bar->KiroPageSize(), 1);
    EXPECT_EQ(bar->KiroNumLines(), 11);
    EXPECT_EQ(Titles(), QStringList({"KiroPageSize", "KiroNumLines"}));
}

TEST_F(ScrollbarMembers, TheOrientationGivesWayToTheStyle) {
    auto bar = Scrollbar();
    bar->SetKiroName(QStringLiteral("SCROLLBAR_1"));
    // Orientation 0 is not supported under style 0, so the bar is switched back to VERTICAL and
    // the switch is written to the log sink under the object's name.
    bar->SetKiroScrollbarType(0);
    EXPECT_EQ(bar->KiroScrollbarType(), 1);
    EXPECT_EQ(logLines, QStringList{"SCROLLBAR_1: Changed scrollbar orientation to VERTICAL.  Since other "
                                    "orientation not supported"});

    logLines.clear();
    // Style 2 supports only horizontal, so setting it turns the bar HORIZONTAL and logs the change
    // in the same words.
    bar->SetKiroScrollbarStyle(2);
    EXPECT_EQ(bar->KiroOrientationWord(), "HORIZONTAL");
    EXPECT_EQ(bar->KiroScrollbarStyle(), 2);
    EXPECT_EQ(logLines, QStringList{"SCROLLBAR_1: Changed scrollbar orientation to HORIZONTAL.  Since other "
                                    "orientation not supported"});

    // Without a name the orientation is switched all the same, unlogged.
    logLines.clear();
    bar->SetKiroName(QString());
    bar->SetKiroScrollbarType(1);
    EXPECT_EQ(bar->KiroOrientationWord(), "HORIZONTAL");
    EXPECT_TRUE(logLines.isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ScrollbarMembers, SettersRefuseWhatTheyCannotKeep) {
    auto bar = Scrollbar();
    // A zero, a negative and a non-numeric scale are each refused, each with its own message, and
    // the scale stays 36.59.
    for (const QVariant& scale : {QVariant(0), QVariant(-1), QVariant("abc")}) bar->SetPCTwipsToOrvelPixels(scale);
    EXPECT_DOUBLE_EQ(bar->Scale(), 36.59);
    EXPECT_EQ(Messages(), QStringList(3, "Invalid PCTwipsToOrvelPixels"));
    platform.ui.messages.clear();

    // The X bound of 160, the Y bound of -1 and the object ID of -1 are refused with titled
    // messages; the two picture sizes are refused with untitled ones.
    bar->SetKiroBoundsX(160);
    bar->SetKiroBoundsY(-1);
    bar->SetKiroBitmap1Width(161);
    bar->SetKiroBitmap2Height(-1);
    bar->SetKiroObjectID(-1);
    EXPECT_EQ(Titles(), QStringList({"KiroBoundsX", "KiroBoundsY", "", "", "KiroObjectID"}));
    EXPECT_EQ(bar->KiroBitmap1Width(), 10);
    platform.ui.messages.clear();

    // Text the resource file cannot carry back is refused where it is entered.
    bar->SetKiroText(QStringLiteral("a // b"));
    // A trailing space is refused just as the "//" sequence is, and the template text stays.
    bar->SetKiroText(QStringLiteral("trailing "));
    EXPECT_EQ(bar->KiroText(), "Scrollbar Text");
    EXPECT_EQ(Titles(), QStringList({"KiroText", "KiroText"}));
}

}  // namespace
