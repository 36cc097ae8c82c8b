/*
 * Implements the checkbox as two pictures. Index 0 ("On") is painted when the value is checked and
 * index 1 ("Off") when it is not. Each picture keeps a place, a size, a depth, a file name and the
 * loaded image. Loading a picture resizes the control to it. While any picture is loaded, size
 * edits are refused, and a second picture must match the first picture's size. The resource block
 * writes the group id, the value and both picture groups. SetFromResText reads them back in the
 * order sizes, files, then depths, and stops at the first bad number.
 */
#include "objects/controls/ctlKiroCheckbox.h"

#include <QPainter>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ControlPictures.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"

namespace {

// One style word; the choice list offers only CHECKBOX_STYLE_0.
const ControlSubTypeWords kCheckboxStyles{QStringLiteral("CHECKBOX_STYLE_"), 1};
const QString kErrorTitle = QStringLiteral("Checkbox - SetFromResText");
const QString kDepthTwo = QStringLiteral("2 Bit");
const QString kDepthFour = QStringLiteral("4 Bit");
// String-table ids for the messages shown below.
constexpr int kMessageBothSameSize = 5005;
constexpr int kMessageTooLarge = 5007;
constexpr int kMessageNotFound = 5008;
constexpr int kMessageNoResize = 5011;
constexpr int kMessageResizeNotAllowed = 5012;

// Used for numbers read from a resource block before they reach the setters.
bool FitsInt16(long long value) { return value >= INT16_MIN && value <= INT16_MAX; }

// Index 0 gives "KiroBitmap1File", the name shown with a refused file.
QString FileMemberName(int index) { return QStringLiteral("KiroBitmap%1File").arg(index + 1); }

}  // namespace

int CheckboxStyleFromText(const QString& word) { return kCheckboxStyles.FromText(word); }
QString CheckboxStyleToText(int style) { return kCheckboxStyles.ToText(style); }

ctlKiroCheckbox::ctlKiroCheckbox(QGraphicsItem* parent)
    : ctlKiroControl(ControlStyle::CHECKBOX, kCheckboxStyles, parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    SetKiroControlSubType(0);
    SetKiroControlText(QStringLiteral("Checkbox Text"));
    SetKiroTextAlignment(1);
    // Unchecked at the start, so the Off picture (index 1) is the one painted.
    SetKiroControlValue(false);
}

int ctlKiroCheckbox::ObjectTypeCode() const { return ObjType::Checkbox; }

// --- own members ----------------------------------------------------------------

void ctlKiroCheckbox::SetKiroBoundsX(long long x) {
    // The base setter always sees x. Both pictures follow only for 0..159; at 200 they keep their
    // old x, and no picture message is shown.
    ctlKiroControl::SetKiroBoundsX(x);
    if (x < 0 || x > 159) return;
    SetPictureX(0, x);
    SetPictureX(1, x);
}

void ctlKiroCheckbox::SetKiroBoundsY(long long y) {
    ctlKiroControl::SetKiroBoundsY(y);
    if (y < 0 || y > 159) return;
    SetPictureY(0, y);
    SetPictureY(1, y);
}

void ctlKiroCheckbox::SetKiroGroupID(long long groupId) {
    // The block reads the group id back as a 16-bit number.
    if (groupId < 0 || groupId > INT16_MAX) {
        plat::MsgBox(QStringLiteral("Invalid checkbox group ID"), QStringLiteral("KiroGroupID"));
        return;
    }
    // This is reached only for 0..32767.
    m_groupId = static_cast<int>(groupId);
}

bool ctlKiroCheckbox::KiroControlValue() const { return StringToBoolean(m_valueWord); }

void ctlKiroCheckbox::SetKiroControlValue(bool checked) {
    // The value is kept as its word, and OnPCResize follows so that the shown picture can change.
    m_valueWord = BooleanToString(checked);
    OnPCResize();
}

void ctlKiroCheckbox::SetPictureX(int index, long long x) {
    // Out-of-range values show ShowInvalidValue's message and keep the old x. Y uses the same
    // 0..159 range, while width and height allow 0..160.
    if (x < 0 || x > 159) return ShowInvalidValue();
    m_pic[index].x = static_cast<int>(x);
}

void ctlKiroCheckbox::SetPictureY(int index, long long y) {
    if (y < 0 || y > 159) return ShowInvalidValue();
    m_pic[index].y = static_cast<int>(y);
}

void ctlKiroCheckbox::SetPictureWidth(int index, long long width) {
    if (width < 0 || width > 160) return ShowInvalidValue();
    m_pic[index].width = static_cast<int>(width);
}

void ctlKiroCheckbox::SetPictureHeight(int index, long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_pic[index].height = static_cast<int>(height);
}

void ctlKiroCheckbox::SetDepth(int index, int depth) {
    // Any depth other than 2 or 4 is ignored without a message.
    if (depth == 2 || depth == 4) m_pic[index].depth = depth;
}

// --- pictures ------------------------------------------------------------------------

void ctlKiroCheckbox::SetBitmapFile(int index, const QString& file) {
    // A blank name passes, and it removes the picture. Any other name must be a writable picture
    // name.
    if (!control_pictures::IsBlankName(file) && !pictures::IsWritablePictureName(file)) return ShowInvalidValue(FileMemberName(index));
    // When loading fails, the old name and picture stay.
    if (!LoadCheckboxBitmap(index + 1, file)) return;
    m_pic[index].file = file;
    RaisePicChanged();
    OnPCResize();
}

void ctlKiroCheckbox::ClearPicture(int index) {
    // Only the image and its pixel size are cleared; the file name and the place stay.
    Picture& pic = m_pic[index];
    pic.image = QImage();
    pic.pixels = QSize();
    update();
}

bool ctlKiroCheckbox::LoadCheckboxBitmap(int which, const QString& file) {
    // `which` counts from 1 (1 is On, 2 is Off) and is mapped to the index here.
    if (which != 1 && which != 2) return false;
    const int index = which - 1;
    if (control_pictures::IsBlankName(file)) {
        ClearPicture(index);
        return true;
    }
    if (!pictures::PictureFileExists(file)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
        return false;
    }
    const std::optional<pictures::DevicePicture> picture = pictures::LoadDevicePicture(file);
    if (!picture) return false;
    if (!picture->FitsScreen()) {
        plat::MsgBox(plat::LoadResString(kMessageTooLarge), KiroName());
        return false;
    }
    // The size is rounded half to even: 12.5 becomes 12 and 13.5 becomes 14.
    const int width = static_cast<int>(RoundHalfEven(picture->width));
    const int height = static_cast<int>(RoundHalfEven(picture->height));
    // The other picture, when one is loaded, fixes the size. The pictures are
    // compared, not the object, which the holder may have narrowed at a
    // screen edge; a name kept without its file holds the new one to nothing.
    const Picture& other = m_pic[1 - index];
    if (!control_pictures::IsBlankName(other.file) && !other.image.isNull() &&
        QSize(width, height) != other.pixels) {
        plat::MsgBox(plat::LoadResString(kMessageBothSameSize), KiroName());
        return false;
    }
    Picture& pic = m_pic[index];
    pic.image = picture->image;
    // The drawn size is in twips, while pixels keeps the rounded device size used for the size
    // checks.
    pic.imageSize = QSizeF(Scale() * picture->width, Scale() * picture->height);
    pic.pixels = QSize(width, height);
    update();
    // m_resizeOK is set only for the length of this RaiseResized call, as in FitToPicture.
    m_resizeOK = true;
    RaiseResized(width, height);
    m_resizeOK = false;
    return true;
}

void ctlKiroCheckbox::SetBitmapCommand(int which) {
    // Cancelling the dialog gives the empty name, which removes the picture.
    const QString path = control_pictures::ChooseBitmapFile(QString(), QString());
    // The On picture is picture 1 and the Off picture is picture 2.
    if (which == 1) SetKiroBitmap1File(path);
    if (which == 2) SetKiroBitmap2File(path);
}

void ctlKiroCheckbox::RelatedCheckboxesCommand() {
    // A checkbox that no form holds (one in a table's cell or an editor) has
    // no related checkboxes to edit.
    if (ParentForm != nullptr) ParentForm->EditRelatedCheckboxes();
}

QStringList ctlKiroCheckbox::PropertiesMenuItems() const {
    return {QStringLiteral("Set On Bitmap"), QStringLiteral("Set Off Bitmap"), QStringLiteral("Remove On Bitmap"),
            QStringLiteral("Remove Off bitmap"), QStringLiteral("Set Related Checkboxes...")};
}

void ctlKiroCheckbox::PropertiesMenuChosen(int index) {
    // The menu indexes follow the order of PropertiesMenuItems.
    switch (index) {
        case 0: return SetBitmapCommand(1);
        case 1: return SetBitmapCommand(2);
        case 4: return RelatedCheckboxesCommand();
        default: return;  // the two Remove items have no action
    }
}

// --- drawing --------------------------------------------------------------------------

void ctlKiroCheckbox::LayoutParts() {
    // Layout only records which picture to show, and then repaints.
    m_checkedShown = KiroControlValue();
    update();
}

void ctlKiroCheckbox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, Qt::white);
    const Picture& shown = m_pic[m_checkedShown ? 0 : 1];
    // The picture is drawn from the top left at its twips size. With no picture loaded, the
    // control stays white.
    if (!shown.image.isNull()) painter->drawImage(QRectF(QPointF(0, 0), shown.imageSize), shown.image);
    painter->restore();
}

// --- property list ----------------------------------------------------------------------

void ctlKiroCheckbox::GetPropertyList(PropertyList& list) {
    const QString depthCaption = PropertyCaption(123);
    list.Redim(3, 14);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(105), EditText, KiroWidth());
    list.SetRow(5, PropertyCaption(104), EditText, KiroHeight());
    list.SetRow(6, PropertyCaption(1301), EditChoice, KiroControlSubTypeWord());
    list.SetRow(7, PropertyCaption(106), EditChoice, KiroEnableWord());
    list.SetRow(8, PropertyCaption(107), EditChoice, KiroActiveWord());
    list.SetRow(9, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(10, PropertyCaption(1304), EditChoice, m_valueWord);
    // Rows 11 and 12 are buttons that open the picture dialogs.
    list.SetRow(11, PropertyCaption(1302), EditButton, false);
    list.SetRow(12, PropertyCaption(1303), EditButton, false);
    // Depth 2 shows "2 Bit"; any other depth shows "4 Bit".
    list.SetRow(13, depthCaption + QStringLiteral(" 1"), EditChoice, m_pic[0].depth == 2 ? kDepthTwo : kDepthFour);
    list.SetRow(14, depthCaption + QStringLiteral(" 2"), EditChoice, m_pic[1].depth == 2 ? kDepthTwo : kDepthFour);
}

bool ctlKiroCheckbox::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, 14)) return false;
    // A pressed picture button opens its dialog and returns at once, so no other row is applied on
    // that edit.
    switch (PressedButtonRow(list, {12, 11})) {
        case 12: SetBitmapCommand(2); return true;
        case 11: SetBitmapCommand(1); return true;
        default: break;
    }
    ApplyNameRow(list, 1);
    // The position is kept so that a move can be noticed and the size set back to the picture's.
    const QPoint position(KiroBoundsX(), KiroBoundsY());
    ApplyPositionRows(list, 2, 3);
    ApplyPictureSizedRows(list, 4, 5);
    if (position != QPoint(KiroBoundsX(), KiroBoundsY())) FitToPicture();
    SetKiroControlSubType(CheckboxStyleFromText(ValueText(list.Value(6))));
    ApplyFlagRows(list, 7, 8, 9);
    const QString value = ValueText(list.Value(10));
    // The value is set only when its word changed, since the setter re-lays the control out.
    if (value != BooleanToString(KiroControlValue())) SetKiroControlValue(StringToBoolean(value));
    // Any word but "2 Bit" gives depth 4.
    SetDepth(0, ValueText(list.Value(13)) == kDepthTwo ? 2 : 4);
    SetDepth(1, ValueText(list.Value(14)) == kDepthTwo ? 2 : 4);
    return true;
}

std::optional<QSize> ctlKiroCheckbox::PictureSize() const {
    // This takes the first loaded picture. Because the size check at load keeps the two alike,
    // either one gives the size.
    for (const Picture& pic : m_pic) {
        if (!pic.image.isNull()) return pic.pixels;
    }
    return std::nullopt;
}

void ctlKiroCheckbox::ApplyPictureSizedRows(const PropertyList& list, int rowWidth, int rowHeight) {
    // With no picture, both size rows apply as for any control.
    if (!PictureSize()) {
        // The height row goes before the width row.
        ApplyHeightRow(list, rowHeight);
        ApplyWidthRow(list, rowWidth);
        return;
    }
    const auto width = RowNumber(list, rowWidth);
    const auto height = RowNumber(list, rowHeight);
    // With a picture, size rows are never applied. A row that differs (30 against a width of 24)
    // only brings up the no-resize message.
    if ((width && *width != KiroWidth()) || (height && *height != KiroHeight()))
        plat::MsgBox(plat::LoadResString(kMessageNoResize), plat::LoadResString(kMessageResizeNotAllowed));
}

void ctlKiroCheckbox::FitToPicture() {
    const std::optional<QSize> size = PictureSize();
    // The control is resized only when its size differs from the picture's.
    if (size && *size != QSize(KiroWidth(), KiroHeight())) {
        m_resizeOK = true;
        RaiseResized(size->width(), size->height());
        m_resizeOK = false;
    }
}

// --- resource block ---------------------------------------------------------------------

bool ctlKiroCheckbox::ReturnResourceFileText(QStringList& sResText) {
    AppendControlHead(sResText);
    const auto append = [&sResText](const QString& line) { AppendToStringArray(sResText, line); };
    append(res::GroupMarker(8));
    append(QStringLiteral("//Checkbox specific properties"));
    // The group id line comes first, then the value word.
    append(QStringLiteral("(U)CONTROL_ADD.GROUP_ID=") + QString::number(m_groupId));
    append(QStringLiteral("// ON or OFF"));
    append(QStringLiteral("(BO)CONTROL_ADD.CONTROL_VALUE=") + m_valueWord);
    for (int index = 0; index < 2; ++index) {
        // Group 9 marks the second picture group.
        if (index == 1) append(res::GroupMarker(9));
        Picture& pic = m_pic[index];
        // The file name is passed by reference, so writing the block also trims the stored name of
        // blanks.
        control_pictures::AppendControlBitmap(sResText, pic.x, pic.y, pic.width, pic.height, pic.depth, pic.file);
    }
    append(res::EndLine(QStringLiteral("CONTROL")));
    return true;
}

// The picture named in a resource file goes through the setter, with its
// checks and messages, unless its file is not there: then "Bitmap not found"
// is shown and the name is kept without a picture, so that saving again still
// names it. The placeholder written for "no picture" stands for none.
void ctlKiroCheckbox::ApplyBitmapFileFromFile(int index, const QString& file) {
    if (control_pictures::IsBlankName(file) || pictures::PictureFileExists(file)) return SetBitmapFile(index, file);
    plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
    // The placeholder stands for no picture, and it clears picture and name through the setter.
    if (control_pictures::TakeMissing(file) == control_pictures::MissingPicture::None)
        return SetBitmapFile(index, QString());
    // A name that cannot be written is dropped, and whatever picture was there stays.
    if (!pictures::IsWritablePictureName(file)) return;
    ClearPicture(index);
    m_pic[index].file = file;
}

// The width and height of a picture group (x and y follow the position).
bool ctlKiroCheckbox::ApplyPictureSize(int index, const QVariant& group) {
    const QVariantList items = group.toList();
    // Items 2 and 3 are the width and height; x and y come from the position setters.
    const auto width = ResNumber(items.at(2));
    const auto height = ResNumber(items.at(3));
    // A value that is not a number, or lies outside 16 bits, fails the load. Values that pass may
    // still be refused by the 0..160 setters, with their message.
    if (!width || !height || !FitsInt16(*width) || !FitsInt16(*height)) return false;
    SetPictureWidth(index, *width);
    SetPictureHeight(index, *height);
    return true;
}

bool ctlKiroCheckbox::SetFromResText(const QVariantList& vResText) {
    // The shape is checked before any value is applied.
    if (!HasControlHeadShape(vResText, 10) || !IsGroup(vResText.at(7), 4) || !IsGroup(vResText.at(8), 4))
        return false;
    if (!ApplyControlHeadValues(vResText, kErrorTitle)) return false;
    const QVariantList group = vResText.at(6).toList();
    // Item 6 must hold at least the group id and the value.
    const auto groupId = group.size() >= 2 ? ResNumber(group.at(0)) : std::nullopt;
    if (!groupId || !FitsInt16(*groupId)) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroGroupID(*groupId);
    SetKiroControlValue(StringToBoolean(group.at(1).toString()));
    // A bad size fails the whole load, while a missing file only brings a message.
    if (!ApplyPictureSize(0, vResText.at(7)) || !ApplyPictureSize(1, vResText.at(8))) {
        ShowResError(kErrorTitle);
        return false;
    }
    // Item 4 of each picture group is the file name.
    ApplyBitmapFileFromFile(0, vResText.at(7).toList().at(4).toString());
    ApplyBitmapFileFromFile(1, vResText.at(8).toList().at(4).toString());
    const auto depth1 = ResNumber(vResText.at(9));
    const auto depth2 = ResNumber(vResText.at(10));
    if (!depth1 || !depth2 || !FitsInt16(*depth1) || !FitsInt16(*depth2)) {
        ShowResError(kErrorTitle);
        return false;
    }
    // A depth that fits in 16 bits but is neither 2 nor 4 is ignored.
    SetDepth(0, static_cast<int>(*depth1));
    SetDepth(1, static_cast<int>(*depth2));
    // The notices and the re-layout come last, from the loaded values.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- copy and choice lists -------------------------------------------------------------

bool CopyCheckboxProperties(const ctlKiroCheckbox& source, ctlKiroCheckbox& target) {
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroControlSubType(source.KiroControlSubType());
    target.SetKiroControlText(source.KiroControlText());
    target.SetKiroTextAlignment(source.KiroTextAlignment());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    // The window takes the copied size, so that the value's redraw keeps it.
    target.SetPCSize(target.Scale() * source.KiroWidth(), target.Scale() * source.KiroHeight());
    target.CarryPictureGroups(source);
    // The value is set after the size and the pictures are in place.
    target.SetKiroControlValue(source.KiroControlValue());
    // This goes through the setter, so an out-of-range id shows its message and the target keeps
    // its own.
    target.SetKiroGroupID(source.KiroGroupID());
    target.ParentForm = source.ParentForm;
    return true;
}

void InitCheckboxChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(14);
    table[6] << CheckboxStyleToText(0);
    // Rows 7–10 take the flag words, including the value row at 10.
    for (int row = 7; row <= 10; ++row) table[row] = FlagWords();
    // The depth rows offer "4 Bit" first.
    table[13] = WordList{kDepthFour, kDepthTwo};
    table[14] = WordList{kDepthFour, kDepthTwo};
    ChoiceListTable(ObjType::Checkbox) = table;
}
