// Every design the editor can make with the kinds built so far comes back
// from save, open and save byte for byte, through Open and through the
// resfile-roundtrip tool.

#include <QFile>
#include <QProcess>

#include "LoadFixture.h"

using namespace loadtest;

namespace {

class RoundTrip : public LoadTest {
protected:
    void Create(int kind, const QVariantList& values) {
        EXPECT_TRUE(screen.CreateObjectFromText(kind, values)) << values.at(0).toList().at(0).toString().toStdString();
    }
    void Embed(const QString& form, int kind, const QString& name) {
        EXPECT_TRUE(screen.EmbedObjectInForm(form, kind, name)) << name.toStdString();
    }
    void AddMenu(const QString& form, const QString& name, const QStringList& items) {
        EXPECT_TRUE(screen.CreateNewMenuInForm({name, QStringList{QString()} + items}, form));
    }
    void AddForm(const QString& name, QVariantList bounds, const QString& style, const QString& title,
                 const QString& bitmap, int depth) {
        Create(ObjType::Form, {QVariantList{name, 0}, bounds, 0, style, title, QVariantList{3, 3, 10, 12, bitmap}, 0, depth});
    }
    void AddString(const QString& form, const QString& name, QVariantList bounds, const QStringList& words) {
        QVariantList v = {QVariantList{name, 0}, bounds};
        for (const QString& w : words) v << w;
        Create(ObjType::String, v);
        Embed(form, ObjType::String, name);
    }
    void AddBitmap(const QString& form, const QString& name, int x, int y, const QString& file1, const QString& file2,
                   int depth1, int depth2) {
        Create(ObjType::Bitmap, {QVariantList{name, 0}, QVariantList{x, y, 8, 6}, QStringLiteral("BITMAP_STYLE_1"),
                                 QVariantList{x, y, 8, 6, file1}, QVariantList{x, y, 8, 6, file2},
                                 QVariantList{"TRUE", "FALSE", "TRUE"}, depth1, depth2});
        Embed(form, ObjType::Bitmap, name);
    }
    void AddLine(const QString& form, const QString& name, int x1, int y1, int x2, int y2, int thick,
                 const QString& style) {
        Create(ObjType::Line, {QVariantList{name, 0}, QVariantList{x1, y1, qAbs(x2 - x1), qAbs(y2 - y1)},
                               QStringLiteral("COLOR_GREY2"), style, thick, x2, y2, QStringLiteral("TRUE")});
        Embed(form, ObjType::Line, name);
    }

    // Forms in three styles, with and without (found and missing) bitmaps,
    // menus with and without items, a focused object; strings, bitmaps with
    // no, one, two and a missing picture, lines rising, falling, upright.
    void BuildEveryKind() {
        Picture(QStringLiteral("logo.bmp"), 10, 12);
        Picture(QStringLiteral("p1.bmp"), 8, 6);
        Picture(QStringLiteral("p2.bmp"), 8, 6);
        screen.StartLoading();
        AddForm("FORM_MAIN", {0, 0, 160, 160}, "BITMAP_DIALOG", "Main", "logo.bmp", 2);
        AddForm("FORM_TWO", {10, 10, 100, 80}, "NON_BITMAP_DIALOG", "Second", "gone.bmp", 4);
        AddForm("FORM_3", {0, 0, 160, 160}, "NORMAL", "", "", 4);
        AddMenu("FORM_MAIN", "MENU_FILE", {"Open", "Save as"});
        AddMenu("FORM_MAIN", "MENU_EMPTY", {});
        AddString("FORM_MAIN", "STRING_A", {5, 20, 60, 11},
                  {"STRING_STYLE_1", "Hello, world", "COLOR_BLACK", "COLOR_WHITE", "MEDIUM_FONT", "CENTRE", "TRUE"});
        AddString("FORM_MAIN", "STRING_B", {5, 40, 40, 10},
                  {"STRING_STYLE_0", "", "COLOR_GREY2", "COLOR_GREY1", "SMALL_FONT", "RIGHT", "FALSE"});
        AddBitmap("FORM_MAIN", "BITMAP_NONE", 80, 20, "", "", 4, 4);
        AddBitmap("FORM_MAIN", "BITMAP_ONE", 80, 40, "p1.bmp", "", 2, 4);
        AddBitmap("FORM_MAIN", "BITMAP_TWO", 80, 60, "p1.bmp", "p2.bmp", 2, 2);
        AddBitmap("FORM_MAIN", "BITMAP_GONE", 80, 80, "missing.bmp", "", 4, 4);
        AddLine("FORM_MAIN", "LINE_UP", 10, 100, 50, 80, 1, "LINE_STYLE_0");
        AddLine("FORM_MAIN", "LINE_DOWN", 10, 110, 50, 130, 2, "LINE_STYLE_1");
        AddLine("FORM_MAIN", "LINE_UPRIGHT", 100, 100, 100, 140, 3, "LINE_STYLE_0");
        AddString("FORM_TWO", "STRING_C", {20, 20, 30, 10},
                  {"STRING_STYLE_0", "Two", "COLOR_BLACK", "COLOR_WHITE", "SMALL_FONT", "LEFT", "TRUE"});
        AddLine("FORM_TWO", "LINE_C", 20, 40, 60, 40, 1, "LINE_STYLE_0");
        Form(1)->SetKiroFocusedObject(QStringLiteral("STRING_A"));
        screen.StopLoading();
        TakeShown();
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(RoundTrip, EveryKindSavesOpensAndSavesTheSameBytes) {
    BuildEveryKind();
    QByteArray header1;
    const QByteArray saved1 = Save(&header1);

    ASSERT_TRUE(Open(saved1));
    // The pictures that are missing are reported and kept by name.
    EXPECT_EQ(TakeShown(), QStringList({"[] Bitmap not found", "[BITMAP_GONE] Bitmap not found"}));
    QByteArray header2;
    const QByteArray saved2 = Save(&header2);
    EXPECT_TRUE(SameLines(saved2, saved1));
    EXPECT_TRUE(SameLines(header2, header1));

    // What the writer wrote came back: the focused object, a missing form
    // bitmap and a missing picture by name, no bitmap for the placeholder.
    EXPECT_EQ(Form(1)->KiroFocusedObject(), "STRING_A");
    EXPECT_EQ(Form(2)->KiroBitmapFile(), "gone.bmp");
    EXPECT_EQ(Form(3)->KiroBitmapFile(), "");
    EXPECT_TRUE(saved1.contains("(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,missing.bmp"));
    EXPECT_EQ(Embedded(1).size(), 9);
    EXPECT_EQ(Menus(1), QStringList({"MENU_FILE", "MENU_EMPTY"}));
    EXPECT_EQ(Embedded(2), QStringList({"STRING_C", "LINE_C"}));
}

TEST_F(RoundTrip, TheToolWritesWhatItRead) {
    BuildEveryKind();
    QByteArray header;
    const QByteArray saved = Save(&header);
    QFile::copy(Path("saved.txt"), Path("input.txt"));

    QProcess tool;
    tool.start(QStringLiteral(ORVEL_ROUNDTRIP_TOOL), {Path("input.txt"), Path("out.txt"), Path("out.h")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()),
              "[] Bitmap not found\n[BITMAP_GONE] Bitmap not found\n");
    EXPECT_TRUE(SameLines(Read(Path("out.txt")), saved));
    EXPECT_TRUE(SameLines(Read(Path("out.h")), header));
}

// A line whose ends lie one pixel apart across is drawn as a bar with its end
// points made level; it is written with the box of its points, which is the
// box reading them back gives.
TEST_F(RoundTrip, ALineOnePixelAcrossComesBackTheSame) {
    screen.StartLoading();
    AddForm("FORM_1", {0, 0, 160, 160}, "NORMAL", "", "", 4);
    AddLine("FORM_1", "LINE_1", 10, 139, 150, 140, 1, "LINE_STYLE_0");
    screen.StopLoading();
    const QByteArray saved1 = Save();
    ASSERT_TRUE(Open(saved1));
    EXPECT_TRUE(SameLines(Save(), saved1));
}

// A handle drag to the screen's right and bottom edges gives the line a box
// up to pixel 160, while its end point stops at 159.
TEST_F(RoundTrip, ALineDraggedToTheScreensEdgesComesBackTheSame) {
    screen.StartLoading();
    AddForm("FORM_1", {0, 0, 160, 160}, "NORMAL", "", "", 4);
    AddLine("FORM_1", "LINE_1", 10, 20, 50, 60, 1, "LINE_STYLE_0");
    screen.StopLoading();
    ASSERT_TRUE(screen.SelectObject(ObjType::Line, "LINE_1"));
    const int start = 200 + qRound(screen.PixelScale() * 10), edge = screen.WidthTwips() - 200;
    ASSERT_TRUE(screen.ResizeObject(ObjType::Line, "LINE_1", start, start, edge, edge));
    const QByteArray saved1 = Save();
    ASSERT_TRUE(saved1.contains("(SH)LINE_ENDPT_X=159"));
    ASSERT_TRUE(Open(saved1));
    EXPECT_TRUE(SameLines(Save(), saved1));
}

TEST_F(RoundTrip, EmptyDesign) {
    QByteArray header1;
    const QByteArray saved1 = Save(&header1);
    ASSERT_TRUE(Open(saved1));
    QByteArray header2;
    EXPECT_EQ(Save(&header2), saved1);
    EXPECT_EQ(header2, header1);
    EXPECT_EQ(screen.NumForms(), 0);
}

}  // namespace
