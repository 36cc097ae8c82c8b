/*
 * Implements the bitmap form object, which holds two picture groups in m_pic and draws only the
 * first. Range-checked setters store geometry and flags. SetBitmapFile passes each picture through
 * LoadBitmapPicture, which checks the file and, through OtherPictureSize, requires it to match the
 * other picture's size. The property list, the resource text writer and reader, and the copy
 * routine all work through these same setters and the stored style, enable and active words.
 * Reading a resource frame runs ApplyPictureGroup for picture 1 and then picture 2, and only
 * afterwards reports the final position and size to the holder.
 */
#include "objects/common/ctlKiroBitmap.h"

#include <QPainter>
#include <limits>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

// String-table ids for the messages this file shows: 5005 when the two pictures differ in size,
// 5007 when a picture is too large, and 5008 when a file is not found.
constexpr int kMessageBothSameSize = 5005;
constexpr int kMessageTooLarge = 5007;
constexpr int kMessageNotFound = 5008;

// Title passed to ApplyResFrame and ShowResError while a resource frame is read.
const QString kErrorTitle = QStringLiteral("Bitmap - SetBitmapResText");
// Depth words shown in property rows 10 and 11. On reading a row back, any text other than
// kDepthTwo means depth 4.
const QString kDepthTwo = QStringLiteral("2 Bit");
const QString kDepthFour = QStringLiteral("4 Bit");

using pictures::PictureFileExists;

// Maps index 0 to "Bitmap1" and 1 to "Bitmap2". For example, SetPictureX(1, 200) shows "Invalid
// Bitmap2X value: 200".
QString PictureName(int index) { return QStringLiteral("Bitmap") + QString::number(index + 1); }

}  // namespace

// Ignores letter case. Only BITMAP_STYLE_1 yields 1; "BITMAP_STYLE_0", an empty word and any
// unknown word all yield 0.
int BitmapStyleFromText(const QString& word) {
    const QString upper = word.toUpper();
    if (upper == QLatin1String("BITMAP_STYLE_1")) return 1;
    return 0;
}

// Any other style yields an empty word, so SetKiroBitmapStyle(2) stores "" and KiroBitmapStyle
// then reads back 0.
QString BitmapStyleToText(int style) {
    if (style == 0 || style == 1) return QStringLiteral("BITMAP_STYLE_") + QString::number(style);
    return QString();
}

ctlKiroBitmap::ctlKiroBitmap(QGraphicsItem* parent) : ctlKiroObject(parent) {}

int ctlKiroBitmap::KiroObjectType() const { return KiroType::BITMAP; }
int ctlKiroBitmap::ObjectTypeCode() const { return ObjType::Bitmap; }

// --- shared members with the bitmap's own rules ---------------------------------

void ctlKiroBitmap::SetKiroObjectID(long long id) {
    // An id outside the int32 range is dropped without a message, and the stored id stays as it
    // was.
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return;
    StoreObjectID(static_cast<int32_t>(id));
}

void ctlKiroBitmap::SetKiroRelatedTableID(long long id) {
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return;
    StoreRelatedTableID(static_cast<int32_t>(id));
}

// Shows text such as "Invalid PosX value: 170", titled with the object's name, and leaves the
// member unchanged.
void ctlKiroBitmap::RefuseValue(const QString& what, long long value) const {
    plat::MsgBox(QStringLiteral("Invalid ") + what + QStringLiteral(" value: ") + QString::number(value), KiroName());
}

// Positions run from 0 to 159 and sizes from 0 to 160, so x = 160 is refused while a width of 160
// is taken.
void ctlKiroBitmap::SetKiroBoundsX(long long x) {
    if (x < 0 || x > 159) return RefuseValue(QStringLiteral("PosX"), x);
    StoreBoundsX(static_cast<int>(x));
}

void ctlKiroBitmap::SetKiroBoundsY(long long y) {
    if (y < 0 || y > 159) return RefuseValue(QStringLiteral("PosY"), y);
    StoreBoundsY(static_cast<int>(y));
}

void ctlKiroBitmap::SetKiroWidth(long long width) {
    if (width < 0 || width > 160) return RefuseValue(QStringLiteral("width"), width);
    StoreWidth(static_cast<int>(width));
}

void ctlKiroBitmap::SetKiroHeight(long long height) {
    if (height < 0 || height > 160) return RefuseValue(QStringLiteral("height"), height);
    StoreHeight(static_cast<int>(height));
}

// --- own members -------------------------------------------------------------------

int ctlKiroBitmap::KiroBitmapStyle() const { return BitmapStyleFromText(m_styleWord); }

// OnPCResize runs after the new word is stored so the display follows the style.
void ctlKiroBitmap::SetKiroBitmapStyle(int style) {
    m_styleWord = BitmapStyleToText(style);
    OnPCResize();
}

// index must be 0 or 1 because m_pic has two entries; the same holds for the other index-taking
// members.
void ctlKiroBitmap::SetPictureX(int index, long long x) {
    if (x < 0 || x > 159) return RefuseValue(PictureName(index) + QLatin1Char('X'), x);
    m_pic[index].x = static_cast<int>(x);
}

void ctlKiroBitmap::SetPictureY(int index, long long y) {
    if (y < 0 || y > 159) return RefuseValue(PictureName(index) + QLatin1Char('Y'), y);
    m_pic[index].y = static_cast<int>(y);
}

void ctlKiroBitmap::SetKiroBitmap1Width(long long width) {
    if (width < 0 || width > 160) return RefuseValue(QStringLiteral("Bitmap1Width"), width);
    m_pic[0].width = static_cast<int>(width);
}

void ctlKiroBitmap::SetKiroBitmap1Height(long long height) {
    if (height < 0 || height > 160) return RefuseValue(QStringLiteral("Bitmap1Height"), height);
    m_pic[0].height = static_cast<int>(height);
}

void ctlKiroBitmap::SetKiroBitmap2Width(long long width) {
    if (width < 0 || width > 160) return RefuseValue(QStringLiteral("Bitmap2Width"), width);
    m_pic[1].width = static_cast<int>(width);
}

void ctlKiroBitmap::SetKiroBitmap2Height(long long height) {
    // This one refusal has always been the plain untitled message.
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_pic[1].height = static_cast<int>(height);
}

// Any depth other than 2 or 4 is ignored, and the current depth is kept.
void ctlKiroBitmap::SetDepth(int index, int depth) {
    if (depth == 2 || depth == 4) m_pic[index].depth = depth;
}

// The flags are held as words, so the resource text writes back exactly the word that was stored.
bool ctlKiroBitmap::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroBitmap::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }
bool ctlKiroBitmap::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroBitmap::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }

// --- pictures ----------------------------------------------------------------------

void ctlKiroBitmap::SetBitmapFile(int index, const QString& file) {
    // A refused name leaves the picture, its file and its size untouched.
    if (!pictures::IsWritablePictureName(file)) {
        ShowInvalidValue(QStringLiteral("Kiro") + PictureName(index) + QStringLiteral("File"));
        return;
    }
    // The file name is stored and PicChanged raised only after loading succeeds. An empty name
    // clears the image and then stores "".
    if (!LoadBitmapPicture(index, file)) return;
    m_pic[index].file = file;
    RaisePicChanged();
}

// Clears only the image and the pixel size; the file name, position, size fields and depth stay,
// which lets ApplyPictureGroup keep a missing file's name.
void ctlKiroBitmap::ClearPicture(int index) {
    Picture& pic = m_pic[index];
    pic.image = QImage();
    pic.pixels = QSize();
    update();
}

bool ctlKiroBitmap::OtherPictureSize(int index, int& width, int& height) const {
    // 1 - index selects the other picture: 0 gives 1 and 1 gives 0.
    const Picture& other = m_pic[1 - index];
    // A picture kept by name whose file is missing has no size to compare
    // with, so it holds the new one to nothing.
    if (other.file.isEmpty() || other.image.isNull()) return false;
    width = other.pixels.width();
    height = other.pixels.height();
    return true;
}

bool ctlKiroBitmap::LoadBitmapPicture(int index, const QString& file) {
    // The checks run in order: empty, missing, undecodable (silent), too large, size mismatch. No
    // state changes until every check passes.
    if (file.isEmpty()) {
        ClearPicture(index);
        return true;
    }
    if (!PictureFileExists(file)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
        return false;
    }
    const std::optional<pictures::DevicePicture> picture = pictures::LoadDevicePicture(file);
    if (!picture) return false;
    const double w = picture->width;
    const double h = picture->height;
    if (!picture->FitsScreen()) {
        plat::MsgBox(plat::LoadResString(kMessageTooLarge), KiroName());
        return false;
    }
    // Sizes are rounded half to even before comparison, so 12.5 becomes 12 and 13.5 becomes 14.
    const int roundedW = static_cast<int>(RoundHalfEven(w));
    const int roundedH = static_cast<int>(RoundHalfEven(h));
    int otherW = 0, otherH = 0;
    // The first picture loaded has nothing to match. For example, with picture 1 at 20x10, a 20x11
    // picture 2 is refused with the same-size message.
    if (OtherPictureSize(index, otherW, otherH) && (roundedW != otherW || roundedH != otherH)) {
        plat::MsgBox(plat::LoadResString(kMessageBothSameSize), KiroName());
        return false;
    }
    Picture& pic = m_pic[index];
    pic.image = picture->image;
    // imageSize is scaled for drawing on screen, while pixels keeps the device size used for
    // comparisons and resizing.
    pic.imageSize = QSizeF(Scale() * w, Scale() * h);
    pic.pixels = QSize(roundedW, roundedH);
    update();
    // The object's size follows every picture that loads.
    RaiseResized(roundedW, roundedH);
    RaisePicChanged();
    return true;
}

// which is 1 or 2 and maps to picture index 0 or 1.
void ctlKiroBitmap::SetBitmapCommand(int which) {
    plat::FileDialogRequest request;
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    const QString path = plat::FileDialog(request);
    // Cancelling the dialog removes the picture.
    if (!path.isEmpty()) plat::SetWorkingFolderFromFile(path);
    SetBitmapFile(which - 1, path);
    RaisePicChanged();
}

void ctlKiroBitmap::RemoveBitmapCommand(int which) {
    SetBitmapFile(which - 1, QString());
    RaisePicChanged();
}

QStringList ctlKiroBitmap::PropertiesMenuItems() const {
    return {QStringLiteral("Set Bitmap 1"), QStringLiteral("Set Bitmap 2"), QStringLiteral("Remove Bitmap 1"),
            QStringLiteral("Remove Bitmap 2")};
}

// Menu indices follow the order of PropertiesMenuItems; any other index does nothing.
void ctlKiroBitmap::PropertiesMenuChosen(int index) {
    switch (index) {
        case 0: return SetBitmapCommand(1);
        case 1: return SetBitmapCommand(2);
        case 2: return RemoveBitmapCommand(1);
        case 3: return RemoveBitmapCommand(2);
        default: return;
    }
}

// Fills the control white, then draws only picture 1 from the top-left corner at its scaled size,
// clipped to the control.
void ctlKiroBitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, Qt::white);
    const Picture& pic = m_pic[0];
    if (!pic.image.isNull()) painter->drawImage(QRectF(QPointF(0, 0), pic.imageSize), pic.image);
    painter->restore();
}

// --- property list --------------------------------------------------------------------

void ctlKiroBitmap::GetPropertyList(PropertyList& list) {
    // Builds 11 rows of 3 columns, numbered from 1. The EditChoice rows 4, 5, 6, 7, 10 and 11
    // match the choice table built in InitBitmapChoiceLists.
    const QString depthCaption = PropertyCaption(123);
    list.Redim(3, 11);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(1101), EditChoice, m_styleWord);
    list.SetRow(5, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(6, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(7, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(8, PropertyCaption(1103), EditButton, false);
    list.SetRow(9, PropertyCaption(1102), EditButton, false);
    // Any depth other than 2 is shown as "4 Bit".
    list.SetRow(10, depthCaption + QStringLiteral(" 1"), EditChoice, m_pic[0].depth == 2 ? kDepthTwo : kDepthFour);
    list.SetRow(11, depthCaption + QStringLiteral(" 2"), EditChoice, m_pic[1].depth == 2 ? kDepthTwo : kDepthFour);
}

bool ctlKiroBitmap::SetPropertyList(PropertyList& list) {
    // A list of the wrong shape is refused before anything changes.
    if (!HasShape(list, 11)) return false;
    // When a button row is pressed, the file dialog opens and the method returns before any other
    // row is applied.
    switch (PressedButtonRow(list, {8, 9})) {
        case 8: SetBitmapCommand(2); return true;
        case 9: SetBitmapCommand(1); return true;
        default: break;
    }
    ApplyNameRow(list, 1);
    // The position is saved first so a move can be detected. After a move, FitToPicture resizes
    // the object back to its picture size.
    const QPoint position(KiroBoundsX(), KiroBoundsY());
    ApplyPositionRows(list, 2, 3);
    if (position != QPoint(KiroBoundsX(), KiroBoundsY())) FitToPicture();
    // Rows 5, 7 and 6 are applied in that order: enable, active, visible.
    SetKiroBitmapStyle(BitmapStyleFromText(ValueText(list.Value(4))));
    SetKiroEnable(StringToBoolean(ValueText(list.Value(5))));
    SetKiroActive(StringToBoolean(ValueText(list.Value(7))));
    SetKiroVisible(StringToBoolean(ValueText(list.Value(6))));
    SetDepth(0, ValueText(list.Value(10)) == kDepthTwo ? 2 : 4);
    SetDepth(1, ValueText(list.Value(11)) == kDepthTwo ? 2 : 4);
    return true;
}

std::optional<QSize> ctlKiroBitmap::PictureSize() const {
    // Scans picture 1 and then picture 2. For example, if only picture 2 is loaded, its size is
    // returned; if neither is loaded, the result is nullopt.
    for (const Picture& pic : m_pic)
        if (!pic.image.isNull()) return pic.pixels;
    return std::nullopt;
}

void ctlKiroBitmap::FitToPicture() {
    const std::optional<QSize> size = PictureSize();
    // RaiseResized fires only when the picture size differs from the object's current size.
    if (size && *size != QSize(KiroWidth(), KiroHeight())) RaiseResized(size->width(), size->height());
}

// --- resource block ----------------------------------------------------------------------

void ctlKiroBitmap::AppendPictureGroup(QStringList& lines, int index) {
    Picture& pic = m_pic[index];
    // Trims the stored name in place, so the object itself loses the surrounding spaces.
    TrimSpaces(pic.file);
    // A picture with no file name writes only the no-bitmap comment line instead of a picture
    // group.
    if (pic.file.isEmpty()) {
        AppendToStringArray(lines, res::kCommentNoBitmap);
        return;
    }
    res::AppendPicture(lines, QStringLiteral("BITMAP%1_BITMAP").arg(index + 1), pic.x, pic.y, pic.width, pic.height,
                       pic.depth, GetPathPart(pic.file, 4), PictureFileExists(pic.file));
}

// Writes the frame start, head, style group 3, picture groups 4 and 5, flag group 6 and the end
// line, in that order.
bool ctlKiroBitmap::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, QStringLiteral("BITMAP"), KiroName(), KiroObjectID(), QStringLiteral("BITMAP"));
    res::AppendHeadB(sResText, KiroRelatedTableID(), KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());
    AppendToStringArray(sResText, res::GroupMarker(3));
    AppendToStringArray(sResText, QStringLiteral("//BITMAP_STYLE_0,BITMAP_STYLE_1,BITMAP_STYLE_2"));
    AppendToStringArray(sResText, QStringLiteral("(B)BITMAP_STYLE=") + m_styleWord);
    AppendToStringArray(sResText, res::GroupMarker(4));
    AppendPictureGroup(sResText, 0);
    AppendToStringArray(sResText, res::GroupMarker(5));
    AppendPictureGroup(sResText, 1);
    AppendToStringArray(sResText, res::GroupMarker(6));
    AppendToStringArray(sResText, res::kHintFlags);
    AppendToStringArray(sResText, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ENABLE=") + m_enableWord);
    AppendToStringArray(sResText, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ACTIVE=") + m_activeWord);
    AppendToStringArray(sResText, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_VISIBLE=") + KiroVisibleWord());
    AppendToStringArray(sResText, res::EndLine(QStringLiteral("BITMAP")));
    return true;
}

bool ctlKiroBitmap::ApplyPictureGroup(int index, const QVariant& group) {
    // Items 0 to 3 are x, y, width and height, and item 4 is the file name. Any of the first four
    // that is not a number fails the group before anything is set.
    const QVariantList items = group.toList();
    const auto x = ResNumber(items.at(0));
    const auto y = ResNumber(items.at(1));
    const auto w = ResNumber(items.at(2));
    const auto h = ResNumber(items.at(3));
    if (!x || !y || !w || !h) return false;
    // The geometry setters refuse out-of-range values with a message, but reading still goes on to
    // the file.
    SetPictureX(index, *x);
    SetPictureY(index, *y);
    if (index == 0) {
        SetKiroBitmap1Width(*w);
        SetKiroBitmap1Height(*h);
    } else {
        SetKiroBitmap2Width(*w);
        SetKiroBitmap2Height(*h);
    }
    const QString file = items.at(4).toString();
    if (!file.isEmpty() && !PictureFileExists(file)) {
        // A picture missing on opening keeps its name, so that saving again
        // still names it; the object keeps the size the file gives.
        plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
        ClearPicture(index);
        m_pic[index].file = file;
        return true;
    }
    // An empty name clears the picture. An existing file goes through the full checks of
    // SetBitmapFile, including the same-size rule against picture 1.
    SetBitmapFile(index, file);
    return true;
}

bool ctlKiroBitmap::SetFromResText(const QVariantList& vResText) {
    // The shape is checked before any change. A failure after ApplyResFrame leaves the earlier
    // steps applied.
    if (!HasResFrame(vResText, 7) || !IsGroup(vResText.at(3), 4) || !IsGroup(vResText.at(4), 4) ||
        !IsGroup(vResText.at(5), 2))
        return false;
    if (!ApplyResFrame(vResText, kErrorTitle)) return false;
    // The style word sits at index 2, and the flags group at index 5 holds enable, active and
    // visible in that order.
    SetKiroBitmapStyle(BitmapStyleFromText(vResText.at(2).toString()));
    if (!ApplyPictureGroup(0, vResText.at(3)) || !ApplyPictureGroup(1, vResText.at(4))) {
        ShowResError(kErrorTitle);
        return false;
    }
    const QVariantList flags = vResText.at(5).toList();
    SetKiroEnable(StringToBoolean(flags.at(0).toString()));
    SetKiroActive(StringToBoolean(flags.at(1).toString()));
    SetKiroVisible(StringToBoolean(flags.at(2).toString()));
    // The depths sit at indices 6 and 7. If either is not a number, the whole read fails.
    const auto depth1 = ResNumber(vResText.at(6));
    const auto depth2 = ResNumber(vResText.at(7));
    if (!depth1 || !depth2) {
        ShowResError(kErrorTitle);
        return false;
    }
    // Only 2 and 4 are taken; 0 (no picture group) and anything else keep the depth.
    SetDepth(0, *depth1 == 2 || *depth1 == 4 ? static_cast<int>(*depth1) : 0);
    SetDepth(1, *depth2 == 2 || *depth2 == 4 ? static_cast<int>(*depth2) : 0);
    // Reported only after both pictures are loaded, so the holder sees the final bounds.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    return true;
}

// --- the copy routine -------------------------------------------------------------------------

bool CopyBitmapProperties(const ctlKiroBitmap& source, ctlKiroBitmap& target) {
    // Target setters run with their own range checks. Width and height are set before the picture
    // groups are carried.
    target.SetKiroBoundsX(source.KiroBoundsX());
    target.SetKiroBoundsY(source.KiroBoundsY());
    target.SetKiroBitmapStyle(source.KiroBitmapStyle());
    target.SetKiroRelatedTableID(source.KiroRelatedTableID());
    target.SetKiroEnable(source.KiroEnable());
    target.SetKiroActive(source.KiroActive());
    target.SetKiroVisible(source.KiroVisible());
    target.SetKiroWidth(source.KiroWidth());
    target.SetKiroHeight(source.KiroHeight());
    // Two pictures of one size never meet the target's own of another size.
    target.CarryPictureGroups(source);
    target.ParentForm = source.ParentForm;
    return true;
}

// --- choice lists ---------------------------------------------------------------------------

void InitBitmapChoiceLists() {
    // Entries are indexed by property row. Rows 4, 5, 6, 7, 10 and 11 receive the words their
    // EditChoice cells offer.
    PossiblePropertyList table = NewChoiceTable(11);
    table[4] = WordList{QStringLiteral("BITMAP_STYLE_0"), QStringLiteral("BITMAP_STYLE_1")};
    table[5] = FlagWords();
    table[6] = FlagWords();
    table[7] = FlagWords();
    table[10] = DepthWords();
    table[11] = DepthWords();
    ChoiceListTable(ObjType::Bitmap) = table;
}
