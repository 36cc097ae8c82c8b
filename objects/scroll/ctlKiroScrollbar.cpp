/*
 * Implements the scrollbar's text conversions for orientation and style, its coupled range
 * setters, the rule linking style and orientation, and the loading of its arrow pictures. The
 * minimum, maximum and current value are checked against one another and against 16-bit limits;
 * moving a bound recomputes the line count and pulls the current value back inside. Reading the
 * style repairs an orientation the style cannot take, and reports the change through a replaceable
 * log sink. An arrow picture comes from the properties menu through SetBitmapCommand, or from a
 * setter, into SetArrowFile, which checks the name and that the file exists. LoadBitmapPicture
 * then sizes the image from the scale and stores its whole-pixel size.
 */
#include "objects/scroll/ctlKiroScrollbar.h"

#include <cstdint>

#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

// Message numbers, looked up in the string table by plat::LoadResString.
constexpr int kMessageNotFound = 5008;
constexpr int kMessageTooLarge = 5007;
constexpr int kMessageInvalidMin = 5014;
constexpr int kMessageInvalidMax = 5015;
constexpr int kMessageInvalidValue = 5016;
// Styles run from 0 to kStyles - 1; the style text functions depend on this count.
constexpr int kStyles = 4;

std::function<void(const QString&)>& LogLineSink() {
    // One function object shared by all scrollbars; it stays empty until SetLogLineSink installs
    // one.
    static std::function<void(const QString&)> sink;
    return sink;
}

// The log window's AddLogLine: it keeps nothing.
void AddLogLine(const QString& line) {
    // With no sink installed, the line is dropped.
    if (LogLineSink()) LogLineSink()(line);
}

// Checked on the long long argument before it is narrowed to int, so 40000 is refused rather than
// wrapped.
bool FitsInt16(long long value) { return value >= INT16_MIN && value <= INT16_MAX; }

// index is 0-based: 0 gives "KiroBitmap1", which names the arrow's File property in messages.
QString ArrowName(int index) { return QStringLiteral("KiroBitmap") + QString::number(index + 1); }

}  // namespace

// --- module functions -----------------------------------------------------------

int ScrollbarTypeFromText(const QString& word) {
    if (word == QLatin1String("VERTICAL")) return 1;
    return 0;
}

QString ScrollbarTypeToText(long long code) {
    if (code == 0) return QStringLiteral("HORIZONTAL");
    if (code == 1) return QStringLiteral("VERTICAL");
    return QString();
}

int ScrollbarStyleFromText(const QString& word) {
    // Each generated style word is compared in turn; an unknown word, "" included, falls back to
    // style 0.
    const QString upper = word.toUpper();
    for (int style = 0; style < kStyles; ++style) {
        if (upper == ScrollbarStyleToText(style)) return style;
    }
    return 0;
}

QString ScrollbarStyleToText(long long code) {
    if (code < 0 || code >= kStyles) return QString();
    return QStringLiteral("SCROLLBAR_STYLE_") + QString::number(code);
}

bool IsScrollbarTypeSupported(long long style, long long orientation) {
    // Style 0 refuses only orientation 0, and styles 1 to 3 refuse only orientation 1: style 2
    // with orientation 0 passes, style 0 with orientation 0 does not.
    if (style == 0) return orientation != 0;
    if (style >= 1 && style <= 3) return orientation != 1;
    return true;
}

// Replaces the shared sink; an empty function turns logging off.
void ctlKiroScrollbar::SetLogLineSink(std::function<void(const QString&)> sink) { LogLineSink() = std::move(sink); }

// --- life ---------------------------------------------------------------------------

ctlKiroScrollbar::ctlKiroScrollbar(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The control's own size, until its holder gives it the template's.
    StorePCSize(3855, 810);
    // The first values go through the setters in this order, so that each
    // check, coupling and redraw runs: the first redraw comes with the style,
    // which turns the still empty orientation to VERTICAL.
    SetPCTwipsToOrvelPixels(36.59);
    SetKiroObjectID(0);
    SetKiroBoundsX(0);
    SetKiroBoundsY(0);
    SetKiroWidth(24);
    SetKiroHeight(12);
    SetKiroRelatedTableID(65535);
    SetKiroText(QStringLiteral("Scrollbar Text"));
    SetKiroActive(true);
    SetKiroEnable(true);
    SetKiroVisible(true);
    SetKiroScrollbarStyle(0);
    // Max is set before min because each bound is checked against the other: with both still 0, a
    // max of 10 passes and gives 11 lines, and a min of 0 then keeps them.
    SetKiroScrollbarMax(10);
    SetKiroScrollbarMin(0);
    SetKiroCurrentValue(0);
    SetKiroPageSize(1);
    SetKiroNumLines(11);
    // Type 1 (VERTICAL) suits style 0, so the style rule leaves it as it is.
    SetKiroScrollbarType(1);
    for (int index = 0; index < 2; ++index) {
        // The size is given directly first, so each arrow has one before any picture exists;
        // SetArrowFile with "" then clears the image but keeps this size.
        m_arrow[index].imageSize = QSizeF(kFirstImageSide, kFirstImageSide);
        SetArrowX(index, 0);
        SetArrowY(index, 0);
        SetArrowWidth(index, 10);
        SetArrowHeight(index, 10);
        SetArrowFile(index, QString());
    }
    // Only 2 and 4 are taken as depths.
    SetArrowDepth(0, 4);
    SetArrowDepth(1, 4);
}

int ctlKiroScrollbar::KiroObjectType() const { return KiroType::SCROLLBAR; }
int ctlKiroScrollbar::ObjectTypeCode() const { return ObjType::Scrollbar; }

// --- text and flags -------------------------------------------------------------------

void ctlKiroScrollbar::SetKiroText(const QString& text) {
    if (!res::IsWritableValue(text)) {
        ShowInvalidValue(QStringLiteral("KiroText"));
        return;
    }
    m_text = text;
}

// The flags are kept as words for the property list and the resource text; the bool accessors
// convert them on every call.
bool ctlKiroScrollbar::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroScrollbar::SetKiroActive(bool active) { m_activeWord = BooleanToString(active); }
bool ctlKiroScrollbar::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroScrollbar::SetKiroEnable(bool enable) { m_enableWord = BooleanToString(enable); }

// --- the coupled range ----------------------------------------------------------------

void ctlKiroScrollbar::SetKiroScrollbarMax(long long value) {
    // The number of lines must fit its 16-bit field as well.
    if (value < m_min || !FitsInt16(value) || value - m_min + 1 > INT16_MAX) {
        // A refusal shows the invalid-maximum message and changes nothing.
        plat::MsgBox(plat::LoadResString(kMessageInvalidMax));
        return;
    }
    // Example: with a min of -5, a max of 32762 would give 32768 lines and is refused; 32761 gives
    // 32767 lines and passes.
    m_max = static_cast<int>(value);
    // The line count follows max - min + 1, so min 0 and max 10 give 11.
    SetKiroNumLines(value - m_min + 1);
    // Lowering the max below the current value pulls the current value down to it: current 8 with
    // a new max of 5 becomes 5, and the setter's own check passes.
    if (m_current > value) SetKiroCurrentValue(value);
    Redraw();
}

void ctlKiroScrollbar::SetKiroScrollbarMin(long long value) {
    // These are the maximum's checks mirrored: the min may not pass the max, and the line count
    // may not overflow.
    if (value > m_max || !FitsInt16(value) || m_max - value + 1 > INT16_MAX) {
        plat::MsgBox(plat::LoadResString(kMessageInvalidMin));
        return;
    }
    m_min = static_cast<int>(value);
    SetKiroNumLines(m_max - value + 1);
    // Raising the min above the current value pulls the current value up to the new min.
    if (m_current < value) SetKiroCurrentValue(value);
    Redraw();
}

void ctlKiroScrollbar::SetKiroCurrentValue(long long value) {
    // The value must already lie between min and max, so moving it outside the old range means
    // setting the bounds first.
    if (value > m_max || value < m_min) {
        plat::MsgBox(plat::LoadResString(kMessageInvalidValue));
        return;
    }
    m_current = static_cast<int>(value);
    Redraw();
}

void ctlKiroScrollbar::SetKiroPageSize(long long value) {
    if (!FitsInt16(value)) {
        ShowInvalidValue(QStringLiteral("KiroPageSize"));
        return;
    }
    // The page size is not checked against the range; any 16-bit value, negative ones included, is
    // stored.
    m_pageSize = static_cast<int>(value);
    Redraw();
}

void ctlKiroScrollbar::SetKiroNumLines(long long value) {
    if (!FitsInt16(value)) {
        ShowInvalidValue(QStringLiteral("KiroNumLines"));
        return;
    }
    // No redraw here: the count is only a stored value, which the bound setters recompute.
    m_numLines = static_cast<int>(value);
}

// --- orientation and style --------------------------------------------------------------

int ctlKiroScrollbar::KiroScrollbarStyle() {
    // Both words are parsed on each call; an empty or unknown style word counts as style 0.
    const int style = ScrollbarStyleFromText(m_styleWord);
    const int orientation = KiroScrollbarType();
    if (IsScrollbarTypeSupported(style, orientation)) return style;
    // The orientation gives way, never the style.
    SetKiroScrollbarType(orientation == 0 ? 1 : 0);
    // Only a scrollbar with a name writes a log line.
    if (!KiroName().isEmpty())
        AddLogLine(KiroName() + QStringLiteral(": Changed scrollbar orientation to ") + m_orientationWord +
                   QStringLiteral(".  Since other orientation not supported"));
    return style;
}

void ctlKiroScrollbar::SetKiroScrollbarType(long long orientation) {
    // An unknown code stores "", which reads back as 0 (HORIZONTAL).
    m_orientationWord = ScrollbarTypeToText(orientation);
    // Called for its effect: the style rule may replace the word just stored.
    KiroScrollbarStyle();
    Redraw();
}

void ctlKiroScrollbar::SetKiroScrollbarStyle(long long style) {
    // Setting the style does not repair the orientation by itself; the repair happens at the next
    // KiroScrollbarStyle() read.
    m_styleWord = ScrollbarStyleToText(style);
    Redraw();
}

// --- arrow pictures ---------------------------------------------------------------------

void ctlKiroScrollbar::SetArrowWidth(int index, long long width) {
    // Widths and heights are taken from 0 to 160 and positions from 0 to 159; a refusal keeps the
    // old value.
    if (width < 0 || width > 160) return ShowInvalidValue();
    m_arrow[index].width = static_cast<int>(width);
}

void ctlKiroScrollbar::SetArrowHeight(int index, long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_arrow[index].height = static_cast<int>(height);
}

void ctlKiroScrollbar::SetArrowX(int index, long long x) {
    if (x < 0 || x > 159) return ShowInvalidValue();
    m_arrow[index].x = static_cast<int>(x);
}

void ctlKiroScrollbar::SetArrowY(int index, long long y) {
    if (y < 0 || y > 159) return ShowInvalidValue();
    m_arrow[index].y = static_cast<int>(y);
}

void ctlKiroScrollbar::SetArrowDepth(int index, long long depth) {
    // Any other depth is ignored without a message.
    if (depth == 2 || depth == 4) m_arrow[index].depth = static_cast<int>(depth);
}

void ctlKiroScrollbar::SetArrowFile(int index, const QString& file) {
    // The name is checked first, then that the file exists (skipped for "", which clears), then
    // the picture is loaded; any failure leaves both the name and the picture unchanged.
    if (!pictures::IsWritablePictureName(file)) {
        ShowInvalidValue(ArrowName(index) + QStringLiteral("File"));
        return;
    }
    if (!file.isEmpty() && !pictures::PictureFileExists(file)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound));
        return;
    }
    // LoadBitmapPicture counts arrows from 1, hence index + 1.
    if (!LoadBitmapPicture(index + 1, file)) return;
    m_arrow[index].file = file;
    Redraw();
}

bool ctlKiroScrollbar::LoadBitmapPicture(int index, const QString& file) {
    // Here index is 1 or 2, unlike the 0-based arrow setters; any other value fails.
    if (index != 1 && index != 2) return false;
    Arrow& arrow = m_arrow[index - 1];
    if (file.isEmpty()) {
        // The image keeps its size; it only shows nothing.
        arrow.image = QImage();
        update();
        return true;
    }
    const std::optional<pictures::DevicePicture> picture = pictures::LoadDevicePicture(file);
    if (!picture) {
        plat::MsgBox(QStringLiteral("Error setting bitmap"), QStringLiteral("Set Bitmap"));
        return false;
    }
    if (!picture->FitsScreen()) {
        plat::MsgBox(plat::LoadResString(kMessageTooLarge));
        return false;
    }
    // The image is sized unrounded; the members take whole pixels.
    arrow.imageSize = QSizeF(Scale() * picture->width, Scale() * picture->height);
    arrow.image = picture->image;
    update();
    // RoundHalfEven sends 2.5 to 2 and 3.5 to 4 before the range-checked setters store the values.
    SetArrowHeight(index - 1, RoundHalfEven(picture->height));
    SetArrowWidth(index - 1, RoundHalfEven(picture->width));
    // Reads back the stored width, which is still the old one if the setter refused the new one.
    const int width = arrow.width;
    // Style 0 stands upright between its arrows: it asks to be as wide as one.
    if (KiroScrollbarStyle() == 0 && width > KiroWidth()) RaiseResized(width, KiroHeight());
    // Raised on every successful load of a file, after any resize notice.
    RaisePicChanged();
    return true;
}

void ctlKiroScrollbar::SetBitmapCommand(int which) {
    // which counts from 1; any other value does nothing.
    if (which != 1 && which != 2) return;
    plat::FileDialogRequest request;
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    const QString path = plat::FileDialog(request);
    // An empty path clears the arrow's picture. RaisePicChanged is raised here because the
    // clearing branch of LoadBitmapPicture does not raise it.
    if (path.isEmpty()) {
        // Cancelling removes the arrow's picture.
        SetArrowFile(which - 1, QString());
        RaisePicChanged();
        return;
    }
    // The working folder follows the chosen file before that file is loaded.
    plat::SetWorkingFolderFromFile(path);
    SetArrowFile(which - 1, path);
}

QStringList ctlKiroScrollbar::PropertiesMenuItems() const {
    // The order matches PropertiesMenuChosen: menu index 0 is arrow 1 and index 1 is arrow 2.
    return {QStringLiteral("Set Up/Left Bitmap"), QStringLiteral("Set Down/Right Bitmap")};
}

void ctlKiroScrollbar::PropertiesMenuChosen(int index) {
    // Turns the 0-based menu index into the command's 1-based number.
    if (index == 0 || index == 1) SetBitmapCommand(index + 1);
}

QRectF ctlKiroScrollbar::ArrowImageRect(int which) const {
    // Arrow 1 sits at the origin and arrow 2 where the last layout placed it; which must be 1 or
    // 2, as it indexes m_arrow[which - 1].
    const QPointF at = which == 1 ? QPointF(0, 0) : m_parts.arrow2Pos;
    return QRectF(at, m_arrow[which - 1].imageSize);
}
