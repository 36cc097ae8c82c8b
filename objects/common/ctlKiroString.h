#pragma once
// The string: one line of static device text in one of the two device fonts,
// a grey level on a grey background, aligned left, centred or right, plain or
// inside a frame. Its text label (the rectangle the text is drawn in) and its
// frame are laid out on every resize, after every font setting and at the end
// of SetFromResText; the style setter alone does not lay it out.

#include <QRectF>

#include "objects/common/ctlKiroObject.h"

// "STRING_STYLE_0" .. "STRING_STYLE_5" in any letter case to 0..5; else 0.
int StringStyleFromText(const QString& word);
// 0..5 to "STRING_STYLE_0" .. "STRING_STYLE_5"; else "".
QString StringStyleToText(int style);

class ctlKiroString : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroString(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    QString KiroText() const { return m_text; }
    // Refuses a text holding a line break or a character beyond Latin-1.
    void SetKiroText(const QString& text);
    int KiroTextAlignment() const;
    QString KiroTextAlignmentWord() const { return m_alignmentWord; }
    void SetKiroTextAlignment(int alignment);
    int KiroStringStyle() const;
    QString KiroStringStyleWord() const { return m_styleWord; }
    void SetKiroStringStyle(int style);
    int KiroFont() const;
    QString KiroFontWord() const { return m_fontWord; }
    void SetKiroFont(int font);
    int KiroFontColor() const;
    QString KiroFontColorWord() const { return m_fontColorWord; }
    void SetKiroFontColor(int greyLevel);
    int KiroBackColor() const;
    QString KiroBackColorWord() const { return m_backColorWord; }
    void SetKiroBackColor(int greyLevel);

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // Where the layout put the text label and the frame, in the control's twips.
    QRectF LabelRect() const { return m_label; }
    bool FrameVisible() const { return m_frameVisible; }
    QRectF FrameRect() const { return m_frame; }
    // The PC point size of the label's font.
    int LabelPointSize() const { return m_labelPointSize; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void LayoutParts() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // The label passes its mouse events on in its own coordinates; a press
    // on it keeps its events until the button goes up.
    QPointF EventPoint(const QPointF& controlPoint, bool onLabel) const;
    bool IsOnLabel(const QPointF& controlPoint) const { return m_label.contains(controlPoint); }

    QString m_text = QStringLiteral("String Text");
    QString m_alignmentWord = QStringLiteral("LEFT");
    QString m_styleWord = QStringLiteral("STRING_STYLE_0");
    QString m_fontWord = QStringLiteral("SMALL_FONT");
    QString m_fontColorWord = QStringLiteral("COLOR_BLACK");
    QString m_backColorWord = QStringLiteral("COLOR_WHITE");
    int m_labelPointSize = 14;
    int m_labelFontCode = 0;
    QRectF m_label;
    QRectF m_frame;
    bool m_frameVisible = false;
    bool m_pressOnLabel = false;
};

// Carries every design property of source into target: place, size, style,
// text, alignment, colours, font, the visible flag, the related table id and
// the parent form. Name, id and scale stay the target's own.
bool CopyStringProperties(const ctlKiroString& source, ctlKiroString& target);

void InitStringChoiceLists();
