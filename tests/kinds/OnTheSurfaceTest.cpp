// Strings, bitmaps and lines on the design surface: drawn with the rubber
// band, edited through their property lists, their pictures and end handles,
// and loaded from their values.

#include <QImage>
#include <QTemporaryDir>

#include "../surface/SurfaceFixture.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroString.h"
#include "platform/Paths.h"
#include "surface/EditorLine.h"
#include "surface/RubberBand.h"
#include "surface/SelectionHandles.h"

using namespace surface_test;

namespace {

class OnTheSurface : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
        DrawForm();
        TakeEvents();
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    ctlKiroLine* Line(int index) const { return static_cast<ctlKiroLine*>(Object(ObjType::Line, index)); }
    static QVector<int> Ends(const ctlKiroLine* line) {
        return {line->KiroStartX(), line->KiroStartY(), line->KiroEndX(), line->KiroEndY()};
    }

    // Edits rows of an object's property list as the grid hands it back.
    bool Edit(int kind, const QString& name, const QVector<QPair<int, QVariant>>& rows) {
        PropertyList list;
        if (!screen.GetObjectPropertiesList(list, kind, name)) return false;
        for (const auto& [row, value] : rows) list.Value(row) = value;
        return screen.NotifyObjectOfPropertyChange(kind, name, list);
    }

    QString Bmp(int width, int height) {
        const QString name = QStringLiteral("p%1x%2.bmp").arg(width).arg(height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(dir.filePath(name), "BMP"));
        return name;
    }

    // The centre of a selection handle, in twips on the surface.
    QPoint HandleCentre(int handle) const {
        const QPointF corner = screen.Handles().Position(handle);
        return {15 * qRound((corner.x() + SelectionHandles::kSize / 2) / 15),
                15 * qRound((corner.y() + SelectionHandles::kSize / 2) / 15)};
    }

    QTemporaryDir dir;
    QString savedFolder;
};

TEST_F(OnTheSurface, ADrawnStringIsLaidOutAtItsBandAndFollowsItsSizeRows) {
    Draw(ObjType::String, Near(8, 8), Near(22, 12));
    auto* string = static_cast<ctlKiroString*>(Object(ObjType::String, 1));
    ASSERT_NE(string, nullptr);
    TakeEvents();
    EXPECT_EQ(string->LabelRect().width(), string->PCWidth());
    EXPECT_EQ(string->LabelRect().center().y(), string->PCHeight() / 2);

    // Height row before width row; the surface keeps the string on the screen.
    ASSERT_TRUE(Edit(ObjType::String, "STRING_1", {{4, 150}, {5, 20}, {6, "STRING_STYLE_1"}}));
    EXPECT_EQ(string->KiroHeight(), 20);
    EXPECT_EQ(string->KiroWidth(), 160 - string->KiroBoundsX());
    EXPECT_TRUE(string->FrameVisible());
    EXPECT_DOUBLE_EQ(string->LabelRect().width(), string->PCWidth() - 80);
    EXPECT_EQ(TakeEvents(), QStringList{"ChangedObject(2,STRING_1)"});
}

TEST_F(OnTheSurface, LineEndsEditedInTheGridAreSetInOrderByTheSurface) {
    Draw(ObjType::Line, Near(8, 8), Near(26, 26));
    ctlKiroLine* line = Line(1);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->PositiveSlope());
    // The main window selects a new object before the grid edits it.
    ASSERT_TRUE(screen.SelectObject(ObjType::Line, "LINE_1", line));

    // The right end given first: the surface swaps the points and the line rises.
    ASSERT_TRUE(Edit(ObjType::Line, "LINE_1", {{2, 100}, {3, 20}, {4, 10}, {5, 80}}));
    EXPECT_TRUE(line->PositiveSlope());
    EXPECT_TRUE(screen.EditorLine().PositiveSlope());
    EXPECT_EQ(Ends(line), (QVector<int>{10, 80, 100, 20}));
    EXPECT_EQ(Bounds(line), (QVector<int>{10, 20, 90, 60}));
    EXPECT_FALSE(line->DrawnAsBar());

    // A flat line becomes a bar whose ends stay level.
    ASSERT_TRUE(Edit(ObjType::Line, "LINE_1", {{3, 50}, {5, 50}}));
    EXPECT_EQ(Ends(line), (QVector<int>{10, 50, 100, 50}));
    EXPECT_EQ(line->KiroHeight(), 0);
    EXPECT_TRUE(line->DrawnAsBar());
}

// The handle that begins the drag is hidden while it goes on; the drag must
// still receive the moves and the release.
TEST_F(OnTheSurface, DraggingTheRightEndOfARisingLineBelowTheOtherMakesItFall) {
    Draw(ObjType::Line, Near(8, 26), Near(26, 8));
    ctlKiroLine* line = Line(1);
    ASSERT_TRUE(line->PositiveSlope());
    ASSERT_TRUE(screen.SelectObject(ObjType::Line, "LINE_1", line));
    ASSERT_TRUE(screen.Handles().IsVisible(NodeHandle::Line2));
    EXPECT_EQ(HandleCentre(NodeHandle::Line2), Near(26, 8));

    Press(HandleCentre(NodeHandle::Line2));
    Move(Near(30, 34));
    EXPECT_TRUE(screen.Bands().LineShown());
    Release(Near(30, 34));
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(line->PositiveSlope());
    EXPECT_EQ(line->KiroStartY(), line->KiroBoundsY());
    EXPECT_EQ(line->KiroEndY(), line->KiroBoundsY() + line->KiroHeight());
    EXPECT_EQ(line->KiroStartX(), 23);  // the left end stayed where it was
    EXPECT_EQ(line->KiroStartY(), 75);
}

TEST_F(OnTheSurface, ALoadedLineTakesThePlaceItsPointsGive) {
    screen.StartLoading();
    const QVariantList values{QVariantList{"LINE_7", 9}, QVariantList{10, 60, 30, 40}, "COLOR_BLACK", "LINE_STYLE_1",
                              1, 40, 20, "TRUE"};
    ASSERT_TRUE(screen.CreateObjectFromText(ObjType::Line, values));
    ctlKiroLine* line = Line(1);
    EXPECT_TRUE(line->PositiveSlope());
    EXPECT_EQ(Ends(line), (QVector<int>{10, 60, 40, 20}));
    EXPECT_EQ(Bounds(line), (QVector<int>{10, 20, 30, 40}));
    EXPECT_EQ(line->pos(), QPointF(200 + qRound(screen.PixelScale() * 10), 200 + qRound(screen.PixelScale() * 20)));
    QStringList block;
    ASSERT_TRUE(screen.GetKiroResourceText(ObjType::Line, "LINE_7", block));
    EXPECT_TRUE(block.contains("(SH)BOUNDS.X=10"));
    EXPECT_TRUE(block.contains("(SH)BOUNDS.Y=60"));
    EXPECT_TRUE(block.contains("(SH)LINE_ENDPT_Y=20"));
    screen.StopLoading();
}

TEST_F(OnTheSurface, ABitmapNarrowedAtTheEdgeStillTakesASecondPictureOfItsTrueSize) {
    Draw(ObjType::Bitmap, Near(54, 18), Near(52, 8));
    auto* bitmap = static_cast<ctlKiroBitmap*>(Object(ObjType::Bitmap, 1));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->KiroBoundsX(), 127);
    TakeEvents();

    bitmap->SetKiroBitmap1File(Bmp(40, 20));
    EXPECT_EQ(bitmap->KiroWidth(), 33);  // the surface kept it on the screen
    EXPECT_EQ(bitmap->KiroHeight(), 20);
    EXPECT_EQ(TakeEvents(), QStringList({"ChangedObject(7,BITMAP_1)", "ChangedObject(7,BITMAP_1)"}));

    bitmap->SetKiroBitmap2File(Bmp(40, 20));
    EXPECT_EQ(bitmap->KiroBitmap2File(), "p40x20.bmp");
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
