// The field's members, its layout and preview, and its mouse.
#include "objects/text/ctlKiroField.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "objects/text/FieldText.h"
#include "objects/text/frmField.h"
#include "platform/Ui.h"

namespace {

constexpr double kUnusableWidth = 120;  // twips of the field that no text may take
constexpr double kLabelMargin = 40;     // a line label is this much narrower than the field
constexpr double kBorderInset = 10;
constexpr double kBorderPenWidth = 30;  // two screen pixels

// Device pixels: a line's height and the distance from one line to the next.
int LineHeightPixels(int fontCode) { return fontCode == 1 ? 12 : 10; }
int LineStepPixels(int fontCode) { return fontCode == 1 ? 11 : 9; }

}  // namespace

ctlKiroField::ctlKiroField(QGraphicsItem* parent) : ctlKiroObject(parent) {
    // The class's own size, before the holder's template values are applied.
    StorePCSize(24 * Scale(), 12 * Scale());
    LayoutFieldText();
}

int ctlKiroField::KiroObjectType() const { return KiroType::FIELD; }
int ctlKiroField::ObjectTypeCode() const { return ObjType::Field; }

// --- members --------------------------------------------------------------

void ctlKiroField::SetKiroText(const QString& text) {
    if (!FieldTextProblem(text).isEmpty()) {
        ShowInvalidValue(QStringLiteral("KiroText"));
        return;
    }
    m_text = text;
    if (m_maxNumChars < text.size()) SetKiroMaxNumChars(static_cast<int16_t>(text.size()));
    LayoutFieldText();
}

void ctlKiroField::SetKiroMaxNumChars(int16_t value) {
    if (value < 0) {
        ShowInvalidValue();
        return;
    }
    m_maxNumChars = std::max<int32_t>(value, static_cast<int32_t>(m_text.size()));
}

void ctlKiroField::SetKiroTopLineNum(int16_t value) {
    m_topLineNum = std::max<int32_t>(value, 0);
    LayoutFieldText();
}

int ctlKiroField::KiroFieldStyle() const { return FieldStyleFromText(m_styleWord); }

void ctlKiroField::SetKiroFieldStyle(int style) {
    m_styleWord = FieldStyleToText(style);
    LayoutFieldText();
}

int ctlKiroField::KiroFont() const { return StringToFont(m_fontWord); }

void ctlKiroField::SetKiroFont(int font) {
    if (font == 0 || font == 1) m_fontWord = FontToString(font);
    LayoutFieldText();
}

int ctlKiroField::KiroBackline() const { return StringToBackline(m_backlineWord); }

void ctlKiroField::SetKiroBackline(int backline) {
    if (backline >= 0 && backline < BacklineWords().size()) m_backlineWord = BacklineWords().at(backline);
    LayoutFieldText();
}

// The colours and the alignment do not lay the field out again.
int ctlKiroField::KiroFontColor() const { return StringToColor(m_fontColorWord); }

void ctlKiroField::SetKiroFontColor(int greyLevel) {
    if (!ColorToString(greyLevel).isEmpty()) m_fontColorWord = ColorToString(greyLevel);
}

int ctlKiroField::KiroBackColor() const { return StringToColor(m_backColorWord); }

void ctlKiroField::SetKiroBackColor(int greyLevel) {
    if (!ColorToString(greyLevel).isEmpty()) m_backColorWord = ColorToString(greyLevel);
}

int ctlKiroField::KiroTextAlignment() const { return StringToAlignment(m_alignmentWord); }

void ctlKiroField::SetKiroTextAlignment(int alignment) {
    if (alignment >= 0 && alignment <= 2) m_alignmentWord = AlignmentToString(alignment);
}

bool ctlKiroField::KiroEnable() const { return StringToBoolean(m_enableWord); }
void ctlKiroField::SetKiroEnable(bool flag) { m_enableWord = BooleanToString(flag); }
bool ctlKiroField::KiroActive() const { return StringToBoolean(m_activeWord); }
void ctlKiroField::SetKiroActive(bool flag) { m_activeWord = BooleanToString(flag); }
bool ctlKiroField::KiroDirty() const { return StringToBoolean(m_dirtyWord); }
void ctlKiroField::SetKiroDirty(bool flag) { m_dirtyWord = BooleanToString(flag); }
bool ctlKiroField::KiroScrollbar() const { return StringToBoolean(m_scrollbarWord); }
void ctlKiroField::SetKiroScrollbar(bool flag) { m_scrollbarWord = BooleanToString(flag); }
bool ctlKiroField::KiroFullSize() const { return StringToBoolean(m_fullSizeWord); }
void ctlKiroField::SetKiroFullSize(bool flag) { m_fullSizeWord = BooleanToString(flag); }
bool ctlKiroField::KiroHighlight() const { return StringToBoolean(m_highlightWord); }
void ctlKiroField::SetKiroHighlight(bool flag) { m_highlightWord = BooleanToString(flag); }
bool ctlKiroField::KiroInsertPointVisible() const { return StringToBoolean(m_insertPointVisibleWord); }
void ctlKiroField::SetKiroInsertPointVisible(bool flag) { m_insertPointVisibleWord = BooleanToString(flag); }

// --- layout -----------------------------------------------------------------

void ctlKiroField::LayoutFieldText() {
    // The device size first, then the parts.
    OnPCResize();
    update();
}

void ctlKiroField::LayoutParts() {
    const double tpp = Scale();
    const double width = PCWidth();
    const double height = PCHeight();
    const int font = KiroFont();
    // The text wraps at the device width the field has just taken, not at
    // its width on the surface: a field drawn or resized with the mouse is
    // as wide as the band, which lies between two device pixels, while the
    // same field opened from its file is a whole number of pixels wide. Both
    // must wrap alike, or the top line kept below differs after a reopen.
    const double deviceWidth = tpp * static_cast<double>(KiroWidth());
    const long long usable = tpp != 0 ? RoundHalfEven((deviceWidth - kUnusableWidth) / tpp) : 0;
    const int maxWidth = static_cast<int>(std::clamp<long long>(usable, INT32_MIN, INT32_MAX));
    QStringList lines = WrapFieldText(m_text, maxWidth, font);

    // The top line number is lowered to the last line without telling anyone.
    const int32_t count = static_cast<int32_t>(lines.size());
    if (m_topLineNum + 1 > count) m_topLineNum = count - 1;
    m_preview.lines = lines.mid(m_topLineNum);
    m_preview.fontCode = font;
    m_preview.color = GreyLevelToRGB(KiroFontColor());
    m_preview.labelLeft = 2 * tpp;
    m_preview.labelTop = tpp;
    m_preview.labelWidth = width > kLabelMargin ? width - kLabelMargin : width;
    m_preview.labelHeight = LineHeightPixels(font) * tpp;
    m_preview.labelStep = LineStepPixels(font) * tpp;

    if (KiroFieldStyle() == 0) {
        m_preview.borderVisible = false;
    } else {
        m_preview.border =
            QRectF(kBorderInset, kBorderInset, width - 2 * kBorderInset, height - 2 * kBorderInset);
        m_preview.borderVisible = true;
    }
    LayOutBackLines();
    update();
}

void ctlKiroField::LayOutBackLines() {
    const int code = KiroBackline();
    m_preview.backlineCode = code;
    if (code == 0) {
        m_preview.backlines = 0;
        return;
    }
    // As many as the field's height holds at the first line's height, each
    // one device pixel above the bottom of its line.
    const double tpp = Scale();
    const double lineHeight = m_preview.labelHeight;
    const long long count = lineHeight > 0 ? RoundHalfEven((PCHeight() - 10) / lineHeight) : 0;
    m_preview.backlines = static_cast<int>(std::clamp<long long>(count, 0, INT32_MAX));
    m_preview.backlineFirst = m_preview.labelTop + lineHeight - 2 * tpp;
    m_preview.backlineStep = lineHeight - tpp;
    m_preview.backlineRight = PCWidth();
}

QRectF ctlKiroField::LabelRect(int k) const {
    const FieldPreview& p = m_preview;
    return QRectF(p.labelLeft, p.labelTop + p.labelStep * (k - 1), p.labelWidth, p.labelHeight);
}

double ctlKiroField::BacklineY(int k) const {
    return m_preview.backlineFirst + m_preview.backlineStep * (k - 1);
}

// --- drawing -----------------------------------------------------------------

void ctlKiroField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    const FieldPreview& p = m_preview;
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    // The field's own background is white whatever its background colour.
    painter->fillRect(control, Qt::white);

    if (p.backlineCode == 1 || p.backlineCode == 2) {
        QPen pen(p.backlineCode == 1 ? GreyLevelToRGB(Grey::Black) : QColor(0xC0, 0xC0, 0xC0), 0);
        pen.setStyle(p.backlineCode == 1 ? Qt::DotLine : Qt::SolidLine);
        painter->setPen(pen);
        for (int k = 1; k <= p.backlines; ++k) {
            const double y = BacklineY(k);
            if (y > control.bottom()) break;
            painter->drawLine(QPointF(0, y), QPointF(p.backlineRight, y));
        }
    }
    if (p.borderVisible && p.border.width() > 0 && p.border.height() > 0) {
        QPen pen(QPalette().color(QPalette::WindowText), kBorderPenWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const double half = kBorderPenWidth / 2;
        painter->drawRect(p.border.adjusted(half, half, -half, -half));
    }
    // Lines below the bottom edge are laid out but clipped.
    for (int k = 1; k <= p.lines.size(); ++k) {
        const QRectF rect = LabelRect(k);
        if (rect.top() > control.bottom()) break;
        DeviceText::Draw(*painter, rect, p.lines.at(k - 1), p.fontCode, p.color, 0, Scale());
    }
    painter->restore();
}

// --- mouse and the Field Editor ------------------------------------------------

int ctlKiroField::LabelAt(const QPointF& pos) const {
    const FieldPreview& p = m_preview;
    const int count = static_cast<int>(p.lines.size());
    if (count == 0 || pos.x() < p.labelLeft || pos.x() >= p.labelLeft + p.labelWidth || pos.y() < p.labelTop)
        return 0;
    // The lowest line whose top lies above pos, or the one before it where they overlap.
    int last = count;
    if (p.labelStep > 0) last = static_cast<int>(std::min<double>(count, std::floor((pos.y() - p.labelTop) / p.labelStep) + 1));
    for (int k = last; k >= 1; --k) {
        const QRectF rect = LabelRect(k);
        if (pos.y() >= rect.top() && pos.y() < rect.bottom()) return k;
        if (pos.y() >= rect.bottom()) break;
    }
    return 0;
}

std::optional<QPointF> ctlKiroField::LabelOriginAt(const QPointF& pos) const {
    const int k = LabelAt(pos);
    if (k == 0) return std::nullopt;
    return LabelRect(k).topLeft();
}

bool ctlKiroField::OpensPropertiesMenuAt(const QPointF& pos) const { return LabelAt(pos) != 0; }

QStringList ctlKiroField::PropertiesMenuItems() const { return {QStringLiteral("Edit Field...")}; }

void ctlKiroField::PropertiesMenuChosen(int index) {
    if (index == 0) ShowFieldEditor();
}

void ctlKiroField::ShowFieldEditor() {
    frmField editor(plat::DialogParent());
    editor.ctlSourceObject = this;
    editor.SetText(m_text);
    if (plat::ExecModal(editor) == QDialog::Accepted) RaiseEdited();
}
