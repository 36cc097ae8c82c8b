#pragma once
// What the repeat button and checkbox tests share: the kinds' start-up
// tables and platform doubles, a folder of their own for pictures (the
// working folder, against which bare picture names resolve), BMP pictures of
// a given size in it, new objects made as the surface makes them, property
// edits as the grid hands them back, and mouse events sent to an object.

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace picture_controls_test {

using kinds_test::Event;

class PictureControlsTest : public kinds_test::KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    // A new object of the kind, from its template, answering to the holder.
    template <typename Kind> std::unique_ptr<Kind> Make(int objType, const QString& name) {
        std::unique_ptr<Kind> object(static_cast<Kind*>(CreateKindInstance(objType)));
        object->SetHolder(&holder);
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

    // The object's property list with the given rows changed, handed back.
    static bool Edit(ctlKiroObject& object, std::initializer_list<std::pair<int, QVariant>> rows) {
        PropertyList list;
        object.GetPropertyList(list);
        for (const auto& [row, value] : rows) list.Value(row) = value;
        return object.SetPropertyList(list);
    }

    // The message boxes shown so far as "[title] text"; the record starts afresh.
    QStringList Shown() {
        QStringList shown;
        for (const plat::MessageRequest& m : platform.ui.messages) shown << QLatin1Char('[') + m.title + "] " + m.text;
        platform.ui.messages.clear();
        return shown;
    }
    QStringList TakeEventNames() {
        const QStringList names = holder.Names();
        holder.events.clear();
        return names;
    }

    QTemporaryDir dir;
    QString savedFolder;
};

// A mouse event sent to an item as the scene delivers it, at pos in the item's twips.
inline void SendMouse(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type, Qt::MouseButton button,
                      QPointF pos) {
    QGraphicsSceneMouseEvent event(type);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setPos(pos);
    scene.sendEvent(item, &event);
}

}  // namespace picture_controls_test
