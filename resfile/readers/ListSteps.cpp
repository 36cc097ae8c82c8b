/*
 * Loops that read a counted run of lines, either keys numbered in sequence or one key repeated.
 * Each value is appended in order after whatever the list already holds.
 */
#include "resfile/readers/ListSteps.h"

namespace res {

void RequireCount(long long count) {
    if (count < 0) throw ConversionError();
}

bool ReadNumberedItems(LineReader& reader, const QString& stem, int firstNumber, long long count,
                       QStringList& items) {
    RequireCount(count);
    for (long long i = 0; i < count; ++i) {
        QString value;
        // The key number is firstNumber plus the index: stem "(S)LIST_ITEMS", first 1 and count 3
        // give "(S)LIST_ITEMS1=" to "(S)LIST_ITEMS3=".
        if (!ReadKey(reader, stem + QString::number(firstNumber + i) + QLatin1Char('='), value)) return false;
        items.append(value);
    }
    return true;
}

bool ReadRepeatedInt16(LineReader& reader, const QString& key, long long count, QVector<int32_t>& values) {
    RequireCount(count);
    for (long long i = 0; i < count; ++i) {
        int16_t value = 0;
        if (!ReadKeyInt16(reader, key, value)) return false;
        values.append(value);
    }
    return true;
}

}  // namespace res
