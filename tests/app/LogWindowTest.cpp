/*
 * Checks the log window alone: its title, starting text and read-only box, that AddLogLine leaves
 * the shown text unchanged while ClearLog empties it, that closing only hides it, and that its
 * text box follows the window's size.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/frmLog.h"

namespace {

TEST(LogWindow, StartsWithItsTitleLineAndKeepsNoLogLines)
{
    frmLog log;
    EXPECT_EQ(log.windowTitle(), "Log");
    EXPECT_EQ(log.txtLog()->toPlainText(), "Log\n");
    EXPECT_TRUE(log.txtLog()->isReadOnly());
    log.AddLogLine("Object created: FORM_1");
    log.AddLogLine("Editor cleared");
    EXPECT_EQ(log.txtLog()->toPlainText(), "Log\n");
    log.ClearLog();
    EXPECT_EQ(log.txtLog()->toPlainText(), "");
}

TEST(LogWindow, ClosingOnlyHidesIt)
{
    frmLog log;
    log.show();
    ASSERT_TRUE(log.isVisible());
    EXPECT_FALSE(log.close()) << "the close request is refused";
    EXPECT_FALSE(log.isVisible());
    log.show();
    EXPECT_EQ(log.txtLog()->toPlainText(), "Log\n");
}

TEST(LogWindow, TextBoxFillsTheWindowLessItsMargin)
{
    frmLog log;
    EXPECT_EQ(log.size(), QSize(609, 165));  // 9135 by 2475 twips
    EXPECT_EQ(log.txtLog()->geometry(), QRect(0, 0, 602, 158));
    log.show();  // a hidden window gets its resize when shown
    log.resize(400, 300);
    // The margin stays 7 pixels a side, as at start (609 to 602, 165 to 158), so 400 by 300 gives
    // 393 by 293.
    EXPECT_EQ(log.txtLog()->geometry(), QRect(0, 0, 393, 293));
}

}  // namespace
