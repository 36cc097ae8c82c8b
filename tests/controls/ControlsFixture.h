#pragma once
// What the control tests share: the kinds' start-up tables and platform
// doubles (from the kinds' fixture), new controls made as the surface makes
// them, property edits as the grid hands them back, the message boxes shown,
// and mouse events sent to an object on a scene.

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <initializer_list>
#include <memory>
#include <utility>

#include "../kinds/KindsFixture.h"
#include "app/defs/ObjectTypes.h"

namespace controls_test {

using kinds_test::Event;

class ControlsTest : public kinds_test::KindsTest {
protected:
    // A new object of the kind, from its template, answering to the holder.
    template <typename Kind> std::unique_ptr<Kind> Make(int objType) {
        std::unique_ptr<Kind> object(static_cast<Kind*>(CreateKindInstance(objType)));
        object->SetHolder(&holder);
        return object;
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
    std::vector<Event> TakeHolderEvents() { return std::exchange(holder.events, {}); }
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

}  // namespace controls_test
