// The form's members, its look in each style, its form bitmap and its
// "Set Properties" menu.
#include "objects/common/ctlKiroForm.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {
constexpr int kMessageBitmapNotFound = 5008;
constexpr int kMessageNotShortPath = 5013;
constexpr double kHimetricPerDevicePixel = 26.5;
const QColor kFormBackColor(0xDE, 0xFC, 0xD1);

// The resource file carries the picture's name alone, on a single-byte line.
bool IsWritableBitmapPath(const QString& path) { return pictures::IsWritablePictureName(path); }

}  // namespace

ctlKiroForm::ctlKiroForm(QGraphicsItem* parent) : ctlKiroObject(parent) {
    StoreWidth(160);
    StoreHeight(160);
    StorePCSize(Scale() * 160, Scale() * 160);
    m_bitmap.x = 3;
    m_bitmap.y = 3;
    m_bitmap.height = 12;
    m_parts.titleCaption = m_title;
    LayoutParts();
}

ctlKiroForm::~ctlKiroForm() = default;

int ctlKiroForm::KiroObjectType() const { return KiroType::FORM; }

int ctlKiroForm::ObjectTypeCode() const { return ObjType::Form; }

QString ctlKiroForm::PlaceholderBitmapFile() { return QStringLiteral("FORM.BMP"); }

// --- members -----------------------------------------------------------------

void ctlKiroForm::SetKiroName(const QString& name) {
    QString trimmed = name;
    TrimSpaces(trimmed);
    if (trimmed.isEmpty()) {
        plat::MsgBox(QStringLiteral("Invalid name"), QStringLiteral("KiroName"));
        return;
    }
    ctlKiroObject::SetKiroName(trimmed);
}

int ctlKiroForm::KiroFormStyle() const { return FormStyleFromText(m_styleWord); }

void ctlKiroForm::SetKiroFormStyle(int style) {
    m_styleWord = FormStyleToText(style);
    OnPCResize();
    update();
}

void ctlKiroForm::SetKiroFormTitle(const QString& title) {
    if (!res::IsWritableValue(title)) {
        ShowInvalidValue(QStringLiteral("KiroFormTitle"));
        return;
    }
    m_title = title;
    if (m_parts.titleCaption != title) {
        // The title label sizes itself to a new text until the next redraw.
        m_parts.titleCaption = title;
        const QFontMetricsF metrics(TitleFont());
        m_parts.titleLabel.setSize(QSizeF(metrics.horizontalAdvance(title), metrics.height()));
    }
    update();
}

void ctlKiroForm::SetKiroFocusedObject(const QString& name) {
    if (!name.isEmpty() && !IsEmbeddedObjectName(name)) {
        ShowInvalidValue();
        return;
    }
    m_focusedObject = name;
}

bool ctlKiroForm::SetFocusedObjectByName(const QString& name) {
    if (!name.isEmpty() && !IsEmbeddedObjectName(name)) return false;
    m_focusedObject = name;
    return true;
}

void ctlKiroForm::SetKiroBitmapX(long long x) {
    if (x < 0 || x > 159) return ShowInvalidValue();
    m_bitmap.x = static_cast<int>(x);
}

void ctlKiroForm::SetKiroBitmapY(long long y) {
    if (y < 0 || y > 159) return ShowInvalidValue();
    m_bitmap.y = static_cast<int>(y);
}

void ctlKiroForm::SetKiroBitmapWidth(long long width) {
    if (width < 0 || width > 160) return ShowInvalidValue();
    m_bitmap.width = static_cast<int>(width);
}

void ctlKiroForm::SetKiroBitmapHeight(long long height) {
    if (height < 0 || height > 160) return ShowInvalidValue();
    m_bitmap.height = static_cast<int>(height);
}

void ctlKiroForm::SetKiroBitmapDepth(int depth) {
    if (depth == 2 || depth == 4) m_bitmap.depth = depth;
}

// --- the form bitmap -----------------------------------------------------------

void ctlKiroForm::SetKiroBitmapFile(const QString& path) {
    if (path.isEmpty()) {
        m_bitmap.file.clear();
        m_bitmap.image = QImage();
        update();
        return;
    }
    if (!IsWritableBitmapPath(path)) {
        ShowInvalidValue(QStringLiteral("KiroBitmapFile"));
        return;
    }
    if (!QFileInfo::exists(plat::ResolveInWorkingFolder(path))) {
        plat::MsgBox(plat::LoadResString(kMessageBitmapNotFound));
        return;
    }
    if (!LoadFormBitmap(path)) return;
    m_bitmap.file = path;
    RaisePicChanged();
}

// Checks and loads the picture at path and shows it at its own size; the
// caller stores the path and reports the change.
bool ctlKiroForm::LoadFormBitmap(const QString& path) {
    // The path is judged as it will be written: a bare name from a resource
    // file is checked by its own name, a chosen path with all its folders.
    if (plat::GetShortPath(path) != path) {
        plat::MsgBox(plat::LoadResString(kMessageNotShortPath), QStringLiteral("Couldn't set bitmap"));
        return false;
    }
    const plat::Picture picture = plat::LoadPicture(plat::ResolveInWorkingFolder(path));
    if (picture.IsNull()) return false;
    m_bitmap.imageSize = QSizeF(Scale() * (picture.widthHimetric / kHimetricPerDevicePixel),
                                Scale() * (picture.heightHimetric / kHimetricPerDevicePixel));
    m_parts.bitmap.setSize(m_bitmap.imageSize);
    m_bitmap.image = picture.image;
    update();
    return true;
}

// The bitmap named in a resource file goes through the setter, with its
// checks and messages. The placeholder written for "no bitmap" means none
// unless such a file really exists. A file that is missing keeps its name
// (after "Bitmap not found"), so that saving the design writes it again
// instead of losing it; a name the setter refuses for any other reason (not
// its own 8.3 form, not a picture) leaves the form as it was.
void ctlKiroForm::ApplyBitmapFileFromFile(const QString& file) {
    const bool exists = !file.isEmpty() && QFileInfo::exists(plat::ResolveInWorkingFolder(file));
    if (file == PlaceholderBitmapFile() && !exists) {
        SetKiroBitmapFile(QString());
        return;
    }
    SetKiroBitmapFile(file);
    if (!exists && !file.isEmpty() && IsWritableBitmapPath(file) && m_bitmap.file != file) {
        m_bitmap.file = file;
        m_bitmap.image = QImage();
        update();
    }
}

void ctlKiroForm::SetFormBitmapCommand() {
    plat::FileDialogRequest request;
    request.title = QStringLiteral("Select Form Bitmap");
    request.defaultExt = QStringLiteral("*.bmp");
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    const QString path = plat::FileDialog(request);
    if (path.isEmpty()) {
        SetKiroBitmapFile(QString());
        return;
    }
    plat::SetWorkingFolderFromFile(path);
    SetKiroBitmapFile(path);
}

void ctlKiroForm::RemoveFormBitmapCommand() {
    SetKiroBitmapFile(QString());
    RaisePicChanged();
}

QStringList ctlKiroForm::PropertiesMenuItems() const {
    return {QStringLiteral("Set Form Bitmap..."), QStringLiteral("Remove Form Bitmap")};
}

void ctlKiroForm::PropertiesMenuChosen(int index) {
    if (index == 0)
        SetFormBitmapCommand();
    else if (index == 1)
        RemoveFormBitmapCommand();
}

// Moves over the title and the form bitmap leave the pointer alone.
bool ctlKiroForm::ResetsPointerAt(const QPointF& pos) const {
    if (m_parts.titleVisible && m_parts.titleLabel.contains(pos)) return false;
    if (m_parts.bitmapVisible && m_parts.bitmap.contains(pos)) return false;
    return true;
}

// --- drawing -------------------------------------------------------------------

void ctlKiroForm::LayoutParts() {
    if (KiroFormStyle() == FormStyle::BACKGROUND)
        DrawBackgroundForm();
    else
        DrawFramedForm();
}

void ctlKiroForm::DrawFramedForm() {
    SetAllowRedraw(false);
    DrawFrameLines(true);
    DrawTitleBar(true);
    SetAllowRedraw(true);
}

void ctlKiroForm::DrawBackgroundForm() {
    SetAllowRedraw(false);
    DrawTitleBar(false);
    DrawFrameLines(false);
    SetAllowRedraw(true);
}

// The frame lines stand a few twips inside the form's edges.
void ctlKiroForm::DrawFrameLines(bool visible) {
    if (visible) {
        const double w = PCWidth(), h = PCHeight();
        m_parts.lnLeft = QLineF(5, 5, 5, h - 5);
        m_parts.lnTop = QLineF(10, 10, w - 10, 10);
        m_parts.lnRight = QLineF(w - 10, 10, w - 10, h - 10);
        m_parts.lnBottom = QLineF(10, h - 10, w - 10, h - 10);
    }
    m_parts.linesVisible = visible;
}

void ctlKiroForm::DrawTitleBar(bool visible) {
    const int style = KiroFormStyle();
    if (visible) {
        const double s = Scale(), w = PCWidth();
        const double bw = m_bitmap.width * s, bh = m_bitmap.height * s;
        double labelLeft = 0;
        if (style == FormStyle::BITMAP_DIALOG) {
            m_parts.titleBar = QRectF(0, 0, w, 27 * s);
            m_parts.bitmap = QRectF(5 * s, 3 * s, bw, bh);
            labelLeft = bw + 7 * s;
            m_parts.titleLabel = QRectF(labelLeft, 3 * s, std::max(0.0, w - labelLeft), 8 * s);
            m_parts.titleCentred = false;
        } else if (style == FormStyle::NON_BITMAP_DIALOG) {
            m_parts.titleBar = QRectF(0, 0, w, 17 * s);
            m_parts.titleLabel = QRectF(0, 4 * s, w, 8 * s);
            m_parts.titleCentred = true;
        } else {
            m_parts.titleBar = QRectF(0, 0, w, 16 * s);
            m_parts.bitmap = QRectF(2 * s, 2 * s, bw, bh);
            labelLeft = bw + 5 * s;
            m_parts.titleLabel = QRectF(labelLeft, 4 * s, std::max(0.0, w - labelLeft), 8 * s);
            m_parts.titleCentred = false;
        }
        m_parts.titleCaption = m_title;
    }
    m_parts.titleBarVisible = visible;
    m_parts.titleVisible = visible;
    m_parts.bitmapVisible = visible && style != FormStyle::NON_BITMAP_DIALOG;
}

// A bold sans face standing in for the device's small font, about eight
// device pixels high.
QFont ctlKiroForm::TitleFont() const {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(RoundHalfEven(6.8 * Scale()))));
    return font;
}

void ctlKiroForm::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->fillRect(boundingRect(), kFormBackColor);
    if (m_parts.titleBarVisible) {
        QPen border(Qt::black, 2);
        border.setCosmetic(true);
        painter->setPen(border);
        painter->setBrush(Qt::black);
        painter->drawRect(m_parts.titleBar);
    }
    if (m_parts.linesVisible) {
        QPen line(Qt::black, 1);
        line.setCosmetic(true);
        painter->setPen(line);
        painter->drawLines({m_parts.lnLeft, m_parts.lnTop, m_parts.lnRight, m_parts.lnBottom});
    }
    if (m_parts.bitmapVisible && !m_bitmap.image.isNull()) painter->drawImage(m_parts.bitmap, m_bitmap.image);
    if (m_parts.titleVisible && m_parts.titleLabel.width() > 0 && m_parts.titleLabel.height() > 0) {
        painter->fillRect(m_parts.titleLabel, Qt::black);
        painter->setClipRect(m_parts.titleLabel, Qt::IntersectClip);
        painter->setFont(TitleFont());
        painter->setPen(Qt::white);
        const Qt::Alignment align = (m_parts.titleCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        painter->drawText(m_parts.titleLabel, static_cast<int>(align) | Qt::TextSingleLine, m_parts.titleCaption);
    }
    painter->restore();
}
