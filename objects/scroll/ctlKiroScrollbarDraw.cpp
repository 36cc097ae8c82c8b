// The scrollbar's Resize handler, the layouts of its four styles, its
// painting and its mouse.
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/defs/Utils.h"
#include "objects/common/DeviceText.h"
#include "objects/scroll/ctlKiroScrollbar.h"

namespace {

constexpr double kInset = 10;          // the thumb's and the frame's distance from the edge
constexpr double kEdgeAllowance = 20;  // what the thumb and frame give up of the control's size
constexpr double kThumbPixels = 7;
constexpr double kPenWidth = 30;  // two screen pixels
const QColor kLabelColour(0xC0, 0xC0, 0xC0);

// A device size from a PC size, far outside any device size kept unwrapped
// for the setter to refuse.
long long DeviceSize(double twips, double scale) {
    constexpr double kLargest = 1e15;
    return RoundHalfEven(std::clamp(twips / scale, -kLargest, kLargest));
}

// How far the thumb moves for one line: the track shared out among the gaps
// between the lines, in whole twips; 0 for one line or fewer.
long long Step(double track, int numLines) {
    const long long wholeTrack = RoundHalfEven(track);
    if (numLines <= 1) return 0;
    return RoundHalfEven(static_cast<double>(wholeTrack) / (numLines - 1));
}

void DrawBorder(QPainter& painter, const QRectF& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // The border lies inside the shape, as wide as the shape allows.
    const double half = std::min({kPenWidth, rect.width(), rect.height()}) / 2;
    QPen pen(Qt::black, 2 * half);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(half, half, -half, -half));
}

}  // namespace

// --- Resize handler and layouts --------------------------------------------------------

void ctlKiroScrollbar::Redraw() {
    OnPCResize();
    update();
}

void ctlKiroScrollbar::OnPCResize() {
    if (m_resizeInProgress) return;
    const double scale = Scale();
    if (scale != 0) {
        m_resizeInProgress = true;
        // The device size always follows the PC size, height first.
        SetKiroHeight(DeviceSize(PCHeight(), scale));
        SetKiroWidth(DeviceSize(PCWidth(), scale));
    }
    m_resizeInProgress = false;
    // Reading the style repairs the orientation first, which may lay the
    // object out once already.
    switch (KiroScrollbarStyle()) {
        case 0: DrawArrowScrollbar(); break;
        case 1:
        case 2: DrawSliderScrollbar(); break;
        default: DrawProgressScrollbar(); break;
    }
    update();
}

void ctlKiroScrollbar::DrawArrowScrollbar() {
    const double width = PCWidth(), height = PCHeight(), scale = Scale();
    m_parts.labelVisible = false;
    m_parts.arrowsVisible = true;
    m_parts.borderVisible = false;
    m_parts.thumbFilled = false;
    // The test reads the width the previous layout left. A control narrower
    // than the allowance keeps a thumb as wide as itself, never a negative one.
    double thumbWidth = m_parts.thumb.width() > 40 ? width - kEdgeAllowance : width;
    if (thumbWidth < 0) thumbWidth = width;
    const double thumbHeight = kThumbPixels * scale;
    const QSizeF image1 = m_arrow[0].imageSize, image2 = m_arrow[1].imageSize;
    m_parts.arrow2Pos = QPointF(0, height - image2.height());
    const long long step = Step(height - image1.height() - image2.height() - thumbHeight, m_numLines);
    const long long offset = step * (static_cast<long long>(m_current) - m_min);
    m_parts.thumb = QRectF(kInset, image1.height() + static_cast<double>(offset), thumbWidth, thumbHeight);
}

void ctlKiroScrollbar::DrawSliderScrollbar() {
    const double width = PCWidth(), height = PCHeight(), scale = Scale();
    m_parts.arrowsVisible = false;
    m_parts.labelVisible = false;
    // The thumb keeps the fill the last layout gave it.
    const double thumbSize = kThumbPixels * scale;
    m_parts.borderVisible = true;
    m_parts.border = QRectF(kInset, kInset, width > kEdgeAllowance ? width - kEdgeAllowance : width,
                            height > kEdgeAllowance ? height - kEdgeAllowance : height);
    const long long step = Step(width - thumbSize, m_numLines);
    const long long left = (static_cast<long long>(m_current) - m_min) * step;
    m_parts.thumb = QRectF(static_cast<double>(left), kInset, thumbSize, thumbSize);
}

void ctlKiroScrollbar::DrawProgressScrollbar() {
    const double width = PCWidth(), height = PCHeight();
    m_parts.arrowsVisible = false;
    m_parts.caption = m_text;
    m_parts.borderVisible = false;
    const double labelHeight = m_parts.label.height();
    const double labelTop = labelHeight / 2 > height ? 0 : height / 2 - labelHeight / 2;
    m_parts.label = QRectF(0, labelTop, width, labelHeight);
    m_parts.thumbFilled = true;
    double barWidth = 0;
    if (m_max != m_min)
        barWidth = (static_cast<double>(m_current) - m_min) / (static_cast<double>(m_max) - m_min) * width;
    // Values read straight from a file may lie outside the range: the bar
    // then stays within the control.
    barWidth = std::clamp(barWidth, 0.0, std::max(width, 0.0));
    m_parts.thumb = QRectF(0, 0, barWidth, height);
    m_parts.labelVisible = true;
}

// --- painting ---------------------------------------------------------------------------

void ctlKiroScrollbar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF control = boundingRect();
    painter->save();
    painter->setClipRect(control, Qt::IntersectClip);
    painter->fillRect(control, Qt::white);
    if (m_parts.borderVisible) DrawBorder(*painter, m_parts.border);
    if (m_parts.thumbFilled) {
        if (m_parts.thumb.width() > 0 && m_parts.thumb.height() > 0) painter->fillRect(m_parts.thumb, Qt::black);
    } else {
        DrawBorder(*painter, m_parts.thumb);
    }
    // The text lies over the bar.
    if (m_parts.labelVisible)
        DeviceText::Draw(*painter, m_parts.label, m_parts.caption, 0, kLabelColour, 1, Scale());
    if (m_parts.arrowsVisible) {
        for (int which : {2, 1}) {
            const QImage& image = m_arrow[which - 1].image;
            const QRectF rect = ArrowImageRect(which);
            if (!image.isNull() && rect.width() > 0 && rect.height() > 0) painter->drawImage(rect, image);
        }
    }
    painter->restore();
}

// --- mouse ------------------------------------------------------------------------------

std::optional<QPointF> ctlKiroScrollbar::LabelOriginAt(const QPointF& pos) const {
    if (!m_parts.arrowsVisible) return std::nullopt;
    // Arrow 1 lies over arrow 2.
    for (int which : {1, 2}) {
        if (ArrowImageRect(which).contains(pos)) return ArrowImageRect(which).topLeft();
    }
    return std::nullopt;
}

void ctlKiroScrollbar::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The part pressed keeps the mouse until the button goes up.
    m_pressOnLabel = IsOnLabel(event->pos());
    if (m_pressOnLabel) {
        event->accept();
        return;
    }
    ctlKiroObject::mousePressEvent(event);
}

void ctlKiroScrollbar::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_pressOnLabel) ctlKiroObject::mouseMoveEvent(event);
}

void ctlKiroScrollbar::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_pressOnLabel) ctlKiroObject::mouseReleaseEvent(event);
}

void ctlKiroScrollbar::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    if (!IsOnLabel(event->pos())) ctlKiroObject::hoverMoveEvent(event);
}
