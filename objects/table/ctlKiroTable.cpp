// The table's members, its grid, its look and its mouse.
#include "objects/table/ctlKiroTable.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "platform/Cursor.h"

namespace {

// Fill colour of the table's box.
const QColor kTableColor(149, 213, 234);
// The label's box in the control's twips: 1095 x 495, starting 240 across and 120 down.
constexpr double kLabelLeft = 240;
constexpr double kLabelTop = 120;
constexpr double kLabelWidth = 1095;
constexpr double kLabelHeight = 495;
// 18 points at 20 twips each gives a pixel size of 360, in the item's twips units.
constexpr int kLabelPoints = 18;
constexpr double kTwipsPerPoint = 20;
// 32767, the top value for counts and ids.
constexpr int kLargestCount = std::numeric_limits<int16_t>::max();

// The values of the one cell of a new table.
const QString kDefaultDataType = QStringLiteral("TABLE_TEXT");
const QString kDefaultFont = QStringLiteral("SMALL_FONT");
const QString kDefaultAlignment = QStringLiteral("LEFT");
const QString kDefaultFontColor = QStringLiteral("COLOR_BLACK");
const QString kDefaultBackColor = QStringLiteral("COLOR_WHITE");
const QString kDefaultFlag = QStringLiteral("FALSE");
const QString kDefaultText = QStringLiteral("Text");
// Sizes given to rows and columns added by Normalise.
constexpr int32_t kDefaultRowHeight = 34;
constexpr int32_t kDefaultColumnWidth = 48;

bool IsGreyLevel(int level) {
    // Only these four levels pass SetKiroBackColor.
    return level == Grey::White || level == Grey::Grey1 || level == Grey::Grey2 || level == Grey::Black;
}

template <typename List, typename Value> void SizeTo(List& list, int upperBound, const Value& fill) {
    // New entries take fill, and shrinking drops the tail; element 0 is then reset to an empty
    // value each time.
    list.resize(upperBound + 1, fill);
    list[0] = Value();
}

}  // namespace

// --- words -----------------------------------------------------------------------

int TableStyleFromText(const QString& word) {
    // The word is upper-cased and compared with each of the three style words; an unknown word
    // gives 0, the same as "TABLE_STYLE_0".
    const QString upper = word.toUpper();
    for (int style = 0; style <= 2; ++style)
        if (upper == TableStyleToText(style)) return style;
    return 0;
}

QString TableStyleToText(int style) {
    // Outside 0..2 gives "", which TableStyleFromText reads back as 0.
    if (style < 0 || style > 2) return QString();
    return QStringLiteral("TABLE_STYLE_") + QString::number(style);
}

int CellDataTypeFromText(const QString& word) {
    // Same matching as TableStyleFromText, with unknown words read as TABLE_TEXT.
    const QString upper = word.toUpper();
    for (int type = 0; type <= 2; ++type)
        if (upper == CellDataTypeToText(type)) return type;
    return 0;
}

QString CellDataTypeToText(int type) {
    switch (type) {
        case 0: return QStringLiteral("TABLE_TEXT");
        case 1: return QStringLiteral("TABLE_VALUE");
        case 2: return QStringLiteral("TABLE_UI_OBJECT");
        default: return QString();
    }
}

// --- the grid ------------------------------------------------------------------------

void TableGrid::Normalise() {
    // Clamped first, so Cells is at most 32767 x 32767 = 1,073,676,289, which fits an int.
    rows = std::clamp(rows, 0, kLargestCount);
    columns = std::clamp(columns, 0, kLargestCount);
    const int cells = Cells();
    SizeTo(rowHeights, rows, kDefaultRowHeight);
    SizeTo(columnWidths, columns, kDefaultColumnWidth);
    // The per-cell arrays keep their entries in place. A change of column count without moving the
    // entries therefore changes which cell each entry serves, because cell (r, c) is entry (r - 1)
    // x columns + c.
    SizeTo(dataType, cells, kDefaultDataType);
    SizeTo(font, cells, kDefaultFont);
    SizeTo(value, cells, int32_t(0));
    SizeTo(alignment, cells, kDefaultAlignment);
    SizeTo(fontColor, cells, kDefaultFontColor);
    SizeTo(backColor, cells, kDefaultBackColor);
    SizeTo(highlight, cells, kDefaultFlag);
    SizeTo(hasBitmap, cells, kDefaultFlag);
    SizeTo(text, cells, kDefaultText);
}

// The store keeps a reference to this table and reads its Scale for each instance.
ctlKiroTable::ctlKiroTable(QGraphicsItem* parent) : ctlKiroObject(parent), m_cells(*this) {
    // One row of height 34 and one column of width 48, its cell a text.
    m_grid.rows = 1;
    m_grid.columns = 1;
    // Normalise fills the single cell with the defaults, and Reset(1, 1) leaves the store one
    // empty cell.
    m_grid.Normalise();
    m_cells.Reset(1, 1);
    // The class's own size before its holder's template values apply.
    StoreWidth(40);
    StoreHeight(40);
}

ctlKiroTable::~ctlKiroTable() = default;

int ctlKiroTable::KiroObjectType() const { return KiroType::TABLE; }
int ctlKiroTable::ObjectTypeCode() const { return ObjType::Table; }

void ctlKiroTable::SetKiroObjectID(long long id) {
    // Checked before anything changes; a refused id leaves the table and its cell objects as they
    // were.
    if (id < 0 || id > kLargestCount) {
        ShowInvalidValue(QStringLiteral("KiroObjectID"));
        return;
    }
    ctlKiroObject::SetKiroObjectID(id);
    // Each cell object takes the new id as its related table id.
    ForEachCellObject([id](ctlKiroObject& object, int, int) { object.SetKiroRelatedTableID(id); });
}

void ctlKiroTable::SetKiroNumRows(long long rows) {
    // Only the count changes; the arrays are resized when Normalise next runs through Set- or
    // GetTableProperties.
    if (rows < 0 || rows > kLargestCount) return ShowInvalidValue();
    m_grid.rows = static_cast<int>(rows);
}

void ctlKiroTable::SetKiroNumColumns(long long columns) {
    if (columns < 0 || columns > kLargestCount) return ShowInvalidValue();
    m_grid.columns = static_cast<int>(columns);
}

void ctlKiroTable::SetKiroTopRowNum(long long row) {
    // The range is 0..rows - 1, so a table with 0 rows accepts no top row, not even 0.
    if (row < 0 || row > m_grid.rows - 1) return ShowInvalidValue();
    m_topRow = static_cast<int32_t>(row);
}

void ctlKiroTable::SetiLeftColNum(long long column) {
    if (column < 0 || column > m_grid.columns - 1) return ShowInvalidValue();
    m_leftColumn = static_cast<int32_t>(column);
}

int ctlKiroTable::KiroTableStyle() const { return TableStyleFromText(m_styleWord); }
void ctlKiroTable::SetKiroTableStyle(int style) { m_styleWord = TableStyleToText(style); }

// Stored as the colour word and converted on each read.
int ctlKiroTable::KiroBackColor() const { return StringToColor(m_backColorWord); }
void ctlKiroTable::SetKiroBackColor(int greyLevel) {
    // Any other level is ignored without a message.
    if (IsGreyLevel(greyLevel)) m_backColorWord = ColorToString(greyLevel);
}

void ctlKiroTable::SetKiroBitmapX(long long x) {
    // Place 0..159 and size 0..160, in device pixels.
    if (x < 0 || x > 159) return ShowInvalidValue();
    m_bitmapX = static_cast<int32_t>(x);
}

void ctlKiroTable::SetKiroBitmapY(long long y) {
    if (y < 0 || y > 159) return ShowInvalidValue();
    m_bitmapY = static_cast<int32_t>(y);
}

void ctlKiroTable::SetKiroBitmapWidth(long long width) {
    if (width < 0 || width > 160) return ShowInvalidValue();
    m_bitmapWidth = static_cast<int32_t>(width);
}

void ctlKiroTable::SetKiroBitmapHeight(long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_bitmapHeight = static_cast<int32_t>(height);
}

void ctlKiroTable::SetKiroBitmapDepth(int depth) {
    // Only depths 2 and 4 are kept; other values leave the depth unchanged.
    if (depth == 2 || depth == 4) m_bitmapDepth = depth;
}

// Flags are stored as words and converted on each read and write.
bool ctlKiroTable::KiroEnable() const { return StringToBoolean(m_enableWord); }
bool ctlKiroTable::KiroScrollbar() const { return StringToBoolean(m_scrollbarWord); }
bool ctlKiroTable::KiroActive() const { return StringToBoolean(m_activeWord); }
bool ctlKiroTable::KiroHighlightEnable() const { return StringToBoolean(m_highlightEnableWord); }
void ctlKiroTable::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }
void ctlKiroTable::SetKiroScrollbar(bool scrollbar) { m_scrollbarWord = BooleanToString(scrollbar); }
void ctlKiroTable::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }
void ctlKiroTable::SetKiroHighlightEnable(bool enable) { m_highlightEnableWord = BooleanToString(enable); }

// --- the grid in and out ---------------------------------------------------------------

void ctlKiroTable::SetTableProperties(const TableGrid& grid) {
    m_grid = grid;
    // Normalised after copying, so every array matches the counts it came with.
    m_grid.Normalise();
    long long width = 0, height = 0;
    // The sums run in long long because up to 32767 int32 sizes can pass the int range; they are
    // then clamped. Two rows of 34 give a height of 68.
    for (int r = 1; r <= m_grid.rows; ++r) height += m_grid.rowHeights[r];
    for (int c = 1; c <= m_grid.columns; ++c) width += m_grid.columnWidths[c];
    StoreWidth(static_cast<int>(std::clamp<long long>(width, INT32_MIN, INT32_MAX)));
    StoreHeight(static_cast<int>(std::clamp<long long>(height, INT32_MIN, INT32_MAX)));
}

void ctlKiroTable::GetTableProperties(TableGrid& grid) const {
    grid = m_grid;
    // The copy is normalised, so it is consistent even after SetKiroNumRows or SetKiroNumColumns
    // changed a count.
    grid.Normalise();
}

// Only repaints; the device width and height are not taken from the window.
void ctlKiroTable::OnPCResize() { update(); }

// --- look and mouse ----------------------------------------------------------------------

QRectF ctlKiroTable::LabelRect() { return QRectF(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight); }

void ctlKiroTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF box = boundingRect();
    painter->save();
    // Painting stays inside the bounding box, and save and restore keep the painter's state for
    // other items.
    painter->setClipRect(box, Qt::IntersectClip);
    painter->fillRect(box, kTableColor);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // A bold sans-serif font at 360 units, drawn in black on the single line of LabelRect.
    font.setPixelSize(static_cast<int>(kLabelPoints * kTwipsPerPoint));
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(LabelRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("Table"));
    painter->restore();
}

QPointF ctlKiroTable::EventPoint(const QPointF& controlPoint, bool onLabel) const {
    // Label points are counted from the label's top-left: (300, 200) on the label gives (60, 80).
    return onLabel ? controlPoint - LabelRect().topLeft() : controlPoint;
}

void ctlKiroTable::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // A press on the label keeps its events, in the label's own
    // coordinates, until the button goes up.
    m_pressOnLabel = LabelRect().contains(event->pos());
    // A right press goes to the base class and raises no mouse-down.
    if (event->button() == Qt::RightButton) {
        ctlKiroObject::mousePressEvent(event);
        return;
    }
    // Accepting the press makes this item receive the move and release events of the same press.
    event->accept();
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroTable::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // The pointer is reset to the default arrow on each move.
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroTable::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const QPointF p = EventPoint(event->pos(), m_pressOnLabel);
    RaiseMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroTable::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    plat::SetMousePointer(nullptr, plat::PointerDefault);
    // A hover has no press, so each point is tested against the label by itself, and the buttons
    // code is 0.
    const QPointF p = EventPoint(event->pos(), LabelRect().contains(event->pos()));
    RaiseMouseMove(0, ShiftCode(event->modifiers()), p.x(), p.y());
}
