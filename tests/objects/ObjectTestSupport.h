#pragma once
// Shared pieces of the device object tests: a minimal probe kind for the
// base class's own rules and for objects embedded in forms, a fixture with
// the platform doubles and a recording holder, and event and file helpers.

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "app/defs/Captions.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"
#include "platform/Paths.h"
#include "support/PlatformRecorder.h"
#include "support/RecordingHolder.h"

// Readable failure output for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace objtest {

// A device object with nothing of its own: three rows (name, X, Y), the
// shared frame as its resource values, and an optional list of cell objects
// so that it can stand in for a table.
class ProbeObject : public ctlKiroObject {
public:
    explicit ProbeObject(int kiroType = KiroType::STRING, const QString& name = QString()) : m_kiroType(kiroType) {
        SetKiroName(name);
    }
    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override { return m_kiroType; }
    int ObjectTypeCode() const override { return ObjType::String; }
    void GetPropertyList(PropertyList& list) override { list.Redim(3, 5); }
    bool SetPropertyList(PropertyList& list) override {
        if (!HasShape(list, 5)) return false;
        ApplyNameRow(list, 1);
        ApplyPositionRows(list, 2, 3);
        ApplySizeRows(list, 4, 5);
        return true;
    }
    bool ReturnResourceFileText(QStringList& sResText) override {
        sResText = QStringList{QString()};
        return true;
    }
    bool SetFromResText(const QVariantList& vResText) override {
        if (!HasResFrame(vResText, 1)) return false;
        if (!ApplyResFrame(vResText, QStringLiteral("Probe - SetFromResText"))) return false;
        RaiseMoved(KiroBoundsX(), KiroBoundsY());
        RaiseResized(KiroWidth(), KiroHeight());
        return true;
    }
    void GetTableObjectTypesAndIds(QVector<CellObjectInfo>& objects) const override {
        objects = QVector<CellObjectInfo>(1);
        objects += cells;
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    QVector<CellObjectInfo> cells;  // what a table would list, 1..k

private:
    int m_kiroType;
};

// Platform doubles, English texts, captions, and a working folder put back
// afterwards.
class ObjectTest : public test::PlatformTest {
protected:
    void SetUp() override {
        savedFolder = plat::WorkingFolder();
        LoadPropertyCaptions();
    }
    void TearDown() override { plat::SetWorkingFolder(savedFolder); }

    QStringList Messages() const { return platform.ui.MessageTexts(); }
    QStringList Titles() const {
        QStringList titles;
        for (const plat::MessageRequest& m : platform.ui.messages) titles << m.title;
        return titles;
    }
    void ClearMessages() { platform.ui.messages.clear(); }

    RecordingHolder holder;
    QString savedFolder;
};

// A fresh form held by a recording holder.
inline std::unique_ptr<ctlKiroForm> NewForm(RecordingHolder& holder, const QString& name = QStringLiteral("FORM_1")) {
    auto form = std::make_unique<ctlKiroForm>();
    holder.Adopt(*form);
    form->SetKiroName(name);
    return form;
}

// Mouse and key events delivered through a scene, as the surface's view would.
inline void SendMouse(QGraphicsScene& scene, QGraphicsItem& item, QEvent::Type type, Qt::MouseButton button,
                      QPointF pos, Qt::MouseButtons buttons = Qt::NoButton) {
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    event.setButtons(buttons);
    event.setPos(pos);
    event.setScenePos(item.mapToScene(pos));
    event.setScreenPos(QPoint(10, 10));
    scene.sendEvent(&item, &event);
}

inline void SendKey(QGraphicsScene& scene, QGraphicsItem& item, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    scene.sendEvent(&item, &event);
}

// A folder whose path fits the 8.3 form, so pictures in it pass the check.
inline std::unique_ptr<QTemporaryDir> ShortTempDir() {
    return std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/fbXXXXXX"));
}

// Writes a small BMP picture of width x height pixels.
inline QString WriteBmp(const QString& folder, const QString& name, int width = 4, int height = 3) {
    QDir().mkpath(folder);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    const QString path = QDir(folder).filePath(name);
    image.save(path, "BMP");
    return path;
}

}  // namespace objtest
