#pragma once
// The line: a straight segment between a start point and an end point on the
// device screen. On the surface it covers the bounding box of its two points
// and draws the segment from corner to corner (rising when PositiveSlope is
// true, falling otherwise), or a solid black bar when the box is under 40
// twips thin in either direction.
//
// What the holder keeps (the line relies on it and enforces only the collapse
// rule of its redraw):
// - While a line is drawn or an end handle dragged, the holder shows its line
//   band; RisesBetween() of the band's corners, in the order they were passed
//   (a vertical band rises), is the band's slope.
// - ResizeObject: copy the band's slope into SetPositiveSlope(); set the PC
//   height, then the PC width, to the spans between the corners (SetPCHeight,
//   SetPCWidth); Left and Top to the smaller corner; KiroWidth / KiroHeight to
//   the spans in device pixels (at least 0, at most 160, through the setters);
//   KiroBoundsX / KiroBoundsY to the top-left corner clamped to 0..159; then
//   SetEndPointsFromBox().
// - MoveObject: place the window, store the bounds, then SetEndPointsFromBox().
// - LineResized(startX, startY, endX, endY): swap the points when startX >
//   endX (written back); when the x differ, RisesBetween() of the points sets
//   PositiveSlope on the line and on the band; a vertical line keeps both
//   flags. Then ResizeObject with the corners at 200 + scale * coordinate and
//   the two line handles at LeftEnd() and RightEnd(). While loading, the
//   points as put in order (SetEndPoints()), with the slope they were given.
// The line never raises Moved; its position reaches the holder only through
// LineResized.

#include <QPointF>
#include <optional>

#include "objects/common/ctlKiroObject.h"

// "LINE_STYLE_0" .. "LINE_STYLE_2" in any letter case to 0..2; else 0.
int LineStyleFromText(const QString& word);

class ctlKiroLine : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroLine(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // True: the segment rises from the box's bottom-left corner to its
    // top-right corner. Setting it does not redraw.
    bool PositiveSlope() const { return m_positiveSlope; }
    void SetPositiveSlope(bool rising) { m_positiveSlope = rising; }

    // Refusals titled with the line's name; width and height take 160..164 as 159.
    void SetKiroBoundsX(long long x) override;
    void SetKiroBoundsY(long long y) override;
    void SetKiroWidth(long long width) override;
    void SetKiroHeight(long long height) override;

    int KiroLineStyle() const;
    QString KiroLineStyleWord() const { return m_styleWord; }
    void SetKiroLineStyle(int style);  // redraws, also for a code without a word
    int KiroColor() const;
    QString KiroColorWord() const { return m_colorWord; }
    void SetKiroColor(int greyLevel);
    int32_t KiroThick() const { return m_thick; }
    void SetKiroThick(long long thick);

    // Device pixels. Start points take 160..164 as 159, end points 160 alone.
    int KiroStartX() const { return m_startX; }
    int KiroStartY() const { return m_startY; }
    int KiroEndX() const { return m_endX; }
    int KiroEndY() const { return m_endY; }
    void SetKiroStartX(long long x);
    void SetKiroStartY(long long y);
    void SetKiroEndX(long long x);
    void SetKiroEndY(long long y);

    // The end points from the box and the slope, each clamped to 0..159,
    // collapsed to a horizontal (vertical) line when the PC height (width)
    // is under 40 twips.
    void SetEndPointsFromBox();
    // The end points as given, each clamped to 0..159, collapsed as above.
    void SetEndPoints(int startX, int startY, int endX, int endY);
    // Whether the segment from (x1, y1) to (x2, y2) rises to the right on the
    // screen (y grows downward); nothing for a vertical segment.
    static std::optional<bool> RisesBetween(double x1, double y1, double x2, double y2);
    // The ends of the segment on the holder, in twips.
    QPointF LeftEnd() const;
    QPointF RightEnd() const;
    // Whether the last redraw showed the solid bar.
    bool DrawnAsBar() const { return m_bar; }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The box, widened to one screen pixel where it is thinner: a level or
    // upright line, whose box is 0 twips high or wide, still shows as a bar.
    // The PC size and the device values stay as they are.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    friend bool CopyLineProperties(const ctlKiroLine& source, ctlKiroLine& target);

protected:
    // The line's redraw: device size from the PC size, then the bar or the segment.
    void OnPCResize() override;

private:
    void RaiseLineResized();
    // A box under 40 twips high (wide) makes the line level (upright).
    void CollapseThinEnds();
    bool SetPoint(int& member, long long value, int largestTaken, const QString& name);
    void RefusePlace(const QString& what) const;
    bool ApplyResValues(const QVariantList& vResText);

    bool m_positiveSlope = true;
    QString m_styleWord = QStringLiteral("LINE_STYLE_0");
    QString m_colorWord = QStringLiteral("COLOR_BLACK");
    int32_t m_thick = 1;
    int m_startX = 0;
    int m_startY = 0;
    int m_endX = 0;
    int m_endY = 0;
    bool m_bar = false;
    bool m_segmentRises = true;  // the direction of the last redraw
};

// Carries every design property of source into target: the slope, place,
// size, related table id, style, colour, thickness, both end points, the
// visible flag and the parent form. Name, id and scale stay the target's own.
bool CopyLineProperties(const ctlKiroLine& source, ctlKiroLine& target);

void InitLineChoiceLists();
