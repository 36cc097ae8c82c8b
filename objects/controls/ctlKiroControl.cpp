/*
 * Implements the head that every control kind shares. It holds the words for style, subtype, text,
 * alignment and flags, writes the block head through the last flag line, reads resource elements 0
 * to 5 back into those members, and routes the mouse between caption, control and inert parts. A
 * kind supplies its differences through virtuals that these methods call, such as HeadVariant,
 * TextMemberName, OnSubTypeChanged, IsInertAt, CaptionRect and PropertiesMenuItems. Most values
 * are stored as the words the file carries, and the getters turn them back into codes on each
 * read. A press records its part and point, and move and release keep using them until the button
 * goes up.
 */
#include "objects/controls/ctlKiroControl.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <iterator>

#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "platform/Cursor.h"
#include "platform/Ui.h"

namespace {

constexpr double kLabelTwipsPerPoint = 25;

// ControlStyleToText indexes this table by code, so the order is the code order: code 3 gives
// "CHECKBOX".
const char* const kControlStyleWords[] = {"BUTTON", "REPEAT_BUTTON", "PUSH_BUTTON", "CHECKBOX", "POPUP_TRIGGER"};

// Only these four grey levels pass, and StoreColorWord refuses any other value.
bool IsGreyLevel(int level) {
    return level == Grey::White || level == Grey::Grey1 || level == Grey::Grey2 || level == Grey::Black;
}

}  // namespace

QString ControlStyleToText(int style) {
    // Negative codes and codes at or past the table's five entries give an empty word; std::size
    // keeps the bound tied to the table.
    if (style < 0 || style >= static_cast<int>(std::size(kControlStyleWords))) return QString();
    return QString::fromLatin1(kControlStyleWords[style]);
}

// Compares the upper-cased word with each generated word, so "button_style_1" with prefix
// "BUTTON_STYLE_" gives 1. When nothing matches, the result is 0, so an unknown word reads the
// same as the first style.
int ControlSubTypeWords::FromText(const QString& word) const {
    const QString upper = word.toUpper();
    for (int code = 0; code < count; ++code) {
        if (upper == ToText(code)) return code;
    }
    return 0;
}

QString ControlSubTypeWords::ToText(int code) const {
    // With prefix "POPUP_TRIGGER_STYLE_" and count 3, code 2 gives "POPUP_TRIGGER_STYLE_2" and
    // code 3 gives "".
    if (code < 0 || code >= count) return QString();
    return prefix + QString::number(code);
}

QString ControlSubTypeWords::Hint() const {
    // With prefix "BUTTON_STYLE_" this yields "//BUTTON_STYLE_0,BUTTON_STYLE_1,BUTTON_STYLE_2,
    // ...".
    return QStringLiteral("//") + prefix + QStringLiteral("0,") + prefix + QStringLiteral("1,") + prefix +
           QStringLiteral("2, ...");
}

// The style word is derived once here. The subtype word starts empty, so KiroControlSubType reads
// 0 until a kind stores one.
ctlKiroControl::ctlKiroControl(int style, const ControlSubTypeWords& subTypes, QGraphicsItem* parent)
    : ctlKiroObject(parent), m_style(style), m_subTypes(subTypes), m_styleWord(ControlStyleToText(style)) {}

int ctlKiroControl::KiroObjectType() const { return KiroType::CONTROL; }

// --- the shared members ------------------------------------------------------

int ctlKiroControl::KiroControlSubType() const { return m_subTypes.FromText(m_subTypeWord); }

void ctlKiroControl::SetKiroControlSubType(int code) {
    // An out-of-range code stores "", which reads back as 0; the layout hook still runs.
    m_subTypeWord = m_subTypes.ToText(code);
    OnSubTypeChanged();
}

void ctlKiroControl::OnSubTypeChanged() {
    // This is the default hook (resize from the PC size, then repaint), and kinds override it for
    // their own steps.
    OnPCResize();
    update();
}

void ctlKiroControl::SetKiroControlText(const QString& text) {
    // A refused text keeps the stored one; the message is titled with the kind's TextMemberName.
    if (!res::IsWritableValue(text)) {
        ShowInvalidValue(TextMemberName());
        return;
    }
    m_text = text;
    update();
}

int ctlKiroControl::KiroTextAlignment() const { return StringToAlignment(m_alignmentWord); }

void ctlKiroControl::SetKiroTextAlignment(int alignment) {
    // Codes outside 0 to 2 return silently and show no message.
    if (alignment < 0 || alignment > 2) return;
    m_alignmentWord = AlignmentToString(alignment);
    update();
}

bool ctlKiroControl::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroControl::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }
bool ctlKiroControl::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroControl::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }

bool ctlKiroControl::StoreColorWord(QString& word, int greyLevel) {
    // The caller decides whether a false result shows an error.
    if (!IsGreyLevel(greyLevel)) return false;
    word = ColorToString(greyLevel);
    return true;
}

double ctlKiroControl::AutoLabelHeight(double pointSize, double scale) {
    // A scale of 0 or below counts as the reference scale. For example, 15 points give 15 × 25 =
    // 375 at the reference scale and 750 at twice it.
    const double ratio = scale > 0 ? scale / DeviceText::kReferenceScale : 1.0;
    return pointSize * kLabelTwipsPerPoint * ratio;
}

// --- the block head ----------------------------------------------------------------

void ctlKiroControl::AppendControlHead(QStringList& sResText) const {
    const ControlHeadVariant variant = HeadVariant();
    // Replaces sResText with a new array, so any earlier content is dropped; the kind appends its
    // tail after this returns.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("CONTROL"), KiroName(), KiroObjectID(), QStringLiteral("CONTROL"),
                          variant.nameDashes);
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight(),
                     variant.sizeHint);
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // Each group marker precedes its group's lines, and the kind's tail continues with group 8.
    append(res::GroupMarker(3));
    if (variant.alwaysButtonComment) append(QStringLiteral("// Always BUTTON"));
    append(QStringLiteral("(B)CONTROL_STYLE=") + m_styleWord);
    append(res::GroupMarker(4));
    append(m_subTypes.Hint());
    append(QStringLiteral("(B)CONTROL_SUBTYPE=") + m_subTypeWord);
    append(res::GroupMarker(5));
    if (variant.anyTextHint) append(res::kHintAnyText);
    append(QStringLiteral("(S)CONTROL_TEXT=") + m_text);
    append(res::GroupMarker(6));
    append(res::kHintAlignment);
    append(QStringLiteral("(B)TEXTMENT=") + m_alignmentWord);
    append(res::GroupMarker(7));
    if (variant.flagsHint) append(res::kHintFlags);
    append(QStringLiteral("(BO)CONTROL_ATTR.ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)CONTROL_ATTR.ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)CONTROL_ATTR.VISIBLE=") + KiroVisibleWord());
}

// --- the resource values --------------------------------------------------------------

bool ctlKiroControl::HasControlHeadShape(const QVariantList& vResText, int upperBound) {
    // Element 5 must be the flags group, which ApplyControlHeadValues reads as a list of enable,
    // active and visible.
    return HasResFrame(vResText, upperBound) && IsGroup(vResText.at(5), 2);
}

bool ctlKiroControl::ApplyControlHeadValues(const QVariantList& vResText, const QString& errorTitle) {
    // The frame goes first, and if it fails nothing else is applied. The later values pass through
    // the ordinary setters, so an unknown subtype becomes code 0 and a refused text shows its
    // message while loading goes on.
    if (!ApplyResFrame(vResText, errorTitle)) return false;
    SetKiroControlSubType(m_subTypes.FromText(vResText.at(2).toString()));
    SetKiroControlText(vResText.at(3).toString());
    SetKiroTextAlignment(StringToAlignment(vResText.at(4).toString()));
    // Reads three entries unchecked, so HasControlHeadShape must have passed first.
    const QVariantList flags = vResText.at(5).toList();
    SetKiroEnable(StringToBoolean(flags.at(0).toString()));
    SetKiroActive(StringToBoolean(flags.at(1).toString()));
    SetKiroVisible(StringToBoolean(flags.at(2).toString()));
    return true;
}

// --- rows ------------------------------------------------------------------------------

void ctlKiroControl::ApplyFlagRows(const PropertyList& list, int rowEnable, int rowActive, int rowVisible) {
    SetKiroEnable(StringToBoolean(ValueText(list.Value(rowEnable))));
    SetKiroActive(StringToBoolean(ValueText(list.Value(rowActive))));
    SetKiroVisible(StringToBoolean(ValueText(list.Value(rowVisible))));
}

// --- mouse -------------------------------------------------------------------------------

ctlKiroControl::MousePart ctlKiroControl::PartAt(const QPointF& pos) const {
    // Inert wins over the caption: a point inside both raises nothing.
    if (IsInertAt(pos)) return MousePart::Inert;
    return CaptionRect().contains(pos) ? MousePart::Caption : MousePart::Control;
}

QPointF ctlKiroControl::PartPoint(const QPointF& pos, MousePart part) const {
    // A caption point is made relative to the caption's corner, so a press at (100, 50) over a
    // caption at (40, 30) reports (60, 20).
    return part == MousePart::Caption ? pos - CaptionRect().topLeft() : pos;
}

void ctlKiroControl::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting makes this item take the following move and release events. The part and point are
    // stored before the inert check so those handlers see them.
    event->accept();
    m_pressPart = PartAt(event->pos());
    m_pressPos = event->pos();
    if (m_pressPart == MousePart::Inert) return;
    const int16_t button = MouseButtonCode(event->button());
    const QStringList menu = PropertiesMenuItems();
    // A right press on a kind with a menu shows the popup instead of raising MouseDown; a
    // dismissed popup returns a negative choice and does nothing.
    if (button == 2 && !menu.isEmpty()) {
        const int chosen = plat::PopupChoice(menu, event->screenPos());
        if (chosen >= 0) PropertiesMenuChosen(chosen);
        return;
    }
    const QPointF p = PartPoint(event->pos(), m_pressPart);
    RaiseMouseDown(button, ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // After an inert press, moves raise nothing until the release.
    if (m_pressPart == MousePart::Inert) return;
    // The part that took the press keeps the mouse until the release.
    if (ResetsPointerAt(m_pressPos)) plat::SetMousePointer(nullptr, plat::PointerDefault);
    const QPointF p = PartPoint(event->pos(), m_pressPart);
    RaiseMouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const MousePart part = m_pressPart;
    // The part resets to Control before the check, so the next press starts fresh even after an
    // inert one.
    m_pressPart = MousePart::Control;
    if (part == MousePart::Inert) return;
    const QPointF p = PartPoint(event->pos(), part);
    RaiseMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroControl::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    // With no press holding a part, the part is found again at each hover point and reported with
    // button code 0.
    const MousePart part = PartAt(event->pos());
    if (part == MousePart::Inert) return;
    if (ResetsPointerAt(event->pos())) plat::SetMousePointer(nullptr, plat::PointerDefault);
    const QPointF p = PartPoint(event->pos(), part);
    RaiseMouseMove(0, ShiftCode(event->modifiers()), p.x(), p.y());
}
