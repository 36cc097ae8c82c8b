/*
 * Keeps a device text string as resource words (style, text, colours, font, alignment), lays out a
 * label inside its window and, in style 1, a frame around it, and paints both. Mouse events go to
 * the holder, in the label's own coordinates when the press lands on the label. Property rows and
 * resource blocks are read and written in a fixed row and element order. Setters check their
 * values; the layout is redone only through OnPCResize, so a new style shows once the font setter
 * or a resize runs it.
 */
#include "objects/common/ctlKiroString.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "platform/Cursor.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

// Style words STRING_STYLE_0 to STRING_STYLE_5 are recognised; any other word reads as style 0.
constexpr int kStyles = 6;
constexpr double kFramedMargin = 80;  // the framed label is this much narrower than the control
constexpr double kFramedLabelLeft = 40;
constexpr double kFrameInset = 10;
constexpr double kFramePenWidth = 30;  // two screen pixels
constexpr double kLabelTwipsPerPoint = 25;

const QString kErrorTitle = QStringLiteral("String - SetFromResText");

// The colour setters take only these four levels; any other level leaves the stored colour word as
// it was.
bool IsGreyLevel(int level) {
    return level == Grey::White || level == Grey::Grey1 || level == Grey::Grey2 || level == Grey::Black;
}

}  // namespace

// The match ignores case, so "string_style_1" gives 1; an empty or unknown word gives 0.
int StringStyleFromText(const QString& word) {
    const QString upper = word.toUpper();
    for (int style = 0; style < kStyles; ++style) {
        if (upper == StringStyleToText(style)) return style;
    }
    return 0;
}

// A style outside 0..5 gives an empty word, which KiroStringStyle then reads back as 0.
QString StringStyleToText(int style) {
    if (style < 0 || style >= kStyles) return QString();
    return QStringLiteral("STRING_STYLE_") + QString::number(style);
}

// StorePCSize sets the window without a resize, so nothing is laid out until SetKiroFont runs
// OnPCResize.
ctlKiroString::ctlKiroString(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    // The first font setting lays the string out plain.
    SetKiroFont(0);
}

int ctlKiroString::KiroObjectType() const { return KiroType::STRING; }
int ctlKiroString::ObjectTypeCode() const { return ObjType::String; }

// --- members --------------------------------------------------------------

void ctlKiroString::SetKiroText(const QString& text) {
    // Text the resource writer cannot hold is refused with a message, and the old text stays.
    if (!res::IsWritableValue(text)) {
        ShowInvalidValue(QStringLiteral("KiroText"));
        return;
    }
    m_text = text;
    update();
}

int ctlKiroString::KiroTextAlignment() const { return StringToAlignment(m_alignmentWord); }

void ctlKiroString::SetKiroTextAlignment(int alignment) {
    // Only alignments 0 to 2 are taken; others are ignored without a message.
    if (alignment < 0 || alignment > 2) return;
    m_alignmentWord = AlignmentToString(alignment);
    update();
}

int ctlKiroString::KiroStringStyle() const { return StringStyleFromText(m_styleWord); }

// No layout here: the new style takes effect at the next OnPCResize, for example from SetKiroFont.
void ctlKiroString::SetKiroStringStyle(int style) { m_styleWord = StringStyleToText(style); }

int ctlKiroString::KiroFont() const { return StringToFont(m_fontWord); }

// Fonts other than 0 and 1 keep the current font, but the string is still resized and laid out
// again.
void ctlKiroString::SetKiroFont(int font) {
    if (font == 0 || font == 1) {
        m_fontWord = FontToString(font);
        m_labelFontCode = font;
        m_labelPointSize = DeviceText::PointSize(font);
    }
    OnPCResize();
    update();
}

int ctlKiroString::KiroFontColor() const { return StringToColor(m_fontColorWord); }

void ctlKiroString::SetKiroFontColor(int greyLevel) {
    if (!IsGreyLevel(greyLevel)) return;
    m_fontColorWord = ColorToString(greyLevel);
    update();
}

int ctlKiroString::KiroBackColor() const { return StringToColor(m_backColorWord); }

void ctlKiroString::SetKiroBackColor(int greyLevel) {
    if (!IsGreyLevel(greyLevel)) return;
    m_backColorWord = ColorToString(greyLevel);
    update();
}

// --- layout and drawing ----------------------------------------------------

void ctlKiroString::LayoutParts() {
    // Worked example with the constructor's window of 878.16 x 439.08 twips (24 x 12 pixels at
    // 36.59) in style 1: the label starts at x 40 and is 798.16 wide, and the frame is 858.16 x
    // 419.08 at (10, 10). A window narrower than 80 twips keeps a label of full width.
    const double width = PCWidth();
    const double height = PCHeight();
    switch (KiroStringStyle()) {
        case 0: {
            m_frameVisible = false;
            const double labelHeight = DeviceText::LineHeight(m_labelFontCode, Scale());
            // Style 0 has no frame; its label spans the whole width and is centred vertically,
            // with a height of one device line at the current scale.
            m_label = QRectF(0, height / 2 - labelHeight / 2, width, labelHeight);
            break;
        }
        case 1: {
            const double labelWidth = width >= kFramedMargin ? width - kFramedMargin : width;
            // The framed label's height is 25 twips per font point, not the device line height of
            // style 0.
            const double labelHeight = kLabelTwipsPerPoint * m_labelPointSize;
            m_label = QRectF(kFramedLabelLeft, height / 2 - labelHeight / 2, labelWidth, labelHeight);
            m_frame = QRectF(kFrameInset, kFrameInset, width - 2 * kFrameInset, height - 2 * kFrameInset);
            m_frameVisible = true;
            break;
        }
        default:
            // Styles 2 to 5 keep the last layout.
            break;
    }
    update();
}

void ctlKiroString::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The background fill and everything drawn after it are clipped to the control's own bounds.
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, GreyLevelToRGB(KiroBackColor()));
    // A frame that is collapsed or inverted, in a window 20 twips or less in either direction, is
    // not drawn.
    if (m_frameVisible && m_frame.width() > 0 && m_frame.height() > 0) {
        QPen pen(QPalette().color(QPalette::WindowText), kFramePenWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The pen is centred on the path. Insetting by 15 twips keeps the whole 30-twip stroke
        // inside m_frame.
        const double half = kFramePenWidth / 2;
        painter->drawRect(m_frame.adjusted(half, half, -half, -half));
    }
    // The text is aligned within the whole label, then clipped to the control.
    DeviceText::Draw(*painter, m_label, m_text, m_labelFontCode, GreyLevelToRGB(KiroFontColor()),
                     KiroTextAlignment(), Scale());
    painter->restore();
}

// --- mouse ------------------------------------------------------------------

QPointF ctlKiroString::EventPoint(const QPointF& controlPoint, bool onLabel) const {
    // Example: with the label's corner at (40, 100), a point at (100, 150) is passed on as (60,
    // 50).
    return onLabel ? controlPoint - m_label.topLeft() : controlPoint;
}

void ctlKiroString::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    // This press decides the coordinates of the moves and the release that follow, until the next
    // press.
    m_pressOnLabel = IsOnLabel(event->pos());
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroString::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // Moves with a button held down also reset the pointer.
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroString::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroString::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    // A hover has no press, so the label test uses the current position, and the button code is 0.
    const QPointF p = EventPoint(event->pos(), IsOnLabel(event->pos()));
    RaiseMouseMove(0, ShiftCode(event->modifiers()), p.x(), p.y());
}

// --- property list ------------------------------------------------------------

void ctlKiroString::GetPropertyList(PropertyList& list) {
    // Three columns and 12 rows. The width row (4) carries caption 105 and the height row (5)
    // caption 104.
    list.Redim(3, 12);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(2101), EditChoice, m_styleWord);
    list.SetRow(7, PropertyCaption(109), EditText, m_text);
    list.SetRow(8, PropertyCaption(112), EditChoice, m_fontColorWord);
    list.SetRow(9, PropertyCaption(113), EditChoice, m_backColorWord);
    list.SetRow(10, PropertyCaption(115), EditChoice, m_fontWord);
    list.SetRow(11, PropertyCaption(110), EditChoice, m_alignmentWord);
    list.SetRow(12, PropertyCaption(108), EditChoice, KiroVisibleWord());
}

bool ctlKiroString::SetPropertyList(PropertyList& list) {
    // A list of any other shape is refused before any row is applied.
    if (!HasShape(list, 12)) return false;
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    // The style is set before the font, so the layout run by SetKiroFont on row 10 already uses
    // the new style.
    SetKiroStringStyle(StringStyleFromText(ValueText(list.Value(6))));
    SetKiroText(ValueText(list.Value(7)));
    SetKiroFontColor(StringToColor(ValueText(list.Value(8))));
    SetKiroBackColor(StringToColor(ValueText(list.Value(9))));
    SetKiroFont(StringToFont(ValueText(list.Value(10))));
    SetKiroTextAlignment(StringToAlignment(ValueText(list.Value(11))));
    // Visibility goes only to the resource file and does not change the drawing.
    SetKiroVisible(StringToBoolean(ValueText(list.Value(12))));
    return true;
}

// --- resource block -------------------------------------------------------------

bool ctlKiroString::ReturnResourceFileText(QStringList& sResText) {
    // Element 0 is kept alone, and the frame lines for the name, id, table id and bounds follow.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("STRING"), KiroName(), KiroObjectID(), QStringLiteral("STRING"));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // The property values follow in the same order that SetFromResText reads elements 2 to 8:
    // style, text, font colour, background colour, font, alignment, visible.
    append(res::GroupMarker(3));
    append(QStringLiteral("//STRING_STYLE_0,STRING_STYLE_1,STRING_STYLE_2"));
    append(QStringLiteral("(B)STRING_STYLE=") + m_styleWord);
    append(res::GroupMarker(4));
    append(res::kHintAnyText);
    append(QStringLiteral("(S)STRING_TEXT=") + m_text);
    append(res::GroupMarker(5));
    append(res::kHintColors);
    append(QStringLiteral("(B)STRING_FONT_COLOR=") + m_fontColorWord);
    append(res::GroupMarker(6));
    append(QStringLiteral("(B)STRING_BACKGROUND_COLOR=") + m_backColorWord);
    append(res::GroupMarker(7));
    append(res::kHintFonts);
    append(QStringLiteral("(B)STRING_FONT=") + m_fontWord);
    append(res::GroupMarker(8));
    append(res::kHintAlignment);
    append(QStringLiteral("(B)STRING_TEXTMENT=") + m_alignmentWord);
    append(res::GroupMarker(9));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)STRING_ATTR.STRING_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("STRING")));
    return true;
}

bool ctlKiroString::SetFromResText(const QVariantList& vResText) {
    // Elements 0 and 1 hold the frame, which ApplyResFrame applies; elements 2 to 8 hold the
    // properties.
    if (!HasResFrame(vResText, 8)) return false;
    if (!ApplyResFrame(vResText, kErrorTitle)) return false;
    // Each value is read as text. Words the converters or setters reject leave the current value
    // or fall back to 0.
    const auto word = [&vResText](int element) { return vResText.at(element).toString(); };
    SetKiroStringStyle(StringStyleFromText(word(2)));
    SetKiroText(word(3));
    SetKiroFontColor(StringToColor(word(4)));
    SetKiroBackColor(StringToColor(word(5)));
    SetKiroFont(StringToFont(word(6)));
    SetKiroTextAlignment(StringToAlignment(word(7)));
    SetKiroVisible(StringToBoolean(word(8)));
    // The holder sees the final bounds only after every property is set. The layout is then run
    // once more, after its handlers.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- the copy routine -------------------------------------------------------------

bool CopyStringProperties(const ctlKiroString& source, ctlKiroString& target) {
    // The target keeps its own name and object id; everything else is taken through the public
    // setters.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroStringStyle(source.KiroStringStyle());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroText(source.KiroText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroFontColor(source.KiroFontColor());
    target.SetKiroBackColor(source.KiroBackColor());
    // The font lays the string out from its window; the size comes after it.
    target.SetKiroFont(source.KiroFont());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    // The form pointer is shared, not copied; both objects then point to the same form.
    target.ParentForm = source.ParentForm;
    return true;
}

// --- choice lists -----------------------------------------------------------------

void InitStringChoiceLists() {
    // One entry for each property row. Rows without a choice (name, position, size, text) get no
    // list, and the style list offers only the first two styles.
    PossiblePropertyList table = NewChoiceTable(12);
    table[6] = WordList{QStringLiteral("STRING_STYLE_0"), QStringLiteral("STRING_STYLE_1")};
    table[8] = ColorNames();
    table[9] = ColorNames();
    table[10] = FontWords();
    table[11] = AlignmentWords();
    table[12] = FlagWords();
    ChoiceListTable(ObjType::String) = table;
}
