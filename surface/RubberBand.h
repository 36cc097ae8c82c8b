#pragma once
// The two rubber bands of the surface: a rectangle of four black bars (the
// vertical ones 15 twips wide, the horizontal ones 15 twips high) and the
// line band (ctlEditorLine). One of them shows while a new object is drawn
// or a selection handle is dragged.

#include <QGraphicsRectItem>
#include <array>
#include <vector>

#include "surface/EditorLine.h"

class QGraphicsScene;

class RubberBand {
public:
    enum Bar { Vert1, Vert2, Horiz1, Horiz2 };

    explicit RubberBand(QGraphicsScene* scene);

    // Shows, places or hides the bands. With line true the line band takes
    // the corners (its slope from them in the order given), otherwise the
    // rectangle band.
    void Draw(bool show, int x1, int y1, int x2, int y2, bool line);

    ctlEditorLine& Line() { return *m_line; }
    const ctlEditorLine& Line() const { return *m_line; }
    const QGraphicsRectItem& BarAt(Bar bar) const { return *m_bars[bar]; }
    bool RectangleShown() const { return m_bars[Vert1]->isVisible(); }
    bool LineShown() const { return m_line->isVisible(); }
    // The band's items on the scene.
    std::vector<QGraphicsItem*> Items() const;

private:
    void PlaceLine(int x1, int y1, int x2, int y2);
    void PlaceRectangle(int x1, int y1, int x2, int y2);
    void SetBarsVisible(bool visible);

    std::array<QGraphicsRectItem*, 4> m_bars{};
    ctlEditorLine* m_line = nullptr;
};
