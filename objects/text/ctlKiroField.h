#pragma once
// The field: the device's multi-line text. The preview wraps the text as the
// device does, with the device font's width table, and shows its lines from
// the top line number on, one below the other, over ruled back lines and
// inside a border. The layout runs on every resize and after the text, style,
// font, back line and top line number are set; a new text colour shows at
// the next layout. The other members are only held, offered in the grid and
// written to the block. A right click on a text line offers the Field Editor.

#include <QColor>
#include <QRectF>

#include "objects/common/ctlKiroObject.h"

// "FIELD_STYLE_0" or "FIELD_STYLE_1" in any letter case to 0 or 1; else 0.
int FieldStyleFromText(const QString& word);
// 0 or 1 to "FIELD_STYLE_0" or "FIELD_STYLE_1"; else "".
QString FieldStyleToText(int style);

// Where the last layout put the preview's parts, in twips of the control.
struct FieldPreview {
    QStringList lines;    // the lines shown, the top line first, trailing blanks kept
    int fontCode = 0;
    QColor color;         // the text colour when the layout ran
    double labelLeft = 0;
    double labelTop = 0;  // of the first line shown
    double labelWidth = 0;
    double labelHeight = 0;
    double labelStep = 0;  // from one line's top to the next
    bool borderVisible = false;
    QRectF border;
    int backlineCode = 0;  // 1 dotted, 2 grey; the lines are not drawn with 0
    int backlines = 0;
    double backlineFirst = 0;  // y of back line 1
    double backlineStep = 0;
    double backlineRight = 0;  // they run from x 0 to here
};

class ctlKiroField : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroField(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    QString KiroText() const { return m_text; }
    // Raises the maximum number of characters to the text's length. Refuses
    // text that the resource file would not give back as it stands.
    void SetKiroText(const QString& text);
    int KiroFieldStyle() const;
    QString KiroFieldStyleWord() const { return m_styleWord; }
    void SetKiroFieldStyle(int style);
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
    int KiroTextAlignment() const;
    QString KiroTextAlignmentWord() const { return m_alignmentWord; }
    void SetKiroTextAlignment(int alignment);

    bool KiroEnable() const;
    void SetKiroEnable(bool flag);
    bool KiroActive() const;
    void SetKiroActive(bool flag);
    bool KiroDirty() const;
    void SetKiroDirty(bool flag);
    bool KiroScrollbar() const;
    void SetKiroScrollbar(bool flag);
    bool KiroFullSize() const;
    void SetKiroFullSize(bool flag);
    bool KiroHighlight() const;
    void SetKiroHighlight(bool flag);
    bool KiroInsertPointVisible() const;
    void SetKiroInsertPointVisible(bool flag);

    int16_t KiroTopLineNum() const { return static_cast<int16_t>(m_topLineNum); }
    // A negative value stores 0; the layout lowers one past the last line.
    void SetKiroTopLineNum(int16_t value);
    int16_t KiroMaxNumChars() const { return static_cast<int16_t>(m_maxNumChars); }
    // A negative value is refused with "Invalid value"; one below the text's
    // length stores the length.
    void SetKiroMaxNumChars(int16_t value);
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

    // Lays the field out from its members: device size from the PC size,
    // the wrapped lines from the top line on, the border and the back lines.
    void LayoutFieldText();
    const FieldPreview& Preview() const { return m_preview; }
    // Line k of those shown (from 1) and back line k (from 1), in twips.
    QRectF LabelRect(int k) const;
    double BacklineY(int k) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void LayoutParts() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    // Only the text lines open the menu; elsewhere a right click is a MouseDown.
    bool OpensPropertiesMenuAt(const QPointF& pos) const override;
    std::optional<QPointF> LabelOriginAt(const QPointF& pos) const override;

private:
    // The text line under pos, from 1; 0 for none. Lower lines lie over the
    // line above where they overlap.
    int LabelAt(const QPointF& pos) const;
    void ShowFieldEditor();
    void LayOutBackLines();

    QString m_text = QStringLiteral("Field Text");
    QString m_styleWord = QStringLiteral("FIELD_STYLE_0");
    QString m_fontWord = QStringLiteral("SMALL_FONT");
    QString m_backlineWord = QStringLiteral("DOT_LINE");
    QString m_fontColorWord = QStringLiteral("COLOR_BLACK");
    QString m_backColorWord = QStringLiteral("COLOR_WHITE");
    QString m_alignmentWord = QStringLiteral("LEFT");
    QString m_enableWord = QStringLiteral("TRUE");
    QString m_activeWord = QStringLiteral("TRUE");
    QString m_dirtyWord = QStringLiteral("FALSE");
    QString m_scrollbarWord = QStringLiteral("FALSE");
    QString m_fullSizeWord = QStringLiteral("FALSE");
    QString m_highlightWord = QStringLiteral("FALSE");
    QString m_insertPointVisibleWord = QStringLiteral("FALSE");
    int32_t m_topLineNum = 0;
    int32_t m_maxNumChars = 256;
    int32_t m_insertPointCharPos = 0;
    int32_t m_highlightStartCharPos = 0;
    int32_t m_highlightEndCharPos = 0;

    FieldPreview m_preview;
};

void InitFieldChoiceLists();

// Carries every design property of source into target, in the order the
// setters need (the text before its limit), then the parent form; the name,
// id, scale and the PC place and size stay the target's. True.
bool CopyFieldProperties(const ctlKiroField& source, ctlKiroField& target);
