/*
 * Implements the push button's members, layout, painting, property list and resource block. Its
 * own state is a radius, a group id and three words: the pushed and popped colour words and the
 * value word. LayoutParts turns that state, the size and the text into laid-out parts: the caption
 * rectangle and colours, the border shape and the tab's bottom bar. paint draws only from those
 * parts, so it shows them as the last layout left them. The colour and value setters each call
 * OnPCResize after storing their word. The 16 property rows, the resource lines and the copy
 * function all go through the same setters, so their range checks apply on every path.
 */
#include "objects/controls/ctlKiroPushButton.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "platform/Ui.h"

namespace {

// Four subtype words, 0..3; InitPushButtonChoiceLists loops over the same four for row 6.
const ControlSubTypeWords kPushButtonStyles{QStringLiteral("PUSHBUTTON_STYLE_"), 4};
const QString kErrorTitle = QStringLiteral("PushButton - SetFromResText");

// All lengths below are in the control's twips, the units PCWidth and PCHeight give.
constexpr double kFontPoints = 14.25;
constexpr double kBorderInset = 20;
constexpr double kCaptionInset = 40;
// paint clips to the control, so the border's lower edge and lower corners are never drawn and the
// tab stays open at the bottom.
constexpr double kTabOverhang = 1000;  // the tab's border runs on below the control
constexpr double kBarInset = 30;
constexpr double kBarHeight = 30;
constexpr double kBorderWidth = 30;  // two screen pixels
constexpr double kBarBorderWidth = 15;

// ApplyCaptionTextColour compares the caption background against this colour to choose white text.
QColor ButtonTextColour() { return GreyLevelToRGB(Grey::Black); }

// Both refusals only show the message; the callers return straight after, so the stored value
// stays as it was.
void RefuseRadius() { plat::MsgBox(QStringLiteral("Invalid button radius"), QStringLiteral("KiroRadius")); }
void RefuseGroupId() { plat::MsgBox(QStringLiteral("Invalid checkbox group ID"), QStringLiteral("KiroGroupID")); }

}  // namespace

int PushButtonStyleFromText(const QString& word) { return kPushButtonStyles.FromText(word); }
QString PushButtonStyleToText(int style) { return kPushButtonStyles.ToText(style); }

// The constructor starts as a plain button (subtype 0) with centred text (alignment 1 in
// PlaceCaption) and popped.
ctlKiroPushButton::ctlKiroPushButton(QGraphicsItem* parent)
    : ctlKiroControl(ControlStyle::PUSH_BUTTON, kPushButtonStyles, parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroControlSubType(0);
    SetKiroControlText(QStringLiteral("PushButton Text"));
    SetKiroTextAlignment(1);
    SetKiroControlValue(false);
}

int ctlKiroPushButton::ObjectTypeCode() const { return ObjType::PushButton; }

// Starts from a default head variant and turns off only its flags hint.
ControlHeadVariant ctlKiroPushButton::HeadVariant() const {
    ControlHeadVariant variant;
    variant.flagsHint = false;
    return variant;
}

// --- own members ------------------------------------------------------------------

void ctlKiroPushButton::SetKiroRadius(long long radius) {
    // Example: 40000 is above 32767, so the message shows and m_radius keeps its old value.
    if (radius < 0 || radius > INT16_MAX) return RefuseRadius();
    m_radius = static_cast<int>(radius);
}

// The colour is kept only as its word and converted again on each read.
int ctlKiroPushButton::KiroOnColor() const { return StringToColor(m_onColorWord); }

// The redraw happens even when StoreColorWord kept the old word.
void ctlKiroPushButton::SetKiroOnColor(int greyLevel) {
    StoreColorWord(m_onColorWord, greyLevel);
    OnPCResize();
}

int ctlKiroPushButton::KiroOffColor() const { return StringToColor(m_offColorWord); }

void ctlKiroPushButton::SetKiroOffColor(int greyLevel) {
    StoreColorWord(m_offColorWord, greyLevel);
    OnPCResize();
}

void ctlKiroPushButton::SetKiroGroupID(long long groupId) {
    if (groupId < 0 || groupId > INT16_MAX) return RefuseGroupId();
    m_groupId = static_cast<int>(groupId);
}

// ColourByValueWord reads this word directly, while the rounded style reads this boolean.
bool ctlKiroPushButton::KiroControlValue() const { return StringToBoolean(m_valueWord); }

void ctlKiroPushButton::SetKiroControlValue(bool pushed) {
    m_valueWord = BooleanToString(pushed);
    OnPCResize();
}

// --- layout ----------------------------------------------------------------------------

void ctlKiroPushButton::PlaceBorder(bool show) {
    // The border starts 20 twips in at the left and top and keeps its old rectangle while hidden.
    // Example: width 480 gives a rectangle from x 20 that is 460 wide, so it reaches the right
    // edge. A width of 15 keeps 15, so the rectangle runs past the edge and paint clips it.
    if (show) {
        const double width = PCWidth();
        const double height = PCHeight();
        m_border.rect = QRectF(kBorderInset, kBorderInset, width > kBorderInset ? width - kBorderInset : width,
                               height > kBorderInset ? height - kBorderInset : height);
    }
    m_border.visible = show;
}

void ctlKiroPushButton::ColourByValueWord(bool alsoBorder) {
    // Upper-casing makes "true" and "False" match as well.
    const QString word = m_valueWord.toUpper();
    int level = -1;
    if (word == QLatin1String("FALSE")) level = KiroOffColor();
    if (word == QLatin1String("TRUE")) level = KiroOnColor();
    // A word that is neither leaves the caption and border backgrounds as they were.
    if (level < 0) return;
    m_captionBack = GreyLevelToRGB(level);
    if (alsoBorder) m_border.back = m_captionBack;
}

void ctlKiroPushButton::ApplyCaptionTextColour() {
    // Black and mid-grey backgrounds get white text; any other background gets black text.
    const bool dark = m_captionBack == ButtonTextColour() || m_captionBack == QColor(0x80, 0x80, 0x80);
    m_captionColor = dark ? QColor(Qt::white) : ButtonTextColour();
}

// The caption is always centred vertically. Example with width 480 and a caption 200 wide:
// alignment 0 puts its left edge at 40, alignment 1 at 140 and alignment 2 at 240. An alignment
// outside 0..2 leaves the left edge where it was.
void ctlKiroPushButton::PlaceCaption() {
    const double width = PCWidth();
    const double captionWidth = m_caption.width();
    m_caption.moveTop(PCHeight() / 2 - m_caption.height() / 2);
    switch (KiroTextAlignment()) {
        case 0: m_caption.moveLeft(kCaptionInset); break;
        // A caption as wide as the control or wider falls back to the left inset instead of a
        // negative left edge.
        case 1: m_caption.moveLeft(width > captionWidth ? width / 2 - captionWidth / 2 : kCaptionInset); break;
        // Below 40 twips of width the caption starts at 0.
        case 2: m_caption.moveLeft(width >= kCaptionInset ? width - captionWidth - kCaptionInset : 0); break;
        default: break;
    }
}

void ctlKiroPushButton::LayoutParts() {
    const double width = PCWidth();
    const double height = PCHeight();
    // The label takes the text and sizes itself to it.
    m_captionText = KiroControlText();
    m_caption.setSize(QSizeF(DeviceText::TextWidth(m_captionText, 0, Scale()), AutoLabelHeight(kFontPoints, Scale())));
    // Every case chooses the border, the bottom bar, the opacity and the caption colours together.
    // An unknown subtype leaves all of them from the last layout and only moves the caption.
    switch (KiroControlSubType()) {
        case 0:  // plain
            PlaceBorder(false);
            m_bottom.visible = false;
            m_opaque = true;
            m_border.opaque = false;
            m_border.rounded = false;
            // The plain style colours only the caption; its border is hidden and not filled
            // anyway.
            ColourByValueWord(false);
            ApplyCaptionTextColour();
            break;
        case 1:  // framed
            PlaceBorder(true);
            m_bottom.visible = false;
            m_opaque = true;
            m_border.opaque = true;
            m_border.rounded = false;
            ColourByValueWord(true);
            ApplyCaptionTextColour();
            break;
        case 2:  // rounded
            PlaceBorder(true);
            m_bottom.visible = false;
            m_opaque = false;
            m_border.opaque = true;
            m_border.rounded = true;
            // Unlike the plain and framed styles, this takes the colour from the value read as a
            // boolean, so every value word gives a colour.
            m_captionBack = GreyLevelToRGB(KiroControlValue() ? KiroOnColor() : KiroOffColor());
            m_border.back = m_captionBack;
            ApplyCaptionTextColour();
            break;
        case 3: {  // tab: the border open at the bottom while popped
            PlaceBorder(true);
            m_opaque = false;
            m_border.opaque = true;
            m_border.rounded = true;
            // The tab ignores the on and off colours: the caption is always white with black text.
            m_captionBack = Qt::white;
            m_captionColor = ButtonTextColour();
            m_border.rect.setHeight(m_border.rect.height() + kTabOverhang);
            m_bottom.visible = true;
            m_bottom.opaque = true;
            // A 30-twip strip 30 twips above the bottom, inset 30 at each side. Example: 480 by
            // 240 gives (30, 210, 420, 30). Its background stays the Shape default, white.
            m_bottom.rect = QRectF(kBarInset, height - kBarInset, width >= 2 * kBarInset ? width - 2 * kBarInset : width,
                                   kBarHeight);
            // The bar is outlined only while pushed.
            m_bottom.border = KiroControlValue();
            break;
        }
        default: break;
    }
    PlaceCaption();
    update();
}

void ctlKiroPushButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A transparent control shows what lies under it outside its border.
    if (m_opaque) painter->fillRect(control, Qt::white);
    const QColor lines = QPalette().color(QPalette::WindowText);
    if (m_border.visible) {
        painter->setPen(QPen(lines, kBorderWidth));
        painter->setBrush(m_border.opaque ? QBrush(m_border.back) : QBrush(Qt::NoBrush));
        const double half = kBorderWidth / 2;
        // A pen is centred on its path, so pulling the frame in by half the pen width keeps the
        // whole line inside the border rectangle.
        const QRectF frame = m_border.rect.adjusted(half, half, -half, -half);
        if (m_border.rounded) {
            // The corner is a quarter of the shorter side, where the tab's height does not count
            // the overhang. Example: a 430 by 190 frame gives 47.5, and a tab frame 1190 high
            // gives the same. max with 0 keeps a frame narrower than the pen from giving a
            // negative radius.
            const double corner = std::min(frame.width(), frame.height() - kTabOverhang * (m_bottom.visible ? 1 : 0)) / 4;
            painter->drawRoundedRect(frame, std::max(corner, 0.0), std::max(corner, 0.0));
        } else {
            painter->drawRect(frame);
        }
    }
    if (m_bottom.visible) {
        painter->fillRect(m_bottom.rect, m_bottom.back);
        if (m_bottom.border) {
            painter->setPen(QPen(lines, kBarBorderWidth));
            painter->setBrush(Qt::NoBrush);
            const double half = kBarBorderWidth / 2;
            painter->drawRect(m_bottom.rect.adjusted(half, half, -half, -half));
        }
    }
    // An empty caption rectangle draws neither its background nor its text.
    if (m_caption.width() > 0 && m_caption.height() > 0) {
        painter->fillRect(m_caption, m_captionBack);
        DeviceText::Draw(*painter, m_caption, m_captionText, 0, m_captionColor, 0, Scale());
    }
    painter->restore();
}

// --- property list -----------------------------------------------------------------------

void ctlKiroPushButton::GetPropertyList(PropertyList& list) {
    // Three columns and 16 rows numbered from 1; InitPushButtonChoiceLists uses the same row
    // numbers.
    list.Redim(3, 16);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    // Row 4 is the width and row 5 the height, with their captions in that order.
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(1801), EditChoice, KiroControlSubTypeWord());
    list.SetRow(7, PropertyCaption(109), EditText, KiroControlText());
    list.SetRow(8, PropertyCaption(110), EditChoice, KiroTextAlignmentWord());
    list.SetRow(9, PropertyCaption(106), EditChoice, KiroEnableWord());
    list.SetRow(10, PropertyCaption(107), EditChoice, KiroActiveWord());
    list.SetRow(11, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(12, PropertyCaption(1802), EditChoice, m_onColorWord);
    list.SetRow(13, PropertyCaption(1803), EditChoice, m_offColorWord);
    list.SetRow(14, PropertyCaption(1304), EditChoice, m_valueWord);
    list.SetRow(15, PropertyCaption(111), EditText, m_radius);
    // This row's caption is not translated.
    list.SetRow(16, QStringLiteral("CONTROL_ADD.GROUP_ID"), EditText, m_groupId);
}

bool ctlKiroPushButton::SetPropertyList(PropertyList& list) {
    // A list of any other shape is left unapplied and reported as false.
    if (!HasShape(list, 16)) return false;
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    // Every row is applied on each call, so a style word that matches no subtype sets subtype 0.
    SetKiroControlSubType(PushButtonStyleFromText(ValueText(list.Value(6))));
    SetKiroControlText(ValueText(list.Value(7)));
    SetKiroTextAlignment(StringToAlignment(ValueText(list.Value(8))));
    ApplyFlagRows(list, 9, 10, 11);
    // The radius row is tested on every edit, whichever row changed.
    if (const auto radius = RowNumber(list, 15); radius && *radius > 0)
        SetKiroRadius(*radius);
    else
        RefuseRadius();
    // Each of these three setters redraws, so one apply lays the button out at least three times.
    SetKiroOnColor(StringToColor(ValueText(list.Value(12))));
    SetKiroOffColor(StringToColor(ValueText(list.Value(13))));
    SetKiroControlValue(StringToBoolean(ValueText(list.Value(14))));
    // A non-number shows the refusal; a number goes to the setter for its 0..32767 check.
    if (const auto groupId = RowNumber(list, 16))
        SetKiroGroupID(*groupId);
    else
        RefuseGroupId();
    return true;
}

// --- resource block -------------------------------------------------------------------------

bool ctlKiroPushButton::ReturnResourceFileText(QStringList& sResText) {
    // The lines after the head are read back by SetFromResText as elements of its value list.
    AppendControlHead(sResText);
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    append(res::GroupMarker(8));
    append(res::kHintColors);
    append(QStringLiteral("(B)CONTROL_ADD.COLOR_ON=") + m_onColorWord);
    append(QStringLiteral("(B)CONTROL_ADD.COLOR_OFF=") + m_offColorWord);
    append(QStringLiteral("(U)CONTROL_ADD.GROUP_ID=") + QString::number(m_groupId));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)CONTROL_ADD.CONTROL_VALUE=") + m_valueWord);
    append(QStringLiteral("(SH)CONTROL_ADD.RADIUS=") + QString::number(m_radius));
    append(res::EndLine(QStringLiteral("CONTROL")));
    return true;
}

// Element 9, the group id, follows the value: the block carries it, so it
// comes back with the push button. Values without it leave the group id.
bool ctlKiroPushButton::SetFromResText(const QVariantList& vResText) {
    // Ten elements means the block carried the group id as element 9.
    const bool withGroup = vResText.size() == 10;
    if (!HasControlHeadShape(vResText, withGroup ? 9 : 8) || !IsGroup(vResText.at(7), 1)) return false;
    if (!ApplyControlHeadValues(vResText, kErrorTitle)) return false;
    const auto radius = ResNumber(vResText.at(6));
    const auto groupId = withGroup ? ResNumber(vResText.at(9)) : std::optional<long long>(m_groupId);
    // This accepts the whole 16-bit range, so a negative radius or group id passes here. The
    // setter then refuses it with its own message, the rest still applies, and the method returns
    // true.
    if (!radius || *radius < INT16_MIN || *radius > INT16_MAX || !groupId || *groupId < INT16_MIN ||
        *groupId > INT16_MAX) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroRadius(*radius);
    // Element 7 is the colour group; its elements 0 and 1 are the pushed and popped colour words.
    const QVariantList colors = vResText.at(7).toList();
    SetKiroOnColor(StringToColor(colors.at(0).toString()));
    SetKiroOffColor(StringToColor(colors.at(1).toString()));
    SetKiroControlValue(StringToBoolean(vResText.at(8).toString()));
    if (withGroup) SetKiroGroupID(*groupId);
    // Moved and Resized report the place and size the head values left, so the holder takes them;
    // OnPCResize runs last so the layout sees all the new values.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- copy and choice lists ---------------------------------------------------------------------

bool CopyPushButtonProperties(const ctlKiroPushButton& source, ctlKiroPushButton& target) {
    // Each value goes through the target's setter, so the same checks and redraws apply; the
    // subtype is set before the size and the text.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroControlSubType(source.KiroControlSubType());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroControlText(source.KiroControlText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroRadius(source.KiroRadius());
    target.SetKiroOnColor(source.KiroOnColor());
    target.SetKiroOffColor(source.KiroOffColor());
    target.SetKiroControlValue(source.KiroControlValue());
    target.SetKiroGroupID(source.KiroGroupID());
    // The target gets the source's ParentForm itself.
    target.ParentForm = source.ParentForm;
    return true;
}

void InitPushButtonChoiceLists() {
    // The table is indexed by the property rows. Rows 7, 15 and 16 are text rows and get no list
    // here.
    PossiblePropertyList table = NewChoiceTable(16);
    for (int style = 0; style < 4; ++style) table[6] << PushButtonStyleToText(style);
    table[8] = AlignmentWords();
    table[9] = FlagWords();
    table[10] = FlagWords();
    table[11] = FlagWords();
    table[12] = ColorNames();
    table[13] = ColorNames();
    table[14] = FlagWords();
    ChoiceListTable(ObjType::PushButton) = table;
}
