#pragma once
// The textbox: the device's one-line text entry. The preview shows the text
// followed by a run of dots in the device font, plain, inside a frame, or
// inside a frame over a shadow. The text shows as soon as it is set; the
// style shows at the next layout (a resize or a font setting). The back
// line, the colours, the character positions and the flags are only held,
// offered in the grid and written to the block.

#include <QRectF>

#include "objects/common/ctlKiroObject.h"

// "TEXTBOX_STYLE_0" .. "TEXTBOX_STYLE_2" in any letter case to 0..2; else 0.
int TextboxStyleFromText(const QString& word);
// 0..2 to "TEXTBOX_STYLE_0" .. "TEXTBOX_STYLE_2"; else "".
QString TextboxStyleToText(int style);

class ctlKiroTextbox : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroTextbox(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    QString KiroText() const { return m_text; }
    // Refuses text that the resource file would not give back as written.
    void SetKiroText(const QString& text);
    int KiroTextboxStyle() const;
    QString KiroTextboxStyleWord() const { return m_styleWord; }
    void SetKiroTextboxStyle(int style);
    int KiroFont() const;
    QString KiroFontWord() const { return m_fontWord; }
    void SetKiroFont(int font);
    int KiroBackline() const;
    QString KiroBacklineWord() const { return m_backlineWord; }
    void SetKiroBackline(int backline);
    int KiroFontColor() const;
    QString KiroFontColorWord() const { return m_fontColorWord; }
    void SetKiroFontColor(int greyLevel);
    int KiroBackColor() const;
    QString KiroBackColorWord() const { return m_backColorWord; }
    void SetKiroBackColor(int greyLevel);

    bool KiroEnable() const;
    void SetKiroEnable(bool flag);
    bool KiroActive() const;
    void SetKiroActive(bool flag);
    bool KiroDirty() const;
    void SetKiroDirty(bool flag);
    bool KiroHighlight() const;
    void SetKiroHighlight(bool flag);
    bool KiroInsertPointVisible() const;
    void SetKiroInsertPointVisible(bool flag);

    int16_t KiroMaxNumChars() const { return static_cast<int16_t>(m_maxNumChars); }
    // A negative value is refused with "Invalid value".
    void SetKiroMaxNumChars(int16_t value);
    int16_t KiroLeftCharPos() const { return static_cast<int16_t>(m_leftCharPos); }
    void SetKiroLeftCharPos(int16_t value) { m_leftCharPos = value; }
    int16_t KiroRightCharPos() const { return static_cast<int16_t>(m_rightCharPos); }
    void SetKiroRightCharPos(int16_t value) { m_rightCharPos = value; }
    int16_t KiroInsertPointCharPos() const { return static_cast<int16_t>(m_insertPointCharPos); }
    void SetKiroInsertPointCharPos(int16_t value) { m_insertPointCharPos = value; }
    int16_t KiroHighlightStartCharPos() const { return static_cast<int16_t>(m_highlightStartCharPos); }
    void SetKiroHighlightStartCharPos(int16_t value) { m_highlightStartCharPos = value; }
    int16_t KiroHighlightEndCharPos() const { return static_cast<int16_t>(m_highlightEndCharPos); }
    void SetKiroHighlightEndCharPos(int16_t value) { m_highlightEndCharPos = value; }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // What the preview shows, as the last layout placed it (twips of the control).
    QString Caption() const;
    QRectF LabelRect() const { return m_label; }
    int LabelPointSize() const { return m_labelPointSize; }
    bool FrameVisible() const { return m_frameVisible; }
    QRectF FrameRect() const { return m_frame; }
    bool ShadowVisible() const { return m_shadowVisible; }
    QRectF ShadowRect() const { return m_shadow; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void LayoutParts() override;
    std::optional<QPointF> LabelOriginAt(const QPointF& pos) const override;

private:
    QString m_text = QStringLiteral("Textbox Text");
    QString m_styleWord = QStringLiteral("TEXTBOX_STYLE_0");
    QString m_fontWord = QStringLiteral("SMALL_FONT");
    QString m_backlineWord = QStringLiteral("DOT_LINE");
    QString m_fontColorWord = QStringLiteral("COLOR_BLACK");
    QString m_backColorWord = QStringLiteral("COLOR_WHITE");
    QString m_enableWord = QStringLiteral("TRUE");
    QString m_activeWord = QStringLiteral("TRUE");
    QString m_dirtyWord = QStringLiteral("FALSE");
    QString m_highlightWord = QStringLiteral("FALSE");
    QString m_insertPointVisibleWord = QStringLiteral("FALSE");
    int32_t m_maxNumChars = 256;
    int32_t m_leftCharPos = 0;
    int32_t m_rightCharPos = -1;
    int32_t m_insertPointCharPos = 0;
    int32_t m_highlightStartCharPos = 0;
    int32_t m_highlightEndCharPos = 0;

    int m_labelFontCode = 0;
    int m_labelPointSize = 14;
    QRectF m_label;
    QRectF m_frame;
    QRectF m_shadow;
    bool m_frameVisible = false;
    bool m_shadowVisible = false;
};

void InitTextboxChoiceLists();

// Carries every design property of source into target, in the order the
// setters need, then the parent form; the name, id, scale and the PC place
// and size stay the target's. True.
bool CopyTextboxProperties(const ctlKiroTextbox& source, ctlKiroTextbox& target);
