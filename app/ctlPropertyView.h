#pragma once
// The property grid: one object's property list as rows under a title, a
// caption column, a draggable divider and a value column whose rows hold a
// text box, a drop-down of fixed words or a button. Every edit goes back at
// once as the whole list through PropertyChanged; the grid keeps no link to
// the object, its host refills it.
//
// Geometry is kept in twips (15 to a screen pixel), as the layout rules are
// written in them.

#include <QString>
#include <QVector>
#include <QWidget>

#include "app/defs/PropertyList.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class ctlPropertyView : public QWidget {
    Q_OBJECT
public:
    explicit ctlPropertyView(QWidget* parent = nullptr);

    // Shows a copy of list with the words of choices; sName goes into the
    // title. False, leaving the grid empty, when the list's first index does
    // not end at 3.
    bool SetProperties(const PropertyList& list, const PossiblePropertyList& choices,
                       const QString& sName = QString());
    void ClearPropertiesList();

    // --- what the grid shows -------------------------------------------------
    const PropertyList& GridPropertyList() const { return m_list; }
    int RowCount() const { return m_rowCount; }
    int VisibleRowCount() const { return m_visibleRowCount; }
    int FirstShownRow() const { return m_firstShownRow; }
    int LastShownRow() const { return m_lastShownRow; }
    int DividerLeft() const { return m_dividerLeft; }  // twips
    int RowSetCount() const { return static_cast<int>(m_rows.size()) - 1; }

    QLabel* lblTitle() const { return m_title; }
    QScrollBar* VScroll1() const { return m_scroll; }
    QWidget* picSlidingDivider() const { return m_divider; }
    // The controls of row set r (1 to RowSetCount()).
    QLabel* lblPropertyName(int r) const { return m_rows.at(r).caption; }
    QLineEdit* txtAnyValue(int r) const { return m_rows.at(r).text; }
    QComboBox* cmbOnlyValue(int r) const { return m_rows.at(r).combo; }
    QPushButton* cmdButton(int r) const { return m_rows.at(r).button; }

signals:
    // The grid's own list with the edited row changed. The host may refill
    // or empty the grid inside its handler.
    void PropertyChanged(PropertyList& NewPropertyList);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowSet {
        QLabel* caption = nullptr;
        QLineEdit* text = nullptr;
        QComboBox* combo = nullptr;
        QPushButton* button = nullptr;
    };

    int WidthTwips() const;
    int HeightTwips() const;
    int CountVisibleRows(int reserve) const;
    void LoadRowControls(int count);
    RowSet MakeRowSet(int r);
    void FillPossibleValues(const PossiblePropertyList& choices);
    void FillRowValues(const PropertyList& list);
    void UpdateScrollbar();
    void ArrangeRows();
    void PlaceRow(int r, int top, int scrollWidth);
    void HideRow(int r);
    void PlaceDivider();

    // Editing.
    int RowOf(QObject* control) const;
    bool IsChanged(int r, const QString& shown) const;
    void StoreChange(int r, const QString& shown);
    bool TextBoxKey(int r, int key);
    void ComboChosen(int r);
    void ButtonPressed(int r);
    bool DividerEvent(QEvent* event);

    PropertyList m_list;
    PossiblePropertyList m_choices{WordList()};
    int m_rowCount = 0;
    int m_visibleRowCount = 0;
    int m_firstShownRow = 1;
    int m_lastShownRow = 0;
    int m_dividerLeft = kDividerHome + 15;
    bool m_dividerDragging = false;
    bool m_inResize = false;

    QString m_titleBase;
    QLabel* m_title = nullptr;
    QWidget* m_divider = nullptr;
    QScrollBar* m_scroll = nullptr;
    QVector<RowSet> m_rows{RowSet()};  // element 0 stands for the unused template

    static constexpr int kDividerHome = 2900;
    static constexpr int kRowHeight = 315;
    static constexpr int kTitleHeight = 500;
    static constexpr int kScrollWidth = 255;
    static constexpr int kDividerWidth = 50;
};
