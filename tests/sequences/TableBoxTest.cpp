// A table's box on the surface stands for no device size: it keeps the size
// it was given wherever the table goes, while a kind whose window stands for
// its device size is set back inside the screen.

#include <QFile>
#include <QPushButton>

#include "SequenceFixture.h"
#include "app/defs/Captions.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/table/frmTable.h"

namespace seq {
namespace {

class TableBox : public DesignSequence {
protected:
    // The screen's right and bottom edges on the main window's surface.
    static constexpr double kScreenEnd = 6255 - 200;
    static constexpr double kScale = 5855.0 / 160.0;

    // The grid's X Pos and Y Pos rows of the object picked in the list.
    void MoveBy(const QString& name, int x, int y) {
        input::Choose(window->cmbObjects(), name);
        EditRow(QStringLiteral("X Pos"), QString::number(x));
        EditRow(QStringLiteral("Y Pos"), QString::number(y));
    }
    // A pointer drag of the object's middle by the given twips.
    void DragBy(const ctlKiroObject& object, double dx, double dy) {
        const QPointF grip = object.pos() + QPointF(object.PCWidth() / 2, object.PCHeight() / 2);
        Drag(grip, grip + QPointF(dx, dy));
    }
    // The colour the surface shows at a scene point.
    QColor Painted(QPointF at) const {
        const QImage shown = Screen().viewport()->grab().toImage();
        return shown.pixelColor(Screen().mapFromScene(at));
    }
    ctlKiroTable* Table() const { return qobject_cast<ctlKiroTable*>(Screen().ObjectAt(ObjType::Table, 1)); }
    // Column 1 and row 1 sized in the Table Editor, applied and handed back.
    void SizeCell(int width, int height) {
        Grid().cmdButton(GridRow(PropertyCaption(2205)))->click();
        frmTable* editor = frmTable::OpenEditor();
        ASSERT_NE(editor, nullptr);
        input::Retype(editor->txtColumnWidth(), QString::number(width));
        input::Retype(editor->txtRowHeight(), QString::number(height));
        editor->cmdApply()->click();
        editor->cmdOK()->click();
        ASSERT_EQ(frmTable::OpenEditor(), nullptr);
    }
};

TEST_F(TableBox, KeepsItsSizeAgainstTheScreensEdgesAndBack)
{
    enum Way { Drawn, NarrowGrid, FromFile };
    struct Case {
        const char* name;
        Way way;
        int width, height;  // the table's device size
    };
    const Case cases[] = {
        {"a drawn table", Drawn, 43, 20},
        {"a grid of one 20-pixel column and one 10-pixel row", NarrowGrid, 20, 10},
        {"an empty grid from a file", FromFile, 0, 0},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu("New");
        DrawDevice(Tool::ToolForm, 0, 0, 160, 160);
        DrawDevice(Tool::ToolTable, 10, 10, 30, 30);
        ASSERT_NE(Table(), nullptr);
        if (c.way == NarrowGrid) SizeCell(20, 10);
        if (c.way == FromFile) {
            // A hand-written block whose size is 0 x 0.
            SaveAs("table.txt", "table.h");
            Shown();  // the bitmap warning of every save
            QByteArray text = Contents(In("table.txt"));
            text.replace("(SH)BOUNDS.WIDTH=43", "(SH)BOUNDS.WIDTH=0");
            text.replace("(SH)BOUNDS.HEIGHT=20", "(SH)BOUNDS.HEIGHT=0");
            QFile file(In("table.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
            file.close();
            Menu("New");
            Open("table.txt");
        }
        ctlKiroTable* table = Table();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->KiroWidth(), c.width);
        ASSERT_EQ(table->KiroHeight(), c.height);
        const QSizeF box(table->PCWidth(), table->PCHeight());
        ASSERT_EQ(box, QSizeF(1575, 735));
        auto expectBoxKept = [&](const char* after) {
            EXPECT_NEAR(table->PCWidth(), box.width(), 1) << after;
            EXPECT_NEAR(table->PCHeight(), box.height(), 1) << after;
            EXPECT_EQ(table->KiroWidth(), c.width) << after;
            EXPECT_EQ(table->KiroHeight(), c.height) << after;
            EXPECT_TRUE(table->isVisible()) << after;
        };

        // By the rows: the device size keeps it on the screen, the box runs
        // on past the edge at its own size.
        MoveBy(table->KiroName(), 150, 155);
        expectBoxKept("X Pos 150, Y Pos 155");
        EXPECT_EQ(table->KiroBoundsX(), std::min(150, 160 - c.width));
        EXPECT_EQ(table->KiroBoundsY(), std::min(155, 160 - c.height));
        MoveBy(table->KiroName(), 10, 10);
        expectBoxKept("moved back by the rows");
        EXPECT_EQ(table->Left(), qRound(T(10)));

        // By a drag past the right and bottom edges: the box stops at them.
        DragBy(*table, 6000, 6000);
        expectBoxKept("dragged to the corner");
        EXPECT_NEAR(table->Left() + table->PCWidth(), kScreenEnd, 1);
        EXPECT_NEAR(table->Top() + table->PCHeight(), kScreenEnd, 1);
        // The whole box is drawn, from its top-left to its bottom-right corner.
        const QColor boxColor(149, 213, 234);
        EXPECT_EQ(Painted(table->pos() + QPointF(30, 30)), boxColor);
        EXPECT_EQ(Painted({kScreenEnd - 30, kScreenEnd - 30}), boxColor);
        DragBy(*table, -6000, -6000);
        expectBoxKept("dragged back");
        EXPECT_EQ(table->pos(), QPointF(200, 200));

        EXPECT_EQ(Shown(), QStringList());
        EXPECT_EQ(RoundTrip(), std::nullopt);
    }
}

// A button drawn between device pixels: set on whole pixels against the
// right and bottom edges, its window takes the size it stands for and stays
// inside the screen.
TEST_F(TableBox, AWindowThatStandsForItsSizeStaysInsideTheScreen)
{
    Load();
    DrawDevice(Tool::ToolForm, 0, 0, 160, 160);
    DrawDevice(Tool::ToolButtonKind, 10.3, 10.3, 60.6, 25.6);
    ctlKiroObject* button = Screen().ObjectAt(ObjType::Button, 1);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->PCWidth(), kScale * button->KiroWidth());
    MoveBy(button->KiroName(), 150, 155);
    EXPECT_LE(button->Left() + button->PCWidth(), kScreenEnd + 0.5);  // whole twips
    EXPECT_LE(button->Top() + button->PCHeight(), kScreenEnd + 0.5);
    EXPECT_NEAR(button->PCWidth(), kScale * button->KiroWidth(), 1);
    EXPECT_NEAR(button->PCHeight(), kScale * button->KiroHeight(), 1);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(RoundTrip(), std::nullopt);
}

}  // namespace
}  // namespace seq
