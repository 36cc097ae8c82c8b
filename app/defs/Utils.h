#pragma once
// Small shared utilities: the object name rule, text, path and array helpers,
// and the number handling that property rows and resource values share.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// A letter or underscore, then letters, digits or underscores (ASCII only).
bool IsValidObjectName(const QVariant& name);

// Removes blanks (the space character only) from both ends, in place.
QString TrimSpaces(QString& text);

// Part of a path: 0 drive, 1 folder, 2 file name without extension,
// 3 extension with its dot, 4 file name with extension. Both '\' and '/'
// separate folders. A part outside 0..4 throws std::out_of_range.
QString GetPathPart(const QString& path, int part);

// Ascending bubble sort in place; texts compare by character code.
void SortArray(QStringList& values);
void SortArray(QVariantList& values);
template <typename T> void SwapValues(T& a, T& b) { T t = a; a = b; b = t; }

// Appends one line at the end of a line array whose element 0 is the unused
// empty element (the resource block convention: lines at 1 to n).
void AppendToStringArray(QStringList& lines, const QString& line);
// A fresh line array: element 0 alone.
QStringList NewStringArray();

// Rounds to the nearest whole number, a half going to the even neighbour.
long long RoundHalfEven(double value);

// The number a property value or resource text holds: a number as it is, a
// text when it reads as a decimal number (blanks around it allowed, C locale).
// Only digits with an optional sign and decimal point count: no exponent, no
// hexadecimal, no grouping. Booleans are not numbers.
std::optional<double> NumericValue(const QVariant& value);
// The same, rounded half to even and required to fit [min, max].
std::optional<long long> IntegerValue(const QVariant& value, long long min, long long max);

// The decimal text of a value as the property grid shows it.
QString ValueText(const QVariant& value);
