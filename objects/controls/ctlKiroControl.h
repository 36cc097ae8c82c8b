#pragma once
// What the five kinds written as "#CONTROL" blocks share: the button, the
// repeat button, the push button, the checkbox and the popup trigger. Each
// begins its block with the same head (name, id, related table id, bounds,
// control style, subtype, text, alignment and the three flags), keeps those
// values in the same members, and reads them back from the same first six
// elements of its resource values. A kind derives from ctlKiroControl and
// adds its own members, drawing, rows and block tail.
//
// Mouse: a kind's caption label (CaptionRect) passes its events on in its own
// coordinates, and a press on it keeps its events until the button goes up;
// every other part reports the control's coordinates. Parts that pass
// nothing on (the popup trigger's arrow) are inert (IsInertAt). A right press
// opens the kind's "Set Properties" menu, when it has one, instead of raising
// MouseDown. Whether a move resets the screen's pointer is the kind's
// ResetsPointerAt.

#include <QRectF>

#include "objects/common/ctlKiroObject.h"
#include "resfile/ResFormat.h"

// The word of a control style (ControlStyle::BUTTON ... POPUP_TRIGGER) as
// "(B)CONTROL_STYLE=" carries it; "" for any other code.
QString ControlStyleToText(int style);

// The subtype words of one kind: its prefix followed by 0 .. count - 1.
struct ControlSubTypeWords {
    QString prefix;  // "BUTTON_STYLE_", "PUSHBUTTON_STYLE_" ...
    int count = 1;

    // The word in any letter case to its code; an unknown or empty word 0.
    int FromText(const QString& word) const;
    // A code to its word; "" for a code outside 0 .. count - 1.
    QString ToText(int code) const;
    // The hint line written under "~F4": three words and " ...", whatever
    // the number of the kind's styles.
    QString Hint() const;
};

// Where a kind's head departs from the lines the five share.
struct ControlHeadVariant {
    int nameDashes = res::kNameDashesShort;   // dashes after the name in the name line
    QString sizeHint = res::kHintSize;       // the hint above the width line
    bool alwaysButtonComment = false;        // "// Always BUTTON" after "~F3"
    bool anyTextHint = true;                 // "//any text" after "~F5"
    bool flagsHint = true;                   // "//TRUE or FALSE" after "~F7"
};

class ctlKiroControl : public ctlKiroObject {
    Q_OBJECT
public:
    int KiroObjectType() const override;

    // The kind's control style code, fixed at creation.
    int KiroControlStyle() const { return m_style; }
    QString KiroControlStyleWord() const { return m_styleWord; }

    // The stored subtype word, read with the kind's words (0 when unknown).
    int KiroControlSubType() const;
    QString KiroControlSubTypeWord() const { return m_subTypeWord; }
    // Stores the kind's word for code ("" outside its range), then lays the
    // object out again (OnSubTypeChanged).
    void SetKiroControlSubType(int code);

    // The text of the "(S)CONTROL_TEXT=" line (the popup trigger calls it
    // KiroText). A text the file cannot carry as written is refused with
    // "Invalid value" titled with the member's name.
    QString KiroControlText() const { return m_text; }
    void SetKiroControlText(const QString& text);

    // Alignment words LEFT, CENTRE, RIGHT (codes 0, 1, 2); another code
    // leaves the stored word.
    int KiroTextAlignment() const;
    QString KiroTextAlignmentWord() const { return m_alignmentWord; }
    void SetKiroTextAlignment(int alignment);

    // Device flags, kept as "TRUE" or "FALSE"; they change nothing in the look.
    bool KiroEnable() const;
    QString KiroEnableWord() const { return m_enableWord; }
    void SetKiroEnable(bool enable);
    bool KiroActive() const;
    QString KiroActiveWord() const { return m_activeWord; }
    void SetKiroActive(bool active);

    // Where the caption label stands, in the control's twips (empty: none).
    virtual QRectF CaptionRect() const { return QRectF(); }

protected:
    ctlKiroControl(int style, const ControlSubTypeWords& subTypes, QGraphicsItem* parent = nullptr);

    const ControlSubTypeWords& SubTypeWords() const { return m_subTypes; }

    // --- the kind's differences -------------------------------------------
    virtual ControlHeadVariant HeadVariant() const { return {}; }
    // The member name that titles a refused text.
    virtual QString TextMemberName() const { return QStringLiteral("KiroControlText"); }
    // Run after a new subtype was stored: the kind's resize steps.
    virtual void OnSubTypeChanged();
    // Points over which the mouse raises nothing.
    virtual bool IsInertAt(const QPointF& /*pos*/) const { return false; }

    // --- the block ------------------------------------------------------------
    // Starts sResText afresh and appends the head, through the last flag line;
    // the kind appends its tail from "~F8" on.
    void AppendControlHead(QStringList& sResText) const;

    // --- the resource values --------------------------------------------------
    // The shape every kind's values begin with: the frame (elements 0 and 1)
    // and the three flags (element 5), in an array of the given upper bound.
    static bool HasControlHeadShape(const QVariantList& vResText, int upperBound);
    // Name, bounds and PC size (two resizes), then subtype (element 2), text
    // (3), alignment (4) and the flags enable, active, visible (5). False,
    // after "Error" titled errorTitle, when a bound does not convert.
    bool ApplyControlHeadValues(const QVariantList& vResText, const QString& errorTitle);

    // --- rows -------------------------------------------------------------------
    // The flag rows, applied on every edit: enable, active, visible.
    void ApplyFlagRows(const PropertyList& list, int rowEnable, int rowActive, int rowVisible);

    // --- helpers for the kinds' own members ---------------------------------
    // Stores the colour word of a grey level (0, 7, 11, 15); false, with the
    // word left as it was, for any other value.
    static bool StoreColorWord(QString& word, int greyLevel);
    // The height of a label sized to its text in a font of the given point
    // size: 25 twips a point at the reference scale, following the scale.
    static double AutoLabelHeight(double pointSize, double scale);

    // --- mouse ------------------------------------------------------------------
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    enum class MousePart { Control, Caption, Inert };
    MousePart PartAt(const QPointF& pos) const;
    QPointF PartPoint(const QPointF& pos, MousePart part) const;

    int m_style = 0;
    ControlSubTypeWords m_subTypes;
    QString m_styleWord;
    QString m_subTypeWord;
    QString m_text;
    QString m_alignmentWord = QStringLiteral("LEFT");
    QString m_enableWord = QStringLiteral("TRUE");
    QString m_activeWord = QStringLiteral("TRUE");
    MousePart m_pressPart = MousePart::Control;
    QPointF m_pressPos;
};
