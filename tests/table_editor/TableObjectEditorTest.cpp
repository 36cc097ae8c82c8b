// The Table Object Editor opened from the Table Editor's cell menu: its
// templates, the kind box, its property grid, OK and Cancel; and a design
// edited through both editors saved, opened and saved again to the same bytes.

#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

#include "TableEditorFixture.h"
#include "app/defs/Captions.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/TableCellKinds.h"

using namespace tableeditortest;

namespace {

class TableObjectEditor : public TableEditorTest {
protected:
    frmTableObjects* EditObject(frmTable& editor, int row, int column) {
        Command(editor, row, column, frmTable::InsertObject);
        auto* objects = qobject_cast<frmTableObjects*>(editor.ObjectEditor());
        EXPECT_NE(objects, nullptr);
        return objects;
    }
    static QString Title(const frmTableObjects& objects) { return objects.ctlPropView()->lblTitle()->text(); }
};

TEST_F(TableObjectEditor, AnEmptyCellOffersTheButtonAndOKPutsItIn) {
    ctlKiroTable* table = DrawTable(Grid(2, 2));
    frmTable* editor = Edit(*table);
    frmTableObjects* objects = EditObject(*editor, 1, 2);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->windowTitle(), "Table Object Editor");
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_TRUE(objects->isEnabled());
    EXPECT_FALSE(mainWindow.isEnabled());
    QStringList kinds;
    for (int i = 0; i < objects->cmbObjects()->count(); ++i) kinds << objects->cmbObjects()->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"Bitmap", "Button", "Checkbox", "Field", "List", "PopupTrigger", "PushButton",
                                  "RepeatButton", "Scrollbar", "String", "Textbox"}));
    EXPECT_EQ(objects->cmbObjects()->currentText(), "Button");
    EXPECT_TRUE(Title(*objects).endsWith(" - Button"));
    // The button keeps its own size, larger than the cell.
    ctlKiroObject* button = objects->ObjectTemplate();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->KiroWidth(), 46);
    EXPECT_EQ(button->KiroHeight(), 20);
    EXPECT_TRUE(button->isVisible());
    // The cell is an object's cell in the copy at once.
    EXPECT_EQ(editor->cmbDataType()->currentText(), "TABLE_UI_OBJECT");
    EXPECT_EQ(editor->lblCellText(2)->text(), "Object");

    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_EQ(editor->ObjectEditor(), nullptr);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_FALSE(mainWindow.isEnabled());
    ctlKiroObject* placed = nullptr;
    ASSERT_TRUE(table->GetObject(1, 2, placed));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(GetTableCellObjectType(placed), ObjType::Button);
    EXPECT_EQ(placed->KiroWidth(), 46);
    EXPECT_EQ(placed->KiroBoundsX(), 0);
    EXPECT_EQ(placed->KiroBoundsY(), 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableObjectEditor, EveryKindStartsFromItsTemplatesStoredSize) {
    struct Case {
        const char* word;
        int objType, width, height;
    };
    const Case cases[] = {
        {"Button", ObjType::Button, 46, 20},         {"PushButton", ObjType::PushButton, 33, 33},
        {"RepeatButton", ObjType::RepeatButton, 33, 33}, {"Checkbox", ObjType::Checkbox, 40, 36},
        {"PopupTrigger", ObjType::PopupTrigger, 53, 23}, {"String", ObjType::String, 53, 10},
        {"Bitmap", ObjType::Bitmap, 33, 33},         {"Textbox", ObjType::Textbox, 43, 36},
        {"Field", ObjType::Field, 46, 40},           {"List", ObjType::List, 33, 33},
        {"Scrollbar", ObjType::Scrollbar, 53, 10},
    };
    ctlKiroTable* table = DrawTable(Grid(1, 1));
    frmTable* editor = Edit(*table);
    frmTableObjects* objects = EditObject(*editor, 1, 1);
    ASSERT_NE(objects, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        input::Choose(objects->cmbObjects(), c.word);
        ctlKiroObject* shown = objects->ObjectTemplate();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(GetTableCellObjectType(shown), c.objType);
        EXPECT_EQ(objects->TemplateType(), c.objType);
        EXPECT_EQ(shown->KiroWidth(), c.width);
        EXPECT_EQ(shown->KiroHeight(), c.height);
        EXPECT_TRUE(Title(*objects).endsWith(QStringLiteral(" - ") + c.word));
        EXPECT_EQ(shown->pos(), QPointF(120, 120));
    }
    EXPECT_EQ(objects->Template(ObjType::PopupTrigger)->KiroName(), "POPUPTRIGGER_");
    input::Click(objects->cmdCancel(), QPointF(5, 5));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableObjectEditor, AnotherKindEditedInItsGridStaysWithinTheCell) {
    TableGrid grid = Grid(1, 2);
    grid.columnWidths[2] = 48;
    ctlKiroTable* table = DrawTable(grid);
    auto old = NewString("old", 3, 4, 20, 8);
    ASSERT_TRUE(table->SetObject(1, 2, old.get()));
    frmTable* editor = Edit(*table);
    frmTableObjects* objects = EditObject(*editor, 1, 2);
    ASSERT_NE(objects, nullptr);
    // The cell's string is shown at its own size, with its own text.
    EXPECT_EQ(objects->cmbObjects()->currentText(), "String");
    ctlKiroObject* shown = objects->ObjectTemplate();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->KiroWidth(), 20);
    EXPECT_EQ(shown->KiroHeight(), 8);
    EXPECT_DOUBLE_EQ(shown->PCWidth(), 20 * table->Scale());

    input::Choose(objects->cmbObjects(), "Checkbox");
    auto* checkbox = qobject_cast<ctlKiroCheckbox*>(objects->ObjectTemplate());
    ASSERT_NE(checkbox, nullptr);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(checkbox->KiroWidth(), 40);
    EXPECT_EQ(checkbox->KiroHeight(), 36);
    ctlPropertyView& view = *objects->ctlPropView();
    // A width wider than the cell is held to the cell's width.
    EnterRow(view, GridRow(view, PropertyCaption(105)), "100");
    EXPECT_EQ(checkbox->KiroWidth(), 48);
    EXPECT_EQ(view.GridPropertyList().Value(GridRow(view, PropertyCaption(105))).toString(), "48");
    EXPECT_TRUE(Title(*objects).endsWith(" - "));
    // A renamed template takes the name without asking, and the cell never sees it.
    EnterRow(view, GridRow(view, PropertyCaption(101)), "ANY_NAME");
    EXPECT_EQ(checkbox->KiroName(), "ANY_NAME");
    // A size the kind refuses is refused by the template itself.
    EnterRow(view, GridRow(view, PropertyCaption(105)), "200");
    EXPECT_EQ(checkbox->KiroWidth(), 48);
    EXPECT_FALSE(TakeShown().isEmpty());

    input::Click(objects->cmdOK(), QPointF(5, 5));
    ctlKiroObject* placed = nullptr;
    table->GetObject(1, 2, placed);
    ASSERT_NE(qobject_cast<ctlKiroCheckbox*>(placed), nullptr);
    EXPECT_EQ(placed->KiroWidth(), 48);
    EXPECT_NE(placed->KiroName(), "ANY_NAME");
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);
    EXPECT_EQ(table->CellObjectCount(ObjType::Checkbox), 1);
}

// An object sized by its pictures takes the size they give it in a cell
// narrower or lower than they are, as opening the saved file gives it,
// whichever of its picture rows sets it: a bitmap, a checkbox or a repeat
// button its picture's size, a style 0 scrollbar the width of its arrow. A
// row edited before or after the picture keeps to that size.
TEST_F(TableObjectEditor, APictureSizedObjectTakesItsPicturesSizeInANarrowCell) {
    struct RowEdit {
        int caption;  // the grid row's caption
        const char* value;
    };
    struct Case {
        const char* kind;
        int row;        // the picture row
        bool shown;     // the one drawn: a bitmap's first picture, a cleared checkbox's second, either arrow
        QSize picture;  // pixels
        int columnWidth, rowHeight;
        QSize size;     // the object's, in the editor, in the cell and in the file
        std::vector<RowEdit> before{}, after{};
        const char* refusal = nullptr;  // what the edit after the picture shows
    };
    const QSize small(12, 10);
    const QSize arrow(60, 9);
    const Case cases[] = {
        {"Bitmap", 8, false, small, 2, 4, small},
        {"Bitmap", 9, true, small, 2, 4, small},
        {"Checkbox", 11, false, small, 2, 4, small},
        {"Checkbox", 12, true, small, 2, 4, small},
        {"RepeatButton", 8, true, small, 2, 4, small},
        // The bar keeps its height, held to the cell; its width is its arrow's.
        {"Scrollbar", 15, true, arrow, 10, 40, {60, 10}},
        {"Scrollbar", 16, true, arrow, 10, 4, {60, 4}},
        {"Scrollbar", 15, true, arrow, 48, 40, {60, 10}},
        {"Scrollbar", 16, true, arrow, 48, 40, {60, 10}},
        {"Scrollbar", 15, true, {160, 9}, 10, 40, {160, 10}},
        // A width typed after the arrow is held to the cell, then to the
        // arrow; one narrower than the arrow is refused, as on the surface.
        {"Scrollbar", 16, true, arrow, 10, 40, {60, 10}, {}, {{105, "80"}}},
        {"Scrollbar", 15, true, arrow, 48, 40, {60, 10}, {}, {{105, "48"}}, "[KiroWidth] Invalid width value"},
        // A bar that gets its arrow in another style widens as it turns to
        // style 0, also where a place typed in the grid leaves it no room
        // on the screen: in the cell it stands at the cell's corner.
        {"Scrollbar", 15, true, arrow, 10, 40, {60, 10}, {{2001, "SCROLLBAR_STYLE_1"}}, {{2001, "SCROLLBAR_STYLE_0"}}},
        {"Scrollbar", 16, true, arrow, 10, 40, {60, 10}, {{2001, "SCROLLBAR_STYLE_2"}, {102, "150"}},
         {{2001, "SCROLLBAR_STYLE_0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " row " + std::to_string(c.row) + ", a picture " +
                     std::to_string(c.picture.width()) + " wide in a cell " + std::to_string(c.columnWidth) + " x " +
                     std::to_string(c.rowHeight) + (c.after.empty() ? std::string() : std::string(", then ") + c.after.back().value));
        QImage black(c.picture, QImage::Format_RGB32);
        black.fill(Qt::black);
        const QString picture = folder.filePath(QStringLiteral("pic.bmp"));
        ASSERT_TRUE(black.save(picture, "BMP"));
        screen.ClearScreen();
        ctlKiroTable* table = DrawTable(Grid(1, 1));
        frmTable* editor = Edit(*table);
        input::Retype(editor->txtColumnWidth(), QString::number(c.columnWidth));
        input::Retype(editor->txtRowHeight(), QString::number(c.rowHeight));
        input::Click(editor->cmdApply(), QPointF(5, 5));
        frmTableObjects* objects = EditObject(*editor, 1, 1);
        ASSERT_NE(objects, nullptr);
        input::Choose(objects->cmbObjects(), c.kind);
        ctlKiroObject* shown = objects->ObjectTemplate();
        ASSERT_NE(shown, nullptr);
        ctlPropertyView& grid = *objects->ctlPropView();
        const auto edit = [&grid](const std::vector<RowEdit>& edits) {
            for (const RowEdit& e : edits) {
                const int row = GridRow(grid, PropertyCaption(e.caption));
                ASSERT_GT(row, 0);
                if (grid.GridPropertyList().EffectiveEditKind(row) == EditChoice)
                    input::Choose(grid.cmbOnlyValue(row), e.value);
                else
                    EnterRow(grid, row, e.value);
            }
        };
        edit(c.before);
        platform.ui.filePaths = {picture};
        grid.cmdButton(c.row)->click();
        edit(c.after);
        EXPECT_EQ(QSize(shown->KiroWidth(), shown->KiroHeight()), c.size);
        // The template shows the whole picture.
        EXPECT_DOUBLE_EQ(shown->PCWidth(), c.size.width() * table->Scale());
        EXPECT_DOUBLE_EQ(shown->PCHeight(), c.size.height() * table->Scale());
        QRectF pictured(QPointF(0, 0), QSizeF(c.size) * table->Scale());
        if (auto* bar = qobject_cast<ctlKiroScrollbar*>(shown)) pictured &= bar->ArrowImageRect(c.row == 15 ? 1 : 2);
        const QPointF farCorner = shown->pos() + pictured.bottomRight() - QPointF(1.5, 1.5) * table->Scale();
        QGraphicsView* view = objects->TemplateView();
        const QImage drawn = view->grab().toImage();
        if (c.shown) {
            EXPECT_EQ(drawn.pixelColor(view->mapFromScene(farCorner)), QColor(Qt::black));
        }
        input::Click(objects->cmdOK(), QPointF(5, 5));
        input::Click(editor->cmdOK(), QPointF(5, 5));
        ctlKiroObject* placed = nullptr;
        table->GetObject(1, 1, placed);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(QSize(placed->KiroWidth(), placed->KiroHeight()), c.size);
        EXPECT_EQ(TakeShown(), c.refusal ? QStringList{c.refusal} : QStringList());

        const QByteArray saved = Save();
        EXPECT_TRUE(saved.contains(QStringLiteral("(SH)BOUNDS.WIDTH=%1\r\n(SH)BOUNDS.HEIGHT=%2")
                                       .arg(c.size.width())
                                       .arg(c.size.height())
                                       .toLatin1()));
        ASSERT_TRUE(Open(saved));
        // The checkbox's other picture keeps the template's name, not in the design's folder.
        for (const QString& shown : TakeShown()) EXPECT_TRUE(shown.endsWith("] Bitmap not found")) << shown.toStdString();
        EXPECT_EQ(Save(), saved);
    }
}

// A design opened from its folder, whose cell holds an object with a picture
// named there by its bare name. Another cell takes a picture from another
// folder, where the file dialog leaves the working folder. The Table Object
// Editor then shows the first cell's object with its picture and size, as
// the cell holds it; a second picture of another size is treated in the
// template as in the cell; and the design saved into its folder opens and
// saves again to the same bytes.
TEST_F(TableObjectEditor, ACellsObjectKeepsItsPicturesWhenAFileDialogHasMovedTheWorkingFolder) {
    struct Case {
        const char* kind;
        int firstRow, secondRow;  // the picture rows: the first is the one drawn
        QSize size;               // the object's, with its first picture and with both
        QStringList refusal;      // what the second picture shows
    };
    const QString bothSameSize = QStringLiteral("] Both bitmaps must be the same size.");
    const Case cases[] = {
        {"Bitmap", 9, 8, {20, 20}, {bothSameSize}},
        {"Checkbox", 12, 11, {20, 20}, {bothSameSize}},
        // The one picture of a repeat button gives way to the next, with its size.
        {"RepeatButton", 8, 8, {12, 12}, {}},
        // A style 0 bar keeps its size and stands at least as wide as its arrows.
        {"Scrollbar", 15, 16, {48, 10}, {}},
    };
    QTemporaryDir elsewhere(QStringLiteral("/tmp/oeXXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    const auto picture = [](const QString& path, int side) {
        QImage black(side, side, QImage::Format_RGB32);
        black.fill(Qt::black);
        EXPECT_TRUE(black.save(path, "BMP")) << path.toStdString();
        return path;
    };
    const QString first = picture(folder.filePath("first.bmp"), 20);
    const QString second = picture(folder.filePath("second.bmp"), 12);
    // The other cell's picture: kept in both folders, so that it comes back.
    const QString other = picture(QDir(elsewhere.path()).filePath("other.bmp"), 16);
    picture(folder.filePath("other.bmp"), 16);
    const auto press = [this](frmTableObjects& objects, int row, const QString& path) {
        platform.ui.filePaths = {path};
        objects.ctlPropView()->cmdButton(row)->click();
    };
    // Each picture's name as the file carries it, the picture and its size.
    const auto pictures = [](const ctlKiroObject& object) {
        std::vector<std::tuple<QString, QImage, QSize>> held;
        for (const pictures::PictureGroup& group : object.PictureGroups())
            held.emplace_back(QFileInfo(group.file).fileName(), group.image, group.pixels);
        return held;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        plat::SetWorkingFolder(folder.path());
        screen.ClearScreen();
        TableGrid grid = Grid(1, 2);
        grid.columnWidths[1] = 48;
        grid.rowHeights[1] = 34;
        ctlKiroTable* table = DrawTable(grid);
        frmTable* editor = Edit(*table);
        frmTableObjects* objects = EditObject(*editor, 1, 1);
        ASSERT_NE(objects, nullptr);
        input::Choose(objects->cmbObjects(), c.kind);
        if (std::string(c.kind) == "Scrollbar")
            EnterRow(*objects->ctlPropView(), GridRow(*objects->ctlPropView(), PropertyCaption(105)), "48");
        press(*objects, c.firstRow, first);
        input::Click(objects->cmdOK(), QPointF(5, 5));
        input::Click(editor->cmdOK(), QPointF(5, 5));
        ASSERT_TRUE(Open(Save()));
        TakeShown();
        table = TableAt(1);
        ASSERT_NE(table, nullptr);
        ctlKiroObject* cell = nullptr;
        table->GetObject(1, 1, cell);
        ASSERT_NE(cell, nullptr);
        const auto holdsFirst = [](const ctlKiroObject& object) {
            for (const pictures::PictureGroup& group : object.PictureGroups())
                if (group.file == "first.bmp" && !group.image.isNull()) return true;
            return false;
        };
        ASSERT_TRUE(holdsFirst(*cell)) << "opened from the design's folder";

        // Another cell's picture from another folder moves the working folder there.
        editor = Edit(*table);
        objects = EditObject(*editor, 1, 2);
        ASSERT_NE(objects, nullptr);
        input::Choose(objects->cmbObjects(), "Bitmap");
        press(*objects, 9, other);
        input::Click(objects->cmdOK(), QPointF(5, 5));
        ASSERT_EQ(QDir(plat::WorkingFolder()), QDir(elsewhere.path()));

        // The template is the cell's object, its picture and its size.
        table->GetObject(1, 1, cell);
        objects = EditObject(*editor, 1, 1);
        ASSERT_NE(objects, nullptr);
        ctlKiroObject* shown = objects->ObjectTemplate();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(objects->cmbObjects()->currentText(), c.kind);
        EXPECT_EQ(TakeShown(), QStringList());
        EXPECT_EQ(pictures(*shown), pictures(*cell));
        EXPECT_EQ(QSize(shown->KiroWidth(), shown->KiroHeight()), QSize(cell->KiroWidth(), cell->KiroHeight()));
        EXPECT_TRUE(holdsFirst(*shown));
        // Drawn: the far corner of the picture, or of the bar's first arrow,
        // within the object.
        QRectF drawn = shown->boundingRect() & QRectF(QPointF(0, 0), QSizeF(20, 20) * shown->Scale());
        if (auto* bar = qobject_cast<ctlKiroScrollbar*>(shown)) drawn = shown->boundingRect() & bar->ArrowImageRect(1);
        QGraphicsView* view = objects->TemplateView();
        const QPointF farCorner = shown->pos() + drawn.bottomRight() - QPointF(1.5, 1.5) * shown->Scale();
        EXPECT_EQ(view->grab().toImage().pixelColor(view->mapFromScene(farCorner)), QColor(Qt::black));

        // A second picture of another size: what the template makes of it
        // is what the cell takes.
        press(*objects, c.secondRow, second);
        QStringList refused = TakeShown();
        for (QString& message : refused) message = message.mid(message.indexOf(QLatin1Char(']')));
        EXPECT_EQ(refused, c.refusal);
        EXPECT_EQ(QSize(shown->KiroWidth(), shown->KiroHeight()), c.size);
        const auto edited = pictures(*shown);
        input::Click(objects->cmdOK(), QPointF(5, 5));
        EXPECT_EQ(TakeShown(), QStringList());
        table->GetObject(1, 1, cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(pictures(*cell), edited);
        EXPECT_EQ(QSize(cell->KiroWidth(), cell->KiroHeight()), c.size);
        input::Click(editor->cmdOK(), QPointF(5, 5));

        // Saved into the design's folder (Save As leaves the working folder
        // there), it opens and saves again to the same bytes.
        plat::SetWorkingFolder(folder.path());
        const QByteArray saved = Save();
        EXPECT_TRUE(saved.contains(QStringLiteral("(SH)BOUNDS.WIDTH=%1\r\n(SH)BOUNDS.HEIGHT=%2")
                                       .arg(c.size.width())
                                       .arg(c.size.height())
                                       .toLatin1()));
        ASSERT_TRUE(Open(saved));
        // Only the pictures the objects never had are not found.
        for (const QString& message : TakeShown())
            EXPECT_TRUE(message.endsWith("] Bitmap not found")) << message.toStdString();
        EXPECT_EQ(Save(), saved);
        table = TableAt(1);
        ASSERT_NE(table, nullptr);
        table->GetObject(1, 1, cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(pictures(*cell), edited);
    }
}

// Every other kind takes the size its rows ask for held to the cell, and
// opening the saved file gives it that size again.
TEST_F(TableObjectEditor, EveryKindSizedByItsRowsIsHeldToTheCellAndComesBack) {
    const char* const kinds[] = {"Button", "Checkbox",   "Field",  "List",   "PopupTrigger",
                                 "PushButton", "Scrollbar", "String", "Textbox"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        screen.ClearScreen();
        ctlKiroTable* table = DrawTable(Grid(1, 1));
        frmTable* editor = Edit(*table);
        input::Retype(editor->txtColumnWidth(), "2");
        input::Retype(editor->txtRowHeight(), "4");
        input::Click(editor->cmdApply(), QPointF(5, 5));
        frmTableObjects* objects = EditObject(*editor, 1, 1);
        ASSERT_NE(objects, nullptr);
        input::Choose(objects->cmbObjects(), kind);
        ctlPropertyView& grid = *objects->ctlPropView();
        EnterRow(grid, GridRow(grid, PropertyCaption(105)), "30");
        EnterRow(grid, GridRow(grid, PropertyCaption(104)), "30");
        ctlKiroObject* shown = objects->ObjectTemplate();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(QSize(shown->KiroWidth(), shown->KiroHeight()), QSize(2, 4));
        EXPECT_DOUBLE_EQ(shown->PCWidth(), 2 * table->Scale());
        input::Click(objects->cmdOK(), QPointF(5, 5));
        input::Click(editor->cmdOK(), QPointF(5, 5));
        EXPECT_TRUE(TakeShown().isEmpty());
        const QByteArray saved = Save();
        EXPECT_TRUE(saved.contains("(SH)BOUNDS.WIDTH=2\r\n(SH)BOUNDS.HEIGHT=4"));
        ASSERT_TRUE(Open(saved));
        // The pictures named for a checkbox or an arrow without one are not in the design's folder.
        for (const QString& shown : TakeShown()) EXPECT_TRUE(shown.endsWith("] Bitmap not found")) << shown.toStdString();
        EXPECT_EQ(Save(), saved);
    }
}

TEST_F(TableObjectEditor, CancelLeavesTheCellAndTheTableEditorAppliesItsPanel) {
    ctlKiroTable* table = DrawTable(Grid(2, 2));
    auto kept = NewString("kept");
    ASSERT_TRUE(table->SetObject(2, 2, kept.get()));
    frmTable* editor = Edit(*table);
    for (const auto& [row, column] : {std::pair{2, 2}, std::pair{1, 1}}) {
        frmTableObjects* objects = EditObject(*editor, row, column);
        ASSERT_NE(objects, nullptr);
        input::Choose(objects->cmbObjects(), "List");
        input::Click(objects->cmdCancel(), QPointF(5, 5));
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_EQ(editor->ObjectEditor(), nullptr);
    }
    EXPECT_EQ(CellText(*table, 2, 2), "kept");
    ctlKiroObject* empty = nullptr;
    table->GetObject(1, 1, empty);
    EXPECT_EQ(empty, nullptr);
    // The empty cell is still marked as an object's cell, with its caption.
    EXPECT_EQ(editor->cmbDataType()->currentText(), "TABLE_UI_OBJECT");
    EXPECT_EQ(editor->lblCellText(1)->text(), "Object");

    // "Remove Kiro Object" empties the table's cell at once and makes it a text cell.
    Command(*editor, 2, 2, frmTable::RemoveObject);
    EXPECT_EQ(table->CellObjectCount(ObjType::String), 0);
    EXPECT_EQ(editor->cmbDataType()->currentText(), "TABLE_TEXT");
    EXPECT_EQ(editor->lblCellText(4)->text(), "C4");

    // An editor closed any other way enables its opener just the same.
    frmTableObjects* objects = EditObject(*editor, 1, 2);
    ASSERT_NE(objects, nullptr);
    objects->close();
    EXPECT_TRUE(editor->isEnabled());
    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(mainWindow.isEnabled());
    TableGrid now;
    table->GetTableProperties(now);
    EXPECT_EQ(now.dataType.mid(1), (QStringList{"TABLE_UI_OBJECT", "TABLE_UI_OBJECT", "TABLE_TEXT", "TABLE_TEXT"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TableObjectEditor, ADesignEditedThroughBothEditorsSavesOpensAndSavesToTheSameBytes) {
    ctlKiroTable* table = DrawTable(Grid(2, 2));
    frmTable* editor = Edit(*table);
    Command(*editor, 1, 2, frmTable::InsertColAfter);
    Command(*editor, 2, 1, frmTable::InsertRowAfter);
    Drag(*editor, editor->picVert(1), On(editor->picVert(1)), {QPointF(30, 0)});
    // A checkbox with its own text in cell (2, 3).
    frmTableObjects* objects = EditObject(*editor, 2, 3);
    ASSERT_NE(objects, nullptr);
    input::Choose(objects->cmbObjects(), "Checkbox");
    ctlPropertyView& view = *objects->ctlPropView();
    EnterRow(view, GridRow(view, PropertyCaption(105)), "30");
    input::Click(objects->cmdOK(), QPointF(5, 5));
    // A value cell.
    Click(*editor, 1, 1);
    input::Retype(editor->txtValue(), "7");
    input::Choose(editor->cmbDataType(), "TABLE_VALUE");
    input::Choose(editor->cmbAlignment(), "CENTRE");
    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(TakeShown().isEmpty());

    screen.DistributeObjectIds();
    QByteArray header;
    const QByteArray saved = Save(&header);
    EXPECT_TRUE(saved.contains("CHECKBOX_TABLE_1_CELL_2_3"));
    EXPECT_TRUE(header.contains("CHECKBOX_TABLE_1_CELL_2_3"));
    ASSERT_TRUE(Open(saved));
    // The checkbox's own pictures are not in the design's folder.
    for (const QString& shown : TakeShown()) EXPECT_TRUE(shown.endsWith("] Bitmap not found")) << shown.toStdString();
    QByteArray header2;
    EXPECT_EQ(Save(&header2), saved);
    EXPECT_EQ(header2, header);

    ctlKiroTable* reopened = TableAt(1);
    ASSERT_NE(reopened, nullptr);
    TableGrid now;
    reopened->GetTableProperties(now);
    EXPECT_EQ(now.rows, 3);
    EXPECT_EQ(now.columns, 3);
    EXPECT_EQ(now.columnWidths, (QVector<int32_t>{0, 32, 20, 48}));
    EXPECT_EQ(now.dataType[1], "TABLE_VALUE");
    EXPECT_EQ(now.value[1], 7);
    EXPECT_EQ(now.alignment[1], "CENTRE");
    EXPECT_EQ(now.dataType[6], "TABLE_UI_OBJECT");
    ctlKiroObject* checkbox = nullptr;
    reopened->GetObject(2, 3, checkbox);
    ASSERT_NE(qobject_cast<ctlKiroCheckbox*>(checkbox), nullptr);
    EXPECT_EQ(checkbox->KiroWidth(), 30);
    EXPECT_EQ(checkbox->KiroHeight(), 10);  // held to the cell's row height
}

// A design one id short of what a file can number: OK puts an object into
// an empty cell, which takes the last id; the next empty cell is refused
// with the surface's message and stays empty, while a cell that holds an
// object may still change it, and an object removed gives its id back. The
// design then saves and opens again.
TEST_F(TableObjectEditor, OKRefusesAnObjectPastTheLastId) {
    ctlKiroTable* table = DrawTable(Grid(1, 3));
    auto string = NewString("old", 0, 0, 20, 8);
    ASSERT_TRUE(table->SetObject(1, 1, string.get()));
    screen.DistributeObjectIds();
    ASSERT_EQ(screen.IdsInUse(), 3);
    screen.StartLoading();
    for (int i = screen.IdsInUse(); i < ctlOrvelScreen::kIdCapacity - 1; ++i)
        ASSERT_TRUE(screen.CreateNewMenuInForm({QStringLiteral("M_%1").arg(i), QStringList{QString(), "Open"}},
                                               QStringLiteral("FORM_1")));
    screen.StopLoading();
    ASSERT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity - 1);
    TakeShown();

    frmTable* editor = Edit(*table);
    frmTableObjects* objects = EditObject(*editor, 1, 2);
    ASSERT_NE(objects, nullptr);
    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity);

    objects = EditObject(*editor, 1, 3);
    ASSERT_NE(objects, nullptr);
    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_EQ(TakeShown(), QStringList{"[Couldn't Create Object] The design holds 32768 objects and menus, as many as "
                                       "a resource file can number (ids 0 to 32767).  No more can be added."});
    EXPECT_EQ(editor->ObjectEditor(), objects) << "the editor stays open";
    ctlKiroObject* cell = nullptr;
    ASSERT_TRUE(table->GetObject(1, 3, cell));
    EXPECT_EQ(cell, nullptr);
    input::Click(objects->cmdCancel(), QPointF(5, 5));
    ASSERT_TRUE(table->GetObject(1, 3, cell));
    EXPECT_EQ(cell, nullptr);

    // A cell that holds an object takes another in its place: no new id.
    objects = EditObject(*editor, 1, 1);
    ASSERT_NE(objects, nullptr);
    input::Choose(objects->cmbObjects(), "Textbox");
    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(TakeShown().isEmpty());
    ASSERT_TRUE(table->GetObject(1, 1, cell));
    EXPECT_EQ(GetTableCellObjectType(cell), ObjType::Textbox);

    Command(*editor, 1, 2, frmTable::RemoveObject);
    objects = EditObject(*editor, 1, 3);
    ASSERT_NE(objects, nullptr);
    input::Click(objects->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(TakeShown().isEmpty());
    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity);

    // A cell object removed in the Table Editor gives its id back to the
    // surface too: an object drawn then is made, and at the limit again the
    // next is refused.
    editor = Edit(*table);
    Command(*editor, 1, 3, frmTable::RemoveObject);
    input::Click(editor->cmdOK(), QPointF(5, 5));
    EXPECT_TRUE(screen.CreateObject(ObjType::String));
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_FALSE(screen.CreateObject(ObjType::String));
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity);

    const QByteArray saved = Save();
    ASSERT_TRUE(Open(saved));
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(screen.IdsInUse(), ctlOrvelScreen::kIdCapacity);
    ctlKiroTable* reopened = TableAt(1);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopened->GetObject(1, 2, cell));
    EXPECT_EQ(cell, nullptr);
    ASSERT_TRUE(reopened->GetObject(1, 3, cell));
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(screen.NumStrings(), 1);
    EXPECT_EQ(Save(), saved);
}

}  // namespace
