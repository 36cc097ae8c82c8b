#pragma once
// The menu: a box with rounded corners holding one row per item, as the
// device shows a menu. Menus live in their forms as data; the one menu object
// that exists is the menu editor's live preview, which lays itself out from
// its items with the small device font's widths.

#include <QRectF>
#include <QVector>

#include "objects/common/ctlKiroObject.h"

class ctlKiroMenu : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroMenu(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return false; }
    bool HorizResizeOK() const override { return false; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Titled with the member's name.
    void SetKiroWidth(long long width) override;
    void SetKiroHeight(long long height) override;
    int32_t KiroSelectedItem() const { return m_selectedItem; }
    void SetKiroSelectedItem(long long selected);  // any value
    int32_t ItemCount() const { return m_itemCount; }

    // Items at 1..n (element 0 unused); the box is laid out afresh.
    void SetList(const QStringList& listItems);
    void GetList(QStringList& listItems) const;
    // Appends an item unless one equals it; the layout is left as it is.
    bool AddListItem(const QString& item);
    // Removes the first item equal to item; the layout is left as it is.
    bool RemoveListItem(const QString& item);

    // An older layout of six rows: key, value type, value.
    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    // A menu from a file goes into its form as data, never into an object.
    bool SetFromResText(const QVariantList&) override { return false; }

    // A menu item's width in device pixels: each character's small-font
    // width plus one.
    static int ItemWidth(const QString& item);

    // --- the look, after the last layout (twips from the top-left corner) ---
    QRectF BorderRect() const { return m_border; }
    // The item rows' top-left corners and texts, from the top.
    QVector<QPointF> LabelPositions() const { return m_labels; }
    QStringList Captions() const { return m_items.mid(1); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QStringList PropertiesMenuItems() const override;

private:
    void LayoutMenuPreview();

    QStringList m_items{QString()};
    int32_t m_itemCount = 0;
    int32_t m_selectedItem = -1;
    QRectF m_border;
    QVector<QPointF> m_labels;
};

void InitMenuChoiceLists();
