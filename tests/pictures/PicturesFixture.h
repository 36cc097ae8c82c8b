#pragma once
// The main window with a folder of pictures of its own (the working folder,
// against which bare picture names resolve): pictures of a given size in any
// folder, the grid's button and choice rows, and Save As / Open as a user
// gives them.

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <vector>

#include "app/MainWindowFixture.h"
#include "app/defs/ObjectTypes.h"
#include "platform/Paths.h"

namespace pictures_test {

using Tool = frmMain::ToolButton;

// The main window's surface: the device screen's 160 pixels span 5855
// twips from a margin of 200.
inline double T(double device) { return 200 + device * 5855.0 / 160.0; }
inline QPointF At(double x, double y) { return {T(x), T(y)}; }

class PicturesInTheEditor : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(root.isValid());
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(root.path());
        Load();
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // A BMP of the given size; returns its full path.
    static QString Picture(const QString& folder, const QString& name, int width, int height)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(image.save(path, "BMP")) << path.toStdString();
        return path;
    }

    template <typename Kind> Kind* Last(int kind) const
    {
        return qobject_cast<Kind*>(Screen().ObjectAt(kind, Screen().Count(kind)));
    }

    void DrawBox(int tool, double x, double y, double w, double h) { Draw(tool, At(x, y), At(x + w, y + h)); }

    // Presses a button row of the grid, the file dialog answering with path.
    void PressRow(const QString& caption, const QString& path)
    {
        const int row = GridRow(caption);
        ASSERT_GT(row, 0) << caption.toStdString();
        platform.ui.filePaths = {path};
        Grid().cmdButton(row)->click();
    }
    void ChooseRow(const QString& caption, const QString& word)
    {
        const int row = GridRow(caption);
        ASSERT_GT(row, 0) << caption.toStdString();
        input::Choose(Grid().cmbOnlyValue(row), word);
    }

    void Menu(const char* entry) { window->MenuAction("File", entry)->trigger(); }
    void SaveAs(const QString& resource)
    {
        platform.ui.filePaths = {resource, resource + QStringLiteral(".h")};
        Menu("Save As...");
    }
    void Open(const QString& resource)
    {
        Menu("New");
        platform.ui.filePaths = {resource};
        Menu("Open...");
    }
    // Saves the design, opens it again and saves it again: the bytes of the
    // first save, which the second must match.
    QByteArray RoundTrip(const QString& resource)
    {
        SaveAs(resource);
        const QByteArray first = Contents(resource);
        Open(resource);
        SaveAs(resource + QStringLiteral(".again"));
        EXPECT_EQ(Contents(resource + QStringLiteral(".again")), first);
        return first;
    }
    QStringList Shown()
    {
        const QStringList texts = platform.ui.MessageTexts();
        platform.ui.messages.clear();
        return texts;
    }

    QTemporaryDir root{QStringLiteral("/tmp/pcXXXXXX")};  // a short path, as the form and the table ask
    QString savedFolder;
};

}  // namespace pictures_test
