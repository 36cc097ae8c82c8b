// The menu object as the menu editor's preview (its box laid out from the
// small font's widths), its other members, and the "#MENU" block reader.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include "ListsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/FontWidths.h"
#include "objects/text/ctlKiroMenu.h"
#include "resfile/readers/BlockReaders.h"

using namespace lists_test;
using kinds_test::Event;

namespace {

// Each test starts from a menu bound to the fixture's holder at 36.6 twips per device pixel, and
// every twip value expected below is computed at that scale.
class MenuTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        menu.SetHolder(&holder);
        menu.SetPCTwipsToOrvelPixels(36.6);
    }
    // Looks up the pixel width of one character in the small font's table, indexed by its Unicode
    // value.
    static int Width(QChar c) { return SmallFontWidths()[c.unicode()]; }

    ctlKiroMenu menu;
};

// A block as the design surface writes it, with lines to replace.
QByteArray MenuBlock(const QStringList& items, const QString& count = QString()) {
    // When `count` is given it replaces the item count on the MENU_NUM_ITEMS line, so a block can
    // state a count that differs from the items it lists.
    QStringList lines{"#MENU", "NAME=MENU_FILE", "ID=4", "~F0", "(B)OBJECT.TYPE=MENU", "~F1", "(SH)BOUNDS.X=0",
                      "(SH)BOUNDS.Y=0", "(SH)BOUNDS.WIDTH=10", "(SH)BOUNDS.HEIGHT=10", "~F2",
                      "(U)MENU_NUM_ITEMS=" + (count.isEmpty() ? QString::number(items.size()) : count), "~F3",
                      "(SH)MENU_SELECTED_ITEM=-1", "~F4"};
    // Items are numbered from 1, as MENU_ITEMS1, MENU_ITEMS2 and so on; the reader refuses a gap
    // in this numbering.
    for (int i = 0; i < items.size(); ++i) lines << QStringLiteral("(S)MENU_ITEMS%1=%2").arg(i + 1).arg(items[i]);
    lines << "~F5" << "(BO)MENU_VISIBLE=TRUE" << "#END_MENU";
    return res::EncodeLines(QStringList{QString()} + lines);
}

// Consumes the "#MENU" header line itself, as a caller of ReadMenuResText must, before the reader
// parses the rest of the block.
bool ReadMenu(const QByteArray& text, MenuResRecord& record) {
    res::LineReader reader(text);
    EXPECT_EQ(reader.ReadResLine(), "#MENU");
    return ReadMenuResText(reader, record);
}

TEST_F(MenuTest, TheBoxIsAsWideAsTheWidestItemAndTenPixelsAnItemHigh) {
    // Each character adds its width plus one pixel, so an empty caption is 0 pixels wide.
    EXPECT_EQ(ctlKiroMenu::ItemWidth("AB"), Width('A') + 1 + Width('B') + 1);
    EXPECT_EQ(ctlKiroMenu::ItemWidth(""), 0);

    menu.SetList(Items({"Open", "Save as...", "Quit"}));
    const int widest = std::max({ctlKiroMenu::ItemWidth("Open"), ctlKiroMenu::ItemWidth("Save as..."),
                                 ctlKiroMenu::ItemWidth("Quit")});
    // The box is the widest item times the scale plus 360 twips. Its height is 160 plus 366 (ten
    // pixels) per item, so three items give 160 + 3 × 366 = 1258 and labels sit at y = 120, 486,
    // 852.
    EXPECT_DOUBLE_EQ(menu.PCWidth(), 36.6 * widest + 360);
    EXPECT_DOUBLE_EQ(menu.PCHeight(), 1258);
    EXPECT_EQ(menu.LabelPositions(), (QVector<QPointF>{{80, 120}, {80, 486}, {80, 852}}));
    EXPECT_EQ(menu.BorderRect(), QRectF(10, 10, menu.PCWidth() - 20, 1238));
    EXPECT_EQ(menu.KiroHeight(), 34);

    menu.SetList(Items({"a", "b", "c", "d", "e"}));
    // Shrinking from five items to two must drop the extra labels, not keep the stale ones.
    menu.SetList(Items({"a", "b"}));
    EXPECT_EQ(menu.LabelPositions().size(), 2);
    EXPECT_EQ(menu.Captions(), (QStringList{"a", "b"}));
    EXPECT_EQ(menu.ItemCount(), 2);

    menu.SetList(Items({}));
    // With no items only the fixed part is left: a 360 by 160 box whose border is inset 10 twips
    // on each side.
    EXPECT_DOUBLE_EQ(menu.PCWidth(), 360);
    EXPECT_DOUBLE_EQ(menu.PCHeight(), 160);
    EXPECT_EQ(menu.BorderRect(), QRectF(10, 10, 340, 140));
    EXPECT_TRUE(menu.LabelPositions().isEmpty());

    QStringList twelve;
    for (int i = 1; i <= 12; ++i) twelve << QString::number(i);
    menu.SetList(Items(twelve));
    // Twelve items: 160 + 12 × 366 = 4552, with no message.
    EXPECT_DOUBLE_EQ(menu.PCHeight(), 4552);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MenuTest, ABoxWiderThanTheScreenKeepsItsDeviceWidthButIsDrawnWhole) {
    menu.SetList(Items({"I"}));
    const int before = menu.KiroWidth();
    QString wide;
    while (ctlKiroMenu::ItemWidth(wide) < 151) wide += 'W';
    menu.SetList(Items({wide}));
    EXPECT_GT(menu.PCWidth(), 160 * 36.6);
    EXPECT_EQ(menu.KiroWidth(), before);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().first(), "Invalid value");
    EXPECT_EQ(Titles().first(), "KiroWidth");
}

TEST_F(MenuTest, ThePreviewsMouseKeysAndScale) {
    QGraphicsScene scene;
    menu.SetList(Items({"Open"}));
    scene.addItem(&menu);
    // Button and buttons are both set so the event reports one button held down at (100, 150).
    const auto press = [&](Qt::MouseButton button) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(button);
        event.setButtons(button);
        event.setPos(QPointF(100, 150));
        scene.sendEvent(&menu, &event);
    };
    // A right press only opens the context menu and sends no event to the holder.
    press(Qt::RightButton);
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], (QStringList{"Edit Menu...", "Clear Menu"}));
    EXPECT_TRUE(holder.events.empty());
    press(Qt::LeftButton);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(&menu, &del);
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 100, 150}}, {"Deleted", {}}}));
    // The scene deletes the items it still holds when it is destroyed, so the fixture's own menu
    // must be taken out first.
    scene.removeItem(&menu);

    // Zero, negative and non-numeric scales are each refused with a message, and the scale stays
    // at 36.6.
    for (const QVariant& scale : {QVariant(0), QVariant(-1), QVariant("wide")}) menu.SetPCTwipsToOrvelPixels(scale);
    EXPECT_EQ(Messages(), QStringList(3, "Invalid PCTwipsToOrvelPixels"));
    EXPECT_EQ(menu.Scale(), 36.6);
}

TEST_F(MenuTest, TheMembersWithoutACallerKeepTheirRules) {
    ASSERT_TRUE(menu.AddListItem("Open"));
    ASSERT_TRUE(menu.AddListItem("Close"));
    // A caption already in the list is refused.
    EXPECT_FALSE(menu.AddListItem("Open"));
    menu.SetKiroSelectedItem(1);
    EXPECT_TRUE(menu.RemoveListItem("Close"));
    EXPECT_FALSE(menu.RemoveListItem("Close"));
    // Removing the item that was selected resets the selection to -1.
    EXPECT_EQ(menu.KiroSelectedItem(), -1);
    QStringList items;
    menu.GetList(items);
    EXPECT_EQ(items, Items({"Open"}));

    PropertyList rows;
    menu.GetPropertyList(rows);
    ASSERT_EQ(rows.UBoundRows(), 6);
    EXPECT_EQ(rows.Caption(1), "NAME");
    EXPECT_EQ(rows.EditKindOf(1).toString(), "String");
    EXPECT_EQ(rows.Caption(5), "BOUNDS.HEIGHT");
    EXPECT_EQ(rows.EditKindOf(5).toString(), "Integer");
    EXPECT_EQ(rows.Caption(6), "LIST_ATTR.LIST_VISIBLE");
    holder.takenNames = {"MENU_TAKEN"};
    rows.Value(1) = "MENU_TAKEN";
    rows.Value(6) = "FALSE";
    // A taken name is reported, but the call still succeeds and applies the other rows, such as
    // visibility.
    ASSERT_TRUE(menu.SetPropertyList(rows));
    EXPECT_EQ(Messages(), QStringList{"Menu name must be unique"});
    EXPECT_FALSE(menu.KiroVisible());
    EXPECT_FALSE(menu.SetFromResText({}));

    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Menu, choices));
    // Choice lists are indexed by property row, so row 6 (visibility) offers TRUE/FALSE and row 1
    // (the name) offers nothing.
    ASSERT_EQ(choices.size(), 7);
    EXPECT_EQ(choices[6], (QStringList{"TRUE", "FALSE"}));
    EXPECT_TRUE(choices[1].isEmpty());
    EXPECT_EQ(FindKind(ObjType::Menu), nullptr) << "no menu object stands on the surface";

    // The object's own block carries hint comments the reader skips.
    menu.SetKiroName("MENU_OWN");
    QStringList lines;
    ASSERT_TRUE(menu.ReturnResourceFileText(lines));
    // The menu's block starts at index 4, after the lines written ahead of it. A menu that was
    // never numbered writes ID=0.
    EXPECT_EQ(lines.mid(4, 4), (QStringList{"#MENU", "NAME=MENU_OWN", "ID=0", "~F0"}));
    EXPECT_TRUE(lines.contains("//NO_SELECTION or 0 - ??"));
    EXPECT_EQ(lines.last(), "#END_MENU");
    res::LineReader reader(res::EncodeLines(lines));
    ASSERT_EQ(reader.ReadResLine(), "#MENU");
    MenuResRecord record;
    // The reader skips the hint comments and gets back both the item and the FALSE visibility that
    // SetPropertyList applied.
    ASSERT_TRUE(ReadMenuResText(reader, record));
    EXPECT_EQ(record.ITEMS, Items({"Open"}));
    EXPECT_EQ(record.VISIBLE, "FALSE");
}

TEST_F(MenuTest, TheReaderTakesAnyCountAndRefusesMisnumberedItems) {
    MenuResRecord record;
    ASSERT_TRUE(ReadMenu(MenuBlock({"Open", "", "Save // as", "Quit"}), record));
    EXPECT_EQ(record.NAME, "MENU_FILE");
    EXPECT_EQ(record.ID, 4);
    // An empty item is kept, and anything from "//" onwards is dropped from an item's text.
    EXPECT_EQ(record.ITEMS, Items({"Open", "", "Save", "Quit"}));

    QStringList thirteen;
    for (int i = 1; i <= 13; ++i) thirteen << QStringLiteral("Item %1").arg(i);
    ASSERT_TRUE(ReadMenu(MenuBlock(thirteen), record));
    // The stated count is not capped: 13 items read back as 14 entries.
    EXPECT_EQ(record.ITEMS.size(), 14);
    ASSERT_TRUE(ReadMenu(MenuBlock({}), record));
    EXPECT_EQ(record.ITEMS, Items({}));

    QByteArray misnumbered = MenuBlock({"One", "Two"}).replace("(S)MENU_ITEMS2=", "(S)MENU_ITEMS3=");
    EXPECT_FALSE(ReadMenu(misnumbered, record));
    EXPECT_EQ(Messages(), QStringList{"Error on line 17:  (S)MENU_ITEMS3=Two"});

    // A count beyond 16 bits ends the load, but only where the items begin:
    // a wrong line before them is reported as any wrong line is.
    platform.ui.messages.clear();
    EXPECT_FALSE(ReadMenu(MenuBlock({}, "40000").replace("~F4", "~F9"), record));
    EXPECT_EQ(Messages(), QStringList{"Error on line 15:  ~F9"});
    // Counts outside the unsigned 16-bit range, 40000 and -1, throw instead of reporting a line.
    EXPECT_THROW(ReadMenu(MenuBlock({}, "40000"), record), res::ConversionError);
    EXPECT_THROW(ReadMenu(MenuBlock({}, "-1"), record), res::ConversionError);
}

}  // namespace
