#pragma once
// The ten selection handles of the surface: eight box handles around the
// selected object's rectangle and two end handles for a line. Each is a
// square of 135 twips in the colour &HC00000 (blue 192). Their mouse
// actions go to the surface, which resizes the selection with them.

#include <QGraphicsRectItem>
#include <array>
#include <vector>
#include <functional>

class QGraphicsScene;

namespace NodeHandle {
enum : int {
    TopLeft, TopCenter, TopRight, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight, Line1, Line2,
    Count
};
constexpr int FirstBox = TopLeft;
constexpr int LastBox = BottomRight;
}  // namespace NodeHandle

// What a handle reports: which handle, button and shift codes, and the point
// in twips from the handle's top-left corner.
struct HandleMouse {
    enum Kind { Down, Move, Up } kind = Down;
    int handle = 0;
    int button = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
};

class SelectionHandles {
public:
    static constexpr double kSize = 135;

    SelectionHandles(QGraphicsScene* scene, std::function<void(const HandleMouse&)> onMouse);

    // Moves the eight box handles around the box (left, top, width, height).
    void PlaceBox(double left, double top, double width, double height);
    // Moves the two line handles onto the ends of a line in that box.
    void PlaceLine(double left, double top, double width, double height, bool rising);
    // Shows or hides one set; the other set is always hidden.
    void Show(bool visible, bool lineNodes);

    QPointF Position(int handle) const;
    bool IsVisible(int handle) const;
    QGraphicsRectItem* Item(int handle) const { return m_items[handle]; }
    std::vector<QGraphicsItem*> Items() const { return {m_items.begin(), m_items.end()}; }

private:
    std::array<QGraphicsRectItem*, NodeHandle::Count> m_items{};
};
