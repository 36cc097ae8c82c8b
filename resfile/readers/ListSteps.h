#pragma once
// Steps the readers of numbered and repeated lines share.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "resfile/ResFormat.h"

namespace res {

// A count read from the file: a negative one cannot size a list and ends the
// load (ConversionError), as a value that does not convert does.
void RequireCount(long long count);

// count lines keyed stem + number + "=", numbered from firstNumber in
// order, each value appended to items. False at the first line refused.
bool ReadNumberedItems(LineReader& reader, const QString& stem, int firstNumber, long long count,
                       QStringList& items);

// count lines of one key, each a 16-bit number appended (widened) to values.
bool ReadRepeatedInt16(LineReader& reader, const QString& key, long long count, QVector<int32_t>& values);

}  // namespace res
