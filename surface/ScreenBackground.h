#pragma once
// The surface's own background as an item under every other: it receives
// the presses, moves and releases that no object or handle takes, in the
// surface's twips, and keeps the mouse from a press to its release.

#include <QGraphicsItem>
#include <functional>

struct SurfaceMouse {
    enum Kind { Down, Move, Up } kind = Down;
    int button = 0;
    int shift = 0;
    QPointF at;  // twips
    bool buttonsHeld = false;  // after this event
};

class ScreenBackground : public QGraphicsItem {
public:
    explicit ScreenBackground(std::function<void(const SurfaceMouse&)> onMouse);

    void SetExtent(double width, double height);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QRectF m_rect;
    std::function<void(const SurfaceMouse&)> m_onMouse;
};
