/*
 * Implements the repeat button, drawn as a fill of one blue tint with an optional picture scaled
 * into its image rectangle. The bitmap rectangle in m_bitmap (x, y, width, height, depth and file
 * name) follows the control's position. The rectangle's size is reset to the control's size
 * whenever a picture is loaded or fitted. Loading a picture reports its pixel size through Resized
 * while m_resizeOK is set, then copies the size the holder gave back into the rectangle. The
 * property list, the "Properties" menu and the resource block all reach the picture through
 * SetKiroBitmapFile or ApplyBitmapFileFromFile, which do its checks and messages.
 */
#include "objects/controls/ctlKiroRepeatButton.h"

#include <QPainter>
#include <algorithm>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "objects/controls/ControlPictures.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"

namespace {

// A single subtype word, 0.
const ControlSubTypeWords kRepeatButtonStyles{QStringLiteral("REPEATBUTTON_STYLE_"), 1};
const QString kErrorTitle = QStringLiteral("RepeatButton - SetFromResText");
// Row 9 shows and reads the depth as one of these words.
const QString kDepthTwo = QStringLiteral("2 Bit");
const QString kDepthFour = QStringLiteral("4 Bit");
// The control's background is this colour wherever no picture covers it.
const QColor kBackColour(128, 128, 255);
// The string table entry shown when a picture file is missing.
constexpr int kMessageNotFound = 5008;

// A picture's size as the Resized event carries it: whole device pixels
// that fit the event's 16-bit arguments.
int ReportedSize(double pixels) { return static_cast<int>(std::clamp<long long>(RoundHalfEven(pixels), 0, INT16_MAX)); }

// Resource numbers are checked against this 16-bit range before the setters apply their own
// narrower ranges.
bool FitsInt16(long long value) { return value >= INT16_MIN && value <= INT16_MAX; }

}  // namespace

int RepeatButtonStyleFromText(const QString& word) { return kRepeatButtonStyles.FromText(word); }
QString RepeatButtonStyleToText(int style) { return kRepeatButtonStyles.ToText(style); }

ctlKiroRepeatButton::ctlKiroRepeatButton(QGraphicsItem* parent)
    : ctlKiroControl(ControlStyle::REPEAT_BUTTON, kRepeatButtonStyles, parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroControlSubType(0);
    SetKiroControlText(QStringLiteral("Button Text"));
    SetKiroTextAlignment(1);
}

int ctlKiroRepeatButton::ObjectTypeCode() const { return ObjType::RepeatButton; }

// --- position and the bitmap rectangle ---------------------------------------------

void ctlKiroRepeatButton::SetKiroBoundsX(long long x) {
    // The bitmap x follows only a number in 0..159, so an out-of-range position never also brings
    // the bitmap setter's message.
    ctlKiroControl::SetKiroBoundsX(x);
    if (x >= 0 && x <= 159) SetKiroBitmapX(x);
}

void ctlKiroRepeatButton::SetKiroBoundsY(long long y) {
    ctlKiroControl::SetKiroBoundsY(y);
    if (y >= 0 && y <= 159) SetKiroBitmapY(y);
}

void ctlKiroRepeatButton::SetKiroBitmapX(long long x) {
    // x and y are 0..159 and width and height 0..160. Anything else shows "Invalid value" and
    // keeps the field.
    if (x < 0 || x > 159) return ShowInvalidValue();
    m_bitmap.x = static_cast<int>(x);
}

void ctlKiroRepeatButton::SetKiroBitmapY(long long y) {
    if (y < 0 || y > 159) return ShowInvalidValue();
    m_bitmap.y = static_cast<int>(y);
}

void ctlKiroRepeatButton::SetKiroBitmapWidth(long long width) {
    if (width < 0 || width > 160) return ShowInvalidValue();
    m_bitmap.width = static_cast<int>(width);
}

void ctlKiroRepeatButton::SetKiroBitmapHeight(long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_bitmap.height = static_cast<int>(height);
}

void ctlKiroRepeatButton::SetKiroBitmapDepth(int depth) {
    // Any depth other than 2 or 4 is ignored without a message.
    if (depth == 2 || depth == 4) m_bitmap.depth = depth;
}

// --- the picture ---------------------------------------------------------------------

void ctlKiroRepeatButton::SetKiroBitmapFile(const QString& file) {
    // A name of blanks is no name: the writer would trim it to nothing.
    if (control_pictures::IsBlankName(file)) {
        ClearPicture();
        m_bitmap.file.clear();
        return;
    }
    // A name the writer cannot store is refused before the file is looked for.
    if (!pictures::IsWritablePictureName(file)) return ShowInvalidValue(QStringLiteral("KiroBitmapFile"));
    // A missing file changes nothing: the old picture and name stay.
    if (!pictures::PictureFileExists(file)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound));
        return;
    }
    // A failed load also leaves the old picture and name; the name is stored only after the
    // picture is in.
    if (!LoadRepeatButtonBitmap(file)) return;
    m_bitmap.file = file;
}

void ctlKiroRepeatButton::KeepMissingBitmapFile(const QString& file) {
    // Only a writable name is kept; the picture is dropped so that only the name remains.
    if (!pictures::IsWritablePictureName(file)) return;
    ClearPicture();
    m_bitmap.file = file;
}

void ctlKiroRepeatButton::ClearPicture() {
    // The image keeps its size; only its picture goes.
    m_bitmap.image = QImage();
    update();
}

bool ctlKiroRepeatButton::LoadRepeatButtonBitmap(const QString& file) {
    // An empty name counts as success with no picture.
    if (file.isEmpty()) {
        ClearPicture();
        return true;
    }
    const std::optional<pictures::DevicePicture> picture = pictures::LoadDevicePicture(file);
    if (!picture) return false;
    // The scene is told before the image size changes.
    prepareGeometryChange();
    // The image size is the picture's pixels times the scale. Example: 32 by 20 pixels at scale 2
    // give 64 by 40.
    m_bitmap.imageSize = QSizeF(Scale() * picture->width, Scale() * picture->height);
    m_bitmap.image = picture->image;
    update();
    // The holder sizes the object to the picture, within the room it has;
    // the rectangle then takes the size the object was given.
    m_bitmap.pixels = QSize(ReportedSize(picture->width), ReportedSize(picture->height));
    // m_resizeOK is set only for the Resized call, then cleared. Height is set before width, so
    // both take the size the holder gave.
    m_resizeOK = true;
    RaiseResized(m_bitmap.pixels.width(), m_bitmap.pixels.height());
    SetKiroBitmapX(KiroBoundsX());
    SetKiroBitmapY(KiroBoundsY());
    SetKiroBitmapHeight(KiroHeight());
    SetKiroBitmapWidth(KiroWidth());
    m_resizeOK = false;
    return true;
}

void ctlKiroRepeatButton::SetRepeatButtonBitmapCommand() {
    // Cancelling the dialog gives the empty name, which removes the picture.
    SetKiroBitmapFile(control_pictures::ChooseBitmapFile(QStringLiteral("Select Repeat-Button Bitmap"),
                                                         QStringLiteral("*.bmp")));
    // PicChanged is raised whether or not a picture was chosen.
    RaisePicChanged();
}

void ctlKiroRepeatButton::RemoveRepeatButtonBitmapCommand() {
    SetKiroBitmapFile(QString());
    RaisePicChanged();
}

QStringList ctlKiroRepeatButton::PropertiesMenuItems() const {
    return {QStringLiteral("Set Repeat-Button Bitmap"), QStringLiteral("Remove Repeat-Button Bitmap")};
}

// The indexes follow PropertiesMenuItems: 0 sets the picture and 1 removes it.
void ctlKiroRepeatButton::PropertiesMenuChosen(int index) {
    if (index == 0) SetRepeatButtonBitmapCommand();
    if (index == 1) RemoveRepeatButtonBitmapCommand();
}

// Only a press on the image rectangle keeps the pointer.
bool ctlKiroRepeatButton::ResetsPointerAt(const QPointF& pos) const { return !ImageRect().contains(pos); }

void ctlKiroRepeatButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, kBackColour);
    // The picture is scaled into ImageRect; without one only the background shows.
    if (!m_bitmap.image.isNull()) painter->drawImage(ImageRect(), m_bitmap.image);
    painter->restore();
}

// --- property list ----------------------------------------------------------------------

void ctlKiroRepeatButton::GetPropertyList(PropertyList& list) {
    // Nine rows: row 8 is a button that opens the picture chooser, and row 9 is the depth, where
    // any depth but 2 shows as 4 Bit.
    list.Redim(3, 9);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(1901), EditChoice, KiroControlSubTypeWord());
    list.SetRow(5, PropertyCaption(106), EditChoice, KiroEnableWord());
    list.SetRow(6, PropertyCaption(107), EditChoice, KiroActiveWord());
    list.SetRow(7, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(8, PropertyCaption(1902), EditButton, false);
    list.SetRow(9, PropertyCaption(123) + QStringLiteral(" 1"), EditChoice,
                m_bitmap.depth == 2 ? kDepthTwo : kDepthFour);
}

// A changed position goes through its setter; the bitmap rectangle then takes
// the position as it stands, and Moved reports it, whether or not the setter
// took the number.
void ctlKiroRepeatButton::ApplyPositionRow(const PropertyList& list, int row, bool isX) {
    const auto value = RowNumber(list, row);
    // A row that is not a number, or equals the current position, does nothing and reports no
    // move.
    if (!value || *value == (isX ? KiroBoundsX() : KiroBoundsY())) return;
    if (isX) {
        SetKiroBoundsX(*value);
        SetKiroBitmapX(KiroBoundsX());
    } else {
        SetKiroBoundsY(*value);
        SetKiroBitmapY(KiroBoundsY());
    }
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
}

bool ctlKiroRepeatButton::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, 9)) return false;
    // Pressing the picture button applies no other row in that call.
    if (PressedButtonRow(list, {8}) == 8) {
        SetRepeatButtonBitmapCommand();
        return true;
    }
    ApplyNameRow(list, 1);
    const QPoint position(KiroBoundsX(), KiroBoundsY());
    ApplyPositionRow(list, 2, true);
    ApplyPositionRow(list, 3, false);
    // A changed position makes the object take its picture's size again.
    if (position != QPoint(KiroBoundsX(), KiroBoundsY())) FitToPicture();
    SetKiroControlSubType(RepeatButtonStyleFromText(ValueText(list.Value(4))));
    ApplyFlagRows(list, 5, 6, 7);
    // Any word other than "2 Bit" gives depth 4.
    SetKiroBitmapDepth(ValueText(list.Value(9)) == kDepthTwo ? 2 : 4);
    return true;
}

std::optional<QSize> ctlKiroRepeatButton::PictureSize() const {
    // Without a picture there is no size to fit to.
    if (!HasPicture()) return std::nullopt;
    return m_bitmap.pixels;
}

void ctlKiroRepeatButton::FitToPicture() {
    const std::optional<QSize> size = PictureSize();
    // Already at the picture's size, nothing is reported.
    if (!size || *size == QSize(KiroWidth(), KiroHeight())) return;
    // As loading the picture does: the rectangle takes the size the object is given.
    m_resizeOK = true;
    RaiseResized(size->width(), size->height());
    SetKiroBitmapHeight(KiroHeight());
    SetKiroBitmapWidth(KiroWidth());
    m_resizeOK = false;
}

// --- resource block ---------------------------------------------------------------------

bool ctlKiroRepeatButton::ReturnResourceFileText(QStringList& sResText) {
    AppendControlHead(sResText);
    // control_pictures::AppendControlBitmap writes the rectangle, depth and file that
    // SetFromResText reads back as the picture group and depth.
    AppendToStringArray(sResText, res::GroupMarker(8));
    control_pictures::AppendControlBitmap(sResText, m_bitmap.x, m_bitmap.y, m_bitmap.width, m_bitmap.height,
                                          m_bitmap.depth, m_bitmap.file);
    AppendToStringArray(sResText, res::EndLine(QStringLiteral("CONTROL")));
    return true;
}

// The picture named in a resource file goes through the setter, with its
// checks and messages, unless its file is not there: then "Bitmap not found"
// is shown and the name is kept without a picture, so that saving again still
// names it. The placeholder written for "no picture" stands for none.
void ctlKiroRepeatButton::ApplyBitmapFileFromFile(const QString& file) {
    // A blank name or an existing file takes the ordinary setter path.
    if (control_pictures::IsBlankName(file) || pictures::PictureFileExists(file)) return SetKiroBitmapFile(file);
    plat::MsgBox(plat::LoadResString(kMessageNotFound));
    // Otherwise TakeMissing decides whether the missing name is kept without a picture or the
    // picture is removed.
    if (control_pictures::TakeMissing(file) == control_pictures::MissingPicture::KeepName)
        KeepMissingBitmapFile(file);
    else
        SetKiroBitmapFile(QString());
}

// Element 7, the depth, follows the picture group: the block carries it, so
// it comes back with the repeat button. Values without it leave the depth.
bool ctlKiroRepeatButton::SetFromResText(const QVariantList& vResText) {
    // Eight elements means the block carried the depth as element 7.
    const bool withDepth = vResText.size() == 8;
    if (!HasControlHeadShape(vResText, withDepth ? 7 : 6) || !IsGroup(vResText.at(6), 4)) return false;
    if (!ApplyControlHeadValues(vResText, kErrorTitle)) return false;
    const QVariantList picture = vResText.at(6).toList();
    const auto x = ResNumber(picture.at(0));
    const auto y = ResNumber(picture.at(1));
    const auto width = ResNumber(picture.at(2));
    const auto height = ResNumber(picture.at(3));
    const auto depth = withDepth ? ResNumber(vResText.at(7)) : std::optional<long long>(m_bitmap.depth);
    // This checks only the 16-bit range. Example: a width of 200 passes here, then
    // SetKiroBitmapWidth shows "Invalid value" and keeps the old width, and the method still
    // returns true.
    if (!x || !y || !width || !height || !depth || !FitsInt16(*x) || !FitsInt16(*y) || !FitsInt16(*width) ||
        !FitsInt16(*height) || !FitsInt16(*depth)) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroBitmapX(*x);
    SetKiroBitmapY(*y);
    SetKiroBitmapWidth(*width);
    SetKiroBitmapHeight(*height);
    // The file comes after the rectangle, so a picture that loads resets the rectangle's position
    // and size from the object.
    ApplyBitmapFileFromFile(picture.at(4).toString());
    // A depth other than 2 or 4 is dropped here without a message.
    SetKiroBitmapDepth(static_cast<int>(*depth));
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- copy and choice lists -------------------------------------------------------------

bool CopyRepeatButtonProperties(const ctlKiroRepeatButton& source, ctlKiroRepeatButton& target) {
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroControlSubType(source.KiroControlSubType());
    target.SetKiroControlText(source.KiroControlText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroHeight(source.KiroHeight());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroVisible(source.KiroVisible());
    // The picture groups are carried after the size.
    target.CarryPictureGroups(source);
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.ParentForm = source.ParentForm;
    return true;
}

void InitRepeatButtonChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(9);
    table[4] << RepeatButtonStyleToText(0);
    table[5] = FlagWords();
    table[6] = FlagWords();
    table[7] = FlagWords();
    // Row 8 is a button and gets no list.
    table[9] = DepthWords();
    ChoiceListTable(ObjType::RepeatButton) = table;
}
