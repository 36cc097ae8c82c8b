#pragma once
// What the surface tests share: the platform doubles and start-up tables, a
// shown 6255-twip surface, a record of its seven events, and a mouse driven
// through the view's viewport (one screen pixel is 15 twips).

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QVariantList>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/common/ctlKiroObject.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

namespace surface_test {

class SurfaceTest : public test::PlatformTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
        InitColorList();
        RegisterBuiltKinds();
        RunChoiceListBuilders();
        LoadPropertyCaptions();
        // The main window builds the grid from its settings: 55, shown.
        screen.SetGrid(55, true);
        screen.show();
        Record();
    }

    // Every event as "Name(code,name)" or, for the mouse, "Name(button)".
    void Record() {
        auto mouse = [this](const char* name) {
            return [this, name](int button, int, float, float) { events << QStringLiteral("%1(%2)").arg(name).arg(button); };
        };
        auto object = [this](const char* name) {
            return [this, name](int code, const QString& n) { events << QStringLiteral("%1(%2,%3)").arg(name).arg(code).arg(n); };
        };
        QObject::connect(&screen, &ctlOrvelScreen::MouseDown, mouse("MouseDown"));
        QObject::connect(&screen, &ctlOrvelScreen::MouseMove, mouse("MouseMove"));
        QObject::connect(&screen, &ctlOrvelScreen::MouseUp, mouse("MouseUp"));
        QObject::connect(&screen, &ctlOrvelScreen::CreatedObject, object("CreatedObject"));
        QObject::connect(&screen, &ctlOrvelScreen::DeletedObject, object("DeletedObject"));
        QObject::connect(&screen, &ctlOrvelScreen::SelectedObject, object("SelectedObject"));
        QObject::connect(&screen, &ctlOrvelScreen::ChangedObject, object("ChangedObject"));
    }

    // The recorded events but the mouse moves; the record starts afresh.
    QStringList TakeEvents() {
        QStringList taken;
        for (const QString& e : events) {
            if (!e.startsWith(QLatin1String("MouseMove"))) taken << e;
        }
        events.clear();
        return taken;
    }

    // --- the mouse, at twips (multiples of 15 land on whole pixels) ----------
    // Grid line k of the default grid (spacing 106), and the pixel nearest to
    // grid point (i, j), which snaps to it.
    static int G(int k) { return 200 + 106 * k; }
    static QPoint Near(int i, int j) { return {15 * qRound(G(i) / 15.0), 15 * qRound(G(j) / 15.0)}; }
    static QPoint Px(QPoint twips) { return QPoint(twips.x() / 15, twips.y() / 15); }
    QWidget* Viewport() { return screen.viewport(); }
    void Press(QPoint twips, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Viewport(), button, Qt::NoModifier, Px(twips));
    }
    void Release(QPoint twips, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Viewport(), button, Qt::NoModifier, Px(twips));
    }
    // A move with buttons held, sent as the platform sends it.
    void Move(QPoint twips, Qt::MouseButtons buttons = Qt::LeftButton) {
        const QPointF at(Px(twips));
        QMouseEvent move(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        Move(to);
        Release(to);
    }

    // Draws a kind from one corner to the other, armed as the toolbar arms it
    // and put back on the pointer afterwards.
    void Draw(int kind, QPoint from, QPoint to) {
        screen.SetCreateObjectType(kind);
        screen.SetAllowDrawing(true);
        screen.SetAllowDrawingOnObjects(kind != ObjType::Form);
        Drag(from, to);
        screen.SetCreateObjectType(ObjType::None);
        screen.SetAllowDrawing(false);
        screen.SetAllowDrawingOnObjects(false);
    }
    // A form over the whole screen (a drag beyond it stops at its edge), or
    // over the given box.
    void DrawForm(QPoint from = {195, 195}, QPoint to = {6105, 6105}) { Draw(ObjType::Form, from, to); }

    ctlKiroObject* Object(int kind, int index) const { return screen.ObjectAt(kind, index); }
    ctlKiroForm* Form(int index) const { return static_cast<ctlKiroForm*>(Object(ObjType::Form, index)); }
    QStringList Names(int kind) const {
        QStringList names;
        screen.GetNameList(kind, names);
        return names;
    }
    QStringList Messages() const { return platform.ui.MessageTexts(); }

    // A device object's place and size: x, y, width, height in device pixels.
    static QVector<int> Bounds(const ctlKiroObject* object) {
        return {object->KiroBoundsX(), object->KiroBoundsY(), object->KiroWidth(), object->KiroHeight()};
    }

    ctlOrvelScreen screen;
    QStringList events;
};

}  // namespace surface_test

namespace surface_test {

// The loader's values of a form and of a string (name, id, bounds, then the
// kind's own values).
inline QVariantList FormValues(const QString& name, int x = 0, int y = 0, int w = 160, int h = 160) {
    return {QVariantList{name, 0}, QVariantList{x, y, w, h}, QString(), QStringLiteral("NORMAL"),
            QStringLiteral("Title"), QVariantList{3, 3, 10, 12, QString()}, QVariant(), 4};
}
inline QVariantList StringValues(const QString& name, int x, int y, int w = 40, int h = 10) {
    return {QVariantList{name, 0},          QVariantList{x, y, w, h},       QStringLiteral("STRING_STYLE_0"),
            QStringLiteral("Text"),         QStringLiteral("COLOR_BLACK"),  QStringLiteral("COLOR_WHITE"),
            QStringLiteral("SMALL_FONT"),   QStringLiteral("LEFT"),         QStringLiteral("TRUE")};
}

}  // namespace surface_test
