// The checkbox: its first values and rows, its two pictures with their checks
// and messages, the picture its value shows, its menu and mouse, its block
// tail and the values the loader hands it, and its copy routine.

#include <QDir>

#include "PictureControlsFixture.h"
#include "app/defs/ChoiceLists.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ctlKiroCheckbox.h"

using namespace picture_controls_test;

namespace {

// The comment line the block writes above a picture that was never chosen.
const QString kNone = QStringLiteral("//You did not specify a bitmap so this section has been left blank");
// The comment line the block writes above a picture whose file no longer exists.
const QString kMissing =
    QStringLiteral("//Could not find this bitmap - make sure it is in the specified path before compiling");

// Each test gets a fresh checkbox named CHECKBOX_1, built through Make with the Checkbox kind.
class CheckboxTest : public PictureControlsTest {
protected:
    void SetUp() override {
        PictureControlsTest::SetUp();
        checkbox = Make<ctlKiroCheckbox>(ObjType::Checkbox, QStringLiteral("CHECKBOX_1"));
    }

    static QVector<int> Bounds(const ctlKiroCheckbox& c) {
        return {c.KiroBoundsX(), c.KiroBoundsY(), c.KiroWidth(), c.KiroHeight()};
    }
    // The block from its "~F8" marker to the end, the part written only for checkboxes.
    QStringList Tail() {
        QStringList lines;
        EXPECT_TRUE(checkbox->ReturnResourceFileText(lines));
        return lines.mid(lines.indexOf(QStringLiteral("~F8")));
    }
    // One picture group as written: x and y, each after a range comment line, then width and
    // height, then the picture's own lines.
    static QStringList Group(int x, int y, int w, int h, const QStringList& pictureLines) {
        return QStringList{"//0 - 159",
                           QStringLiteral("(SH)CONTROL_BITMAP.X=%1").arg(x),
                           QStringLiteral("(SH)CONTROL_BITMAP.Y=%1").arg(y),
                           "//0 - 160",
                           QStringLiteral("(SH)CONTROL_BITMAP.WIDTH=%1").arg(w),
                           QStringLiteral("(SH)CONTROL_BITMAP.HEIGHT=%1").arg(h)} +
               pictureLines;
    }
    // The loader's values: head, (group id, value), the two picture groups, the depths.
    static QVariantList Values(int w, int h, const QVariant& groupId, const QString& value, const QVariantList& on,
                               const QVariantList& off, int depth1 = 4, int depth2 = 4) {
        // Index places in the list: the head from ResValues takes 0 and 1, then style 2, text 3,
        // alignment 4 and flags 5. The (group id, value) pair is at 6, the On and Off groups at 7
        // and 8, each {x, y, width, height, file}, and the depths at 9 and 10. The shape tests
        // below rely on these places.
        return kinds_test::ResValues("CB_3", 20, 30, w, h,
                                     {"checkbox_style_0", "Agree", "CENTRE", QVariantList{"TRUE", "FALSE", "TRUE"},
                                      QVariantList{groupId, value}, on, off, depth1, depth2});
    }

    std::unique_ptr<ctlKiroCheckbox> checkbox;
};

TEST_F(CheckboxTest, ANewCheckboxHasItsFirstValuesAndRows) {
    EXPECT_EQ(Bounds(*checkbox), (QVector<int>{0, 0, 14, 14}));
    EXPECT_EQ(checkbox->PCWidth(), 495);
    // The checkbox takes its size from its pictures, so none of the three resize modes is allowed.
    EXPECT_FALSE(checkbox->ResizeOK() || checkbox->VertResizeOK() || checkbox->HorizResizeOK());
    EXPECT_EQ(checkbox->KiroTextAlignmentWord(), "LEFT");
    EXPECT_EQ(checkbox->KiroControlText(), "Checkbox Text");
    EXPECT_EQ(checkbox->KiroControlValueWord(), "FALSE");
    EXPECT_FALSE(checkbox->CheckedBitmapShown());
    EXPECT_FALSE(checkbox->HasPicture(1) || checkbox->HasPicture(2));
    EXPECT_EQ(checkbox->KiroGroupID(), 0);
    EXPECT_EQ(checkbox->KiroBitmap1Depth(), 4);
    EXPECT_EQ(checkbox->KiroBitmap2Depth(), 4);
    EXPECT_EQ(checkbox->KiroBitmap1Width(), 10);
    EXPECT_EQ(checkbox->KiroBitmap2Height(), 10);
    EXPECT_EQ(checkbox->KiroControlStyle(), ControlStyle::CHECKBOX);
    EXPECT_EQ(checkbox->KiroControlStyleWord(), "CHECKBOX");
    EXPECT_EQ(FindKind(ObjType::Checkbox)->prefix, "CHECKBOX_");

    PropertyList list;
    checkbox->GetPropertyList(list);
    ASSERT_EQ(list.UBoundRows(), 14);
    const QStringList captions = {"Name",          "X Pos",
                                  "Y Pos",         "Width",
                                  "Height",        "Checkbox Style",
                                  "Enabled",       "Active",
                                  "Visible",       "Initial Value",
                                  "Checked Bitmap File", "Unchecked Bitmap File",
                                  "Bitmap Color Depth 1", "Bitmap Color Depth 2"};
    const QVariantList values = {"CHECKBOX_1", 0,      0,       14,    14,    "CHECKBOX_STYLE_0", "TRUE",
                                 "TRUE",       "TRUE", "FALSE", false, false, "4 Bit",            "4 Bit"};
    // Kind 2 marks the two bitmap file rows, which hold false and open a file dialog when set to
    // true, as the row test shows.
    const int kinds[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1};
    for (int row = 1; row <= 14; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.Caption(row), captions[row - 1]);
        EXPECT_EQ(list.EditKindOf(row).toInt(), kinds[row - 1]);
        EXPECT_EQ(list.Value(row), values[row - 1]);
    }
    PossiblePropertyList choices;
    ASSERT_TRUE(GetPossiblePropertyValues(ObjType::Checkbox, choices));
    // Index r of the choices serves row r: 6 is the style, 10 Initial Value, and 13 and 14 the
    // depths. The file rows 11 and 12 and Height (5) offer nothing.
    ASSERT_EQ(choices.size(), 15);
    EXPECT_EQ(choices[6], WordList{"CHECKBOX_STYLE_0"});
    EXPECT_EQ(choices[10], (WordList{"TRUE", "FALSE"}));
    EXPECT_EQ(choices[13], (WordList{"4 Bit", "2 Bit"}));
    EXPECT_EQ(choices[14], (WordList{"4 Bit", "2 Bit"}));
    EXPECT_TRUE(choices[11].isEmpty() && choices[12].isEmpty() && choices[5].isEmpty());
    // Any word reads as style 0, and only style 0 has a word.
    EXPECT_EQ(CheckboxStyleFromText("anything"), 0);
    EXPECT_EQ(CheckboxStyleToText(0), "CHECKBOX_STYLE_0");
    EXPECT_EQ(CheckboxStyleToText(1), "");
}

TEST_F(CheckboxTest, BothPicturesAreOneSizeAndNoLargerThanTheScreen) {
    checkbox->SetKiroBitmap1File(Bmp(20, 12));
    // The first picture sizes the object, here 20 by 12, and the resize is reported before the
    // picture change.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {20, 12}}, {"PicChanged", {}}}));
    EXPECT_EQ(Bounds(*checkbox), (QVector<int>{0, 0, 20, 12}));
    // The bitmap width and height properties keep their design value 10; they are not taken from
    // the picture.
    EXPECT_EQ(checkbox->KiroBitmap1Width(), 10);  // design values, not the picture's
    EXPECT_EQ(checkbox->KiroBitmap1Height(), 10);
    EXPECT_FALSE(checkbox->CheckedBitmapShown());  // unchecked: the "Off" picture shows

    holder.events.clear();
    checkbox->SetKiroBitmap2File(Bmp(20, 12, "off"));
    EXPECT_EQ(checkbox->KiroBitmap2File(), "off20x12.bmp");
    EXPECT_EQ(TakeEventNames(), (QStringList{"Resized", "PicChanged"}));

    struct Case {
        QString file;
        const char* shown;  // "" when refused silently
    };
    // Each refusal is tried against the 20 by 12 pair already held. A file that is not a picture
    // is refused with no message.
    const Case refused[] = {
        {Bmp(16, 16), "[CHECKBOX_1] Both bitmaps must be the same size."},
        {Bmp(161, 12), "[CHECKBOX_1] This bitmap is larger than 160 in one of its dimensions.  The bitmap must be "
                       "less than 160 pixels in width and height."},
        {QStringLiteral("nothere.bmp"), "[CHECKBOX_1] Bitmap not found"},
        {NotAPicture(), ""},
    };
    // After each refusal, the file name, the bounds and the holder's events are as before.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.file.toStdString());
        checkbox->SetKiroBitmap2File(c.file);
        EXPECT_EQ(Shown(), c.shown[0] ? QStringList{c.shown} : QStringList());
        EXPECT_EQ(checkbox->KiroBitmap2File(), "off20x12.bmp");
        EXPECT_EQ(Bounds(*checkbox), (QVector<int>{0, 0, 20, 12}));
        EXPECT_TRUE(holder.events.empty());
    }

    // Without the other picture, one of 160 pixels is taken; 161 is not.
    auto fresh = Make<ctlKiroCheckbox>(ObjType::Checkbox, "WIDE");
    fresh->SetKiroBitmap2File(Bmp(160, 5));
    EXPECT_EQ(fresh->KiroWidth(), 160);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CheckboxTest, TheValuePicksThePictureShown) {
    checkbox->SetKiroBitmap1File(Bmp(9, 9, "on"));
    checkbox->SetKiroBitmap2File(Bmp(9, 9, "off"));
    checkbox->SetKiroControlValue(true);
    EXPECT_TRUE(checkbox->CheckedBitmapShown());
    EXPECT_EQ(checkbox->KiroControlValueWord(), "TRUE");
    checkbox->SetKiroControlValue(false);
    EXPECT_FALSE(checkbox->CheckedBitmapShown());
    // The image box is the picture's size in himetric divided by 26.5 and multiplied by Scale();
    // for 9 pixels that is Scale() × PixelsToHimetric(9) / 26.5.
    EXPECT_DOUBLE_EQ(checkbox->ImageSize(2).width(), checkbox->Scale() * plat::PixelsToHimetric(9) / 26.5);

    // The empty name removes a picture; its image box and the object keep their size.
    holder.events.clear();
    // An empty name removes the picture but not its image box, and the object stays 9 wide. Only
    // PicChanged is reported.
    checkbox->SetKiroBitmap2File(QString());
    EXPECT_FALSE(checkbox->HasPicture(2));
    EXPECT_GT(checkbox->ImageSize(2).width(), 0);
    EXPECT_EQ(checkbox->KiroWidth(), 9);
    EXPECT_EQ(TakeEventNames(), QStringList{"PicChanged"});
    // With the other picture gone, a picture of another size is taken.
    checkbox->SetKiroBitmap2File(Bmp(5, 5));
    EXPECT_EQ(checkbox->KiroBitmap2File(), "");
    EXPECT_EQ(Shown(), QStringList{"[CHECKBOX_1] Both bitmaps must be the same size."});
    checkbox->SetKiroBitmap1File(QString());
    // With both pictures gone, nothing holds the size, so 5 by 5 is taken.
    checkbox->SetKiroBitmap2File(Bmp(5, 5));
    EXPECT_EQ(checkbox->KiroWidth(), 5);
}

TEST_F(CheckboxTest, TheMenuAndTheMouse) {
    QTemporaryDir other;
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = QDir(other.path()).filePath("on.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));

    QGraphicsScene scene;
    scene.addItem(checkbox.get());
    // The stubs answer in queue order: menu item 0, Set On Bitmap, then the queued path for its
    // file dialog.
    platform.ui.popupChoices.push_back(0);
    platform.ui.filePaths.push_back(path);
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {40, 50});
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    // Five items in this order; the numbers queued in popupChoices index into this list.
    EXPECT_EQ(platform.ui.popups[0], (QStringList{"Set On Bitmap", "Set Off Bitmap", "Remove On Bitmap",
                                                  "Remove Off bitmap", "Set Related Checkboxes..."}));
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.ui.fileDialogs[0].filter, "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(checkbox->KiroBitmap1File(), path);
    EXPECT_EQ(TakeEventNames(), (QStringList{"Resized", "PicChanged"}));
    // The release that follows the menu's press is reported.
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMouseRelease, Qt::RightButton, {40, 50});
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseUp", {2, 0, 40, 50}}}));
    holder.events.clear();

    // The two Remove items do nothing; cancelling a Set dialog removes the picture.
    for (int item : {2, 3}) {
        // Items 2 and 3 are the two Remove entries; neither changes the picture or reports
        // anything.
        platform.ui.popupChoices.push_back(item);
        SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {1, 1});
    }
    EXPECT_EQ(checkbox->KiroBitmap1File(), path);
    EXPECT_TRUE(holder.events.empty());
    // Set On Bitmap again with no path queued, so its file dialog answers as cancelled and the
    // picture is removed; the width stays 12.
    platform.ui.popupChoices.push_back(0);
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {1, 1});
    EXPECT_EQ(checkbox->KiroBitmap1File(), "");
    EXPECT_FALSE(checkbox->HasPicture(1));
    EXPECT_EQ(checkbox->KiroWidth(), 12);
    EXPECT_EQ(TakeEventNames(), QStringList{"PicChanged"});

    // "Set Related Checkboxes..." asks the checkbox's form; without one, nothing.
    ctlKiroForm* opened = nullptr;
    // The opener records which form it was given instead of showing the editor.
    ctlKiroForm::SetCheckboxEditorOpener([&opened](ctlKiroForm& form) { opened = &form; });
    platform.ui.popupChoices.push_back(4);
    // The checkbox has no ParentForm yet, so choosing item 4 calls no opener.
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMousePress, Qt::RightButton, {1, 1});
    EXPECT_EQ(opened, nullptr);
    ctlKiroForm form;
    checkbox->ParentForm = &form;
    // With a form set, the command hands that same form to the opener.
    checkbox->RelatedCheckboxesCommand();
    EXPECT_EQ(opened, &form);
    checkbox->ParentForm = nullptr;
    RegisterBuiltKinds();  // the editor's own opener again

    // Left presses and moves are reported as received; moves leave the pointer.
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMousePress, Qt::LeftButton, {7, 8});
    SendMouse(scene, checkbox.get(), QEvent::GraphicsSceneMouseMove, Qt::LeftButton, {9, 10});
    // Left presses and moves reach the holder with their coordinates unchanged.
    EXPECT_EQ(holder.events, (std::vector<Event>{{"MouseDown", {1, 0, 7, 8}}, {"MouseMove", {1, 0, 9, 10}}}));
    scene.removeItem(checkbox.get());
}

TEST_F(CheckboxTest, SettersKeepTheirRanges) {
    // Setting the position moves both pictures with it, so x 30 and y 31 reach all four bitmap
    // coordinates.
    checkbox->SetKiroBoundsX(30);
    checkbox->SetKiroBoundsY(31);
    EXPECT_EQ((QVector<int>{checkbox->KiroBitmap1X(), checkbox->KiroBitmap2X(), checkbox->KiroBitmap1Y(),
                            checkbox->KiroBitmap2Y()}),
              (QVector<int>{30, 30, 31, 31}));
    struct Case {
        std::function<void()> set;
        const char* shown;
    };
    // The bounds take 0 to 159, the group id 0 to 32767, and picture sizes up to 160. The
    // picture-size setters and SetKiroWidth name no property in their message.
    const Case refused[] = {
        {[&] { checkbox->SetKiroBoundsX(160); }, "[KiroBoundsX] Invalid value"},
        {[&] { checkbox->SetKiroBoundsY(-1); }, "[KiroBoundsY] Invalid value"},
        {[&] { checkbox->SetKiroGroupID(-1); }, "[KiroGroupID] Invalid checkbox group ID"},
        {[&] { checkbox->SetKiroGroupID(32768); }, "[KiroGroupID] Invalid checkbox group ID"},
        {[&] { checkbox->SetKiroBitmap1Width(161); }, "[] Invalid value"},
        {[&] { checkbox->SetKiroBitmap2Height(-1); }, "[] Invalid value"},
        {[&] { checkbox->SetKiroWidth(161); }, "[] Invalid value"},
    };
    for (const Case& c : refused) {
        c.set();
        EXPECT_EQ(Shown(), QStringList{c.shown});
    }
    // The refused values left the earlier positions and the group id untouched.
    EXPECT_EQ(checkbox->KiroBitmap1X(), 30);
    EXPECT_EQ(checkbox->KiroBitmap2Y(), 31);
    EXPECT_EQ(checkbox->KiroGroupID(), 0);
    // Both ends of the group range are taken.
    checkbox->SetKiroGroupID(0);
    checkbox->SetKiroGroupID(32767);
    EXPECT_EQ(checkbox->KiroGroupID(), 32767);
    // A depth of 3 is ignored without a message, while 2 is taken.
    checkbox->SetKiroBitmap1Depth(3);
    EXPECT_EQ(checkbox->KiroBitmap1Depth(), 4);
    checkbox->SetKiroBitmap2Depth(2);
    EXPECT_EQ(checkbox->KiroBitmap2Depth(), 2);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CheckboxTest, PropertyRowsAndTheirRefusals) {
    // A list of 13 or 15 rows is refused with no message.
    for (int rows : {13, 15}) {
        PropertyList wrong(3, rows);
        EXPECT_FALSE(checkbox->SetPropertyList(wrong));
    }
    EXPECT_TRUE(Shown().isEmpty());

    checkbox->SetKiroBoundsX(10);
    // x 20 reports a move to (20, 0).
    ASSERT_TRUE(Edit(*checkbox, {{2, 20}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Moved", {20, 0}}}));
    holder.events.clear();
    // Each position row reports its own move, so two rows give two events.
    ASSERT_TRUE(Edit(*checkbox, {{2, 21}, {3, 5}}));
    EXPECT_EQ(TakeEventNames(), (QStringList{"Moved", "Moved"}));

    // Height before width, each with the other dimension as it then stands.
    holder.sizeWindowOnResized = false;
    // Height is applied before width. With the holder not sizing the window, the height of 40 does
    // not stay, so the second event carries height 14, not 40.
    ASSERT_TRUE(Edit(*checkbox, {{4, 30}, {5, 40}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {14, 40}}, {"Resized", {30, 14}}}));
    holder.events.clear();
    // Both values are refused, and the messages come in the order the rows are applied: height
    // first, then width.
    ASSERT_TRUE(Edit(*checkbox, {{5, 161}, {4, -1}}));
    EXPECT_EQ(Shown(), (QStringList{"[KiroHeight] Invalid height value", "[KiroWidth] Invalid width value"}));
    // Height 160 is the largest value taken. A width that is not a number is dropped, leaving one
    // resize.
    ASSERT_TRUE(Edit(*checkbox, {{5, 160}, {4, "wide"}}));
    EXPECT_EQ(holder.events, (std::vector<Event>{{"Resized", {14, 160}}}));
    holder.sizeWindowOnResized = true;

    // The value row turns the value only when it differs from the word shown.
    ASSERT_TRUE(Edit(*checkbox, {{10, "true"}, {13, "2 bit"}, {14, "2 Bit"}, {6, "X"}, {7, "FALSE"}}));
    EXPECT_TRUE(checkbox->KiroControlValue());
    EXPECT_TRUE(checkbox->CheckedBitmapShown());
    EXPECT_EQ(checkbox->KiroBitmap1Depth(), 4);
    EXPECT_EQ(checkbox->KiroBitmap2Depth(), 2);
    EXPECT_EQ(checkbox->KiroControlSubTypeWord(), "CHECKBOX_STYLE_0");
    EXPECT_FALSE(checkbox->KiroEnable());

    // Names: one in use is refused, one that is not a name passes silently.
    holder.takenNames << "TAKEN";
    // A name already in use is refused with a message that names no property.
    ASSERT_TRUE(Edit(*checkbox, {{1, "TAKEN"}}));
    EXPECT_EQ(Shown(), QStringList{"[] Object name must be unique"});
    // "1st" is refused silently and the old name stays.
    ASSERT_TRUE(Edit(*checkbox, {{1, "1st"}}));
    EXPECT_EQ(checkbox->KiroName(), "CHECKBOX_1");
    EXPECT_TRUE(Shown().isEmpty());

    // A button row opens its file dialog and applies nothing else.
    platform.ui.filePaths.push_back(QDir(dir.path()).filePath(Bmp(6, 7)));
    // Setting file row 12 to true opens the Off picture's dialog; the name row in the same edit is
    // not applied.
    ASSERT_TRUE(Edit(*checkbox, {{1, "NEWNAME"}, {12, true}}));
    EXPECT_EQ(checkbox->KiroBitmap2File(), QDir(dir.path()).filePath("pic6x7.bmp"));
    EXPECT_EQ(checkbox->KiroName(), "CHECKBOX_1");
    platform.ui.filePaths.push_back(QDir(dir.path()).filePath("pic6x7.bmp"));
    // Row 11 does the same for the On picture.
    ASSERT_TRUE(Edit(*checkbox, {{11, true}}));
    EXPECT_EQ(checkbox->KiroBitmap1File(), QDir(dir.path()).filePath("pic6x7.bmp"));
}

TEST_F(CheckboxTest, TheTailWritesBothPictureGroups) {
    checkbox->SetKiroBoundsX(20);
    checkbox->SetKiroBoundsY(30);
    const QStringList head = {"~F8", "//Checkbox specific properties", "(U)CONTROL_ADD.GROUP_ID=0", "// ON or OFF",
                              "(BO)CONTROL_ADD.CONTROL_VALUE=FALSE"};
    // With no picture, the group writes the kNone line and names form.bmp at four bits in the
    // picture's place.
    const QStringList blank = {kNone, "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,form.bmp"};
    // The head's 5 lines, two groups of 8, "~F9" and "#END_CONTROL" make 23 lines. A group's
    // coordinates come from the position, 20 and 30, and its size from the design values 10 and
    // 10.
    const QStringList expected =
        head + Group(20, 30, 10, 10, blank) + QStringList{"~F9"} + Group(20, 30, 10, 10, blank) + QStringList{"#END_CONTROL"};
    EXPECT_EQ(Tail(), expected);
    EXPECT_EQ(Tail().size(), 23);

    // A two-bit "On" picture from another folder is written by its name alone.
    QTemporaryDir other;
    QImage image(11, 11, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = QDir(other.path()).filePath("tick.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    checkbox->SetKiroBitmap1File(path);
    checkbox->SetKiroBitmap1Depth(2);
    checkbox->SetKiroGroupID(3);
    checkbox->SetKiroControlValue(true);
    QStringList lines = Tail();
    EXPECT_EQ(lines.mid(2, 3), (QStringList{"(U)CONTROL_ADD.GROUP_ID=3", "// ON or OFF",
                                            "(BO)CONTROL_ADD.CONTROL_VALUE=TRUE"}));
    // The first group starts after the five head lines. It holds six geometry lines and the file
    // line, with no comment above it since the file exists. The depth 2 gives Q_TWO_BIT, and the
    // folder is dropped from the name.
    EXPECT_EQ(lines.mid(5, 7), Group(20, 30, 10, 10, {"(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,tick.bmp"}));
    ASSERT_TRUE(QFile::remove(path));
    lines = Tail();
    // Once the file is deleted, the kMissing line appears above the file line, at 5 + 6 = 11.
    EXPECT_EQ(lines.mid(11, 2), (QStringList{kMissing, "(P)CONTROL_BITMAP.FILE=Q_TWO_BIT,tick.bmp"}));

    QStringList block;
    ASSERT_TRUE(checkbox->ReturnResourceFileText(block));
    EXPECT_TRUE(block.contains("(B)CONTROL_STYLE=CHECKBOX"));
    EXPECT_TRUE(block.contains("//CHECKBOX_STYLE_0,CHECKBOX_STYLE_1,CHECKBOX_STYLE_2, ..."));
    // The block opens with the name banner as its third line.
    EXPECT_EQ(block.at(2), "//----------- CHECKBOX_1 ---------------------");
}

TEST_F(CheckboxTest, LoadedValuesGiveTheValueAndThePictures) {
    const QString on = Bmp(20, 12, "on");
    const QString off = Bmp(20, 12, "off");
    // The pictures' 20 by 12 overrides the width and height 30 given in the values. The groups' x
    // and y (1, 2 and 3, 4) are ignored, but their widths and heights become the design values.
    // "true" in lower case sets the value.
    ASSERT_TRUE(checkbox->SetFromResText(Values(30, 30, 5, "true", {1, 2, 20, 13, on}, {3, 4, 8, 9, off}, 2, 4)));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(checkbox->KiroName(), "CB_3");
    EXPECT_EQ(Bounds(*checkbox), (QVector<int>{20, 30, 20, 12}));  // the pictures' size, after the bounds
    EXPECT_EQ(checkbox->KiroBitmap1X(), 20);                         // x and y follow the position
    EXPECT_EQ(checkbox->KiroBitmap2Y(), 30);
    EXPECT_EQ(checkbox->KiroBitmap1Width(), 20);
    EXPECT_EQ(checkbox->KiroBitmap1Height(), 13);
    EXPECT_EQ(checkbox->KiroBitmap2Width(), 8);
    EXPECT_EQ(checkbox->KiroGroupID(), 5);
    EXPECT_TRUE(checkbox->KiroControlValue());
    EXPECT_TRUE(checkbox->CheckedBitmapShown());
    EXPECT_EQ(checkbox->KiroBitmap1File(), on);
    EXPECT_EQ(checkbox->KiroBitmap2File(), off);
    EXPECT_EQ(checkbox->KiroBitmap1Depth(), 2);
    EXPECT_EQ(checkbox->KiroTextAlignmentWord(), "CENTRE");
    EXPECT_EQ(checkbox->KiroControlSubTypeWord(), "CHECKBOX_STYLE_0");
    EXPECT_FALSE(checkbox->KiroActive());
    // Each picture reports a resize and a picture change, then the position and size from the head
    // are reported.
    EXPECT_EQ(TakeEventNames(),
              (QStringList{"Resized", "PicChanged", "Resized", "PicChanged", "Moved", "Resized"}));

    // ON, OFF and an empty word all give false; only TRUE, matched in any case as "true" above
    // shows, reads as checked.
    for (const char* word : {"TRUE", "FALSE", "ON", "OFF", ""}) {
        auto fresh = Make<ctlKiroCheckbox>(ObjType::Checkbox, "X");
        ASSERT_TRUE(fresh->SetFromResText(Values(14, 14, 0, word, {0, 0, 10, 10, ""}, {0, 0, 10, 10, ""})));
        EXPECT_EQ(fresh->KiroControlValue(), QString(word) == "TRUE") << word;
    }
    // A group id of −1 is refused by its setter, the load goes on, and the id stays 0.
    auto refused = Make<ctlKiroCheckbox>(ObjType::Checkbox, "X");
    ASSERT_TRUE(refused->SetFromResText(Values(14, 14, -1, "FALSE", {0, 0, 10, 10, ""}, {0, 0, 10, 10, ""})));
    EXPECT_EQ(refused->KiroGroupID(), 0);
    EXPECT_EQ(Shown(), QStringList{"[KiroGroupID] Invalid checkbox group ID"});
}

TEST_F(CheckboxTest, MissingPicturesKeepTheirNamesButThePlaceholderMeansNone) {
    // form.bmp is the name written for no picture, so both file names end up empty even though a
    // not-found message is shown for each.
    ASSERT_TRUE(checkbox->SetFromResText(
        Values(14, 14, 0, "FALSE", {0, 0, 10, 10, "form.bmp"}, {0, 0, 10, 10, "form.bmp"})));
    EXPECT_EQ(Shown(), (QStringList{"[CB_3] Bitmap not found", "[CB_3] Bitmap not found"}));
    EXPECT_EQ(checkbox->KiroBitmap1File(), "");
    EXPECT_EQ(checkbox->KiroBitmap2File(), "");

    // A name kept without its file holds the other picture to no size.
    const QString off = Bmp(20, 12, "off");
    auto kept = Make<ctlKiroCheckbox>(ObjType::Checkbox, "K");
    // The missing On file keeps its name but has no picture, so the Off picture alone sets the
    // size to 20 by 12. The message carries CB_3, the name just loaded.
    ASSERT_TRUE(kept->SetFromResText(Values(14, 14, 0, "TRUE", {0, 0, 10, 10, "gone.bmp"}, {0, 0, 10, 10, off})));
    EXPECT_EQ(Shown(), QStringList{"[CB_3] Bitmap not found"});
    EXPECT_EQ(kept->KiroBitmap1File(), "gone.bmp");
    EXPECT_FALSE(kept->HasPicture(1));
    EXPECT_EQ(kept->KiroBitmap2File(), off);
    EXPECT_EQ(Bounds(*kept), (QVector<int>{20, 30, 20, 12}));
    QStringList lines;
    ASSERT_TRUE(kept->ReturnResourceFileText(lines));
    // Past "~F8" come five head lines and six geometry lines, so offset 11 lands on the first
    // group's picture lines.
    EXPECT_EQ(lines.mid(lines.indexOf("~F8") + 11, 2),
              (QStringList{kMissing, "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,gone.bmp"}));
}

TEST_F(CheckboxTest, ValuesOfAnotherShapeOrThatDoNotConvertAreRefused) {
    const QVariantList good = Values(14, 14, 0, "FALSE", {0, 0, 10, 10, ""}, {0, 0, 10, 10, ""});
    QVariantList shortPicture = good;
    shortPicture[8] = QVariantList{0, 0, 10, 10};
    // Ten entries, twelve entries, or an On group without its file are refused silently, and the
    // name X stays.
    for (const QVariantList& values : {good.mid(0, 10), good + QVariantList{4}, shortPicture}) {
        auto fresh = Make<ctlKiroCheckbox>(ObjType::Checkbox, "X");
        EXPECT_FALSE(fresh->SetFromResText(values));
        EXPECT_EQ(fresh->KiroName(), "X");
    }
    EXPECT_TRUE(Shown().isEmpty());

    // Each list has the right shape but a value that does not convert: the pair replaced by a
    // plain number, a width "ten", or a depth "four". Each fails with the generic error.
    QVariantList noGroup = good;
    noGroup[6] = 5;
    QVariantList wordWidth = good;
    wordWidth[7] = QVariantList{0, 0, "ten", 10, ""};
    QVariantList wordDepth = good;
    wordDepth[10] = "four";
    for (const QVariantList& values : {noGroup, wordWidth, wordDepth}) {
        auto fresh = Make<ctlKiroCheckbox>(ObjType::Checkbox, "X");
        EXPECT_FALSE(fresh->SetFromResText(values));
        EXPECT_EQ(Shown(), QStringList{"[Checkbox - SetFromResText] Error"});
    }
}

TEST_F(CheckboxTest, TheCopyCarriesEveryDesignProperty) {
    checkbox->SetKiroBoundsX(40);
    checkbox->SetKiroBoundsY(50);
    checkbox->SetKiroRelatedTableID(4);
    checkbox->SetKiroControlText(QStringLiteral("Copy me"));
    checkbox->SetKiroTextAlignment(2);
    checkbox->SetKiroActive(false);
    checkbox->SetKiroBitmap1File(Bmp(15, 15, "on"));
    checkbox->SetKiroBitmap2File(Bmp(15, 15, "off"));
    checkbox->SetKiroBitmap1Width(3);
    checkbox->SetKiroBitmap2Height(4);
    checkbox->SetKiroControlValue(true);
    checkbox->SetKiroGroupID(7);
    checkbox->SetKiroBitmap1Depth(2);
    ctlKiroForm form;
    checkbox->ParentForm = &form;

    auto target = Make<ctlKiroCheckbox>(ObjType::Checkbox, "TARGET");
    holder.events.clear();
    // copyProperties copies from the source into the target. The pictures come as the source holds
    // them, so no resize or picture change is reported, and the name is not copied.
    ASSERT_TRUE(FindKind(ObjType::Checkbox)->copyProperties(*checkbox, *target));
    // The pictures come as the source holds them: nothing is read or reported.
    EXPECT_EQ(TakeEventNames(), QStringList());
    EXPECT_EQ(target->KiroName(), "TARGET");
    QStringList written, copied;
    ASSERT_TRUE(checkbox->ReturnResourceFileText(written));
    // The names are made equal so that the two written blocks must match line for line.
    target->SetKiroName(checkbox->KiroName());
    ASSERT_TRUE(target->ReturnResourceFileText(copied));
    EXPECT_EQ(copied, written);
    EXPECT_TRUE(target->CheckedBitmapShown());
    EXPECT_EQ(target->ParentForm, &form);
    EXPECT_EQ(target->KiroRelatedTableID(), 4);
    EXPECT_TRUE(Shown().isEmpty());
    // Both pointers are cleared before the local form goes out of scope.
    checkbox->ParentForm = target->ParentForm = nullptr;
}

}  // namespace
