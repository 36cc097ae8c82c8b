/*
 * Checks plat::GetShortPath and the working folder. GetShortPath gives back an existing path
 * unchanged when every component fits the 8.3 form and the whole stays under the length limit, and
 * an empty string otherwise. Bare names are looked up in the working folder, and that folder falls
 * back to the current folder when it is set empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Paths.h"

namespace {

// A temporary folder under a short path of our own making.
class ShortPaths : public ::testing::Test {
protected:
    // Each case below names one of these folders or empty files, so existence is never in question
    // except for "pics/none.bmp", which is refused for being missing.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"pics", "my.dir", "longfoldername", "a b"})
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        for (const char* file : {"pics/logo.bmp", "pics/longname1.bmp", "pics/a.bmpx", "pics/my.lo.bmp",
                                 "my.dir/logo", "longfoldername/a.bmp", "a b/a.bmp", "pics/.hidden"})
            Touch(file);
    }
    void Touch(const QString& relative)
    {
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir root;
};

TEST_F(ShortPaths, RelativePathsThatFitAreTheirOwnShortForm)
{
    // Relative to the current folder so that only our components are judged.
    const QString saved = QDir::currentPath();
    // Relative cases resolve under root, so only the components we made are judged; the saved
    // folder is restored after the loop.
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    const std::vector<std::pair<QString, bool>> cases = {
        {"pics/logo.bmp", true}, {"pics", true}, {"my.dir/logo", true}, {"./pics/logo.bmp", true},
        {"pics/longname1.bmp", false}, {"pics/a.bmpx", false}, {"pics/my.lo.bmp", false},
        {"longfoldername/a.bmp", false}, {"a b/a.bmp", false}, {"pics/.hidden", false},
        {"pics/none.bmp", false}, {"", false},
    };
    // Each name that fits comes back exactly as given, "./" prefix included. A name that does not
    // fit comes back empty: one of nine letters, a four-letter extension, two dots, a blank, a
    // leading dot, or an empty name.
    for (const auto& [path, fits] : cases)
        EXPECT_EQ(plat::GetShortPath(path), fits ? path : QString()) << path.toStdString();
    QDir::setCurrent(saved);
}

TEST_F(ShortPaths, ABareNameIsLookedUpInTheWorkingFolderAndJudgedAlone)
{
    // A picture name read from a resource file beside it: the long folder
    // it lies in is not part of the name that will be written.
    plat::SetWorkingFolder(root.filePath("longfoldername"));
    EXPECT_EQ(plat::GetShortPath("a.bmp"), "a.bmp");
    // By full path the same file is refused, because the long folder name is then part of the
    // name.
    EXPECT_EQ(plat::GetShortPath(root.filePath("longfoldername/a.bmp")), "");
    EXPECT_EQ(plat::GetShortPath("logo.bmp"), "") << "not in the working folder";
    // An empty working folder falls back to the current folder, as the last test shows, so later
    // tests start from there.
    plat::SetWorkingFolder(QString());
}

TEST_F(ShortPaths, AbsolutePathsAndTheLengthLimit)
{
    EXPECT_EQ(plat::GetShortPath("/tmp"), "/tmp");
    EXPECT_EQ(plat::GetShortPath("/"), "/");

    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    // 28 × "abcdefgh/" is 252 characters; "ab" makes 254, which fits, and "abc" makes 255, which
    // is refused, so the limit lies between them.
    const QString deep = QString("abcdefgh/").repeated(28);  // 252 characters
    ASSERT_TRUE(QDir().mkpath(deep));
    Touch(deep + "ab");
    Touch(deep + "abc");
    EXPECT_EQ(plat::GetShortPath(deep + "ab"), deep + "ab") << "254 characters fit";
    EXPECT_EQ(plat::GetShortPath(deep + "abc"), "") << "255 do not";
    QDir::setCurrent(saved);
}

TEST(WorkingFolder, ResolvesBareNames)
{
    plat::SetWorkingFolder("/data/designs");
    EXPECT_EQ(plat::ResolveInWorkingFolder("logo.bmp"), "/data/designs/logo.bmp");
    EXPECT_EQ(plat::ResolveInWorkingFolder("/abs/logo.bmp"), "/abs/logo.bmp");
    // The working folder becomes the folder that holds the named file.
    plat::SetWorkingFolderFromFile("/other/place/file.txt");
    EXPECT_EQ(plat::WorkingFolder(), "/other/place");
    plat::SetWorkingFolder(QString());
    EXPECT_EQ(plat::WorkingFolder(), QDir::currentPath());
}

}  // namespace
