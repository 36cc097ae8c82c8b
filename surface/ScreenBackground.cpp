#include "surface/ScreenBackground.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <utility>

#include "objects/common/ctlKiroObject.h"
#include "surface/Stacking.h"

ScreenBackground::ScreenBackground(std::function<void(const SurfaceMouse&)> onMouse) : m_onMouse(std::move(onMouse)) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setZValue(stacking::kBackground);
}

void ScreenBackground::SetExtent(double width, double height) {
    prepareGeometryChange();
    m_rect = QRectF(0, 0, width, height);
}

void ScreenBackground::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    m_onMouse({SurfaceMouse::Down, MouseButtonCode(event->button()), ShiftCode(event->modifiers()), event->scenePos(),
               true});
}

void ScreenBackground::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    m_onMouse({SurfaceMouse::Move, MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), event->scenePos(),
               event->buttons() != Qt::NoButton});
}

void ScreenBackground::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    m_onMouse({SurfaceMouse::Up, MouseButtonCode(event->button()), ShiftCode(event->modifiers()), event->scenePos(),
               event->buttons() != Qt::NoButton});
}

void ScreenBackground::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    m_onMouse({SurfaceMouse::Move, 0, ShiftCode(event->modifiers()), event->scenePos(), false});
}
