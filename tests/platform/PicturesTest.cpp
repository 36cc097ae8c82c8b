/*
 * Checks plat::LoadPicture. A BMP gives its pixel size and its size in HIMETRIC. A missing or
 * empty name gives a null picture. A name that is no regular file gives a null picture and one
 * message naming it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/Pictures.h"
#include "support/PlatformRecorder.h"

namespace {

TEST(Pictures, BmpSizeInHimetric)
{
    QTemporaryDir dir;
    QImage image(12, 160, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = dir.filePath("pic.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    const plat::Picture picture = plat::LoadPicture(path);
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.image.size(), QSize(12, 160));
    // At 96 pixels per inch (PixelsToHimetric(96) is 2540): 12 × 2540 / 96 = 317.5, rounded to
    // 318; 160 × 2540 / 96 = 4233.33, rounded to 4233.
    EXPECT_EQ(picture.widthHimetric, 318);    // 317.5 rounds up
    EXPECT_EQ(picture.heightHimetric, 4233);  // 4233.33
}

TEST(Pictures, UnreadableFilesGiveANullPicture)
{
    QTemporaryDir dir;
    EXPECT_TRUE(plat::LoadPicture(dir.filePath("none.bmp")).IsNull());
    EXPECT_TRUE(plat::LoadPicture("").IsNull());
    EXPECT_EQ(plat::PixelsToHimetric(0), 0);
    EXPECT_EQ(plat::PixelsToHimetric(96), 2540);
}

// A name that is no regular file is refused at once, with a message naming
// it: a pipe would block for good and a device would be read without end.
TEST(Pictures, OnlyRegularFilesAreRead)
{
    // The recorder catches messages in platform.ui; they are cleared before each path so exactly
    // one message is compared.
    test::ScopedPlatform platform;
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(dir.filePath("pic.bmp"), "BMP"));
    ASSERT_TRUE(QFile::link(dir.filePath("pic.bmp"), dir.filePath("link.bmp")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));

    // A link is followed to the regular file it names and loads as that 4 by 4 picture.
    EXPECT_EQ(plat::LoadPicture(dir.filePath("link.bmp")).image.size(), QSize(4, 4));
    for (const QString& path : {dir.filePath("pipe.bmp"), QStringLiteral("/dev/zero"), dir.filePath("folder.bmp")}) {
        SCOPED_TRACE(path.toStdString());
        platform.ui.messages.clear();
        EXPECT_TRUE(plat::LoadPicture(path).IsNull());
        EXPECT_EQ(platform.ui.MessageTexts(),
                  QStringList{"Could not open " + path +
                              ":  it is not a regular file (a folder, a device or a pipe cannot be opened)"});
    }
}

}  // namespace
