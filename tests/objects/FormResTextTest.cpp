// The form's "#FORM" block and the values it takes back from one.
#include "ObjectTestSupport.h"

#include <QFile>

#include "platform/StringTable.h"

using objtest::NewForm;
using objtest::ProbeObject;

namespace {

// Each rule line is "//" followed by 65 dashes, 67 characters in all.
const QString kRule = "//" + QString(65, '-');

// The block of a new form named FORM_1, as the file holds it.
QStringList BareFormBlock() {
    return {
        "",
        kRule,
        "//----------- FORM_1 " + QString(42, '-'),
        kRule,
        "#FORM",
        "NAME=FORM_1",
        "ID=0",
        "~F0",
        "(B)OBJECT.TYPE=FORM",
        "~F1",
        "//0 - 159",
        "(SH)BOUNDS.X=0",
        "(SH)BOUNDS.Y=0",
        "//0 - 160",
        "(SH)BOUNDS.WIDTH=160",
        "(SH)BOUNDS.HEIGHT=160",
        "~F2",
        "(U)FOCUSED_OBJECT=0",
        "~F3",
        "//BACKGROUND,NORMAL,BITMAP_DIALOG,NON_BITMAP_DIALOG",
        "(B)FORM_STYLE=NORMAL",
        "~F4",
        "//any text",
        "(S)FORM_TITLE=Form Title",
        "~F5",
        "//You did not specify a bitmap so this data has been put here by default",
        "//0 - 159",
        "//FormBitmap X and Y currently don't do anything",
        "(SH)FORM_BITMAP.X=3",
        "(SH)FORM_BITMAP.Y=3",
        "//0 - 160",
        "(SH)FORM_BITMAP.WIDTH=10",
        "(SH)FORM_BITMAP.HEIGHT=12",
        "(P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP",
        "~F6",
        "(U)NO_OF_OBJECTS=0",
        "~F7",
        "#END_FORM",
    };
}

// The lines of a block from "~F5" up to "~F6", without either.
QStringList BitmapGroup(const QStringList& block) {
    const qsizetype from = block.indexOf("~F5"), to = block.indexOf("~F6");
    // Both markers must be present; the slice takes the lines strictly between ~F5 and ~F6.
    return block.mid(from + 1, to - from - 1);
}

// The lines from "~F6" to the end.
QStringList ObjectGroup(const QStringList& block) { return block.mid(block.indexOf("~F6")); }

QVariantList FormValues(const QString& name, QVariantList bounds, const QString& style, const QString& title,
                        QVariantList bitmap, int depth) {
    // The eight values are ordered as SetFromResText takes them: name, bounds, style, title,
    // bitmap and depth, around fixed entries. Bounds must have four entries and the bitmap five,
    // the last being the file name.
    return {QVariantList{name, 3}, bounds, 0, style, title, bitmap, 0, depth};
}

class FormResText : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        form = NewForm(holder);
        dir = objtest::ShortTempDir();
        ASSERT_TRUE(dir->isValid());
    }
    QStringList Block() {
        // The lines start non-empty to show the block replaces what the list held rather than
        // being appended.
        QStringList lines{"stale", "lines"};
        EXPECT_TRUE(form->ReturnResourceFileText(lines));
        return lines;
    }
    std::unique_ptr<ctlKiroForm> form;
    std::unique_ptr<QTemporaryDir> dir;
};

TEST_F(FormResText, BareFormWritesThePlaceholderBitmapAndNoObjects) { EXPECT_EQ(Block(), BareFormBlock()); }

TEST_F(FormResText, BitmapGroupNamesTheFileWithoutItsFolder) {
    const QString pic = objtest::WriteBmp(dir->path() + "/art", "logo.bmp");
    form->SetKiroBitmapFile(pic);
    form->SetKiroBitmapDepth(2);
    form->SetKiroBitmapX(7);
    const QStringList expected{"//0 - 159",
                               "//FormBitmap X and Y currently don't do anything",
                               "(SH)FORM_BITMAP.X=7",
                               "(SH)FORM_BITMAP.Y=3",
                               "//0 - 160",
                               "(SH)FORM_BITMAP.WIDTH=10",
                               "(SH)FORM_BITMAP.HEIGHT=12",
                               "(P)FORM_BITMAP.FILE=Q_TWO_BIT,logo.bmp"};
    // Only the file name is written, not the art folder. Depth 2 gives the Q_TWO_BIT prefix, and
    // the X set to 7 appears while the other values keep their defaults.
    EXPECT_EQ(BitmapGroup(Block()), expected);

    QFile::remove(pic);
    QStringList missing = expected;
    // Once the file is gone, a warning line goes in just before the FILE line, at index 7.
    missing.insert(7, "//Could not find this bitmap - make sure it is in the specified path before compiling");
    EXPECT_EQ(BitmapGroup(Block()), missing);
}

TEST_F(FormResText, ObjectListHoldsMenusEmbeddedObjectsAndCellObjects) {
    form->SetMenus({QStringList(), QStringList{""}, QStringList{""}}, {"", "MENU_1", "MENU_2"});
    form->SetMenuIDs(5);
    ProbeObject table1(KiroType::TABLE, "T1"), text(KiroType::STRING, "S"), table2(KiroType::TABLE, "T2");
    ProbeObject unknown(KiroType::LINE, "Lost");
    table1.cells = {{"CONTROL", "2"}, {"STRING", "3"}, {"BITMAP", "4"}};
    table2.cells = {{"FIELD", "11"}, {"LIST", "12"}};
    form->EmbedObject(ObjType::Table, "T1", &table1);
    form->EmbedObject(ObjType::String, "S", &text);
    form->EmbedObject(ObjType::Line, "Lost", &unknown);
    form->EmbedObject(ObjType::Table, "T2", &table2);
    holder.ids = {{"T1", 1}, {"S", 9}, {"T2", 10}};
    form->SetKiroFocusedObject("S");

    const QStringList block = Block();
    EXPECT_TRUE(block.contains("(U)FOCUSED_OBJECT=9"));
    // The count of 10 is two menus, three embedded objects the holder knows, and five table cells.
    // Menus come first, then embedded objects, then each table's cells in table order.
    const QStringList expected{"~F6", "(U)NO_OF_OBJECTS=10", "~F7",
                               "(U)OBJECT_ID=5", "(B)OBJECT_TYPE=MENU", "(U)OBJECT_ID=6", "(B)OBJECT_TYPE=MENU",
                               "(U)OBJECT_ID=1", "(B)OBJECT_TYPE=TABLE", "(U)OBJECT_ID=9", "(B)OBJECT_TYPE=STRING",
                               "(U)OBJECT_ID=10", "(B)OBJECT_TYPE=TABLE",
                               "(U)OBJECT_ID=2", "(B)OBJECT_TYPE=CONTROL", "(U)OBJECT_ID=3", "(B)OBJECT_TYPE=STRING",
                               "(U)OBJECT_ID=4", "(B)OBJECT_TYPE=BITMAP",
                               "(U)OBJECT_ID=11", "(B)OBJECT_TYPE=FIELD", "(U)OBJECT_ID=12", "(B)OBJECT_TYPE=LIST",
                               "#END_FORM"};
    // Lost has no id in holder.ids, so it is counted in neither the list nor the total.
    EXPECT_EQ(ObjectGroup(block), expected) << "the object the holder does not know is left out of list and count";

    holder.ids.remove("S");
    // The focused object is written by its holder id, 9 for S. It falls back to 0 once the holder
    // no longer knows the name.
    EXPECT_TRUE(Block().contains("(U)FOCUSED_OBJECT=0"));
}

TEST_F(FormResText, ValuesOfTheWrongShapeAreRefusedSilently) {
    const QVariantList good = FormValues("Main", {1, 2, 30, 40}, "NORMAL", "T", {3, 3, 10, 12, ""}, 4);
    QVariantList shortList = good;
    shortList.removeLast();
    QVariantList bitmapOfFour = good;
    bitmapOfFour[5] = QVariantList{3, 3, 10, 12};
    QVariantList boundsOfThree = good;
    boundsOfThree[1] = QVariantList{1, 2, 30};
    QVariantList nameOfOne = good;
    nameOfOne[0] = QVariantList{"Main"};
    // Four bad shapes are tried: seven values, a bitmap of four, bounds of three, and a name list
    // of one. Each is refused before anything changes, so no message or event appears.
    for (const QVariantList& values : {shortList, bitmapOfFour, boundsOfThree, nameOfOne})
        EXPECT_FALSE(form->SetFromResText(values));
    EXPECT_EQ(form->KiroName(), "FORM_1");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(holder.events.isEmpty());
}

TEST_F(FormResText, ValuesAreAppliedAndReportedByMovedAndResized) {
    ASSERT_TRUE(form->SetFromResText(FormValues("Main", {10, 20, 100, 80}, "bitmap_dialog", "Hello",
                                                {1, 2, 30, 12, ""}, 2)));
    EXPECT_EQ(form->KiroName(), "Main");
    // Loading leaves the object id at 0 rather than taking one from the values.
    EXPECT_EQ(form->KiroObjectID(), 0) << "ids are given afresh after loading";
    EXPECT_EQ(form->KiroBoundsX(), 10);
    EXPECT_EQ(form->KiroBoundsY(), 20);
    EXPECT_EQ(form->KiroWidth(), 100);
    EXPECT_EQ(form->KiroHeight(), 80);
    EXPECT_EQ(form->KiroFormStyle(), FormStyle::BITMAP_DIALOG);
    EXPECT_EQ(form->KiroFormTitle(), "Hello");
    EXPECT_EQ(form->KiroBitmapX(), 1);
    EXPECT_EQ(form->KiroBitmapY(), 2);
    EXPECT_EQ(form->KiroBitmapWidth(), 30);
    EXPECT_EQ(form->KiroBitmapHeight(), 12);
    EXPECT_EQ(form->KiroBitmapDepth(), 2);
    // The bitmap part is drawn from the loaded width of 30 times the scale.
    EXPECT_EQ(form->Parts().bitmap.width(), 30 * form->Scale());
    // Loading raises one Moved with the new position, then one Resized with the new size.
    ASSERT_EQ(holder.Kinds(), QStringList({"Moved", "Resized"}));
    EXPECT_EQ(holder.events[0].values, QVector<double>({10, 20}));
    EXPECT_EQ(holder.events[1].values, QVector<double>({100, 80}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FormResText, AValueThatDoesNotConvertIsAnError) {
    // A bitmap X of "x" cannot be converted, so loading fails with the titled "Error" message.
    EXPECT_FALSE(form->SetFromResText(FormValues("Main", {10, 20, 100, 80}, "NORMAL", "T", {"x", 2, 30, 12, ""}, 4)));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(Titles(), QStringList{"Form - SetFromResText"});
    // Values applied before the failing one, such as the name, are kept.
    EXPECT_EQ(form->KiroName(), "Main") << "values set before the failure stay";
}

TEST_F(FormResText, BitmapNamesFromTheFileResolveInTheWorkingFolder) {
    plat::SetWorkingFolder(dir->path());
    const auto load = [this](const QString& file) {
        auto loaded = NewForm(holder);
        ClearMessages();
        loaded->SetFromResText(FormValues("Main", {0, 0, 160, 160}, "NORMAL", "T", {3, 3, 10, 12, file}, 4));
        return loaded;
    };
    // The placeholder of a form without a bitmap: no bitmap and no message.
    auto none = load("FORM.BMP");
    EXPECT_TRUE(none->KiroBitmapFile().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());

    // A missing bitmap is reported, and its name kept so that saving writes it again.
    auto missing = load("logo.bmp");
    EXPECT_EQ(Messages(), QStringList{"Bitmap not found"});
    EXPECT_EQ(missing->KiroBitmapFile(), "logo.bmp");
    EXPECT_TRUE(missing->FormBitmapPicture().isNull());
    QStringList lines;
    // The missing name is kept, so saving writes it again with the warning line.
    missing->ReturnResourceFileText(lines);
    EXPECT_EQ(BitmapGroup(lines).mid(7),
              QStringList({"//Could not find this bitmap - make sure it is in the specified path before compiling",
                           "(P)FORM_BITMAP.FILE=Q_FOUR_BIT,logo.bmp"}));

    objtest::WriteBmp(dir->path(), "logo.bmp");
    objtest::WriteBmp(dir->path(), "FORM.BMP");
    for (const char* name : {"logo.bmp", "FORM.BMP"}) {
        auto found = load(name);
        // When the file exists, both the ordinary name and FORM.BMP itself load as real bitmaps.
        EXPECT_EQ(found->KiroBitmapFile(), name);
        EXPECT_FALSE(found->FormBitmapPicture().isNull()) << name;
        EXPECT_TRUE(Messages().isEmpty());
    }

    // A file that is there but refused (a name longer than 8.3, or no
    // picture) leaves the form without a bitmap, so the placeholder is written.
    objtest::WriteBmp(dir->path(), "longfilename.bmp");
    QFile junk(dir->filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    struct Refused {
        const char* file;
        QStringList messages;
    };
    // The long name shows the string-table message and the junk file shows none. Both leave the
    // form without a bitmap, so the FILE line falls back to the placeholder.
    for (const Refused& c : {Refused{"longfilename.bmp", {plat::LoadResString(5013)}}, Refused{"junk.bmp", {}}}) {
        auto refused = load(c.file);
        EXPECT_EQ(Messages(), c.messages) << c.file;
        EXPECT_TRUE(refused->KiroBitmapFile().isEmpty()) << c.file;
        refused->ReturnResourceFileText(lines);
        EXPECT_EQ(BitmapGroup(lines).last(), "(P)FORM_BITMAP.FILE=Q_FOUR_BIT,FORM.BMP") << c.file;
    }
}

// Reads the values of a written block back by key, as the loader would.
QVariantList ValuesOfBlock(const QStringList& block) {
    const auto value = [&block](const QString& key) {
        // Each key takes its value from the first line that starts with it.
        for (const QString& line : block)
            if (line.startsWith(key)) return line.mid(key.size());
        return QString();
    };
    const QString picture = value("(P)FORM_BITMAP.FILE=");
    const bool two = picture.startsWith("Q_TWO_BIT,");
    // "Q_TWO_BIT," is 10 characters and "Q_FOUR_BIT," is 11, so "Q_FOUR_BIT,logo.bmp" gives
    // "logo.bmp". Any other prefix is read as four-bit.
    const QString file = picture.mid(two ? 10 : 11);
    return FormValues(value("NAME="),
                      {value("(SH)BOUNDS.X=").toInt(), value("(SH)BOUNDS.Y=").toInt(),
                       value("(SH)BOUNDS.WIDTH=").toInt(), value("(SH)BOUNDS.HEIGHT=").toInt()},
                      value("(B)FORM_STYLE="), value("(S)FORM_TITLE="),
                      {value("(SH)FORM_BITMAP.X=").toInt(), value("(SH)FORM_BITMAP.Y=").toInt(),
                       value("(SH)FORM_BITMAP.WIDTH=").toInt(), value("(SH)FORM_BITMAP.HEIGHT=").toInt(), file},
                      two ? 2 : 4);
}

TEST_F(FormResText, WrittenBlockLoadsBackToTheSameBlock) {
    plat::SetWorkingFolder(dir->path());
    objtest::WriteBmp(dir->path(), "pic.bmp");
    // The three cases cover no bitmap, a bitmap that is present, and one that is missing, along
    // with a non-ASCII Latin-1 title and an empty title.
    const struct { int style; const char* title; const char* bitmap; int depth; } cases[] = {
        {FormStyle::NORMAL, "Form Title", "", 4},
        {FormStyle::BACKGROUND, "Caf\xe9 menu", "pic.bmp", 2},
        {FormStyle::NON_BITMAP_DIALOG, "", "gone.bmp", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        auto original = NewForm(holder, "Start");
        ASSERT_TRUE(original->SetFromResText(FormValues("Start", {20, 5, 120, 90}, FormStyleToText(c.style),
                                                        QString::fromLatin1(c.title), {4, 6, 33, 14, c.bitmap},
                                                        c.depth)));
        QStringList first, second;
        original->ReturnResourceFileText(first);
        // The second form starts under another name, so equal blocks show that every value came
        // from the first block.
        auto reloaded = NewForm(holder, "Other");
        ASSERT_TRUE(reloaded->SetFromResText(ValuesOfBlock(first)));
        reloaded->ReturnResourceFileText(second);
        EXPECT_EQ(second, first);
    }
}

}  // namespace
