/*
 * Implements the popup trigger, which shows the selected item's text as a caption. For any subtype
 * other than 0 it also draws a rounded border and a small down arrow. Items live in m_items behind
 * an empty entry at index 0, so item i sits at m_items[i + 1], and the count, selected item and
 * top item are checked against that layout. Resource loading and copying replace the items through
 * SetList, while the menu entry and the list row open the list editor. LayoutParts places the
 * caption, border and arrow from the PC size, and paint draws what it placed.
 */
#include "objects/controls/ctlKiroPopupTrigger.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "objects/controls/frmPopupTrigger.h"
#include "platform/Ui.h"

namespace {

// Three subtype words, POPUP_TRIGGER_STYLE_0 to _2; LayoutParts draws no frame for 0 and draws
// border and arrow for the others.
const ControlSubTypeWords kPopupTriggerStyles{QStringLiteral("POPUP_TRIGGER_STYLE_"), 3};
// Titles each error raised while loading the block.
const QString kErrorTitle = QStringLiteral("PopupTrigger - SetFromResText");

// The caption height comes from this font size through AutoLabelHeight: 15 × 25 = 375 at the
// reference scale.
constexpr double kFontPoints = 15;
constexpr double kCaptionLeft = 40;
// The border rectangle starts this far in from the control's top-left corner.
constexpr double kBorderInset = 10;
constexpr double kBorderWidth = 30;  // two screen pixels
// The arrow picture: 7 by 4 pixels, 4 pixels free at its right.
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;
// The arrow values are pixel counts that PlacePopupArrow multiplies by Scale(); the constants
// above are already control units.
constexpr int kArrowMargin = 4;

// Shared by the setter and the radius row, titled with the member name.
void RefuseRadius() { plat::MsgBox(QStringLiteral("Invalid PopupTrigger radius"), QStringLiteral("KiroRadius")); }

// Checks file numbers before they are narrowed into the 32-bit list members.
bool FitsInt32(long long value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

int PopupTriggerStyleFromText(const QString& word) { return kPopupTriggerStyles.FromText(word); }
QString PopupTriggerStyleToText(int style) { return kPopupTriggerStyles.ToText(style); }

ctlKiroPopupTrigger::ctlKiroPopupTrigger(QGraphicsItem* parent)
    : ctlKiroControl(ControlStyle::POPUP_TRIGGER, kPopupTriggerStyles, parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroName(QStringLiteral("POPUPTRIGGER_"));
    // A new trigger starts unframed (subtype 0) and left-aligned.
    SetKiroControlSubType(0);
    SetKiroTextAlignment(0);
}

int ctlKiroPopupTrigger::ObjectTypeCode() const { return ObjType::PopupTrigger; }

ControlHeadVariant ctlKiroPopupTrigger::HeadVariant() const {
    // Uses the long name dashes, the position hint instead of the size hint, and no "//any text"
    // line after "~F5".
    ControlHeadVariant variant;
    variant.nameDashes = res::kNameDashesLong;
    variant.sizeHint = res::kHintPosition;
    variant.anyTextHint = false;
    return variant;
}

// --- members ------------------------------------------------------------------------

void ctlKiroPopupTrigger::SetKiroWidth(long long width) {
    // Valid widths are 0 to 160; any other value shows "Invalid value" titled "KiroWidth" and
    // keeps the old width.
    if (width < 0 || width > 160) return ShowInvalidValue(QStringLiteral("KiroWidth"));
    StoreWidth(static_cast<int>(width));
}

void ctlKiroPopupTrigger::SetKiroHeight(long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue(QStringLiteral("KiroHeight"));
    StoreHeight(static_cast<int>(height));
}

void ctlKiroPopupTrigger::SetKiroRadius(long long radius) {
    // Any value outside 0 to 32767, including a negative one that passed the row's int16 check, is
    // refused with the radius message.
    if (radius < 0 || radius > INT16_MAX) return RefuseRadius();
    m_radius = static_cast<int>(radius);
}

void ctlKiroPopupTrigger::SetKiroNumItems(long long count) {
    // An out-of-range count is ignored silently; selected and top are not rechecked against a
    // smaller count here.
    if (count >= 0 && count <= INT32_MAX) m_numItems = static_cast<int32_t>(count);
}

void ctlKiroPopupTrigger::SetKiroSelectedItem(long long item) {
    // The range is -1 (none) to count − 1, so with 3 items it is -1 to 2; any other value keeps
    // the old selection without a message.
    if (item >= -1 && item <= static_cast<long long>(m_numItems) - 1) m_selected = static_cast<int32_t>(item);
}

void ctlKiroPopupTrigger::SetKiroTopItemNum(long long item) {
    // Top must name an item, 0 to count − 1, so with no items no value is accepted.
    if (item >= 0 && item <= static_cast<long long>(m_numItems) - 1) m_top = static_cast<int32_t>(item);
}

bool ctlKiroPopupTrigger::SetList(const QStringList& sListItems, long long iSelected, long long iTopNum) {
    // Entry 0 of sListItems is skipped, so {"", "A", "B"} gives count 2 and an empty list gives 0.
    // The count is set before top and selected so their checks use it.
    const qsizetype count = std::max<qsizetype>(sListItems.size() - 1, 0);
    m_items = QStringList{QString()} + sListItems.mid(1);
    SetKiroNumItems(count);
    SetKiroTopItemNum(iTopNum);
    SetKiroSelectedItem(iSelected);
    // The caption reads the text of the selected item: one that the items do
    // not hold stops here.
    if (iSelected < -1 || iSelected > count - 1) return false;
    // With -1 the caption is empty and KiroText is left as it was; OnPCResize then lays the
    // caption out for its new width.
    m_captionText = iSelected >= 0 ? m_items.at(iSelected + 1) : QString();
    if (iSelected >= 0) SetKiroText(m_captionText);
    OnPCResize();
    return true;
}

void ctlKiroPopupTrigger::GetList(QStringList& sListItems, int32_t& iSelected, int32_t& iTopNum) const {
    // Returns the list with its empty entry 0, the layout SetList expects.
    sListItems = m_items;
    iTopNum = m_top;
    iSelected = m_selected;
}

void ctlKiroPopupTrigger::EditList() {
    // Runs modally with this object as the editor's source and raises Edited only when the dialog
    // is accepted.
    frmPopupTrigger editor(plat::DialogParent());
    editor.ctlSourceObject = this;
    editor.SetList(m_items, m_selected, m_top);
    if (plat::ExecModal(editor) == QDialog::Accepted) RaiseEdited();
}

QStringList ctlKiroPopupTrigger::PropertiesMenuItems() const { return {QStringLiteral("Edit List...")}; }

// Index 0 is the single "Edit List..." entry.
void ctlKiroPopupTrigger::PropertiesMenuChosen(int index) {
    if (index == 0) EditList();
}

// --- layout and drawing ------------------------------------------------------------

void ctlKiroPopupTrigger::PlacePopupBorder(bool show) {
    // The rectangle is recomputed only when shown, and hiding keeps the last one. On a 360 by 180
    // control the border is (10, 10, 350, 170); a side of 10 or less keeps its full length.
    if (show) {
        const double width = PCWidth();
        const double height = PCHeight();
        m_border = QRectF(kBorderInset, kBorderInset, width > kBorderInset ? width - kBorderInset : width,
                          height > kBorderInset ? height - kBorderInset : height);
    }
    m_borderVisible = show;
}

void ctlKiroPopupTrigger::PlacePopupArrow(bool show) {
    if (show) {
        const double width = kArrowWidth * Scale();
        const double height = kArrowHeight * Scale();
        // At Scale 2 the arrow is 14 by 8 with a margin of 8, so on a 100 by 50 control it sits at
        // (100 − 8 − 14, 25 − 4) = (78, 21).
        m_arrow = QRectF(PCWidth() - kArrowMargin * Scale() - width, PCHeight() / 2 - height / 2, width, height);
    }
    m_arrowVisible = show;
}

void ctlKiroPopupTrigger::LayoutParts() {
    // The caption width is measured in the device font at the current scale, and the caption is
    // centred vertically at x 40.
    const QSizeF caption(DeviceText::TextWidth(m_captionText, 0, Scale()), AutoLabelHeight(kFontPoints, Scale()));
    m_caption = QRectF(QPointF(kCaptionLeft, PCHeight() / 2 - caption.height() / 2), caption);
    // Any subtype other than 0 frames the control.
    const bool framed = KiroControlSubType() != 0;
    PlacePopupBorder(framed);
    PlacePopupArrow(framed);
    // Framed, the control is transparent: what lies under it shows outside
    // the rounded border.
    m_opaque = !framed;
    update();
}

void ctlKiroPopupTrigger::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    // Clips to the bounding rectangle so neither the fill nor the border stroke draws outside the
    // control.
    painter->setClipRect(control, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_opaque) painter->fillRect(control, Qt::white);
    if (m_borderVisible) {
        painter->setPen(QPen(QPalette().color(QPalette::WindowText), kBorderWidth));
        painter->setBrush(Qt::white);
        const double half = kBorderWidth / 2;
        // Insets by half the pen width so the 30-wide stroke lies inside m_border instead of
        // straddling its edge.
        const QRectF frame = m_border.adjusted(half, half, -half, -half);
        // The corner radius is a quarter of the shorter side, held at 0 for a degenerate frame.
        const double corner = std::max(std::min(frame.width(), frame.height()) / 4, 0.0);
        painter->drawRoundedRect(frame, corner, corner);
    }
    DeviceText::Draw(*painter, m_caption, m_captionText, 0, GreyLevelToRGB(Grey::Black), 0, Scale());
    if (m_arrowVisible) {
        // Rows of 7, 5, 3 and 1 pixels, each centred under the one above.
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Each arrow pixel is one cell of the scaled rectangle; row r starts r cells in and is 7 −
        // 2r cells wide.
        const double pixelWidth = m_arrow.width() / kArrowWidth;
        const double pixelHeight = m_arrow.height() / kArrowHeight;
        for (int row = 0; row < kArrowHeight; ++row) {
            painter->fillRect(QRectF(m_arrow.left() + row * pixelWidth, m_arrow.top() + row * pixelHeight,
                                     (kArrowWidth - 2 * row) * pixelWidth, pixelHeight),
                              Qt::black);
        }
    }
    painter->restore();
}

// --- property list ---------------------------------------------------------------------

void ctlKiroPopupTrigger::GetPropertyList(PropertyList& list) {
    // The row order here must match SetPropertyList and the choice rows 6 to 10 in
    // InitPopupTriggerChoiceLists.
    list.Redim(3, 12);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(110), EditChoice, KiroTextAlignmentWord());
    list.SetRow(7, PropertyCaption(1701), EditChoice, KiroControlSubTypeWord());
    list.SetRow(8, PropertyCaption(106), EditChoice, KiroEnableWord());
    list.SetRow(9, PropertyCaption(107), EditChoice, KiroActiveWord());
    list.SetRow(10, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(11, PropertyCaption(111), EditText, m_radius);
    // Row 12 is the button that opens the list editor.
    list.SetRow(12, PropertyCaption(1604), EditButton, false);
}

bool ctlKiroPopupTrigger::SetPropertyList(PropertyList& list) {
    // A list without 12 rows is refused. A pressed list button opens the editor and skips the
    // other rows.
    if (!HasShape(list, 12)) return false;
    if (PressedButtonRow(list, {12}) == 12) {
        EditList();
        return true;
    }
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    // The subtype goes first; storing it runs OnSubTypeChanged and lays the control out again.
    SetKiroControlSubType(PopupTriggerStyleFromText(ValueText(list.Value(7))));
    SetKiroTextAlignment(StringToAlignment(ValueText(list.Value(6))));
    // The radius row is applied on every edit, whichever row changed.
    if (const auto radius = RowNumber(list, 11); radius && *radius >= INT16_MIN && *radius <= INT16_MAX)
        SetKiroRadius(*radius);
    else
        RefuseRadius();
    // The flags are applied as visible, enable, active, after the radius, so a refused radius does
    // not stop them.
    SetKiroVisible(StringToBoolean(ValueText(list.Value(10))));
    SetKiroEnable(StringToBoolean(ValueText(list.Value(8))));
    SetKiroActive(StringToBoolean(ValueText(list.Value(9))));
    return true;
}

// --- resource block -----------------------------------------------------------------------

bool ctlKiroPopupTrigger::ReturnResourceFileText(QStringList& sResText) {
    AppendControlHead(sResText);
    // The block carries the items the object holds; a selected or top item
    // that names none of them is written as none and as the first.
    const int count = static_cast<int>(m_items.size()) - 1;
    // The count excludes the empty entry: with {"", "A", "B"} a stored selection of 5 is written
    // as -1 and a top of 3 as 0.
    const int selected = m_selected >= -1 && m_selected < count ? m_selected : -1;
    const int top = m_top >= 0 && m_top < count ? m_top : 0;
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    append(res::GroupMarker(8));
    append(QStringLiteral("(U)CONTROL_ADD.RADIUS=") + QString::number(m_radius));
    append(QStringLiteral("(U)CONTROL_ADD.NUM_OF_OBJECTS=") + QString::number(count));
    append(QStringLiteral("(SH)CONTROL_ADD.SELECTED_ITEM=") + QString::number(selected));
    append(QStringLiteral("(U)CONTROL_ADD.TOP_ITEM_NUM=") + QString::number(top));
    append(res::kHintAnyText);
    // Items are written as ITEM0 to ITEM(count − 1) from m_items[1] onward.
    for (int i = 0; i < count; ++i)
        append(QStringLiteral("(S)CONTROL_ADD.ITEM") + QString::number(i) + QLatin1Char('=') + m_items.at(i + 1));
    append(res::EndLine(QStringLiteral("CONTROL")));
    return true;
}

bool ctlKiroPopupTrigger::SetFromResText(const QVariantList& vResText) {
    // The values must reach index 10: radius at 6, selected at 8, top at 9 and the item list at
    // 10. Element 7 is not read, because the count comes from the list.
    if (!HasControlHeadShape(vResText, 10)) return false;
    if (!ApplyControlHeadValues(vResText, kErrorTitle)) return false;
    const auto radius = ResNumber(vResText.at(6));
    // A radius outside int16 fails the load. A negative one within range reaches SetKiroRadius,
    // which shows the radius message and keeps the old value while loading goes on.
    if (!radius || *radius < INT16_MIN || *radius > INT16_MAX) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroRadius(*radius);
    const QVariant& itemValue = vResText.at(10);
    const auto selected = ResNumber(vResText.at(8));
    const auto top = ResNumber(vResText.at(9));
    // The items must arrive as a list value; anything else fails the load.
    const bool itemsAreList =
        itemValue.typeId() == QMetaType::QStringList || itemValue.typeId() == QMetaType::QVariantList;
    if (!itemsAreList || !selected || !FitsInt32(*selected) || !top || !FitsInt32(*top)) {
        ShowResError(kErrorTitle);
        return false;
    }
    const QStringList read = itemValue.toStringList();
    // Entry 0 of the read list is replaced with an empty one, giving the layout GetList returns.
    QStringList items{QString()};
    items += read.mid(1);
    // A selection that names no item fails the load after the head values and radius are already
    // applied.
    if (!SetList(items, *selected, *top)) {
        ShowResError(kErrorTitle);
        return false;
    }
    // The new position and size are announced once all values are in.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- copy and choice lists ----------------------------------------------------------------------

bool CopyPopupTriggerProperties(const ctlKiroPopupTrigger& source, ctlKiroPopupTrigger& target) {
    // Text is set before SetList, which overwrites it only when an item is selected. The list goes
    // last so the target's count is in place before selected and top are checked. The result is
    // false when the source's selection names none of its items.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroControlSubType(source.KiroControlSubType());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroText(source.KiroText());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroRadius(source.KiroRadius());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    QStringList items;
    int32_t selected = -1, top = 0;
    source.GetList(items, selected, top);
    const bool listed = target.SetList(items, selected, top);
    target.ParentForm = source.ParentForm;
    return listed;
}

void InitPopupTriggerChoiceLists() {
    // Twelve rows to match the property list: alignment words at 6, the three subtype words at 7,
    // and flag words at 8 to 10.
    PossiblePropertyList table = NewChoiceTable(12);
    table[6] = AlignmentWords();
    for (int style = 0; style < 3; ++style) table[7] << PopupTriggerStyleToText(style);
    table[8] = FlagWords();
    table[9] = FlagWords();
    table[10] = FlagWords();
    ChoiceListTable(ObjType::PopupTrigger) = table;
}
