#pragma once
// A small holder for device objects under test: it records every event an
// object raises, answers name and id questions from tables the test fills,
// and, like the design surface, clamps Moved and Resized to the 160 x 160
// screen and applies them to the object.
//
//   RecordingHolder holder;
//   ctlKiroForm form;
//   holder.Adopt(form);                  // sets the holder, scale 36.59
//   holder.takenNames << "STRING_1";     // IsNewNameUnique refuses these
//   holder.ids["STRING_1"] = 4;          // GetObjectID answers these
//   ... act on the object ...
//   EXPECT_EQ(holder.Kinds(), QStringList({"Moved"}));

#include <QSet>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cstdint>

#include "objects/common/KiroObjectHolder.h"
#include "objects/common/ctlKiroObject.h"

class RecordingHolder : public KiroObjectHolder {
public:
    struct Event {
        QString kind;              // "MouseDown", "Moved", "Resized", "Deleted", "PicChanged" ...
        ctlKiroObject* object = nullptr;
        QVector<double> values;    // the event's parameters as raised, in order
    };

    QVector<Event> events;
    QSet<QString> takenNames;      // names IsNewNameUnique reports as in use
    QVector<QPair<QString, QString>> uniquenessQuestions;  // (old, new) as asked
    QHash<QString, int32_t> ids;   // GetObjectID's answers by name
    bool applyGeometry = true;     // move and size the object as the surface does

    // Makes this the object's holder and gives it the scale of the main surface.
    void Adopt(ctlKiroObject& object, double scale = 36.59) {
        object.SetHolder(this);
        object.SetPCTwipsToOrvelPixels(scale);
    }

    QStringList Kinds() const {
        QStringList kinds;
        for (const Event& e : events) kinds << e.kind;
        return kinds;
    }
    int Count(const QString& kind) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&kind](const Event& e) { return e.kind == kind; }));
    }
    const Event* Last(const QString& kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
    void Clear() { events.clear(); uniquenessQuestions.clear(); }

    bool IsNewNameUnique(const QString& oldName, const QString& newName) override {
        uniquenessQuestions.append({oldName, newName});
        return !takenNames.contains(newName);
    }
    bool GetObjectID(const QString& name, int32_t& id) override {
        const auto it = ids.constFind(name);
        if (it == ids.constEnd()) return false;
        id = *it;
        return true;
    }

    void ObjectMouseDown(ctlKiroObject& o, int16_t& button, int16_t& shift, float& x, float& y) override {
        Record("MouseDown", o, {double(button), double(shift), x, y});
    }
    void ObjectMouseMove(ctlKiroObject& o, int16_t& button, int16_t& shift, float& x, float& y) override {
        Record("MouseMove", o, {double(button), double(shift), x, y});
    }
    void ObjectMouseUp(ctlKiroObject& o, int16_t& button, int16_t& shift, float& x, float& y) override {
        Record("MouseUp", o, {double(button), double(shift), x, y});
    }
    void ObjectDeleted(ctlKiroObject& o) override { Record("Deleted", o, {}); }
    void ObjectMoved(ctlKiroObject& o, int16_t& newX, int16_t& newY) override {
        Record("Moved", o, {double(newX), double(newY)});
        if (!applyGeometry) return;
        newX = static_cast<int16_t>(std::max(0, std::min<int>(newX, 160 - o.KiroWidth())));
        newY = static_cast<int16_t>(std::max(0, std::min<int>(newY, 160 - o.KiroHeight())));
        o.setPos(200 + o.Scale() * newX, 200 + o.Scale() * newY);
        o.SetKiroBoundsX(newX);
        o.SetKiroBoundsY(newY);
    }
    void ObjectResized(ctlKiroObject& o, int16_t& newWidth, int16_t& newHeight) override {
        Record("Resized", o, {double(newWidth), double(newHeight)});
        if (!applyGeometry) return;
        newWidth = static_cast<int16_t>(std::min<int>(newWidth, 160 - o.KiroBoundsX()));
        newHeight = static_cast<int16_t>(std::min<int>(newHeight, 160 - o.KiroBoundsY()));
        o.SetPCSize(o.Scale() * newWidth, o.Scale() * newHeight);
    }
    void LineResized(ctlKiroObject& o, int16_t& startX, int16_t& startY, int16_t& endX, int16_t& endY) override {
        Record("LineResized", o, {double(startX), double(startY), double(endX), double(endY)});
    }
    void ObjectPicChanged(ctlKiroObject& o) override { Record("PicChanged", o, {}); }

private:
    void Record(const char* kind, ctlKiroObject& o, QVector<double> values) {
        events.append({QString::fromLatin1(kind), &o, std::move(values)});
    }
};
