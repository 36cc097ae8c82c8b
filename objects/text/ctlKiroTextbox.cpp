/*
 * Implements the textbox control, which keeps most of its properties as the words written to the
 * resource file and converts them to numbers or booleans on each read. The style word drives
 * LayoutParts, which computes the shadow, frame and label rectangles that paint then draws, while
 * font changes re-run sizing through OnPCResize. The same fields go out through GetPropertyList
 * and ReturnResourceFileText and come back in through SetPropertyList and SetFromResText, both of
 * which route through the validating setters, as CopyTextboxProperties does.
 */
#include "objects/text/ctlKiroTextbox.h"

#include <QPainter>
#include <QPalette>
#include <functional>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "resfile/ResFormat.h"

namespace {

// Style numbers run from 0 to kStyles − 1; each maps to the word TEXTBOX_STYLE_n.
constexpr int kStyles = 3;
constexpr double kLabelWidth = 65255;  // far wider than any control: the dots run to its right edge
constexpr double kLabelTwipsPerPoint = 25;
constexpr double kBorderPenWidth = 30;  // two screen pixels
// Number of dots appended after the text in the label caption.
constexpr int kDots = 100;

// Title of the error shown when a resource block fails to load.
const QString kErrorTitle = QStringLiteral("Textbox - SetFromResText");

// A length of the frame or shadow: the control's less the margin, or the
// whole control when it is not longer than the threshold.
double Less(double length, double threshold, double margin) { return length > threshold ? length - margin : length; }

}  // namespace

int TextboxStyleFromText(const QString& word) {
    // The comparison is case-insensitive against the generated words; any unknown word falls back
    // to style 0, so the result is always 0 to 2.
    const QString upper = word.toUpper();
    for (int style = 0; style < kStyles; ++style) {
        if (upper == TextboxStyleToText(style)) return style;
    }
    return 0;
}

QString TextboxStyleToText(int style) {
    // An out-of-range style gives an empty string, which TextboxStyleFromText reads back as style
    // 0.
    if (style < 0 || style >= kStyles) return QString();
    return QStringLiteral("TEXTBOX_STYLE_") + QString::number(style);
}

ctlKiroTextbox::ctlKiroTextbox(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    // The first font setting lays the textbox out plain.
    SetKiroFont(0);
}

int ctlKiroTextbox::KiroObjectType() const { return KiroType::TEXTBOX; }
int ctlKiroTextbox::ObjectTypeCode() const { return ObjType::Textbox; }

// --- members --------------------------------------------------------------

void ctlKiroTextbox::SetKiroText(const QString& text) {
    // Text the resource format cannot write is refused with a message and the old text kept;
    // accepted text only repaints, with no new layout.
    if (!res::IsWritableValue(text)) {
        ShowInvalidValue(QStringLiteral("KiroText"));
        return;
    }
    m_text = text;
    update();
}

// The style is derived from the stored word on each call, never cached.
int ctlKiroTextbox::KiroTextboxStyle() const { return TextboxStyleFromText(m_styleWord); }

void ctlKiroTextbox::SetKiroTextboxStyle(int style) { m_styleWord = TextboxStyleToText(style); }

int ctlKiroTextbox::KiroFont() const { return StringToFont(m_fontWord); }

void ctlKiroTextbox::SetKiroFont(int font) {
    // Only fonts 0 and 1 change the font word, code and point size; any other value still runs the
    // resize and repaint with the old font.
    if (font == 0 || font == 1) {
        m_fontWord = FontToString(font);
        m_labelFontCode = font;
        m_labelPointSize = DeviceText::PointSize(font);
    }
    OnPCResize();
    update();
}

int ctlKiroTextbox::KiroBackline() const { return StringToBackline(m_backlineWord); }

void ctlKiroTextbox::SetKiroBackline(int backline) {
    // An out-of-range index leaves the backline word unchanged.
    if (backline >= 0 && backline < BacklineWords().size()) m_backlineWord = BacklineWords().at(backline);
}

int ctlKiroTextbox::KiroFontColor() const { return StringToColor(m_fontColorWord); }

void ctlKiroTextbox::SetKiroFontColor(int greyLevel) {
    // A grey level with no colour name is ignored, and the previous word is kept; the background
    // colour follows the same rule.
    if (!ColorToString(greyLevel).isEmpty()) m_fontColorWord = ColorToString(greyLevel);
}

int ctlKiroTextbox::KiroBackColor() const { return StringToColor(m_backColorWord); }

void ctlKiroTextbox::SetKiroBackColor(int greyLevel) {
    if (!ColorToString(greyLevel).isEmpty()) m_backColorWord = ColorToString(greyLevel);
}

// Each flag is stored as its boolean word and parsed back on every read.
bool ctlKiroTextbox::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroTextbox::SetKiroEnable(bool flag) { m_enableWord = BooleanToString(flag); }
bool ctlKiroTextbox::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroTextbox::SetKiroActive(bool flag) { m_activeWord = BooleanToString(flag); }
bool ctlKiroTextbox::KiroDirty() const { return StringToBoolean(m_dirtyWord); }
void ctlKiroTextbox::SetKiroDirty(bool flag) { m_dirtyWord = BooleanToString(flag); }
bool ctlKiroTextbox::KiroHighlight() const { return StringToBoolean(m_highlightWord); }
void ctlKiroTextbox::SetKiroHighlight(bool flag) { m_highlightWord = BooleanToString(flag); }
bool ctlKiroTextbox::KiroInsertPointVisible() const { return StringToBoolean(m_insertPointVisibleWord); }
void ctlKiroTextbox::SetKiroInsertPointVisible(bool flag) { m_insertPointVisibleWord = BooleanToString(flag); }

void ctlKiroTextbox::SetKiroMaxNumChars(int16_t value) {
    // A negative count is refused with a message; zero is accepted.
    if (value < 0) {
        ShowInvalidValue();
        return;
    }
    m_maxNumChars = value;
}

// --- layout and drawing ----------------------------------------------------

QString ctlKiroTextbox::Caption() const { return m_text + QString(kDots, QLatin1Char('.')); }

void ctlKiroTextbox::LayoutParts() {
    const double width = PCWidth();
    const double height = PCHeight();
    QPointF labelAt;
    switch (KiroTextboxStyle()) {
        case 0:
            // Style 0 hides both the shadow and the frame and leaves their rectangles from any
            // earlier layout as they were.
            m_shadowVisible = false;
            m_frameVisible = false;
            labelAt = QPointF(30, 10);
            break;
        case 1:
            m_shadowVisible = false;
            // The frame is inset 10 twips on each side: e.g. a 500 × 300 control gets a 480 × 280
            // frame, while a side of 40 or less keeps its full length.
            m_frame = QRectF(10, 10, Less(width, 40, 20), Less(height, 40, 20));
            m_frameVisible = true;
            labelAt = QPointF(50, 100);
            break;
        case 2:
            // For 400 × 200 the shadow is 0,0,300,100 and the frame 50,50,330,130, so the frame
            // reaches 380 across and 180 down, past the shadow's edges.
            m_shadow = QRectF(0, 0, Less(width, 100, 100), Less(height, 100, 100));
            m_shadowVisible = true;
            m_frame = QRectF(50, 50, Less(width, 70, 70), Less(height, 70, 70));
            m_frameVisible = true;
            labelAt = QPointF(70, 100);
            break;
        default:
            return;
    }
    // The label is 25 twips high per point of the current font; its huge width lets the dotted
    // caption run past the control's right edge, where paint's clip cuts it off.
    m_label = QRectF(labelAt, QSizeF(kLabelWidth, kLabelTwipsPerPoint * m_labelPointSize));
    update();
}

void ctlKiroTextbox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    const QPalette palette;
    painter->save();
    // The clip keeps the shadow, the frame and the overlong label inside the control.
    painter->setClipRect(control, Qt::IntersectClip);
    // Background first, then shadow, then frame, so the frame covers the shadow where they
    // overlap.
    painter->fillRect(control, palette.color(QPalette::Window));
    if (m_shadowVisible) painter->fillRect(m_shadow, Qt::black);
    if (m_frameVisible && m_frame.width() > 0 && m_frame.height() > 0) {
        painter->fillRect(m_frame, palette.color(QPalette::Base));
        QPen pen(palette.color(QPalette::WindowText), kBorderPenWidth);
        // Miter joins give square corners; the half-pen inset below keeps the stroke within
        // m_frame.
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const double half = kBorderPenWidth / 2;
        painter->drawRect(m_frame.adjusted(half, half, -half, -half));
    }
    // The label keeps the platform's text colour: the font colour is only written.
    DeviceText::Draw(*painter, m_label, Caption(), m_labelFontCode, palette.color(QPalette::ButtonText), 0, Scale());
    painter->restore();
}

std::optional<QPointF> ctlKiroTextbox::LabelOriginAt(const QPointF& pos) const {
    // Hit test on the label rectangle only; a point anywhere else gives no origin.
    if (m_label.contains(pos)) return m_label.topLeft();
    return std::nullopt;
}

// --- property list ------------------------------------------------------------

void ctlKiroTextbox::GetPropertyList(PropertyList& list) {
    // Twenty-three rows of caption, editor kind and value; row 4 is the width (caption 105) and
    // row 5 the height (caption 104).
    list.Redim(3, 23);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(109), EditText, m_text);
    list.SetRow(7, PropertyCaption(2301), EditChoice, m_styleWord);
    list.SetRow(8, PropertyCaption(114), EditChoice, m_backlineWord);
    list.SetRow(9, PropertyCaption(115), EditChoice, m_fontWord);
    list.SetRow(10, PropertyCaption(112), EditChoice, m_fontColorWord);
    list.SetRow(11, PropertyCaption(113), EditChoice, m_backColorWord);
    // The numeric fields go in as numbers; rows 7 to 11 and 18 to 23 are words picked from the
    // lists set up in InitTextboxChoiceLists.
    list.SetRow(12, PropertyCaption(116), EditText, m_maxNumChars);
    list.SetRow(13, PropertyCaption(2302), EditText, m_leftCharPos);
    list.SetRow(14, PropertyCaption(2303), EditText, m_rightCharPos);
    list.SetRow(15, PropertyCaption(2304), EditText, m_insertPointCharPos);
    list.SetRow(16, PropertyCaption(117), EditText, m_highlightStartCharPos);
    list.SetRow(17, PropertyCaption(118), EditText, m_highlightEndCharPos);
    list.SetRow(18, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(19, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(20, PropertyCaption(1403), EditChoice, m_dirtyWord);
    list.SetRow(21, PropertyCaption(119), EditChoice, m_highlightWord);
    list.SetRow(22, PropertyCaption(120), EditChoice, m_insertPointVisibleWord);
    list.SetRow(23, PropertyCaption(108), EditChoice, KiroVisibleWord());
}

bool ctlKiroTextbox::SetPropertyList(PropertyList& list) {
    // A list of any other shape is refused, with nothing changed.
    if (!HasShape(list, 23)) return false;
    // Numbers beyond 16 bits are passed over like entries that are no number.
    PropertyList rows = list;
    for (int row : {2, 3, 4, 5}) {
        // Only rows that are numbers but do not fit 16 bits, e.g. 70000, are blanked; entries that
        // are no number at all are left for the Apply helpers.
        if (RowNumber(rows, row) && !RowInt16(rows, row)) rows.Value(row) = QString();
    }
    const auto word = [&rows](int row) { return ValueText(rows.Value(row)); };
    ApplyNameRow(rows, 1);
    ApplyPositionRows(rows, 2, 3);
    // The height row goes before the width row.
    ApplyHeightRow(rows, 5);
    ApplyWidthRow(rows, 4);
    SetKiroTextboxStyle(TextboxStyleFromText(word(7)));
    // Text that cannot be written shows a message but does not stop the rest of the list.
    SetKiroText(word(6));
    SetKiroBackline(StringToBackline(word(8)));
    SetKiroFontColor(StringToColor(word(10)));
    SetKiroBackColor(StringToColor(word(11)));
    // Lays the textbox out, so a new style shows now.
    SetKiroFont(StringToFont(word(9)));
    // Gives the row's 16-bit value only when it parses and differs from the current field, so
    // unchanged or unreadable rows skip their setter; a changed negative maximum still reaches
    // SetKiroMaxNumChars and its message.
    const auto changed = [&rows](int row, int32_t current) {
        const std::optional<int16_t> value = RowInt16(rows, row);
        return value && *value != current ? value : std::nullopt;
    };
    if (const auto v = changed(12, m_maxNumChars)) SetKiroMaxNumChars(*v);
    if (const auto v = changed(13, m_leftCharPos)) SetKiroLeftCharPos(*v);
    if (const auto v = changed(14, m_rightCharPos)) SetKiroRightCharPos(*v);
    if (const auto v = changed(15, m_insertPointCharPos)) SetKiroInsertPointCharPos(*v);
    if (const auto v = changed(16, m_highlightStartCharPos)) SetKiroHighlightStartCharPos(*v);
    if (const auto v = changed(17, m_highlightEndCharPos)) SetKiroHighlightEndCharPos(*v);
    // The flag rows are parsed from their words after the numeric rows, visibility first.
    SetKiroVisible(StringToBoolean(word(23)));
    SetKiroActive(StringToBoolean(word(18)));
    SetKiroEnable(StringToBoolean(word(19)));
    SetKiroDirty(StringToBoolean(word(20)));
    SetKiroHighlight(StringToBoolean(word(21)));
    SetKiroInsertPointVisible(StringToBoolean(word(22)));
    return true;
}

// --- resource block -------------------------------------------------------------

bool ctlKiroTextbox::ReturnResourceFileText(QStringList& sResText) {
    // The block is rebuilt in a new array on each call; its head carries the related table ID
    // before the bounds and size.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("TEXTBOX"), KiroName(), KiroObjectID(), QStringLiteral("TEXTBOX"));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // Each numeric field gets its own group: one marker followed by a single key=value line.
    const auto number = [&append](int group, const char* key, int32_t value) {
        append(res::GroupMarker(group));
        append(QLatin1String(key) + QString::number(value));
    };
    append(res::GroupMarker(3));
    append(res::kHintAnyText);
    append(QStringLiteral("(S)TEXTBOX_TEXT=") + m_text);
    append(res::GroupMarker(4));
    // The hint lists the same three words that TextboxStyleToText produces.
    append(QStringLiteral("//TEXTBOX_STYLE_0,TEXTBOX_STYLE_1,TEXTBOX_STYLE_2"));
    append(QStringLiteral("(B)TEXTBOX_STYLE=") + m_styleWord);
    append(res::GroupMarker(5));
    append(res::kHintBacklines);
    append(QStringLiteral("(B)TEXTBOX_BACK_LINE=") + m_backlineWord);
    append(res::GroupMarker(6));
    append(res::kHintFonts);
    append(QStringLiteral("(B)TEXTBOX_FONT=") + m_fontWord);
    append(res::GroupMarker(7));
    append(res::kHintColors);
    append(QStringLiteral("(B)TEXTBOX_FONT_COLOR=") + m_fontColorWord);
    append(res::GroupMarker(8));
    append(QStringLiteral("(B)TEXTBOX_BACKGROUND_COLOR=") + m_backColorWord);
    // Groups 9 to 14 hold the six 16-bit counts and positions, in the order SetFromResText reads
    // them from elements 8 to 13.
    number(9, "(W)TEXTBOX_MAX_NUM_CHARS=", m_maxNumChars);
    number(10, "(W)TEXTBOX_LEFT_CHAR_POS=", m_leftCharPos);
    number(11, "(W)TEXTBOX_RIGHT_CHAR_POS=", m_rightCharPos);
    number(12, "(W)TEXTBOX_INSERT_PT_CHAR_POS=", m_insertPointCharPos);
    number(13, "(W)TEXTBOX_HIGHLIGHT_START_CHAR_POS=", m_highlightStartCharPos);
    number(14, "(W)TEXTBOX_HIGHLIGHT_END_CHAR_POS=", m_highlightEndCharPos);
    // All six flags share group 15, in the order SetFromResText reads them from element 14.
    append(res::GroupMarker(15));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_ACTIVE=") + m_activeWord);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_ENABLE=") + m_enableWord);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_DIRTY=") + m_dirtyWord);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_HIGHLIGHT=") + m_highlightWord);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_INSERT_PT_VISIBLE=") + m_insertPointVisibleWord);
    append(QStringLiteral("(BO)TEXTBOX_ATTR.TEXTBOX_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("TEXTBOX")));
    return true;
}

bool ctlKiroTextbox::SetFromResText(const QVariantList& vResText) {
    // Both shape checks run before anything is applied: the block must pass HasResFrame for 14 and
    // its element 14 must pass IsGroup for 5.
    if (!HasResFrame(vResText, 14) || !IsGroup(vResText.at(14), 5)) return false;
    if (!ApplyResFrame(vResText, kErrorTitle)) return false;
    // Elements 2 to 7 carry the text, style, backline, font, font colour and background colour
    // words.
    const auto word = [&vResText](int element) { return vResText.at(element).toString(); };
    SetKiroText(word(2));
    SetKiroTextboxStyle(TextboxStyleFromText(word(3)));
    SetKiroBackline(StringToBackline(word(4)));
    SetKiroFont(StringToFont(word(5)));
    SetKiroFontColor(StringToColor(word(6)));
    SetKiroBackColor(StringToColor(word(7)));
    // The setters in the order of elements 8 to 13, so entry i is filled from element 8 + i.
    const std::function<void(int16_t)> numbers[] = {
        [this](int16_t v) { SetKiroMaxNumChars(v); },           [this](int16_t v) { SetKiroLeftCharPos(v); },
        [this](int16_t v) { SetKiroRightCharPos(v); },          [this](int16_t v) { SetKiroInsertPointCharPos(v); },
        [this](int16_t v) { SetKiroHighlightStartCharPos(v); }, [this](int16_t v) { SetKiroHighlightEndCharPos(v); }};
    for (int i = 0; i < 6; ++i) {
        const std::optional<int16_t> value = ResInt16(vResText.at(8 + i));
        // A value that is not a 16-bit number stops the load with an error; every field set before
        // it, including earlier numbers, keeps its new value.
        if (!value) {
            ShowResError(kErrorTitle);
            return false;
        }
        numbers[i](*value);
    }
    // Element 14 is a nested list whose first six entries are active, enable, dirty, highlight,
    // insert point visible and visible.
    const QVariantList flags = vResText.at(14).toList();
    const auto flag = [&flags](int i) { return StringToBoolean(flags.at(i).toString()); };
    SetKiroActive(flag(0));
    SetKiroEnable(flag(1));
    SetKiroDirty(flag(2));
    SetKiroHighlight(flag(3));
    SetKiroInsertPointVisible(flag(4));
    SetKiroVisible(flag(5));
    // Moved and resized are raised only after every field is set, and OnPCResize then re-sizes
    // from the loaded bounds.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- choice lists and copying -------------------------------------------------------

void InitTextboxChoiceLists() {
    // Rows 7 to 11 and 18 to 23 get choice lists; the other rows keep NewChoiceTable's entries.
    PossiblePropertyList table = NewChoiceTable(23);
    table[7] = WordList{TextboxStyleToText(0), TextboxStyleToText(1), TextboxStyleToText(2)};
    table[8] = BacklineWords();
    table[9] = FontWords();
    table[10] = ColorNames();
    table[11] = ColorNames();
    for (int row = 18; row <= 23; ++row) table[row] = FlagWords();
    ChoiceListTable(ObjType::Textbox) = table;
}

bool CopyTextboxProperties(const ctlKiroTextbox& source, ctlKiroTextbox& target) {
    // Copies through the public setters, so each value passes the same checks as an edit; the name
    // and object ID are not copied.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroText(source.KiroText());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroDirty(source.KiroDirty());
    target.SetKiroHighlight(source.KiroHighlight());
    // The style is set before the size and font, so the layout run by SetKiroFont below uses the
    // copied style.
    target.SetKiroTextboxStyle(source.KiroTextboxStyle());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroBackline(source.KiroBackline());
    target.SetKiroFont(source.KiroFont());
    target.SetKiroFontColor(source.KiroFontColor());
    target.SetKiroBackColor(source.KiroBackColor());
    target.SetKiroMaxNumChars(source.KiroMaxNumChars());
    target.SetKiroLeftCharPos(source.KiroLeftCharPos());
    target.SetKiroRightCharPos(source.KiroRightCharPos());
    target.SetKiroInsertPointCharPos(source.KiroInsertPointCharPos());
    target.SetKiroHighlightStartCharPos(source.KiroHighlightStartCharPos());
    target.SetKiroHighlightEndCharPos(source.KiroHighlightEndCharPos());
    target.SetKiroInsertPointVisible(source.KiroInsertPointVisible());
    // ParentForm is assigned directly, and the function always returns true.
    target.ParentForm = source.ParentForm;
    return true;
}
