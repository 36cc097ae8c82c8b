// The form as a container: embedded objects, references, menus, and the
// related-list and related-checkbox tables kept in step with them.
#include "ObjectTestSupport.h"

using objtest::NewForm;
using objtest::ProbeObject;

namespace {

// The fixture owns every probe object in objects, so each stays alive while the form holds a
// reference to it. The form itself is made fresh for each test.
class FormContainer : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        form = NewForm(holder);
    }
    // Makes an object of the given device type and embeds it with objType.
    ProbeObject* Embed(int objType, int kiroType, const QString& name) {
        objects.push_back(std::make_unique<ProbeObject>(kiroType, name));
        form->EmbedObject(objType, name, objects.back().get());
        return objects.back().get();
    }
    QStringList Names() const {
        QStringList names, words;
        form->GetEmbeddedObjectList(names, words);
        // Entry 0 of the name list is an empty placeholder (checked in the first test), so it is
        // dropped here to compare only real names.
        return names.mid(1);
    }
    QStringList RefNames() const {
        QVector<ctlKiroObject*> refs;
        form->GetEmbeddedObjectReferenceList(refs);
        QStringList names;
        // The loop starts at 1 to skip the placeholder slot. A null reference is written as
        // "<null>" so a lost object shows up in the comparison instead of being dereferenced.
        for (qsizetype i = 1; i < refs.size(); ++i) names << (refs[i] ? refs[i]->KiroName() : "<null>");
        return names;
    }
    QStringList ListRows() const {
        QStringList names;
        const RelatedListTable table = form->GetRelatedListTable();
        // Row 0 of the related-list table is a placeholder and is skipped; the rows hold only list
        // objects.
        for (qsizetype r = 1; r < table.size(); ++r) names << table[r].name;
        return names;
    }
    std::unique_ptr<ctlKiroForm> form;
    std::vector<std::unique_ptr<ProbeObject>> objects;
};

TEST_F(FormContainer, EmbeddingRecordsNameWordAndReference) {
    const struct { int objType; const char* word; } cases[] = {
        {ObjType::Button, "CONTROL"}, {ObjType::String, "STRING"},      {ObjType::Textbox, "TEXTBOX"},
        {ObjType::Field, "FIELD"},    {ObjType::Checkbox, "CONTROL"},   {ObjType::Table, "TABLE"},
        {ObjType::Bitmap, "BITMAP"},  {ObjType::Line, "LINE"},          {ObjType::List, "LIST"},
        {ObjType::PopupTrigger, "CONTROL"}, {ObjType::PushButton, "CONTROL"}, {ObjType::RepeatButton, "CONTROL"},
        {ObjType::SchedulerLine, "SCHLINE"}, {ObjType::Scrollbar, "SCROLLBAR"}, {ObjType::Menu, ""},
        {ObjType::None, ""},
    };
    // Names are built from the objType number, so each of the sixteen entries gets its own name.
    // Every probe is a STRING device, which shows the word comes from objType alone.
    for (const auto& c : cases) Embed(c.objType, KiroType::STRING, QStringLiteral("O%1").arg(c.objType));
    QStringList names, words;
    form->GetEmbeddedObjectList(names, words);
    ASSERT_EQ(form->KiroNumEmbeddedObjects(), int(std::size(cases)));
    // Both lists carry an empty slot 0, so entry i + 1 matches case i.
    EXPECT_TRUE(names[0].isEmpty() && words[0].isEmpty());
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(words[i + 1], cases[i].word) << cases[i].objType;
    // References are kept in the same order as names, and the first reference is the first object
    // embedded.
    EXPECT_EQ(RefNames(), Names());
    EXPECT_EQ(form->GetFirstEmbeddedObjectReference(), objects.front().get());
}

TEST_F(FormContainer, EmbeddingAFormIsRefused) {
    ctlKiroForm other;
    // A form cannot be embedded; the call returns false, shows a titled message and adds no entry.
    EXPECT_FALSE(form->EmbedObject(ObjType::Form, "FORM_2", &other));
    EXPECT_EQ(Messages(), QStringList{"Tried to embed form in form"});
    EXPECT_EQ(Titles(), QStringList{"EmbedObject"});
    EXPECT_EQ(form->KiroNumEmbeddedObjects(), 0);
    EXPECT_EQ(form->GetFirstEmbeddedObjectReference(), nullptr);
}

TEST_F(FormContainer, DeletingMovesTheLastEntryIntoTheHole) {
    Embed(ObjType::String, KiroType::STRING, "A");
    Embed(ObjType::String, KiroType::STRING, "B");
    Embed(ObjType::String, KiroType::STRING, "C");
    Embed(ObjType::String, KiroType::STRING, "D");
    form->SetKiroFocusedObject("B");
    // Deleting B from A B C D moves the last entry, D, into B's slot, giving A D C rather than A C
    // D. Deleting the focused object also clears the focus.
    EXPECT_TRUE(form->NotifyObjectDeleted("B"));
    EXPECT_EQ(Names(), QStringList({"A", "D", "C"}));
    EXPECT_EQ(RefNames(), Names());
    EXPECT_TRUE(form->KiroFocusedObject().isEmpty());
    EXPECT_TRUE(form->NotifyObjectDeleted("C"));
    EXPECT_EQ(Names(), QStringList({"A", "D"}));
    // A second delete of a name that is gone returns false and shows no message.
    EXPECT_FALSE(form->NotifyObjectDeleted("C"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FormContainer, AnEntryWithoutItsObjectIsDroppedWithTheMessage) {
    // An entry embedded with a null reference is still recorded. Deleting it returns false with a
    // message, yet the entry is removed, leaving zero objects.
    form->EmbedObject(ObjType::String, "Ghost", nullptr);
    EXPECT_FALSE(form->NotifyObjectDeleted("Ghost"));
    EXPECT_EQ(Messages(), QStringList{"couldn't find reference"});
    EXPECT_EQ(Titles(), QStringList{"NotifyObjectDeleted"});
    EXPECT_EQ(form->KiroNumEmbeddedObjects(), 0);
}

TEST_F(FormContainer, RenamingFollowsTheNameEverywhere) {
    Embed(ObjType::List, KiroType::LIST, "L1");
    ProbeObject* box = Embed(ObjType::Checkbox, KiroType::CONTROL, "C1");
    form->SetKiroFocusedObject("C1");
    // The probe is renamed before the form is told, so its reference can later be found by the new
    // name.
    box->SetKiroName("Agree");
    form->NotifyEmbeddedObjectNameChanged("C1", "Agree");
    form->NotifyEmbeddedObjectNameChanged("L1", "Colours");
    // A rename for a name the form does not hold changes nothing and shows no message.
    form->NotifyEmbeddedObjectNameChanged("Nobody", "X");
    EXPECT_EQ(Names(), QStringList({"Colours", "Agree"}));
    EXPECT_EQ(form->KiroFocusedObject(), "Agree");
    // The rename reaches the name list, the focus, the related-list row and the related-checkbox
    // row, where index 1 is the first real row.
    EXPECT_EQ(ListRows(), QStringList{"Colours"});
    EXPECT_EQ(form->RelatedCheckboxes().at(1).first, "Agree");
    EXPECT_TRUE(form->NotifyObjectDeleted("Agree")) << "the reference is found by the new name";
    EXPECT_EQ(form->RelatedCheckboxes().size(), 1);
}

TEST_F(FormContainer, ReferenceOfAMovedObjectIsReplaced) {
    Embed(ObjType::String, KiroType::STRING, "A");
    ProbeObject* last = Embed(ObjType::String, KiroType::STRING, "B");
    ProbeObject freedSlot(KiroType::STRING, "X");
    // The reference stored under B is replaced by the given pointer. refs[2] is B's slot because
    // slot 0 is the placeholder.
    form->UpdateReferenceList("B", &freedSlot);
    QVector<ctlKiroObject*> refs;
    form->GetEmbeddedObjectReferenceList(refs);
    EXPECT_EQ(refs[2], &freedSlot);
    EXPECT_NE(refs[2], last);
    form->UpdateReferenceList("Nobody", &freedSlot);
    // An unknown name leaves the list as it was and shows this titled message, quoted exactly as
    // the form words it.
    EXPECT_EQ(Messages(), QStringList{"didn't updat ref list"});
    EXPECT_EQ(Titles(), QStringList{"UpdateReferenceList"});
}

TEST_F(FormContainer, AnObjectDestroyedBehindTheFormsBackLeavesNoEntry) {
    Embed(ObjType::String, KiroType::STRING, "A");
    Embed(ObjType::List, KiroType::LIST, "L");
    Embed(ObjType::String, KiroType::STRING, "C");
    form->SetKiroFocusedObject("L");
    // Destroying L while it is still embedded, with no call on the form, is expected to remove its
    // name, its reference, the focus on it and its related-list row.
    objects[1].reset();
    EXPECT_EQ(Names(), QStringList({"A", "C"}));
    EXPECT_EQ(RefNames(), Names());
    EXPECT_TRUE(form->KiroFocusedObject().isEmpty());
    EXPECT_TRUE(ListRows().isEmpty());
}

TEST_F(FormContainer, ReferenceListRebuildsTheTableFromTheObjects) {
    ProbeObject table(KiroType::TABLE, "T"), line(KiroType::LINE, "Ln"), strange(KiroType::FORM, "F");
    form->SetKiroFocusedObject("");
    // Rebuilding from references takes each name and word from the objects themselves. Slot 0
    // stays a null placeholder, and a FORM-type object gets an empty word.
    form->SetEmbeddedObjectReferenceList({nullptr, &table, &line, &strange});
    QStringList names, words;
    form->GetEmbeddedObjectList(names, words);
    EXPECT_EQ(names, QStringList({"", "T", "Ln", "F"}));
    EXPECT_EQ(words, QStringList({"", "TABLE", "LINE", ""}));
    // Hide and show reach every embedded object through the rebuilt reference list.
    form->HideEmbeddedObjects();
    EXPECT_FALSE(table.isVisible() || line.isVisible());
    form->ShowEmbeddedObjects();
    EXPECT_TRUE(table.isVisible() && line.isVisible());
}

TEST_F(FormContainer, RelatedListsFollowEmbeddingAndDeletion) {
    ProbeObject* a = Embed(ObjType::List, KiroType::LIST, "A");
    ProbeObject* b = Embed(ObjType::List, KiroType::LIST, "B");
    ProbeObject* c = Embed(ObjType::List, KiroType::LIST, "C");
    a->SetKiroObjectID(11);
    b->SetKiroObjectID(12);
    c->SetKiroObjectID(13);

    QStringList lists;
    QVector<bool> related;
    // For B the form offers the other lists, A and C, behind an empty slot 0, with no relation set
    // yet.
    ASSERT_TRUE(form->GetRelatedListData("B", lists, related));
    EXPECT_EQ(lists, QStringList({"", "A", "C"}));
    EXPECT_EQ(related, QVector<bool>({false, false, false}));

    // Set returns false here, yet the next read shows the flags applied. Flags 1 and 2 point at A
    // and C, so B's ids become 0, 11, 13.
    EXPECT_FALSE(form->SetRelatedListData("B", lists, {false, true, true}));
    QVector<int32_t> ids;
    form->GetRelatedListIDs("B", ids);
    EXPECT_EQ(ids, QVector<int32_t>({0, 11, 13}));
    form->GetRelatedListIDs("A", ids);
    // A relation is stored only on the row that set it; A gets no relation back to B.
    EXPECT_EQ(ids, QVector<int32_t>{0}) << "the relation is directed";

    EXPECT_TRUE(form->NotifyObjectDeleted("A"));
    // Deleting A moves the last row, C, into its place, giving rows C, B. B's relation to C
    // survives; the one to A goes.
    EXPECT_EQ(ListRows(), QStringList({"C", "B"}));
    form->GetRelatedListIDs("B", ids);
    EXPECT_EQ(ids, QVector<int32_t>({0, 13})) << "B keeps its relation to C";

    Embed(ObjType::List, KiroType::LIST, "D");
    const RelatedListTable table = form->GetRelatedListTable();
    ASSERT_EQ(table.size(), 4);
    // Adding D widens every row to four flags: the placeholder plus C, B and D. D's row starts all
    // false, and B's row (row 2) keeps true at C's index 1.
    for (qsizetype r = 1; r < table.size(); ++r) EXPECT_EQ(table[r].flags.size(), 4) << r;
    EXPECT_EQ(table[3].flags, QVector<bool>(4, false));
    EXPECT_EQ(table[2].flags, QVector<bool>({false, true, false, false}));
}

TEST_F(FormContainer, RelatedListQueriesForAnUnknownNameChangeNothing) {
    Embed(ObjType::List, KiroType::LIST, "A");
    QStringList lists{"stale"};
    QVector<bool> related{true, true};
    // An unknown name fails and resets both outputs to a single empty slot, discarding the stale
    // values passed in.
    EXPECT_FALSE(form->GetRelatedListData("Nope", lists, related));
    EXPECT_EQ(lists, QStringList{""});
    EXPECT_EQ(related, QVector<bool>{false});
    const RelatedListTable before = form->GetRelatedListTable();
    form->SetRelatedListData("Nope", lists, related);
    // Setting data for an unknown name leaves the whole table unchanged.
    EXPECT_EQ(form->GetRelatedListTable(), before);
}

TEST_F(FormContainer, RelatedCheckboxRowsFollowTheFormsCheckboxes) {
    Embed(ObjType::Checkbox, KiroType::CONTROL, "A");
    Embed(ObjType::Button, KiroType::CONTROL, "Btn");
    Embed(ObjType::Checkbox, KiroType::CONTROL, "B");
    Embed(ObjType::Checkbox, KiroType::CONTROL, "C");
    RelatedCheckboxTable table = form->RelatedCheckboxes();
    // Only checkboxes get rows, so Btn is left out. The four rows are the placeholder plus A, B
    // and C, and each row's flag list is indexed the same way.
    ASSERT_EQ(table.size(), 4);
    // The editor relates A and C both ways.
    QVariantList aFlags = table[1].second.toList(), cFlags = table[3].second.toList();
    aFlags[3] = true;
    cFlags[1] = true;
    table[1].second = aFlags;
    table[3].second = cFlags;
    form->SetRelatedCheckboxes(table);

    // Deleting B drops both its row and its column from every flag list. A's flag for C, and C's
    // flag for A, move to index 2 and index 1.
    EXPECT_TRUE(form->NotifyObjectDeleted("B"));
    table = form->RelatedCheckboxes();
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[1].first, "A");
    EXPECT_EQ(table[2].first, "C");
    EXPECT_EQ(table[1].second.toList(), QVariantList({false, false, true}));
    EXPECT_EQ(table[2].second.toList(), QVariantList({false, true, false}));

    form->CheckboxRenamed("C", "Cx");
    EXPECT_EQ(form->RelatedCheckboxes()[2].first, "Cx");
    // The editor opener is shared by all forms, so the test clears it before and after use to keep
    // it out of other tests.
    ctlKiroForm::SetCheckboxEditorOpener(nullptr);
    form->EditRelatedCheckboxes();  // no editor installed: nothing happens
    ctlKiroForm* opened = nullptr;
    ctlKiroForm::SetCheckboxEditorOpener([&opened](ctlKiroForm& f) { opened = &f; });
    form->EditRelatedCheckboxes();
    ctlKiroForm::SetCheckboxEditorOpener(nullptr);
    EXPECT_EQ(opened, form.get());
}

TEST_F(FormContainer, MenusAreReplacedWholeAndNumberedFromAStart) {
    // Slot 0 of both the item lists and the names is a placeholder. Two entries follow it, so the
    // form counts two menus.
    form->SetMenus({QStringList(), QStringList({"", "Open", "Close"}), QStringList({""})},
                   QStringList({"", "MENU_1", "MENU_2"}));
    MenuItemLists items;
    QStringList names;
    QVector<int32_t> ids;
    form->GetMenus(items, names, &ids);
    EXPECT_EQ(form->GetNumMenus(), 2);
    EXPECT_EQ(names, QStringList({"", "MENU_1", "MENU_2"}));
    EXPECT_EQ(items[1], QStringList({"", "Open", "Close"}));
    EXPECT_EQ(items[2], QStringList{""});
    // Menu ids stay 0 until SetMenuIDs numbers the menus in a row from its start: 7 gives 7 and 8.
    EXPECT_EQ(ids, QVector<int32_t>({0, 0, 0}));
    form->SetMenuIDs(7);
    form->GetMenus(items, names, &ids);
    EXPECT_EQ(ids, QVector<int32_t>({0, 7, 8}));
    // Passing only placeholder slots replaces the menus whole, leaving none.
    form->SetMenus({QStringList()}, QStringList{""});
    EXPECT_EQ(form->GetNumMenus(), 0);
}

}  // namespace
