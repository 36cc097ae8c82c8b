// The table's members, its grid in and out, its look and its mouse.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <functional>

#include "TableFixture.h"

using namespace tabletest;

namespace {

using TableObject = TableTest;

// A table made as the surface's template makes it has a 1 x 1 grid and the default words and
// values checked below.
TEST_F(TableObject, ANewTableHasOneTextCellAndTheFirstValues) {
    auto table = NewTable();
    EXPECT_EQ(table->KiroNumRows(), 1);
    EXPECT_EQ(table->KiroNumColumns(), 1);
    TableGrid grid;
    table->GetTableProperties(grid);
    // Each grid list is indexed from 1, with entry 0 as a placeholder, so one cell gives two
    // entries.
    EXPECT_EQ(grid.rowHeights, QVector<int32_t>({0, 34}));
    EXPECT_EQ(grid.columnWidths, QVector<int32_t>({0, 48}));
    EXPECT_EQ(grid.dataType, QStringList({"", "TABLE_TEXT"}));
    EXPECT_EQ(grid.font, QStringList({"", "SMALL_FONT"}));
    EXPECT_EQ(grid.value, QVector<int32_t>({0, 0}));
    EXPECT_EQ(grid.alignment, QStringList({"", "LEFT"}));
    EXPECT_EQ(grid.fontColor, QStringList({"", "COLOR_BLACK"}));
    EXPECT_EQ(grid.backColor, QStringList({"", "COLOR_WHITE"}));
    EXPECT_EQ(grid.highlight, QStringList({"", "FALSE"}));
    EXPECT_EQ(grid.hasBitmap, QStringList({"", "FALSE"}));
    EXPECT_EQ(grid.text, QStringList({"", "Text"}));
    EXPECT_EQ(table->KiroTableStyleWord(), "TABLE_STYLE_0");
    EXPECT_EQ(table->KiroBackColorWord(), "COLOR_WHITE");
    for (const QString& word : {table->KiroEnableWord(), table->KiroScrollbarWord(), table->KiroActiveWord(),
                                table->KiroHighlightEnableWord(), table->KiroVisibleWord()})
        EXPECT_EQ(word, "TRUE");
    EXPECT_EQ(table->KiroBitmapX(), 0);
    EXPECT_EQ(table->KiroBitmapY(), 0);
    EXPECT_EQ(table->KiroBitmapWidth(), 0);
    EXPECT_EQ(table->KiroBitmapHeight(), 0);
    EXPECT_EQ(table->KiroBitmapFile(), "");
    EXPECT_EQ(table->KiroBitmapDepth(), 4);
    EXPECT_EQ(table->KiroTopRowNum(), 0);
    EXPECT_EQ(table->KiroLeftColumnNum(), 0);
    EXPECT_EQ(table->KiroObjectType(), KiroType::TABLE);
    // ResizeOK is false for a table.
    EXPECT_FALSE(table->ResizeOK());
    // The surface's template: no size of its own yet, a window of 1575 x 735 twips.
    EXPECT_EQ(table->KiroWidth(), 0);
    EXPECT_EQ(table->KiroHeight(), 0);
    EXPECT_EQ(table->PCWidth(), 1575);
    EXPECT_EQ(table->PCHeight(), 735);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableObject, SettingTheGridSumsItsSizeAndLeavesTheCellObjectsWhereTheyWere) {
    auto table = NewTable();
    auto string = NewString("kept");
    ASSERT_TRUE(table->SetObject(1, 1, string.get()));
    TableGrid grid;
    grid.rows = 2;
    grid.columns = 4;
    // Normalise sizes the lists to the cell count plus the placeholder: 2 x 4 cells give 9 text
    // entries.
    grid.Normalise();
    for (int c = 1; c <= 4; ++c) grid.columnWidths[c] = 48;
    for (int r = 1; r <= 2; ++r) grid.rowHeights[r] = 34;
    // Text entry 8 is the last cell, row 2, column 4.
    grid.text[8] = "last";
    table->SetTableProperties(grid);
    // The height is the sum of the row heights, 2 x 34 = 68; the width is the sum of the column
    // widths, 4 x 48 = 192.
    EXPECT_EQ(table->KiroHeight(), 68);
    EXPECT_EQ(table->KiroWidth(), 192);  // beyond the screen, taken without a message
    EXPECT_EQ(CellText(*table, 1, 1), "kept");
    TableGrid back;
    table->GetTableProperties(back);
    // Reading the grid back gives exactly the grid that was set.
    EXPECT_EQ(back, grid);
    EXPECT_EQ(back.text.size(), 9);

    // A change of the window's size keeps the table's size.
    table->SetPCSize(2000, 1000);
    EXPECT_EQ(table->KiroWidth(), 192);
    EXPECT_EQ(table->KiroHeight(), 68);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableObject, SettersRefuseWhatTheTableCannotHold) {
    struct Case {
        const char* name;
        std::function<void(ctlKiroTable&)> act;
        std::function<void(const ctlKiroTable&)> check;
        QStringList shown;
    };
    // The top row and left column must be below their counts, so 1 row refuses a top row of 1
    // while 3 rows accept 2; with no rows, every top row is refused. A refusal shows "Invalid
    // value".
    const Case cases[] = {
        {"top row at the row count", [](ctlKiroTable& t) { t.SetKiroTopRowNum(1); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroTopRowNum(), 0); }, {"[] Invalid value"}},
        {"top row one below the count",
         [](ctlKiroTable& t) {
             t.SetKiroNumRows(3);
             t.SetKiroTopRowNum(2);
         },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroTopRowNum(), 2); }, {}},
        {"no row at all refuses every top row",
         [](ctlKiroTable& t) {
             t.SetKiroNumRows(0);
             t.SetKiroTopRowNum(0);
         },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroNumRows(), 0); }, {"[] Invalid value"}},
        {"left column at the column count", [](ctlKiroTable& t) { t.SetiLeftColNum(1); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroLeftColumnNum(), 0); }, {"[] Invalid value"}},
        {"a negative row count", [](ctlKiroTable& t) { t.SetKiroNumRows(-1); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroNumRows(), 1); }, {"[] Invalid value"}},
        {"a colour that is no grey level", [](ctlKiroTable& t) { t.SetKiroBackColor(5); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBackColorWord(), "COLOR_WHITE"); }, {}},
        {"grey level 11", [](ctlKiroTable& t) { t.SetKiroBackColor(11); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBackColorWord(), "COLOR_GREY2"); }, {}},
        {"style 3",
         [](ctlKiroTable& t) { t.SetKiroTableStyle(3); },
         [](const ctlKiroTable& t) {
             EXPECT_EQ(t.KiroTableStyleWord(), "");
             EXPECT_EQ(t.KiroTableStyle(), 0);
         },
         {}},
        {"bitmap width 161", [](ctlKiroTable& t) { t.SetKiroBitmapWidth(161); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroBitmapWidth(), 0); }, {"[] Invalid value"}},
        {"a negative id", [](ctlKiroTable& t) { t.SetKiroObjectID(-1); },
         [](const ctlKiroTable& t) { EXPECT_EQ(t.KiroObjectID(), 0); }, {"[KiroObjectID] Invalid value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = NewTable();
        c.act(*table);
        c.check(*table);
        // TakeShown empties the record, so each case sees only its own messages; an empty title is
        // written as "[]".
        EXPECT_EQ(TakeShown(), c.shown);
    }
}

// Setting the table's id copies it into each cell object's related table id.
TEST_F(TableObject, ItsIdBecomesTheRelatedTableIdOfEveryCellObject) {
    auto table = NewTable();
    table->SetTableProperties(Grid(2, 2));
    auto a = NewString("a"), b = NewString("b");
    ASSERT_TRUE(table->SetObject(1, 2, a.get()));
    ASSERT_TRUE(table->SetObject(2, 1, b.get()));
    table->SetKiroObjectID(4);
    ctlKiroObject *first = nullptr, *second = nullptr;
    table->GetObject(1, 2, first);
    table->GetObject(2, 1, second);
    EXPECT_EQ(first->KiroRelatedTableID(), 4);
    EXPECT_EQ(second->KiroRelatedTableID(), 4);
    // A refused id changes neither the table's id nor the cells' copies, and shows one message.
    table->SetKiroObjectID(-1);
    EXPECT_EQ(first->KiroRelatedTableID(), 4);
    EXPECT_EQ(table->KiroObjectID(), 4);
    EXPECT_EQ(TakeShown(), QStringList({"[KiroObjectID] Invalid value"}));
}

TEST_F(TableObject, TheLabelPassesItsOwnCoordinatesAndTheRightButtonOpensTheMenu) {
    auto table = NewTable();
    QGraphicsScene scene;
    // The table is added to a scene so that sendEvent can deliver events to it.
    scene.addItem(table.get());
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        // A release reports no buttons held, while press and move report the button in use.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setPos(pos);
        scene.sendEvent(table.get(), &event);
    };
    // A right press on the label opens a one-entry menu and sends no event to the holder.
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(300, 200));  // on the label
    EXPECT_TRUE(holder.events.isEmpty());
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], QStringList({"Edit Table..."}));

    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(300, 200));
    send(QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(1500, 700));  // off the label, still its drag
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(1500, 700));
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, 50));  // the box itself
    ASSERT_EQ(holder.Kinds(), QStringList({"MouseDown", "MouseMove", "MouseUp", "MouseDown"}));
    // (300, 200) arrives as (60, 80), so the label's origin is (240, 120) in the table's
    // coordinates.
    EXPECT_EQ(holder.events[0].values, QVector<double>({1, 0, 60, 80}));
    // The move keeps the label's offset because the drag began on it: (1500, 700) minus (240, 120)
    // gives (1260, 580).
    EXPECT_EQ(holder.events[1].values, QVector<double>({1, 0, 1260, 580}));
    // A press on the box outside the label passes its position unchanged.
    EXPECT_EQ(holder.events[3].values, QVector<double>({1, 0, 100, 50}));

    holder.Clear();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // An ordinary key sends nothing; only Delete produces the Deleted event.
    scene.sendEvent(table.get(), &other);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(table.get(), &del);
    EXPECT_EQ(holder.Kinds(), QStringList({"Deleted"}));
    // The item is removed before the scene is destroyed, because a QGraphicsScene deletes the
    // items it still holds and the unique_ptr owns this table.
    scene.removeItem(table.get());
}

TEST_F(TableObject, EditTableOpensTheEditorThroughItsOpenerAndDoesNothingWithoutOne) {
    auto table = NewTable();
    // The opener is static, shared by every table, and may be unset.
    ctlKiroTable::SetTableEditorOpener(nullptr);
    table->EditTableCommand();  // no editor installed: nothing happens
    ctlKiroTable* opened = nullptr;
    ctlKiroTable::SetTableEditorOpener([&opened](ctlKiroTable& t) { opened = &t; });
    // The queued choice 0 picks the menu's first entry, "Edit Table...", when the right press
    // opens it.
    platform.ui.popupChoices.push_back(0);
    QGraphicsScene scene;
    scene.addItem(table.get());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::RightButton);
    press.setButtons(Qt::RightButton);
    press.setPos(QPointF(10, 10));
    scene.sendEvent(table.get(), &press);
    scene.removeItem(table.get());
    // The opener is cleared so that no later test calls a lambda holding this test's local
    // variable.
    ctlKiroTable::SetTableEditorOpener(nullptr);
    EXPECT_EQ(opened, table.get());
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
