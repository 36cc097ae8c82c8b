#pragma once
// What the string, bitmap and line tests share: the platform doubles, the
// start-up tables (font widths, colour words, captions, choice lists), and a
// holder that records the events an object raises and answers Resized as the
// design surface does (the window takes scale x the reported size).

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"
#include "objects/KindRegistry.h"
#include "objects/common/KiroObjectHolder.h"
#include "objects/common/ctlKiroLine.h"
#include "objects/common/ctlKiroObject.h"
#include "resfile/ResFormat.h"
#include "support/PlatformRecorder.h"

namespace kinds_test {

struct Event {
    QString name;           // "Moved", "Resized", "LineResized", "PicChanged", "MouseDown" ...
    std::vector<double> args;
    bool operator==(const Event&) const = default;
};

class EventHolder final : public KiroObjectHolder {
public:
    std::vector<Event> events;
    QStringList takenNames;      // names IsNewNameUnique refuses
    bool sizeWindowOnResized = true;
    bool placeLinesOnResized = false;  // answer LineResized as the design surface does
    std::function<void(const Event&)> onEvent;  // runs inside the handler, after recording

    bool IsNewNameUnique(const QString&, const QString& newName) override { return !takenNames.contains(newName); }
    bool GetObjectID(const QString&, int32_t&) override { return false; }
    void ObjectMouseDown(ctlKiroObject&, int16_t& b, int16_t& s, float& x, float& y) override {
        Record({"MouseDown", {double(b), double(s), x, y}});
    }
    void ObjectMouseMove(ctlKiroObject&, int16_t& b, int16_t& s, float& x, float& y) override {
        Record({"MouseMove", {double(b), double(s), x, y}});
    }
    void ObjectMouseUp(ctlKiroObject&, int16_t& b, int16_t& s, float& x, float& y) override {
        Record({"MouseUp", {double(b), double(s), x, y}});
    }
    void ObjectDeleted(ctlKiroObject&) override { Record({"Deleted", {}}); }
    void ObjectMoved(ctlKiroObject&, int16_t& x, int16_t& y) override { Record({"Moved", {double(x), double(y)}}); }
    void ObjectResized(ctlKiroObject& object, int16_t& w, int16_t& h) override {
        Record({"Resized", {double(w), double(h)}});
        if (sizeWindowOnResized) object.SetPCSize(object.Scale() * w, object.Scale() * h);
    }
    void LineResized(ctlKiroObject& object, int16_t& sx, int16_t& sy, int16_t& ex, int16_t& ey) override {
        Record({"LineResized", {double(sx), double(sy), double(ex), double(ey)}});
        if (placeLinesOnResized) PlaceLine(static_cast<ctlKiroLine&>(object), sx, sy, ex, ey);
    }

    // The surface's answer in device pixels: the left point first, the slope
    // from the points (a vertical line keeps its own), then the box between
    // them and the end points from the box.
    static void PlaceLine(ctlKiroLine& line, int16_t& sx, int16_t& sy, int16_t& ex, int16_t& ey) {
        if (sx > ex) {
            std::swap(sx, ex);
            std::swap(sy, ey);
        }
        if (const auto rises = ctlKiroLine::RisesBetween(sx, sy, ex, ey)) line.SetPositiveSlope(*rises);
        const double scale = line.Scale();
        line.SetPCHeight(scale * std::abs(ey - sy));
        line.SetPCWidth(scale * (ex - sx));
        line.setPos(200 + scale * sx, 200 + scale * std::min(sy, ey));
        line.SetKiroHeight(std::abs(ey - sy));
        line.SetKiroWidth(ex - sx);
        line.SetKiroBoundsX(sx);
        line.SetKiroBoundsY(std::min(sy, ey));
        line.SetEndPointsFromBox();
    }
    void ObjectPicChanged(ctlKiroObject&) override { Record({"PicChanged", {}}); }

    void Record(const Event& event) {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }

    QStringList Names() const {
        QStringList names;
        for (const Event& e : events) names << e.name;
        return names;
    }
};

// Start-up tables once per test, platform doubles per test.
class KindsTest : public test::PlatformTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadFontWidths(QStringLiteral(ORVEL_SOURCE_DATA_DIR)));
        InitColorList();
        RegisterBuiltKinds();
        RunChoiceListBuilders();
        LoadPropertyCaptions();
    }

    QStringList Messages() const { return platform.ui.MessageTexts(); }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& m : platform.ui.messages) titles << m.title;
        return titles;
    }

    EventHolder holder;
};

// Compares a block with a file of the exact bytes expected (CR LF line ends),
// listing both sides when they differ.
inline void ExpectBlockMatchesFile(const QStringList& sResText, const QString& fileName) {
    QFile file(QStringLiteral(ORVEL_TEST_DATA_DIR "/kinds/") + fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray expected = file.readAll();
    const QByteArray actual = res::EncodeLines(sResText);
    EXPECT_EQ(actual, expected) << "written:\n" << actual.toStdString() << "\nexpected:\n" << expected.toStdString();
    EXPECT_TRUE(sResText.value(0).isEmpty());
}

// The lines of a block without the unused element 0.
inline QStringList BlockLines(const QStringList& sResText) { return sResText.mid(1); }

// A value array in the frame every kind shares: (name, id), (x, y, w, h), then the kind's elements.
inline QVariantList ResValues(const QString& name, int x, int y, int w, int h, const QVariantList& rest) {
    QVariantList values{QVariant(QVariantList{name, 7}), QVariant(QVariantList{x, y, w, h})};
    values += rest;
    return values;
}

}  // namespace kinds_test
