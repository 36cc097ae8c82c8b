#pragma once
// What the scrollbar and scheduler-line tests share: the start-up tables and
// platform doubles of the kind tests, an event-recording holder that sizes
// the window on Resized as the design surface does, a folder for pictures
// (the working folder), and the log lines the scrollbar hands over.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"
#include "objects/scroll/ctlKiroSchedulerLine.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "platform/Paths.h"

namespace scroll_test {

using kinds_test::Event;
using kinds_test::EventHolder;

class ScrollTest : public kinds_test::KindsTest {
protected:
    void SetUp() override {
        KindsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        savedFolder = plat::WorkingFolder();
        plat::SetWorkingFolder(dir.path());
        ctlKiroScrollbar::SetLogLineSink([this](const QString& line) { logLines << line; });
    }
    void TearDown() override {
        ctlKiroScrollbar::SetLogLineSink(nullptr);
        plat::SetWorkingFolder(savedFolder);
    }

    // A new object as its holder makes one (the template's first values),
    // held by the recording holder.
    template <typename Kind> std::unique_ptr<Kind> Make() {
        const int code = std::is_same_v<Kind, ctlKiroScrollbar> ? ObjType::Scrollbar : ObjType::SchedulerLine;
        std::unique_ptr<Kind> object(static_cast<Kind*>(CreateKindInstance(code)));
        object->SetHolder(&holder);
        return object;
    }
    std::unique_ptr<ctlKiroScrollbar> Scrollbar() { return Make<ctlKiroScrollbar>(); }
    std::unique_ptr<ctlKiroSchedulerLine> SchedulerLine() { return Make<ctlKiroSchedulerLine>(); }

    // A BMP picture of the given pixel size in the working folder; its name.
    QString Bmp(int width, int height, const QString& name = QString()) {
        const QString file = name.isEmpty() ? QStringLiteral("p%1x%2.bmp").arg(width).arg(height) : name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(dir.filePath(file), "BMP"));
        return file;
    }

    // Sends one mouse event to an object on a scene, at a point in its twips.
    static void SendMouse(QGraphicsScene& scene, ctlKiroObject& object, QEvent::Type type, Qt::MouseButton button,
                          QPointF at) {
        QGraphicsSceneMouseEvent event(type);
        event.setPos(at);
        event.setButton(button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        scene.sendEvent(&object, &event);
    }

    QTemporaryDir dir;
    QString savedFolder;
    QStringList logLines;
};

}  // namespace scroll_test

// Texts as text in the failure reports.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
