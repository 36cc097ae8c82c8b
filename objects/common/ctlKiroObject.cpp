/*
 * Base graphics item for the designer's objects: it keeps the device-pixel place and size, the PC
 * size in twips, name, ids and the twips-per-pixel scale. Changing the PC size goes through
 * SetPCSize, which stores the size, runs OnPCResize to derive the device size and lay out parts,
 * then repaints. Qt mouse, hover and key events are turned into 16-bit button and shift codes and
 * forwarded to the holder through the Raise calls, which do nothing without a holder. Shared steps
 * read and check property-list rows and resource-text groups for the derived kinds'
 * SetPropertyList and SetFromResText.
 */
#include "objects/common/ctlKiroObject.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "app/defs/Converters.h"
#include "app/defs/Utils.h"
#include "objects/common/KiroObjectHolder.h"
#include "platform/Cursor.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"

namespace {
// String-table id of the message shown when a new name is taken.
constexpr int kMessageNameNotUnique = 5009;
constexpr double kLargestSetterArgument = 1e15;

// Clamps before rounding so a huge entry such as 1e20 becomes 1e15, a value every setter refuses,
// instead of overflowing the integer conversion.
long long ClampedRound(double value) {
    return RoundHalfEven(std::clamp(value, -kLargestSetterArgument, kLargestSetterArgument));
}
}  // namespace

ctlKiroObject::ctlKiroObject(QGraphicsItem* parent) : QGraphicsObject(parent) {
    // Focusable so keyPressEvent receives Delete; hover events feed hoverMoveEvent.
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

ctlKiroObject::~ctlKiroObject() = default;

// Turning redraw on repaints at once; turning it off only stores the flag.
void ctlKiroObject::SetAllowRedraw(bool allow) {
    m_allowRedraw = allow;
    if (allow) update();
}

// The scale is the factor OnPCResize divides the PC size by and ApplyResFrame multiplies device
// sizes by; a non-numeric, zero or negative value is refused and the old scale kept.
void ctlKiroObject::SetPCTwipsToOrvelPixels(const QVariant& value) {
    const std::optional<double> scale = NumericValue(value);
    if (!scale || *scale <= 0) {
        plat::MsgBox(QStringLiteral("Invalid PCTwipsToOrvelPixels"), QStringLiteral("PCTwipsToOrvelPixels"));
        return;
    }
    m_scale = *scale;
    update();
}

void ctlKiroObject::SetKiroName(const QString& name) { m_name = name; }

void ctlKiroObject::SetKiroObjectID(long long id) {
    // Ids are limited to 0..32767.
    if (id < 0 || id > INT16_MAX) {
        ShowInvalidValue(QStringLiteral("KiroObjectID"));
        return;
    }
    m_objectId = static_cast<int32_t>(id);
}

void ctlKiroObject::SetKiroRelatedTableID(long long id) {
    if (id < 0 || id > INT32_MAX) {
        ShowInvalidValue(QStringLiteral("KiroRelatedTableID"));
        return;
    }
    m_relatedTableId = static_cast<int32_t>(id);
}

// Place runs 0..159 while width and height below run 0..160.
void ctlKiroObject::SetKiroBoundsX(long long x) {
    if (x < 0 || x > 159) {
        ShowInvalidValue(QStringLiteral("KiroBoundsX"));
        return;
    }
    m_boundsX = static_cast<int>(x);
}

void ctlKiroObject::SetKiroBoundsY(long long y) {
    if (y < 0 || y > 159) {
        ShowInvalidValue(QStringLiteral("KiroBoundsY"));
        return;
    }
    m_boundsY = static_cast<int>(y);
}

void ctlKiroObject::SetKiroWidth(long long width) {
    if (width < 0 || width > 160) {
        // Refused under the default title; the stored width stays.
        ShowInvalidValue();
        return;
    }
    m_width = static_cast<int>(width);
}

void ctlKiroObject::SetKiroHeight(long long height) {
    if (height < 0 || height > 160) {
        ShowInvalidValue();
        return;
    }
    m_height = static_cast<int>(height);
}

// Visibility is held as a word and converted each way on access.
bool ctlKiroObject::KiroVisible() const { return StringToBoolean(m_visibleWord); }

void ctlKiroObject::SetKiroVisible(bool visible) { m_visibleWord = BooleanToString(visible); }

void ctlKiroObject::StorePCSize(double width, double height) {
    // Must come before the sizes change, since boundingRect is built from them and the scene needs
    // the old rectangle.
    prepareGeometryChange();
    m_pcWidth = width;
    m_pcHeight = height;
}

// Each single-side setter goes through SetPCSize, so each runs its own layout.
void ctlKiroObject::SetPCWidth(double width) { SetPCSize(width, m_pcHeight); }

void ctlKiroObject::SetPCHeight(double height) { SetPCSize(m_pcWidth, height); }

void ctlKiroObject::SetPCSize(double width, double height) {
    StorePCSize(width, height);
    OnPCResize();
    update();
}

// e.g. 360 twips wide at a scale of 15 gives a device width of 24; with a zero scale the device
// size is left alone and only the layout runs.
void ctlKiroObject::OnPCResize() {
    if (m_scale != 0) {
        SetKiroWidth(ClampedRound(m_pcWidth / m_scale));
        SetKiroHeight(ClampedRound(m_pcHeight / m_scale));
    }
    LayoutParts();
}

std::span<const pictures::PictureGroup> ctlKiroObject::PictureGroups() const {
    // Only read through the span: the kinds hand out one view of their groups.
    return const_cast<ctlKiroObject*>(this)->HeldPictureGroups();
}

void ctlKiroObject::CarryPictureGroups(const ctlKiroObject& source) {
    // Copies element by element only when both objects hold the same number of groups, then
    // repaints.
    const std::span<const pictures::PictureGroup> from = source.PictureGroups();
    const std::span<pictures::PictureGroup> to = HeldPictureGroups();
    if (from.size() != to.size()) return;  // never so between two objects of one kind
    std::copy(from.begin(), from.end(), to.begin());
    update();
}

void ctlKiroObject::GetTableObjectTypesAndIds(QVector<CellObjectInfo>& objects) const {
    // Replaces the vector's contents with a single default entry.
    objects = QVector<CellObjectInfo>(1);
}

// Starts at the item's own origin and spans the PC size in twips.
QRectF ctlKiroObject::boundingRect() const { return QRectF(0, 0, m_pcWidth, m_pcHeight); }

// --- events -------------------------------------------------------------

void ctlKiroObject::RaiseMouseDown(int button, int shift, double x, double y) {
    // The holder's handlers take 16-bit codes and float positions; the same narrowing and
    // no-holder check run in every Raise call below.
    int16_t b = static_cast<int16_t>(button), s = static_cast<int16_t>(shift);
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_holder) m_holder->ObjectMouseDown(*this, b, s, fx, fy);
}

void ctlKiroObject::RaiseMouseMove(int button, int shift, double x, double y) {
    int16_t b = static_cast<int16_t>(button), s = static_cast<int16_t>(shift);
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_holder) m_holder->ObjectMouseMove(*this, b, s, fx, fy);
}

void ctlKiroObject::RaiseMouseUp(int button, int shift, double x, double y) {
    int16_t b = static_cast<int16_t>(button), s = static_cast<int16_t>(shift);
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_holder) m_holder->ObjectMouseUp(*this, b, s, fx, fy);
}

void ctlKiroObject::RaiseDeleted() {
    if (m_holder) m_holder->ObjectDeleted(*this);
}

void ctlKiroObject::RaiseMoved(int newX, int newY) {
    int16_t x = static_cast<int16_t>(newX), y = static_cast<int16_t>(newY);
    if (m_holder) m_holder->ObjectMoved(*this, x, y);
}

void ctlKiroObject::RaiseResized(int newWidth, int newHeight) {
    int16_t w = static_cast<int16_t>(newWidth), h = static_cast<int16_t>(newHeight);
    if (m_holder) m_holder->ObjectResized(*this, w, h);
}

void ctlKiroObject::RaisePicChanged() {
    if (m_holder) m_holder->ObjectPicChanged(*this);
}

void ctlKiroObject::RaiseEdited() {
    if (m_holder) m_holder->ObjectEdited(*this);
}

void ctlKiroObject::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting the press makes this item receive the move and release events that follow.
    event->accept();
    const int16_t button = MouseButtonCode(event->button());
    // The label origin at the press point, or (0,0), is subtracted from every position until the
    // next press.
    m_pressOrigin = LabelOriginAt(event->pos()).value_or(QPointF());
    // A right press (code 2) on a properties-menu spot opens the popup and raises no MouseDown;
    // only a non-negative choice is acted on.
    if (button == 2 && OpensPropertiesMenuAt(event->pos())) {
        const int chosen = plat::PopupChoice(PropertiesMenuItems(), event->screenPos());
        if (chosen >= 0) PropertiesMenuChosen(chosen);
        return;
    }
    const QPointF p = event->pos() - m_pressOrigin;
    RaiseMouseDown(button, ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (ResetsPointerAt(event->pos())) plat::SetMousePointer(nullptr, plat::PointerDefault);
    const QPointF p = event->pos() - m_pressOrigin;
    // Moves report every held button as a bit mask, where presses report one button.
    RaiseMouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const QPointF p = event->pos() - m_pressOrigin;
    RaiseMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroObject::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    if (ResetsPointerAt(event->pos())) plat::SetMousePointer(nullptr, plat::PointerDefault);
    // Hover carries button code 0 and takes the origin at the current point, not at the last
    // press.
    const QPointF p = event->pos() - LabelOriginAt(event->pos()).value_or(QPointF());
    RaiseMouseMove(0, ShiftCode(event->modifiers()), p.x(), p.y());
}

void ctlKiroObject::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        RaiseDeleted();
        return;
    }
    // Other keys are ignored so they pass on to the parent.
    event->ignore();
}

// --- shared steps of SetPropertyList ---------------------------------------

bool ctlKiroObject::HasShape(const PropertyList& list, int rows) {
    // Compares upper bounds, so rows is the last one-based row number, e.g. 9 for a nine-row list.
    return list.UBoundColumns() == 3 && list.UBoundRows() == rows;
}

int ctlKiroObject::PressedButtonRow(const PropertyList& list, std::initializer_list<int> buttonRows) {
    // Returns the first pressed row in the order given, or 0 when none is pressed.
    for (int row : buttonRows) {
        if (list.ButtonPressed(row)) return row;
    }
    return 0;
}

void ctlKiroObject::ApplyNameRow(const PropertyList& list, int row) {
    ApplyNameRow(list, row, plat::LoadResString(kMessageNameNotUnique));
}

void ctlKiroObject::ApplyNameRow(const PropertyList& list, int row, const QString& uniqueMessage) {
    const QString newName = ValueText(list.Value(row));
    // An unchanged or invalid name is passed over silently; without a holder any valid new name is
    // accepted.
    if (newName == m_name || !IsValidObjectName(newName)) return;
    const bool unique = m_holder == nullptr || m_holder->IsNewNameUnique(m_name, newName);
    if (unique)
        SetKiroName(newName);
    else
        plat::MsgBox(uniqueMessage);
}

std::optional<long long> ctlKiroObject::RowNumber(const PropertyList& list, int row) {
    const std::optional<double> value = NumericValue(list.Value(row));
    // Non-numeric text gives nothing, so callers skip the row.
    if (!value) return std::nullopt;
    return ClampedRound(*value);
}

std::optional<int16_t> ctlKiroObject::RowInt16(const PropertyList& list, int row) {
    const std::optional<long long> value = RowNumber(list, row);
    // Values outside -32768..32767 give nothing rather than wrapping.
    if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*value);
}

void ctlKiroObject::ApplyPositionRows(const PropertyList& list, int rowX, int rowY) {
    // Each changed coordinate raises Moved on its own, so changing both raises it twice; Moved
    // carries the bounds as the setter left them.
    if (const auto x = RowNumber(list, rowX); x && *x != m_boundsX) {
        SetKiroBoundsX(*x);
        RaiseMoved(KiroBoundsX(), KiroBoundsY());
    }
    if (const auto y = RowNumber(list, rowY); y && *y != m_boundsY) {
        SetKiroBoundsY(*y);
        RaiseMoved(KiroBoundsX(), KiroBoundsY());
    }
}

void ctlKiroObject::ApplyEnteredPositionRow(const PropertyList& list, int row, bool isX) {
    const std::optional<double> entered = NumericValue(list.Value(row));
    // Compares the unrounded entry, so 12.4 against a stored 12 counts as changed, sets 12 and
    // still raises Moved.
    if (!entered || *entered == (isX ? m_boundsX : m_boundsY)) return;
    // Far beyond any position: the setter refuses it all the same, unwrapped.
    const long long position = ClampedRound(*entered);
    if (isX)
        SetKiroBoundsX(position);
    else
        SetKiroBoundsY(position);
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
}

void ctlKiroObject::ApplySizeRows(const PropertyList& list, int rowWidth, int rowHeight) {
    ApplyWidthRow(list, rowWidth);
    ApplyHeightRow(list, rowHeight);
}

void ctlKiroObject::ApplyWidthRow(const PropertyList& list, int rowWidth) {
    // Width and height are not stored here: a value in 0..160 goes to the holder through Resized,
    // paired with the other current dimension.
    if (const auto w = RowNumber(list, rowWidth); w && *w != m_width) {
        if (*w < 0 || *w > 160)
            plat::MsgBox(QStringLiteral("Invalid width value"), QStringLiteral("KiroWidth"));
        else
            RaiseResized(static_cast<int>(*w), KiroHeight());
    }
}

void ctlKiroObject::ApplyHeightRow(const PropertyList& list, int rowHeight) {
    if (const auto h = RowNumber(list, rowHeight); h && *h != m_height) {
        if (*h < 0 || *h > 160)
            plat::MsgBox(QStringLiteral("Invalid height value"), QStringLiteral("KiroHeight"));
        else
            RaiseResized(KiroWidth(), static_cast<int>(*h));
    }
}

// --- shared steps of SetFromResText -----------------------------------------

bool ctlKiroObject::IsGroup(const QVariant& value, int upperBound) {
    // A group is a list with upperBound + 1 entries, e.g. 4 entries for upper bound 3.
    return value.typeId() == QMetaType::QVariantList && value.toList().size() == upperBound + 1;
}

bool ctlKiroObject::HasResFrame(const QVariantList& vResText, int upperBound) {
    // The name group holds two entries and the bounds group four: x, y, width and height in device
    // pixels.
    return vResText.size() == upperBound + 1 && IsGroup(vResText.at(0), 1) && IsGroup(vResText.at(1), 3);
}

std::optional<long long> ctlKiroObject::ResNumber(const QVariant& value) {
    const std::optional<double> number = NumericValue(value);
    if (!number) return std::nullopt;
    return ClampedRound(*number);
}

std::optional<int16_t> ctlKiroObject::ResInt16(const QVariant& value) {
    const std::optional<long long> number = ResNumber(value);
    if (!number || *number < INT16_MIN || *number > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*number);
}

void ctlKiroObject::ShowResError(const QString& errorTitle) { plat::MsgBox(QStringLiteral("Error"), errorTitle); }

bool ctlKiroObject::ApplyResFrame(const QVariantList& vResText, const QString& errorTitle) {
    // The name is set before the numbers are checked, so a bad frame still renames the object.
    const QVariantList names = vResText.at(0).toList();
    const QVariantList bounds = vResText.at(1).toList();
    const auto x = ResNumber(bounds.at(0));
    const auto y = ResNumber(bounds.at(1));
    const auto w = ResNumber(bounds.at(2));
    const auto h = ResNumber(bounds.at(3));
    SetKiroName(names.at(0).toString());
    if (!x || !y || !w || !h) {
        ShowResError(errorTitle);
        return false;
    }
    SetKiroBoundsX(*x);
    SetKiroBoundsY(*y);
    // Two changes of the window, each laid out on its own, so a size out of
    // range is refused once for each.
    SetPCWidth(m_scale * static_cast<double>(*w));
    SetPCHeight(m_scale * static_cast<double>(*h));
    return true;
}

void ctlKiroObject::ShowInvalidValue(const QString& title) { plat::MsgBox(QStringLiteral("Invalid value"), title); }

// --- event codes ----------------------------------------------------------

int16_t MouseButtonCode(Qt::MouseButton button) {
    // Single-button codes 1, 2 and 4; any other button gives 0.
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int16_t MouseButtonsCode(Qt::MouseButtons buttons) {
    // Bits add up, so left and right held together give 3.
    int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
    // Shift 1, Control 2, Alt 4; Control with Alt gives 6.
    int16_t code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}
