#pragma once
// The line rubber band: a line two screen pixels wide across its box, rising
// from the bottom-left to the top-right corner when PositiveSlope is true,
// falling from the top-left to the bottom-right corner otherwise.

#include <QGraphicsItem>

class ctlEditorLine : public QGraphicsItem {
public:
    explicit ctlEditorLine(QGraphicsItem* parent = nullptr);

    bool PositiveSlope() const { return m_positiveSlope; }
    // Stores the direction and redraws at once.
    void SetPositiveSlope(bool positive);

    // The box in the surface's twips.
    void SetBox(double left, double top, double width, double height);
    double BoxWidth() const { return m_width; }
    double BoxHeight() const { return m_height; }

    // The two ends of the drawn line, in the surface's twips.
    QPointF StartPoint() const;
    QPointF EndPoint() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool m_positiveSlope = true;
    double m_width = 0;
    double m_height = 0;
};
