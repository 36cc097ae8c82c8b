/*
 * Checks the start-up entry Main, which takes the choice-list builders and a font folder. A
 * temporary folder is filled with chosen font-width files so a test can leave one out. When
 * start-up succeeds, the colour words and font widths exist before the builders run once, the
 * captions are loaded and stored paths are cleared. When a font file is missing, start-up stops
 * first with one message and no window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Main.h"
#include "app/defs/AppState.h"
#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "support/PlatformRecorder.h"

namespace {

// Every top-level widget is checked, so any window left open is caught.
bool AnyWindowVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return true;
    }
    return false;
}

class Startup : public test::PlatformTest {
protected:
    void CopyFontFile(const char* name)
    {
        ASSERT_TRUE(QFile::copy(QDir(ORVEL_SOURCE_DATA_DIR).filePath(name), fonts.filePath(name)));
    }
    QTemporaryDir fonts;
};

TEST_F(Startup, BuildsTheTablesInOrder)
{
    CopyFontFile("FontSmallWidth.txt");
    CopyFontFile("FontMediumWidth.txt");
    sResourceFile() = "/old/design.txt";
    sHeaderFile() = "/old/design.h";
    int builderRuns = 0;
    // Runs inside Main and checks that the colour words and small-font widths already exist when
    // it is called.
    const auto builders = [&] {
        ++builderRuns;
        EXPECT_EQ(ColorNames().size(), 4) << "colour words come before the choice lists";
        EXPECT_GT(SmallFontWidths()[int('a')], 0) << "font widths come before the choice lists";
    };
    ASSERT_TRUE(Main(builders, fonts.path()));
    EXPECT_EQ(builderRuns, 1);
    EXPECT_EQ(PropertyCaption(122), "Properties");
    EXPECT_EQ(PropertyCaption(1005), "Form");
    EXPECT_EQ(sResourceFile(), "");
    EXPECT_EQ(sHeaderFile(), "");
    EXPECT_TRUE(platform.ui.messages.empty());
}

TEST_F(Startup, AMissingFontFileEndsBeforeAnythingElseIsBuilt)
{
    CopyFontFile("FontSmallWidth.txt");
    sResourceFile() = "/old/design.txt";
    bool buildersRan = false;
    // Only the small-font file was copied, so Main must fail before the builders run or the paths
    // are cleared.
    EXPECT_FALSE(Main([&] { buildersRan = true; }, fonts.path()));
    EXPECT_FALSE(buildersRan);
    EXPECT_EQ(sResourceFile(), "/old/design.txt") << "start-up stopped before clearing the paths";
    ASSERT_EQ(platform.ui.messages.size(), 1u);
    EXPECT_EQ(platform.ui.messages[0].text,
              "Font definition files missing.  Cannot continue.  Please reinstall the editor.");
    EXPECT_EQ(platform.ui.messages[0].title, "Files missing");
    EXPECT_EQ(platform.ui.messages[0].buttons, plat::Buttons::OK);
    EXPECT_FALSE(AnyWindowVisible());
}

}  // namespace
