/*
 * Tests the bitmap object kind: sizing to its pictures, the 160-pixel and same-size rules, the
 * right-click menu, the property grid, and reading and writing its resource text. The fixture
 * points the platform's working folder at a temporary folder, so the bare names Bmp returns are
 * found there, and restores it in TearDown. The object reports to holder, whose recorded Resized,
 * Moved and PicChanged events show what changed and in what order. platform.ui records messages,
 * popups and file dialogs, and it replays queued popup choices and file paths.
 */
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "KindsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroBitmap.h"
#include "platform/Paths.h"

using namespace kinds_test;

namespace {

// These texts are compared exactly, including the double spaces.
const QString kNotFound = QStringLiteral("Bitmap not found");
const QString kTooLarge = QStringLiteral(
    "This bitmap is larger than 160 in one of its dimensions.  The bitmap must be less than 160 pixels in width and "
    "height.");
const QString kSameSize = QStringLiteral("Both bitmaps must be the same size.");

class BitmapTest : public KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Saved so TearDown can put the working folder back for later tests.
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
        // The kind registry creates the object and the unique_ptr owns it; SetHolder connects the
        // events the tests read from holder.
        bitmap.reset(static_cast<ctlKiroBitmap*>(CreateKindInstance(ObjType::Bitmap)));
        bitmap->SetHolder(&holder);
        bitmap->SetKiroName(QStringLiteral("BITMAP_1"));
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // A BMP of the given size in the test's folder; returns its bare name.
    QString Bmp(int width, int height) {
        // The name carries the size, for example pic20x30.bmp, so tests can check the stored name
        // by its literal text.
        const QString name = QStringLiteral("pic%1x%2.bmp").arg(width).arg(height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        // EXPECT is used instead of ASSERT because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(image.save(dir.filePath(name), "BMP"));
        return name;
    }

    PropertyList Rows() {
        PropertyList list;
        bitmap->GetPropertyList(list);
        return list;
    }

    QTemporaryDir dir;
    QString savedFolder;
    std::unique_ptr<ctlKiroBitmap> bitmap;
};

TEST_F(BitmapTest, ANewBitmapIsAWhiteBoxOfThirtyThreePixelsThatCannotBeResized) {
    // The object starts at 33 by 33 while its picture size fields default to 10 by 10 at 4-bit
    // depth, so the object's size and the picture sizes are kept apart.
    EXPECT_EQ(bitmap->KiroWidth(), 33);
    EXPECT_EQ(bitmap->KiroHeight(), 33);
    EXPECT_FALSE(bitmap->ResizeOK());
    EXPECT_FALSE(bitmap->VertResizeOK());
    EXPECT_FALSE(bitmap->HorizResizeOK());
    EXPECT_FALSE(bitmap->Bitmap1Shown());
    EXPECT_EQ(bitmap->KiroBitmapStyleWord(), "BITMAP_STYLE_0");
    EXPECT_EQ(bitmap->KiroBitmap1Width(), 10);
    EXPECT_EQ(bitmap->KiroBitmap2Height(), 10);
    EXPECT_EQ(bitmap->KiroBitmap1Depth(), 4);
    EXPECT_EQ(bitmap->KiroBitmap2Depth(), 4);
    EXPECT_TRUE(bitmap->KiroEnable() && bitmap->KiroActive() && bitmap->KiroVisible());
    EXPECT_EQ(bitmap->KiroObjectType(), KiroType::BITMAP);
    EXPECT_EQ(FindKind(ObjType::Bitmap)->prefix, "BITMAP_");
}

TEST_F(BitmapTest, PicturesUpToOneHundredSixtyPixelsAreTaken) {
    struct Case {
        int width, height;
        bool taken;
    };
    // A size of 160 is taken in both directions, and 161 in either direction is refused.
    for (const Case& c : {Case{160, 160, true}, Case{161, 10, false}, Case{10, 161, false}, Case{7, 9, true}}) {
        // Each case gets a fresh object, so an earlier picture cannot trigger the same-size check.
        auto fresh = std::unique_ptr<ctlKiroBitmap>(static_cast<ctlKiroBitmap*>(CreateKindInstance(ObjType::Bitmap)));
        fresh->SetHolder(&holder);
        fresh->SetKiroName(QStringLiteral("PIC"));
        platform.ui.messages.clear();
        holder.events.clear();
        const QString name = Bmp(c.width, c.height);
        fresh->SetKiroBitmap1File(name);
        if (c.taken) {
            EXPECT_EQ(fresh->KiroBitmap1File(), name);
            EXPECT_EQ(fresh->KiroWidth(), c.width);
            EXPECT_EQ(fresh->KiroHeight(), c.height);
            EXPECT_TRUE(fresh->Bitmap1Shown());
            // Taking a picture first resizes the object to it and then reports two PicChanged
            // events.
            EXPECT_EQ(holder.events,
                      (std::vector<Event>{{"Resized", {double(c.width), double(c.height)}}, {"PicChanged", {}},
                                          {"PicChanged", {}}}));
            EXPECT_TRUE(Messages().isEmpty());
        } else {
            EXPECT_EQ(fresh->KiroBitmap1File(), "");
            EXPECT_EQ(fresh->KiroWidth(), 33);
            EXPECT_FALSE(fresh->Bitmap1Shown());
            EXPECT_TRUE(holder.events.empty());
            // A refused picture leaves the name, the size and the events untouched and shows one
            // message titled with the object's name.
            EXPECT_EQ(Messages(), QStringList{kTooLarge});
            EXPECT_EQ(platform.ui.messages[0].title, "PIC");
        }
    }
}

TEST_F(BitmapTest, BothPicturesMustBeOfOneSize) {
    // Picture 2 alone still sizes the object, although it is not the shown picture.
    bitmap->SetKiroBitmap2File(Bmp(20, 20));
    EXPECT_EQ(bitmap->KiroWidth(), 20);
    EXPECT_FALSE(bitmap->Bitmap1Shown());  // bitmap 2 is never shown
    EXPECT_TRUE(bitmap->HasPicture(2));
    holder.events.clear();

    // The 20x30 picture differs from the 20x20 picture 2, so it is refused and the object keeps
    // height 20.
    bitmap->SetKiroBitmap1File(Bmp(20, 30));
    EXPECT_EQ(Messages(), QStringList{kSameSize});
    EXPECT_EQ(platform.ui.messages[0].title, "BITMAP_1");
    EXPECT_EQ(bitmap->KiroBitmap1File(), "");
    EXPECT_EQ(bitmap->KiroHeight(), 20);
    EXPECT_TRUE(holder.events.empty());

    // Once picture 2 is removed there is nothing to compare against, so the same file is taken and
    // sets height 30. The message count stays at the earlier one.
    bitmap->RemoveBitmapCommand(2);
    bitmap->SetKiroBitmap1File(Bmp(20, 30));
    EXPECT_EQ(bitmap->KiroBitmap1File(), "pic20x30.bmp");
    EXPECT_EQ(bitmap->KiroHeight(), 30);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(BitmapTest, TheSameSizeCheckComparesThePicturesNotANarrowedObject) {
    bitmap->SetKiroBitmap1File(Bmp(30, 30));
    // The surface narrows the object at the screen's right edge.
    bitmap->SetPCSize(10 * bitmap->Scale(), 30 * bitmap->Scale());
    // The width now reads 10 while both pictures are 30 wide, so a check against the object's
    // width would have refused picture 2.
    ASSERT_EQ(bitmap->KiroWidth(), 10);
    bitmap->SetKiroBitmap2File(Bmp(30, 30));
    EXPECT_EQ(bitmap->KiroBitmap2File(), "pic30x30.bmp");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BitmapTest, MissingOrUnreadablePicturesChangeNothing) {
    // A bare name is looked up in the working folder, and an absent file gives the not-found
    // message.
    bitmap->SetKiroBitmap1File(QStringLiteral("nothere.bmp"));
    EXPECT_EQ(Messages(), QStringList{kNotFound});
    EXPECT_EQ(platform.ui.messages[0].title, "BITMAP_1");

    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // A file that exists but does not decode as a picture adds no message.
    bitmap->SetKiroBitmap1File(QStringLiteral("junk.bmp"));
    EXPECT_EQ(Messages().size(), 1);  // silently refused

    // Neither attempt stored a name, changed the default size of 33 or sent an event.
    EXPECT_EQ(bitmap->KiroBitmap1File(), "");
    EXPECT_EQ(bitmap->KiroWidth(), 33);
    EXPECT_TRUE(holder.events.empty());
}

TEST_F(BitmapTest, MenuCommandsSetAndRemovePictures) {
    // The picture is kept outside the working folder, so the test can see the folder change to the
    // chosen file's folder.
    QTemporaryDir other;
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = QDir(other.path()).filePath("arrow.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));

    // A right click opens the menu; "Set Bitmap 1" asks for a file.
    QGraphicsScene scene;
    scene.addItem(bitmap.get());
    // The queued answers are popup item 0, Set Bitmap 1, followed by the path the file dialog
    // returns.
    platform.ui.popupChoices.push_back(0);
    platform.ui.filePaths.push_back(path);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::RightButton);
    press.setButtons(Qt::RightButton);
    scene.sendEvent(bitmap.get(), &press);
    // The item is taken out of the scene before the scene is destroyed, so only the fixture's
    // unique_ptr deletes the object.
    scene.removeItem(bitmap.get());

    ASSERT_EQ(platform.ui.popups.size(), 1u);
    EXPECT_EQ(platform.ui.popups[0],
              (QStringList{"Set Bitmap 1", "Set Bitmap 2", "Remove Bitmap 1", "Remove Bitmap 2"}));
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_FALSE(platform.ui.fileDialogs[0].save);
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Bitmaps (*.bmp)|*.bmp");
    // A path chosen in the dialog is stored whole rather than as a bare name, and the working
    // folder moves to that path's folder.
    EXPECT_EQ(bitmap->KiroBitmap1File(), path);
    EXPECT_EQ(QDir(plat::WorkingFolder()), QDir(other.path()));
    // There is one PicChanged more than a direct SetKiroBitmap1File call gives.
    EXPECT_EQ(holder.Names(), (QStringList{"Resized", "PicChanged", "PicChanged", "PicChanged"}));

    // Cancelling the dialog removes the picture; its size stays.
    holder.events.clear();
    // No path is queued this time, so the dialog gives nothing back, which clears picture 1 but
    // keeps the 12-pixel width.
    bitmap->SetBitmapCommand(1);
    EXPECT_EQ(bitmap->KiroBitmap1File(), "");
    EXPECT_FALSE(bitmap->Bitmap1Shown());
    EXPECT_EQ(bitmap->KiroWidth(), 12);
    EXPECT_EQ(holder.Names(), (QStringList{"PicChanged", "PicChanged"}));
}

TEST_F(BitmapTest, RefusedValuesNameTheMemberAndTheValue) {
    struct Case {
        std::function<void()> set;
        QString message, title;
    };
    // Each refused setter names the member and the value and takes the object's name as title,
    // except Bitmap2Height, which shows a bare "Invalid value" with an empty title.
    const Case cases[] = {
        {[&] { bitmap->SetKiroBoundsX(170); }, "Invalid PosX value: 170", "BITMAP_1"},
        {[&] { bitmap->SetKiroBoundsY(-1); }, "Invalid PosY value: -1", "BITMAP_1"},
        {[&] { bitmap->SetKiroWidth(161); }, "Invalid width value: 161", "BITMAP_1"},
        {[&] { bitmap->SetKiroHeight(200); }, "Invalid height value: 200", "BITMAP_1"},
        {[&] { bitmap->SetKiroBitmap1Width(161); }, "Invalid Bitmap1Width value: 161", "BITMAP_1"},
        {[&] { bitmap->SetKiroBitmap1Height(-2); }, "Invalid Bitmap1Height value: -2", "BITMAP_1"},
        {[&] { bitmap->SetKiroBitmap2Width(999); }, "Invalid Bitmap2Width value: 999", "BITMAP_1"},
        {[&] { bitmap->SetKiroBitmap2Height(161); }, "Invalid value", ""},
    };
    for (const Case& c : cases) {
        platform.ui.messages.clear();
        c.set();
        ASSERT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(platform.ui.messages[0].title, c.title);
    }
    // Refused values leave the old ones in place.
    EXPECT_EQ(bitmap->KiroBoundsX(), 0);
    EXPECT_EQ(bitmap->KiroWidth(), 33);
    EXPECT_EQ(bitmap->KiroBitmap2Height(), 10);

    platform.ui.messages.clear();
    // The IDs take negative values without a message, while a depth of 3 is ignored without one
    // and stays 4.
    bitmap->SetKiroObjectID(-4);
    bitmap->SetKiroRelatedTableID(-1);
    bitmap->SetKiroBitmap1Depth(3);
    EXPECT_EQ(bitmap->KiroObjectID(), -4);
    EXPECT_EQ(bitmap->KiroRelatedTableID(), -1);
    EXPECT_EQ(bitmap->KiroBitmap1Depth(), 4);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BitmapTest, PropertyListHasElevenRowsWithTwoButtonsAndTheDepths) {
    bitmap->SetKiroBitmap2Depth(2);
    const PropertyList list = Rows();
    // Rows are 1-based, so an upper bound of 11 means eleven rows. The button row for picture 2
    // comes before the one for picture 1.
    ASSERT_EQ(list.UBoundRows(), 11);
    const struct {
        QString caption;
        int kind;
        QVariant value;
    } rows[] = {
        {"Name", 0, "BITMAP_1"},         {"X Pos", 0, 0},       {"Y Pos", 0, 0},
        {"Bitmap Style", 1, "BITMAP_STYLE_0"}, {"Enabled", 1, "TRUE"}, {"Visible", 1, "TRUE"},
        {"Active", 1, "TRUE"},           {"Bitmap 2 (Unclicked)", 2, false}, {"Bitmap 1 (Clicked)", 2, false},
        {"Bitmap Color Depth 1", 1, "4 Bit"}, {"Bitmap Color Depth 2", 1, "2 Bit"},
    };
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(list.Caption(r), rows[r - 1].caption) << r;
        // The edit kinds are 0 for free text, 1 for a choice from a list and 2 for a button.
        EXPECT_EQ(list.EditKindOf(r).toInt(), rows[r - 1].kind) << r;
        EXPECT_EQ(list.Value(r), rows[r - 1].value) << r;
    }

    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Bitmap, choices));
    // Choice lists are indexed by row with an unused element 0, so twelve entries cover eleven
    // rows. The button rows 8 and 9 have no choices.
    ASSERT_EQ(choices.size(), 12);
    EXPECT_EQ(choices[4], (QStringList{"BITMAP_STYLE_0", "BITMAP_STYLE_1"}));
    for (int r : {5, 6, 7}) EXPECT_EQ(choices[r], (QStringList{"TRUE", "FALSE"}));
    for (int r : {10, 11}) EXPECT_EQ(choices[r], (QStringList{"2 Bit", "4 Bit"}));
    for (int r : {1, 2, 3, 8, 9}) EXPECT_TRUE(choices[r].isEmpty());
}

TEST_F(BitmapTest, SetPropertyListRunsAPressedButtonAloneOrAppliesTheRows) {
    PropertyList list = Rows();
    list.Value(1) = "RENAMED";
    list.Value(8) = true;  // "Bitmap 2 (Unclicked)"
    platform.ui.filePaths.push_back(dir.filePath(Bmp(5, 6)));
    // A pressed button runs on its own: only the picture from the dialog is applied, and the name
    // change in row 1 is dropped.
    ASSERT_TRUE(bitmap->SetPropertyList(list));
    EXPECT_EQ(bitmap->KiroBitmap2File(), dir.filePath("pic5x6.bmp"));
    EXPECT_EQ(bitmap->KiroBitmap1File(), "");
    EXPECT_EQ(bitmap->KiroName(), "BITMAP_1");

    holder.events.clear();
    list = Rows();
    // Each row is applied separately, so the bad X shows a message while the others still apply.
    // Style and TRUE/FALSE words match in any case, "nonsense" for Active reads as false, and "2
    // bit" for depth 2 does not match, leaving 4.
    list.Value(2) = "170";
    list.Value(4) = "bitmap_style_1";
    list.Value(5) = "FALSE";
    list.Value(6) = "false";
    list.Value(7) = "nonsense";
    list.Value(10) = "2 Bit";
    list.Value(11) = "2 bit";
    ASSERT_TRUE(bitmap->SetPropertyList(list));
    EXPECT_EQ(Messages(), QStringList{"Invalid PosX value: 170"});
    // A Moved event to 0, 0 is still sent although X was refused.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {0, 0}}}));
    EXPECT_EQ(bitmap->KiroBitmapStyle(), 1);
    EXPECT_FALSE(bitmap->KiroEnable());
    EXPECT_FALSE(bitmap->KiroVisible());
    EXPECT_FALSE(bitmap->KiroActive());
    EXPECT_EQ(bitmap->KiroBitmap1Depth(), 2);
    EXPECT_EQ(bitmap->KiroBitmap2Depth(), 4);

    // A grid of any other shape is refused.
    PropertyList wrong(3, 10);
    EXPECT_FALSE(bitmap->SetPropertyList(wrong));
}

TEST_F(BitmapTest, ABitmapWithoutPicturesWritesTheLeftBlankComments) {
    bitmap->SetKiroObjectID(5);
    bitmap->SetKiroName(QStringLiteral("BITMAP_2"));
    bitmap->SetKiroBoundsX(4);
    bitmap->SetKiroBoundsY(6);
    QStringList lines;
    // The output is compared with the expected block stored in bitmap_blank.txt.
    ASSERT_TRUE(bitmap->ReturnResourceFileText(lines));
    ExpectBlockMatchesFile(lines, QStringLiteral("bitmap_blank.txt"));
}

TEST_F(BitmapTest, AnOpenedBitmapKeepsAMissingPictureByNameAndWritesItBack) {
    // The values hold the name, position and size, then the style, two picture groups each ending
    // in a file name, three flags and the two depths. The style word is lowercase here.
    const QVariantList values =
        ResValues("LOGO", 12, 14, 20, 20,
                  {"bitmap_style_1", QVariantList{1, 2, 20, 21, Bmp(20, 20)}, QVariantList{3, 4, 22, 23, "gone.bmp"},
                   QVariantList{"FALSE", "TRUE", "FALSE"}, 2, 4});
    ASSERT_TRUE(bitmap->SetFromResText(values));
    // The missing gone.bmp gives one message titled with the new name, yet its name is kept so it
    // is written back.
    EXPECT_EQ(Messages(), QStringList{kNotFound});
    EXPECT_EQ(platform.ui.messages[0].title, "LOGO");
    EXPECT_EQ(bitmap->KiroBitmap1File(), "pic20x20.bmp");
    EXPECT_EQ(bitmap->KiroBitmap2File(), "gone.bmp");
    EXPECT_FALSE(bitmap->HasPicture(2));
    EXPECT_TRUE(bitmap->Bitmap1Shown());
    EXPECT_EQ(bitmap->KiroBitmap1Depth(), 2);
    EXPECT_EQ(bitmap->KiroWidth(), 20);
    EXPECT_EQ(bitmap->KiroObjectID(), 0);
    // Loading picture 1 gives Resized and two PicChanged, and then the position and size from the
    // values give Moved and a final Resized to 20 by 20.
    EXPECT_EQ(holder.Names(),
              (QStringList{"Resized", "PicChanged", "PicChanged", "Moved", "Resized"}));
    EXPECT_EQ(holder.events.back(), (Event{"Resized", {20, 20}}));

    QStringList lines;
    ASSERT_TRUE(bitmap->ReturnResourceFileText(lines));
    ExpectBlockMatchesFile(lines, QStringLiteral("bitmap_pictures.txt"));
}

// Picture 1 kept by name without a file has no size to hold picture 2 to.
TEST_F(BitmapTest, AnOpenedPictureIsTakenBesideAMissingOneOfAnySize) {
    const QVariantList values =
        ResValues("LOGO", 10, 10, 33, 33,
                  {"BITMAP_STYLE_0", QVariantList{0, 0, 10, 10, "gone.bmp"}, QVariantList{0, 0, 10, 10, Bmp(20, 20)},
                   QVariantList{"TRUE", "TRUE", "TRUE"}, 4, 4});
    ASSERT_TRUE(bitmap->SetFromResText(values));
    EXPECT_EQ(Messages(), QStringList{kNotFound});
    EXPECT_EQ(bitmap->KiroBitmap1File(), "gone.bmp");
    EXPECT_EQ(bitmap->KiroBitmap2File(), "pic20x20.bmp");
    EXPECT_TRUE(bitmap->HasPicture(2));
    // Picture 2's 20 by 20 sets the size, and the 33 by 33 in the values does not remain.
    EXPECT_EQ(bitmap->KiroWidth(), 20);
    EXPECT_EQ(bitmap->KiroHeight(), 20);
}

TEST_F(BitmapTest, AnAbsentPictureGroupClearsThePictureAndKeepsItsDepth) {
    // The object starts with an 8 by 8 picture 1, so the test can see the empty group clear it.
    bitmap->SetKiroBitmap1File(Bmp(8, 8));
    const QVariantList values = ResValues("B", 0, 0, 8, 8,
                                          {"BITMAP_STYLE_2", QVariantList{0, 0, 0, 0, ""}, QVariantList{0, 0, 0, 0, ""},
                                           QVariantList{"TRUE", "TRUE", "TRUE"}, 0, 0});
    // The unknown style word gives style 0, and the zero depths give 4.
    ASSERT_TRUE(bitmap->SetFromResText(values));
    EXPECT_EQ(bitmap->KiroBitmap1File(), "");
    EXPECT_FALSE(bitmap->Bitmap1Shown());
    EXPECT_EQ(bitmap->KiroBitmap1Depth(), 4);
    EXPECT_EQ(bitmap->KiroBitmapStyleWord(), "BITMAP_STYLE_0");
    // Clearing the picture keeps the size it gave the object.
    EXPECT_EQ(bitmap->KiroWidth(), 8);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BitmapTest, SetFromResTextRefusesWrongShapesSilently) {
    const QVariantList good = ResValues("B", 0, 0, 8, 8,
                                        {"", QVariantList{0, 0, 0, 0, ""}, QVariantList{0, 0, 0, 0, ""},
                                         QVariantList{"TRUE", "TRUE", "TRUE"}, 4, 4});
    // The wrong shapes are a list cut to seven items, a picture group of only four items, and only
    // two flags. Each is refused with no message and nothing applied.
    QVariantList shortGroup = good;
    shortGroup[3] = QVariantList{0, 0, 0, 0};
    QVariantList shortFlags = good;
    shortFlags[5] = QVariantList{"TRUE", "TRUE"};
    for (const QVariantList& values : {good.mid(0, 7), shortGroup, shortFlags}) EXPECT_FALSE(bitmap->SetFromResText(values));
    EXPECT_EQ(bitmap->KiroName(), "BITMAP_1");
    EXPECT_TRUE(Messages().isEmpty());

    // A non-number inside a group is refused as well, but it shows an Error message with its own
    // title.
    QVariantList badNumber = good;
    badNumber[3] = QVariantList{"x", 0, 0, 0, ""};
    EXPECT_FALSE(bitmap->SetFromResText(badNumber));
    EXPECT_EQ(Messages(), QStringList{"Error"});
    EXPECT_EQ(platform.ui.messages[0].title, "Bitmap - SetBitmapResText");
}

TEST_F(BitmapTest, StyleWordsConvertBothWays) {
    // Style words are read in any case, and an unknown one gives 0. An unknown style number gives
    // empty text.
    EXPECT_EQ(BitmapStyleFromText("bitmap_style_1"), 1);
    EXPECT_EQ(BitmapStyleFromText("BITMAP_STYLE_2"), 0);
    EXPECT_EQ(BitmapStyleToText(1), "BITMAP_STYLE_1");
    EXPECT_EQ(BitmapStyleToText(2), "");
}

}  // namespace
