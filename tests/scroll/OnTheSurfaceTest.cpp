// Scrollbars and scheduler lines on the design surface: drawn and dragged
// with the mouse, deleted with the Delete key, and saved, opened and saved
// again to the same bytes.

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include "../surface/SurfaceFixture.h"
#include "objects/scroll/ctlKiroSchedulerLine.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "app/defs/Utils.h"
#include "platform/Paths.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"

using namespace surface_test;

namespace {

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class ScrollOnTheSurface : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    ctlKiroScrollbar* Bar(int index) const { return static_cast<ctlKiroScrollbar*>(Object(ObjType::Scrollbar, index)); }
    ctlKiroSchedulerLine* SchLine(int index) const {
        return static_cast<ctlKiroSchedulerLine*>(Object(ObjType::SchedulerLine, index));
    }

    QByteArray Save(QByteArray* header = nullptr) {
        EXPECT_TRUE(SaveResourceFile(screen, dir.filePath("design.txt")).ok);
        EXPECT_TRUE(SaveHeaderFile(screen, dir.filePath("design.h")).ok);
        if (header) *header = Read(dir.filePath("design.h"));
        return Read(dir.filePath("design.txt"));
    }
    bool Open(const QByteArray& contents) {
        QFile file(dir.filePath("open.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        screen.ClearScreen();
        screen.StartLoading();
        const bool loaded = LoadResourceFile(screen, dir.filePath("open.txt"));
        screen.StopLoading();
        return loaded;
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Golden(const QString& name) {
        return Read(QStringLiteral(ORVEL_TEST_DATA_DIR "/scroll/") + name);
    }
    void Bmp(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(dir.filePath(name), "BMP"));
    }

    QTemporaryDir dir{QStringLiteral("/tmp/scXXXXXX")};
    QString savedFolder;
};

TEST_F(ScrollOnTheSurface, DrawnDraggedAndDeletedWithTheMouse) {
    DrawForm();
    Draw(ObjType::Scrollbar, Near(10, 10), Near(12, 30));
    Draw(ObjType::SchedulerLine, Near(20, 20), Near(40, 40));
    ctlKiroScrollbar* bar = Bar(1);
    ctlKiroSchedulerLine* line = SchLine(1);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(bar->KiroName(), "SCROLLBAR_1");
    EXPECT_EQ(line->KiroName(), "SCHEDULERLINE_1");
    EXPECT_EQ(Form(1)->KiroNumEmbeddedObjects(), 2);
    EXPECT_EQ(bar->Left(), G(10));
    EXPECT_EQ(bar->PCHeight(), G(30) - G(10));
    EXPECT_EQ(line->PCWidth(), G(40) - G(20));
    EXPECT_EQ(line->KiroWidth(), RoundHalfEven((G(40) - G(20)) / (5855.0 / 160)));
    EXPECT_TRUE(Messages().isEmpty());
    TakeEvents();

    // A drag that starts on the scrollbar's arrow image moves it like any other.
    const QPoint onArrow(15 * qRound((G(10) + 100) / 15.0), 15 * qRound((G(10) + 100) / 15.0));
    Drag(onArrow, onArrow + QPoint(106 * 3, 106 * 2));
    EXPECT_EQ(bar->Left(), G(13));
    EXPECT_EQ(bar->Top(), G(12));
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(15,SCROLLBAR_1)"});

    // The scheduler line moves by a press below its header.
    const QPoint below(15 * qRound((G(20) + 300) / 15.0), 15 * qRound((G(20) + 800) / 15.0));
    Drag(below, below + QPoint(106, 106));
    EXPECT_EQ(line->Left(), G(21));
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(14,SCHEDULERLINE_1)"});

    // The Delete key deletes the object that has the focus.
    line->setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &del);
    EXPECT_EQ(screen.NumSchedulerLines(), 0);
    EXPECT_EQ(Form(1)->KiroNumEmbeddedObjects(), 1);
}

TEST_F(ScrollOnTheSurface, EveryDesignOfBothKindsSavesOpensAndSavesTheSameBytes) {
    Bmp("up.bmp", 8, 8);
    Bmp("dn.bmp", 8, 6);
    screen.StartLoading();
    screen.CreateObjectFromText(ObjType::Form, FormValues("FORM_1"));
    const QVariantList noArrow = {0, 0, 10, 10, QString()};
    const QVariantList flags = {"TRUE", "TRUE", "TRUE"};
    auto bar = [&](const QString& name, QVariantList bounds, const QString& style, const QString& orientation,
                   QVariantList arrow1, QVariantList arrow2, int depth1, int depth2) {
        EXPECT_TRUE(screen.CreateObjectFromText(
            ObjType::Scrollbar, {QVariantList{name, 0}, bounds, 10, 0, 3, 1, 11, style, orientation, arrow1, arrow2,
                                 "Text of " + name, flags, depth1, depth2}));
        screen.EmbedObjectInForm("FORM_1", ObjType::Scrollbar, name);
    };
    bar("SCROLLBAR_UP", {2, 2, 10, 43}, "SCROLLBAR_STYLE_0", "VERTICAL", noArrow, noArrow, 4, 4);
    bar("SCROLLBAR_PIC", {14, 2, 10, 43}, "SCROLLBAR_STYLE_0", "VERTICAL", {0, 0, 8, 8, "up.bmp"},
        {0, 0, 8, 6, "dn.bmp"}, 2, 4);
    bar("SCROLLBAR_GONE", {26, 2, 10, 43}, "SCROLLBAR_STYLE_0", "VERTICAL", {0, 0, 9, 9, "gone.bmp"}, noArrow, 4, 2);
    bar("SCROLLBAR_S1", {40, 2, 60, 10}, "SCROLLBAR_STYLE_1", "HORIZONTAL", noArrow, noArrow, 4, 4);
    bar("SCROLLBAR_S2", {40, 14, 60, 10}, "SCROLLBAR_STYLE_2", "HORIZONTAL", noArrow, noArrow, 4, 4);
    bar("SCROLLBAR_S3", {40, 26, 60, 12}, "SCROLLBAR_STYLE_3", "HORIZONTAL", noArrow, noArrow, 2, 2);
    EXPECT_TRUE(screen.CreateObjectFromText(
        ObjType::SchedulerLine,
        {QVariantList{"SCHEDULERLINE_1", 0}, QVariantList{0, 60, 160, 100}, "TRUE", "FALSE", "TRUE"}));
    screen.EmbedObjectInForm("FORM_1", ObjType::SchedulerLine, "SCHEDULERLINE_1");
    screen.StopLoading();
    platform.ui.messages.clear();

    QByteArray header1;
    const QByteArray saved1 = Save(&header1);
    EXPECT_EQ(saved1, Golden("design.txt"));
    EXPECT_EQ(header1, Golden("design.h"));

    ASSERT_TRUE(Open(saved1));
    // The default arrow names and the missing picture are reported; the
    // missing one keeps its name.
    EXPECT_EQ(Messages(), QStringList(10, "Bitmap not found"));
    EXPECT_EQ(Bar(3)->KiroBitmap1File(), "gone.bmp");
    EXPECT_EQ(Bar(2)->KiroBitmap1Depth(), 2);
    EXPECT_EQ(Form(1)->KiroNumEmbeddedObjects(), 7);
    QByteArray header2;
    EXPECT_EQ(Save(&header2), saved1);
    EXPECT_EQ(header2, header1);
}

// A style-0 thumb's width depends on the width the previous layout left it
// (a thumb wider than 40 twips keeps 20 twips off the control's width, a
// narrower one takes the whole width), and each change of the window lays
// the bar out once more. The surface gives a scrollbar its new height first,
// so its first layout still has the old width. On a surface of 47.5 twips a
// device pixel, a bar narrowed to one pixel through the grid is laid out
// three times: at the old width, at the new, and for the style row; its
// thumb ends as wide as the control, its right border past the edge.
TEST_F(ScrollOnTheSurface, AScrollbarTakesItsNewHeightBeforeItsWidth) {
    screen.SetSizeTwips(8000);
    DrawForm({195, 195}, {7800, 7800});
    Draw(ObjType::Scrollbar, Near(10, 10), Near(20, 40));
    ctlKiroScrollbar* bar = Bar(1);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->KiroScrollbarStyle(), 0);
    ASSERT_DOUBLE_EQ(bar->Scale(), 47.5);
    ASSERT_GT(bar->LaidOut().thumb.width(), 40);

    PropertyList list;
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::Scrollbar, bar->KiroName()));
    list.Value(4) = 1;
    ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::Scrollbar, bar->KiroName(), list));
    ASSERT_EQ(bar->KiroWidth(), 1);
    ASSERT_DOUBLE_EQ(bar->PCWidth(), 47.5);
    const QRectF thumb = bar->LaidOut().thumb;
    EXPECT_DOUBLE_EQ(thumb.width(), 47.5);
    EXPECT_TRUE(Messages().isEmpty());

    // Painted a twip to a pixel: black from the left border to the edge.
    QImage image(48, qCeil(bar->PCHeight()), QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        bar->paint(&painter, nullptr, nullptr);
    }
    const int middle = qRound(thumb.center().y());
    for (int x : {12, 30, 45}) EXPECT_EQ(image.pixelColor(x, middle), QColor(Qt::black)) << x;
    EXPECT_EQ(image.pixelColor(5, middle), QColor(Qt::white));
}

}  // namespace
