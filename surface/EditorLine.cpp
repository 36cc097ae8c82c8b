/*
 * Draws the line band. The item's position is the box's top-left corner. StartPoint and EndPoint
 * add the slope's corner to that position, and paint subtracts pos() again to draw in item
 * coordinates.
 */
#include "surface/EditorLine.h"

#include <QPainter>
#include <QPen>

namespace {
// Room around the box for the pen, which is two screen pixels wide.
constexpr double kPenMargin = 30;
}  // namespace

ctlEditorLine::ctlEditorLine(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void ctlEditorLine::SetPositiveSlope(bool positive) {
    m_positiveSlope = positive;
    update();
}

void ctlEditorLine::SetBox(double left, double top, double width, double height) {
    // Called before the box changes so that Qt drops the old bounding rect from its index and
    // repaints that area.
    prepareGeometryChange();
    setPos(left, top);
    m_width = width;
    m_height = height;
}

QPointF ctlEditorLine::StartPoint() const {
    return pos() + (m_positiveSlope ? QPointF(0, m_height) : QPointF(0, 0));
}

QPointF ctlEditorLine::EndPoint() const {
    return pos() + (m_positiveSlope ? QPointF(m_width, 0) : QPointF(m_width, m_height));
}

QRectF ctlEditorLine::boundingRect() const {
    // The margin keeps the pen's edges inside the repainted area, so an empty box still gives a 60
    // by 60 rect.
    return QRectF(0, 0, m_width, m_height).adjusted(-kPenMargin, -kPenMargin, kPenMargin, kPenMargin);
}

void ctlEditorLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    pen.setWidth(2);
    painter->setPen(pen);
    painter->drawLine(StartPoint() - pos(), EndPoint() - pos());
}
