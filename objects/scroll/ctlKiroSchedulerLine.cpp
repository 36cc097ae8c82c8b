/*
 * Draws and edits the scheduler line control: a fixed background colour, a header picture the
 * program builds, and eight horizontal lines, together with its mouse handling, property list,
 * resource text in both directions, copy routine and choice lists. LayoutParts turns the scale and
 * PC width into twip positions that paint then reads. The header rectangle takes presses and
 * hovers so that the base object never sees them there. SetFromResText checks every group and
 * number before it changes anything. The enable and active flags are stored as words and converted
 * to bool on each read.
 */
#include "objects/scroll/ctlKiroSchedulerLine.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>
#include <limits>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/scroll/ScrollSteps.h"
#include "resfile/ResFormat.h"

using scroll_steps::GroupShape;

namespace {

// The number of property rows, shared by Redim, HasShape and NewChoiceTable; changing it means
// changing all three uses together.
constexpr int kRows = 8;
constexpr double kRowPixels = 12;      // the header's height and the lines' spacing
constexpr double kHeaderPixels = 154;  // the header's width, whatever the object's
constexpr double kLinePenWidth = 30;   // two screen pixels
const QColor kBackColour(255, 192, 255);
const QString kErrorTitle = QStringLiteral("SchedulerLine - SetFromResText");

// --- the header picture ---------------------------------------------------------

constexpr int kCellWidth = 18;
// The picture is kCells cells, each kCellWidth by kCellHeight, so it is 17 x 18 = 306 pixels wide
// and 24 high.
constexpr int kCellHeight = 24;
constexpr int kCells = 17;
// These grey levels are palette indexes; with the identity grey table built below, index 177 shows
// as the colour (177,177,177).
constexpr int kMidGrey = 177;
constexpr int kLightGrey = 241;
constexpr int kInk = 17;
// The top rows where a figure starts: a 7-row glyph drawn from row 14 ends at row 20, inside the
// 24-row cell.
constexpr int kHighTop = 3;
constexpr int kLowTop = 14;

// Hour figures five pixels wide and seven high, and a dash three wide.
struct Glyph {
    int width;
    const char* rows[7];
};

// The digits table is indexed by digitValue; every other character, '-' included, gets the dash
// glyph.
const Glyph& GlyphOf(QChar c) {
    static const Glyph digits[10] = {
        {5, {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}},
        {5, {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
        {5, {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
        {5, {"11111", "00010", "00100", "00010", "00001", "10001", "01110"}},
        {5, {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
        {5, {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
        {5, {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}},
        {5, {"11111", "00001", "00010", "00100", "01000", "01000", "01000"}},
        {5, {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}},
        {5, {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}},
    };
    static const Glyph dash = {3, {"000", "000", "000", "111", "000", "000", "000"}};
    return c.isDigit() ? digits[c.digitValue()] : dash;
}

// Each glyph adds its width plus a one-pixel gap, and the last gap is dropped: "0-6" is 5+1+3+1+5
// = 15 pixels wide. Empty text gives -1.
int TextWidth(const QString& text) {
    int width = 0;
    for (QChar c : text) width += GlyphOf(c).width + 1;
    return width - 1;
}

// Writes text centred in the columns [left, left + span), from row top.
void PutText(QImage& image, const QString& text, int left, int span, int top) {
    // Centring example: "0-6" in a 36-pixel span starts at left + (36 - 15) / 2 = left + 10;
    // integer division leaves the odd pixel on the right.
    int x = left + (span - TextWidth(text)) / 2;
    for (QChar c : text) {
        const Glyph& glyph = GlyphOf(c);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < glyph.width; ++col) {
                // On an indexed image setPixel takes a palette index, so ink is index 17, a
                // near-black grey.
                if (glyph.rows[row][col] == '1') image.setPixel(x + col, top + row, kInk);
            }
        }
        x += glyph.width + 1;
    }
}

QImage MakeHeaderPicture() {
    // An Format_Indexed8 image needs a colour table before its indexes mean anything; the
    // 256-entry identity table makes index i the grey (i,i,i).
    QImage image(kCells * kCellWidth, kCellHeight, QImage::Format_Indexed8);
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i) greys[i] = qRgb(i, i, i);
    image.setColorTable(greys);
    for (int cell = 0; cell < kCells; ++cell) {
        // Even cells are mid-grey and odd cells light, so the two cells of each night pair differ
        // in shade.
        const int grey = cell % 2 == 0 ? kMidGrey : kLightGrey;
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) image.setPixel(cell * kCellWidth + x, y, grey);
        }
    }
    // The night hours share two cells at either end; 7 to 19 stand one a
    // cell, high in the mid-grey cells and low in the light ones.
    PutText(image, QStringLiteral("0-6"), 0, 2 * kCellWidth, kLowTop);
    // Cell c shows hour c + 5, so cell 2 shows 7 and cell 14 shows 19; even cells put the figure
    // at kHighTop and odd cells at kLowTop.
    for (int cell = 2; cell <= 14; ++cell)
        PutText(image, QString::number(cell + 5), cell * kCellWidth, kCellWidth, cell % 2 == 0 ? kHighTop : kLowTop);
    // "20-0" is 5+5+3+5 plus three gaps = 21 pixels wide, so it starts (36 - 21) / 2 = 7 pixels
    // into cells 15 and 16.
    PutText(image, QStringLiteral("20-0"), 15 * kCellWidth, 2 * kCellWidth, kLowTop);
    return image;
}

}  // namespace

// Built on first use and then shared by every scheduler line; C++ makes the initialisation of a
// function-local static thread-safe.
const QImage& ctlKiroSchedulerLine::HeaderPicture() {
    static const QImage picture = MakeHeaderPicture();
    return picture;
}

// --- life -------------------------------------------------------------------------------

ctlKiroSchedulerLine::ctlKiroSchedulerLine(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The first values go through the setters, so the id range check runs and the flag words come
    // from BooleanToString.
    SetKiroObjectID(0);
    SetKiroBoundsX(0);
    SetKiroBoundsY(0);
    SetKiroEnable(true);
    SetKiroActive(true);
    SetKiroVisible(true);
    // The first values, through the setters: the device size alone, which
    // the window takes when its holder gives it one.
    SetPCTwipsToOrvelPixels(36.59);
    SetKiroWidth(40);
    SetKiroHeight(40);
    // Places the header and the lines for the size just set, so the first paint has positions to
    // draw.
    LayoutParts();
}

int ctlKiroSchedulerLine::KiroObjectType() const { return KiroType::SCHLINE; }
int ctlKiroSchedulerLine::ObjectTypeCode() const { return ObjType::SchedulerLine; }

void ctlKiroSchedulerLine::SetKiroObjectID(long long id) {
    // Ids below zero or above the int32_t maximum are refused with a message and the old id is
    // kept, because StoreObjectID takes a 32-bit value.
    if (id < 0 || id > std::numeric_limits<int32_t>::max()) {
        ShowInvalidValue(QStringLiteral("KiroObjectID"));
        return;
    }
    StoreObjectID(static_cast<int32_t>(id));
}

// Keeping words lets the property list and the resource text carry the flags unchanged; the bool
// accessors convert them on every call.
bool ctlKiroSchedulerLine::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroSchedulerLine::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }
bool ctlKiroSchedulerLine::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroSchedulerLine::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }

// --- layout and drawing -------------------------------------------------------------------

void ctlKiroSchedulerLine::LayoutParts() {
    const double scale = Scale();
    for (int k = 0; k < 8; ++k) m_lineY[k] = static_cast<float>((k + 1) * (scale * kRowPixels));
    // The lines span the full PC width; paint clips anything beyond the bounding rect.
    m_linesRight = PCWidth();
    // The header keeps its width whatever the object's; the edge cuts it.
    m_header = QRectF(0, 0, static_cast<float>(scale * kHeaderPixels), static_cast<float>(scale * kRowPixels));
    // Schedules a repaint so that paint picks up the new positions.
    update();
}

void ctlKiroSchedulerLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    // The header keeps its width, so on a narrow object the clip is what trims it and the lines at
    // the object's edge.
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, kBackColour);
    // drawImage stretches the 306 x 24 picture into the header's twip rectangle; smooth scaling
    // softens that stretch.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A header rectangle with no area, as at scale 0, is not drawn.
    if (m_header.width() > 0 && m_header.height() > 0) painter->drawImage(m_header, HeaderPicture());
    // The pen width is in the item's units. Flat caps end each line exactly at x 0 and at
    // m_linesRight.
    QPen pen(QPalette().color(QPalette::WindowText), kLinePenWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    for (double y : m_lineY) painter->drawLine(QPointF(0, y), QPointF(m_linesRight, y));
    painter->restore();
}

// --- mouse --------------------------------------------------------------------------------

void ctlKiroSchedulerLine::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The part pressed keeps the mouse until the button goes up.
    m_pressOnHeader = IsOnHeader(event->pos());
    // Accepting the press makes the scene send the move and release to this item, where the two
    // handlers below drop them, so the base object starts no drag from the header.
    if (m_pressOnHeader) {
        event->accept();
        return;
    }
    ctlKiroObject::mousePressEvent(event);
}

void ctlKiroSchedulerLine::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // m_pressOnHeader keeps the value set by the last press, so a drag that began on the header
    // stays ignored even after it leaves the header.
    if (!m_pressOnHeader) ctlKiroObject::mouseMoveEvent(event);
}

void ctlKiroSchedulerLine::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_pressOnHeader) ctlKiroObject::mouseReleaseEvent(event);
}

void ctlKiroSchedulerLine::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    // Hover over the header is swallowed; the base handler sees hover only outside it.
    if (!IsOnHeader(event->pos())) ctlKiroObject::hoverMoveEvent(event);
}

// --- property list --------------------------------------------------------------------------

void ctlKiroSchedulerLine::GetPropertyList(PropertyList& list) {
    // One row per property, numbered from 1, each with a caption, an edit kind and a value.
    list.Redim(3, kRows);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    // Width (caption 105) comes before height (caption 104) in the list; SetPropertyList reads
    // them back by these same row numbers.
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(7, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(8, PropertyCaption(108), EditChoice, KiroVisibleWord());
}

bool ctlKiroSchedulerLine::SetPropertyList(PropertyList& list) {
    // A list of another shape is refused before any row is applied, so the object stays unchanged.
    if (!HasShape(list, kRows)) return false;
    ApplyNameRow(list, 1);
    // The bool tells the two position rows apart: true goes with row 2 (X), false with row 3 (Y).
    ApplyEnteredPositionRow(list, 2, true);
    ApplyEnteredPositionRow(list, 3, false);
    // The height row goes before the width row.
    ApplyHeightRow(list, 5);
    ApplyWidthRow(list, 4);
    // ValueText gives the cell as a word for StringToBoolean; the setter then stores it back
    // through BooleanToString.
    SetKiroEnable(StringToBoolean(ValueText(list.Value(6))));
    SetKiroActive(StringToBoolean(ValueText(list.Value(7))));
    SetKiroVisible(StringToBoolean(ValueText(list.Value(8))));
    return true;
}

// --- resource block ---------------------------------------------------------------------------

bool ctlKiroSchedulerLine::ReturnResourceFileText(QStringList& sResText) {
    // Starts from a new array, so anything sResText held before is dropped.
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("SCHLINE"), KiroName(), KiroObjectID(), QStringLiteral("SCHLINE"));
    res::AppendHeadA(sResText, KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    // The flags in the reader's order: enable, active, visible.
    AppendToStringArray(sResText, res::GroupMarker(2));
    AppendToStringArray(sResText, res::kHintFlags);
    AppendToStringArray(sResText, QStringLiteral("(BO)SCHLINE_ATTR.ENABLE=") + m_enableWord);
    AppendToStringArray(sResText, QStringLiteral("(BO)SCHLINE_ATTR.ACTIVE=") + m_activeWord);
    AppendToStringArray(sResText, QStringLiteral("(BO)SCHLINE_ATTR.VISIBLE=") + KiroVisibleWord());
    // EndLine closes the block. Nothing here can fail, so the function always returns true.
    AppendToStringArray(sResText, res::EndLine(QStringLiteral("SCHLINE")));
    return true;
}

bool ctlKiroSchedulerLine::SetFromResText(const QVariantList& vResText) {
    // The loader's block holds five elements: the name group, the bounds group, and the enable,
    // active and visible words. Any other count is refused without a message.
    if (vResText.size() != 5) return false;
    // Element 0 must be a list of two (upper bound 1) and element 1 a list of four bounds (upper
    // bound 3); a value that is not a list is reported, and a list of the wrong length fails
    // silently.
    for (const auto& [element, upperBound] : {std::pair{0, 1}, {1, 3}}) {
        const GroupShape shape = scroll_steps::ShapeOf(vResText.at(element), upperBound);
        if (shape == GroupShape::NotAGroup) {
            ShowResError(kErrorTitle);
            return false;
        }
        if (shape == GroupShape::OtherLength) return false;
    }
    // The four numbers must fit their 16-bit fields, and a window cannot
    // take a negative size: either fails the block before anything changes.
    const QVariantList bounds = vResText.at(1).toList();
    // Holds the checked numbers, so nothing is set until all four have passed.
    int n[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int16_t> number = ResInt16(bounds.at(i));
        // X and Y (i 0 and 1) may be negative, width and height (i 2 and 3) may not: an X of -5
        // passes, a width of -5 fails the block.
        if (!number || (i >= 2 && *number < 0)) {
            ShowResError(kErrorTitle);
            return false;
        }
        n[i] = *number;
    }
    // Only the first element of the name group is used.
    SetKiroName(vResText.at(0).toList().at(0).toString());
    SetKiroBoundsX(n[0]);
    SetKiroBoundsY(n[1]);
    // The device size goes in through the PC size: a width of 40 at a scale of 15 is stored as 600
    // twips.
    SetPCWidth(static_cast<float>(Scale() * n[2]));
    SetPCHeight(static_cast<float>(Scale() * n[3]));
    SetKiroEnable(StringToBoolean(vResText.at(2).toString()));
    SetKiroActive(StringToBoolean(vResText.at(3).toString()));
    SetKiroVisible(StringToBoolean(vResText.at(4).toString()));
    // The move and resize notices are raised only after every value is stored; the Resize handler
    // and the repaint follow them.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    update();
    return true;
}

// --- copy routine and choice lists ---------------------------------------------------------------

bool CopySchedulerLineProperties(const ctlKiroSchedulerLine& source, ctlKiroSchedulerLine& target) {
    // The bounds are copied as device coordinates; the target's PC place is not touched.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    // The window takes the copied size, so that its next resize keeps it.
    target.SetPCSize(target.Scale() * source.KiroWidth(), target.Scale() * source.KiroHeight());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.ParentForm = source.ParentForm;
    // Nothing here can fail, so it always returns true.
    return true;
}

void InitSchedulerLineChoiceLists() {
    // Rows 6 to 8 (enable, active and visible) offer the flag words; the other rows stay as
    // NewChoiceTable made them.
    PossiblePropertyList table = NewChoiceTable(kRows);
    table[6] = FlagWords();
    table[7] = FlagWords();
    table[8] = FlagWords();
    // Replaces whatever table the shared registry held for the scheduler line's type code.
    ChoiceListTable(ObjType::SchedulerLine) = table;
}
