// The editor dialogs, the Options window and the main window with its
// property grid read evenly in the desktop's font, which runs wider than the
// one the windows were laid out for. Every control keeps its place and size;
// what has to give is the size of a text:
// - a caption's text ends a visible gap before the next control to its right
//   and stays inside its own box;
// - the captions of one column (one parent, one left edge, their room ending
//   at one x) share one size and, when that is smaller than their parent's,
//   it is the largest at which all of them still read whole;
// - a check box draws its mark and its text whole inside its box;
// - a combo box's longest choice fits the room the box draws a choice in,
//   and a box whose choices fit at its parent's size keeps that size.
// The rooms are measured here from the laid-out controls, the style and what
// the controls draw, not taken from the routines that fit the texts.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "MainWindowFixture.h"
#include "app/frmOptions.h"
#include "app/frmTableObjects.h"
#include "objects/controls/frmCheckbox.h"
#include "objects/controls/frmPopupTrigger.h"
#include "objects/table/frmTable.h"
#include "objects/text/frmField.h"
#include "objects/text/frmList.h"
#include "objects/text/frmMenu.h"

namespace {

// Less than this between a text and the control after it reads as touching.
constexpr int kVisibleGap = 4;

QString Text(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return QString();
}

// The box, in its parent, a caption's text is drawn and cut to: a label's
// contents; a check box's, after its mark.
QRect OwnBox(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().translated(label->pos());
    QStyleOptionButton option;
    option.initFrom(&control);
    return control.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &control).translated(control.pos());
}

// Where a caption's text stands in its parent: a line of its font at the
// left of its box, centred on the box's height unless a label is set to the
// top.
QRect TextRect(const QWidget& control) {
    const QFontMetrics metrics = control.fontMetrics();
    const QRect box = OwnBox(control);
    const auto* label = qobject_cast<const QLabel*>(&control);
    const bool top = label != nullptr && (label->alignment() & Qt::AlignTop);
    return QRect(box.left(), top ? box.top() : box.top() + (box.height() - metrics.height()) / 2,
                 metrics.horizontalAdvance(Text(&control)), metrics.height());
}

// Where a caption's room ends: at the nearest control to its right on its
// text's line, or at its parent's inner edge.
struct RoomEnd {
    int x;
    const QWidget* control;  // null at the parent's edge
};

RoomEnd EndOfRoom(const QWidget& caption) {
    const QRect line = TextRect(caption);
    RoomEnd end{caption.parentWidget()->contentsRect().right() + 1, nullptr};
    for (const QWidget* other : caption.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = other->geometry();
        if (other == &caption || other->isHidden() || place.left() <= caption.x()) continue;
        if (place.bottom() < line.top() || place.top() > line.bottom()) continue;
        if (place.left() < end.x) end = {place.left(), other};
    }
    return end;
}

// The room a combo box gives the text of its choice, found from what the box
// draws. With no choice current it draws its placeholder where a choice
// stands, cut where a choice is cut. Full blocks in a font twice the box's
// height overrun that room every way, so what is drawn of them fills it
// exactly: the pixels they change against the bare box are the room. The
// box is put back as it was, quietly: the dialogs answer a change of choice.
QRect ChoiceTextRect(QComboBox& combo) {
    const QSignalBlocker quiet(combo);
    const int current = combo.currentIndex();
    const QFont font = combo.font();
    const QString placeholder = combo.placeholderText();
    combo.setCurrentIndex(-1);
    combo.setPlaceholderText(QString());
    const QImage bare = combo.grab().toImage();
    QFont blocks = font;
    blocks.setPixelSize(2 * combo.height());
    combo.setFont(blocks);
    combo.setPlaceholderText(QString(combo.width(), QChar(0x2588)));
    const QImage drawn = combo.grab().toImage();
    combo.setFont(font);
    combo.setPlaceholderText(placeholder);
    combo.setCurrentIndex(current);
    QRect room;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y)) room |= QRect(x, y, 1, 1);
    return room;
}

// Draws a check box as its own paint does, checked, on a clear sheet with a
// margin all round, and tells whether anything fell outside its box.
bool DrawsOutsideItsBox(const QCheckBox& box) {
    constexpr int margin = 8;
    QImage sheet(box.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QStyleOptionButton option;
        option.initFrom(&box);
        option.text = box.text();
        option.iconSize = box.iconSize();
        option.state |= QStyle::State_On;
        QPainter painter(&sheet);
        painter.translate(margin, margin);
        painter.setFont(box.font());
        box.style()->drawControl(QStyle::CE_CheckBox, &option, &painter, &box);
    }
    const QRect inside(QPoint(margin, margin), box.size());
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(sheet.pixel(x, y)) != 0) return true;
    return false;
}

// Every shown descendant of root of the given class.
template <typename T>
QList<T*> Shown(QWidget& root) {
    QList<T*> shown;
    for (T* child : root.findChildren<T*>())
        if (child->isVisibleTo(&root)) shown << child;
    return shown;
}

// What keeps a caption from reading whole where it stands: its text runs
// into the control after it (or its parent's edge) or out of its own box,
// wide or high, or a check box draws outside itself. Empty when nothing does.
std::string CaptionFault(const QWidget& caption) {
    const QRect text = TextRect(caption);
    const RoomEnd end = EndOfRoom(caption);
    if (text.right() + 1 + (end.control ? kVisibleGap : 0) > end.x)
        return std::string("runs into ") + (end.control ? end.control->metaObject()->className() : "its parent's edge");
    if (!OwnBox(caption).contains(text)) return "cut by its own box";
    if (const auto* box = qobject_cast<const QCheckBox*>(&caption)) {
        if (DrawsOutsideItsBox(*box)) return "draws outside its box";
    }
    return {};
}

// Whether every caption of a column would still read whole at the given
// size. Each is set to it, a label sized to its text growing with its text as
// it does when fitted, then measured, and put back as it was.
bool ColumnReadsWholeAt(const QList<QWidget*>& column, double points) {
    struct Was {
        QWidget* caption;
        QFont font;
        QRect geometry;
    };
    QList<Was> was;
    for (QWidget* caption : column) {
        was.append({caption, caption->font(), caption->geometry()});
        const auto* label = qobject_cast<const QLabel*>(caption);
        const bool sizedToText = label != nullptr && label->size() == label->sizeHint();
        QFont font = caption->font();
        font.setPointSizeF(points);
        caption->setFont(font);
        if (sizedToText) caption->adjustSize();
    }
    const bool whole = std::all_of(column.begin(), column.end(),
                                   [](const QWidget* caption) { return CaptionFault(*caption).empty(); });
    for (const Was& w : was) {
        w.caption->setFont(w.font);
        w.caption->setGeometry(w.geometry);
    }
    return whole;
}

// Labels and check boxes: each text whole and clear of the control after
// it; the captions of one column in one size and, when it is smaller than
// their parent's, the largest at which all of them read whole.
void ExpectCaptionsFit(QWidget& root) {
    QList<QWidget*> captions;
    for (QLabel* label : Shown<QLabel>(root)) captions << label;
    for (QCheckBox* box : Shown<QCheckBox>(root)) captions << box;
    captions.removeIf([](const QWidget* caption) { return Text(caption).isEmpty(); });
    // Columns by parent, left edge and the x where their room ends.
    QMap<std::tuple<const QWidget*, int, int>, QList<QWidget*>> columns;
    for (QWidget* caption : captions) {
        SCOPED_TRACE(Text(caption).toStdString());
        EXPECT_EQ(CaptionFault(*caption), "");
        columns[{caption->parentWidget(), caption->x(), EndOfRoom(*caption).x}] << caption;
    }
    for (const QList<QWidget*>& column : columns) {
        SCOPED_TRACE("the column of \"" + Text(column.first()).toStdString() + '"');
        const double points = column.first()->font().pointSizeF();
        for (const QWidget* caption : column)
            EXPECT_EQ(caption->font().pointSizeF(), points) << '"' << Text(caption).toStdString() << '"';
        const double parents = column.first()->parentWidget()->font().pointSizeF();
        // Titles set larger than their parent's font keep the size they were given.
        if (points < parents) {
            EXPECT_FALSE(ColumnReadsWholeAt(column, points + 0.5)) << "would read whole at " << points + 0.5;
        }
    }
}

// Combo boxes: every choice fits the room the box draws it in, and a box
// whose choices fit at its parent's size keeps that size.
void ExpectChoicesFit(QWidget& root) {
    for (QComboBox* combo : Shown<QComboBox>(root)) {
        const QRect room = ChoiceTextRect(*combo);
        ASSERT_FALSE(room.isEmpty()) << "draws no choice";
        const QFontMetrics inherited(combo->parentWidget()->font());
        bool fitAtInherited = inherited.height() <= room.height();
        for (int i = 0; i < combo->count(); ++i) {
            SCOPED_TRACE(combo->itemText(i).toStdString());
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), room.width());
            EXPECT_LE(combo->fontMetrics().height(), room.height());
            fitAtInherited = fitAtInherited && inherited.horizontalAdvance(combo->itemText(i)) <= room.width();
        }
        if (fitAtInherited) {
            EXPECT_EQ(combo->font().pointSizeF(), combo->parentWidget()->font().pointSizeF());
        }
    }
}

void ExpectButtonsFit(QWidget& root) {
    for (QPushButton* button : Shown<QPushButton>(root)) {
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width());
    }
}

TEST_F(MainWindowTest, DialogsAndTheGridReadEvenlyAndShowTheirTextsWhole) {
    frmMain& w = Load();
    w.show();
    DrawFormAndString();
    bool warning = true;
    // The grid shows a row's choices on row controls it keeps for the next
    // object: the popup trigger's long style words, then a table's.
    const auto showInGrid = [&](int tool, QPointF from, QPointF to, const char* row) {
        Draw(tool, from, to);
        const int r = GridRow(QString::fromLatin1(row));
        EXPECT_GT(r, 0) << row;
        if (r > 0) {
            EXPECT_TRUE(Grid().cmbOnlyValue(r)->isVisible()) << row;
        }
    };
    struct Case {
        const char* window;
        std::function<QWidget*()> make;  // a new dialog, or null for the main window
    };
    const Case cases[] = {
        {"Checkbox Editor", [&] { return new frmCheckbox(&w); }},
        {"Popup Trigger Editor", [&] { return new frmPopupTrigger(&w); }},
        {"Field Editor", [&] { return new frmField(&w); }},
        {"List Editor", [&] { return new frmList(&w); }},
        {"Menu Editor", [&] { return new frmMenu(&w); }},
        {"Options", [&] { return new frmOptions(Screen(), warning, &w); }},
        {"Table Editor", [&] { return new frmTable(&w); }},
        {"Table Object Editor, a popup trigger's rows in its grid",
         [&] {
             auto* editor = new frmTableObjects(&w);
             auto* kinds = editor->findChild<QComboBox*>(QStringLiteral("cmbObjects"));
             const int popupTrigger = kinds->findText(QStringLiteral("PopupTrigger"));
             EXPECT_GE(popupTrigger, 0);
             kinds->setCurrentIndex(popupTrigger);
             return editor;
         }},
        {"main window, a popup trigger's rows in its grid",
         [&] {
             showInGrid(frmMain::ToolPopupTrigger, {2000, 3000}, {4000, 3600}, "Popup Trigger Style");
             return nullptr;
         }},
        {"main window, a table's rows in its grid",
         [&] {
             showInGrid(frmMain::ToolTable, {1200, 3800}, {4000, 4800}, "Table Style");
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> dialog(c.make());
        QWidget& root = dialog ? *dialog : *w.centralWidget();
        if (dialog) {
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
            dialog->show();
        }
        ExpectCaptionsFit(root);
        ExpectChoicesFit(root);
        ExpectButtonsFit(root);
    }
}

}  // namespace
