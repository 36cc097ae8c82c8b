// A repeat button picture named by blanks is no picture.

#include "PicturesFixture.h"
#include "objects/controls/ctlKiroRepeatButton.h"

namespace {

using namespace pictures_test;

// A picture name of blanks removes the repeat button's picture, by either of
// its ways in, as it does the checkbox's.
TEST_F(PicturesInTheEditor, ANameOfBlanksRemovesTheRepeatButtonsPicture)
{
    // A real 10 by 8 picture in the working folder, so each blank name must clear a picture that
    // was actually shown.
    const QString picture = Picture(root.path(), QStringLiteral("pic.bmp"), 10, 8);
    struct Case {
        const char* way;
        std::function<void(ctlKiroRepeatButton&)> blank;
    };
    // The grid row's file dialog answers with three blanks; the command's dialog answers with two.
    const Case cases[] = {
        {"the grid's Bitmap File row", [&](ctlKiroRepeatButton&) { PressRow("Bitmap File", "   "); }},
        {"the Set Repeat-Button Bitmap command",
         [&](ctlKiroRepeatButton& button) {
             platform.ui.filePaths = {"  "};
             button.SetRepeatButtonBitmapCommand();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Menu("New");
        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        DrawBox(Tool::ToolRepeatButton, 20, 20, 30, 12);
        // Taken before the picture is set, so the same object is checked after each step.
        auto* button = Last<ctlKiroRepeatButton>(ObjType::RepeatButton);
        PressRow("Bitmap File", picture);
        ASSERT_TRUE(button->HasPicture());
        // Drops messages from drawing and the first picture, so only those caused by the blank
        // name are compared.
        Shown();
        c.blank(*button);
        EXPECT_EQ(Shown(), QStringList());
        EXPECT_FALSE(button->HasPicture());
        EXPECT_EQ(button->KiroBitmapFile(), "");
        // Blanks must not be taken as a path whose folder becomes the working folder.
        EXPECT_EQ(plat::WorkingFolder(), root.path()) << "blanks name no folder";
        SaveAs(root.filePath("blank.txt"));
        // With no picture, the saved line falls back to form.bmp under the "did not specify a
        // bitmap" comment.
        EXPECT_TRUE(Contents(root.filePath("blank.txt"))
                        .contains("//You did not specify a bitmap so this section has been left blank\r\n"
                                  "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,form.bmp\r\n"));
    }
}

}  // namespace
