// Repeat buttons and checkboxes on the design surface: drawn with the mouse,
// given pictures the surface keeps on the screen, related through the
// Checkbox Editor from a checkbox's menu, and deleted.

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "../surface/SurfaceFixture.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/controls/frmCheckbox.h"
#include "platform/Paths.h"

using namespace surface_test;

namespace {

class PictureControlsOnSurface : public SurfaceTest {
protected:
    // Pictures are saved in dir, so it becomes the working folder and the bare names returned by
    // Bmp resolve there. Each test then starts with form 1 and an empty event list.
    void SetUp() override {
        SurfaceTest::SetUp();
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
        DrawForm();
        TakeEvents();
    }
    void TearDown() override {
        // Closes an editor left open by a failed test, so it cannot hold a window disabled.
        if (frmCheckbox* editor = frmCheckbox::OpenEditor()) editor->reject();
        // Clears the dialog parent, which in one test is a local widget that no longer exists once
        // the test ends.
        plat::SetDialogParent(nullptr);
        plat::SetWorkingFolder(savedFolder);
    }

    // Counts from 1 and gives a null pointer when no such object exists, which the tests check
    // before use.
    ctlKiroRepeatButton* RepeatButton(int index) const {
        return static_cast<ctlKiroRepeatButton*>(Object(ObjType::RepeatButton, index));
    }
    ctlKiroCheckbox* Checkbox(int index) const {
        return static_cast<ctlKiroCheckbox*>(Object(ObjType::Checkbox, index));
    }
    QString Bmp(int width, int height) {
        // The name depends only on the size, so two pictures of one size share a file; the
        // checkbox test relies on this.
        const QString name = QStringLiteral("p%1x%2.bmp").arg(width).arg(height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(dir.filePath(name), "BMP"));
        return name;
    }
    // The top-left corner of an object on the surface, in twips, nudged inside it.
    static QPoint Inside(const ctlKiroObject* object) {
        // Moves each coordinate 45 twips inward and onto a multiple of 15, so the press lands
        // inside the object instead of on its edge.
        return {15 * qRound((object->Left() + 45) / 15), 15 * qRound((object->Top() + 45) / 15)};
    }

    QTemporaryDir dir;
    QString savedFolder;
};

TEST_F(PictureControlsOnSurface, DrawnRepeatButtonsAndCheckboxesStandAtTheBandsCorner) {
    // Drawn from the lower right to the upper left: the band's top-left corner counts.
    Draw(ObjType::RepeatButton, Near(20, 20), Near(10, 10));
    ctlKiroRepeatButton* button = RepeatButton(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->KiroName(), "REPEATBUTTON_1");
    EXPECT_EQ(button->pos(), QPointF(G(10), G(10)));
    // A repeat button keeps 33 by 33 whatever band was drawn, and its picture rectangle starts at
    // its own corner.
    EXPECT_EQ(button->KiroWidth(), 33);
    EXPECT_EQ(button->KiroHeight(), 33);
    EXPECT_EQ(button->KiroBitmapX(), button->KiroBoundsX());
    EXPECT_EQ(button->KiroBitmapY(), button->KiroBoundsY());
    EXPECT_EQ(button->KiroBitmapWidth(), 10);
    EXPECT_EQ(button->ParentForm, Form(1));
    EXPECT_EQ(TakeEvents(), (QStringList{"MouseDown(1)", "CreatedObject(13,REPEATBUTTON_1)", "MouseUp(1)"}));

    Draw(ObjType::Checkbox, Near(30, 5), Near(40, 25));
    ctlKiroCheckbox* checkbox = Checkbox(1);
    ASSERT_NE(checkbox, nullptr);
    EXPECT_EQ(checkbox->KiroName(), "CHECKBOX_1");
    EXPECT_EQ(checkbox->pos(), QPointF(G(30), G(5)));
    EXPECT_EQ(checkbox->KiroWidth(), 14);
    EXPECT_EQ(checkbox->KiroHeight(), 14);
    EXPECT_EQ(checkbox->KiroTextAlignmentWord(), "LEFT");
    EXPECT_FALSE(checkbox->KiroControlValue());
    EXPECT_EQ(checkbox->KiroBitmap1X(), checkbox->KiroBoundsX());
    // The form's table holds one row more than it has checkboxes; with three checkboxes it has
    // four rows.
    EXPECT_EQ(Form(1)->RelatedCheckboxes().size(), 2) << "the form keeps a row for its checkbox";
    EXPECT_EQ(TakeEvents(), (QStringList{"MouseDown(1)", "CreatedObject(5,CHECKBOX_1)", "MouseUp(1)"}));
    EXPECT_TRUE(Messages().isEmpty());

    // Near the right edge a fixed-size object is moved back onto the screen.
    Draw(ObjType::Checkbox, Near(54, 54), Near(55, 55));
    EXPECT_EQ(Checkbox(2)->KiroBoundsX() + Checkbox(2)->KiroWidth(), 160);
    EXPECT_EQ(Checkbox(2)->KiroBoundsY() + Checkbox(2)->KiroHeight(), 160);
}

TEST_F(PictureControlsOnSurface, APictureIsCutToTheRoomLeftOnTheScreen) {
    Draw(ObjType::RepeatButton, Near(8, 8), Near(9, 9));
    ctlKiroRepeatButton* button = RepeatButton(1);
    ASSERT_NE(button, nullptr);
    PropertyList list;
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::RepeatButton, "REPEATBUTTON_1"));
    // Through the surface the 33-pixel button stops at 127, since 127 + 33 = 160.
    list.Value(2) = 130;
    ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::RepeatButton, "REPEATBUTTON_1", list));
    ASSERT_EQ(button->KiroBoundsX(), 127) << "the surface keeps the 33-pixel object on the screen";
    // Setting X directly places it at 130 unchecked, so only 30 pixels of room remain.
    button->SetKiroBoundsX(130);
    TakeEvents();

    // Chosen through the grid's button row: the picture is 40 by 20, the room 30.
    platform.ui.filePaths.push_back(dir.filePath(Bmp(40, 20)));
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::RepeatButton, "REPEATBUTTON_1"));
    list.Value(8) = true;
    ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::RepeatButton, "REPEATBUTTON_1", list));
    // Width 40 is cut to 160 - 130 = 30, and height 20 fits, so both the bounds and the picture
    // rectangle become 30 by 20.
    EXPECT_EQ(Bounds(button), (QVector<int>{130, button->KiroBoundsY(), 30, 20}));
    EXPECT_EQ((QVector<int>{button->KiroBitmapX(), button->KiroBitmapY(), button->KiroBitmapWidth(),
                            button->KiroBitmapHeight()}),
              (QVector<int>{130, button->KiroBoundsY(), 30, 20}));
    EXPECT_EQ(TakeEvents(),
              (QStringList{"ChangedObject(13,REPEATBUTTON_1)", "ChangedObject(13,REPEATBUTTON_1)"}));

    // A checkbox narrowed at the edge still takes a second picture of the first one's size.
    Draw(ObjType::Checkbox, Near(54, 30), Near(55, 31));
    ctlKiroCheckbox* checkbox = Checkbox(1);
    checkbox->SetKiroBitmap1File(Bmp(40, 20));
    ASSERT_LT(checkbox->KiroWidth(), 40);
    // The second picture has the first one's size, so it is taken even though the checkbox is
    // narrower than 40.
    checkbox->SetKiroBitmap2File(Bmp(40, 20));
    EXPECT_EQ(checkbox->KiroBitmap2File(), "p40x20.bmp");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PictureControlsOnSurface, TheCheckboxMenuOpensTheEditorOnItsFormsCheckboxes) {
    QWidget mainWindow;
    // The dialog parent stands in for the main window, so the test can see it disabled while the
    // editor is open.
    plat::SetDialogParent(&mainWindow);
    for (int i : {5, 15, 25}) Draw(ObjType::Checkbox, Near(i, 10), Near(i + 2, 12));
    TakeEvents();
    platform.ui.popupChoices.push_back(4);
    Press(Inside(Checkbox(2)), Qt::RightButton);
    Release(Inside(Checkbox(2)), Qt::RightButton);
    ASSERT_EQ(platform.ui.popups.size(), 1u);
    frmCheckbox* editor = frmCheckbox::OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(editor->objSource, Form(1));
    // The first checkbox is chosen, whichever checkbox's menu was used.
    EXPECT_EQ(editor->cmbCheckbox()->currentText(), "CHECKBOX_1");
    ASSERT_EQ(editor->lbCheckboxes()->count(), 2);
    // Item 1 of the list is CHECKBOX_3, so checking it relates checkboxes 1 and 3.
    editor->lbCheckboxes()->item(1)->setCheckState(Qt::Checked);
    editor->cmdOK()->click();
    EXPECT_TRUE(mainWindow.isEnabled());
    const RelatedCheckboxTable table = Form(1)->RelatedCheckboxes();
    ASSERT_EQ(table.size(), 4);
    // The relation is kept both ways, in row 1 column 3 and in row 3 column 1, while row 2 stays
    // unrelated to 1.
    EXPECT_TRUE(table[1].second.toList().value(3).toBool());
    EXPECT_TRUE(table[3].second.toList().value(1).toBool());
    EXPECT_FALSE(table[2].second.toList().value(1).toBool());
}

TEST_F(PictureControlsOnSurface, DeletingAnEarlierOneLeavesTheLastInItsPlaceWithItsPicture) {
    Draw(ObjType::RepeatButton, Near(5, 5), Near(6, 6));
    Draw(ObjType::RepeatButton, Near(20, 20), Near(21, 21));
    RepeatButton(2)->SetKiroBitmapFile(Bmp(12, 16));
    RepeatButton(2)->SetKiroBitmapDepth(2);
    const QVector<int> bounds = Bounds(RepeatButton(2));
    TakeEvents();
    // After the earlier one is deleted, the remaining button moves to index 1 but keeps its own
    // name, picture, depth and bounds.
    ASSERT_TRUE(screen.DeleteObject(ObjType::RepeatButton, "REPEATBUTTON_1", true));
    ASSERT_EQ(screen.Count(ObjType::RepeatButton), 1);
    ctlKiroRepeatButton* moved = RepeatButton(1);
    EXPECT_EQ(moved->KiroName(), "REPEATBUTTON_2");
    EXPECT_EQ(moved->KiroBitmapFile(), "p12x16.bmp");
    EXPECT_TRUE(moved->HasPicture());
    EXPECT_EQ(moved->KiroBitmapDepth(), 2);
    EXPECT_EQ(Bounds(moved), bounds);
}

}  // namespace
