/*
 * Implements the button. LayoutParts picks the plain or the framed layout by subtype and fills the
 * body and caption rectangles, which paint then draws. The off colour sets the fill and the
 * caption's text colour that paint uses. The on colour and the radius reach only the property list
 * and the resource block. SetFromResText checks the block's shape before it applies any value, and
 * it ends with the moved and resized notices and OnPCResize, so the layout is redone from the
 * loaded values.
 */
#include "objects/controls/ctlKiroButton.h"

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

// Two style words, matching the two subtypes LayoutParts lays out.
const ControlSubTypeWords kButtonStyles{QStringLiteral("BUTTON_STYLE_"), 2};
const QString kErrorTitle = QStringLiteral("Button - SetFromResText");

constexpr double kCaptionInset = 50;    // the caption starts this far into its body
constexpr double kCaptionMargin = 100;  // and is this much narrower than the body
// The framed body is set in by this much on every side.
constexpr double kFrameInset = 10;
constexpr double kFontPoints = 15;
// 25 × 15 = 375 twips: the height of the caption band, centred on the control's height.
constexpr double kCaptionHeight = 25 * kFontPoints;
constexpr double kBorderWidth = 30;  // two screen pixels

// The caption's text on a light body: &H0000000F.
const QColor kNearBlack(0x0F, 0x00, 0x00);

// The one message for every refused radius, both from the setter and from the property list.
void RefuseRadius() { plat::MsgBox(QStringLiteral("Invalid button radius"), QStringLiteral("KiroRadius")); }

}  // namespace

int ButtonStyleFromText(const QString& word) { return kButtonStyles.FromText(word); }
QString ButtonStyleToText(int style) { return kButtonStyles.ToText(style); }

ctlKiroButton::ctlKiroButton(QGraphicsItem* parent) : ctlKiroControl(ControlStyle::BUTTON, kButtonStyles, parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroTextAlignment(1);
    SetKiroControlSubType(1);
    SetKiroControlText(QStringLiteral("Button Text"));
    // This goes through the setter so that the fill and the caption colour are derived. The member
    // defaults alone would leave the caption colour unset.
    SetKiroOffColor(Grey::White);
}

int ctlKiroButton::ObjectTypeCode() const { return ObjType::Button; }

ControlHeadVariant ctlKiroButton::HeadVariant() const {
    ControlHeadVariant variant;
    // This is the default head variant with only this flag set.
    variant.alwaysButtonComment = true;
    return variant;
}

// --- own members ----------------------------------------------------------------

void ctlKiroButton::SetKiroRadius(long long radius) {
    // The block reads the radius back as a 16-bit number.
    if (radius < 0 || radius > INT16_MAX) return RefuseRadius();
    // This is reached only for 0..32767, so the narrowing is exact.
    m_radius = static_cast<int32_t>(radius);
}

int ctlKiroButton::KiroOnColor() const { return StringToColor(m_onColorWord); }

void ctlKiroButton::SetKiroOnColor(int greyLevel) { StoreColorWord(m_onColorWord, greyLevel); }

int ctlKiroButton::KiroOffColor() const { return StringToColor(m_offColorWord); }

void ctlKiroButton::SetKiroOffColor(int greyLevel) {
    // The fill and the caption colour change only when StoreColorWord accepts the level. Any other
    // level leaves the word, the fill and the caption colour as they were.
    if (StoreColorWord(m_offColorWord, greyLevel)) {
        m_fill = GreyLevelToRGB(greyLevel);
        // On a White or Grey1 body the caption is kNearBlack. Every other accepted level gets
        // white text.
        m_captionColor = greyLevel == Grey::White || greyLevel == Grey::Grey1 ? kNearBlack : QColor(Qt::white);
    }
    // The caption's background is the body's fill in every case.
    update();
}

// --- layout and drawing -----------------------------------------------------------

void ctlKiroButton::LayoutParts() {
    // Redraw is held off while both rectangles are replaced, and allowed again after the switch.
    SetAllowRedraw(false);
    switch (KiroControlSubType()) {
        case 0: LayOutPlain(); break;
        case 1: LayOutFramed(); break;
        // Any other subtype keeps whatever rectangles the last layout left.
        default: break;
    }
    SetAllowRedraw(true);
}

void ctlKiroButton::LayOutPlain() {
    const double width = PCWidth();
    const double height = PCHeight();
    m_framed = false;
    m_body = QRectF(0, 0, width, height);
    // At 360 twips wide the caption is 260 wide, from 50 to 310. Under 100 wide it keeps the full
    // width; starting at 50, it then runs past the right edge, where paint's clip cuts it.
    const double captionWidth = width >= kCaptionMargin ? width - kCaptionMargin : width;
    // At a height of 600 the band's top is 300 − 187.5 = 112.5.
    m_caption = QRectF(kCaptionInset, height / 2 - kCaptionHeight / 2, captionWidth, kCaptionHeight);
}

void ctlKiroButton::LayOutFramed() {
    const double width = PCWidth();
    const double height = PCHeight();
    // The 10-twip inset applies only to sides longer than 20. Example: 360 wide gives a body 340
    // wide at x = 10.
    const double bodyWidth = width > 2 * kFrameInset ? width - 2 * kFrameInset : width;
    const double bodyHeight = height > 2 * kFrameInset ? height - 2 * kFrameInset : height;
    m_body = QRectF(kFrameInset, kFrameInset, bodyWidth, bodyHeight);
    m_framed = true;
    // The caption is clamped at 0 wide, and paint then skips it. From the 340 body it is 240 wide,
    // starting at 60.
    const double captionWidth = bodyWidth - kCaptionMargin > 0 ? bodyWidth - kCaptionMargin : 0;
    // It is centred on the control's height, which is also the body's centre while the inset
    // applies.
    m_caption = QRectF(m_body.left() + kCaptionInset, height / 2 - kCaptionHeight / 2, captionWidth, kCaptionHeight);
}

void ctlKiroButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The whole control is whitened first, so the corners outside the rounded frame show white.
    painter->fillRect(control, Qt::white);
    if (m_framed) {
        QPen pen(QPalette().color(QPalette::WindowText), kBorderWidth);
        painter->setPen(pen);
        painter->setBrush(m_fill);
        const double half = kBorderWidth / 2;
        // The frame is inset by half the pen width, so the 30-twip stroke lies inside the body
        // rectangle.
        const QRectF frame = m_body.adjusted(half, half, -half, -half);
        // The corner radius is a quarter of the frame's shorter side (a 310 × 150 frame gives
        // 37.5). m_radius plays no part in drawing.
        const double corner = std::min(frame.width(), frame.height()) / 4;
        painter->drawRoundedRect(frame, corner, corner);
    } else {
        painter->fillRect(m_body, m_fill);
    }
    if (m_caption.width() > 0 && m_caption.height() > 0) {
        // The caption band is refilled in the body colour before its text is drawn.
        painter->fillRect(m_caption, m_fill);
        DeviceText::Draw(*painter, m_caption, KiroControlText(), 0, m_captionColor, KiroTextAlignment(), Scale());
    }
    painter->restore();
}

// --- property list ------------------------------------------------------------------

void ctlKiroButton::GetPropertyList(PropertyList& list) {
    // There are 14 rows. The rows hold width at 4 and height at 5, while their caption codes run
    // 105 then 104.
    list.Redim(3, 14);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(1201), EditChoice, KiroControlSubTypeWord());
    list.SetRow(7, PropertyCaption(109), EditText, KiroControlText());
    list.SetRow(8, PropertyCaption(110), EditChoice, KiroTextAlignmentWord());
    list.SetRow(9, PropertyCaption(106), EditChoice, KiroEnableWord());
    list.SetRow(10, PropertyCaption(107), EditChoice, KiroActiveWord());
    list.SetRow(11, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(12, PropertyCaption(111), EditText, m_radius);
    list.SetRow(13, PropertyCaption(1202), EditChoice, m_onColorWord);
    list.SetRow(14, PropertyCaption(1203), EditChoice, m_offColorWord);
}

// Every row is applied in order on each edit. A radius row of 0, or one that is not a number,
// shows the refusal message here, although SetKiroRadius itself takes 0.
bool ctlKiroButton::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, 14)) return false;
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    SetKiroControlSubType(ButtonStyleFromText(ValueText(list.Value(6))));
    SetKiroControlText(ValueText(list.Value(7)));
    SetKiroTextAlignment(StringToAlignment(ValueText(list.Value(8))));
    ApplyFlagRows(list, 9, 10, 11);
    // The radius row is tested on every edit, whichever row changed.
    if (const auto radius = RowNumber(list, 12); radius && *radius > 0)
        SetKiroRadius(*radius);
    else
        RefuseRadius();
    SetKiroOnColor(StringToColor(ValueText(list.Value(13))));
    SetKiroOffColor(StringToColor(ValueText(list.Value(14))));
    return true;
}

// --- resource block ---------------------------------------------------------------------

bool ctlKiroButton::ReturnResourceFileText(QStringList& sResText) {
    // The block is the shared control head, then group 8 with the radius and both colour words,
    // then the CONTROL end line.
    AppendControlHead(sResText);
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    append(res::GroupMarker(8));
    append(QStringLiteral("//Button specific properties"));
    append(QStringLiteral("(SH)CONTROL_ADD.RADIUS=") + QString::number(m_radius));
    append(res::kHintColors);
    append(QStringLiteral("(B)CONTROL_ADD.COLOR_ON=") + m_onColorWord);
    append(QStringLiteral("(B)CONTROL_ADD.COLOR_OFF=") + m_offColorWord);
    append(res::EndLine(QStringLiteral("CONTROL")));
    return true;
}

bool ctlKiroButton::SetFromResText(const QVariantList& vResText) {
    // The shape is checked before any value is applied, so a block of the wrong shape changes
    // nothing.
    if (!HasControlHeadShape(vResText, 7) || !IsGroup(vResText.at(7), 1)) return false;
    if (!ApplyControlHeadValues(vResText, kErrorTitle)) return false;
    const auto radius = ResNumber(vResText.at(6));
    // The whole 16-bit range passes here. A negative radius then meets SetKiroRadius's own
    // refusal, which keeps the old radius while loading goes on.
    if (!radius || *radius < INT16_MIN || *radius > INT16_MAX) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroRadius(*radius);
    const QVariantList colors = vResText.at(7).toList();
    SetKiroOnColor(StringToColor(colors.at(0).toString()));
    SetKiroOffColor(StringToColor(colors.at(1).toString()));
    // The notices go out only after every value is in, and OnPCResize then lays the control out at
    // the loaded size.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- copy and choice lists -----------------------------------------------------------------

bool CopyButtonProperties(const ctlKiroButton& source, ctlKiroButton& target) {
    // Every value goes through a target setter, so each is checked and redrawn as an edit would
    // be.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroControlSubType(source.KiroControlSubType());
    target.SetKiroControlText(source.KiroControlText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroRadius(source.KiroRadius());
    target.SetKiroOnColor(source.KiroOnColor());
    target.SetKiroOffColor(source.KiroOffColor());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    // The target joins the source's form by taking the same pointer.
    target.ParentForm = source.ParentForm;
    return true;
}

void InitButtonChoiceLists() {
    // Rows left out of this table (name, position, size, text, radius) get no word list.
    PossiblePropertyList table = NewChoiceTable(14);
    // Only the two style words are offered, one for each layout.
    table[6] = WordList{ButtonStyleToText(0), ButtonStyleToText(1)};
    table[8] = AlignmentWords();
    table[9] = FlagWords();
    table[10] = FlagWords();
    table[11] = FlagWords();
    table[13] = ColorNames();
    table[14] = ColorNames();
    ChoiceListTable(ObjType::Button) = table;
}
