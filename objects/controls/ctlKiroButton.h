#pragma once
// The button: a caption on a body, plain (a filled rectangle over the whole
// control) or framed (a rounded, bordered body set in from the edges). The
// body takes the colour of the unclicked button; the colour of the clicked
// button and the corner radius are device data only.

#include <QColor>

#include "objects/controls/ctlKiroControl.h"

// "BUTTON_STYLE_0", "BUTTON_STYLE_1" in any letter case to 0, 1; else 0.
int ButtonStyleFromText(const QString& word);
// 0, 1 to "BUTTON_STYLE_0", "BUTTON_STYLE_1"; else "".
QString ButtonStyleToText(int style);

class ctlKiroButton : public ctlKiroControl {
    Q_OBJECT
public:
    explicit ctlKiroButton(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int ObjectTypeCode() const override;

    // 0 or more, and no more than the block's 16-bit line reads back;
    // anything else is refused with "Invalid button radius".
    int32_t KiroRadius() const { return m_radius; }
    void SetKiroRadius(long long radius);
    // Grey levels 0, 7, 11, 15; any other value leaves the word.
    int KiroOnColor() const;
    QString KiroOnColorWord() const { return m_onColorWord; }
    void SetKiroOnColor(int greyLevel);
    int KiroOffColor() const;
    QString KiroOffColorWord() const { return m_offColorWord; }
    // Also paints the body and the caption.
    void SetKiroOffColor(int greyLevel);

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The look as laid out, in the control's twips.
    QRectF BodyRect() const { return m_body; }
    bool BodyFramed() const { return m_framed; }  // bordered and rounded
    QColor BodyFill() const { return m_fill; }
    QColor CaptionTextColor() const { return m_captionColor; }
    QRectF CaptionRect() const override { return m_caption; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    ControlHeadVariant HeadVariant() const override;
    void LayoutParts() override;
    bool ResetsPointerOnMove() const override { return false; }

private:
    void LayOutPlain();
    void LayOutFramed();

    int32_t m_radius = 2;
    QString m_onColorWord = QStringLiteral("COLOR_BLACK");
    QString m_offColorWord = QStringLiteral("COLOR_WHITE");
    QRectF m_body;
    QRectF m_caption;
    bool m_framed = false;
    QColor m_fill = Qt::white;
    QColor m_captionColor;
};

// Carries every design property of source into target (name, id, scale and
// the PC place and size excepted), through the target's setters.
bool CopyButtonProperties(const ctlKiroButton& source, ctlKiroButton& target);

void InitButtonChoiceLists();
