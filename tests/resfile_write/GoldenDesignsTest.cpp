// Small designs built on a real design surface save to exactly the bytes
// kept in tests/data/write/, and saving again gives the same bytes.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroForm.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// Builds a nested group from a brace list, so the value lists below can be written inline.
QVariantList Group(std::initializer_list<QVariant> items) { return QVariantList(items); }

// The values of a form in the order CreateObjectFromText takes them: name and id, bounds, a 0,
// style, title, the picture group (x, y, width, height, file), another 0, then the picture depth.
// Every name is given id 0 here.
QVariantList FormValues(const QString& name, QVariantList bounds, const QString& style, const QString& title,
                        QVariantList bitmap, int depth) {
    return {Group({name, 0}), bounds, 0, style, title, bitmap, 0, depth};
}

QVariantList StringValues(const QString& name, QVariantList bounds, const QString& style, const QString& text,
                          const QString& fontColor, const QString& backColor, const QString& font,
                          const QString& alignment, const QString& visible) {
    return {Group({name, 0}), bounds, style, text, fontColor, backColor, font, alignment, visible};
}

QVariantList BitmapValues(const QString& name, QVariantList bounds, const QString& style, QVariantList picture1,
                          QVariantList picture2, QVariantList flags, int depth1, int depth2) {
    return {Group({name, 0}), bounds, style, picture1, picture2, flags, depth1, depth2};
}

// The bounds hold only the start point, with a zero size. The box written to the file comes from
// the two points: 10,50 to 60,20 is written 50 wide and 30 high.
QVariantList LineValues(const QString& name, int startX, int startY, int endX, int endY, const QString& color,
                        const QString& style, int thick, const QString& visible) {
    return {Group({name, 0}), Group({startX, startY, 0, 0}), color, style, thick, endX, endY, visible};
}

// A form picture group with no file. FormsWrittenReadBack shows that such a form is written with
// the bounds 3,3,10,12 and the file name FORM.BMP.
const QVariantList kNoFormBitmap = Group({3, 3, 10, 12, QString()});
// A bitmap picture group with no file, for a picture left out. Such groups read back as all zeros.
const QVariantList kNoPicture = Group({0, 0, 10, 10, QString()});

class GoldenDesigns : public test::PlatformTest {
protected:
    // Kinds are registered before any object is made. Loading starts here and ExpectGolden stops
    // it, so each test creates its objects between the two.
    void SetUp() override {
        RegisterBuiltKinds();
        // Pictures live in a folder whose path is in the 8.3 form.
        ASSERT_TRUE(m_pictures.isValid());
        screen.StartLoading();
    }

    // A BMP picture of the given size in the short picture folder.
    QString Picture(const QString& fileName, int width, int height) {
        // A plain white picture of the given size, saved as BMP so the form and bitmap groups can
        // name a file that exists.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = m_pictures.filePath(fileName);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    void Create(int objType, const QVariantList& values) {
        EXPECT_TRUE(screen.CreateObjectFromText(objType, values)) << values.at(0).toList().at(0).toString().toStdString();
    }

    // Index 1 is the first form created, as Form(1) being FORM_MAIN shows. The result is cast
    // without a check.
    ctlKiroForm* Form(int index) { return static_cast<ctlKiroForm*>(screen.ObjectAt(ObjType::Form, index)); }

    // Saves both files twice and compares each with its golden file.
    void ExpectGolden(const QString& name) {
        // Loading must end before saving. Any message shown while building fails the test, so a
        // missing picture must surface only in the written file. Saving twice catches a save that
        // changes the design or depends on an earlier save.
        screen.StopLoading();
        EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
        for (int pass = 1; pass <= 2; ++pass) ExpectSavedAs(screen, name, pass);
    }

    // Writes both files for the given design and compares each with the golden file of that name.
    // The second pass overwrites the first pass's files.
    void ExpectSavedAs(ctlOrvelScreen& design, const QString& name, int pass) {
        const QString resourcePath = m_output.filePath(name + ".txt");
        const QString headerPath = m_output.filePath(name + ".h");
        const SaveResult resource = SaveResourceFile(design, resourcePath);
        const SaveResult header = SaveHeaderFile(design, headerPath);
        ASSERT_TRUE(resource.ok) << resource.reason.toStdString();
        ASSERT_TRUE(header.ok) << header.reason.toStdString();
        EXPECT_TRUE(golden::Matches(ReadFile(resourcePath), name + ".txt")) << "pass " << pass;
        EXPECT_TRUE(golden::Matches(ReadFile(headerPath), name + ".h")) << "pass " << pass;
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The /tmp/owXXXXXX template keeps the picture folder's path short.
    QTemporaryDir m_pictures{QStringLiteral("/tmp/owXXXXXX")};
    QTemporaryDir m_output;
    ctlOrvelScreen screen;
};

TEST_F(GoldenDesigns, EmptyDesignIsTheBannerAlone) { ExpectGolden("empty"); }

TEST_F(GoldenDesigns, BareForm) {
    Create(ObjType::Form, FormValues("FORM_1", Group({0, 0, 160, 160}), "NORMAL", "Form Title", kNoFormBitmap, 4));
    ExpectGolden("form_bare");
}

TEST_F(GoldenDesigns, FormsWithBitmaps) {
    // A two-bit picture named by its full path is written by its file name;
    // a picture that went missing after it was chosen gets the warning.
    const QString logo = Picture("logo.bmp", 20, 16);
    const QString gone = Picture("gone.bmp", 16, 16);
    Create(ObjType::Form, FormValues("FORM_LOGO", Group({10, 20, 140, 120}), "BITMAP_DIALOG", "About  Box",
                                     Group({5, 6, 20, 16, logo}), 2));
    Create(ObjType::Form,
           FormValues("FORM_GONE", Group({0, 0, 160, 160}), "BACKGROUND", "", Group({0, 0, 16, 16, gone}), 4));
    // The picture is removed after the form holds it, so it is missing at save time. Its warning
    // goes into the written file, since ExpectGolden allows no shown message.
    ASSERT_TRUE(QFile::remove(gone));
    ExpectGolden("form_bitmap");
}

TEST_F(GoldenDesigns, FormsWithMenusAndEmbeddedObjects) {
    Create(ObjType::Form, FormValues("FORM_MAIN", Group({0, 0, 160, 160}), "NORMAL", "Main", kNoFormBitmap, 4));
    Create(ObjType::Form,
           FormValues("FORM_ABOUT", Group({0, 0, 160, 160}), "NON_BITMAP_DIALOG", "About", kNoFormBitmap, 4));
    Create(ObjType::String, StringValues("STRING_1", Group({10, 20, 60, 10}), "STRING_STYLE_0", "Hello",
                                         "COLOR_BLACK", "COLOR_WHITE", "SMALL_FONT", "LEFT", "TRUE"));
    Create(ObjType::String, StringValues("STRING_2", Group({5, 30, 100, 12}), "STRING_STYLE_0", "Version 1.0",
                                         "COLOR_BLACK", "COLOR_WHITE", "SMALL_FONT", "CENTRE", "TRUE"));
    Create(ObjType::Bitmap, BitmapValues("BITMAP_1", Group({100, 100, 33, 33}), "BITMAP_STYLE_0", kNoPicture,
                                         kNoPicture, Group({"TRUE", "TRUE", "TRUE"}), 4, 4));
    Create(ObjType::Line, LineValues("LINE_1", 10, 140, 150, 140, "COLOR_BLACK", "LINE_STYLE_0", 1, "TRUE"));
    // Embedded in this order, so the form lists the line before the string.
    EXPECT_TRUE(screen.EmbedObjectInForm("FORM_MAIN", ObjType::Line, "LINE_1"));
    EXPECT_TRUE(screen.EmbedObjectInForm("FORM_MAIN", ObjType::String, "STRING_1"));
    EXPECT_TRUE(screen.EmbedObjectInForm("FORM_MAIN", ObjType::Bitmap, "BITMAP_1"));
    EXPECT_TRUE(screen.EmbedObjectInForm("FORM_ABOUT", ObjType::String, "STRING_2"));
    // The item list starts with an empty entry ahead of the items, so MENU_EDIT gets that entry
    // alone.
    const auto menu = [](const QString& name, const QStringList& items) {
        return QVariantList{name, QVariant::fromValue(QStringList{QString()} + items)};
    };
    EXPECT_TRUE(screen.CreateNewMenuInForm(menu("MENU_FILE", {"Open", "Save  As"}), "FORM_MAIN"));
    EXPECT_TRUE(screen.CreateNewMenuInForm(menu("MENU_EDIT", {}), "FORM_MAIN"));
    EXPECT_TRUE(screen.CreateNewMenuInForm(menu("MENU_HELP", {"About..."}), "FORM_ABOUT"));
    // The focused object is named here but written as the string's id.
    Form(1)->SetKiroFocusedObject("STRING_1");
    ExpectGolden("form_embedded");
}

TEST_F(GoldenDesigns, Strings) {
    Create(ObjType::String, StringValues("STRING_1", Group({0, 0, 53, 10}), "STRING_STYLE_0", "String Text",
                                         "COLOR_BLACK", "COLOR_WHITE", "SMALL_FONT", "LEFT", "TRUE"));
    // Kept and written as held: a style the grid does not offer, leading
    // blanks, a Latin-1 letter and a "//" inside the text.
    Create(ObjType::String,
           StringValues("STRING_2", Group({20, 40, 120, 14}), "STRING_STYLE_3", QString::fromUtf8("  Café / menu"),
                        "COLOR_GREY1", "COLOR_GREY2", "MEDIUM_FONT", "RIGHT", "FALSE"));
    ExpectGolden("strings");
}

TEST_F(GoldenDesigns, BitmapsWithAndWithoutPictures) {
    const QString picture1 = Picture("pic1.bmp", 20, 16);
    const QString picture2 = Picture("pic2.bmp", 20, 16);
    const QString gone = Picture("gone.bmp", 20, 16);
    const QVariantList flags = Group({"TRUE", "TRUE", "TRUE"});
    Create(ObjType::Bitmap,
           BitmapValues("BITMAP_1", Group({10, 10, 33, 33}), "BITMAP_STYLE_0", kNoPicture, kNoPicture, flags, 4, 4));
    Create(ObjType::Bitmap, BitmapValues("BITMAP_2", Group({40, 40, 20, 16}), "BITMAP_STYLE_1",
                                         Group({1, 2, 20, 16, picture1}), Group({3, 4, 20, 16, picture2}),
                                         Group({"FALSE", "TRUE", "FALSE"}), 4, 2));
    Create(ObjType::Bitmap, BitmapValues("BITMAP_3", Group({100, 100, 20, 16}), "BITMAP_STYLE_0",
                                         Group({0, 0, 20, 16, gone}), kNoPicture, flags, 2, 4));
    // The picture is removed after BITMAP_3 holds it. It still reads back by name, gone.bmp, with
    // depth 2.
    ASSERT_TRUE(QFile::remove(gone));
    ExpectGolden("bitmaps");
}

TEST_F(GoldenDesigns, RisingAndFallingLines) {
    // The block carries the start point in its bounds, the box size in its
    // width and height, and the end point after them.
    Create(ObjType::Line, LineValues("LINE_1", 10, 50, 60, 20, "COLOR_BLACK", "LINE_STYLE_1", 2, "TRUE"));
    Create(ObjType::Line, LineValues("LINE_2", 20, 30, 100, 90, "COLOR_GREY2", "LINE_STYLE_2", 1, "FALSE"));
    ExpectGolden("lines");
}

// Only designs whose values all survive reading are reopened. Each golden file is copied into the
// picture folder and loaded into a fresh screen between StartLoading and StopLoading. The design
// is then saved once and compared with the same golden file.
TEST_F(GoldenDesigns, WrittenFilesOpenAndSaveAgainUnchanged) {
    // Designs whose every value survives reading: no "//" in a text, no
    // picture that went missing.
    for (const QString name : {"form_bare", "form_embedded", "lines"}) {
        const QString source = m_pictures.filePath(name + ".txt");
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(golden::Read(name + ".txt"));
        file.close();
        ctlOrvelScreen reopened;
        reopened.ClearScreen();
        reopened.StartLoading();
        ASSERT_TRUE(LoadResourceFile(reopened, source)) << name.toStdString();
        reopened.StopLoading();
        ExpectSavedAs(reopened, name, 1);
    }
}

}  // namespace
