/*
 * Stores the property table as one flat vector in row-major order, with its bounds kept apart.
 * Every access through At checks those bounds and throws std::out_of_range past them. SetRow and
 * the accessors build on At. EffectiveEditKind reads column 2 as a number, so any numeric type
 * holding 1 or 2 counts.
 */
#include "app/defs/PropertyList.h"

#include <stdexcept>

void PropertyList::Redim(int ubColumns, int ubRows)
{
    if (ubColumns < 0 || ubRows < 0)
        throw std::out_of_range("PropertyList::Redim: negative bound");
    m_ubColumns = ubColumns;
    m_ubRows = ubRows;
    // The vector is recreated, not resized, so old contents are discarded. Bounds 3 and 5 give 4 *
    // 6 = 24 cells.
    m_cells = QVector<QVariant>((ubColumns + 1) * (ubRows + 1));
}

QVariant& PropertyList::At(int column, int row)
{
    if (column < 0 || column > m_ubColumns || row < 0 || row > m_ubRows)
        throw std::out_of_range("PropertyList: subscript out of range");
    // Row-major: with ubColumns 3 each row has 4 cells, so (2, 5) is cell 5 * 4 + 2 = 22.
    return m_cells[row * (m_ubColumns + 1) + column];
}

const QVariant& PropertyList::At(int column, int row) const
{
    if (column < 0 || column > m_ubColumns || row < 0 || row > m_ubRows)
        throw std::out_of_range("PropertyList: subscript out of range");
    return m_cells[row * (m_ubColumns + 1) + column];
}

void PropertyList::SetRow(int row, const QString& caption, const QVariant& editKind, const QVariant& value)
{
    At(1, row) = caption;
    At(2, row) = editKind;
    At(3, row) = value;
}

int PropertyList::EffectiveEditKind(int row) const
{
    const QVariant& kind = At(2, row);
    switch (kind.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: {
        const double code = kind.toDouble();
        // Only exact 1 or 2 select a special kind; 1.5 or 3 fall to free text.
        if (code == 1.0)
            return EditChoice;
        if (code == 2.0)
            return EditButton;
        return EditText;
    }
    default:
        return EditText;  // text, booleans and empty cells are free text
    }
}

bool PropertyList::ButtonPressed(int row) const
{
    const QVariant& value = At(3, row);
    // Only a stored bool true counts, so a button row holding the number 1 or the text "true"
    // reads as not pressed.
    return EffectiveEditKind(row) == EditButton && value.typeId() == QMetaType::Bool && value.toBool();
}
