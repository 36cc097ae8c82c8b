// Every kind that carries a picture takes one from a folder named in another
// script; only what the resource file can carry is written.

#include "PicturesFixture.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/ctlKiroTable.h"

namespace {

using namespace pictures_test;

// Each kind takes a picture from a folder named in Cyrillic letters, shows it,
// writes its name (the table cell, whose line carries a path, writes none it
// cannot carry), and opens again from a file beside the pictures.
TEST_F(PicturesInTheEditor, APictureInAFolderNamedInCyrillicIsTakenByEveryKind)
{
    const QString folder = root.filePath(QStringLiteral("Фото"));
    const QString picture = Picture(folder, QStringLiteral("pic.bmp"), 10, 8);
    const QString resource = QDir(folder).filePath(QStringLiteral("design.txt"));
    struct Case {
        const char* kind;
        std::function<void()> choose;
        std::function<bool()> shown;  // what the surface draws, read again after opening
        const char* line;
    };
    const auto form = [this] { return Last<ctlKiroForm>(ObjType::Form); };
    const std::vector<Case> cases = {
        {"form", [&] { PressRow("Form Bitmap", picture); },
         [&] { return !form()->FormBitmapPicture().isNull(); }, "(P)FORM_BITMAP.FILE=Q_FOUR_BIT,pic.bmp\r\n"},
        {"bitmap",
         [&] {
             DrawBox(Tool::ToolBitmap, 20, 20, 30, 30);
             PressRow("Bitmap 1 (Clicked)", picture);
         },
         [&] { return Last<ctlKiroBitmap>(ObjType::Bitmap)->HasPicture(1); },
         "(P)BITMAP1_BITMAP.FILE=Q_FOUR_BIT,pic.bmp\r\n"},
        {"repeat button",
         [&] {
             DrawBox(Tool::ToolRepeatButton, 20, 20, 30, 12);
             PressRow("Bitmap File", picture);
         },
         [&] { return Last<ctlKiroRepeatButton>(ObjType::RepeatButton)->HasPicture(); },
         "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,pic.bmp\r\n"},
        {"checkbox",
         [&] {
             DrawBox(Tool::ToolCheckbox, 20, 20, 14, 14);
             PressRow("Unchecked Bitmap File", picture);
         },
         [&] { return Last<ctlKiroCheckbox>(ObjType::Checkbox)->HasPicture(2); },
         "(P)CONTROL_BITMAP.FILE=Q_FOUR_BIT,pic.bmp\r\n"},
        {"scrollbar arrow",
         [&] {
             DrawBox(Tool::ToolScrollbar, 20, 20, 12, 60);
             PressRow("Up/Left Bitmap File", picture);
         },
         [&] { return Last<ctlKiroScrollbar>(ObjType::Scrollbar)->HasArrowPicture(1); },
         "(P)SCROLLBAR_ARROW1_BITMAP.FILE=Q_FOUR_BIT,pic.bmp\r\n"},
        // The table's line carries the whole short path, which the file
        // cannot carry here: it has no short form, and the line ends at the
        // comma under the "could not find" comment, as it opens again.
        {"table cell",
         [&] {
             DrawBox(Tool::ToolTable, 20, 20, 60, 40);
             Last<ctlKiroTable>(ObjType::Table)->SetKiroBitmapFile(picture);
         },
         [&] { return Last<ctlKiroTable>(ObjType::Table)->KiroBitmapWidth() == 10; },
         "(SH)TABLE_CELL_BITMAP.HEIGHT=8\r\n"
         "//Could not find this bitmap - make sure it is in the specified path before compiling\r\n"
         "(P)TABLE_CELL_BITMAP.FILE=Q_FOUR_BIT,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Menu("New");
        Draw(Tool::ToolForm, At(0, 0), At(160, 160));
        c.choose();
        EXPECT_EQ(Shown(), QStringList()) << "nothing refused";
        EXPECT_TRUE(c.shown());
        const QByteArray saved = RoundTrip(resource);
        EXPECT_TRUE(saved.contains(c.line)) << saved.toStdString();
        EXPECT_FALSE(saved.contains(root.path().toUtf8())) << "no folder is written";
        EXPECT_TRUE(c.shown()) << "opened again beside its pictures";
        Shown();
    }
    // A name that itself is not Latin-1 is still refused.
    Menu("New");
    Draw(Tool::ToolForm, At(0, 0), At(160, 160));
    DrawBox(Tool::ToolRepeatButton, 20, 20, 30, 12);
    Shown();
    PressRow("Bitmap File", Picture(folder, QStringLiteral("рис.bmp"), 10, 8));
    EXPECT_EQ(Shown(), QStringList{"Invalid value"});
    EXPECT_FALSE(Last<ctlKiroRepeatButton>(ObjType::RepeatButton)->HasPicture());
}

}  // namespace
