#pragma once
// The scheduler line: a day's schedule on the device, a strip of hour labels
// (the header picture, drawn by the program) along its top edge over eight
// ruled lines 12 device pixels apart. It never stands in a table cell.

#include <QImage>
#include <QRectF>
#include <array>

#include "objects/common/ctlKiroObject.h"

class ctlKiroSchedulerLine : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroSchedulerLine(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Its id is a 32-bit number: any value from 0 up is taken.
    void SetKiroObjectID(long long id) override;

    bool KiroEnable() const;
    void SetKiroEnable(bool enable);
    bool KiroActive() const;
    void SetKiroActive(bool active);
    QString KiroEnableWord() const { return m_enableWord; }
    QString KiroActiveWord() const { return m_activeWord; }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // What the last layout placed, in the control's twips: the header image
    // box (it stretches the header picture) and the eight lines, each from
    // x 0 to LinesRight() at its height.
    QRectF HeaderRect() const { return m_header; }
    double LineY(int k) const { return m_lineY.at(k); }
    double LinesRight() const { return m_linesRight; }

    // The header picture: 306 x 24 pixels, 8 bits a pixel with a grey
    // palette, the hours of a day in 17 cells.
    static const QImage& HeaderPicture();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void LayoutParts() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // The header image takes the mouse itself and passes nothing on.
    bool IsOnHeader(const QPointF& pos) const { return m_header.contains(pos); }

    QString m_enableWord;
    QString m_activeWord;
    QRectF m_header;
    std::array<double, 8> m_lineY{};
    double m_linesRight = 0;
    bool m_pressOnHeader = false;
};

// Carries every design property of source into target (the PC place stays
// the target's; its PC size follows the copied device size).
bool CopySchedulerLineProperties(const ctlKiroSchedulerLine& source, ctlKiroSchedulerLine& target);

void InitSchedulerLineChoiceLists();
