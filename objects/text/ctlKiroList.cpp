/*
 * Implements a list control on a graphics scene. It keeps its items (element 0 unused) and its
 * design values, most of them as words. It lays out rows, an optional border and up and down
 * arrows in twips, paints them, and reports mouse events in the coordinates of the part under the
 * pointer. A style change, SetList and a resize all lead to OnPCResize. LayoutParts sets the arrow
 * size, then the style's look, then the rows. DrawListItems reads both the arrow size and the
 * highlight mode, so this order is needed.
 */
#include "objects/text/ctlKiroList.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "objects/common/DeviceText.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/text/frmList.h"
#include "platform/Cursor.h"
#include "platform/Ui.h"

namespace {

// The number of style codes, 0 to 7, that ListStyleFromText and ListStyleToText accept.
constexpr int kStyles = 8;
constexpr double kTopMargin = 120;      // twips above the first row
constexpr int kRowPixels = 10;          // device pixels a row is high
constexpr int kArrowPixels = 9;         // the arrows are 9 device pixels square
constexpr double kArrowInset = 40;
constexpr double kBorderInset = 10;
constexpr double kBorderPenWidth = 30;  // two screen pixels
constexpr double kLabelPointSize = 15;
constexpr double kLabelTwipsPerPoint = 25;
// Put in front of every caption, so each row's text starts three blanks in.
const QString kRowIndent = QStringLiteral("   ");

// The control's own background, which the selected row's text takes.
const QColor kBackground(0xFF, 0xE0, 0xC0);

// Only these four levels pass. The colour setters ignore any other value and keep their old word.
bool IsGreyLevel(int level) {
    return level == Grey::White || level == Grey::Grey1 || level == Grey::Grey2 || level == Grey::Black;
}

// The down arrow, 9 by 9 pixels, as spans of black columns per row; the up
// arrow is the same picture upside down.
struct Span {
    int row, first, last;
};
// Rows 0 and 8 stay empty. {4, 1, 7} is the widest span: seven cells, columns 1 to 7.
constexpr Span kDownArrow[] = {{1, 3, 5}, {2, 3, 5}, {3, 3, 5}, {4, 1, 7}, {5, 2, 6}, {6, 3, 5}, {7, 4, 4}};

void DrawArrow(QPainter& painter, const QRectF& rect, bool up) {
    // The rect is cut into 9 cells across, and the same cell is used down, so a square rect is
    // assumed. At scale 15 the arrow is 135 twips and a cell is 15.
    const double cell = rect.width() / kArrowPixels;
    for (const Span& span : kDownArrow) {
        // Mirrored so that row r becomes 8 - r. The tip span {7, 4, 4} lands on row 1.
        const int row = up ? kArrowPixels - 1 - span.row : span.row;
        painter.fillRect(QRectF(rect.left() + cell * span.first, rect.top() + cell * row,
                                cell * (span.last - span.first + 1), cell),
                         Qt::black);
    }
}

}  // namespace

// The match ignores letter case, and an unknown word gives 0 rather than an error. "list_style_3"
// gives 3; "LIST_STYLE_9" gives 0.
int ListStyleFromText(const QString& word) {
    const QString upper = word.toUpper();
    for (int style = 0; style < kStyles; ++style) {
        if (upper == ListStyleToText(style)) return style;
    }
    return 0;
}

QString ListStyleToText(int style) {
    // An out-of-range code gives an empty word, which ListStyleFromText reads back as style 0.
    if (style < 0 || style >= kStyles) return QString();
    return QStringLiteral("LIST_STYLE_") + QString::number(style);
}

ctlKiroList::ctlKiroList(QGraphicsItem* parent) : ctlKiroObject(parent) {
    SetKiroName(QStringLiteral("LIST_"));
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    StoreWidth(24);
    StoreHeight(12);
    // Setting the style lays the new list out.
    SetKiroListStyle(0);
}

int ctlKiroList::KiroObjectType() const { return KiroType::LIST; }
int ctlKiroList::ObjectTypeCode() const { return ObjType::List; }

// --- members --------------------------------------------------------------

void ctlKiroList::SetKiroWidth(long long width) {
    // Only 0 to 160, both inclusive, are kept. Any other value shows the error and leaves the
    // stored width as it was.
    if (width < 0 || width > 160) {
        ShowInvalidValue(QStringLiteral("KiroWidth"));
        return;
    }
    StoreWidth(static_cast<int>(width));
}

void ctlKiroList::SetKiroHeight(long long height) {
    if (height < 0 || height > 160) {
        ShowInvalidValue(QStringLiteral("KiroHeight"));
        return;
    }
    StoreHeight(static_cast<int>(height));
}

void ctlKiroList::SetKiroTotalNumItems(long long count) {
    // A count is refused above kMaxItems as well as below 0, and the old count stays.
    if (count < 0 || count > kMaxItems) {
        ShowInvalidValue(QStringLiteral("KiroTotalNumItems"));
        return;
    }
    m_totalNumItems = static_cast<int32_t>(count);
}

void ctlKiroList::SetKiroNumItemsDisplayed(long long count) {
    if (count < 0 || count > kMaxItemsDisplayed) {
        ShowInvalidValue(QStringLiteral("KiroNumItemsDisplayed"));
        return;
    }
    m_numItemsDisplayed = static_cast<int32_t>(count);
}

void ctlKiroList::SetKiroTopItemNum(long long top) {
    // Clamped to the int32 range, so a larger value is capped rather than wrapped. 3000000000 is
    // stored as 2147483647.
    m_topItemNum = static_cast<int32_t>(std::clamp<long long>(top, INT32_MIN, INT32_MAX));
}

void ctlKiroList::SetKiroSelectedItem(long long selected) {
    m_selectedItem = static_cast<int32_t>(std::clamp<long long>(selected, INT32_MIN, INT32_MAX));
}

int ctlKiroList::KiroTextAlignment() const { return StringToAlignment(m_alignmentWord); }

void ctlKiroList::SetKiroTextAlignment(int alignment) {
    // Values outside 0 to 2 are ignored without any message.
    if (alignment < 0 || alignment > 2) return;
    m_alignmentWord = AlignmentToString(alignment);
}

int ctlKiroList::KiroListStyle() const { return ListStyleFromText(m_styleWord); }

void ctlKiroList::SetKiroListStyle(int style) {
    m_styleWord = ListStyleToText(style);
    // Relaid out at once, so the border and the highlight follow the new style.
    OnPCResize();
}

int ctlKiroList::KiroFontColor() const { return StringToColor(m_fontColorWord); }

void ctlKiroList::SetKiroFontColor(int greyLevel) {
    if (IsGreyLevel(greyLevel)) m_fontColorWord = ColorToString(greyLevel);
}

int ctlKiroList::KiroBackColor() const { return StringToColor(m_backColorWord); }

void ctlKiroList::SetKiroBackColor(int greyLevel) {
    if (IsGreyLevel(greyLevel)) m_backColorWord = ColorToString(greyLevel);
}

// Each flag is stored as a word and converted back on every read.
bool ctlKiroList::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroList::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }
bool ctlKiroList::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroList::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }
bool ctlKiroList::KiroSetScroll() const { return StringToBoolean(m_setScrollWord); }
void ctlKiroList::SetKiroSetScroll(bool setScroll) { m_setScrollWord = BooleanToString(setScroll); }
bool ctlKiroList::KiroSync() const { return StringToBoolean(m_syncWord); }
void ctlKiroList::SetKiroSync(bool sync) { m_syncWord = BooleanToString(sync); }

// --- items and related lists -------------------------------------------------

void ctlKiroList::SetList(const QStringList& listItems, long long selected, long long maxNum, long long topNum) {
    // A list holds no more items than its 16-bit count can number.
    const qsizetype count = std::min<qsizetype>(std::max<qsizetype>(listItems.size() - 1, 0), kMaxItems);
    // Element 0 of the input is dropped and replaced with an empty string. At most kMaxItems items
    // from index 1 are kept. Input of 5 elements gives count 4 and m_items of size 5; empty input
    // gives count 0 and m_items {""}.
    m_items = QStringList{QString()} + listItems.mid(1, count);
    // Going through the setters applies their checks. An out-of-range maxNum shows an error and
    // keeps the previous number on display. The total, set last from the array, can never be
    // refused.
    SetKiroTopItemNum(topNum);
    SetKiroNumItemsDisplayed(maxNum);
    SetKiroSelectedItem(selected);
    SetKiroTotalNumItems(count);
    OnPCResize();
}

void ctlKiroList::GetList(QStringList& listItems, int32_t& selected, int32_t& maxNum, int32_t& topNum) const {
    // Same indexing that SetList takes, so a GetList followed by a SetList gives back the same
    // items.
    listItems = m_items;
    topNum = m_topItemNum;
    maxNum = m_numItemsDisplayed;
    selected = m_selectedItem;
}

void ctlKiroList::SetRelatedLists(const QStringList& allLists, const QVector<bool>& allRelated) {
    // Without a parent form, the flags are not stored anywhere.
    if (ParentForm != nullptr) ParentForm->SetRelatedListData(KiroName(), allLists, allRelated);
}

void ctlKiroList::ShowListEditor() {
    // The editor gets this list as its source and its current values. Related lists are filled in
    // only when a parent form exists.
    frmList editor(plat::DialogParent());
    editor.ctlSourceObject = this;
    editor.SetList(m_items, m_selectedItem, m_numItemsDisplayed, m_topItemNum);
    if (ParentForm != nullptr) {
        QStringList lists;
        QVector<bool> related;
        ParentForm->GetRelatedListData(KiroName(), lists, related);
        editor.SetRelatedLists(lists, related);
    }
    // The edited event is raised only on Accepted; cancelling raises nothing.
    if (plat::ExecModal(editor) == QDialog::Accepted) RaiseEdited();
}

QStringList ctlKiroList::PropertiesMenuItems() const { return {QStringLiteral("Edit List...")}; }

void ctlKiroList::PropertiesMenuChosen(int index) {
    // Index 0 is the one entry that PropertiesMenuItems offers.
    if (index == 0) ShowListEditor();
}

// --- layout ------------------------------------------------------------------

void ctlKiroList::OnPCResize() {
    // Redraws are held off while the base resize runs, then allowed again.
    SetAllowRedraw(false);
    ctlKiroObject::OnPCResize();
    SetAllowRedraw(true);
}

void ctlKiroList::LayoutParts() {
    // Nine device pixels times Scale; at scale 15 each arrow is 135 twips square.
    const double arrow = kArrowPixels * Scale();
    m_upArrow.setSize(QSizeF(arrow, arrow));
    m_downArrow.setSize(QSizeF(arrow, arrow));
    // Must come before DrawListItems, whose highlight reads m_narrowHighlight.
    ApplyStyleLook();
    DrawListItems();
    update();
}

// Styles 3 to 7 change neither the border nor the highlight: they keep the
// look of the style shown before them.
void ctlKiroList::ApplyStyleLook() {
    // Styles 3 to 7, and an empty word read as 0, take the cases as shown here.
    switch (KiroListStyle()) {
        case 0:
            m_narrowHighlight = false;
            ShowListBorder(false);
            break;
        case 1:
            m_narrowHighlight = false;
            ShowListBorder(true);
            break;
        case 2:
            m_narrowHighlight = true;
            ShowListBorder(true);
            break;
        default:
            break;
    }
}

void ctlKiroList::ShowListBorder(bool visible) {
    if (visible) {
        // Inset 10 twips from the top-left. The size shrinks by 10 only when it is larger than 10,
        // so a width of 360 gives x 10 and width 350, with the right edge at 360.
        const double width = PCWidth() > kBorderInset ? PCWidth() - kBorderInset : PCWidth();
        const double height = PCHeight() > kBorderInset ? PCHeight() - kBorderInset : PCHeight();
        m_border = QRectF(kBorderInset, kBorderInset, width, height);
    }
    m_borderVisible = visible;
}

QString ctlKiroList::ItemCaption(long long itemIndexFromZero) const {
    // The top item may be anything a file held: only an item the list has
    // gives a caption.
    const long long item = itemIndexFromZero + 1;
    // The top item number is zero-based, so item = index + 1. With top 0 the first row shows item
    // 1. Indexes beyond the count or beyond m_items give an empty caption.
    if (item < 1 || item > m_totalNumItems || item >= m_items.size()) return QString();
    return kRowIndent + m_items.at(static_cast<qsizetype>(item));
}

void ctlKiroList::DrawListItems() {
    const double scale = Scale();
    // With scale 0 the layout is skipped, which avoids dividing by zero. The rows from the last
    // layout stay.
    if (scale == 0) return;
    // The margin in device pixels: 120 twips at scale 15 is 8 pixels.
    const double marginPixels = kTopMargin / scale;
    // Whole rows that fit below the margin. Height 48 at scale 15 gives floor((48 - 8) / 10) = 4
    // rows. The default height 12 gives 0.
    const int rows =
        KiroHeight() <= marginPixels ? 0 : static_cast<int>(std::floor((KiroHeight() - marginPixels) / kRowPixels));
    const double labelHeight = kLabelPointSize * kLabelTwipsPerPoint * scale / DeviceText::kReferenceScale;

    // Entries are reused, so every field of each row is set again below.
    m_rows.resize(rows);
    for (int i = 1; i <= rows; ++i) {
        Row& row = m_rows[i - 1];
        row.caption = ItemCaption(static_cast<long long>(m_topItemNum) + i - 1);
        row.highlighted = false;
        // The width is measured from the caption; a wide highlight widens it later.
        row.rect = QRectF(0, kTopMargin + scale * kRowPixels * (i - 1), DeviceText::TextWidth(row.caption, 0, scale),
                          labelHeight);
    }
    const long long top = m_topItemNum;
    // Highlights only when the selected item falls in [top, top + rows). The row number is
    // 1-based: top 2, selected 4 and 3 rows give row 3.
    if (top <= m_selectedItem && m_selectedItem < top + rows) HighlightListItem(static_cast<int>(m_selectedItem - top + 1));

    // The size was set by LayoutParts before this call.
    const double arrow = m_upArrow.width();
    // Right-aligned 40 twips from the right edge when the control is wider than 40; otherwise at
    // the right edge itself.
    const double arrowLeft = PCWidth() > kArrowInset ? PCWidth() - arrow - kArrowInset : PCWidth();
    // Up shows whenever top is not 0, including negative values. Down shows when items lie past
    // the window: top 0, 4 rows and 6 items show it.
    m_upVisible = m_topItemNum != 0;
    m_upArrow.moveTopLeft(QPointF(arrowLeft, kArrowInset));
    m_downVisible = top + rows < m_totalNumItems;
    m_downArrow.moveTopLeft(
        QPointF(arrowLeft, PCHeight() > kArrowInset ? PCHeight() - m_downArrow.height() - kArrowInset : PCHeight()));
}

void ctlKiroList::HighlightListItem(int row) {
    // The selection must be a real item, zero-based, and the row a real row, 1-based.
    if (m_selectedItem < 0 || m_selectedItem >= m_totalNumItems) return;
    if (row < 1 || row > m_rows.size()) return;
    Row& label = m_rows[row - 1];
    // The wide highlight spans the whole control; the narrow one keeps the caption's width.
    if (!m_narrowHighlight) label.rect.setWidth(PCWidth());
    label.highlighted = true;
}

// --- drawing ------------------------------------------------------------------

void ctlKiroList::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    // Clipping to the bounds keeps the border, rows and arrows inside the control.
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, kBackground);
    if (m_borderVisible && m_border.width() > 0 && m_border.height() > 0) {
        // The pen is 30 twips wide. The rect is drawn inset by half the pen, so the stroke lies
        // inside m_border.
        QPen pen(QPalette().color(QPalette::WindowText), kBorderPenWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const double half = kBorderPenWidth / 2;
        painter->drawRect(m_border.adjusted(half, half, -half, -half));
    }
    for (const Row& row : m_rows) {
        // A highlighted row is shown inverted: a black fill with text in the background colour.
        if (row.highlighted) painter->fillRect(row.rect, Qt::black);
        DeviceText::Draw(*painter, row.rect, row.caption, 0, row.highlighted ? kBackground : QColor(Qt::black), 0,
                         Scale());
    }
    // Arrows are drawn last, over any row beneath them.
    if (m_upVisible) DrawArrow(*painter, m_upArrow, true);
    if (m_downVisible) DrawArrow(*painter, m_downArrow, false);
    painter->restore();
}

// --- mouse ------------------------------------------------------------------------

QPointF ctlKiroList::PartOrigin(const QPointF& controlPoint) const {
    // Arrows are tested before rows, so an arrow over a row wins. A miss gives the control's own
    // origin (0, 0).
    if (m_upVisible && m_upArrow.contains(controlPoint)) return m_upArrow.topLeft();
    if (m_downVisible && m_downArrow.contains(controlPoint)) return m_downArrow.topLeft();
    for (const Row& row : m_rows) {
        if (row.rect.contains(controlPoint)) return row.rect.topLeft();
    }
    return QPointF(0, 0);
}

void ctlKiroList::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The right button goes to the base class unchanged.
    if (event->button() == Qt::RightButton) {
        ctlKiroObject::mousePressEvent(event);  // the "Set Properties" menu
        return;
    }
    event->accept();
    // The part pressed keeps the mouse until the button goes up.
    m_pressOrigin = PartOrigin(event->pos());
    // Relative to that part. A press at (200, 150) over a row whose top-left is (0, 120) reports
    // (200, 30).
    const QPointF p = event->pos() - m_pressOrigin;
    RaiseMouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroList::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // The pointer is reset to the default on every move.
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    // The origin from the press is kept, so a drag still reports relative to the pressed part
    // after leaving it.
    const QPointF p = event->pos() - m_pressOrigin;
    RaiseMouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroList::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // Uses the press origin too; it is not cleared afterwards.
    const QPointF p = event->pos() - m_pressOrigin;
    RaiseMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroList::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    // Without a press, the origin is found again for each point, and the buttons are reported as
    // 0.
    const QPointF p = event->pos() - PartOrigin(event->pos());
    RaiseMouseMove(0, ShiftCode(event->modifiers()), p.x(), p.y());
}
