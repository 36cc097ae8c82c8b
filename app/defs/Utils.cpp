/*
 * Gathers independent helpers: the object-name check, blank trimming, path splitting, bubble sorts
 * over string and variant lists, the line-array helpers whose element 0 is unused, and number
 * handling. NumericValue sets the numeric rules. IntegerValue builds on it with half-even rounding
 * and a range, and ValueText writes numbers back as the grid shows them.
 */
#include "app/defs/Utils.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsFolderSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

bool IsNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// "Before" in the ascending order of SortArray: numbers by value, anything
// else by the character codes of its text.
bool IsGreater(const QVariant& a, const QVariant& b)
{
    // Mixed pairs compare as text: 10 against "9" compares "10" with "9", which is not greater, so
    // 10 stays ahead of "9".
    if (IsNumberType(a) && IsNumberType(b))
        return a.toDouble() > b.toDouble();
    return a.toString() > b.toString();
}

template <typename List> void BubbleSort(List& values)
{
    // Each pass moves the largest remaining value up to index pass. Because values are swapped
    // only when strictly greater, equal values keep their order. An empty list starts pass at -1,
    // so no pass runs.
    for (qsizetype pass = values.size() - 1; pass >= 0; --pass) {
        for (qsizetype i = 0; i < pass; ++i) {
            if (IsGreater(values[i], values[i + 1]))
                SwapValues(values[i], values[i + 1]);
        }
    }
}

}  // namespace

bool IsValidObjectName(const QVariant& name)
{
    const QString text = name.toString();
    // A null or empty value converts to empty text and fails.
    if (text.isEmpty())
        return false;
    // Only ASCII letters pass, so an accented first letter fails even where QChar::isLetter would
    // accept it.
    if (!IsAsciiLetter(text.front()) && text.front() != QLatin1Char('_'))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString TrimSpaces(QString& text)
{
    qsizetype start = 0;
    // Only U+0020 is removed, so tabs and newlines stay. An all-blank text leaves start at size
    // and gives "".
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text = text.mid(start, end - start);
    return text;
}

QString GetPathPart(const QString& path, int part)
{
    if (part < 0 || part > 4)
        throw std::out_of_range("GetPathPart: part must be 0 to 4");

    QString drive;
    QString rest = path;
    // A colon as the second character marks a drive: "C:\a\b.txt" gives drive "C:" and rest
    // "\a\b.txt".
    if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':')) {
        drive = rest.left(2);
        rest.remove(0, 2);
    }

    QString extension;
    QString folder;
    QString fileName;
    bool dotSeen = false;
    bool separatorFound = false;
    // Scans from the right. The first dot ends the name, and the first separator that is not the
    // last character splits folder from name. Trace "\a\b.txt": the dot at index 4 gives extension
    // ".txt" and rest "\a\b"; the separator at index 2 then gives folder "\a\" and file name "b".
    // A dot left of a separator is never reached.
    for (qsizetype i = rest.size() - 1; i >= 0; --i) {
        const QChar c = rest.at(i);
        const bool last = i == rest.size() - 1;
        if (c == QLatin1Char('.') && !dotSeen) {
            // The rightmost dot of the name starts the extension; a dot at the
            // very end is only cut off.
            dotSeen = true;
            if (!last)
                extension = rest.mid(i);
            rest.truncate(i);
        } else if (IsFolderSeparator(c) && !last) {
            fileName = rest.mid(i + 1);
            folder = rest.left(i + 1);
            separatorFound = true;
            break;
        }
    }
    // With no separator, everything left after the drive and the extension is the file name.
    if (!separatorFound)
        fileName = rest;

    switch (part) {
    case 0: return drive;
    case 1: return folder;
    case 2: return fileName;
    case 3: return extension;
    // Part 4 joins name and extension, so a trailing dot alone is lost: "x." gives "x".
    default: return fileName + extension;
    }
}

void SortArray(QStringList& values)
{
    for (qsizetype pass = values.size() - 1; pass >= 0; --pass) {
        for (qsizetype i = 0; i < pass; ++i) {
            // QString's operator> compares UTF-16 code units, so "B" sorts before "a".
            if (values[i] > values[i + 1])
                SwapValues(values[i], values[i + 1]);
        }
    }
}

void SortArray(QVariantList& values) { BubbleSort(values); }

void AppendToStringArray(QStringList& lines, const QString& line)
{
    // The first append to an empty array adds the unused element 0 first, so the line lands at
    // index 1.
    if (lines.isEmpty())
        lines.append(QString());  // the unused element 0 of a block's lines
    lines.append(line);
}

QStringList NewStringArray() { return QStringList{QString()}; }

// nearbyint under the default mode gives 2.5 → 2, 3.5 → 4 and -0.5 → 0.
long long RoundHalfEven(double value)
{
    // NaN and the infinities give 0 instead of an undefined conversion.
    if (!std::isfinite(value))
        return 0;
    // The default floating-point rounding mode rounds a half to even.
    return static_cast<long long>(std::nearbyint(value));
}

std::optional<double> NumericValue(const QVariant& value)
{
    if (IsNumberType(value)) {
        const double number = value.toDouble();
        // A number type holding NaN or infinity counts as no number.
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    // Booleans, null values and other types are refused before any text conversion, so true never
    // reads as 1.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    // Decimal digits with an optional sign and fraction, nothing else: no
    // exponent, no hexadecimal, no thousands separator, whatever the locale.
    static const QRegularExpression number(QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+) *$"));
    const QString text = value.toString();
    // " 12.5 ", "-.5" and "5." match; "1e3", "0x10", "1,000" and "" do not.
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // trimmed() strips the blanks the pattern allowed, and the C locale reads '.' as the decimal
    // point whatever the user's locale.
    const double result = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(result) ? std::optional<double>(result) : std::nullopt;
}

std::optional<long long> IntegerValue(const QVariant& value, long long min, long long max)
{
    const std::optional<double> number = NumericValue(value);
    if (!number)
        return std::nullopt;
    // Far outside any 64-bit range: refused before rounding can overflow.
    if (std::fabs(*number) > 9.0e18)
        return std::nullopt;
    // Rounding comes before the range test: 2.5 with [0, 2] gives 2, while 3.5 with [0, 3] rounds
    // to 4 and is refused.
    const long long whole = RoundHalfEven(*number);
    if (whole < min || whole > max)
        return std::nullopt;
    return whole;
}

QString ValueText(const QVariant& value)
{
    // Booleans print as "True" or "False", in mixed case.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        // Whole doubles below 1e15 in size print without a decimal point, so 3.0 gives "3". Other
        // values use 15 significant digits, so 0.1 gives "0.1" and 1e15 gives "1e+15".
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<long long>(number));
        return QString::number(number, 'g', 15);
    }
    return value.toString();
}
