/*
 * Implements the menu preview control. Items are kept with an unused empty slot 0. A layout pass
 * turns the item count and the widest item's small-font width into the control's size, a rounded
 * border rectangle and one label origin per item, and paint draws from those stored results.
 * SetList is the only item change that re-runs the layout; AddListItem and RemoveListItem change
 * only the list and the count, so paint keeps drawing the labels of the last layout. The same
 * items and count feed the resource block, while the property list covers only the name, bounds
 * and visibility.
 */
#include "objects/text/ctlKiroMenu.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/FontWidths.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "resfile/ResFormat.h"

namespace {

constexpr double kExtraWidth = 360;   // twips around the widest item
constexpr double kExtraHeight = 160;  // twips above and below the items
constexpr int kItemPixels = 10;       // device pixels an item is high
// The border rectangle's inset from each edge, in twips; the layout clamps a side to zero when the
// control is not longer than twice this.
constexpr double kBorderInset = 10;
// Left edge and top of the first item's label; each later label steps down by one scaled item
// height.
constexpr double kLabelLeft = 80;
constexpr double kLabelTop = 120;
constexpr double kBorderPenWidth = 30;  // two screen pixels
constexpr double kCornerRadius = 120;
constexpr double kLabelPointSize = 15;
constexpr double kLabelTwipsPerPoint = 25;

}  // namespace

ctlKiroMenu::ctlKiroMenu(QGraphicsItem* parent) : ctlKiroObject(parent) {
    SetKiroName(QStringLiteral("MENU_"));
    // The control's own size; its device size as a new menu has it.
    StorePCSize(2025, 2865);
    // Width and height are stored directly here, so the 0 to 160 range check of SetKiroWidth and
    // SetKiroHeight does not apply.
    StoreWidth(24);
    StoreHeight(12);
}

int ctlKiroMenu::KiroObjectType() const { return KiroType::MENU; }
int ctlKiroMenu::ObjectTypeCode() const { return ObjType::Menu; }

void ctlKiroMenu::SetKiroWidth(long long width) {
    // Accepts 0 to 160 inclusive; any other value only reports the error and keeps the stored
    // width, so the narrowing cast below never loses digits.
    if (width < 0 || width > 160) {
        ShowInvalidValue(QStringLiteral("KiroWidth"));
        return;
    }
    StoreWidth(static_cast<int>(width));
}

void ctlKiroMenu::SetKiroHeight(long long height) {
    if (height < 0 || height > 160) {
        ShowInvalidValue(QStringLiteral("KiroHeight"));
        return;
    }
    StoreHeight(static_cast<int>(height));
}

void ctlKiroMenu::SetKiroSelectedItem(long long selected) {
    // Any long long is accepted and saturated to the 32-bit range, e.g. 5000000000 becomes
    // 2147483647 and -5000000000 becomes INT32_MIN.
    m_selectedItem = static_cast<int32_t>(std::clamp<long long>(selected, INT32_MIN, INT32_MAX));
}

// --- items ---------------------------------------------------------------------

void ctlKiroMenu::SetList(const QStringList& listItems) {
    // Whatever the caller has in element 0 is dropped and replaced by an empty string, so
    // {"x","Open","Save"} becomes {"","Open","Save"} with a count of 2; an empty input still
    // leaves the single empty slot and a count of 0.
    m_items = QStringList{QString()} + listItems.mid(1);
    m_itemCount = static_cast<int32_t>(m_items.size() - 1);
    LayoutMenuPreview();
}

void ctlKiroMenu::GetList(QStringList& listItems) const { listItems = m_items; }

bool ctlKiroMenu::AddListItem(const QString& item) {
    // The search starts at 1, so the empty slot 0 never counts as a duplicate; an empty item can
    // therefore be added once.
    if (m_items.indexOf(item, 1) >= 1) return false;
    m_items.append(item);
    ++m_itemCount;
    return true;
}

bool ctlKiroMenu::RemoveListItem(const QString& item) {
    const qsizetype index = m_items.indexOf(item, 1);
    if (index < 1) return false;
    m_items.removeAt(index);
    --m_itemCount;
    // The selection is compared as a zero-based item number, so removing the item at index 3
    // clears a selection of 2; any other selection keeps its value.
    if (m_selectedItem == index - 1) m_selectedItem = -1;
    return true;
}

int ctlKiroMenu::ItemWidth(const QString& item) {
    const FontWidthTable& widths = SmallFontWidths();
    int width = 0;
    for (QChar c : item) {
        // Characters beyond the device's single-byte set count as '?'.
        const char16_t code = c.unicode() < 256 ? c.unicode() : u'?';
        // The table is indexed by character code, e.g. "AB" gives width('A') + width('B') + 2; an
        // empty item is 0 wide.
        width += widths[code] + 1;
    }
    return width;
}

// --- layout ----------------------------------------------------------------------

void ctlKiroMenu::LayoutMenuPreview() {
    // Redraw is held off until the width, height, border and labels have all been set.
    SetAllowRedraw(false);
    const double scale = Scale();
    int widest = 0;
    // Starts at 1 to skip the empty slot; with no items, widest stays 0 and only the fixed margins
    // remain.
    for (qsizetype i = 1; i < m_items.size(); ++i) widest = std::max(widest, ItemWidth(m_items.at(i)));
    // Two changes of the window, each handled on its own.
    SetPCWidth(scale * widest + kExtraWidth);
    // One scaled item row per item plus the fixed margin, e.g. three items give 30 × scale + 160
    // twips; the width is likewise scale × widest pixels + 360.
    SetPCHeight(scale * kItemPixels * m_itemCount + kExtraHeight);
    // The border is read back from PCWidth and PCHeight after they are set; a side of 20 twips or
    // less gives a zero size, which paint then skips.
    m_border = QRectF(kBorderInset, kBorderInset, PCWidth() > 2 * kBorderInset ? PCWidth() - 2 * kBorderInset : 0,
                      PCHeight() > 2 * kBorderInset ? PCHeight() - 2 * kBorderInset : 0);
    m_labels.clear();
    // Label i sits at y = 120 + scale × 10 × (i − 1), one scaled item row below the label before
    // it.
    for (int i = 1; i <= m_itemCount; ++i) m_labels.append(QPointF(kLabelLeft, kLabelTop + scale * kItemPixels * (i - 1)));
    SetAllowRedraw(true);
}

void ctlKiroMenu::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    // Clipping to the bounding rectangle keeps the stroke and the labels inside the control.
    painter->setClipRect(boundingRect(), Qt::IntersectClip);
    if (m_border.width() > 0 && m_border.height() > 0) {
        QPen pen(QPalette().color(QPalette::WindowText), kBorderPenWidth);
        painter->setPen(pen);
        // Transparent inside: the form beneath shows through the box.
        painter->setBrush(Qt::NoBrush);
        // Moving each edge in by half the pen width keeps the whole stroke inside m_border instead
        // of half of it outside.
        const double half = kBorderPenWidth / 2;
        painter->drawRoundedRect(m_border.adjusted(half, half, -half, -half), kCornerRadius, kCornerRadius);
    }
    // The 15-point label size at 25 twips per point, scaled by the current scale relative to
    // DeviceText's reference scale.
    const double labelHeight = kLabelPointSize * kLabelTwipsPerPoint * Scale() / DeviceText::kReferenceScale;
    for (int i = 0; i < m_labels.size(); ++i) {
        // Label i shows item i + 1, skipping slot 0; the loop runs over the labels of the last
        // layout, not over the current count.
        const QString& text = m_items.at(i + 1);
        const QRectF label(m_labels.at(i), QSizeF(DeviceText::TextWidth(text, 0, Scale()), labelHeight));
        DeviceText::Draw(*painter, label, text, 0, Qt::black, 0, Scale());
    }
    painter->restore();
}

QStringList ctlKiroMenu::PropertiesMenuItems() const {
    // The menu editor edits the items; the preview's own entries change nothing.
    return {QStringLiteral("Edit Menu..."), QStringLiteral("Clear Menu")};
}

// --- property list and block ----------------------------------------------------------

void ctlKiroMenu::GetPropertyList(PropertyList& list) {
    const QString text = QStringLiteral("String");
    const QString number = QStringLiteral("Integer");
    // Three columns (key, value type, value) by six rows, filled from row 1.
    list.Redim(3, 6);
    list.SetRow(1, QStringLiteral("NAME"), text, KiroName());
    list.SetRow(2, QStringLiteral("BOUNDS.X"), number, KiroBoundsX());
    list.SetRow(3, QStringLiteral("BOUNDS.Y"), number, KiroBoundsY());
    list.SetRow(4, QStringLiteral("BOUNDS.WIDTH"), number, KiroWidth());
    list.SetRow(5, QStringLiteral("BOUNDS.HEIGHT"), number, KiroHeight());
    list.SetRow(6, QStringLiteral("LIST_ATTR.LIST_VISIBLE"), text, KiroVisibleWord());
}

bool ctlKiroMenu::SetPropertyList(PropertyList& list) {
    // A list of any other shape is refused without changing anything.
    if (!HasShape(list, 6)) return false;
    ApplyNameRow(list, 1, QStringLiteral("Menu name must be unique"));
    ApplyPositionRows(list, 2, 3);
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    // Row 6 holds the visibility word, turned back into a boolean.
    SetKiroVisible(StringToBoolean(ValueText(list.Value(6))));
    return true;
}

bool ctlKiroMenu::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // The frame start carries the MENU type word; the head that follows has only bounds and size.
    res::AppendFrameStart(sResText, QStringLiteral("MENU"), KiroName(), KiroObjectID(), KiroType::Word(KiroType::MENU));
    res::AppendHeadA(sResText, KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    append(res::GroupMarker(2));
    append(QStringLiteral("(U)MENU_NUM_ITEMS=") + QString::number(m_itemCount));
    append(res::GroupMarker(3));
    append(QStringLiteral("//NO_SELECTION or 0 - ??"));
    append(QStringLiteral("(SH)MENU_SELECTED_ITEM=") + QString::number(m_selectedItem));
    append(res::GroupMarker(4));
    append(res::kHintAnyText);
    // Item keys are numbered from 1, matching their list index; value() gives an empty string for
    // an index past the list's end.
    for (int i = 1; i <= m_itemCount; ++i)
        append(QStringLiteral("(S)MENU_ITEMS") + QString::number(i) + QLatin1Char('=') + m_items.value(i));
    append(res::GroupMarker(5));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)MENU_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("MENU")));
    return true;
}

void InitMenuChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(6);
    // Only row 6, the visibility flag, gets a list of choices; the other rows keep what
    // NewChoiceTable gives them.
    table[6] = FlagWords();
    ChoiceListTable(ObjType::Menu) = table;
}
