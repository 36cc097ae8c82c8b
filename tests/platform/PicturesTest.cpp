#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "platform/Pictures.h"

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

}  // namespace
