// Ids, the resource text of objects and menus, and the header lines.
#include <gtest/gtest.h>

#include "SurfaceFixture.h"

using namespace surface_test;

namespace {

// Builds one design whose drawing order differs from its id order. The tests can then tell ids
// given by kind from ids given by drawing.
class DesignText : public SurfaceTest {
protected:
    // Two forms, the first with the menus MenuA and MenuB; strings, bitmaps
    // and a line drawn in an order that mixes the kinds.
    void BuildDesign() {
        DrawForm();
        // The bitmap is drawn before the first string, yet it gets id 6 against the string's 4,
        // because ids follow kinds and not drawing order.
        Draw(ObjType::Bitmap, Near(30, 30), Near(31, 31));
        Draw(ObjType::String, Near(8, 8), Near(22, 12));
        Draw(ObjType::Line, Near(8, 40), Near(22, 44));
        // Index 0 of both lists is an empty placeholder. MenuA gets one item after its own empty
        // lead entry, and MenuB gets none. The header below lists both under FORM_1, the form
        // shown when this call is made.
        screen.UpdateMenus({QStringList(), QStringList{"", "Open"}, QStringList{""}}, {"", "MenuA", "MenuB"});
        // Hiding FORM_1 lets the second DrawForm over the same area make FORM_2.
        screen.HideForm("FORM_1");
        DrawForm();
        Draw(ObjType::String, Near(8, 20), Near(22, 24));
    }
    // Looks an id up by its exact name. A failed lookup is reported with the name and yields -1.
    int32_t Id(const QString& name) {
        int32_t id = -1;
        EXPECT_TRUE(screen.GetObjectID(name, id)) << name.toStdString();
        return id;
    }
};

TEST_F(DesignText, IdsGoFormsMenusThenTheKindsAndTheHeaderListsMenusUnderTheirForm) {
    BuildDesign();
    EXPECT_EQ(Id("FORM_1"), 0);
    EXPECT_EQ(Id("FORM_2"), 1);
    // Forms take 0 and 1, and FORM_1's two menus take 2 and 3. Strings, then bitmaps, then lines
    // follow in kind order: 4, 5, 6, 7.
    EXPECT_EQ(Id("STRING_1"), 4);
    EXPECT_EQ(Id("STRING_2"), 5);
    EXPECT_EQ(Id("BITMAP_1"), 6);
    EXPECT_EQ(Id("LINE_1"), 7);
    // A menu has an id in the header but none through GetObjectID, and the failed lookup leaves id
    // at 99.
    int32_t id = 99;
    EXPECT_FALSE(screen.GetObjectID("MenuA", id));
    EXPECT_EQ(id, 99);

    QStringList header;
    EXPECT_TRUE(screen.GetHeaderFileText(header));
    // The header opens with an empty line and puts each form's menus right after that form's own
    // define.
    EXPECT_EQ(header, QStringList({"", "#define FORM_1 0", "#define MenuA 2", "#define MenuB 3", "#define FORM_2 1",
                                   "#define STRING_1 4", "#define STRING_2 5", "#define BITMAP_1 6",
                                   "#define LINE_1 7"}));

    // A menu edit renumbers: one more menu on the first form pushes the rest on.
    screen.HideForm("FORM_2");
    // FORM_1 is shown again so the menu edit lands on it. The new MenuC takes 4, so each later id
    // moves up by one: STRING_1 goes from 4 to 5, LINE_1 from 7 to 8.
    screen.ShowForm("FORM_1");
    screen.UpdateMenus({QStringList(), QStringList{""}, QStringList{""}, QStringList{""}}, {"", "MenuA", "MenuB", "MenuC"});
    EXPECT_EQ(Id("STRING_1"), 5);
    EXPECT_EQ(Id("LINE_1"), 8);
}

TEST_F(DesignText, AnEmptyDesignHasNoLines) {
    // Both lists start with stale content to show that the calls replace it rather than append. An
    // empty design leaves a single empty line.
    QStringList header{"stale"}, menus{"stale"};
    EXPECT_TRUE(screen.GetHeaderFileText(header));
    EXPECT_TRUE(screen.GetMenuResourceText(menus));
    EXPECT_EQ(header, QStringList{""});
    EXPECT_EQ(menus, QStringList{""});
    // Handing out ids on an empty design is only required not to fail.
    screen.DistributeObjectIds();
}

TEST_F(DesignText, AnObjectsBlockComesFromTheObjectByItsExactName) {
    BuildDesign();
    QStringList lines{"untouched"};
    // Lookups fail for a name in the wrong case, for a menu name under the menu kind, and for the
    // None kind. None of them touches lines.
    EXPECT_FALSE(screen.GetKiroResourceText(ObjType::String, "string_1", lines));
    EXPECT_FALSE(screen.GetKiroResourceText(ObjType::Menu, "MenuA", lines));
    EXPECT_FALSE(screen.GetKiroResourceText(ObjType::None, "STRING_1", lines));
    EXPECT_EQ(lines, QStringList{"untouched"});
    ASSERT_TRUE(screen.GetKiroResourceText(ObjType::String, "STRING_1", lines));
    EXPECT_EQ(lines.first(), "");
    EXPECT_TRUE(lines.contains("#STRING"));
    EXPECT_TRUE(lines.contains("NAME=STRING_1"));
    EXPECT_TRUE(lines.contains("ID=4"));
    QVector<QStringList> cells;
    // The design has no table, so asking for TABLE_1's cells fails.
    EXPECT_FALSE(screen.GetTableObjects("TABLE_1", cells));
}

TEST_F(DesignText, MenuBlocksFollowTheFormsAndTheirMenusInOrder) {
    DrawForm();
    QStringList ten{""};
    for (int i = 1; i <= 10; ++i) ten << QStringLiteral("Item %1").arg(i);
    // ten holds an empty lead entry, then Item 1 to Item 10. FILE's items keep their surrounding
    // spaces, as its block shows.
    screen.UpdateMenus({QStringList(), QStringList{"", " Open ", "Close"}, QStringList{""}}, {"", "FILE", "EMPTY"});
    screen.HideForm("FORM_1");
    DrawForm();
    // FORM_2's menu LONG takes id 4, after FORM_1's menus FILE (2) and EMPTY (3).
    screen.UpdateMenus({QStringList(), ten}, {"", "LONG"});

    QStringList lines;
    ASSERT_TRUE(screen.GetMenuResourceText(lines));
    const QString rule = "//" + QString(65, '-');
    const QStringList file = {rule,
                              "//----------- FILE " + QString(42, '-'),
                              rule,
                              "#MENU",
                              "NAME=FILE",
                              "ID=2",
                              "~F0",
                              "(B)OBJECT.TYPE=MENU",
                              "~F1",
                              "(SH)BOUNDS.X=0",
                              "(SH)BOUNDS.Y=0",
                              "(SH)BOUNDS.WIDTH=10",
                              "(SH)BOUNDS.HEIGHT=10",
                              "~F2",
                              "(U)MENU_NUM_ITEMS=2",
                              "~F3",
                              "(SH)MENU_SELECTED_ITEM=-1",
                              "~F4",
                              "(S)MENU_ITEMS1= Open ",
                              "(S)MENU_ITEMS2=Close",
                              "~F5",
                              "(BO)MENU_VISIBLE=TRUE",
                              "#END_MENU"};
    // One leading empty line, then three blocks. FILE has 23 lines with two items. EMPTY drops the
    // two item lines to reach 21. LONG has eight more items than FILE, so 23 + 8 = 31.
    ASSERT_EQ(lines.size(), 1 + 23 + 21 + 31);
    EXPECT_EQ(lines.mid(1, 23), file);
    const QStringList empty = lines.mid(24, 21);
    EXPECT_EQ(empty[4], "NAME=EMPTY");
    EXPECT_EQ(empty[5], "ID=3");
    EXPECT_EQ(empty[14], "(U)MENU_NUM_ITEMS=0");
    EXPECT_EQ(empty[17], "~F4");
    EXPECT_EQ(empty[18], "~F5");
    const QStringList longMenu = lines.mid(45);
    EXPECT_EQ(longMenu[4], "NAME=LONG");
    EXPECT_EQ(longMenu[5], "ID=4");
    // Item lines start at index 18, so item 10 sits at 18 + 9 = 27.
    EXPECT_EQ(longMenu[27], "(S)MENU_ITEMS10=Item 10");
}

TEST_F(DesignText, MenusShareTheNameSpaceButNeverTheExemption) {
    DrawForm();
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    screen.UpdateMenus({QStringList(), QStringList{""}}, {"", "FILE"});
    EXPECT_FALSE(screen.IsNewNameUnique("", "STRING_1"));
    // A name is taken when another object bears it, but renaming an object to its own name is
    // allowed.
    EXPECT_TRUE(screen.IsNewNameUnique("STRING_1", "STRING_1"));
    EXPECT_FALSE(screen.IsNewNameUnique("", "FILE"));
    // A menu's own name gets no such exemption. Names compare case-sensitively, so "file" is free.
    EXPECT_FALSE(screen.IsNewNameUnique("FILE", "FILE"));
    EXPECT_TRUE(screen.IsNewNameUnique("", "file"));
    int type = -1;
    // Menus have no object type through GetObjectType; only the string is found.
    EXPECT_FALSE(screen.GetObjectType("FILE", type));
    EXPECT_TRUE(screen.GetObjectType("STRING_1", type));
    EXPECT_EQ(type, ObjType::String);
    QStringList none{"x"};
    // The call replaces the list's contents; here it yields only the leading empty entry.
    screen.GetMenuNameList(none);
    EXPECT_EQ(none, QStringList{""});
}

}  // namespace
