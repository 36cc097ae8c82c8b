// Designs with lists and menus save, open and save again to the same bytes,
// and open back to the same design: items, selections, the relations among
// a form's lists, and forms with several menus.

#include <QFile>
#include <QTemporaryDir>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/text/ctlKiroList.h"
#include "platform/Paths.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// A file that cannot be opened reads as empty bytes, so a failed save shows up as a byte mismatch
// rather than a crash.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ListRoundTrip : public test::PlatformTest {
protected:
    // Font widths, colours, kinds, choice lists and captions are loaded before any object is
    // built, because creating, drawing and saving objects use them.
    void SetUp() override {
        ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
        InitColorList();
        RegisterBuiltKinds();
        RunChoiceListBuilders();
        LoadPropertyCaptions();
        screen.SetSizeTwips(6255);
        plat::SetWorkingFolder(dir.path());
    }

    // Writes both the resource and the header file, checking that each succeeds, but returns only
    // the resource bytes.
    QByteArray Save() {
        const QString path = dir.filePath("saved.txt");
        EXPECT_TRUE(SaveResourceFile(screen, path).ok);
        EXPECT_TRUE(SaveHeaderFile(screen, dir.filePath("saved.h")).ok);
        return ReadFile(path);
    }
    bool Open(const QByteArray& contents) {
        // Clearing the screen and the selection first keeps the loaded design from mixing with the
        // one built before.
        screen.ClearScreen();
        screen.SelectObject(ObjType::None, QString());
        // Loading happens between StartLoading and StopLoading, the same bracket BuildDesign uses
        // while creating objects.
        screen.StartLoading();
        const bool loaded = LoadResourceText(screen, contents);
        screen.StopLoading();
        return loaded;
    }
    // Saves, opens what was saved, and saves again: the same bytes, no message.
    QByteArray ExpectRoundTrip() {
        const QByteArray first = Save();
        EXPECT_TRUE(Open(first));
        const QByteArray second = Save();
        EXPECT_EQ(second, first);
        // Any message box shown while saving or opening fails the round trip, and its texts are
        // printed.
        EXPECT_TRUE(platform.ui.MessageTexts().isEmpty()) << platform.ui.MessageTexts().join(" | ").toStdString();
        return first;
    }

    void AddForm(const QString& name) {
        EXPECT_TRUE(screen.CreateObjectFromText(
            ObjType::Form, {QVariantList{name, 0}, QVariantList{0, 0, 160, 160}, 0, QStringLiteral("NORMAL"),
                            QStringLiteral("Title"), QVariantList{3, 3, 10, 12, QString()}, 0, 4}));
    }
    void AddList(const QString& form, const QString& name, int y, const QStringList& items, int selected = -1,
                 int display = 10, int top = 0, const QString& style = QStringLiteral("LIST_STYLE_0")) {
        // Values in the order the list reader uses: name and id, bounds, item count, lines
        // displayed, top item, alignment, selection, style, two colours, items, and five flags.
        const QVariantList values = {QVariantList{name, 0},
                                     QVariantList{5, y, 60, 27},
                                     static_cast<int>(items.size()),
                                     display,
                                     top,
                                     QStringLiteral("CENTRE"),
                                     selected,
                                     style,
                                     QStringLiteral("COLOR_BLACK"),
                                     QStringLiteral("COLOR_GREY1"),
                                     QStringList{QString()} + items,
                                     QVariantList{"TRUE", "FALSE", "TRUE", "TRUE", "FALSE"}};
        EXPECT_TRUE(screen.CreateObjectFromText(ObjType::List, values));
        EXPECT_TRUE(screen.EmbedObjectInForm(form, ObjType::List, name));
    }
    void AddString(const QString& form, const QString& name, int y) {
        EXPECT_TRUE(screen.CreateObjectFromText(
            ObjType::String, {QVariantList{name, 0}, QVariantList{90, y, 40, 10}, QStringLiteral("STRING_STYLE_0"),
                              QStringLiteral("Text"), QStringLiteral("COLOR_BLACK"), QStringLiteral("COLOR_WHITE"),
                              QStringLiteral("SMALL_FONT"), QStringLiteral("LEFT"), QStringLiteral("TRUE")}));
        EXPECT_TRUE(screen.EmbedObjectInForm(form, ObjType::String, name));
    }
    void AddMenu(const QString& form, const QString& name, const QStringList& items) {
        // The menu's items are also 1-based, behind an empty first entry.
        EXPECT_TRUE(screen.CreateNewMenuInForm({name, QStringList{QString()} + items}, form));
    }
    ctlKiroForm* Form(int index) const { return static_cast<ctlKiroForm*>(screen.ObjectAt(ObjType::Form, index)); }
    // Linear search by name; returns nullptr when no list has that name.
    ctlKiroList* List(const QString& name) const {
        for (int i = 1; i <= screen.Count(ObjType::List); ++i) {
            auto* list = static_cast<ctlKiroList*>(screen.ObjectAt(ObjType::List, i));
            if (list->KiroName() == name) return list;
        }
        return nullptr;
    }
    // Relates list `name` of form to the lists named, by the form's table order.
    void Relate(ctlKiroForm* form, const QString& name, const QStringList& related) {
        // GetRelatedListData fills in the form's other lists and their flags, with index 0 unused.
        // Every flag from 1 on is rewritten, so any relation not named is cleared.
        QStringList others;
        QVector<bool> flags;
        ASSERT_TRUE(form->GetRelatedListData(name, others, flags));
        for (qsizetype k = 1; k < others.size(); ++k) flags[k] = related.contains(others[k]);
        List(name)->SetRelatedLists(others, flags);
    }
    // Reads the relations back in the order of the form's table, which can differ from the order
    // the objects were embedded.
    QStringList RelatedTo(ctlKiroForm* form, const QString& name) const {
        QStringList others, related;
        QVector<bool> flags;
        form->GetRelatedListData(name, others, flags);
        for (qsizetype k = 1; k < others.size(); ++k)
            if (flags[k]) related << others[k];
        return related;
    }

    // Two forms: lists with items, a selection, scrolled, in three styles,
    // related among themselves; menus with items, without, and beyond twelve.
    void BuildDesign() {
        // Objects are created while loading and get their ids before StopLoading. Relations are
        // set only afterwards, and they are saved as those object ids.
        screen.StartLoading();
        AddForm("FORM_MAIN");
        AddForm("FORM_TWO");
        AddMenu("FORM_MAIN", "MENU_FILE", {"Open", "Save as...", "Quit"});
        AddMenu("FORM_MAIN", "MENU_EMPTY", {});
        QStringList many;
        for (int i = 1; i <= 13; ++i) many << QStringLiteral("Entry %1").arg(i);
        // Thirteen entries go past twelve items, and the menu comes back with 14 entries counting
        // the empty first one.
        AddMenu("FORM_MAIN", "MENU_LONG", many);
        AddList("FORM_MAIN", "LIST_A", 10, {"Red", "Green", "Blue"}, 1, 3, 0, "LIST_STYLE_1");
        AddList("FORM_MAIN", "LIST_B", 40, {"One", "", "Caf\u00e9"}, -1, 2, 1, "LIST_STYLE_2");
        AddString("FORM_MAIN", "STRING_T", 70);
        AddList("FORM_MAIN", "LIST_C", 80, {}, -1, 0, 0);
        // 40000 lines displayed is past the signed 16-bit range; the round trip must still keep it
        // exactly.
        AddList("FORM_MAIN", "LIST_D", 110, {"x", "y"}, 0, 40000, 1, "LIST_STYLE_6");
        AddString("FORM_MAIN", "STRING_U", 90);
        AddList("FORM_TWO", "LIST_E", 10, {"alone"});
        AddMenu("FORM_TWO", "MENU_TWO", {"Back"});
        screen.DistributeObjectIds();
        screen.StopLoading();
        Relate(Form(1), "LIST_A", {"LIST_B", "LIST_D"});
        Relate(Form(1), "LIST_B", {"LIST_C", "LIST_D"});
        Relate(Form(1), "LIST_D", {"LIST_A"});
        // Build-time messages are cleared so that ExpectRoundTrip's empty-message check covers
        // only saving and opening.
        platform.ui.messages.clear();
    }

    QTemporaryDir dir{QStringLiteral("/tmp/lrXXXXXX")};
    ctlOrvelScreen screen;
};

TEST_F(ListRoundTrip, ListsAndMenusComeBackByteForByte) {
    BuildDesign();
    const QByteArray saved = ExpectRoundTrip();
    QFile golden(QStringLiteral(ORVEL_TEST_DATA_DIR "/lists/lists_and_menus.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The first save must also match the stored reference file byte for byte.
    EXPECT_EQ(saved, golden.readAll());

    // The design opened back: relations by name, items, numbers and menus.
    EXPECT_EQ(RelatedTo(Form(1), "LIST_A"), (QStringList{"LIST_B", "LIST_D"}));
    EXPECT_EQ(RelatedTo(Form(1), "LIST_B"), (QStringList{"LIST_C", "LIST_D"}));
    EXPECT_EQ(RelatedTo(Form(1), "LIST_C"), QStringList());
    EXPECT_EQ(RelatedTo(Form(1), "LIST_D"), QStringList{"LIST_A"});
    EXPECT_EQ(RelatedTo(Form(2), "LIST_E"), QStringList());
    ctlKiroList* d = List("LIST_D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->KiroNumItemsDisplayed(), 40000);
    EXPECT_EQ(d->KiroSelectedItem(), 0);
    EXPECT_EQ(d->KiroListStyleWord(), "LIST_STYLE_6");
    MenuItemLists items;
    QStringList names;
    Form(1)->GetMenus(items, names);
    // The names start with an empty entry, so the menus are 1-based in the order they were added.
    EXPECT_EQ(names, (QStringList{"", "MENU_FILE", "MENU_EMPTY", "MENU_LONG"}));
    EXPECT_EQ(items.at(3).size(), 14);
}

TEST_F(ListRoundTrip, RelationsSurviveADeletionThatReordersTheFormsTable) {
    BuildDesign();
    // The last embedded object is a string: deleting the first list moves
    // the last list's row up in the relation table but not among the
    // embedded objects.
    ASSERT_TRUE(screen.DeleteObject(ObjType::List, "LIST_A"));
    // After LIST_A is deleted, the table lists LIST_D before LIST_C, while among the embedded
    // objects LIST_C still comes before LIST_D.
    EXPECT_EQ(RelatedTo(Form(1), "LIST_B"), (QStringList{"LIST_D", "LIST_C"})) << "the table's own order";
    const QByteArray saved = ExpectRoundTrip();
    EXPECT_EQ(RelatedTo(Form(1), "LIST_B"), (QStringList{"LIST_C", "LIST_D"}));
    // LIST_D was related only to the deleted LIST_A, so it comes back with no relations.
    EXPECT_EQ(RelatedTo(Form(1), "LIST_D"), QStringList());
    // LIST_B names LIST_C, then LIST_D: the order of the form's objects.
    const int count = saved.indexOf("NAME=LIST_B");
    ASSERT_GT(count, 0);
    // Cuts LIST_B's block from its name line up to the next #END_LIST.
    const QByteArray block = saved.mid(count, saved.indexOf("#END_LIST", count) - count);
    // The related ids are written in CRLF lines in the form's object order, C then D, with the
    // count of 2 ahead of the ~F4 marker.
    EXPECT_TRUE(block.contains("(U)LIST_NUM_RELATED_LIST_OBJECT=2\r\n~F4\r\n(U)LIST_RELATED_OBJECT_1=" +
                               QByteArray::number(List("LIST_C")->KiroObjectID()) + "\r\n(U)LIST_RELATED_OBJECT_2=" +
                               QByteArray::number(List("LIST_D")->KiroObjectID())));
}

TEST_F(ListRoundTrip, AFileWhoseRelatedIdsNameNoListOfTheFormLosesOnlyThoseRelations) {
    BuildDesign();
    QByteArray saved = Save();
    // LIST_A's first related id (LIST_B) is pointed at FORM_TWO's list, and
    // its second at an id no block has.
    const QByteArray b = QByteArray::number(List("LIST_B")->KiroObjectID());
    const QByteArray d = QByteArray::number(List("LIST_D")->KiroObjectID());
    const QByteArray e = QByteArray::number(List("LIST_E")->KiroObjectID());
    const int at = saved.indexOf("NAME=LIST_A");
    // Searches only past LIST_A's name, and includes "\r\n" in the match so that an id cannot
    // match the start of a longer one. Only key and id are replaced, so the line ending stays.
    const auto repoint = [&](const QByteArray& key, const QByteArray& from, const QByteArray& to) {
        const int line = saved.indexOf(key + from + "\r\n", at);
        // This assertion only returns from the lambda; the test goes on.
        ASSERT_GT(line, at);
        saved.replace(line, key.size() + from.size(), key + to);
    };
    repoint("(U)LIST_RELATED_OBJECT_1=", b, e);
    repoint("(U)LIST_RELATED_OBJECT_2=", d, "999");
    ASSERT_TRUE(Open(saved));
    // Neither id names a list of FORM_ONE's form, so LIST_A loses both relations, LIST_B keeps its
    // own, and nothing is reported.
    EXPECT_EQ(RelatedTo(Form(1), "LIST_A"), QStringList());
    EXPECT_EQ(RelatedTo(Form(1), "LIST_B"), (QStringList{"LIST_C", "LIST_D"}));
    EXPECT_TRUE(platform.ui.MessageTexts().isEmpty());
}

}  // namespace
