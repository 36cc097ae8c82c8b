/*
 * Exercises the shell and mouse-pointer wrappers. The shell test runs under test::ScopedPlatform,
 * whose recorder keeps each file and link it is asked to open, exactly as given, rather than
 * launching anything. The cursor test maps each numbered pointer shape to its Qt cursor on a
 * widget. With a null widget, the shape goes to the application's override cursor instead.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include "support/PlatformRecorder.h"
#include "platform/Cursor.h"
#include "platform/Shell.h"

namespace {

TEST(Shell, RecorderKeepsFilesAndLinks)
{
    test::ScopedPlatform platform;
    // The path holds a space and shell characters; the recorder must keep it as one unaltered
    // string, which the check below compares.
    EXPECT_TRUE(plat::Shell().OpenInTextEditor("/tmp/a file; rm -rf x.txt"));
    EXPECT_TRUE(plat::Shell().OpenUrl("mailto:someone@example.org"));
    EXPECT_EQ(platform.shell.editedFiles, std::vector<QString>({"/tmp/a file; rm -rf x.txt"}));
    EXPECT_EQ(platform.shell.openedUrls, std::vector<QString>({"mailto:someone@example.org"}));
}

TEST(Cursor, NumberedShapesOnAWidgetAndTheApplication)
{
    QWidget widget;
    // A fresh widget reports PointerDefault before any shape is set.
    EXPECT_EQ(plat::MousePointer(&widget), plat::PointerDefault);
    const std::vector<std::pair<int, Qt::CursorShape>> cases = {
        {plat::PointerCross, Qt::CrossCursor},      {plat::PointerSizeNESW, Qt::SizeBDiagCursor},
        {plat::PointerSizeNS, Qt::SizeVerCursor},   {plat::PointerSizeNWSE, Qt::SizeFDiagCursor},
        {plat::PointerSizeWE, Qt::SizeHorCursor},   {plat::PointerWait, Qt::WaitCursor},
    };
    for (const auto& [shape, qtShape] : cases) {
        plat::SetMousePointer(&widget, shape);
        EXPECT_EQ(plat::MousePointer(&widget), shape);
        EXPECT_EQ(widget.cursor().shape(), qtShape);
    }
    // PointerDefault on a widget shows as Qt's arrow cursor.
    plat::SetMousePointer(&widget, plat::PointerDefault);
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);

    // With no widget the shape goes to the application override; two sets in a row must leave a
    // single override holding the latest shape, so that one PointerDefault removes it, as checked
    // below.
    plat::SetMousePointer(nullptr, plat::PointerWait);
    plat::SetMousePointer(nullptr, plat::PointerCross);
    EXPECT_EQ(plat::MousePointer(nullptr), plat::PointerCross);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one override at most, dropped again";
}

}  // namespace
