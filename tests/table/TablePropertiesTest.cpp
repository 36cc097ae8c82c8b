// The table's property list, its choice lists and the check of its cell bitmap.

#include <QDir>

#include "TableFixture.h"
#include "app/defs/ChoiceLists.h"
#include "platform/Pictures.h"

using namespace tabletest;

namespace {

using TableProperties = TableTest;

// Builds a fresh list from the table's current values on every call, so each caller starts from
// whatever earlier edits left behind.
PropertyList ListOf(ctlKiroTable& table) {
    PropertyList list;
    table.GetPropertyList(list);
    return list;
}

// Rows 1 to 3 carry edit kind 0, rows 4 to 10 kind 1 and row 11 kind 2. The kind-1 rows are
// exactly the rows whose choice lists are non-empty below. Row 11 holds the value false, not a
// word.
TEST_F(TableProperties, ElevenRowsOfCaptionKindAndValue) {
    auto table = NewTable();
    const PropertyList list = ListOf(*table);
    // The list is 1-based, so its upper bound equals the row count.
    ASSERT_EQ(list.UBoundRows(), 11);
    const QStringList captions = {"Name",    "X Pos",  "Y Pos",          "Table Style", "Background Color", "Enabled",
                                  "Scrollbar", "Active", "Show Highlight", "Visible",     "Edit Table..."};
    const QVariantList values = {"TABLE_1", 0, 0, "TABLE_STYLE_0", "COLOR_WHITE", "TRUE", "TRUE", "TRUE", "TRUE",
                                 "TRUE",    false};
    const QList<int> kinds = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2};
    // Rows run 1 to 11 while the expected arrays start at 0, hence the row - 1 index.
    for (int row = 1; row <= 11; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.Caption(row), captions[row - 1]);
        EXPECT_EQ(list.EditKindOf(row).toInt(), kinds[row - 1]);
        EXPECT_EQ(list.Value(row), values[row - 1]);
    }

    // The choice list is indexed by property row. It has 12 entries so that rows 1 to 11 line up
    // directly, and entry 0 is never checked.
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Table, choices));
    ASSERT_EQ(choices.size(), 12);
    EXPECT_EQ(choices[4], QStringList({"TABLE_STYLE_0", "TABLE_STYLE_1", "TABLE_STYLE_2"}));
    EXPECT_EQ(choices[5], QStringList({"COLOR_BLACK", "COLOR_GREY2", "COLOR_GREY1", "COLOR_WHITE"}));
    for (int row : {6, 7, 8, 9, 10}) EXPECT_EQ(choices[row], QStringList({"TRUE", "FALSE"}));
    // The free-text rows (name, X, Y) and the button row offer no choices.
    for (int row : {1, 2, 3, 11}) EXPECT_TRUE(choices[row].isEmpty());
}

// One table is shared by every case. A case that changes a value leaves it changed for the cases
// after it, so the order of the cases below matters.
TEST_F(TableProperties, AnEditedListIsAppliedRowByRow) {
    auto table = NewTable();
    // Makes STRING_9 a name already in use, so the unique-name case below is refused.
    holder.takenNames << "STRING_9";
    struct Case {
        const char* name;
        int row;
        QVariant value;
        std::function<void(const ctlKiroTable&)> check;
        QStringList shown;
        QStringList events = {};
    };
    // The refused cases show that bad input keeps the old value and still lets SetPropertyList
    // return true. X 200 is refused with a message but still reports Moved, whereas X "left" is
    // dropped silently with no event. Lower-case style and TRUE words are upper-cased. Any enable
    // word other than TRUE, such as "yes", turns the flag off.
    const Case cases[] = {
        {"the X it has: no move", 2, 0, [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBoundsX(), 0); }, {}},
        {"X out of the screen: refused, moved where it is", 2, 200,
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBoundsX(), 0); }, {"[KiroBoundsX] Invalid value"}, {"Moved"}},
        {"X not a number", 2, "left", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBoundsX(), 0); }, {}},
        {"Y 30", 3, 30, [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBoundsY(), 30); }, {}, {"Moved"}},
        {"a name with a digit first", 1, "1TABLE", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroName(), "TABLE_1"); },
         {}},
        {"an empty name", 1, "", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroName(), "TABLE_1"); }, {}},
        {"a name in use", 1, "STRING_9", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroName(), "TABLE_1"); },
         {"[] Object name must be unique"}},
        {"a style in lower case", 4, "table_style_2",
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroTableStyleWord(), "TABLE_STYLE_2"); }, {}},
        {"a word that is no style", 4, "ROUND",
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroTableStyleWord(), "TABLE_STYLE_0"); }, {}},
        {"a word that is no colour", 5, "PINK",
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBackColorWord(), "COLOR_WHITE"); }, {}},
        {"enabled in lower case", 6, "true", [](const ctlKiroTable& t) { EXPECT_TRUE(t.KiroEnable()); }, {}},
        {"enabled anything else", 6, "yes", [](const ctlKiroTable& t) { EXPECT_FALSE(t.KiroEnable()); }, {}},
        {"no scrollbar", 7, "FALSE", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroScrollbarWord(), "FALSE"); }, {}},
        {"not active", 8, "FALSE", [](const ctlKiroTable& t) { EXPECT_FALSE(t.KiroActive()); }, {}},
        {"no highlight", 9, "FALSE", [](const ctlKiroTable& t) { EXPECT_FALSE(t.KiroHighlightEnable()); }, {}},
        {"not visible", 10, "FALSE", [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroVisibleWord(), "FALSE"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyList list = ListOf(*table);
        // Value returns a reference, so this edits only the chosen row of the copy.
        list.Value(c.row) = c.value;
        // Clears earlier events, so holder.Kinds() sees only what this one apply raised.
        holder.Clear();
        EXPECT_TRUE(table->SetPropertyList(list));
        c.check(*table);
        EXPECT_EQ(TakeShown(), c.shown);
        EXPECT_EQ(holder.Kinds(), c.events);
    }
}

// Lists of 10 or 12 rows fail the shape check and change nothing. With the right shape, a true in
// row 11 runs the editor opener once. In that case the edited name in row 1 is not applied and no
// message appears.
TEST_F(TableProperties, AListOfAnotherShapeChangesNothingAndThePressedButtonAppliesNoRow) {
    auto table = NewTable();
    for (int rows : {10, 12}) {
        // The shape is wrong, so the value in row 1 must not reach the table.
        PropertyList list(3, rows);
        list.Value(1) = "OTHER";
        EXPECT_FALSE(table->SetPropertyList(list));
    }
    int opened = 0;
    ctlKiroTable::SetTableEditorOpener([&opened](ctlKiroTable&) { ++opened; });
    PropertyList list = ListOf(*table);
    list.Value(1) = "RENAMED";
    list.Value(11) = true;
    EXPECT_TRUE(table->SetPropertyList(list));
    // The opener is process-wide and its lambda refers to a local counter, so it is removed before
    // the test ends.
    ctlKiroTable::SetTableEditorOpener(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(table->KiroName(), "TABLE_1");
    EXPECT_TRUE(Messages().isEmpty());
}

// Three files are refused in turn, each with one message and the file left empty. These are a
// missing file, a path with a folder name longer than 8 characters, and a picture 163 pixels wide.
// A 160 by 16 picture is then accepted and gives the table its size.
TEST_F(TableProperties, TheCellBitmapMustExistBeInShortFormAndFitTheScreen) {
    const QString fits = Picture("fits.bmp", 160, 16);
    const QString wide = Picture("wide.bmp", 163, 10);
    ASSERT_TRUE(QDir(folder.path()).mkdir("longfoldername"));
    const QString deep = folder.filePath("longfoldername/pic.bmp");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(deep, "BMP"));
    // The third message depends on this premise: 163 pixels, passed through PixelsToHimetric and
    // divided by 26.5, must land above 160.
    ASSERT_GT(plat::PixelsToHimetric(163) / 26.5, 160);

    auto table = NewTable();
    table->SetKiroBitmapFile(folder.filePath("missing.bmp"));
    table->SetKiroBitmapFile(deep);
    table->SetKiroBitmapFile(wide);
    EXPECT_EQ(TakeShown(), QStringList({"[TABLE_1] Bitmap not found",
                                        "[TABLE_1] This file path is not in 8.3 format.  Please make sure all "
                                        "directory names and the filename don't have more than 8 chars each so that "
                                        "the resource compiler will be able to find the file.",
                                        "[TABLE_1] This bitmap is larger than 160 in one of its dimensions.  The "
                                        "bitmap must be less than 160 pixels in width and height."}));
    // None of the three refused files is kept.
    EXPECT_EQ(table->KiroBitmapFile(), "");

    table->SetKiroBitmapFile(fits);
    // Exactly 160 pixels passes the check. The stored width and height come from the picture
    // itself, and X is set to 0.
    EXPECT_EQ(table->KiroBitmapFile(), fits);
    EXPECT_EQ(table->KiroBitmapWidth(), 160);
    EXPECT_EQ(table->KiroBitmapHeight(), 16);
    EXPECT_EQ(table->KiroBitmapX(), 0);
    // An empty path clears the file without any message.
    table->SetKiroBitmapFile(QString());
    EXPECT_EQ(table->KiroBitmapFile(), "");
    EXPECT_TRUE(Messages().isEmpty());

    // The hidden "Set Bitmap..." command: a chosen file, then a cancelled dialog.
    platform.ui.filePaths.push_back(fits);
    // The first call takes the queued path. The second call finds the queue empty, acts as a
    // cancelled dialog and clears the file.
    table->SetBitmapCommand();
    EXPECT_EQ(table->KiroBitmapFile(), fits);
    table->SetBitmapCommand();
    EXPECT_EQ(table->KiroBitmapFile(), "");
}

}  // namespace
