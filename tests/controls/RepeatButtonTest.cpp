// The repeat button: its first values and rows, its picture with the bitmap
// rectangle that follows it, its menu and mouse, its block tail and the
// values the loader hands it, and its copy routine.

#include <QDir>

#include "PictureControlsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "objects/controls/ctlKiroRepeatButton.h"

using namespace picture_controls_test;

namespace {

// Fixture that gives each test a fresh ctlKiroRepeatButton named REPEATBUTTON_1 on top of the
// PictureControlsTest base, with helpers that flatten its two rectangles and its resource text so
// that a whole state can be compared in one expectation.
class RepeatButtonTest : public PictureControlsTest {
protected:
    // The base setup runs first. The button is then made with the repeat-button kind and the name
    // that later checks expect in the property rows and in the resource head banner.
    void SetUp() override {
        PictureControlsTest::SetUp();
        button = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, QStringLiteral("REPEATBUTTON_1"));
    }

    // Returns the bitmap rectangle in the same {x, y, width, height} order as Bounds, so both can
    // be compared with the same literal vectors. After a picture is set, the two match. A fresh
    // button, setters and copies can make them differ.
    static QVector<int> Rect(const ctlKiroRepeatButton& b) {
        return {b.KiroBitmapX(), b.KiroBitmapY(), b.KiroBitmapWidth(), b.KiroBitmapHeight()};
    }
    // The object's own position and size. The position setters also move the bitmap rectangle, but
    // the size setters do not.
    static QVector<int> Bounds(const ctlKiroRepeatButton& b) {
        return {b.KiroBoundsX(), b.KiroBoundsY(), b.KiroWidth(), b.KiroHeight()};
    }
    // The block's tail, from "~F8".
    QStringList Tail() {
        // A failure here marks the test failed without stopping it. The head before "~F8" depends
        // on many other properties and is checked separately in the tail test.
        QStringList lines;
        EXPECT_TRUE(button->ReturnResourceFileText(lines));
        return lines.mid(lines.indexOf(QStringLiteral("~F8")));
    }
    // Builds the expected tail: the marker, the bitmap position lines under their "0 - 159" range
    // note, the size lines under "0 - 160", then the picture lines and "#END_CONTROL". These
    // ranges are the limits that the setter test enforces: 160 is refused for X and 161 for a
    // width.
    static QStringList TailOf(int x, int y, int w, int h, const QStringList& pictureLines) {
        return QStringList{"~F8",
                           "//0 - 159",
                           QStringLiteral("(SH)CONTROL_BITMAP.X=%1").arg(x),
                           QStringLiteral("(SH)CONTROL_BITMAP.Y=%1").arg(y),
                           "//0 - 160",
                           QStringLiteral("(SH)CONTROL_BITMAP.WIDTH=%1").arg(w),
                           QStringLiteral("(SH)CONTROL_BITMAP.HEIGHT=%1").arg(h)} +
               pictureLines + QStringList{"#END_CONTROL"};
    }
    // The loader's values: head, picture group, depth.
    static QVariantList Values(int x, int y, int w, int h, const QVariantList& picture, const QVariant& depth = 4) {
        // ResValues builds the head from the name and bounds. The extra group holds the style,
        // text, alignment, the three flags as words, and the picture group {x, y, width, height,
        // file}. The picture group lands at index 6 and the depth at index 7, and the refusal test
        // edits those two slots. The flags "FALSE", "TRUE" and "false" come back as disabled,
        // active and hidden, so a lower-case word reads the same as an upper-case one.
        QVariantList values = kinds_test::ResValues(
            "RB_9", x, y, w, h,
            {"REPEATBUTTON_STYLE_0", "Go on", "RIGHT", QVariantList{"FALSE", "TRUE", "false"}, picture});
        // An invalid QVariant leaves the depth element out altogether. The loader still accepts
        // that shorter list and keeps the button's current depth.
        if (depth.isValid()) values << depth;
        return values;
    }

    // Made again for each test by SetUp and owned here. A scene that holds the button must give it
    // up before the scene is destroyed.
    std::unique_ptr<ctlKiroRepeatButton> button;
};

// The starting state has 33x33 bounds at the origin with a separate 10x10 bitmap rectangle. There
// is no picture, the depth is 4, and the related table id is 65535.
TEST_F(RepeatButtonTest, ANewRepeatButtonHasItsFirstValuesAndRows) {
    EXPECT_EQ(Bounds(*button), (QVector<int>{0, 0, 33, 33}));
    EXPECT_EQ(button->PCWidth(), 1215);
    EXPECT_EQ(Rect(*button), (QVector<int>{0, 0, 10, 10}));
    // The OR must be false, so all four flags are off: no resizing in any direction and no table
    // link.
    EXPECT_FALSE(button->ResizeOK() || button->VertResizeOK() || button->HorizResizeOK() || button->LinkedToTable());
    EXPECT_FALSE(button->HasPicture());
    EXPECT_EQ(button->KiroBitmapFile(), "");
    EXPECT_EQ(button->KiroBitmapDepth(), 4);
    EXPECT_EQ(button->KiroControlText(), "Button Text");
    EXPECT_EQ(button->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(button->KiroControlStyle(), ControlStyle::REPEAT_BUTTON);
    EXPECT_EQ(button->KiroControlStyleWord(), "REPEAT_BUTTON");
    EXPECT_EQ(button->KiroObjectType(), KiroType::CONTROL);
    EXPECT_EQ(button->KiroRelatedTableID(), 65535);
    EXPECT_EQ(FindKind(ObjType::RepeatButton)->prefix, "REPEATBUTTON_");

    // The property sheet has nine rows, numbered from 1. Rows 1 to 3 have edit kind 0 and row 8
    // has kind 2; row 8 is the button row whose value is false, and setting it to true opens the
    // file dialog. All other rows have kind 1.
    PropertyList list;
    button->GetPropertyList(list);
    ASSERT_EQ(list.UBoundRows(), 9);
    const QStringList captions = {"Name",    "X Pos",   "Y Pos",       "Repeat Button Style",   "Enabled",
                                  "Active",  "Visible", "Bitmap File", "Bitmap Color Depth 1"};
    const QVariantList values = {"REPEATBUTTON_1", 0, 0, "REPEATBUTTON_STYLE_0", "TRUE", "TRUE", "TRUE", false, "4 Bit"};
    const int kinds[] = {0, 0, 0, 1, 1, 1, 1, 2, 1};
    for (int row = 1; row <= 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.Caption(row), captions[row - 1]);
        EXPECT_EQ(list.EditKindOf(row).toInt(), kinds[row - 1]);
        EXPECT_EQ(list.Value(row), values[row - 1]);
    }
    // The choice table is indexed by row number with slot 0 unused, so its size is the row count
    // plus one. choices[4] is the style row, choices[7] the Visible row, choices[8] the bitmap
    // button row with no words, and choices[9] the depth row.
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::RepeatButton, choices));
    ASSERT_EQ(choices.size(), 10);
    EXPECT_EQ(choices[4], WordList{"REPEATBUTTON_STYLE_0"});
    EXPECT_EQ(choices[7], (WordList{"TRUE", "FALSE"}));
    EXPECT_EQ(choices[9], (WordList{"2 Bit", "4 Bit"}));
    EXPECT_TRUE(choices[8].isEmpty());
    // Style words are read in any case. Code 0 has a word, while code 1 writes the empty string.
    EXPECT_EQ(RepeatButtonStyleFromText("repeatbutton_style_0"), 0);
    EXPECT_EQ(RepeatButtonStyleToText(0), "REPEATBUTTON_STYLE_0");
    EXPECT_EQ(RepeatButtonStyleToText(1), "");
}

TEST_F(RepeatButtonTest, APictureSizesTheObjectAndItsRectangle) {
    button->SetKiroBoundsX(30);
    button->SetKiroBoundsY(40);
    // The handler samples ResizeOK at the moment Resized arrives. Resizing is therefore allowed
    // while the notification runs and switched off once the setter returns.
    bool resizeAllowedWhileReported = false;
    holder.onEvent = [&](const Event& e) { resizeAllowedWhileReported = e.name == "Resized" && button->ResizeOK(); };
    // Bmp creates a 20x12 picture in the fixture folder and returns its bare name, which the
    // button keeps as given. The picture's size becomes both the bounds and the rectangle, and the
    // position (30, 40) is carried over.
    button->SetKiroBitmapFile(Bmp(20, 12));
    EXPECT_TRUE(resizeAllowedWhileReported);
    EXPECT_FALSE(button->ResizeOK());
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {20, 12}}}));
    EXPECT_EQ(Bounds(*button), (QVector<int>{30, 40, 20, 12}));
    EXPECT_EQ(Rect(*button), (QVector<int>{30, 40, 20, 12}));
    EXPECT_EQ(button->KiroBitmapFile(), "pic20x12.bmp");
    EXPECT_TRUE(button->HasPicture());
    EXPECT_DOUBLE_EQ(button->ImageRect().width(), button->Scale() * plat::PixelsToHimetric(20) / 26.5);
    // The image is drawn at (1, 1), whatever the object's (30, 40) position.
    EXPECT_EQ(button->ImageRect().topLeft(), QPointF(1, 1));

    // Pictures that fail change nothing; only a missing file says so.
    holder.events.clear();
    // A missing file reports "Bitmap not found" with an empty property tag.
    button->SetKiroBitmapFile(QStringLiteral("nothere.bmp"));
    EXPECT_EQ(Shown(), QStringList{"[] Bitmap not found"});
    // A file that exists but is not a picture gives no message at all.
    button->SetKiroBitmapFile(NotAPicture());
    EXPECT_TRUE(Shown().isEmpty());
    // This refusal, unlike the not-found case, names KiroBitmapFile in its message.
    button->SetKiroBitmapFile(QStringLiteral("euro\u20ac.bmp"));  // the file could not carry it
    EXPECT_EQ(Shown(), QStringList{"[KiroBitmapFile] Invalid value"});
    // None of the three failures touched the earlier picture, its name or its size, and none sent
    // Resized.
    EXPECT_EQ(button->KiroBitmapFile(), "pic20x12.bmp");
    EXPECT_TRUE(button->HasPicture());
    EXPECT_TRUE(holder.events.empty());

    // No size limit of its own: a large picture is sized as its holder allows.
    button->SetKiroBitmapFile(Bmp(150, 160));
    // At 150x160 the picture is within the 0-160 size range, and the position is kept.
    EXPECT_EQ(Bounds(*button), (QVector<int>{30, 40, 150, 160}));

    // The empty name removes the picture; the object and its image keep their size.
    const QRectF image = button->ImageRect();
    holder.events.clear();
    button->SetKiroBitmapFile(QString());
    EXPECT_FALSE(button->HasPicture());
    EXPECT_EQ(button->KiroBitmapFile(), "");
    EXPECT_EQ(button->ImageRect(), image);
    EXPECT_EQ(Bounds(*button), (QVector<int>{30, 40, 150, 160}));
    EXPECT_TRUE(holder.events.empty());
}

TEST_F(RepeatButtonTest, TheMenuSetsAndRemovesThePicture) {
    // The picture is saved outside the fixture folder so the test can see the working folder
    // follow the chosen file.
    QTemporaryDir other;
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = QDir(other.path()).filePath("arrow.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));

    QGraphicsScene scene;
    scene.addItem(button.get());
    // The recorded platform answers queued requests in order: popup item 0 first, then this path
    // for the file dialog that item opens.
    platform.ui.popupChoices.push_back(0);
    platform.ui.filePaths.push_back(path);
    // A right press on the button opens the two-item popup.
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {5, 5});
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0], (QStringList{"Set Repeat-Button Bitmap", "Remove Repeat-Button Bitmap"}));
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.ui.fileDialogs[0].title, "Select Repeat-Button Bitmap");
    EXPECT_EQ(platform.ui.fileDialogs[0].defaultExt, "*.bmp");
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_FALSE(platform.ui.fileDialogs[0].save);
    EXPECT_EQ(button->KiroBitmapFile(), path);
    // Choosing through the dialog keeps the full path as the file name and makes the picture's
    // folder the working folder.
    EXPECT_EQ(QDir(plat::WorkingFolder()), QDir(other.path()));
    // The 12x8 picture first sends Resized, then PicChanged follows for the menu action.
    EXPECT_EQ(TakeEventNames(), (QStringList{"Resized", "PicChanged"}));

    // A file that is no picture leaves the picture, and PicChanged still comes.
    platform.ui.filePaths.push_back(QDir(dir.path()).filePath(NotAPicture()));
    // Runs the set command directly, without the popup. It takes the next queued path, here a file
    // that is not a picture.
    button->SetRepeatButtonBitmapCommand();
    EXPECT_EQ(button->KiroBitmapFile(), path);
    EXPECT_TRUE(button->HasPicture());
    EXPECT_EQ(TakeEventNames(), QStringList{"PicChanged"});

    // Cancelling the dialog removes the picture; so does Remove. The size stays.
    button->SetRepeatButtonBitmapCommand();
    EXPECT_EQ(button->KiroBitmapFile(), "");
    EXPECT_FALSE(button->HasPicture());
    EXPECT_EQ(TakeEventNames(), QStringList{"PicChanged"});
    // The picture is set back by its path, and its events are cleared before Remove is chosen with
    // popup item 1.
    button->SetKiroBitmapFile(path);
    holder.events.clear();
    platform.ui.popupChoices.push_back(1);
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {5, 5});
    EXPECT_FALSE(button->HasPicture());
    // Remove keeps the width of 12 that the picture gave.
    EXPECT_EQ(button->KiroWidth(), 12);
    EXPECT_EQ(TakeEventNames(), QStringList{"PicChanged"});

    // A left press on the picture is the object's MouseDown, at the same point.
    SendMouse(scene, button.get(), QEvent::GraphicsSceneMousePress, Qt::LeftButton, {30, 45});
    // The last two values of MouseDown are the press point exactly as given to SendMouse.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 30, 45}}}));
    // The button must be removed before the local scene is destroyed, because a QGraphicsScene
    // deletes the items it still holds and the fixture's unique_ptr also owns this one.
    scene.removeItem(button.get());
}

TEST_F(RepeatButtonTest, SettersKeepTheirRangesAndThePositionCarriesTheRectangle) {
    // 159 is the largest accepted X, and the bitmap rectangle follows it. Y moves the rectangle
    // the same way.
    button->SetKiroBoundsX(159);
    EXPECT_EQ(button->KiroBitmapX(), 159);
    button->SetKiroBoundsY(3);
    EXPECT_EQ(button->KiroBitmapY(), 3);
    struct Case {
        std::function<void()> set;
        const char* shown;
    };
    // Each value lies one step past a limit: 160 for a position, 161 for a size, and -1 for Y, the
    // heights and the ids. Position and id setters name their property in the message; size and
    // rectangle setters leave the tag empty.
    const Case refused[] = {
        {[&] { button->SetKiroBoundsX(160); }, "[KiroBoundsX] Invalid value"},
        {[&] { button->SetKiroBoundsY(-1); }, "[KiroBoundsY] Invalid value"},
        {[&] { button->SetKiroWidth(161); }, "[] Invalid value"},
        {[&] { button->SetKiroHeight(-1); }, "[] Invalid value"},
        {[&] { button->SetKiroBitmapX(160); }, "[] Invalid value"},
        {[&] { button->SetKiroBitmapY(-1); }, "[] Invalid value"},
        {[&] { button->SetKiroBitmapWidth(161); }, "[] Invalid value"},
        {[&] { button->SetKiroBitmapHeight(-1); }, "[] Invalid value"},
        {[&] { button->SetKiroObjectID(-1); }, "[KiroObjectID] Invalid value"},
        {[&] { button->SetKiroRelatedTableID(-1); }, "[KiroRelatedTableID] Invalid value"},
    };
    // Shown returns and clears the messages, so each case must produce exactly one message of its
    // own.
    for (const Case& c : refused) {
        c.set();
        EXPECT_EQ(Shown(), QStringList{c.shown});
    }
    // After ten refusals the state is still the one set at the start, so a refused value changes
    // nothing.
    EXPECT_EQ(Bounds(*button), (QVector<int>{159, 3, 33, 33}));
    EXPECT_EQ(Rect(*button), (QVector<int>{159, 3, 10, 10}));
    // Only 2 and 4 are depths. 3 is ignored and the earlier 4 stays.
    button->SetKiroBitmapDepth(3);
    EXPECT_EQ(button->KiroBitmapDepth(), 4);
    button->SetKiroBitmapDepth(2);
    EXPECT_EQ(button->KiroBitmapDepth(), 2);
    // Text and alignment are kept and never drawn.
    button->SetKiroControlText(QStringLiteral("Hold"));
    // Alignment code 2 reads back as the word RIGHT, as AlignmentToString writes it.
    button->SetKiroTextAlignment(2);
    EXPECT_EQ(button->KiroControlText(), "Hold");
    EXPECT_EQ(button->KiroTextAlignmentWord(), "RIGHT");
}

TEST_F(RepeatButtonTest, PropertyRowsAndTheirRefusals) {
    // Lists of these two shapes are refused without any message, and nothing from them is applied.
    PropertyList wrong(3, 8);
    EXPECT_FALSE(button->SetPropertyList(wrong));
    wrong.Redim(4, 9);
    EXPECT_FALSE(button->SetPropertyList(wrong));
    EXPECT_TRUE(Shown().isEmpty());

    button->SetKiroBoundsX(10);
    button->SetKiroBitmapX(50);  // a rectangle from a file, apart from the position
    // Adding "TAKEN" to the holder's names in use makes the row-1 rename collide.
    holder.takenNames << "TAKEN";
    // Values arrive as text or numbers and are converted by the button. 200 for X is out of range,
    // 12.5 is rounded, "true" reads as true, and both "no" and "FALSE" read as false.
    ASSERT_TRUE(Edit(*button, {{1, "TAKEN"}, {2, 200}, {3, 12.5}, {4, "repeatbutton_style_0"}, {5, "true"},
                               {6, "no"}, {7, "FALSE"}, {9, "2 bit"}}));
    // One message for each refusal, in row order: the name first, then X.
    EXPECT_EQ(Shown(), (QStringList{"[] Object name must be unique", "[KiroBoundsX] Invalid value"}));
    EXPECT_EQ(button->KiroName(), "REPEATBUTTON_1");
    // X refused: the old X stays and the rectangle takes it; Moved comes all the same.
    EXPECT_EQ(button->KiroBoundsX(), 10);
    EXPECT_EQ(button->KiroBitmapX(), 10);
    EXPECT_EQ(button->KiroBoundsY(), 12);  // 12.5 rounds to the even 12
    EXPECT_EQ(button->KiroBitmapY(), 12);
    // The first Moved comes from the X row with Y still 0, and the second from the Y row with the
    // new 12.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {10, 0}}, {"Moved", {10, 12}}}));
    EXPECT_EQ(button->KiroControlSubTypeWord(), "REPEATBUTTON_STYLE_0");
    EXPECT_TRUE(button->KiroEnable());
    EXPECT_FALSE(button->KiroActive());
    EXPECT_FALSE(button->KiroVisible());
    EXPECT_EQ(button->KiroBitmapDepth(), 4);  // only "2 Bit" exactly

    holder.events.clear();
    // A name that starts with a digit is not applied. Non-numeric text for X sends no Moved at
    // all, unlike the out-of-range 200 above. "2 Bit" in its exact case sets the depth.
    ASSERT_TRUE(Edit(*button, {{1, "9lives"}, {2, "left"}, {9, "2 Bit"}}));
    EXPECT_EQ(button->KiroName(), "REPEATBUTTON_1");
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(button->KiroBitmapDepth(), 2);
    // The button's own current name is not treated as taken, and any word in the style row leaves
    // the single style in place.
    ASSERT_TRUE(Edit(*button, {{1, "REPEATBUTTON_1"}, {4, "ANY"}}));
    EXPECT_EQ(button->KiroControlSubTypeWord(), "REPEATBUTTON_STYLE_0");
    ASSERT_TRUE(Edit(*button, {{1, "Renamed"}}));
    EXPECT_EQ(button->KiroName(), "Renamed");

    // The button row opens the file dialog and applies nothing else.
    platform.ui.filePaths.push_back(QDir(dir.path()).filePath(Bmp(8, 8)));
    // Row 8 set to true takes the queued path, so the 8x8 picture resizes the button to width 8.
    ASSERT_TRUE(Edit(*button, {{1, "Other"}, {8, true}}));
    EXPECT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(button->KiroName(), "Renamed");
    EXPECT_EQ(button->KiroWidth(), 8);
}

TEST_F(RepeatButtonTest, TheTailNamesThePictureOrSaysThereIsNone) {
    button->SetKiroBoundsX(20);
    button->SetKiroBoundsY(30);
    // With no picture, this note comes first and the file line names form.bmp at the current depth
    // word.
    const QString none = "//You did not specify a bitmap so this section has been left blank";
    EXPECT_EQ(Tail(), TailOf(20, 30, 10, 10, {none, "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,form.bmp"}));
    button->SetKiroBitmapDepth(2);
    // Depth 2 changes only the depth word in the file line.
    EXPECT_EQ(Tail(), TailOf(20, 30, 10, 10, {none, "(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,form.bmp"}));

    // A picture chosen with its folder is written by its name alone.
    QTemporaryDir other;
    QImage image(16, 14, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = QDir(other.path()).filePath("Press Me.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    button->SetKiroBitmapFile(path);
    // The picture was set by its full path, but the tail writes only its name with the space kept,
    // and the 16x14 size moves into the size lines.
    EXPECT_EQ(Tail(), TailOf(20, 30, 16, 14, {"(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,Press Me.bmp"}));
    // Deleting the file leaves the stored name and size. The tail then puts the not-found note
    // before the file line.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(Tail(), TailOf(20, 30, 16, 14,
                              {"//Could not find this bitmap - make sure it is in the specified path before compiling",
                               "(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,Press Me.bmp"}));

    QStringList head;
    ASSERT_TRUE(button->ReturnResourceFileText(head));
    // Element 0 comes before the banner. The name sits between two dash rules, and "#CONTROL"
    // opens the block.
    EXPECT_EQ(head.mid(1, 4), (QStringList{"//-----------------------------------------------------------------",
                                           "//----------- REPEATBUTTON_1 ---------------------",
                                           "//-----------------------------------------------------------------",
                                           "#CONTROL"}));
    EXPECT_TRUE(head.contains("(B)CONTROL_STYLE=REPEAT_BUTTON"));
    EXPECT_TRUE(head.contains("//REPEATBUTTON_STYLE_0,REPEATBUTTON_STYLE_1,REPEATBUTTON_STYLE_2, ..."));
    // The tail counted here has ten lines: the marker, two range notes, four size and position
    // lines, the not-found note, the file line and "#END_CONTROL".
    EXPECT_EQ(head.size(), 1 + 34 + 10);  // element 0, the head, the tail
}

TEST_F(RepeatButtonTest, LoadedValuesAreAppliedAndTheDepthComesBack) {
    const QString pic = Bmp(40, 20);
    // The head asks for 33x33 and the picture group for 4x4 at (1, 2). The 40x20 picture that is
    // found sets both sizes, and the head position (12, 14) is used for both rectangles.
    ASSERT_TRUE(button->SetFromResText(Values(12, 14, 33, 33, {1, 2, 3, 4, pic}, 2)));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(button->KiroName(), "RB_9");
    EXPECT_EQ(button->KiroObjectID(), 0);  // ids are given by the surface
    EXPECT_EQ(button->KiroControlText(), "Go on");
    EXPECT_EQ(button->KiroTextAlignmentWord(), "RIGHT");
    EXPECT_FALSE(button->KiroEnable());
    EXPECT_TRUE(button->KiroActive());
    EXPECT_FALSE(button->KiroVisible());
    EXPECT_EQ(button->KiroBitmapDepth(), 2);
    // The picture found gives the rectangle its loaded size, whatever the values said.
    EXPECT_EQ(Bounds(*button), (QVector<int>{12, 14, 40, 20}));
    EXPECT_EQ(Rect(*button), (QVector<int>{12, 14, 40, 20}));
    // The load reports a size change, a move and a second size change, in that order.
    EXPECT_EQ(TakeEventNames(), (QStringList{"Resized", "Moved", "Resized"}));

    // Values without the depth element leave the depth.
    auto fresh = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "X");
    // Without the depth element the new button keeps its starting depth of 4.
    ASSERT_TRUE(fresh->SetFromResText(Values(0, 0, 33, 33, {0, 0, 10, 10, ""}, QVariant())));
    EXPECT_EQ(fresh->KiroBitmapDepth(), 4);
}

TEST_F(RepeatButtonTest, AMissingPictureKeepsItsNameButThePlaceholderMeansNone) {
    // A named file that is missing keeps its name and the group's 20x12 rectangle, reports
    // not-found once, and is written in the tail under the not-found note.
    ASSERT_TRUE(button->SetFromResText(Values(5, 6, 20, 12, {5, 6, 20, 12, "gone.bmp"})));
    EXPECT_EQ(Shown(), QStringList{"[] Bitmap not found"});
    EXPECT_EQ(button->KiroBitmapFile(), "gone.bmp");
    EXPECT_FALSE(button->HasPicture());
    EXPECT_EQ(Rect(*button), (QVector<int>{5, 6, 20, 12}));
    EXPECT_EQ(Tail(), TailOf(5, 6, 20, 12,
                              {"//Could not find this bitmap - make sure it is in the specified path before compiling",
                               "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,gone.bmp"}));

    auto placeholder = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "P");
    // The name form.bmp, which the tail writes when there is no picture, still reports not-found
    // but is read back as no picture at all. Its depth element 2 is still applied.
    ASSERT_TRUE(placeholder->SetFromResText(Values(5, 6, 33, 33, {5, 6, 10, 10, "form.bmp"}, 2)));
    EXPECT_EQ(Shown(), QStringList{"[] Bitmap not found"});
    EXPECT_EQ(placeholder->KiroBitmapFile(), "");
    EXPECT_EQ(placeholder->KiroBitmapDepth(), 2);

    // A real file of that name is a picture like any other.
    ASSERT_TRUE(QFile::rename(dir.filePath(Bmp(7, 9)), dir.filePath("form.bmp")));
    ASSERT_TRUE(placeholder->SetFromResText(Values(5, 6, 33, 33, {5, 6, 10, 10, "form.bmp"})));
    EXPECT_EQ(placeholder->KiroBitmapFile(), "form.bmp");
    EXPECT_EQ(placeholder->KiroWidth(), 7);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RepeatButtonTest, ValuesOfAnotherShapeOrThatDoNotConvertAreRefused) {
    const QVariantList good = Values(1, 2, 33, 33, {1, 2, 10, 10, ""});
    QVariantList shortGroup = good;
    shortGroup[6] = QVariantList{1, 2, 10, 10};
    QVariantList tooLong = good;
    tooLong << 4;
    // Three wrong shapes are refused without a message and without touching the name: a group of
    // four, an extra element after the depth, and a list cut to six elements.
    for (const QVariantList& values : {shortGroup, tooLong, good.mid(0, 6)}) {
        auto fresh = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "X");
        EXPECT_FALSE(fresh->SetFromResText(values));
        EXPECT_EQ(fresh->KiroName(), "X");
    }
    EXPECT_TRUE(Shown().isEmpty());

    QVariantList wordInGroup = good;
    wordInGroup[6] = QVariantList{1, "two", 10, 10, ""};
    QVariantList wideDepth = good;
    wideDepth[7] = 70000;
    // Lists of the right shape whose values do not convert, a word inside the group or a depth of
    // 70000, are refused with the single loader error message.
    for (const QVariantList& values : {wordInGroup, wideDepth}) {
        auto fresh = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "X");
        EXPECT_FALSE(fresh->SetFromResText(values));
        EXPECT_EQ(Shown(), QStringList{"[RepeatButton - SetFromResText] Error"});
    }
}

TEST_F(RepeatButtonTest, TheCopyCarriesEveryDesignProperty) {
    button->SetKiroBoundsX(30);
    button->SetKiroBoundsY(40);
    button->SetKiroRelatedTableID(2);
    button->SetKiroControlText(QStringLiteral("Again"));
    button->SetKiroTextAlignment(2);
    button->SetKiroVisible(false);
    button->SetKiroEnable(false);
    button->SetKiroBitmapFile(Bmp(20, 12));
    // The bitmap width is set apart from the picture so that the copy shows the stored 18 rather
    // than the picture's 20.
    button->SetKiroBitmapWidth(18);  // as a file may give it
    button->SetKiroBitmapDepth(2);
    // ParentForm is only compared as a pointer below and is reset to null on both buttons
    // afterwards.
    button->ParentForm = reinterpret_cast<ctlKiroForm*>(0x10);

    auto target = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "TARGET");
    const KindInfo* kind = FindKind(ObjType::RepeatButton);
    ASSERT_TRUE(kind->copyProperties);
    holder.events.clear();
    // The copy keeps the target's own name and sends no events.
    ASSERT_TRUE(kind->copyProperties(*button, *target));
    // The picture comes as the source holds it: nothing is read or reported.
    EXPECT_EQ(TakeEventNames(), QStringList());
    EXPECT_EQ(target->KiroName(), "TARGET");
    EXPECT_EQ(Bounds(*target), Bounds(*button));
    EXPECT_EQ(Rect(*target), (QVector<int>{30, 40, 18, 12}));
    EXPECT_EQ(target->KiroRelatedTableID(), 2);
    EXPECT_EQ(target->KiroControlText(), "Again");
    EXPECT_EQ(target->KiroTextAlignment(), 2);
    EXPECT_FALSE(target->KiroVisible());
    EXPECT_FALSE(target->KiroEnable());
    // Active was never changed, so it is true on both buttons.
    EXPECT_TRUE(target->KiroActive());
    EXPECT_EQ(target->KiroBitmapFile(), "pic20x12.bmp");
    EXPECT_TRUE(target->HasPicture());
    EXPECT_EQ(target->KiroBitmapDepth(), 2);
    EXPECT_EQ(target->ParentForm, button->ParentForm);
    target->ParentForm = button->ParentForm = nullptr;

    // A picture kept by name without its file stays a name, without a message.
    button->SetFromResText(Values(30, 40, 20, 12, {30, 40, 20, 12, "gone.bmp"}));
    Shown();
    auto second = Make<ctlKiroRepeatButton>(ObjType::RepeatButton, "SECOND");
    // Called directly rather than through the registry's routine. The stored name is carried over
    // without looking for the file.
    ASSERT_TRUE(CopyRepeatButtonProperties(*button, *second));
    EXPECT_EQ(second->KiroBitmapFile(), "gone.bmp");
    EXPECT_TRUE(Shown().isEmpty());

    // The registry's routine copies only between repeat buttons.
    std::unique_ptr<ctlKiroObject> checkbox(CreateKindInstance(ObjType::Checkbox));
    // A checkbox target is refused, so the registry routine only copies from one repeat button to
    // another.
    EXPECT_FALSE(kind->copyProperties(*button, *checkbox));
}

}  // namespace
