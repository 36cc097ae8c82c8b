/*
 * Shows one property list as rows under a title, with captions on the left and value controls on
 * the right of a draggable divider. SetProperties clears the grid, copies the list, makes any row
 * sets it still lacks, fills in the words and values, then UpdateScrollbar and ArrangeRows place
 * the rows that fit. The scroll bar's value is the first row shown, and dragging the divider lays
 * the rows out again. Text box keys, focus loss and clicks, combo choices and button presses all
 * end in PropertyChanged carrying the grid's whole list. Rows count from 1, and the layout is
 * worked out in twips.
 */
#include "app/ctlPropertyView.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "platform/StringTable.h"

namespace {

// Longest text a row's text box accepts.
constexpr int kMaxTextLength = 2000;
// The divider may not be dragged left of 700 twips, nor closer than 1000 twips plus the 15-twip
// border to the right edge.
constexpr int kDividerMinLeft = 700;
constexpr int kDividerRightGap = 1000;
// Each row control carries its row number under this property, so the event filter can find its
// row.
const char* const kRowProperty = "propertyRow";

void PlaceTwips(QWidget* widget, double left, double top, double width, double height)
{
    // Negative sizes, as in a window narrower than its margins, are clamped to zero.
    widget->setGeometry(TwipRect(left, top, std::max(0.0, width), std::max(0.0, height)));
}

QFont TitleFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// Gives role `to` the colours of role `from` in every colour group. The
// widget's current group is not enough: a caption made while the window is
// disabled would keep the disabled colour after the window is enabled again.
void CopyRole(QPalette& palette, QPalette::ColorRole to, QPalette::ColorRole from)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, to, palette.color(group, from));
}

// Switches the widget's painting off for a layout pass, so that it paints once.
class RedrawPause {
public:
    // It remembers the earlier state, so nested pauses (SetProperties, then UpdateScrollbar, then
    // ArrangeRows) turn painting back on only when the outermost one ends.
    explicit RedrawPause(QWidget* widget) : m_widget(widget), m_was(widget->updatesEnabled())
    {
        m_widget->setUpdatesEnabled(false);
    }
    ~RedrawPause() { m_widget->setUpdatesEnabled(m_was); }

private:
    QWidget* m_widget;
    bool m_was;
};

}  // namespace

ctlPropertyView::ctlPropertyView(QWidget* parent) : QWidget(parent)
{
    // Base title text from the string table; SetProperties appends the object's name to it.
    m_titleBase = plat::LoadResString(122);

    m_title = new QLabel(m_titleBase, this);
    m_title->setFont(TitleFont());
    m_title->setFrameShape(QFrame::Box);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_title->setAutoFillBackground(true);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    m_title->setPalette(titlePalette);

    m_divider = new QWidget(this);
    m_divider->setCursor(Qt::SplitHCursor);
    // The divider has no handlers of its own; its mouse events arrive through eventFilter.
    m_divider->installEventFilter(this);

    m_scroll = new QScrollBar(Qt::Vertical, this);
    // Starts hidden and disabled with an empty range; UpdateScrollbar enables it only when the
    // rows overflow.
    m_scroll->setRange(1, 1);
    m_scroll->setValue(1);
    m_scroll->setEnabled(false);
    m_scroll->hide();
    m_scroll->setFixedWidth(TwipsToPx(kScrollWidth));
    // Every change of value re-places the rows, because the value is the first row shown.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] { ArrangeRows(); });
}

int ctlPropertyView::WidthTwips() const { return static_cast<int>(PxToTwips(width())); }
int ctlPropertyView::HeightTwips() const { return static_cast<int>(PxToTwips(height())); }

// Rows that fit below the title, less the rows held in reserve.
int ctlPropertyView::CountVisibleRows(int reserve) const
{
    const double rows = static_cast<double>(HeightTwips() - kTitleHeight) / kRowHeight - reserve;
    // Example: a height of 3000 twips gives (3000 - 500) / 315 = 7.94 rows; with a reserve of 2
    // that is 5.94, rounded to 6.
    return static_cast<int>(RoundHalfEven(rows));
}

void ctlPropertyView::resizeEvent(QResizeEvent*)
{
    // A resize that arrives while one is being handled is ignored.
    if (m_inResize) return;
    m_inResize = true;
    {
        RedrawPause pause(this);
        const int w = WidthTwips();
        const int h = HeightTwips();
        // One-pixel (15-twip) margins on each side, with the title 500 twips high.
        PlaceTwips(m_title, 15, 15, w - 30, kTitleHeight);
        const int scrollTop = kTitleHeight + 15;
        PlaceTwips(m_scroll, w - kScrollWidth - 15, scrollTop, kScrollWidth, h - scrollTop - 15);
        // The divider goes back to its home position.
        m_dividerLeft = kDividerHome + 15;  // a resize undoes any drag
        PlaceDivider();
        // The count reserves 1 row here, but FillRowValues recomputes it with 2, so the count in
        // force depends on which ran last.
        m_visibleRowCount = CountVisibleRows(1);
    }
    m_inResize = false;
}

void ctlPropertyView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ctlPropertyView::PlaceDivider()
{
    PlaceTwips(m_divider, m_dividerLeft, 15 + kTitleHeight, kDividerWidth, HeightTwips() - kTitleHeight - 30);
}

bool ctlPropertyView::SetProperties(const PropertyList& list, const PossiblePropertyList& choices,
                                    const QString& sName)
{
    // Clearing first means a rejected list leaves the grid empty, showing only the base title.
    ClearPropertiesList();
    if (list.UBoundColumns() != 3) return false;
    m_rowCount = list.UBoundRows();
    // Choices are indexed by row from 1, so element 0 is unused.
    m_choices = PossiblePropertyList(m_rowCount + 1);
    {
        RedrawPause pause(this);
        // Row sets cover the larger of the row count and the visible count; those past the list
        // stay hidden.
        LoadRowControls(std::max(m_rowCount, m_visibleRowCount));
        FillPossibleValues(choices);
        FillRowValues(list);
        UpdateScrollbar();
    }
    // With an empty name the title still ends in " - ".
    m_title->setText(m_titleBase + QStringLiteral(" - ") + sName);
    return true;
}

void ctlPropertyView::ClearPropertiesList()
{
    m_list.Redim(3, 0);
    m_choices = PossiblePropertyList(1);
    m_rowCount = 0;
    // Starts at 1 because element 0 of m_rows holds only null pointers.
    for (int r = 1; r < m_rows.size(); ++r) {
        const RowSet& row = m_rows[r];
        row.caption->hide();
        row.text->hide();
        row.text->clear();
        row.combo->hide();
        row.combo->clear();
        // Removes the placeholder that FillRowValues sets for a value outside the words.
        row.combo->setPlaceholderText(QString());
        row.button->hide();
    }
    m_scroll->hide();
    m_title->setText(m_titleBase);
}

// Row sets are made once and reused by every later list.
void ctlPropertyView::LoadRowControls(int count)
{
    while (m_rows.size() <= count) m_rows.append(MakeRowSet(static_cast<int>(m_rows.size())));
}

ctlPropertyView::RowSet ctlPropertyView::MakeRowSet(int r)
{
    // The row index is captured by the handlers and also stored as a property, so every edit finds
    // its way back to row r.
    RowSet row;
    row.caption = new QLabel(this);
    row.caption->setFrameShape(QFrame::Box);
    row.caption->setAutoFillBackground(true);
    QPalette captionPalette = row.caption->palette();
    // Captions are painted with the Base and Text colours instead of the window's.
    CopyRole(captionPalette, QPalette::Window, QPalette::Base);
    CopyRole(captionPalette, QPalette::WindowText, QPalette::Text);
    row.caption->setPalette(captionPalette);

    row.text = new QLineEdit(this);
    row.text->setMaxLength(kMaxTextLength);
    // The grid watches the box's keys, focus and clicks to commit edits.
    row.text->installEventFilter(this);

    row.combo = new QComboBox(this);
    row.combo->setEditable(false);
    // Its width follows the grid's and the divider's; its words, the object shown.
    FitChoices(row.combo);
    // activated fires only on the user's choice, not on setCurrentIndex, so filling the combo
    // reports no edit.
    connect(row.combo, &QComboBox::activated, this, [this, r] { ComboChosen(r); });

    row.button = new QPushButton(this);
    // Its width follows the grid's, the divider's and the scroll bar's; its caption, the object shown.
    KeepCaptionFitted(row.button);
    connect(row.button, &QPushButton::clicked, this, [this, r] { ButtonPressed(r); });

    for (QWidget* widget : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.text),
                            static_cast<QWidget*>(row.combo), static_cast<QWidget*>(row.button)}) {
        widget->setProperty(kRowProperty, r);
        // Every control starts hidden; PlaceRow shows only the one the row's edit kind needs.
        widget->hide();
    }
    return row;
}

void ctlPropertyView::FillPossibleValues(const PossiblePropertyList& choices)
{
    for (int r = 1; r <= m_rowCount; ++r) {
        if (r >= choices.size()) break;  // a short choice list offers nothing for the rest
        m_choices[r] = choices[r];
        // addItems appends to the list; ClearPropertiesList emptied the combo beforehand.
        m_rows[r].combo->addItems(choices[r]);
    }
}

void ctlPropertyView::FillRowValues(const PropertyList& list)
{
    m_list.Redim(3, m_rowCount);
    for (int r = 1; r <= m_rowCount; ++r) {
        // The stored value comes first, so that nothing shown below reads as an edit.
        for (int c = 1; c <= 3; ++c) m_list.At(c, r) = list.At(c, r);
        const RowSet& row = m_rows[r];
        const QString value = ValueText(list.Value(r));
        // The edit kind is read from the copy just made, not from the caller's list.
        switch (m_list.EffectiveEditKind(r)) {
        case EditChoice: {
            // An exact, case-sensitive match: a value "true" against the word "True" gives index
            // -1, which leaves no current item.
            const int index = row.combo->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            row.combo->setCurrentIndex(index);
            // A value outside the words is shown without being offered.
            row.combo->setPlaceholderText(index < 0 ? value : QString());
            break;
        }
        case EditButton:
            // A button row shows the row's caption rather than its value, sized down to fit.
            row.button->setText(list.Caption(r));
            FitCaption(row.button);
            break;
        default:
            row.text->setText(value);
            break;
        }
        row.caption->setText(list.Caption(r));
    }
    // Two rows are reserved here, against one in resizeEvent.
    m_visibleRowCount = CountVisibleRows(2);
}

void ctlPropertyView::UpdateScrollbar()
{
    RedrawPause pause(this);
    if (m_rowCount > m_visibleRowCount) {
        const int top = kTitleHeight + 15;
        PlaceTwips(m_scroll, WidthTwips() - kScrollWidth - 15, top, kScrollWidth, HeightTwips() - top - 15);
        m_scroll->setEnabled(true);
        // Example: 20 rows with 8 visible give a range of 1 to 12; at value 12, ArrangeRows shows
        // rows 12 to 20.
        m_scroll->setRange(1, m_rowCount - m_visibleRowCount);
        m_scroll->show();
    } else {
        m_scroll->hide();
    }
    ArrangeRows();
}

void ctlPropertyView::ArrangeRows()
{
    RedrawPause pause(this);
    // Without scrolling every row from 1 is shown; with it, first plus the visible count is the
    // last, one row past the count.
    const bool scrolling = m_visibleRowCount < m_rowCount;
    m_firstShownRow = scrolling ? m_scroll->value() : 1;
    m_lastShownRow = scrolling ? m_firstShownRow + m_visibleRowCount : m_rowCount;
    // Value widths leave room for the scroll bar only while it is shown; isVisibleTo also works
    // before the window itself is visible.
    const int scrollWidth = m_scroll->isVisibleTo(this) ? kScrollWidth : 0;
    for (int r = 1; r <= m_rowCount; ++r) {
        if (r < m_firstShownRow || r > m_lastShownRow)
            HideRow(r);
        else
            PlaceRow(r, kTitleHeight + (r - m_firstShownRow) * kRowHeight + 15, scrollWidth);
    }
}

void ctlPropertyView::PlaceRow(int r, int top, int scrollWidth)
{
    const RowSet& row = m_rows[r];
    const int kind = m_list.EffectiveEditKind(r);
    QWidget* shown = kind == EditChoice ? static_cast<QWidget*>(row.combo)
                     : kind == EditButton ? static_cast<QWidget*>(row.button)
                                          : static_cast<QWidget*>(row.text);
    // The value column starts 15 twips right of the divider and stops 30 twips, plus any scroll
    // bar, short of the right edge.
    const int left = m_dividerLeft + kDividerWidth + 15;
    PlaceTwips(shown, left, top, WidthTwips() - left - 30 - scrollWidth, kRowHeight);
    for (QWidget* value : {static_cast<QWidget*>(row.text), static_cast<QWidget*>(row.combo),
                           static_cast<QWidget*>(row.button)})
        value->setVisible(value == shown);
    // The caption runs from the left margin up to the divider.
    PlaceTwips(row.caption, 15, top, m_dividerLeft - 15, kRowHeight);
    row.caption->show();
}

void ctlPropertyView::HideRow(int r)
{
    const RowSet& row = m_rows[r];
    row.caption->hide();
    row.text->hide();
    row.combo->hide();
    row.button->hide();
}

// --- editing -----------------------------------------------------------------

int ctlPropertyView::RowOf(QObject* control) const
{
    const QVariant row = control->property(kRowProperty);
    // Controls without the property give 0, which eventFilter treats as belonging to no row.
    return row.isValid() ? row.toInt() : 0;
}

bool ctlPropertyView::IsChanged(int r, const QString& shown) const
{
    // False for rows outside the list, so row sets past m_rowCount never store anything.
    return r >= 1 && r <= m_rowCount && shown != ValueText(m_list.Value(r));
}

// The edited row takes the shown text and the whole list goes to the host.
// Nothing may follow the emit: the host refills the grid inside it.
void ctlPropertyView::StoreChange(int r, const QString& shown)
{
    m_list.Value(r) = shown;
    emit PropertyChanged(m_list);
}

bool ctlPropertyView::TextBoxKey(int r, int key)
{
    QLineEdit* box = m_rows[r].text;
    // Enter commits a changed text or otherwise restores the stored one; either way the key is
    // consumed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString shown = box->text();
        if (IsChanged(r, shown))
            StoreChange(r, shown);
        else if (r <= m_rowCount)
            box->setText(ValueText(m_list.Value(r)));
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape drops the typed text and shows the stored value again.
        if (r <= m_rowCount) box->setText(ValueText(m_list.Value(r)));
        return true;
    }
    // Other keys go on to the line edit.
    return false;
}

void ctlPropertyView::ComboChosen(int r)
{
    const QString shown = m_rows[r].combo->currentText();
    // Choosing the word already stored reports nothing.
    if (IsChanged(r, shown)) StoreChange(r, shown);
}

void ctlPropertyView::ButtonPressed(int r)
{
    // Row sets past the list ignore clicks.
    if (r > m_rowCount) return;
    // A press always sets the value to true, so every press reaches the host even when the value
    // was already true.
    m_list.Value(r) = true;
    emit PropertyChanged(m_list);
}

bool ctlPropertyView::eventFilter(QObject* watched, QEvent* event)
{
    // All of the divider's events are handled by DividerEvent.
    if (watched == m_divider) return DividerEvent(event);
    const int r = RowOf(watched);
    // Only the text boxes of existing row sets go on; combos and buttons carry the property too,
    // but their events pass through untouched.
    if (r < 1 || r >= m_rows.size() || watched != m_rows[r].text) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return TextBoxKey(r, static_cast<QKeyEvent*>(event)->key());
    case QEvent::FocusOut:
        // Leaving the box commits a changed text.
        if (m_rowCount > 0 && IsChanged(r, m_rows[r].text->text())) StoreChange(r, m_rows[r].text->text());
        break;
    case QEvent::MouseButtonRelease:
        // A left click in the box also commits a pending change.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && IsChanged(r, m_rows[r].text->text()))
            StoreChange(r, m_rows[r].text->text());
        break;
    default:
        break;
    }
    // Focus and click events are never consumed, so the box still handles them itself.
    return QWidget::eventFilter(watched, event);
}

bool ctlPropertyView::DividerEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Every press is consumed, but only the left button starts a drag.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) m_dividerDragging = true;
        return true;
    case QEvent::MouseMove: {
        if (!m_dividerDragging) return true;
        const double x = PxToTwips(static_cast<QMouseEvent*>(event)->position().x());
        // Positions are relative to the divider, so the divider moves by the pointer's offset: at
        // 2915 twips, a pointer 30 px to the right (450 twips) moves it to 3365.
        int left = static_cast<int>(RoundHalfEven(m_dividerLeft + x));
        left = std::max(left, kDividerMinLeft);
        const int rightmost = WidthTwips() - kDividerWidth - kDividerRightGap - 15;
        // Example: at a width of 6000 the rightmost left edge is 6000 - 50 - 1000 - 15 = 4935, so
        // a drag to 5000 stops at 4935.
        if (left + kDividerWidth > WidthTwips() - kDividerRightGap - 15) left = rightmost;
        if (left != m_dividerLeft) {
            m_dividerLeft = left;
            PlaceDivider();
        }
        // Rows are laid out again on every move, since the value column's position and width come
        // from m_dividerLeft.
        UpdateScrollbar();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releasing any button ends the drag.
        m_dividerDragging = false;
        return true;
    default:
        // Other divider events go on unhandled.
        return false;
    }
}
