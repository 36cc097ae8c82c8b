#pragma once
// What the repeat button and checkbox tests add to the controls' fixture: a
// folder of their own for pictures (the working folder, against which bare
// picture names resolve), BMP pictures of a given size in it, and new objects
// made as the surface makes them under a given name.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "ControlsFixture.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace picture_controls_test {

using controls_test::SendMouse;
using kinds_test::Event;

class PictureControlsTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // A new object of the kind, from its template, answering to the holder.
    template <typename Kind> std::unique_ptr<Kind> Make(int objType, const QString& name) {
        std::unique_ptr<Kind> object = ControlsTest::Make<Kind>(objType);
        object->SetKiroName(name);
        return object;
    }

    // A BMP of the given size in the picture folder; returns its bare name.
    QString Bmp(int width, int height, const QString& stem = QStringLiteral("pic")) {
        const QString name = QStringLiteral("%1%2x%3.bmp").arg(stem).arg(width).arg(height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        EXPECT_TRUE(image.save(dir.filePath(name), "BMP"));
        return name;
    }
    // A file that exists but holds no picture.
    QString NotAPicture() {
        QFile junk(dir.filePath(QStringLiteral("junk.bmp")));
        EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        return QStringLiteral("junk.bmp");
    }

    QStringList TakeEventNames() {
        const QStringList names = holder.Names();
        holder.events.clear();
        return names;
    }

    QTemporaryDir dir;
    QString savedFolder;
};

}  // namespace picture_controls_test
