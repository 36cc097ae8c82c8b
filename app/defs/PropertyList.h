#pragma once
// The property list a device object exchanges with the property grid, and
// the choice lists that travel beside it.
//
// A property list is a two-dimensional table indexed (column, row): column 1
// the caption, column 2 the edit kind, column 3 the value; rows 1 to N, N
// fixed per kind; column 0 and row 0 stay empty.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

enum PropertyEditKind : int { EditText = 0, EditChoice = 1, EditButton = 2 };

class PropertyList {
public:
    PropertyList() { Redim(3, 0); }
    PropertyList(int ubColumns, int ubRows) { Redim(ubColumns, ubRows); }

    // Gives the table the bounds (0..ubColumns, 0..ubRows); every cell empty.
    void Redim(int ubColumns, int ubRows);
    int UBoundColumns() const { return m_ubColumns; }
    int UBoundRows() const { return m_ubRows; }

    QVariant& At(int column, int row);
    const QVariant& At(int column, int row) const;

    // Fills row r: caption, edit kind, value.
    void SetRow(int row, const QString& caption, const QVariant& editKind, const QVariant& value);
    QString Caption(int row) const { return At(1, row).toString(); }
    const QVariant& EditKindOf(int row) const { return At(2, row); }
    const QVariant& Value(int row) const { return At(3, row); }
    QVariant& Value(int row) { return At(3, row); }

    // The edit kind as the grid treats it: 0, 1 or 2; anything else (text
    // included) is free text.
    int EffectiveEditKind(int row) const;
    // True when row r is a button row that holds true (the button was pressed).
    bool ButtonPressed(int row) const;

    bool operator==(const PropertyList& other) const = default;

private:
    int m_ubColumns = 3;
    int m_ubRows = 0;
    QVector<QVariant> m_cells;
};

// The words a row offers, in the order the grid lists them (k = size()).
using WordList = QStringList;
// One word list per row: entry 0 unused, entries 1 to N (upper bound size()-1).
using PossiblePropertyList = QVector<WordList>;
