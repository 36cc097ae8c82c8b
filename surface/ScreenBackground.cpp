/*
 * ScreenBackground, at the lowest z value, turns presses of any of the three buttons and hover
 * moves into SurfaceMouse values for the callback it was given. Accepting the press makes Qt send
 * it the moves and release that follow. ScreenGrid paints only the dots whose nodes can reach the
 * exposed area.
 */
#include "surface/ScreenBackground.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>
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
    // During a grab the button field comes from all buttons held, and buttonsHeld says whether any
    // is still down.
    m_onMouse({SurfaceMouse::Move, MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), event->scenePos(),
               event->buttons() != Qt::NoButton});
}

void ScreenBackground::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // After a release, buttons() no longer includes the released button, so releasing the last one
    // reports buttonsHeld false.
    m_onMouse({SurfaceMouse::Up, MouseButtonCode(event->button()), ShiftCode(event->modifiers()), event->scenePos(),
               event->buttons() != Qt::NoButton});
}

void ScreenBackground::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    m_onMouse({SurfaceMouse::Move, 0, ShiftCode(event->modifiers()), event->scenePos(), false});
}

// --- the grid's dots ---------------------------------------------------------------

namespace {
constexpr double kPixelTwips = 15;  // one screen pixel
constexpr int kDotPixels = 2;
}  // namespace

ScreenGrid::ScreenGrid() {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    setZValue(stacking::kGrid);
}

void ScreenGrid::SetExtent(double width, double height) {
    prepareGeometryChange();
    m_rect = QRectF(0, 0, width, height);
}

void ScreenGrid::SetGrid(int margin, int spacing, int interval, bool visible) {
    m_margin = margin;
    // Spacing stays at least 1, so paint never divides by zero.
    m_spacing = std::max(1, spacing);
    m_interval = interval;
    m_visible = visible;
    update();
}

QRectF ScreenGrid::DotRect(QPointF node) {
    const double half = kDotPixels / 2.0;
    // Rounds the node to the nearest pixel corner, then steps back one pixel. For a node at x 100
    // twips, 100/15 rounds to 7, so the dot spans 90 to 120.
    const double left = (std::round(node.x() / kPixelTwips) - half) * kPixelTwips;
    const double top = (std::round(node.y() / kPixelTwips) - half) * kPixelTwips;
    return QRectF(left, top, kDotPixels * kPixelTwips, kDotPixels * kPixelTwips);
}

QPainterPath ScreenGrid::shape() const { return QPainterPath(); }

void ScreenGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (!m_visible || m_interval < 0) return;
    // exposedRect is filled because of ItemUsesExtendedStyleOption. An invalid one falls back to
    // the whole extent.
    const QRectF exposed = option->exposedRect.isValid() ? option->exposedRect : m_rect;
    const double spacing = m_spacing;
    const double reach = kDotPixels * kPixelTwips;  // a dot lies within this of its point
    // The grid points whose dots may meet the exposed area.
    auto first = [&](double edge) {
        // The edge is widened by a dot's reach, then floored and clamped. With margin 0, spacing
        // 100 and a left edge of 250, floor(220/100) gives 2.
        return static_cast<int>(std::clamp(std::floor((edge - reach - m_margin) / spacing), 0.0, double(m_interval) + 1));
    };
    auto last = [&](double edge) {
        return static_cast<int>(std::clamp(std::ceil((edge + reach - m_margin) / spacing), -1.0, double(m_interval)));
    };
    const int i0 = first(exposed.left()), i1 = last(exposed.right());
    const int j0 = first(exposed.top()), j1 = last(exposed.bottom());
    // An exposed area past the last node makes first give interval+1, which exceeds last, so
    // nothing is painted.
    if (i0 > i1 || j0 > j1) return;
    auto node = [&](int i, int j) { return QPointF(m_margin + i * spacing, m_margin + j * spacing); };
    if (spacing <= reach) {
        // Neighbouring dots touch or overlap: together they cover the area solidly.
        painter->fillRect(DotRect(node(i0, j0)).united(DotRect(node(i1, j1))), Qt::black);
        return;
    }
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) painter->fillRect(DotRect(node(i, j)), Qt::black);
    }
}
