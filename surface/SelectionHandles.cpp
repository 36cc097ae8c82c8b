/*
 * Creates one small square item in the scene for each NodeHandle index. Each item forwards its
 * presses, moves, releases and hover moves to the single callback given to the constructor, tagged
 * with its own index. PlaceBox and PlaceLine only move items, and Show decides which of the two
 * sets is visible, so a caller places the handles and then shows them. The items start hidden and
 * are stacked at stacking::kHandles. Once added, they belong to the scene.
 */
#include "surface/SelectionHandles.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <utility>

#include "objects/common/ctlKiroObject.h"
#include "surface/Stacking.h"

namespace {

class HandleItem : public QGraphicsRectItem {
public:
    HandleItem(int which, std::function<void(const HandleMouse&)> onMouse)
        : QGraphicsRectItem(0, 0, SelectionHandles::kSize, SelectionHandles::kSize),
          m_which(which),
          m_onMouse(std::move(onMouse)) {
        setBrush(QColor(0, 0, 192));
        setPen(Qt::NoPen);
        // Accepting all three buttons lets any press make the handle the mouse grabber, so the
        // moves and the release of that drag come to it as well.
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
        // Hover moves are reported too, with a button code of 0.
        setAcceptHoverEvents(true);
        setVisible(false);
        setZValue(stacking::kHandles);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        // Accepting the press is what makes this item the grabber for the rest of the drag.
        event->accept();
        Report(HandleMouse::Down, MouseButtonCode(event->button()), event->modifiers(), event->pos());
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
        // A move reports every button held, while a press or release reports only the button that
        // changed.
        Report(HandleMouse::Move, MouseButtonsCode(event->buttons()), event->modifiers(), event->pos());
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        Report(HandleMouse::Up, MouseButtonCode(event->button()), event->modifiers(), event->pos());
    }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override {
        Report(HandleMouse::Move, 0, event->modifiers(), event->pos());
    }

private:
    // event->pos() is in the item's own coordinates, so x and y are measured from the handle's
    // top-left corner.
    void Report(HandleMouse::Kind kind, int button, Qt::KeyboardModifiers modifiers, QPointF at) {
        m_onMouse(HandleMouse{kind, m_which, button, ShiftCode(modifiers), at.x(), at.y()});
    }

    int m_which;
    std::function<void(const HandleMouse&)> m_onMouse;
};

}  // namespace

SelectionHandles::SelectionHandles(QGraphicsScene* scene, std::function<void(const HandleMouse&)> onMouse) {
    for (int i = 0; i < NodeHandle::Count; ++i) {
        // Each item gets its own copy of onMouse and its index, which is the value reported as
        // handle.
        m_items[i] = new HandleItem(i, onMouse);
        scene->addItem(m_items[i]);
    }
}

// Corner handles sit just outside the box, and side handles are centred on the edge midpoints. For
// example, with the box 1000, 500, 2000, 1000, TopLeft goes to 865, 365, TopCenter to 1932.5, 365,
// CenterLeft to 865, 932.5 and BottomRight to 3000, 1500.
void SelectionHandles::PlaceBox(double left, double top, double width, double height) {
    const double a = kSize;
    const double h = a / 2;
    using namespace NodeHandle;
    m_items[TopLeft]->setPos(left - a, top - a);
    m_items[TopCenter]->setPos(left + width / 2 - h, top - a);
    m_items[TopRight]->setPos(left + width, top - a);
    m_items[CenterLeft]->setPos(left - a, top + height / 2 - h);
    m_items[CenterRight]->setPos(left + width, top + height / 2 - h);
    m_items[BottomLeft]->setPos(left - a, top + height);
    m_items[BottomCenter]->setPos(left + width / 2 - h, top + height);
    m_items[BottomRight]->setPos(left + width, top + height);
}

// Each line handle is centred on one end. A rising line runs from bottom-left to top-right, and
// any other line from top-left to bottom-right.
void SelectionHandles::PlaceLine(double left, double top, double width, double height, bool rising) {
    const double h = kSize / 2;
    if (rising) {
        m_items[NodeHandle::Line1]->setPos(left - h, top + height - h);
        m_items[NodeHandle::Line2]->setPos(left + width - h, top - h);
    } else {
        m_items[NodeHandle::Line1]->setPos(left - h, top - h);
        m_items[NodeHandle::Line2]->setPos(left + width - h, top + height - h);
    }
}

void SelectionHandles::Show(bool visible, bool lineNodes) {
    // Only one set can be visible at a time. The set that was not asked for is hidden, whatever
    // visible is.
    if (lineNodes) {
        m_items[NodeHandle::Line1]->setVisible(visible);
        m_items[NodeHandle::Line2]->setVisible(visible);
        for (int i = NodeHandle::FirstBox; i <= NodeHandle::LastBox; ++i) m_items[i]->setVisible(false);
    } else {
        m_items[NodeHandle::Line1]->setVisible(false);
        m_items[NodeHandle::Line2]->setVisible(false);
        for (int i = NodeHandle::FirstBox; i <= NodeHandle::LastBox; ++i) m_items[i]->setVisible(visible);
    }
}

// handle must be from 0 to NodeHandle::Count - 1, because the index is not checked.
QPointF SelectionHandles::Position(int handle) const { return m_items[handle]->pos(); }

bool SelectionHandles::IsVisible(int handle) const { return m_items[handle]->isVisible(); }
