// The form's ten property rows and its choice lists.
#include "ObjectTestSupport.h"

#include "app/defs/ChoiceLists.h"

using objtest::NewForm;
using objtest::ProbeObject;

namespace {

// Choice lists are set up before any form asks for them. The size is set in device pixels, scale
// times 100 by 80, so the rows read back 100 and 80.
class FormPropertyList : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        InitFormChoiceLists();
        form = NewForm(holder);
        form->SetPCSize(form->Scale() * 100, form->Scale() * 80);
        // Each test edits this list in place and hands it back through SetPropertyList.
        form->GetPropertyList(rows);
    }
    std::unique_ptr<ctlKiroForm> form;
    PropertyList rows;
};

TEST_F(FormPropertyList, RowsShowTheMembers) {
    form->SetKiroBitmapDepth(2);
    form->GetPropertyList(rows);
    // Rows and columns are 1-based. Row 0 and column 0 stay empty, as the last check confirms.
    ASSERT_EQ(rows.UBoundColumns(), 3);
    ASSERT_EQ(rows.UBoundRows(), 10);
    // Depth 2 reads back as "2 Bit". The bitmap row is a button, and its value false means not
    // pressed.
    const struct { const char* caption; int kind; QVariant value; } expected[] = {
        {"Name", EditText, "FORM_1"},        {"X Pos", EditText, 0},
        {"Y Pos", EditText, 0},              {"Width", EditText, 100},
        {"Height", EditText, 80},            {"Focused Object", EditChoice, "(None)"},
        {"Form Style", EditChoice, "NORMAL"}, {"Form Title", EditText, "Form Title"},
        {"Bitmap Color Depth", EditChoice, "2 Bit"}, {"Form Bitmap", EditButton, false},
    };
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows.Caption(r), expected[r - 1].caption);
        EXPECT_EQ(rows.EditKindOf(r).toInt(), expected[r - 1].kind);
        EXPECT_EQ(rows.Value(r), expected[r - 1].value);
    }
    EXPECT_FALSE(rows.At(0, 1).isValid() || rows.At(1, 0).isValid());
}

TEST_F(FormPropertyList, ChoiceListsOfferStylesDepthsAndTheEmbeddedObjects) {
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Form, choices));
    // The choice list has eleven entries indexed like the rows (0 to 10). Free-text and button
    // rows get empty lists.
    ASSERT_EQ(choices.size(), 11);
    EXPECT_EQ(choices[7], QStringList({"NORMAL", "BACKGROUND", "BITMAP_DIALOG", "NON_BITMAP_DIALOG"}));
    EXPECT_EQ(choices[9], QStringList({"2 Bit", "4 Bit"}));
    for (int r : {1, 2, 3, 4, 5, 8, 10}) EXPECT_TRUE(choices[r].isEmpty()) << r;

    ProbeObject a(KiroType::STRING, "A"), b(KiroType::BITMAP, "B");
    form->EmbedObject(ObjType::String, "A", &a);
    form->EmbedObject(ObjType::Bitmap, "B", &b);
    // The property list is rebuilt before choices are read again. The focus choices are then
    // "(None)" followed by the embedded names in the order they were embedded.
    form->GetPropertyList(rows);
    GetPossiblePropertyValues(ObjType::Form, choices);
    EXPECT_EQ(choices[6], QStringList({"(None)", "A", "B"}));
}

TEST_F(FormPropertyList, ListsOfTheWrongShapeAreRefused) {
    // The first list is 3 columns by 9 rows and the second 2 columns by 10 rows. Both are refused
    // with no message and no event.
    PropertyList nineRows(3, 9), threeColumns(2, 10);
    EXPECT_FALSE(form->SetPropertyList(nineRows));
    EXPECT_FALSE(form->SetPropertyList(threeColumns));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(holder.events.isEmpty());
}

TEST_F(FormPropertyList, PressedBitmapButtonOpensTheDialogAndAppliesNothingElse) {
    rows.Value(8) = "Changed";
    rows.Value(1) = "Other";
    // With the bitmap button pressed, the file dialog opens and the edits to name and title in the
    // same list are not applied. The call still reports true.
    rows.Value(10) = true;
    EXPECT_TRUE(form->SetPropertyList(rows));
    EXPECT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(form->KiroFormTitle(), "Form Title");
    EXPECT_EQ(form->KiroName(), "FORM_1");
}

TEST_F(FormPropertyList, NameRowRenamesOnlyToAValidUniqueName) {
    holder.takenNames << "STRING_1";
    // A taken name gets a message. A name starting with a digit, and an empty name, are refused
    // silently. "Main" is accepted.
    const struct { QVariant requested; const char* kept; QStringList messages; } cases[] = {
        {"STRING_1", "FORM_1", {"Object name must be unique"}},
        {"9lives", "FORM_1", {}},
        {"", "FORM_1", {}},
        {"Main", "Main", {}},
    };
    for (const auto& c : cases) {
        // The name is reset each time so every case starts from FORM_1.
        form->SetKiroName("FORM_1");
        form->GetPropertyList(rows);
        ClearMessages();
        rows.Value(1) = c.requested;
        EXPECT_TRUE(form->SetPropertyList(rows));
        EXPECT_EQ(form->KiroName(), c.kept) << c.requested.toString().toStdString();
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(FormPropertyList, PositionAndSizeRowsGoThroughTheHolder) {
    rows.Value(2) = 200;
    rows.Value(3) = "20";
    ASSERT_TRUE(form->SetPropertyList(rows));
    // The X value of 200 is refused with a message titled KiroBoundsX, while Y as the string "20"
    // is converted and applied.
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    EXPECT_EQ(Titles(), QStringList{"KiroBoundsX"});
    ASSERT_EQ(holder.Kinds(), QStringList({"Moved", "Moved"}));
    // Each position row reports Moved, even the refused X row, which reports the unchanged (0, 0)
    // before Y gives (0, 20).
    EXPECT_EQ(holder.events[0].values, QVector<double>({0, 0}));
    EXPECT_EQ(holder.events[1].values, QVector<double>({0, 20}));
    EXPECT_EQ(form->KiroBoundsY(), 20);

    holder.Clear();
    ClearMessages();
    form->GetPropertyList(rows);
    rows.Value(4) = 90;
    rows.Value(5) = 60.5;  // halves go to the even neighbour: 60
    ASSERT_TRUE(form->SetPropertyList(rows));
    ASSERT_EQ(holder.Kinds(), QStringList({"Resized", "Resized"}));
    // Height is applied before width, so the first Resized carries the old width of 100 with the
    // new height. 60.5 rounds to 60.
    EXPECT_EQ(holder.events[0].values, QVector<double>({100, 60})) << "height first";
    EXPECT_EQ(holder.events[1].values, QVector<double>({90, 60})) << "then width with the new height";
    EXPECT_EQ(form->KiroWidth(), 90);
    EXPECT_EQ(form->KiroHeight(), 60);

    holder.Clear();
    form->GetPropertyList(rows);
    rows.Value(5) = 170;
    rows.Value(4) = "wide";
    ASSERT_TRUE(form->SetPropertyList(rows));
    // A height of 170 is refused with a height message. No Resized is raised for either row, and
    // the text width gets no message of its own.
    EXPECT_EQ(Messages(), QStringList{"Invalid height value"});
    EXPECT_EQ(Titles(), QStringList{"KiroHeight"});
    EXPECT_TRUE(holder.events.isEmpty());
}

TEST_F(FormPropertyList, FocusRowTakesAnEmbeddedNameNoneOrBlank) {
    ProbeObject a(KiroType::STRING, "A");
    form->EmbedObject(ObjType::String, "A", &a);
    // Cases alternate so each clearing or refused value starts with focus on A. "(None)" and blank
    // clear the focus. An unknown name, a different case, or a number is refused and keeps A.
    const struct { QVariant value; const char* focus; bool refused; } cases[] = {
        {"A", "A", false}, {"(None)", "", false}, {"A", "A", false}, {"   ", "", false},
        {"A", "A", false}, {"B", "A", true},      {"a", "A", true},  {7, "A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        form->GetPropertyList(rows);
        ClearMessages();
        rows.Value(6) = c.value;
        ASSERT_TRUE(form->SetPropertyList(rows));
        EXPECT_EQ(form->KiroFocusedObject(), c.focus);
        EXPECT_EQ(Messages(), c.refused ? QStringList{"Invalid focus object"} : QStringList{});
        if (c.refused) {
            EXPECT_EQ(Titles(), QStringList{"KiroFocusedObject"});
        }
    }
}

TEST_F(FormPropertyList, StyleTitleAndDepthRowsAreAlwaysApplied) {
    // Style text matches in any case, and unknown text gives 0 (NORMAL). Depth text must match
    // exactly: "2 bit" and "" both leave 4. The title is always applied.
    const struct { const char* style; int code; const char* depth; int expectedDepth; } cases[] = {
        {"bitmap_dialog", 2, "2 Bit", 2}, {"Background", 1, "4 Bit", 4}, {"FANCY", 0, "2 bit", 4},
        {"NON_BITMAP_DIALOG", 3, "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        form->GetPropertyList(rows);
        rows.Value(7) = c.style;
        rows.Value(8) = QStringLiteral("Title %1").arg(c.code);
        rows.Value(9) = c.depth;
        ASSERT_TRUE(form->SetPropertyList(rows));
        EXPECT_EQ(form->KiroFormStyle(), c.code);
        EXPECT_EQ(form->KiroFormTitle(), QStringLiteral("Title %1").arg(c.code));
        EXPECT_EQ(form->KiroBitmapDepth(), c.expectedDepth);
    }
    // Codes outside the four styles turn into empty text, and reading style text ignores case.
    EXPECT_EQ(FormStyleToText(7), "");
    EXPECT_EQ(FormStyleToText(-1), "");
    EXPECT_EQ(FormStyleFromText("non_bitmap_dialog"), 3);
}

}  // namespace
