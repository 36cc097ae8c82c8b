#pragma once
// The surface's own background as an item under every other: it receives
// the presses, moves and releases that no object or handle takes, in the
// surface's twips, and keeps the mouse from a press to its release.
//
// Above the forms lies the layer of the grid's dots.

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

// The grid's dots as a layer of their own, above the forms and below every
// other object, so that a form covering the screen does not hide them. The
// layer has no shape and takes no mouse button: presses reach the form or
// the background beneath it.
class ScreenGrid : public QGraphicsItem {
public:
    ScreenGrid();

    void SetExtent(double width, double height);
    // Dots at (margin + i * spacing, margin + j * spacing) for i, j from 0 to
    // interval; none while hidden or for an interval below 0.
    void SetGrid(int margin, int spacing, int interval, bool visible);

    // The dot of the grid point at node, in twips: the square of two by two
    // screen pixels (15 twips each) whose centre is the pixel corner nearest
    // the point. Every dot has the same crisp shape whatever the spacing.
    static QRectF DotRect(QPointF node);

    QRectF boundingRect() const override { return m_rect; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

private:
    QRectF m_rect;
    int m_margin = 0;
    int m_spacing = 1;
    int m_interval = 0;
    bool m_visible = false;
};
