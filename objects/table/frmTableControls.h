#pragma once
// What the Table Editor's files share: the places of the grid inside its
// frame, the sizes a row or column may take, the words of a new cell, the
// run-time errors its actions report, and the grid's own controls (the frame,
// the lines, bars and node that are dragged, the numbers and captions).

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QString>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/table/frmTable.h"
#include "platform/Ui.h"

namespace tableeditor {

// Places inside the grid frame, in twips.
inline constexpr double kFrameWidth = 8500;
inline constexpr double kFrameHeight = 8500;
inline constexpr double kGridLeft = 320;
inline constexpr double kGridTop = 440;
inline constexpr double kLineThickness = 30;
inline constexpr double kColumnNumberTop = 200;
inline constexpr double kRowNumberLeft = 120;
inline constexpr double kNodeSize = 135;
// Room the pointer keeps from the frame's far edges while it drags a size.
inline constexpr double kDragMargin = 320;

inline constexpr int32_t kNewRowHeight = 34;
inline constexpr int32_t kNewColumnWidth = 48;
inline constexpr int kSmallestSize = 2;
inline constexpr int kLargestSize = 210;
// The block gives a table's width and height, and its count of cells, as
// 16-bit numbers: a grid past them would save a file that does not open.
inline constexpr long long kLargestTableSize = 32767;
inline constexpr long long kLargestCellCount = 32767;
// What the block gives as the table's height or width: the sum of sizes
// 1..count. (The editor's running totals round every drag step on their own
// and may stray from it.)
inline long long SumOfSizes(const QVector<int32_t>& sizes, int count) {
    long long sum = 0;
    for (int i = 1; i <= count && i < sizes.size(); ++i) sum += sizes[i];
    return sum;
}

inline const QString kTextType = QStringLiteral("TABLE_TEXT");
inline const QString kObjectType = QStringLiteral("TABLE_UI_OBJECT");

// The words and value of a new cell.
inline const QString kNewFont = QStringLiteral("SMALL_FONT");
inline const QString kNewAlignment = QStringLiteral("LEFT");
inline const QString kNewFontColor = QStringLiteral("COLOR_BLACK");
inline const QString kNewBackColor = QStringLiteral("COLOR_WHITE");
inline const QString kNewFlag = QStringLiteral("FALSE");
inline const QString kNewText = QStringLiteral("Text");

inline const char* const kTwipRect = "orvelTwipRect";

// A run-time failure of an editor action, reported as "Error " + number +
// ": " + description.
struct EditorError {
    int number;
    QString description;
};
inline const EditorError kOverflow{6, QStringLiteral("Overflow")};
inline const EditorError kTypeMismatch{13, QStringLiteral("Type mismatch")};

inline void ShowError(const EditorError& error, const QString& title = QString()) {
    plat::MsgBox(QStringLiteral("Error ") + QString::number(error.number) + QStringLiteral(": ") + error.description,
                 plat::Buttons::OK, title);
}

inline int Pixels(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

// Puts a control at a place given in twips, remembering the exact twips.
inline void Place(QWidget* control, double left, double top, double width, double height) {
    control->setProperty(kTwipRect, QRectF(left, top, width, height));
    control->setGeometry(Pixels(left), Pixels(top), std::max(1, Pixels(width)), std::max(1, Pixels(height)));
}
inline void Move(QWidget* control, double left, double top) {
    const QRectF old = frmTable::TwipGeometry(control);
    control->setProperty(kTwipRect, QRectF(left, top, old.width(), old.height()));
    control->move(Pixels(left), Pixels(top));
}

// The frame of the grid: a press selects the cell under it, a move puts the
// default pointer back.
class GridFrame final : public QGroupBox {
public:
    GridFrame(frmTable& editor, QWidget* parent) : QGroupBox(QStringLiteral("Table"), parent), m_editor(editor) {
        setObjectName(QStringLiteral("Frame2"));
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        m_editor.FrameMouseDown(event->button(), event->position() * kTwipsPerPixel,
                                event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        m_editor.FrameMouseMove();
    }

private:
    frmTable& m_editor;
};

// A line, selection bar or the node: a coloured box that reports the mouse
// in twips relative to itself.
class GridHandle final : public QWidget {
public:
    GridHandle(const QString& name, const QColor& color, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
        setMouseTracking(true);
    }
    std::function<void(QPointF)> down, move;
    std::function<void()> up;

protected:
    // Any button drags, and its release ends the drag.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (down) down(event->position() * kTwipsPerPixel);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (move) move(event->position() * kTwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (up) up();
    }
};

// A label sized to its text. A cell caption passes the mouse on to the frame
// beneath, as a press on its cell; a number takes the mouse and does nothing.
class GridLabel final : public QLabel {
public:
    GridLabel(const QString& name, bool caption, QWidget* parent) : QLabel(parent) {
        setObjectName(name);
        if (caption) setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetText(const QString& text) {
        setText(text);
        adjustSize();
        const QRectF old = frmTable::TwipGeometry(this);
        setProperty(kTwipRect, QRectF(old.left(), old.top(), width() * kTwipsPerPixel, height() * kTwipsPerPixel));
    }
    double TwipWidth() const { return width() * kTwipsPerPixel; }
    double TwipHeight() const { return height() * kTwipsPerPixel; }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace tableeditor

template <typename Visit> void frmTable::ForEachWordArray(Cells& cells, Visit visit) {
    for (QVector<QStringList>* array : {&cells.dataType, &cells.font, &cells.alignment, &cells.fontColor,
                                        &cells.backColor, &cells.highlight, &cells.hasBitmap, &cells.text})
        visit(*array);
}
