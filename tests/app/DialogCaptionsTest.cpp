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
//   and a box whose choices fit at its parent's size keeps that size;
// - a push button's caption fits the room the button draws it in, at its
//   parent's size where it fits at that, else at the largest half-point size
//   that fits; in the property grids too, at every scroll position.
// The rooms are measured here from the laid-out controls, the style and what
// the controls draw, not taken from the routines that fit the texts.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MainWindowFixture.h"
#include "app/defs/TwipGeometry.h"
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

// The room a control gives a text, found from what it draws: show(text)
// puts a text where it is drawn and cut. Full blocks in a font twice the
// control's height overrun that room every way, so what is drawn of them
// fills it exactly: the pixels they change against the control showing no
// text are the room. The control keeps its font; its text is the caller's
// to put back.
QRect DrawnTextRect(QWidget& control, const std::function<void(const QString&)>& show) {
    const QFont font = control.font();
    show(QString());
    const QImage bare = control.grab().toImage();
    QFont blocks = font;
    blocks.setPixelSize(2 * control.height());
    control.setFont(blocks);
    show(QString(control.width(), QChar(0x2588)));
    const QImage drawn = control.grab().toImage();
    control.setFont(font);
    QRect room;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y)) room |= QRect(x, y, 1, 1);
    return room;
}

// The room a combo box gives the text of its choice. With no choice current
// it draws its placeholder where a choice stands, cut where a choice is cut.
// The box is put back as it was, quietly: the dialogs answer a change of
// choice.
QRect ChoiceTextRect(QComboBox& combo) {
    const QSignalBlocker quiet(combo);
    const int current = combo.currentIndex();
    const QString placeholder = combo.placeholderText();
    combo.setCurrentIndex(-1);
    const QRect room = DrawnTextRect(combo, [&combo](const QString& text) { combo.setPlaceholderText(text); });
    combo.setPlaceholderText(placeholder);
    combo.setCurrentIndex(current);
    return room;
}

// The room a push button gives its caption.
QRect ButtonTextRect(QPushButton& button) {
    const QString caption = button.text();
    const QRect room = DrawnTextRect(button, [&button](const QString& text) { button.setText(text); });
    button.setText(caption);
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

// Push buttons: each caption fits the room the button draws it in, wide and
// high, at its parent's size where it fits at that, else at the largest
// half-point size that fits.
void ExpectButtonsFit(QWidget& root) {
    for (QPushButton* button : Shown<QPushButton>(root)) {
        SCOPED_TRACE(button->text().toStdString());
        const QRect room = ButtonTextRect(*button);
        ASSERT_FALSE(room.isEmpty()) << "draws no caption";
        const auto fits = [&](const QFont& font) {
            const QFontMetrics metrics(font);
            return metrics.horizontalAdvance(button->text()) <= room.width() && metrics.height() <= room.height();
        };
        EXPECT_TRUE(fits(button->font())) << button->fontMetrics().horizontalAdvance(button->text())
                                          << " pixels wide at " << button->font().pointSizeF() << " points, in "
                                          << room.width();
        const QFont parents = button->parentWidget()->font();
        const double points = button->font().pointSizeF();
        if (fits(parents)) {
            EXPECT_EQ(points, parents.pointSizeF());
        } else if (points < parents.pointSizeF()) {
            QFont larger = parents;
            larger.setPointSizeF(points + 0.5);
            EXPECT_FALSE(fits(larger)) << "would fit at " << points + 0.5;
        }
    }
}

// The grid's button rows at every scroll position, its rows shown in turn.
void ExpectGridButtonsFit(ctlPropertyView& grid) {
    QScrollBar* scroll = grid.VScroll1();
    if (!scroll->isVisibleTo(&grid)) return ExpectButtonsFit(grid);
    for (int first = scroll->minimum(); first <= scroll->maximum(); ++first) {
        SCOPED_TRACE("the grid scrolled to row " + std::to_string(first));
        scroll->setValue(first);
        ExpectButtonsFit(grid);
    }
}

TEST_F(MainWindowTest, DialogsAndTheGridReadEvenlyAndShowTheirTextsWhole) {
    frmMain& w = Load();
    w.show();
    DrawFormAndString();
    bool warning = true;
    struct Case {
        std::string window;
        std::function<QWidget*()> make;  // a new dialog, or null for the main window
    };
    std::vector<Case> cases = {
        {"Checkbox Editor", [&] { return new frmCheckbox(&w); }},
        {"Popup Trigger Editor", [&] { return new frmPopupTrigger(&w); }},
        {"Field Editor", [&] { return new frmField(&w); }},
        {"List Editor", [&] { return new frmList(&w); }},
        {"Menu Editor", [&] { return new frmMenu(&w); }},
        {"Options", [&] { return new frmOptions(Screen(), warning, &w); }},
        {"Table Editor", [&] { return new frmTable(&w); }},
    };
    // The Table Object Editor's narrower grid, with each kind's rows.
    for (const QString& kind : frmTableObjects::KindWords()) {
        cases.push_back({"Table Object Editor, a " + kind.toStdString() + "'s rows in its grid", [&w, kind] {
                             auto* editor = new frmTableObjects(&w);
                             const int index = editor->cmbObjects()->findText(kind);
                             EXPECT_GE(index, 0);
                             editor->cmbObjects()->setCurrentIndex(index);
                             return editor;
                         }});
    }
    // The main window's grid with the rows of objects drawn in turn, each
    // kind named by a row of its own: a button row, or a row of choices
    // shown on row controls the grid keeps for the next object (the popup
    // trigger's long style words, then a table's).
    struct Drawn {
        const char* kind;
        int tool;
        QPointF from, to;
        const char* row;
        int editKind;
    };
    const Drawn drawn[] = {
        // A second form: the objects after it are drawn on it.
        {"a form", frmMain::ToolForm, {1000, 1000}, {5000, 5000}, "Form Bitmap", EditButton},
        {"a check box", frmMain::ToolCheckbox, {1100, 1100}, {1700, 1500}, "Unchecked Bitmap File", EditButton},
        {"a list", frmMain::ToolList, {2000, 1100}, {2900, 1900}, "Edit List...", EditButton},
        {"a scroll bar", frmMain::ToolScrollbar, {3200, 1100}, {4800, 1400}, "Down/Right Bitmap File", EditButton},
        {"a repeat button", frmMain::ToolRepeatButton, {4200, 2000}, {4800, 2600}, "Bitmap File", EditButton},
        {"a bitmap", frmMain::ToolBitmap, {4200, 3800}, {4800, 4400}, "Bitmap 2 (Unclicked)", EditButton},
        {"a popup trigger", frmMain::ToolPopupTrigger, {2000, 3000}, {4000, 3600}, "Popup Trigger Style", EditChoice},
        {"a table", frmMain::ToolTable, {1200, 3800}, {4000, 4800}, "Table Style", EditChoice},
    };
    for (const Drawn& d : drawn) {
        cases.push_back({"main window, " + std::string(d.kind) + "'s rows in its grid", [this, d]() -> QWidget* {
                             Draw(d.tool, d.from, d.to);
                             const int r = GridRow(QString::fromLatin1(d.row));
                             EXPECT_GT(r, 0) << d.row;
                             if (r > 0) {
                                 EXPECT_EQ(Grid().GridPropertyList().EffectiveEditKind(r), d.editKind) << d.row;
                                 if (d.editKind == EditChoice) {
                                     EXPECT_TRUE(Grid().cmbOnlyValue(r)->isVisible()) << d.row;
                                 }
                             }
                             return nullptr;
                         }});
    }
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
        for (ctlPropertyView* grid : root.findChildren<ctlPropertyView*>()) ExpectGridButtonsFit(*grid);
    }
}

using PropertyGridTest = test::PlatformTest;

// A grid as the Table Object Editor has it, its last row a button that the
// scroll bar narrows, whose caption and width change under it: a refill for
// another object puts another caption on a button that neither moves nor
// changes size, and the divider dragged either way widens or narrows it.
TEST_F(PropertyGridTest, ButtonCaptionsFollowTheirTextsAndWidths) {
    ctlPropertyView grid;
    grid.setFont(WindowFont());
    grid.resize(TwipsToPx(5055), TwipsToPx(5775));
    grid.show();
    // Text rows, then the button: sixteen rows are one more than the grid shows.
    const auto fill = [&grid](const char* caption) {
        constexpr int rows = 16;
        PropertyList list(3, rows);
        for (int r = 1; r < rows; ++r) list.SetRow(r, QStringLiteral("Row %1").arg(r), EditText, r);
        list.SetRow(rows, QString::fromLatin1(caption), EditButton, false);
        ASSERT_TRUE(grid.SetProperties(list, PossiblePropertyList(rows + 1)));
    };
    // The divider dragged to a place, in twips.
    const auto drag = [&grid](int left) {
        QWidget* divider = grid.picSlidingDivider();
        const QPointF to(static_cast<double>(left - grid.DividerLeft()) / kTwipsPerPixel, 5);
        input::Mouse(divider, QEvent::MouseButtonPress, QPointF(0, 5));
        input::Mouse(divider, QEvent::MouseMove, to, Qt::NoButton);
        input::Mouse(divider, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(grid.DividerLeft(), left);
    };
    struct Step {
        const char* what;
        std::function<void()> take;
    };
    const Step steps[] = {
        {"a long caption beside the scroll bar", [&] { fill("Down/Right Bitmap File"); }},
        {"a short caption on the same button", [&] { fill("Edit List..."); }},
        {"the long caption again", [&] { fill("Down/Right Bitmap File"); }},
        {"the divider dragged to the left", [&] { drag(700); }},
        {"the divider dragged past its first place", [&] { drag(3070); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.take();
        ASSERT_TRUE(grid.VScroll1()->isVisible());
        ASSERT_TRUE(grid.cmdButton(16)->isVisible());
        ExpectButtonsFit(grid);
    }
}

}  // namespace
