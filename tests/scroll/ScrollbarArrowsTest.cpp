// The scrollbar's arrow pictures, its "Set Properties" menu, and the mouse
// and key events it hands to its holder.

#include <QKeyEvent>

#include "ScrollFixture.h"

using namespace scroll_test;

namespace {

using ScrollbarArrows = ScrollTest;

TEST_F(ScrollbarArrows, APictureIsMeasuredLimitedAndRounded) {
    // A new scrollbar takes its template's first values, so it is upright (style 0) with the
    // default scale 36.59 and arrow images on the top and bottom.
    auto bar = Scrollbar();
    // 160 pixels across is the largest picture taken.
    bar->SetKiroBitmap1File(Bmp(160, 160));
    EXPECT_EQ(bar->KiroBitmap1Width(), 160);
    EXPECT_EQ(bar->KiroBitmap1Height(), 160);
    EXPECT_EQ(bar->KiroBitmap1File(), "p160x160.bmp");
    // Both logs are emptied so the checks below see only what the refused 161-pixel picture
    // produces.
    platform.ui.messages.clear();
    holder.events.clear();

    // One more is refused; the arrow keeps its picture, size and file.
    bar->SetKiroBitmap1File(Bmp(161, 20));
    // The limit is tested on each dimension: a width of 161 is refused although the height is only
    // 20, with one untitled message.
    EXPECT_EQ(Messages(), QStringList{"This bitmap is larger than 160 in one of its dimensions.  The bitmap must be "
                                      "less than 160 pixels in width and height."});
    EXPECT_EQ(Titles(), QStringList{""});
    EXPECT_EQ(bar->KiroBitmap1File(), "p160x160.bmp");
    EXPECT_EQ(bar->KiroBitmap1Width(), 160);
    EXPECT_TRUE(holder.events.empty());

    // 11 pixels are 291 HIMETRIC, 10.98 device pixels: stored rounded, the
    // image sized unrounded.
    bar->SetKiroBitmap2File(Bmp(11, 7));
    EXPECT_EQ(bar->KiroBitmap2Width(), 11);
    EXPECT_EQ(bar->KiroBitmap2Height(), 7);
    // The image rectangle is in twips, taken from the unrounded size: 291 HIMETRIC / 26.5 gives
    // about 10.98 device pixels, and times the scale 36.59 gives about 401.8 twips, while
    // KiroBitmap2Width keeps the rounded 11.
    EXPECT_DOUBLE_EQ(bar->ArrowImageRect(2).width(), 36.59 * 291 / 26.5);
    EXPECT_DOUBLE_EQ(bar->ArrowImageRect(2).height(), 36.59 * 185 / 26.5);
    // Arrow 2 is laid out at the bottom of the upright bar, so its image ends exactly at the
    // control's height.
    EXPECT_DOUBLE_EQ(bar->ArrowImageRect(2).bottom(), bar->PCHeight());
}

TEST_F(ScrollbarArrows, PicturesThatFailTheirChecksChangeNothing) {
    auto bar = Scrollbar();
    bar->SetKiroBitmap1File(Bmp(6, 6));
    holder.events.clear();

    // No file of this name is written in the working folder, which gives the untitled "Bitmap not
    // found" message.
    bar->SetKiroBitmap1File(QStringLiteral("gone.bmp"));
    QFile bad(dir.filePath("bad.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    bar->SetKiroBitmap1File(QStringLiteral("bad.bmp"));
    // A name with characters outside plain ASCII is refused as an invalid value, titled with the
    // property's name.
    bar->SetKiroBitmap1File(QStringLiteral("caf\u00e9\u20ac.bmp"));
    EXPECT_EQ(Messages(), QStringList({"Bitmap not found", "Error setting bitmap", "Invalid value"}));
    EXPECT_EQ(Titles(), QStringList({"", "Set Bitmap", "KiroBitmap1File"}));
    // None of the three failures touches the file name, the stored size or the loaded picture, and
    // no PicChanged reaches the holder.
    EXPECT_EQ(bar->KiroBitmap1File(), "p6x6.bmp");
    EXPECT_EQ(bar->KiroBitmap1Width(), 6);
    EXPECT_TRUE(bar->HasArrowPicture(1));
    EXPECT_TRUE(holder.events.empty());

    // No name removes the picture quietly; the image keeps its size.
    const QRectF image = bar->ArrowImageRect(1);
    bar->SetKiroBitmap1File(QString());
    EXPECT_EQ(bar->KiroBitmap1File(), "");
    EXPECT_FALSE(bar->HasArrowPicture(1));
    EXPECT_EQ(bar->ArrowImageRect(1), image);
    EXPECT_TRUE(holder.events.empty());
    // Removing the picture with an empty name adds no message to the three above.
    EXPECT_EQ(Messages().size(), 3);
}

TEST_F(ScrollbarArrows, AnArrowWiderThanAnUprightBarAsksForItsWidth) {
    auto bar = Scrollbar();
    // At the default scale this is 8 by 40 device pixels: an upright bar narrower than the
    // 12-pixel picture made next.
    bar->SetPCSize(8 * 36.59, 40 * 36.59);
    ASSERT_EQ(bar->KiroWidth(), 8);
    holder.events.clear();
    bar->SetKiroBitmap1File(Bmp(12, 12));
    // The width request comes before PicChanged, and because the recording holder sizes the window
    // on Resized, KiroWidth follows at once; the height of 40 is kept.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {12, 40}}, {"PicChanged", {}}}));
    EXPECT_EQ(bar->KiroWidth(), 12);
    holder.events.clear();
    // A 6-pixel picture fits within the 12-pixel width, so no Resized is asked for.
    bar->SetKiroBitmap2File(Bmp(6, 6));
    EXPECT_EQ(holder.Names(), QStringList{"PicChanged"});

    // Lying styles never ask.
    for (int style : {1, 2, 3}) {
        auto flat = Scrollbar();
        flat->SetPCSize(8 * 36.59, 10 * 36.59);
        // Styles 1 to 3 make the bar horizontal, so a 30-pixel picture on an 8-pixel control still
        // brings only PicChanged.
        flat->SetKiroScrollbarStyle(style);
        holder.events.clear();
        flat->SetKiroBitmap2File(Bmp(30, 12));
        EXPECT_EQ(holder.Names(), QStringList{"PicChanged"}) << style;
    }
}

TEST_F(ScrollbarArrows, TheMenuCommandsChooseOrRemoveAPicture) {
    auto bar = Scrollbar();
    QGraphicsScene scene;
    scene.addItem(bar.get());
    const QString picture = Bmp(9, 9);

    // A right click on the arrow image opens the menu and passes nothing on.
    platform.ui.popupChoices.push_back(1);
    // The popup double answers with entry 1 (the second, "Set Down/Right Bitmap"), and the file
    // dialog double returns this full path.
    platform.ui.filePaths.push_back(dir.filePath(picture));
    // The point at y 1500 lies in arrow 2's image, which spans 840 to 1575 twips on the template
    // bar.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, 1500));
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], QStringList({"Set Up/Left Bitmap", "Set Down/Right Bitmap"}));
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(platform.ui.fileDialogs[0].title, "");
    EXPECT_EQ(platform.ui.fileDialogs[0].defaultExt, "");
    // The path from the dialog is stored whole, not reduced to the bare name given to Bmp.
    EXPECT_EQ(bar->KiroBitmap2File(), dir.filePath(picture));
    EXPECT_EQ(holder.Names(), QStringList{"PicChanged"});

    // Cancelling removes the picture and its name, with one PicChanged.
    holder.events.clear();
    platform.ui.popupChoices.push_back(1);
    // No file path is queued, so the dialog double cancels. The click at y 100 is on arrow 1, yet
    // the chosen menu entry, not the clicked arrow, decides that arrow 2 loses its picture.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, 100));
    EXPECT_EQ(bar->KiroBitmap2File(), "");
    EXPECT_FALSE(bar->HasArrowPicture(2));
    EXPECT_EQ(holder.Names(), QStringList{"PicChanged"});
    // Dismissed, the menu does nothing.
    holder.events.clear();
    // With no popup choice queued the menu is dismissed: no command runs and no third file dialog
    // opens.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(100, 100));
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(platform.ui.fileDialogs.size(), 2u);
    EXPECT_TRUE(Messages().isEmpty());
    // The bar is taken off the scene before the scene is destroyed, as a QGraphicsScene deletes
    // the items it still holds and the unique_ptr would delete the bar a second time.
    scene.removeItem(bar.get());
}

TEST_F(ScrollbarArrows, TheArrowsPassTheirMouseOnInTheirOwnCoordinates) {
    auto bar = Scrollbar();
    QGraphicsScene scene;
    scene.addItem(bar.get());
    // Arrow 1 at the top, arrow 2 from 840 down, the control between them.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(100, 900));
    // The press at y 900 fell in arrow 2, reported as 900 - 840 = 60; the move and release keep
    // arrow 2's coordinates, so y 300 becomes 300 - 840 = -540.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMouseMove, Qt::LeftButton, QPointF(120, 300));
    SendMouse(scene, *bar, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(120, 300));
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::MiddleButton, QPointF(50, 780));
    SendMouse(scene, *bar, QEvent::GraphicsSceneMouseRelease, Qt::MiddleButton, QPointF(50, 780));
    // The first figure is the button code, 1 for the left button and 4 for the middle one; the
    // middle press at y 780 lies between the arrows and is reported in the bar's own coordinates.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 100, 60}},
                                                 {"MouseMove", {1, 0, 120, -540}},
                                                 {"MouseUp", {1, 0, 120, -540}},
                                                 {"MouseDown", {4, 0, 50, 780}},
                                                 {"MouseUp", {4, 0, 50, 780}}}));

    // The text of style 3 takes the mouse itself and passes nothing on.
    bar->SetPCSize(1935, 375);
    bar->SetKiroScrollbarStyle(3);
    holder.events.clear();
    // The 300-twip label is centred on the 375-twip height, from 37.5 to 337.5, so y 180 is on the
    // text, while y 10 below lies above it and is passed on.
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(900, 180));
    SendMouse(scene, *bar, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(900, 180));
    EXPECT_TRUE(holder.events.empty());
    SendMouse(scene, *bar, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(900, 10));
    EXPECT_EQ(holder.Names(), QStringList{"MouseDown"});

    // The Delete key deletes; other keys do nothing.
    holder.events.clear();
    // Only Delete is acted on: the A key brings no event and Delete brings exactly one Deleted.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    scene.sendEvent(bar.get(), &other);
    scene.sendEvent(bar.get(), &del);
    EXPECT_EQ(holder.Names(), QStringList{"Deleted"});
    scene.removeItem(bar.get());
}

}  // namespace
