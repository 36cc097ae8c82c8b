#pragma once
// The popup trigger: a caption that shows the selected item of a list of
// items, plain or (styles 1 and 2, which look the same here) inside a
// rounded border with a small down arrow at its right. The items, the
// selected item and the top item are edited in the Popup Trigger Editor,
// opened from its "Set Properties" menu or its property list.
//
// Item lists are text arrays whose element 0 holds no item: device item i
// (numbered from 0) stands at element i + 1. A selected item of -1 means none.

#include <QStringList>

#include "objects/controls/ctlKiroControl.h"

// "POPUP_TRIGGER_STYLE_0" .. "POPUP_TRIGGER_STYLE_2" in any letter case to 0..2; else 0.
int PopupTriggerStyleFromText(const QString& word);
// 0..2 to "POPUP_TRIGGER_STYLE_0" .. "POPUP_TRIGGER_STYLE_2"; else "".
QString PopupTriggerStyleToText(int style);

class ctlKiroPopupTrigger : public ctlKiroControl {
    Q_OBJECT
public:
    explicit ctlKiroPopupTrigger(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int ObjectTypeCode() const override;

    // The width and height refuse what lies outside 0..160 with "Invalid
    // value" titled with their names.
    void SetKiroWidth(long long width) override;
    void SetKiroHeight(long long height) override;

    // The text of the selected item, as the block's control text. Setting it
    // changes nothing on the screen: the caption follows SetList.
    QString KiroText() const { return KiroControlText(); }
    void SetKiroText(const QString& text) { SetKiroControlText(text); }

    // 0 to 32767; else refused with "Invalid PopupTrigger radius".
    int KiroRadius() const { return m_radius; }
    void SetKiroRadius(long long radius);
    // The lets take a value in range and pass over any other in silence:
    // the number 0 or more, the selected item -1 .. number - 1, the top item
    // 0 .. number - 1.
    int32_t KiroNumItems() const { return m_numItems; }
    void SetKiroNumItems(long long count);
    int32_t KiroSelectedItem() const { return m_selected; }
    void SetKiroSelectedItem(long long item);
    int32_t KiroTopItemNum() const { return m_top; }
    void SetKiroTopItemNum(long long item);

    // Takes the items, then the top item and the selected item through their
    // lets (tested against the new number of items), shows the selected
    // item's text and makes it the text. False, with the items taken but
    // nothing else, when iSelected names no item.
    bool SetList(const QStringList& sListItems, long long iSelected, long long iTopNum);
    void GetList(QStringList& sListItems, int32_t& iSelected, int32_t& iTopNum) const;
    // The items, at 1 to n.
    const QStringList& Items() const { return m_items; }

    // "Edit List...": the Popup Trigger Editor for this object, modal.
    void EditList();

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The look as laid out, in the control's twips.
    QString CaptionText() const { return m_captionText; }
    QRectF CaptionRect() const override { return m_caption; }
    bool BorderVisible() const { return m_borderVisible; }
    QRectF BorderRect() const { return m_border; }
    bool ArrowVisible() const { return m_arrowVisible; }
    QRectF ArrowRect() const { return m_arrow; }
    bool Opaque() const { return m_opaque; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    ControlHeadVariant HeadVariant() const override;
    QString TextMemberName() const override { return QStringLiteral("KiroText"); }
    void LayoutParts() override;
    // The arrow takes the mouse and passes nothing on.
    bool IsInertAt(const QPointF& pos) const override { return m_arrowVisible && m_arrow.contains(pos); }
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;

private:
    void PlacePopupBorder(bool show);
    void PlacePopupArrow(bool show);

    int m_radius = 2;
    QStringList m_items{QString()};
    int32_t m_numItems = 0;
    int32_t m_selected = -1;
    int32_t m_top = 0;

    QString m_captionText;
    QRectF m_caption;
    bool m_borderVisible = false;
    QRectF m_border;
    bool m_arrowVisible = false;
    QRectF m_arrow;
    bool m_opaque = true;
};

// Carries every design property of source into target (name, id, scale and
// the PC place and size excepted), through the target's setters; the items
// go with GetList and SetList.
bool CopyPopupTriggerProperties(const ctlKiroPopupTrigger& source, ctlKiroPopupTrigger& target);

void InitPopupTriggerChoiceLists();
