// The form bitmap: the setter's checks, the picture's size, and the
// "Set Properties" commands that choose and remove it.
#include "ObjectTestSupport.h"

#include <QFile>

using objtest::NewForm;

namespace {

// Expected text of the refusal raised when a path has a folder or file name longer than 8.3. The
// longfoldername case below compares against it word for word.
constexpr const char* kNotShortPath =
    "This file path is not in 8.3 format.  Please make sure all directory names and the filename don't have more "
    "than 8 chars each so that the resource compiler will be able to find the file.";

// Each test starts with a fresh short temporary folder holding pic.bmp (a 4 by 3 bitmap written by
// WriteBmp) and a new form registered with holder, so events and messages start empty.
class FormBitmap : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The folder comes from ShortTempDir, not a plain temporary folder, so that pic.bmp's own
        // path passes the 8.3 check that the longfoldername case fails.
        dir = objtest::ShortTempDir();
        ASSERT_TRUE(dir->isValid());
        picture = objtest::WriteBmp(dir->path(), "pic.bmp", 4, 3);
        form = NewForm(holder);
    }
    // Chooses "Set Form Bitmap..." from the right-button menu, answering the
    // file dialog with path ("" cancels).
    void ChooseFromMenu(int item, const QString& path = QString()) {
        // The form joins a scene only for the press so the right-button event reaches it. It is
        // removed before the scene is destroyed, because a QGraphicsScene deletes the items it
        // still holds and the unique_ptr also owns the form.
        QGraphicsScene scene;
        scene.addItem(form.get());
        // Answers are queued before the press because the menu and file dialog are answered during
        // it. Item 0 sets a bitmap and item 1 removes it; with no path queued, the dialog reads as
        // cancelled.
        platform.ui.popupChoices.push_back(item);
        if (!path.isEmpty()) platform.ui.filePaths.push_back(path);
        objtest::SendMouse(scene, *form, QEvent::GraphicsSceneMousePress, Qt::RightButton, {500, 500}, Qt::RightButton);
        scene.removeItem(form.get());
    }
    std::unique_ptr<QTemporaryDir> dir;
    QString picture;
    std::unique_ptr<ctlKiroForm> form;
};

TEST_F(FormBitmap, ChoosingABitmapLoadsItAndMovesTheWorkingFolder) {
    ChooseFromMenu(0, picture);
    ASSERT_EQ(platform.ui.fileDialogs.size(), 1u);
    const plat::FileDialogRequest& request = platform.ui.fileDialogs[0];
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Select Form Bitmap");
    EXPECT_EQ(request.defaultExt, "*.bmp");
    EXPECT_EQ(request.filter, "Bitmaps (*.bmp)|*.bmp");

    EXPECT_EQ(form->KiroBitmapFile(), picture);
    EXPECT_FALSE(form->FormBitmapPicture().isNull());
    EXPECT_EQ(plat::WorkingFolder(), dir->path());
    EXPECT_EQ(holder.Kinds(), QStringList{"PicChanged"});
    EXPECT_TRUE(Messages().isEmpty());
    // Shown at the picture's own size (HIMETRIC / 26.5 device pixels) until the next redraw.
    const double s = form->Scale();
    // The 4 by 3 bitmap is 106 by 79 HIMETRIC. 106 / 26.5 is 4 pixels and 79 / 26.5 is about 2.98,
    // each multiplied by the form's scale.
    EXPECT_NEAR(form->Parts().bitmap.width(), s * (106 / 26.5), 1e-9);
    EXPECT_NEAR(form->Parts().bitmap.height(), s * (79 / 26.5), 1e-9);
    // The width member keeps its default of 10 after loading. A redraw, here forced by setting the
    // style, sizes the bitmap from the members instead: 10 by 12 times the scale.
    EXPECT_EQ(form->KiroBitmapWidth(), 10) << "loading does not change the bitmap size members";
    form->SetKiroFormStyle(FormStyle::NORMAL);
    EXPECT_EQ(form->Parts().bitmap.size(), QSizeF(10 * s, 12 * s));
}

TEST_F(FormBitmap, BareNamesResolveInTheWorkingFolder) {
    plat::SetWorkingFolder(dir->path());
    // A name with no folder is looked up in the working folder, and the stored file name stays
    // exactly as given.
    form->SetKiroBitmapFile("pic.bmp");
    EXPECT_EQ(form->KiroBitmapFile(), "pic.bmp");
    EXPECT_FALSE(form->FormBitmapPicture().isNull());
    EXPECT_EQ(holder.Kinds(), QStringList{"PicChanged"});
}

TEST_F(FormBitmap, RefusedBitmapsKeepTheOldOne) {
    form->SetKiroBitmapFile(picture);
    const QString longFolder = dir->path() + "/longfoldername";
    QFile notAPicture(dir->path() + "/text.bmp");
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    // The cases are a missing file, a path with a long folder name, a file that is not a picture,
    // and a non-ASCII name. Two cases show messages with titles, one is refused silently, and the
    // first shows a message with an empty title. In every case no event is raised.
    const struct { QString path; QString message; QString title; } cases[] = {
        {dir->path() + "/absent.bmp", "Bitmap not found", ""},
        {objtest::WriteBmp(longFolder, "pic.bmp"), kNotShortPath, "Couldn't set bitmap"},
        {dir->path() + "/text.bmp", "", ""},
        {QString::fromUtf8("/tmp/\xe2\x82\xac.bmp"), "Invalid value", "KiroBitmapFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ClearMessages();
        holder.Clear();
        form->SetKiroBitmapFile(c.path);
        // Each refusal leaves the earlier bitmap, both its file name and its loaded picture.
        EXPECT_EQ(form->KiroBitmapFile(), picture);
        EXPECT_FALSE(form->FormBitmapPicture().isNull());
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Titles(), QStringList{c.title});
        }
        EXPECT_TRUE(holder.events.isEmpty());
    }
}

TEST_F(FormBitmap, RemoveRaisesPicChangedOnceAndCancelRemovesSilently) {
    form->SetKiroBitmapFile(picture);
    holder.Clear();
    ChooseFromMenu(1);
    EXPECT_TRUE(form->KiroBitmapFile().isEmpty());
    EXPECT_TRUE(form->FormBitmapPicture().isNull());
    EXPECT_EQ(holder.Kinds(), QStringList{"PicChanged"});

    form->SetKiroBitmapFile(picture);
    holder.Clear();
    // Cancelling the dialog after choosing "Set" still removes the bitmap, but raises no
    // PicChanged and shows no message, unlike the Remove item above.
    ChooseFromMenu(0);  // the dialog is cancelled
    EXPECT_TRUE(form->KiroBitmapFile().isEmpty());
    EXPECT_TRUE(holder.events.isEmpty());
    EXPECT_TRUE(platform.ui.messages.empty());
}

TEST_F(FormBitmap, NonBitmapDialogKeepsTheBitmapHidden) {
    form->SetKiroBitmapFile(picture);
    // The non-bitmap-dialog style hides the bitmap part but keeps the file name, so switching back
    // can show it again.
    form->SetKiroFormStyle(FormStyle::NON_BITMAP_DIALOG);
    EXPECT_FALSE(form->Parts().bitmapVisible);
    EXPECT_EQ(form->KiroBitmapFile(), picture);
}

}  // namespace
