// Phases 2 and 3 on small files: objects made kind by kind or placed in
// table cells, the refusals, and the embedding of objects and menus.

#include <QRegularExpression>
#include <functional>

#include "LoadBlocks.h"
#include "LoadFixture.h"
#include "objects/common/ctlKiroString.h"
#include "objects/table/ctlKiroTable.h"

using namespace loadtest;

namespace {

// Replaces a block's whole "(B)OBJECT.TYPE=" line with the given word, leaving every other line as
// written; the block is taken by value, so the caller's copy stays untouched.
QStringList Retyped(QStringList block, const QString& typeWord) {
    return block.replaceInStrings(QRegularExpression("^\\(B\\)OBJECT\\.TYPE=.*$"), "(B)OBJECT.TYPE=" + typeWord);
}

// Table-driven fixture: each Case builds a design file from blocks, says whether it must load,
// lists the exact messages it must show, and may add a further check on the loaded screen.
class CreateAndEmbed : public LoadTest {
public:
    struct Case {
        const char* name;
        QList<QStringList> blocks;
        // Compared with Open's result, so false means the loader refused the whole file, not just
        // one object.
        bool loaded;
        // Every message box text in order, as "[title] text"; an empty list demands that the load
        // showed nothing at all.
        QStringList shown;
        // Runs after the messages are taken, against the screen as this case left it; nullptr
        // skips it.
        std::function<void(CreateAndEmbed&)> check = nullptr;
    };

    // Cases share one fixture, yet nothing carries over: each Open clears the screen first and
    // TakeShown empties the recorded messages.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Puts the case's name into any failure below, the only way to tell which entry of the
            // list failed.
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Open(DesignFile(c.blocks)), c.loaded);
            EXPECT_EQ(TakeShown(), c.shown);
            if (c.check) c.check(*this);
        }
    }

    // Name of the form holding the object, or an empty string when the screen has no object there
    // or the object has no parent form.
    QString ParentOf(int kind, int index) const {
        const ctlKiroObject* object = screen.ObjectAt(kind, index);
        return object && object->ParentForm ? object->ParentForm->KiroName() : QString();
    }
};

TEST_F(CreateAndEmbed, ObjectsAndTableCells) {
    // A two-by-two table whose second cell (index 1) names object id 1; its other cells are empty.
    const QStringList table = TableBlock("TABLE_1", 0, 2, 2, {"", "1", "", ""});
    Run({
        {"a scheduler line is made and embedded in its form",
         {FormBlock("FORM_1", 0, {"1"}, {"SCHLINE"}), SchedulerLineBlock("SCHLINE_1", 1)},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.ParentOf(ObjType::SchedulerLine, 1), "FORM_1"); }},
        {"an object whose values cannot be applied is reported and left out",
         {FormBlock("FORM_1", 0, {"1"}, {"SCHLINE"}),
          SchedulerLineBlock("SCHLINE_1", 1).replaceInStrings("(SH)BOUNDS.WIDTH=100", "(SH)BOUNDS.WIDTH=-5")},
         true,
         {"[SchedulerLine - SetFromResText] Error", "[SCHLINE_1] Could not create scheduler line",
          "[SCHLINE_1] Could not embed in form"},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Names(ObjType::SchedulerLine), QStringList()); }},
        {"a form in a table cell",
         {table, FormBlock("FORM_1", 1)},
         false,
         {"[] Form embedded in table.  This is not allowed"}},
        {"a table in its own cell",
         {TableBlock("TABLE_1", 0, 1, 1, {"0"})},
         false,
         {"[] Table embedded in table.  This is not allowed"}},
        {"a scheduler line in a cell",
         {table, SchedulerLineBlock("SCHLINE_1", 1)},
         false,
         {"[] SchedulerLine embedded in table.  This is not currently supported"}},
        {"a string in a cell, its table's id out of 16 bits", {table, StringBlock("STRING_1", 1)}, false, {}},
        {"a string in a cell, its table id beyond every id of the file",
         {table, StringBlock("STRING_1", 1, "x", 7)},
         false,
         {}},
        {"a string in a cell goes to its table, not to the surface",
         {table, StringBlock("STRING_1", 1, "x", 0)},
         true,
         {},
         [](CreateAndEmbed& t) {
             // The string placed in the cell is not listed among the surface's strings; it is
             // reached only through its table.
             EXPECT_EQ(t.Names(ObjType::String), QStringList());
             auto* placed = qobject_cast<ctlKiroTable*>(t.screen.ObjectAt(ObjType::Table, 1));
             ASSERT_NE(placed, nullptr);
             ctlKiroObject* cell = nullptr;
             // The table hands the cell's object back through its reference argument; the
             // static_cast relies on the block having made that object a string.
             EXPECT_TRUE(placed->GetObject(1, 2, cell));
             ASSERT_NE(cell, nullptr);
             EXPECT_EQ(static_cast<ctlKiroString*>(cell)->KiroText(), "x");
         }},
        {"a string in no cell whose table id names a table is made on the surface",
         {table, StringBlock("STRING_2", 2, "x", 0)},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Names(ObjType::String), QStringList({"STRING_2"})); }},
        {"objects of a kind are made in file order",
         {StringBlock("STRING_B", 5), FormBlock("FORM_1", 9), StringBlock("STRING_A", 2)},
         true,
         {},
         [](CreateAndEmbed& t) {
             // Objects of one kind keep the order of their blocks in the file, not of their ids:
             // STRING_B, id 5, comes before STRING_A, id 2.
             EXPECT_EQ(t.Names(ObjType::String), QStringList({"STRING_B", "STRING_A"}));
             EXPECT_EQ(t.Names(ObjType::Form), QStringList({"FORM_1"}));
         }},
    });
}

TEST_F(CreateAndEmbed, FormsTakeWhatTheyList) {
    // Three string blocks with ids 1 to 3, and the matching pair lists, shared by the cases that
    // follow.
    const QStringList s1 = StringBlock("STRING_1", 1), s2 = StringBlock("STRING_2", 2), s3 = StringBlock("STRING_3", 3);
    const QStringList ids123 = {"1", "2", "3"}, words = {"STRING", "STRING", "STRING"};
    Run({
        {"a file without forms",
         {s1, s2},
         true,
         {},
         [](CreateAndEmbed& t) {
             EXPECT_EQ(t.Names(ObjType::String), QStringList({"STRING_1", "STRING_2"}));
             // With no form in the file, the string has no parent, so ParentOf gives an empty
             // string.
             EXPECT_EQ(t.ParentOf(ObjType::String, 1), "");
         }},
        {"a count of 0 over listed pairs embeds nothing",
         {FormBlock("FORM_1", 0, ids123, words, 0), s1, s2, s3},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList()); }},
        {"pairs after the count are passed over",
         {FormBlock("FORM_1", 0, ids123, words, 2), s1, s2, s3},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1", "STRING_2"})); }},
        {"a negative count embeds nothing, and says so for every pair",
         {FormBlock("FORM_1", 0, {"1", "2", "x"}, {"STRING", "MENU", "STRING"})
              .replaceInStrings("(U)NO_OF_OBJECTS=3", "(U)NO_OF_OBJECTS=-1"),
          s1, MenuBlock("MENU_1", 2)},
         true,
         {"[STRING_1] Could not embed in form", "[MENU_1] Could not embed in form", "[] Could not embed in form"},
         [](CreateAndEmbed& t) {
             // Nothing is embedded, yet each of the three pairs is reported; the pair "x" names no
             // block and gives a message with an empty name.
             EXPECT_EQ(t.Embedded(1), QStringList());
             EXPECT_EQ(t.Menus(1), QStringList());
         }},
        {"a count beyond the pairs reads the pairs there are",
         {FormBlock("FORM_1", 0, {"1"}, {"STRING"}, 9), s1},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1"})); }},
        {"a form listing a form",
         {FormBlock("FORM_1", 0, {"1"}, {"FORM"}), FormBlock("FORM_2", 1)},
         true,
         {"[FORM_2] Could not embed in form"}},
        {"an object listed by two forms goes to the first",
         {FormBlock("FORM_1", 0, {"2"}, {"STRING"}), FormBlock("FORM_2", 1, {"2"}, {"STRING"}), s2},
         true,
         {"[STRING_2] Object already embedded in a form.", "[STRING_2] Could not embed in form"},
         [](CreateAndEmbed& t) {
             // FORM_1 lists id 2 first and keeps STRING_2; FORM_2 gets nothing and shows two
             // messages for it.
             EXPECT_EQ(t.Embedded(1), QStringList({"STRING_2"}));
             EXPECT_EQ(t.Embedded(2), QStringList());
             EXPECT_EQ(t.ParentOf(ObjType::String, 1), "FORM_1");
         }},
        {"a menu listed by two forms is added to each",
         {FormBlock("FORM_1", 0, {"2"}, {"MENU"}), FormBlock("FORM_2", 1, {"2"}, {"MENU"}),
          MenuBlock("MENU_1", 2, {"Open"})},
         true,
         {},
         [](CreateAndEmbed& t) {
             // A menu is not owned as an object is: each form that lists it receives it.
             EXPECT_EQ(t.Menus(1), QStringList({"MENU_1"}));
             EXPECT_EQ(t.Menus(2), QStringList({"MENU_1"}));
         }},
        {"a menu listed twice by one form is added twice",
         {FormBlock("FORM_1", 0, {"1", "1"}, {"MENU", "MENU"}), MenuBlock("MENU_1", 1, {"Open"})},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Menus(1), QStringList({"MENU_1", "MENU_1"})); }},
        {"menus and objects enter the form in the order of its pairs",
         {FormBlock("FORM_1", 0, {"3", "1", "2"}, {"MENU", "STRING", "MENU"}), s1, MenuBlock("MENU_B", 2),
          MenuBlock("MENU_A", 3, {"x"})},
         true,
         {},
         [](CreateAndEmbed& t) {
             // Menus follow the pair order: id 3, MENU_A, before id 2, MENU_B, whatever the order
             // of the blocks.
             EXPECT_EQ(t.Menus(1), QStringList({"MENU_A", "MENU_B"}));
             EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1"}));
         }},
        {"the type word of a pair plays no part",
         {FormBlock("FORM_1", 0, {"1"}, {"LINE"}), s1},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1"})); }},
        {"an object whose own type word is \"0\"",
         {FormBlock("FORM_1", 0, {"1"}, {"STRING"}), Retyped(s1, "0")},
         true,
         {"[Load Error] Invalid object type.  Could not embed in form"}},
        {"an object whose own type word is in lower case",
         {FormBlock("FORM_1", 0, {"1"}, {"STRING"}), Retyped(s1, "string")},
         true,
         {"[STRING_1] Could not embed in form"}},
        {"a menu id that no menu block has",
         {FormBlock("FORM_1", 0, {"1"}, {"MENU"}), Retyped(s1, "MENU")},
         true,
         {},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Menus(1), QStringList()); }},
        {"an id no block has",
         {FormBlock("FORM_1", 0, {"1"}, {"STRING"}), s2},
         true,
         {"[] Could not embed in form"}},
        // Pairs that name nothing the file declares are told, as a pair
        // whose id no block declared is, and passed over.
        {"ids that are no number or beyond the file",
         {FormBlock("FORM_1", 0, {"one", "-1", "99", "2"}, {"STRING", "STRING", "STRING", "STRING"}), s2},
         true,
         {"[] Could not embed in form", "[] Could not embed in form", "[] Could not embed in form"},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList({"STRING_2"})); }},
        {"a renamed object is embedded by its id",
         {FormBlock("FORM_1", 0, {"1", "2"}, words), s1, StringBlock("STRING_1", 2)},
         true,
         {"[] The resource file specifies more than one object having the same name.  The name of the succeeding "
          "object has been changed to OBJECTSAMENAME_1"},
         [](CreateAndEmbed& t) { EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1", "OBJECTSAMENAME_1"})); }},
        {"the focused object comes back when the form embeds it",
         {FormBlock("FORM_1", 0, {"1", "2"}, words, -1, 2), FormBlock("FORM_2", 3, {}, {}, -1, 1), s1, s2},
         true,
         {},
         [](CreateAndEmbed& t) {
             // FORM_1 names focused id 2, which it embeds, so its focus is STRING_2; FORM_2 lists
             // no pairs and embeds nothing, so naming id 1 leaves its focus empty.
             EXPECT_EQ(t.Form(1)->KiroFocusedObject(), "STRING_2");
             EXPECT_EQ(t.Form(2)->KiroFocusedObject(), "");
         }},
        // The writer writes 0 for a form without a focused object.
        {"a focused id of 0 means none, though a block has id 0",
         {FormBlock("FORM_1", 1, {"0"}, {"STRING"}, -1, 0), StringBlock("STRING_1", 0)},
         true,
         {},
         [](CreateAndEmbed& t) {
             // The pair with id 0 still embeds STRING_1; only the focused id treats 0 as none.
             EXPECT_EQ(t.Embedded(1), QStringList({"STRING_1"}));
             EXPECT_EQ(t.Form(1)->KiroFocusedObject(), "");
         }},
    });
}

TEST_F(CreateAndEmbed, IdsAreGivenAfresh) {
    // The file's ids are 40, 7 and 12; the load hands out its own.
    ASSERT_TRUE(Open(DesignFile({StringBlock("STRING_1", 40), FormBlock("FORM_1", 7, {"40", "12"}, {"STRING", "MENU"}),
                                 MenuBlock("MENU_1", 12)})));
    // Starts at -1, so a GetObjectID that never wrote the id would fail the check.
    int32_t id = -1;
    EXPECT_TRUE(screen.GetObjectID("FORM_1", id));
    // The form receives 0 although its block says 7.
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(screen.GetObjectID("STRING_1", id));
    EXPECT_EQ(id, 2);  // after the form and its menu
}

// A value the loader cannot use fails the load without a message of its own
// (the main window then shows 5010 and clears the surface).
TEST_F(CreateAndEmbed, ValuesThatCannotBeUsedFailTheLoad) {
    // Every file below fails the load as a whole, and TakeShown must stay empty because the loader
    // itself shows nothing.
    const QStringList form = FormBlock("FORM_1", 0);
    // mid(0, 12) keeps only the block's first twelve lines, so the file ends inside the string's
    // block.
    const QList<QByteArray> files = {
        DesignFile({form, StringBlock("STRING_1", 1).mid(0, 12)}),            // cut off by the end of the file
        DesignFile({form, StringBlock("STRING_1", 1).replaceInStrings("ID=1", "ID=1e6")}),   // beyond 16 bits
        DesignFile({form, StringBlock("STRING_1", 1).replaceInStrings("ID=1", "ID=-4")}),    // no id below 0
        DesignFile({form, StringBlock("STRING_1", 1).replaceInStrings("X=10", "X=ten")}),    // no number
    };
    // Each file is written under the same name and opened on a cleared screen.
    for (const QByteArray& file : files) {
        EXPECT_FALSE(Open(file));
        EXPECT_EQ(TakeShown(), QStringList());
    }
}

TEST_F(CreateAndEmbed, AFileThatCannotBeReadFailsQuietly) {
    // Path only names a file in the test folder; nothing created it, so the load fails and no
    // message appears.
    EXPECT_FALSE(OpenFile(Path("missing.txt")));
    EXPECT_EQ(TakeShown(), QStringList());
}

}  // namespace
