/*
 * Models a straight line on the device screen, kept both as two device-pixel end points and as a
 * box in twips on the designer surface. The setters range-check the end points, place and size
 * against the 0..159 screen. OnPCResize turns the box's twip size back into device pixels and
 * decides whether to paint a corner-to-corner segment or a solid bar. Property-list edits and
 * resource loads change the points and then hand them to the holder through RaiseLineResized,
 * which derives the box and the slope. ReturnResourceFileText and ApplyResValues write and read
 * the same line order, so the two must change together.
 */
#include "objects/common/ctlKiroLine.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/KiroObjectHolder.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

constexpr double kThinTwips = 40;       // a box thinner than this shows as a bar
constexpr double kSegmentWidth = 30;    // two screen pixels
constexpr double kScreenPixel = 15;     // the thinnest bar drawn
constexpr double kGrabWidth = 90;       // the band around the segment that takes the mouse
// Largest device coordinate any setter here stores; some setters fold 160..164 onto it instead of
// refusing.
constexpr int kLargestPoint = 159;

// Title of the error box SetFromResText shows when ApplyResValues rejects a value.
const QString kErrorTitle = QStringLiteral("Line - SetFromResText");

// Pulls any coordinate onto the screen, e.g. -3 becomes 0 and 170 becomes 159.
int ClampPoint(int value) { return std::clamp(value, 0, kLargestPoint); }

// Only these four levels are taken; SetKiroColor ignores any other code and keeps the word it had.
bool IsGreyLevel(int level) {
    return level == Grey::White || level == Grey::Grey1 || level == Grey::Grey2 || level == Grey::Black;
}

}  // namespace

// Upper-cases the word before comparing, so "line_style_1" gives 1, while "LINE_STYLE_7" or an
// empty word gives 0.
int LineStyleFromText(const QString& word) {
    const QString upper = word.toUpper();
    for (int style = 0; style <= 2; ++style) {
        if (upper == QStringLiteral("LINE_STYLE_") + QString::number(style)) return style;
    }
    return 0;
}

// StorePCSize does not lay out; the SetKiroLineStyle(0) call runs OnPCResize, which derives a
// device size of 24 by 12 when Scale() is nonzero and decides bar or segment.
ctlKiroLine::ctlKiroLine(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroLineStyle(0);
}

int ctlKiroLine::KiroObjectType() const { return KiroType::LINE; }
int ctlKiroLine::ObjectTypeCode() const { return ObjType::Line; }

// --- members ----------------------------------------------------------------------

void ctlKiroLine::RefusePlace(const QString& what) const {
    // Shows e.g. "Invalid PosX value" under the line's own name, where the base setters use
    // ShowInvalidValue.
    plat::MsgBox(QStringLiteral("Invalid ") + what + QStringLiteral(" value"), KiroName());
}

void ctlKiroLine::SetKiroBoundsX(long long x) {
    // A refused value leaves the stored bounds as they were.
    if (x < 0 || x > kLargestPoint) return RefusePlace(QStringLiteral("PosX"));
    StoreBoundsX(static_cast<int>(x));
}

void ctlKiroLine::SetKiroBoundsY(long long y) {
    if (y < 0 || y > kLargestPoint) return RefusePlace(QStringLiteral("PosY"));
    StoreBoundsY(static_cast<int>(y));
}

void ctlKiroLine::SetKiroWidth(long long width) {
    // 160 through 164 fold to 159, so 162 stores 159 while 165 or -1 is refused.
    if (width >= 160 && width <= 164) width = kLargestPoint;
    if (width < 0 || width > kLargestPoint) return RefusePlace(QStringLiteral("width"));
    StoreWidth(static_cast<int>(width));
}

void ctlKiroLine::SetKiroHeight(long long height) {
    if (height >= 160 && height <= 164) height = kLargestPoint;
    if (height < 0 || height > kLargestPoint) return RefusePlace(QStringLiteral("height"));
    StoreHeight(static_cast<int>(height));
}

// The style code is always read back through the stored word, not kept as a number.
int ctlKiroLine::KiroLineStyle() const { return LineStyleFromText(m_styleWord); }

void ctlKiroLine::SetKiroLineStyle(int style) {
    // A code outside 0..2 keeps the old word, but the redraw below still runs.
    if (style >= 0 && style <= 2) m_styleWord = QStringLiteral("LINE_STYLE_") + QString::number(style);
    OnPCResize();
    update();
}

int ctlKiroLine::KiroColor() const { return StringToColor(m_colorWord); }

// The colour is stored as its word; a non-grey code changes nothing and shows no message.
void ctlKiroLine::SetKiroColor(int greyLevel) {
    if (IsGreyLevel(greyLevel)) m_colorWord = ColorToString(greyLevel);
}

// The block carries the thickness as a 16-bit number: a larger one would be
// written but not read back.
void ctlKiroLine::SetKiroThick(long long thick) {
    // Accepts 0..32767; e.g. 40000 is refused under the title "KiroThick" and the old thickness
    // stays.
    if (thick < 0 || thick > std::numeric_limits<int16_t>::max()) {
        ShowInvalidValue(QStringLiteral("KiroThick"));
        return;
    }
    m_thick = static_cast<int32_t>(thick);
}

// Values from 160 up to largestTaken fold to 159; anything else outside 0..159 is refused with the
// value in the message and the member untouched, e.g. EndX 161 gives "Invalid EndX value: 161".
bool ctlKiroLine::SetPoint(int& member, long long value, int largestTaken, const QString& name) {
    if (value >= 160 && value <= largestTaken) value = kLargestPoint;
    if (value < 0 || value > kLargestPoint) {
        plat::MsgBox(QStringLiteral("Invalid ") + name + QStringLiteral(" value: ") + QString::number(value),
                     KiroName());
        return false;
    }
    member = static_cast<int>(value);
    return true;
}

// Start points fold 160..164, end points only 160; the success flag is not used by these setters.
void ctlKiroLine::SetKiroStartX(long long x) { SetPoint(m_startX, x, 164, QStringLiteral("StartX")); }
void ctlKiroLine::SetKiroStartY(long long y) { SetPoint(m_startY, y, 164, QStringLiteral("StartY")); }
void ctlKiroLine::SetKiroEndX(long long x) { SetPoint(m_endX, x, 160, QStringLiteral("EndX")); }
void ctlKiroLine::SetKiroEndY(long long y) { SetPoint(m_endY, y, 160, QStringLiteral("EndY")); }

// --- geometry ------------------------------------------------------------------------

std::optional<bool> ctlKiroLine::RisesBetween(double x1, double y1, double x2, double y2) {
    // Screen y grows downward, so (0,10) to (10,0) gives 10/10 > 0, rising; (0,0) to (10,10) gives
    // false, and a level segment gives 0, also false.
    if (x1 == x2) return std::nullopt;
    return (y1 - y2) / (x2 - x1) > 0;
}

// The start is always the left edge; with bounds (10,20), width 30, height 40 and a rising slope
// the start is (10,60) and the end (40,20).
void ctlKiroLine::SetEndPointsFromBox() {
    const int left = KiroBoundsX(), top = KiroBoundsY();
    m_startX = ClampPoint(left);
    m_endX = ClampPoint(left + KiroWidth());
    if (m_positiveSlope) {
        m_startY = ClampPoint(top + KiroHeight());
        m_endY = ClampPoint(top);
    } else {
        m_startY = ClampPoint(top);
        m_endY = ClampPoint(top + KiroHeight());
    }
    CollapseThinEnds();
}

void ctlKiroLine::SetEndPoints(int startX, int startY, int endX, int endY) {
    m_startX = ClampPoint(startX);
    m_startY = ClampPoint(startY);
    m_endX = ClampPoint(endX);
    m_endY = ClampPoint(endY);
    CollapseThinEnds();
}

// Tests the twip size of the box, not the device size, so the collapse follows what the surface
// shows.
void ctlKiroLine::CollapseThinEnds() {
    if (PCHeight() < kThinTwips) m_endY = m_startY;
    if (PCWidth() < kThinTwips) m_endX = m_startX;
}

// Holder coordinates: a rising line starts at the box's bottom-left, a falling one at its
// top-left.
QPointF ctlKiroLine::LeftEnd() const {
    return m_positiveSlope ? QPointF(Left(), Top() + PCHeight()) : QPointF(Left(), Top());
}

QPointF ctlKiroLine::RightEnd() const {
    return m_positiveSlope ? QPointF(Left() + PCWidth(), Top()) : QPointF(Left() + PCWidth(), Top() + PCHeight());
}

// Replaces the base layout: widths or heights of 160..164 fold to 159 through this class's
// setters, and an out-of-range size is refused with the line's own message.
void ctlKiroLine::OnPCResize() {
    if (Scale() != 0) {
        SetKiroWidth(RoundHalfEven(PCWidth() / Scale()));
        SetKiroHeight(RoundHalfEven(PCHeight() / Scale()));
    }
    // A box under 40 twips either way becomes a bar, and the matching end point is pulled onto the
    // start so the stored points stay level or upright.
    const bool thinHigh = PCHeight() < kThinTwips;
    const bool thinWide = PCWidth() < kThinTwips;
    m_bar = thinHigh || thinWide;
    if (thinHigh) m_endY = m_startY;
    if (thinWide) m_endX = m_startX;
    // A bar leaves the segment as it was; it is hidden under the bar.
    if (!m_bar) m_segmentRises = m_positiveSlope;
    update();
}

// e.g. a 0 by 600 twip box becomes 15 by 600.
QRectF ctlKiroLine::boundingRect() const {
    const QRectF box = ctlKiroObject::boundingRect();
    return QRectF(box.topLeft(), QSizeF(std::max(box.width(), kScreenPixel), std::max(box.height(), kScreenPixel)));
}

// Hit area: the whole box for a bar, otherwise only a band around the drawn diagonal.
QPainterPath ctlKiroLine::shape() const {
    const QRectF box = boundingRect();
    if (m_bar) {
        QPainterPath whole;
        whole.addRect(box);
        return whole;
    }
    // Only the segment itself takes the mouse; the rest of the box is clear.
    QPainterPath segment;
    // Uses the direction last drawn, so the hit band always lies under the painted segment.
    segment.moveTo(m_segmentRises ? box.bottomLeft() : box.topLeft());
    segment.lineTo(m_segmentRises ? box.topRight() : box.bottomRight());
    QPainterPathStroker stroker;
    stroker.setWidth(kGrabWidth);
    QPainterPath clip;
    clip.addRect(box);
    // The 90-twip band is cut to the box so its ends and sides take no clicks outside the item.
    return stroker.createStroke(segment).intersected(clip);
}

void ctlKiroLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF box = boundingRect();
    painter->save();
    // The clip trims where the wide pen would spill past the box's corners.
    painter->setClipRect(box, Qt::IntersectClip);
    if (m_bar) {
        painter->fillRect(box, Qt::black);
    } else {
        // Pen colour comes from the palette and the width is the fixed constant; the stored
        // colour, style and thickness do not affect the drawing.
        QPen pen(QPalette().color(QPalette::WindowText), kSegmentWidth);
        // Flat caps end the stroke exactly at the corners instead of running past them.
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        if (m_segmentRises)
            painter->drawLine(box.bottomLeft(), box.topRight());
        else
            painter->drawLine(box.topLeft(), box.bottomRight());
    }
    // Restores clip and pen so they do not carry over to items painted after this one.
    painter->restore();
}

void ctlKiroLine::RaiseLineResized() {
    // The holder's handler takes 16-bit points; with no holder nothing happens.
    int16_t sx = static_cast<int16_t>(m_startX), sy = static_cast<int16_t>(m_startY);
    int16_t ex = static_cast<int16_t>(m_endX), ey = static_cast<int16_t>(m_endY);
    if (Holder()) Holder()->LineResized(*this, sx, sy, ex, ey);
}

// --- property list ------------------------------------------------------------------------

void ctlKiroLine::GetPropertyList(PropertyList& list) {
    // Three columns by nine rows; SetPropertyList checks this shape and reads the same row
    // numbers, and rows 6, 7 and 9 match the choice lists.
    list.Redim(3, 9);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(1501), EditText, m_startX);
    list.SetRow(3, PropertyCaption(1502), EditText, m_startY);
    list.SetRow(4, PropertyCaption(1503), EditText, m_endX);
    list.SetRow(5, PropertyCaption(1504), EditText, m_endY);
    list.SetRow(6, PropertyCaption(1507), EditChoice, m_colorWord);
    list.SetRow(7, PropertyCaption(1506), EditChoice, m_styleWord);
    list.SetRow(8, PropertyCaption(1505), EditText, m_thick);
    list.SetRow(9, PropertyCaption(108), EditChoice, KiroVisibleWord());
}

bool ctlKiroLine::SetPropertyList(PropertyList& list) {
    // Any list not three columns by nine rows is refused before anything is applied.
    if (!HasShape(list, 9)) return false;
    ApplyNameRow(list, 1);
    // Each point row is applied only when numeric and changed; a refused value keeps the old
    // point.
    if (const auto v = RowNumber(list, 2); v && *v != m_startX) SetKiroStartX(*v);
    if (const auto v = RowNumber(list, 3); v && *v != m_startY) SetKiroStartY(*v);
    if (const auto v = RowNumber(list, 4); v && *v != m_endX) SetKiroEndX(*v);
    if (const auto v = RowNumber(list, 5); v && *v != m_endY) SetKiroEndY(*v);
    // The holder derives the slope, the box and both points again.
    RaiseLineResized();
    // Zero, negative and non-numeric thicknesses are passed over; the setter
    // refuses one past what the block reads back.
    if (const auto t = RowNumber(list, 8); t && *t != m_thick && *t > 0) SetKiroThick(*t);
    // An unrecognised choice maps to 0, so it resets the style to LINE_STYLE_0 rather than keeping
    // the old one.
    SetKiroLineStyle(LineStyleFromText(ValueText(list.Value(7))));
    // The colour changes only when the chosen text maps to one of the four grey levels.
    SetKiroColor(StringToColor(ValueText(list.Value(6))));
    SetKiroVisible(StringToBoolean(ValueText(list.Value(9))));
    return true;
}

// --- resource block -------------------------------------------------------------------------

bool ctlKiroLine::ReturnResourceFileText(QStringList& sResText) {
    // Replaces whatever the caller passed in.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("LINE"), KiroName(), KiroObjectID(), QStringLiteral("LINE"));
    // The bounds lines carry the start point. Width and height are those of
    // the box between the two points written, which is the box a reload
    // derives from them: where the points were clamped to the screen or made
    // level or upright, the window's own box is a pixel larger.
    res::AppendHeadB(sResText, KiroRelatedTableID(), m_startX, m_startY, std::abs(m_endX - m_startX),
                     std::abs(m_endY - m_startY));
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    // Group order must match ApplyResValues' indexes: 2 colour, 3 style, 4 thickness, 5 end x, 6
    // end y, 7 visible.
    append(res::GroupMarker(3));
    append(res::kHintColors);
    append(QStringLiteral("(B)LINE_COLOR=") + m_colorWord);
    append(res::GroupMarker(4));
    // A comment line naming the three style choices for whoever reads the block.
    append(QStringLiteral("//LINE_STYLE_0,LINE_STYLE_1,LINE_STYLE_2"));
    append(QStringLiteral("(B)LINE_STYLE=") + m_styleWord);
    append(res::GroupMarker(5));
    append(QStringLiteral("(U)LINE_THICK=") + QString::number(m_thick));
    append(res::GroupMarker(6));
    append(QStringLiteral("(SH)LINE_ENDPT_X=") + QString::number(m_endX));
    append(res::GroupMarker(7));
    append(QStringLiteral("(SH)LINE_ENDPT_Y=") + QString::number(m_endY));
    append(res::GroupMarker(8));
    append(res::kHintFlags);
    append(QStringLiteral("(BO)LINE_ATTR.LINE_VISIBLE=") + KiroVisibleWord());
    append(res::EndLine(QStringLiteral("LINE")));
    return true;
}

bool ctlKiroLine::ApplyResValues(const QVariantList& vResText) {
    // Yields the number only when it is numeric and fits in 16 bits.
    const auto int16 = [](const QVariant& value) -> std::optional<long long> {
        const auto n = ResNumber(value);
        if (!n || *n < std::numeric_limits<int16_t>::min() || *n > std::numeric_limits<int16_t>::max())
            return std::nullopt;
        return n;
    };
    // The name is set before any check, so a load that fails later still renames the line.
    SetKiroName(vResText.at(0).toList().at(0).toString());
    const QVariantList bounds = vResText.at(1).toList();
    const auto x = int16(bounds.at(0));
    const auto y = int16(bounds.at(1));
    // Only x and y of the bounds group are read; the box is derived again from the points
    // afterwards.
    if (!x || !y) return false;
    // A position outside 0..159 is refused with a message, but loading goes on.
    SetKiroBoundsX(*x);
    SetKiroBoundsY(*y);
    SetKiroColor(StringToColor(vResText.at(2).toString()));
    SetKiroLineStyle(LineStyleFromText(vResText.at(3).toString()));
    const auto thick = int16(vResText.at(4));
    if (!thick) return false;
    SetKiroThick(*thick);
    // The start point is the bounds, matching how ReturnResourceFileText writes it.
    m_startX = KiroBoundsX();
    m_startY = KiroBoundsY();
    const auto endX = int16(vResText.at(5));
    // Each failed check returns at once, leaving earlier values applied.
    if (!endX) return false;
    SetKiroEndX(*endX);
    const auto endY = int16(vResText.at(6));
    if (!endY) return false;
    SetKiroEndY(*endY);
    SetKiroVisible(StringToBoolean(vResText.at(7).toString()));
    // From bounds to end point; a vertical line counts as rising. e.g. start (10,50), end (40,20):
    // 30/30 > 0, rising.
    m_positiveSlope = RisesBetween(KiroBoundsX(), KiroBoundsY(), m_endX, m_endY).value_or(true);
    return true;
}

bool ctlKiroLine::SetFromResText(const QVariantList& vResText) {
    // Needs eight entries, a two-entry name group and a four-entry bounds group, before any value
    // is read.
    if (!HasResFrame(vResText, 7)) return false;
    if (!ApplyResValues(vResText)) {
        ShowResError(kErrorTitle);
        return false;
    }
    // The holder sizes and places the box from the points first, then OnPCResize derives the
    // device size and bar from that box.
    RaiseLineResized();
    OnPCResize();
    return true;
}

// --- the copy routine ------------------------------------------------------------------------

bool CopyLineProperties(const ctlKiroLine& source, ctlKiroLine& target) {
    // Slope first, so later redraws of the target draw in the source's direction.
    target.SetPositiveSlope(source.PositiveSlope());
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    // Width and height pass through the line setters, so a source width of 160 arrives as 159.
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    // The style word alone: the style setter's redraw would take the device
    // size and the end points from the target's own window.
    target.m_styleWord = source.m_styleWord;
    target.SetKiroColor(source.KiroColor());
    target.SetKiroThick(source.KiroThick());
    // End points are set after place and size, so they are the source's values rather than points
    // derived from the box.
    target.SetKiroStartX(source.KiroStartX());
    target.SetKiroStartY(source.KiroStartY());
    target.SetKiroEndX(source.KiroEndX());
    target.SetKiroEndY(source.KiroEndY());
    target.SetKiroVisible(source.KiroVisible());
    // Needed because writing the style word directly does not redraw.
    target.update();
    target.ParentForm = source.ParentForm;
    return true;
}

// --- choice lists ------------------------------------------------------------------------------

void InitLineChoiceLists() {
    // Indexed by property row; only rows 6, 7 and 9, the choice rows of GetPropertyList, get word
    // lists.
    PossiblePropertyList table = NewChoiceTable(9);
    table[6] = ColorNames();
    table[7] = WordList{QStringLiteral("LINE_STYLE_0"), QStringLiteral("LINE_STYLE_1"), QStringLiteral("LINE_STYLE_2")};
    table[9] = FlagWords();
    // Registered under the Line type code, so every line shares one table.
    ChoiceListTable(ObjType::Line) = table;
}
