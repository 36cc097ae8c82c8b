#pragma once
// The push button: a button that stays pushed or popped, in one of four
// looks (plain, framed, rounded, tab), coloured by its value. Its caption
// label is sized to its text and placed by the alignment; the caption takes
// a new text, place and colours only when the push button is redrawn (a new
// size, subtype, colour or value), not when the text or alignment alone is set.

#include <QColor>

#include "objects/controls/ctlKiroControl.h"

// "PUSHBUTTON_STYLE_0" .. "PUSHBUTTON_STYLE_3" in any letter case to 0..3; else 0.
int PushButtonStyleFromText(const QString& word);
// 0..3 to "PUSHBUTTON_STYLE_0" .. "PUSHBUTTON_STYLE_3"; else "".
QString PushButtonStyleToText(int style);

class ctlKiroPushButton : public ctlKiroControl {
    Q_OBJECT
public:
    explicit ctlKiroPushButton(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int ObjectTypeCode() const override;

    // 0 to 32767; anything else is refused with "Invalid button radius".
    int KiroRadius() const { return m_radius; }
    void SetKiroRadius(long long radius);
    // Grey levels 0, 7, 11, 15 (any other value leaves the word); both redraw.
    int KiroOnColor() const;
    QString KiroOnColorWord() const { return m_onColorWord; }
    void SetKiroOnColor(int greyLevel);
    int KiroOffColor() const;
    QString KiroOffColorWord() const { return m_offColorWord; }
    void SetKiroOffColor(int greyLevel);
    // 0 to 32767; anything else is refused with "Invalid checkbox group ID".
    int KiroGroupID() const { return m_groupId; }
    void SetKiroGroupID(long long groupId);
    // Pushed (true) or popped; redraws.
    bool KiroControlValue() const;
    QString KiroControlValueWord() const { return m_valueWord; }
    void SetKiroControlValue(bool pushed);

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The look as laid out, in the control's twips.
    struct Shape {
        bool visible = false;
        QRectF rect;
        bool rounded = false;
        bool opaque = false;
        QColor back = Qt::white;
        bool border = true;
    };
    const Shape& Border() const { return m_border; }
    const Shape& BottomBar() const { return m_bottom; }
    bool Opaque() const { return m_opaque; }
    QString CaptionText() const { return m_captionText; }
    QRectF CaptionRect() const override { return m_caption; }
    QColor CaptionBackColor() const { return m_captionBack; }
    QColor CaptionTextColor() const { return m_captionColor; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    ControlHeadVariant HeadVariant() const override;
    void LayoutParts() override;
    bool ResetsPointerOnMove() const override { return false; }

private:
    void PlaceBorder(bool show);
    // The caption and border backgrounds by the value word: "FALSE" the
    // popped colour, "TRUE" the pushed one, any other word leaves them.
    void ColourByValueWord(bool alsoBorder);
    void ApplyCaptionTextColour();
    void PlaceCaption();

    int m_radius = 2;
    QString m_onColorWord = QStringLiteral("COLOR_BLACK");
    QString m_offColorWord = QStringLiteral("COLOR_WHITE");
    int m_groupId = 0;
    QString m_valueWord = QStringLiteral("FALSE");

    Shape m_border;
    Shape m_bottom;
    bool m_opaque = true;
    QString m_captionText;
    QRectF m_caption;
    QColor m_captionBack = Qt::white;
    QColor m_captionColor;
};

// Carries every design property of source into target (name, id, scale and
// the PC place and size excepted), through the target's setters.
bool CopyPushButtonProperties(const ctlKiroPushButton& source, ctlKiroPushButton& target);

void InitPushButtonChoiceLists();
