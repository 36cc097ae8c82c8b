/*
 * Draws every toolbar and Delete picture in code rather than loading image files. Draw gives each
 * painting function a fresh 20-pixel transparent pixmap with antialiasing and a 1-pixel black pen,
 * then wraps the result as an icon. ToolbarIcon maps button numbers 1 to 17 to those functions,
 * and buttons 3 and 4 share RoundButton with different labels. DeleteIcon goes through the same
 * Draw with its own red pen.
 */
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace {

// Side of every icon in pixels; String also centres its letter in a square of this size.
constexpr int kSize = 20;

// Each painting function starts from the same pen and a transparent background, so any pen or
// brush it changes lasts only for its own icon.
QIcon Draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    paint(painter);
    return QIcon(pixmap);
}

void Pointer(QPainter& p)
{
    // Seven points outline an arrow with its tip at (6, 2) and its tail towards the lower right.
    const QPolygonF arrow({{6, 2}, {6, 16}, {9.5, 12.5}, {12, 18}, {14, 17}, {11.5, 11.5}, {16, 11.5}});
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

void Form(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(2, 3, 16, 14);
    p.setBrush(Qt::black);
    // A black strip over the top 4 pixels of the white box marks the title bar.
    p.drawRect(2, 3, 16, 4);
}

// Used by buttons 3 and 4: the same rounded grey box, with the label in a bold 7-pixel font
// centred in it.
void RoundButton(QPainter& p, const QString& label)
{
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawRoundedRect(QRectF(1.5, 5.5, 17, 9), 3, 3);
    QFont font = p.font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1.5, 5.5, 17, 9), Qt::AlignCenter, label);
}

void PushButton(QPainter& p)
{
    p.setBrush(QColor(0x80, 0x80, 0x80));
    // Half-pixel coordinates put 1-pixel strokes on pixel centres, so antialiasing does not blur
    // them across two pixels.
    p.drawRect(QRectF(2.5, 5.5, 15, 9));
    p.setPen(Qt::white);
    // White lines along the bottom and right edges inside the grey box.
    p.drawLine(QPointF(3.5, 13.5), QPointF(16.5, 13.5));
    p.drawLine(QPointF(16.5, 6.5), QPointF(16.5, 13.5));
}

void Textbox(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 6.5, 17, 8));
    p.drawLine(QPointF(4, 12.5), QPointF(11, 12.5));
    // A horizontal text line with a short vertical line after it.
    p.drawLine(QPointF(13, 8), QPointF(13, 13));
}

void Field(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    // Lines at y 6, 9, 12 and 15, four in all, each shifted half a pixel onto a pixel centre.
    for (int y = 6; y <= 15; y += 3) p.drawLine(QPointF(5, y + 0.5), QPointF(15, y + 0.5));
}

void Checkbox(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 11, 11));
    // The tick uses a 2-pixel pen, set after the box so that the box keeps its 1-pixel outline.
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygonF({{6.5, 10}, {9, 13}, {14, 7}}));
}

void PopupTrigger(QPainter& p)
{
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{2, 8}, {8, 8}, {5, 12}}));
    p.drawLine(QPointF(10, 10.5), QPointF(18, 10.5));
}

void Menu(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 17, 4));
    p.drawRect(QRectF(4.5, 6.5, 11, 11));
    // Three lines at y 9, 12 and 15 inside the lower box.
    for (int y = 9; y <= 15; y += 3) p.drawLine(QPointF(6, y + 0.5), QPointF(14, y + 0.5));
}

void List(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    // fillRect ignores the pen, so the highlighted band has no outline.
    p.fillRect(QRectF(3, 8, 14, 3), Qt::black);
    for (int y : {5, 14}) p.drawLine(QPointF(5, y + 0.5), QPointF(15, y + 0.5));
}

void Scrollbar(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 1.5, 7, 17));
    p.setBrush(Qt::black);
    // Arrows at both ends of the bar, with a small thumb between them.
    p.drawPolygon(QPolygonF({{10, 3}, {12, 6}, {8, 6}}));
    p.drawPolygon(QPolygonF({{10, 17}, {12, 14}, {8, 14}}));
    p.drawRect(QRectF(8, 8.5, 4, 3));
}

void String(QPainter& p)
{
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
}

void Bitmap(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 17, 13));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{3, 15}, {8, 8}, {12, 13}, {14, 11}, {17, 15}}));
    p.drawEllipse(QPointF(14, 7), 1.5, 1.5);
}

void Line(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(3, 17), QPointF(17, 3));
}

void SchedulerLine(QPainter& p)
{
    p.setBrush(Qt::black);
    p.drawRect(QRectF(1.5, 3.5, 17, 4));
    // The two lines below the solid bar are dotted.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int y : {11, 15}) p.drawLine(QPointF(2, y + 0.5), QPointF(18, y + 0.5));
}

void Table(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 17, 15));
    for (int y : {7, 12}) p.drawLine(QPointF(2, y + 0.5), QPointF(18, y + 0.5));
    // Two horizontal and two vertical lines split the box into a 3-by-3 grid.
    for (int x : {7, 13}) p.drawLine(QPointF(x + 0.5, 3), QPointF(x + 0.5, 17));
}

}  // namespace

// Any number outside 1 to 17 gives a null QIcon.
QIcon ToolbarIcon(int button)
{
    switch (button) {
    case 1: return Draw(Pointer);
    case 2: return Draw(Form);
    case 3: return Draw([](QPainter& p) { RoundButton(p, QStringLiteral("OK")); });
    case 4: return Draw([](QPainter& p) { RoundButton(p, QStringLiteral(">>")); });
    case 5: return Draw(PushButton);
    case 6: return Draw(Textbox);
    case 7: return Draw(Field);
    case 8: return Draw(Checkbox);
    case 9: return Draw(PopupTrigger);
    case 10: return Draw(Menu);
    case 11: return Draw(List);
    case 12: return Draw(Scrollbar);
    case 13: return Draw(String);
    case 14: return Draw(Bitmap);
    case 15: return Draw(Line);
    case 16: return Draw(SchedulerLine);
    case 17: return Draw(Table);
    default: return QIcon();
    }
}

QIcon DeleteIcon()
{
    return Draw([](QPainter& p) {
        // A red 3-pixel pen with round caps replaces Draw's default pen.
        p.setPen(QPen(QColor(0xC0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    });
}
