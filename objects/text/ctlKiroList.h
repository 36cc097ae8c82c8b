#pragma once
// The list: text items of which the device shows a window of rows, one item
// that may be selected (shown inverted) and arrows that tell the list can
// scroll. It holds its items and design values, opens the List Editor, and
// hands the choice of its related lists to the form that embeds it.
//
// Its rows, border and arrows are laid out on every resize, after every style
// setting, after SetList and at the end of SetFromResText.

#include <QRectF>
#include <QVector>

#include "objects/common/ctlKiroObject.h"

// "LIST_STYLE_0" .. "LIST_STYLE_7" in any letter case to 0..7; else 0.
int ListStyleFromText(const QString& word);
// 0..7 to "LIST_STYLE_0" .. "LIST_STYLE_7"; else "".
QString ListStyleToText(int style);

class ctlKiroList : public ctlKiroObject {
    Q_OBJECT
public:
    // The most items a list holds: its item count is a 16-bit number.
    static constexpr int kMaxItems = 32767;
    // The largest number of items on display the file's field carries.
    static constexpr int kMaxItemsDisplayed = 65534;

    explicit ctlKiroList(QGraphicsItem* parent = nullptr);

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Titled with the member's name.
    void SetKiroWidth(long long width) override;
    void SetKiroHeight(long long height) override;

    int32_t KiroTotalNumItems() const { return m_totalNumItems; }
    void SetKiroTotalNumItems(long long count);  // refuses a negative count
    // Refuses a number below 0 or beyond what the file carries.
    int32_t KiroNumItemsDisplayed() const { return m_numItemsDisplayed; }
    void SetKiroNumItemsDisplayed(long long count);
    // Any value is kept; drawing checks it against the items.
    int32_t KiroTopItemNum() const { return m_topItemNum; }
    void SetKiroTopItemNum(long long top);
    int32_t KiroSelectedItem() const { return m_selectedItem; }
    void SetKiroSelectedItem(long long selected);

    int KiroTextAlignment() const;
    QString KiroTextAlignmentWord() const { return m_alignmentWord; }
    void SetKiroTextAlignment(int alignment);
    int KiroListStyle() const;
    QString KiroListStyleWord() const { return m_styleWord; }
    void SetKiroListStyle(int style);  // lays the list out again
    int KiroFontColor() const;
    QString KiroFontColorWord() const { return m_fontColorWord; }
    void SetKiroFontColor(int greyLevel);
    int KiroBackColor() const;
    QString KiroBackColorWord() const { return m_backColorWord; }
    void SetKiroBackColor(int greyLevel);
    bool KiroEnable() const;
    void SetKiroEnable(bool enable);
    bool KiroActive() const;
    void SetKiroActive(bool active);
    bool KiroSetScroll() const;
    void SetKiroSetScroll(bool setScroll);
    bool KiroSync() const;
    void SetKiroSync(bool sync);

    // Items at 1..n of listItems (element 0 unused); then the top item, the
    // number on display and the selected item through their setters, the
    // item count from the array, and a new layout.
    void SetList(const QStringList& listItems, long long selected, long long maxNum, long long topNum);
    // The items at 1..n (element 0 empty) and the three numbers.
    void GetList(QStringList& listItems, int32_t& selected, int32_t& maxNum, int32_t& topNum) const;
    // Hands the flags of the form's other lists (names and flags at 1..n) to
    // the form's related-list table; nothing without a parent form.
    void SetRelatedLists(const QStringList& allLists, const QVector<bool>& allRelated);
    // Opens the List Editor on this list, modally.
    void ShowListEditor();

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // --- the look, after the last layout (twips from the top-left corner) ---
    struct Row {
        QRectF rect;        // the row's label
        QString caption;    // three blanks and the item, or empty
        bool highlighted = false;
    };
    const QVector<Row>& Rows() const { return m_rows; }  // the rows shown, from the top
    bool BorderVisible() const { return m_borderVisible; }
    QRectF BorderRect() const { return m_border; }
    bool HighlightIsNarrow() const { return m_narrowHighlight; }
    bool UpArrowVisible() const { return m_upVisible; }
    bool DownArrowVisible() const { return m_downVisible; }
    QRectF UpArrowRect() const { return m_upArrow; }
    QRectF DownArrowRect() const { return m_downArrow; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void OnPCResize() override;
    void LayoutParts() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void ApplyStyleLook();
    void ShowListBorder(bool visible);
    void DrawListItems();
    void HighlightListItem(int row);
    QString ItemCaption(long long itemIndexFromZero) const;
    // The top-left corner of the part (arrow or row) under a point, or the
    // control's own corner: events over a part carry the part's coordinates.
    QPointF PartOrigin(const QPointF& controlPoint) const;
    bool ApplyResValues(const QVariantList& vResText);

    QStringList m_items{QString()};  // items at 1..n
    int32_t m_totalNumItems = 0;
    int32_t m_numItemsDisplayed = 0;
    int32_t m_topItemNum = 1;
    int32_t m_selectedItem = -1;
    QString m_alignmentWord = QStringLiteral("LEFT");
    QString m_styleWord = QStringLiteral("LIST_STYLE_0");
    QString m_fontColorWord = QStringLiteral("COLOR_BLACK");
    QString m_backColorWord = QStringLiteral("COLOR_WHITE");
    QString m_enableWord = QStringLiteral("TRUE");
    QString m_activeWord = QStringLiteral("TRUE");
    QString m_setScrollWord = QStringLiteral("FALSE");
    QString m_syncWord = QStringLiteral("FALSE");

    bool m_narrowHighlight = false;
    bool m_borderVisible = false;
    QRectF m_border;
    QVector<Row> m_rows;
    bool m_upVisible = false;
    bool m_downVisible = false;
    QRectF m_upArrow;
    QRectF m_downArrow;
    QPointF m_pressOrigin;
};

// Carries every design property of source into target: bounds, style, size,
// related table id, alignment, flags and colours, then the items with the
// selected item, the number on display and the top item, then ParentForm.
bool CopyListProperties(const ctlKiroList& source, ctlKiroList& target);

void InitListChoiceLists();
