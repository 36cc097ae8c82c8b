/*
 * Tests ctlPropertyView, the property grid, with no main window around it. Lists are built with
 * one row per property and a matching table of allowed words. The grid is filled with
 * SetProperties, and each PropertyChanged copy is collected in raised. Rows are edited through
 * simulated keys, focus changes, clicks and picks, and the tests then check what the grid raises
 * and what it shows afterwards. Layout checks compare widget geometry with twip positions
 * converted through TwipsToPx.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "WidgetInput.h"
#include "app/defs/TwipGeometry.h"
#include "app/ctlPropertyView.h"
#include "support/PlatformRecorder.h"

namespace {

// The main window's grid: 5535 x 5775 twips.
constexpr int kGridWidth = 5535;
// The grid takes the main window's size so the row count, scroll range and divider limits match
// what that window shows.
constexpr int kGridHeight = 5775;

// One property row: its caption, its edit kind (EditText, EditChoice or EditButton), its starting
// value, and the words a choice row allows.
struct Row {
    QString caption;
    int kind;
    QVariant value;
    WordList words;
};

// Rows are numbered from 1. PropertyList is built with 3 and the row count. The choices table gets
// one extra slot so it can be indexed by that same 1-based row, and slot 0 is left empty.
PropertyList MakeList(const std::vector<Row>& rows, PossiblePropertyList* choices = nullptr)
{
    PropertyList list(3, static_cast<int>(rows.size()));
    if (choices) *choices = PossiblePropertyList(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[r - 1];
        list.SetRow(r, row.caption, row.kind, row.value);
        if (choices) (*choices)[r] = row.words;
    }
    return list;
}

// n text rows "Row 1" ... with the values 1 ... n; row 3 a button row.
PropertyList NumberedList(int n, PossiblePropertyList& choices)
{
    std::vector<Row> rows;
    for (int r = 1; r <= n; ++r)
        rows.push_back({QStringLiteral("Row %1").arg(r), r == 3 ? EditButton : EditText,
                        r == 3 ? QVariant(false) : QVariant(r), {}});
    return MakeList(rows, &choices);
}

// Sizes and shows the grid before each test. Every PropertyChanged list is copied into raised, so
// a handler that changes its argument does not alter what was recorded.
class PropertyView : public test::PlatformTest {
protected:
    PropertyView()
    {
        grid.resize(TwipsToPx(kGridWidth), TwipsToPx(kGridHeight));
        grid.show();
        QObject::connect(&grid, &ctlPropertyView::PropertyChanged, [this](PropertyList& list) { raised.push_back(list); });
    }

    // A name, a number, a choice and a button row.
    void FillSample()
    {
        const PropertyList list = MakeList({{"Name", EditText, QStringLiteral("STRING_1"), {}},
                                            {"X Pos", EditText, 12, {}},
                                            {"Font", EditChoice, QStringLiteral("SMALL_FONT"),
                                             {QStringLiteral("SMALL_FONT"), QStringLiteral("MEDIUM_FONT")}},
                                            {"Form Bitmap", EditButton, false, {}}},
                                           &sampleChoices);
        ASSERT_TRUE(grid.SetProperties(list, sampleChoices, QStringLiteral("STRING_1")));
    }

    // A row counts as shown when its name label is visible, whatever its value control is.
    bool RowShown(int r) const { return grid.lblPropertyName(r)->isVisible(); }

    ctlPropertyView grid;
    PossiblePropertyList sampleChoices;
    std::vector<PropertyList> raised;
};

// Each kind uses its own control, and the other controls in that row stay hidden. The grid shows
// 15 rows, so four rows need no scroll bar.
TEST_F(PropertyView, ShowsEachRowWithTheControlOfItsKind)
{
    FillSample();
    EXPECT_EQ(grid.lblTitle()->text(), "Properties - STRING_1");
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.VisibleRowCount(), 15);
    EXPECT_EQ(grid.txtAnyValue(1)->text(), "STRING_1");
    EXPECT_EQ(grid.txtAnyValue(2)->text(), "12");
    EXPECT_EQ(grid.cmbOnlyValue(3)->currentText(), "SMALL_FONT");
    EXPECT_EQ(grid.cmbOnlyValue(3)->count(), 2);
    EXPECT_EQ(grid.cmdButton(4)->text(), "Form Bitmap");
    EXPECT_EQ(grid.lblPropertyName(2)->text(), "X Pos");
    EXPECT_TRUE(grid.txtAnyValue(2)->isVisible());
    EXPECT_FALSE(grid.cmbOnlyValue(2)->isVisible());
    EXPECT_TRUE(grid.cmbOnlyValue(3)->isVisible());
    EXPECT_FALSE(grid.txtAnyValue(3)->isVisible());
    EXPECT_TRUE(grid.cmdButton(4)->isVisible());
    // Rows start below the title at 515, 830, 1145 twips; values right of the divider.
    EXPECT_EQ(grid.lblPropertyName(1)->y(), TwipsToPx(515));
    EXPECT_EQ(grid.lblPropertyName(3)->y(), TwipsToPx(1145));
    EXPECT_EQ(grid.txtAnyValue(1)->x(), TwipsToPx(2915 + 50 + 15));
    EXPECT_FALSE(grid.VScroll1()->isVisible());
    EXPECT_TRUE(raised.empty()) << "filling the grid raises nothing";
    // The grid holds its own copy, values in the producer's form.
    EXPECT_EQ(grid.GridPropertyList().Value(2).typeId(), QMetaType::Int);
}

// A list whose first dimension is not 3 is refused, and the grid is cleared as well. An empty list
// of the right shape is accepted and leaves no row shown.
TEST_F(PropertyView, RefusesAListOfAnotherShapeAndTakesAnEmptyOne)
{
    FillSample();
    PossiblePropertyList none(1);
    EXPECT_FALSE(grid.SetProperties(PropertyList(2, 4), none, QStringLiteral("X")));
    EXPECT_EQ(grid.lblTitle()->text(), "Properties");
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_FALSE(grid.txtAnyValue(1)->isVisible());
    EXPECT_EQ(grid.txtAnyValue(1)->text(), "");

    EXPECT_TRUE(grid.SetProperties(PropertyList(3, 0), none));
    EXPECT_EQ(grid.lblTitle()->text(), "Properties - ") << "a refill without a name";
    EXPECT_FALSE(grid.lblPropertyName(1)->isVisible());
}

// Each case refills the grid, retypes one box and then ends the edit in one way. A commit raises
// only when the text differs exactly from the stored text: "012" is not "12", and case matters.
// Escape always restores the stored text.
TEST_F(PropertyView, TextBoxEditsCommitOrRevertByTheRules)
{
    struct Case {
        const char* what;
        int row;
        QString typed;
        int key;  // 0: the box loses the focus; -1: a click into the box
        bool raises;
        QString shownAfter;
    };
    const Case cases[] = {
        {"Enter with a leading zero is a change", 2, "012", Qt::Key_Return, true, "012"},
        {"Enter without a change restores the box", 2, "12", Qt::Key_Return, false, "12"},
        {"Escape drops the edit", 1, "OTHER", Qt::Key_Escape, false, "STRING_1"},
        {"Escape after no edit", 2, "12", Qt::Key_Escape, false, "12"},
        {"losing the focus commits", 1, "NEWNAME", 0, true, "NEWNAME"},
        {"a click into an edited box commits", 2, "40", -1, true, "40"},
        {"a click into an unchanged box", 2, "12", -1, false, "12"},
        {"case counts", 1, "string_1", Qt::Key_Enter, true, "string_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillSample();
        raised.clear();
        QLineEdit* box = grid.txtAnyValue(c.row);
        input::Retype(box, c.typed);
        if (c.key > 0)
            input::Key(box, c.key);
        else if (c.key == 0)
            input::FocusOut(box);
        else
            input::Click(box, QPointF(5, 5));
        ASSERT_EQ(raised.size(), c.raises ? 1u : 0u);
        EXPECT_EQ(box->text(), c.shownAfter);
        if (c.raises) {
            const PropertyList& list = raised[0];
            // An edited value comes back as a QString even when the stored value was an int, while
            // the other rows come back unchanged.
            EXPECT_EQ(list.Value(c.row).typeId(), QMetaType::QString) << "an edited row comes back as text";
            EXPECT_EQ(list.Value(c.row).toString(), c.typed);
            const int other = c.row == 1 ? 2 : 1;
            EXPECT_EQ(list.Value(other), grid.GridPropertyList().Value(other)) << "other rows keep their form";
        }
    }
}

// The grid is cleared while an edit is still pending, so the focus leaving afterwards must not
// raise anything.
TEST_F(PropertyView, FocusLeavingWhileEmptyingRaisesNothing)
{
    FillSample();
    input::Retype(grid.txtAnyValue(1), "EDITED");
    grid.ClearPropertiesList();
    input::FocusOut(grid.txtAnyValue(1));
    EXPECT_TRUE(raised.empty());
}

// Picking the word already shown raises nothing. A button raises true on every press, while the
// int in row 2 stays an int.
TEST_F(PropertyView, ChoicesAndButtons)
{
    FillSample();
    input::Choose(grid.cmbOnlyValue(3), "SMALL_FONT");
    EXPECT_TRUE(raised.empty()) << "choosing the word shown is no change";
    input::Choose(grid.cmbOnlyValue(3), "MEDIUM_FONT");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].Value(3).toString(), "MEDIUM_FONT");

    FillSample();
    raised.clear();
    grid.cmdButton(4)->click();
    grid.cmdButton(4)->click();
    ASSERT_EQ(raised.size(), 2u) << "every press is handed back";
    for (const PropertyList& list : raised) {
        EXPECT_EQ(list.Value(4), QVariant(true));
        EXPECT_EQ(list.Value(2), QVariant(12)) << "an untouched number stays a number";
    }
}

// A value not among the allowed words leaves the combo with no current item and shows the value as
// placeholder text instead.
TEST_F(PropertyView, AValueOutsideTheWordsIsShownWithoutFailing)
{
    PossiblePropertyList choices;
    const PropertyList list = MakeList({{"Font", EditChoice, QStringLiteral("LARGE_FONT"), {QStringLiteral("SMALL_FONT")}}},
                                       &choices);
    ASSERT_TRUE(grid.SetProperties(list, choices));
    EXPECT_EQ(grid.cmbOnlyValue(1)->currentIndex(), -1);
    EXPECT_EQ(grid.cmbOnlyValue(1)->placeholderText(), "LARGE_FONT");
    EXPECT_TRUE(raised.empty());
}

// A second handler refills the grid during the signal, the way a host stores the value its object
// accepted, here 20 for the typed "20.4". The box must then show the stored text, so the later
// focus-out is not a change.
TEST_F(PropertyView, TheHostMayRefillTheGridInsideTheEvent)
{
    FillSample();
    QObject::connect(&grid, &ctlPropertyView::PropertyChanged, [this](PropertyList& list) {
        PropertyList kept = list;
        kept.Value(2) = 20;  // what the object kept
        grid.SetProperties(kept, sampleChoices, QStringLiteral("STRING_1"));
    });
    QLineEdit* box = grid.txtAnyValue(2);
    input::Retype(box, "20.4");
    input::Key(box, Qt::Key_Return);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(box->text(), "20");
    EXPECT_EQ(grid.GridPropertyList().Value(2), QVariant(20));
    input::FocusOut(box);
    EXPECT_EQ(raised.size(), 1u) << "after a refill the shown text is the stored one";
}

// The scroll range runs from 1 to the row count minus 15. For 16 rows that is 1..1, and all 16
// rows are shown. For 25 rows it is 1..10, and value 10 shows rows 10 to 25. A refill keeps the
// value, or clamps it: for 20 rows the maximum is 5, so 10 becomes 5.
TEST_F(PropertyView, LongListsScrollAndKeepTheirPosition)
{
    PossiblePropertyList choices;
    ASSERT_TRUE(grid.SetProperties(NumberedList(16, choices), choices));
    EXPECT_TRUE(grid.VScroll1()->isVisible());
    EXPECT_EQ(grid.VScroll1()->minimum(), 1);
    EXPECT_EQ(grid.VScroll1()->maximum(), 1);
    for (int r = 1; r <= 16; ++r) EXPECT_TRUE(RowShown(r)) << r;
    EXPECT_LT(grid.txtAnyValue(1)->geometry().right(), grid.VScroll1()->x()) << "values stop at the scroll bar";

    ASSERT_TRUE(grid.SetProperties(NumberedList(25, choices), choices));
    EXPECT_EQ(grid.VScroll1()->maximum(), 10);
    grid.VScroll1()->setValue(10);
    EXPECT_EQ(grid.FirstShownRow(), 10);
    EXPECT_EQ(grid.LastShownRow(), 25);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(RowShown(r), r >= 10) << r;
    EXPECT_FALSE(grid.cmdButton(3)->isVisible()) << "a button row above the window is hidden too";
    EXPECT_EQ(grid.lblPropertyName(10)->y(), TwipsToPx(515));

    // The position survives a refill, within the new range.
    ASSERT_TRUE(grid.SetProperties(NumberedList(25, choices), choices));
    EXPECT_EQ(grid.FirstShownRow(), 10);
    ASSERT_TRUE(grid.SetProperties(NumberedList(20, choices), choices));
    EXPECT_EQ(grid.VScroll1()->value(), 5);
    EXPECT_EQ(grid.FirstShownRow(), 5);
}

// After 12 rows are replaced by the 4 sample rows, row sets 5 to 12 are kept but hidden, and their
// boxes are emptied.
TEST_F(PropertyView, AShorterListLeavesTheExtraRowSetsHiddenAndEmpty)
{
    PossiblePropertyList choices;
    ASSERT_TRUE(grid.SetProperties(NumberedList(12, choices), choices));
    FillSample();
    EXPECT_GE(grid.RowSetCount(), 12);
    for (int r = 5; r <= 12; ++r) {
        EXPECT_FALSE(RowShown(r)) << r;
        EXPECT_FALSE(grid.txtAnyValue(r)->isVisible()) << r;
        EXPECT_EQ(grid.txtAnyValue(r)->text(), "") << r;
    }
}

// Dragging the divider clamps it between 700 twips and the grid width minus 1065, which is 4470. A
// 20-pixel move left is expected to shift it by 300 twips. After the release, moves do nothing.
// Any resize puts the divider back at 2915.
TEST_F(PropertyView, TheDividerStopsAtItsLimitsAndAResizePutsItBack)
{
    FillSample();
    QWidget* divider = grid.picSlidingDivider();
    EXPECT_EQ(grid.DividerLeft(), 2915);
    input::Mouse(divider, QEvent::MouseButtonPress, QPointF(1, 5));
    input::Mouse(divider, QEvent::MouseMove, QPointF(-400, 5), Qt::NoButton);
    EXPECT_EQ(grid.DividerLeft(), 700);
    EXPECT_EQ(grid.lblPropertyName(1)->width(), TwipsToPx(700 - 15)) << "rows follow the divider";
    input::Mouse(divider, QEvent::MouseMove, QPointF(2000, 5), Qt::NoButton);
    EXPECT_EQ(grid.DividerLeft(), kGridWidth - 1065);
    input::Mouse(divider, QEvent::MouseMove, QPointF(-20, 5), Qt::NoButton);
    EXPECT_EQ(grid.DividerLeft(), kGridWidth - 1065 - 300);
    input::Mouse(divider, QEvent::MouseButtonRelease, QPointF(0, 5), Qt::LeftButton, Qt::NoButton);
    input::Mouse(divider, QEvent::MouseMove, QPointF(-20, 5), Qt::NoButton);
    EXPECT_EQ(grid.DividerLeft(), kGridWidth - 1065 - 300) << "no drag after the release";

    grid.resize(grid.width(), grid.height() + 1);
    EXPECT_EQ(grid.DividerLeft(), 2915);
}

}  // namespace
