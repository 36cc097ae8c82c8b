/*
 * Builds the four bars and the line band once, hidden and at the bands' z value, and adds them to
 * the scene. Draw then places whichever band is asked for and switches visibility. Corners may
 * come in any order, because both placers sort them before placing.
 */
#include "surface/RubberBand.h"

#include "objects/common/ctlKiroLine.h"
#include "surface/Stacking.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QPen>
#include <utility>

namespace {
constexpr double kBarThickness = 15;

QGraphicsRectItem* NewBar(QGraphicsScene* scene) {
    auto* bar = new QGraphicsRectItem;
    bar->setBrush(Qt::black);
    bar->setPen(Qt::NoPen);
    bar->setAcceptedMouseButtons(Qt::NoButton);
    bar->setVisible(false);
    bar->setZValue(stacking::kBands);
    scene->addItem(bar);
    return bar;
}

void PlaceBar(QGraphicsRectItem* bar, double left, double top, double width, double height) {
    bar->setPos(left, top);
    bar->setRect(0, 0, width, height);
}
}  // namespace

RubberBand::RubberBand(QGraphicsScene* scene) {
    for (auto& bar : m_bars) bar = NewBar(scene);
    m_line = new ctlEditorLine;
    m_line->setZValue(stacking::kBands);
    m_line->setVisible(false);
    scene->addItem(m_line);
}

std::vector<QGraphicsItem*> RubberBand::Items() const {
    std::vector<QGraphicsItem*> items(m_bars.begin(), m_bars.end());
    items.push_back(m_line);
    return items;
}

void RubberBand::Draw(bool show, int x1, int y1, int x2, int y2, bool line) {
    if (show && line) PlaceLine(x1, y1, x2, y2);
    if (show && !line) PlaceRectangle(x1, y1, x2, y2);

    if (!show) {
        m_line->setVisible(false);
        SetBarsVisible(false);
    } else if (line && !m_line->isVisible()) {
        m_line->setVisible(true);
        SetBarsVisible(false);
    } else if (!line && !m_bars[Vert1]->isVisible()) {
        SetBarsVisible(true);
        m_line->setVisible(false);
    }
}

void RubberBand::PlaceLine(int x1, int y1, int x2, int y2) {
    // The slope comes from the corners in the order given, before ordering.
    m_line->SetPositiveSlope(ctlKiroLine::RisesBetween(x1, y1, x2, y2).value_or(true));
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    m_line->SetBox(x1, y1, x2 - x1, y2 - y1);
}

void RubberBand::PlaceRectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    PlaceBar(m_bars[Vert1], x1, y1, kBarThickness, y2 - y1);
    // The right and bottom bars lie just outside the box's far edges. For corners (100,100) and
    // (400,300), the right bar covers x from 400 to 415.
    PlaceBar(m_bars[Vert2], x2, y1, kBarThickness, y2 - y1);
    PlaceBar(m_bars[Horiz1], x1, y1, x2 - x1, kBarThickness);
    PlaceBar(m_bars[Horiz2], x1, y2, x2 - x1, kBarThickness);
}

void RubberBand::SetBarsVisible(bool visible) {
    for (auto* bar : m_bars) bar->setVisible(visible);
}
