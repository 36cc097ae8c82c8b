// The property copy routines, one table over the registered kinds: each row
// gives a source every design property a value that is not the kind's first
// one, and compares every design property of the copy. A copy also writes
// the same block as its source once it bears the source's name and id.

#include <QFile>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <map>

#include "TableFixture.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/TableCellKinds.h"
#include "objects/text/ctlKiroList.h"

using namespace tabletest;

namespace {

// Runs each kind's copy routine from its KindInfo on a source moved away from its first values. It
// checks the target field by field, then by the block it writes.
class CopyRoutines : public TableTest {
public:
    // One table row: the kind, how to make its source differ from a fresh object, and how to
    // compare source with copy.
    struct Row {
        int objType;
        // Gives every design property of the object a value that is not its first one.
        std::function<void(CopyRoutines&, ctlKiroObject&)> setNonDefaults;
        // Compares every design property of source and copy.
        std::function<void(const ctlKiroObject&, const ctlKiroObject&)> expectSame;
    };

    // One row per kind; the lead adds the rows of the kinds still to come.
    static std::vector<Row> Rows();

    // Objects the rows make beside the copied one (embedded objects, cell objects).
    std::vector<std::unique_ptr<ctlKiroObject>> others;
    // The form that the non-form rows set as ParentForm, so ExpectSameBase compares a real pointer
    // between source and copy.
    ctlKiroForm parentForm;
};

// Casts with no check. The caller must pass an object of the named kind, as each row does for its
// own objType.
template <typename Kind> const Kind& As(const ctlKiroObject& object) { return static_cast<const Kind&>(object); }
template <typename Kind> Kind& As(ctlKiroObject& object) { return static_cast<Kind&>(object); }

// Checks the properties the non-form rows share: bounds, size, the visible word, and that the copy
// names the same parent form by pointer.
void ExpectSameBase(const ctlKiroObject& a, const ctlKiroObject& b) {
    EXPECT_EQ(b.KiroBoundsX(), a.KiroBoundsX());
    EXPECT_EQ(b.KiroBoundsY(), a.KiroBoundsY());
    EXPECT_EQ(b.KiroWidth(), a.KiroWidth());
    EXPECT_EQ(b.KiroHeight(), a.KiroHeight());
    EXPECT_EQ(b.KiroVisibleWord(), a.KiroVisibleWord());
    EXPECT_EQ(b.ParentForm, a.ParentForm);
}

std::vector<CopyRoutines::Row> CopyRoutines::Rows() {
    return {
    {ObjType::Form,
     [](CopyRoutines& t, ctlKiroObject& o) {
         auto& form = As<ctlKiroForm>(o);
         form.SetKiroBitmapFile(t.Picture("logo.bmp", 10, 12));
         form.SetKiroBitmapDepth(2);
         form.SetKiroBoundsX(5);
         form.SetKiroBoundsY(6);
         form.SetKiroBitmapX(7);
         form.SetKiroBitmapY(8);
         form.SetKiroBitmapWidth(11);
         form.SetKiroBitmapHeight(13);
         form.SetKiroFormStyle(FormStyle::NON_BITMAP_DIALOG);
         form.SetKiroWidth(100);
         form.SetKiroHeight(90);
         form.SetKiroFormTitle("Copied");
         // The menu lists follow the screen's layout: an empty placeholder at index 0, then
         // MENU_FILE with an empty lead entry and two items.
         form.SetMenus({QStringList(), QStringList{"", "Open", "Close"}}, {"", "MENU_FILE"});
         // Each embedded string is kept alive in others, since the form holds it by pointer. The
         // comparison checks that the copy refers to these same instances.
         for (const QString name : {"STRING_A", "STRING_B"}) {
             auto string = t.NewString(name);
             string->SetKiroName(name);
             string->ParentForm = &form;
             form.EmbedObject(ObjType::String, name, string.get());
             t.others.push_back(std::move(string));
         }
         // Entry 0 is an empty row, as in the menu lists. Each later row names a list and three
         // flags.
         RelatedListTable lists{RelatedListRow(), RelatedListRow{"LIST_1", {false, false, true}},
                                RelatedListRow{"LIST_2", {false, true, false}}};
         form.SetRelatedListTable(lists);
         form.SetRelatedCheckboxes({RelatedCheckboxRow(), {"CHECKBOX_1", QVariantList{false, true}}});
         // Focus names STRING_B, one of the two embedded strings.
         form.SetKiroFocusedObject("STRING_B");
     },
     [](const ctlKiroObject& a, const ctlKiroObject& b) {
         const auto &s = As<ctlKiroForm>(a), &c = As<ctlKiroForm>(b);
         EXPECT_EQ(c.KiroBoundsX(), s.KiroBoundsX());
         EXPECT_EQ(c.KiroBoundsY(), s.KiroBoundsY());
         EXPECT_EQ(c.KiroWidth(), s.KiroWidth());
         EXPECT_EQ(c.KiroHeight(), s.KiroHeight());
         EXPECT_EQ(c.KiroBitmapFile(), s.KiroBitmapFile());
         // The loaded picture is compared as well as its file name, so the copy has to carry the
         // image along with the name.
         EXPECT_EQ(c.FormBitmapPicture(), s.FormBitmapPicture());
         EXPECT_EQ(c.KiroBitmapDepth(), s.KiroBitmapDepth());
         EXPECT_EQ(c.KiroBitmapX(), s.KiroBitmapX());
         EXPECT_EQ(c.KiroBitmapY(), s.KiroBitmapY());
         EXPECT_EQ(c.KiroBitmapWidth(), s.KiroBitmapWidth());
         EXPECT_EQ(c.KiroBitmapHeight(), s.KiroBitmapHeight());
         EXPECT_EQ(c.KiroFormStyleWord(), s.KiroFormStyleWord());
         EXPECT_EQ(c.KiroFormTitle(), s.KiroFormTitle());
         MenuItemLists items1, items2;
         QStringList names1, names2, words1, words2;
         s.GetMenus(items1, names1);
         c.GetMenus(items2, names2);
         EXPECT_EQ(items2, items1);
         EXPECT_EQ(names2, names1);
         s.GetEmbeddedObjectList(names1, words1);
         c.GetEmbeddedObjectList(names2, words2);
         EXPECT_EQ(names2, names1);
         EXPECT_EQ(words2, words1);
         QVector<ctlKiroObject*> refs1, refs2;
         s.GetEmbeddedObjectReferenceList(refs1);
         c.GetEmbeddedObjectReferenceList(refs2);
         // The pointers are compared, so the copy refers to the source's embedded objects rather
         // than to new ones.
         EXPECT_EQ(refs2, refs1);
         for (const ctlKiroObject* embedded : refs2) {
             if (embedded) {
                 EXPECT_EQ(embedded->ParentForm, &c);  // they now point at the copy
             }
         }
         EXPECT_EQ(c.GetRelatedListTable(), s.GetRelatedListTable());
         EXPECT_EQ(c.RelatedCheckboxes(), s.RelatedCheckboxes());
         EXPECT_EQ(c.KiroFocusedObject(), s.KiroFocusedObject());
     }},
    {ObjType::String,
     [](CopyRoutines& t, ctlKiroObject& o) {
         auto& string = As<ctlKiroString>(o);
         string.SetKiroBoundsX(30);
         string.SetKiroBoundsY(40);
         string.SetKiroStringStyle(1);
         string.SetKiroRelatedTableID(3);
         string.SetKiroText("Copied text");
         string.SetKiroTextAlignment(2);
         string.SetKiroVisible(false);
         string.SetKiroFontColor(7);
         string.SetKiroBackColor(11);
         string.SetKiroFont(1);
         // Sets the on-screen size. expectSame compares only design properties, so it does not
         // check this.
         string.SetPCSize(kScale * 70, kScale * 15);
         // Gives ExpectSameBase a non-null parent to compare.
         string.ParentForm = &t.parentForm;
     },
     [](const ctlKiroObject& a, const ctlKiroObject& b) {
         const auto &s = As<ctlKiroString>(a), &c = As<ctlKiroString>(b);
         ExpectSameBase(s, c);
         EXPECT_EQ(c.KiroRelatedTableID(), s.KiroRelatedTableID());
         EXPECT_EQ(c.KiroStringStyleWord(), s.KiroStringStyleWord());
         EXPECT_EQ(c.KiroText(), s.KiroText());
         EXPECT_EQ(c.KiroTextAlignmentWord(), s.KiroTextAlignmentWord());
         EXPECT_EQ(c.KiroFontColorWord(), s.KiroFontColorWord());
         EXPECT_EQ(c.KiroBackColorWord(), s.KiroBackColorWord());
         EXPECT_EQ(c.KiroFontWord(), s.KiroFontWord());
     }},
    {ObjType::Bitmap,
     [](CopyRoutines& t, ctlKiroObject& o) {
         auto& bitmap = As<ctlKiroBitmap>(o);
         bitmap.SetKiroBoundsX(50);
         bitmap.SetKiroBoundsY(60);
         bitmap.SetKiroBitmapStyle(1);
         bitmap.SetKiroRelatedTableID(2);
         bitmap.SetKiroEnable(false);
         bitmap.SetKiroActive(false);
         bitmap.SetKiroVisible(false);
         bitmap.SetKiroBitmap1File(t.Picture("one.bmp", 20, 20));
         // The second picture's file is deleted right after it is loaded, so the copy cannot
         // reload it from disk.
         const QString two = t.Picture("two.bmp", 20, 20);
         bitmap.SetKiroBitmap2File(two);
         QFile::remove(two);  // gone since it was loaded: kept by name
         bitmap.SetKiroBitmap1Depth(2);
         bitmap.SetKiroBitmap2Depth(2);
         bitmap.SetKiroBitmap2Width(20);
         bitmap.SetKiroBitmap2Height(20);
         bitmap.ParentForm = &t.parentForm;
     },
     [](const ctlKiroObject& a, const ctlKiroObject& b) {
         const auto &s = As<ctlKiroBitmap>(a), &c = As<ctlKiroBitmap>(b);
         ExpectSameBase(s, c);
         EXPECT_EQ(c.KiroRelatedTableID(), s.KiroRelatedTableID());
         EXPECT_EQ(c.KiroBitmapStyleWord(), s.KiroBitmapStyleWord());
         EXPECT_EQ(c.KiroEnable(), s.KiroEnable());
         EXPECT_EQ(c.KiroActive(), s.KiroActive());
         EXPECT_EQ(c.KiroBitmap1File(), s.KiroBitmap1File());
         EXPECT_EQ(c.KiroBitmap2File(), s.KiroBitmap2File());
         EXPECT_EQ(c.KiroBitmap1Depth(), s.KiroBitmap1Depth());
         EXPECT_EQ(c.KiroBitmap2Depth(), s.KiroBitmap2Depth());
         EXPECT_EQ(c.KiroBitmap1Width(), s.KiroBitmap1Width());
         EXPECT_EQ(c.KiroBitmap1Height(), s.KiroBitmap1Height());
         EXPECT_EQ(c.KiroBitmap2Width(), s.KiroBitmap2Width());
         EXPECT_EQ(c.KiroBitmap2Height(), s.KiroBitmap2Height());
         EXPECT_EQ(c.KiroBitmap1X(), s.KiroBitmap1X());
         EXPECT_EQ(c.KiroBitmap2Y(), s.KiroBitmap2Y());
         // Only picture 1 is checked for presence and shown state. Picture 2 is compared by file
         // name, depth and size.
         EXPECT_EQ(c.HasPicture(1), s.HasPicture(1));
         EXPECT_EQ(c.Bitmap1Shown(), s.Bitmap1Shown());
     }},
    {ObjType::Line,
     [](CopyRoutines& t, ctlKiroObject& o) {
         auto& line = As<ctlKiroLine>(o);
         // The slope is compared on its own through PositiveSlope, apart from the end points set
         // below.
         line.SetPositiveSlope(false);
         line.SetKiroBoundsX(10);
         line.SetKiroBoundsY(20);
         line.SetKiroWidth(40);
         line.SetKiroHeight(30);
         line.SetKiroRelatedTableID(4);
         line.SetKiroLineStyle(2);
         line.SetKiroColor(11);
         line.SetKiroThick(3);
         line.SetEndPoints(10, 20, 50, 50);
         line.SetKiroVisible(false);
         line.ParentForm = &t.parentForm;
     },
     [](const ctlKiroObject& a, const ctlKiroObject& b) {
         const auto &s = As<ctlKiroLine>(a), &c = As<ctlKiroLine>(b);
         ExpectSameBase(s, c);
         EXPECT_EQ(c.PositiveSlope(), s.PositiveSlope());
         EXPECT_EQ(c.KiroRelatedTableID(), s.KiroRelatedTableID());
         EXPECT_EQ(c.KiroLineStyleWord(), s.KiroLineStyleWord());
         EXPECT_EQ(c.KiroColorWord(), s.KiroColorWord());
         EXPECT_EQ(c.KiroThick(), s.KiroThick());
         EXPECT_EQ(c.KiroStartX(), s.KiroStartX());
         EXPECT_EQ(c.KiroStartY(), s.KiroStartY());
         EXPECT_EQ(c.KiroEndX(), s.KiroEndX());
         EXPECT_EQ(c.KiroEndY(), s.KiroEndY());
     }},
    {ObjType::Table,
     [](CopyRoutines& t, ctlKiroObject& o) {
         auto& table = As<ctlKiroTable>(o);
         table.SetKiroBoundsX(12);
         table.SetKiroBoundsY(14);
         table.SetKiroEnable(false);
         table.SetKiroActive(false);
         table.SetKiroVisible(false);
         table.SetKiroScrollbar(false);
         table.SetKiroHighlightEnable(false);
         table.SetKiroTableStyle(2);
         table.SetKiroBackColor(15);
         table.SetKiroBitmapFile(t.Picture("cell.bmp", 9, 7));
         // Flat indexes 2, 5 and 12 of the grid's per-cell arrays each get a value that is not the
         // first one.
         TableGrid grid = CopyRoutines::Grid(3, 4);
         grid.dataType[2] = "TABLE_UI_OBJECT";
         grid.value[5] = 99;
         grid.backColor[12] = "COLOR_GREY2";
         table.SetTableProperties(grid);
         // The top row and left column move off their first values, so the copy must carry the
         // scroll position.
         table.SetKiroTopRowNum(2);
         table.SetiLeftColNum(3);
         auto string = t.NewString("in a cell");
         auto bitmap = t.Make<ctlKiroBitmap>(ObjType::Bitmap);
         bitmap->SetKiroBitmap1File(t.Picture("small.bmp", 8, 6));
         // The same string fills cells (1,2) and (2,1). The comparison checks each copied cell by
         // its block and by the per-kind cell counts.
         table.SetObject(1, 2, string.get());
         table.SetObject(3, 4, bitmap.get());
         table.SetObject(2, 1, string.get());
         auto list = t.Make<ctlKiroList>(ObjType::List);
         list->SetList({"", "x", "y"}, 2, 2, 0);
         table.SetObject(3, 1, list.get());
         table.ParentForm = &t.parentForm;
     },
     [](const ctlKiroObject& a, const ctlKiroObject& b) {
         const auto &s = As<ctlKiroTable>(a), &c = As<ctlKiroTable>(b);
         ExpectSameBase(s, c);
         EXPECT_EQ(c.KiroEnableWord(), s.KiroEnableWord());
         EXPECT_EQ(c.KiroActiveWord(), s.KiroActiveWord());
         EXPECT_EQ(c.KiroScrollbarWord(), s.KiroScrollbarWord());
         EXPECT_EQ(c.KiroHighlightEnableWord(), s.KiroHighlightEnableWord());
         EXPECT_EQ(c.KiroTableStyleWord(), s.KiroTableStyleWord());
         EXPECT_EQ(c.KiroBackColorWord(), s.KiroBackColorWord());
         EXPECT_EQ(c.KiroBitmapFile(), s.KiroBitmapFile());
         EXPECT_EQ(c.KiroBitmapDepth(), s.KiroBitmapDepth());
         EXPECT_EQ(c.KiroBitmapX(), s.KiroBitmapX());
         EXPECT_EQ(c.KiroBitmapY(), s.KiroBitmapY());
         EXPECT_EQ(c.KiroBitmapWidth(), s.KiroBitmapWidth());
         EXPECT_EQ(c.KiroBitmapHeight(), s.KiroBitmapHeight());
         EXPECT_EQ(c.KiroTopRowNum(), s.KiroTopRowNum());
         EXPECT_EQ(c.KiroLeftColumnNum(), s.KiroLeftColumnNum());
         TableGrid g1, g2;
         s.GetTableProperties(g1);
         c.GetTableProperties(g2);
         EXPECT_EQ(g2, g1);
         // Cells are numbered from 1 in both directions. A cell that is empty in the source must
         // be empty in the copy.
         for (int r = 1; r <= s.KiroNumRows(); ++r) {
             for (int col = 1; col <= s.KiroNumColumns(); ++col) {
                 ctlKiroObject *from = nullptr, *to = nullptr;
                 s.GetObject(r, col, from);
                 c.GetObject(r, col, to);
                 ASSERT_EQ(to != nullptr, from != nullptr) << r << "," << col;
                 if (!from) continue;
                 EXPECT_NE(to, from);  // the copy's own instance
                 QStringList blockFrom, blockTo;
                 from->ReturnResourceFileText(blockFrom);
                 // The copied cell keeps its own name and id, so it is given the source cell's
                 // before the blocks are compared line by line.
                 to->SetKiroName(from->KiroName());
                 to->SetKiroObjectID(from->KiroObjectID());
                 to->ReturnResourceFileText(blockTo);
                 EXPECT_EQ(blockTo, blockFrom);
             }
         }
         // The per-kind totals of cell objects must match, including the string that fills two
         // cells.
         for (int kind : {ObjType::String, ObjType::Bitmap, ObjType::List})
             EXPECT_EQ(c.CellObjectCount(kind), s.CellObjectCount(kind));
     }},
    };
}

TEST_F(CopyRoutines, EveryRegisteredKindIsCopiedWhole) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(ObjectTypeKeyword(row.objType).toStdString());
        // Every row's kind must be registered and must have a copy routine.
        const KindInfo* info = FindKind(row.objType);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->copyProperties);
        std::unique_ptr<ctlKiroObject> source(CreateKindInstance(row.objType));
        std::unique_ptr<ctlKiroObject> target(CreateKindInstance(row.objType));
        // Both objects are adopted at kScale; the copy leaves scale as the target's own.
        holder.Adopt(*source, kScale);
        holder.Adopt(*target, kScale);
        // Different names and ids on the two sides show that the copy leaves them alone.
        source->SetKiroName("SOURCE");
        source->SetKiroObjectID(21);
        target->SetKiroName("TARGET");
        target->SetKiroObjectID(22);
        row.setNonDefaults(*this, *source);
        // Discards what setting the source showed, so the check after the copy sees only what the
        // copy shows, which must be nothing.
        TakeShown();

        ASSERT_TRUE(info->copyProperties(*source, *target));
        EXPECT_EQ(TakeShown(), QStringList());
        row.expectSame(*source, *target);
        EXPECT_EQ(target->KiroName(), "TARGET");  // name, id and scale stay the target's own
        EXPECT_EQ(target->KiroObjectID(), 22);

        QStringList first, second;
        ASSERT_TRUE(source->ReturnResourceFileText(first));
        // Once the target bears the source's name and id, it must write the source's block
        // exactly. This catches any property that expectSame does not compare.
        target->SetKiroName("SOURCE");
        target->SetKiroObjectID(21);
        ASSERT_TRUE(target->ReturnResourceFileText(second));
        EXPECT_EQ(second, first);
        // Releases this row's extra objects so that the next row starts with none.
        others.clear();
    }
}

// Every kind that holds pictures carries them into its copy as it holds
// them, read from names that resolve only in the folder they were taken
// from: the copy is made after a file dialog has moved the working folder,
// shows nothing, and draws what its source draws. A table carries its cell
// objects' pictures the same way. A kind that holds pictures and has no row
// here fails the test, so that none can miss the rule.
TEST_F(CopyRoutines, EveryKindCarriesItsPicturesWhereverTheWorkingFolderStands) {
    // Writes a black picture into the fixture's folder and returns the bare name. Against the gray
    // fill used in drawn, a picture that did not arrive shows up in the image comparison.
    const auto dark = [this](const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        EXPECT_TRUE(image.save(folder.filePath(name), "BMP"));
        return name;  // the bare name, found only in the working folder
    };
    // The kinds that hold pictures and how to give each one its files. The std::map runs in
    // ascending kind order, which also sets the table columns below.
    const std::map<int, std::function<void(ctlKiroObject&)>> pictured = {
        {ObjType::Form, [&](ctlKiroObject& o) { As<ctlKiroForm>(o).SetKiroBitmapFile(dark("logo.bmp", 10, 12)); }},
        {ObjType::Bitmap,
         [&](ctlKiroObject& o) {
             As<ctlKiroBitmap>(o).SetKiroBitmap1File(dark("one.bmp", 20, 20));
             As<ctlKiroBitmap>(o).SetKiroBitmap2File(dark("two.bmp", 20, 20));
         }},
        {ObjType::Checkbox,
         [&](ctlKiroObject& o) {
             As<ctlKiroCheckbox>(o).SetKiroBitmap1File(dark("on.bmp", 15, 15));
             As<ctlKiroCheckbox>(o).SetKiroBitmap2File(dark("off.bmp", 15, 15));
         }},
        {ObjType::RepeatButton,
         [&](ctlKiroObject& o) { As<ctlKiroRepeatButton>(o).SetKiroBitmapFile(dark("repeat.bmp", 20, 12)); }},
        {ObjType::Scrollbar,
         [&](ctlKiroObject& o) {
             As<ctlKiroScrollbar>(o).SetKiroBitmap1File(dark("up.bmp", 12, 9));
             As<ctlKiroScrollbar>(o).SetKiroBitmap2File(dark("down.bmp", 14, 9));
         }},
    };
    // What the object itself draws, at the screen's twips to a pixel.
    const auto drawn = [](ctlKiroObject& object) {
        // The box is in twips, so dividing by 15 and rounding up gives pixels. For example, a 600
        // by 450 twip box makes a 40 by 30 pixel image.
        const QRectF box = object.boundingRect();
        QImage image(qCeil(box.width() / 15), qCeil(box.height() / 15), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        // Scales twip coordinates down so that 15 twips land on one pixel.
        painter.scale(1.0 / 15, 1.0 / 15);
        QStyleOptionGraphicsItem option;
        object.paint(&painter, &option, nullptr);
        return image;
    };
    const auto same = [](const ctlKiroObject& a, const ctlKiroObject& b) {
        return std::ranges::equal(a.PictureGroups(), b.PictureGroups());
    };
    // A second folder where the bare names do not resolve.
    QTemporaryDir elsewhere(QStringLiteral("/tmp/ceXXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());

    for (int kind = 0; kind < ObjType::Count; ++kind) {
        const KindInfo* info = FindKind(kind);
        // Kind numbers with no registration are skipped. Tables are checked through their cells at
        // the end.
        if (info == nullptr || kind == ObjType::Table) continue;
        SCOPED_TRACE(ObjectTypeKeyword(kind).toStdString());
        std::unique_ptr<ctlKiroObject> source(CreateKindInstance(kind));
        const auto row = pictured.find(kind);
        // A kind that has no entry in pictured must hold no picture groups.
        if (row == pictured.end()) {
            EXPECT_TRUE(source->PictureGroups().empty()) << "a kind that holds pictures has no row";
            continue;
        }
        // The working folder points at folder while the pictures are given, so the bare names
        // resolve and load.
        plat::SetWorkingFolder(folder.path());
        holder.Adopt(*source, kScale);
        source->SetPCSize(kScale * 40, kScale * 30);
        row->second(*source);
        // Each picture must have loaded; otherwise the comparison below would only compare empty
        // images.
        for (const pictures::PictureGroup& group : source->PictureGroups())
            ASSERT_FALSE(group.image.isNull()) << group.file.toStdString();
        TakeShown();

        // After the switch the bare names no longer resolve, so the copy can hold the pictures
        // only by taking them from the source.
        plat::SetWorkingFolder(elsewhere.path());
        std::unique_ptr<ctlKiroObject> target(CreateKindInstance(kind));
        holder.Adopt(*target, kScale);
        ASSERT_TRUE(info->copyProperties(*source, *target));
        EXPECT_EQ(TakeShown(), QStringList());
        // The copy must hold the same picture groups, element by element.
        EXPECT_TRUE(same(*source, *target));
        // As its holder does, the copy's window takes the source's size.
        target->SetPCSize(source->PCWidth(), source->PCHeight());
        // The rendered pixels must match too, so a picture that was stored but not drawn is
        // caught.
        EXPECT_EQ(drawn(*target), drawn(*source));
    }

    // A table's cell objects, each holding pictures read from bare names.
    plat::SetWorkingFolder(folder.path());
    // One row of four columns, one for each picture-holding kind that a table cell accepts.
    auto table = NewTable();
    table->SetTableProperties(Grid(1, 4));
    int column = 0;
    // Kinds that are not table cell kinds are skipped. The others fill columns in ascending kind
    // order, and the assertion below pins their number at four.
    for (const auto& [kind, give] : pictured) {
        if (!IsTableCellKind(kind)) continue;
        std::unique_ptr<ctlKiroObject> object(CreateKindInstance(kind));
        holder.Adopt(*object, kScale);
        give(*object);
        ASSERT_TRUE(table->SetObject(1, ++column, object.get()));
    }
    ASSERT_EQ(column, 4);
    TakeShown();
    plat::SetWorkingFolder(elsewhere.path());
    auto copy = NewTable(QStringLiteral("TABLE_2"));
    // The table copy is made under elsewhere, so the cells' bare names cannot be reread.
    ASSERT_TRUE(CopyTableProperties(*table, *copy));
    EXPECT_EQ(TakeShown(), QStringList());
    for (int c = 1; c <= column; ++c) {
        ctlKiroObject *from = nullptr, *to = nullptr;
        table->GetObject(1, c, from);
        copy->GetObject(1, c, to);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        SCOPED_TRACE(ObjectTypeKeyword(GetTableCellObjectType(from)).toStdString());
        // The source cell's first picture is loaded, so the equality check compares real images.
        EXPECT_FALSE(from->PictureGroups()[0].image.isNull());
        EXPECT_TRUE(same(*from, *to));
    }
}

TEST_F(CopyRoutines, AKindIsNeverCopiedIntoAnother) {
    // The string kind's routine is asked to copy across kinds in both directions and refuses each
    // time.
    const KindInfo* info = FindKind(ObjType::String);
    ASSERT_NE(info, nullptr);
    auto string = NewString("s");
    auto bitmap = Make<ctlKiroBitmap>(ObjType::Bitmap);
    EXPECT_FALSE(info->copyProperties(*bitmap, *string));
    EXPECT_FALSE(info->copyProperties(*string, *bitmap));
}

TEST_F(CopyRoutines, BitmapsOfOneSizeGoIntoABitmapWithPicturesOfAnother) {
    // The target starts with 30 by 10 pictures. After the copy from 20 by 20 ones, no message is
    // shown, and picture 2 takes the source's size and file.
    auto source = Make<ctlKiroBitmap>(ObjType::Bitmap);
    source->SetKiroBitmap1File(Picture("a.bmp", 20, 20));
    source->SetKiroBitmap2File(Picture("b.bmp", 20, 20));
    auto target = Make<ctlKiroBitmap>(ObjType::Bitmap);
    target->SetKiroBitmap1File(Picture("c.bmp", 30, 10));
    target->SetKiroBitmap2File(Picture("d.bmp", 30, 10));
    TakeShown();
    ASSERT_TRUE(CopyBitmapProperties(*source, *target));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(target->ImageSize(2), source->ImageSize(2));
    EXPECT_EQ(target->KiroBitmap2File(), source->KiroBitmap2File());
}

}  // namespace
