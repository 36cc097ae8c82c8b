/*
 * Writes and reads the line layout of resource blocks. The Append functions add a block's frame,
 * bounds and picture lines to a line list, and the Read functions take the same keys back in the
 * same order through a LineReader. The reader yields each logical line as a view into the file's
 * bytes, with comment lines skipped, trailing comments cut and blanks trimmed. A Read or Accept
 * function that meets an unexpected line reports it with its line count and returns false. A
 * number out of range throws ConversionError instead.
 */
#include "resfile/ResFormat.h"

#include <array>
#include <limits>

#include "app/defs/Utils.h"
#include "platform/Ui.h"

namespace res {

// Starting with //, this line and the name line are skipped whole by ReadResLineView; they are
// never read back.
QString RuleLine() { return QStringLiteral("//") + QString(65, QLatin1Char('-')); }

QString NameLine(const QString& name, int dashes) {
    return QStringLiteral("//----------- ") + name + QLatin1Char(' ') + QString(dashes, QLatin1Char('-'));
}

QString GroupMarker(int n) {
    // Every block reads and writes its markers line by line: the common ones
    // are made once and shared.
    static const auto markers = [] {
        std::array<QString, 32> made;
        for (int k = 0; k < int(made.size()); ++k) made[k] = QStringLiteral("~F") + QString::number(k);
        return made;
    }();
    // Markers 0 to 31 come from the shared array; any other n, negative included, is built on each
    // call, e.g. 40 gives ~F40.
    if (n >= 0 && n < int(markers.size())) return markers[n];
    return QStringLiteral("~F") + QString::number(n);
}

QString EndLine(const QString& keyword) { return QStringLiteral("#END_") + keyword; }

// Any depth but 2 is written with the four-bit prefix; reading gives back only 4 or 2.
QString DepthPrefix(int depth) { return depth == 2 ? QStringLiteral("Q_TWO_BIT,") : QStringLiteral("Q_FOUR_BIT,"); }

// ReadFrameStart reads from the NAME= line on. The id is read back as 16 bits, so an ID above
// 32767 makes the load throw ConversionError.
void AppendFrameStart(QStringList& lines, const QString& keyword, const QString& name, long long id,
                      const QString& typeWord, int nameDashes) {
    AppendToStringArray(lines, RuleLine());
    AppendToStringArray(lines, NameLine(name, nameDashes));
    AppendToStringArray(lines, RuleLine());
    AppendToStringArray(lines, QLatin1Char('#') + keyword);
    AppendToStringArray(lines, QStringLiteral("NAME=") + name);
    AppendToStringArray(lines, QStringLiteral("ID=") + QString::number(id));
    AppendToStringArray(lines, GroupMarker(0));
    AppendToStringArray(lines, QStringLiteral("(B)OBJECT.TYPE=") + typeWord);
}

namespace {
// ReadBounds expects X, Y, WIDTH and HEIGHT in this order.
void AppendBounds(QStringList& lines, int x, int y, int width, int height, const QString& sizeHint) {
    AppendToStringArray(lines, kHintPosition);
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.X=") + QString::number(x));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.Y=") + QString::number(y));
    AppendToStringArray(lines, sizeHint);
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.WIDTH=") + QString::number(width));
    AppendToStringArray(lines, QStringLiteral("(SH)BOUNDS.HEIGHT=") + QString::number(height));
}
}  // namespace

void AppendHeadA(QStringList& lines, int x, int y, int width, int height) {
    AppendToStringArray(lines, GroupMarker(1));
    AppendBounds(lines, x, y, width, height, kHintSize);
}

// The related table id is read back by ReadHeadB as 32 bits; a larger value throws
// ConversionError.
void AppendHeadB(QStringList& lines, long long relatedTableId, int x, int y, int width, int height,
                 const QString& sizeHint) {
    AppendToStringArray(lines, GroupMarker(1));
    AppendToStringArray(lines, kHintRelatedTable);
    AppendToStringArray(lines, QStringLiteral("(U)RELATED_TABLE_ID=") + QString::number(relatedTableId));
    AppendToStringArray(lines, GroupMarker(2));
    AppendBounds(lines, x, y, width, height, sizeHint);
}

// The FILE line puts the depth prefix before the name: depth 2 and a.bmp give
// (P)group.FILE=Q_TWO_BIT,a.bmp.
void AppendPicture(QStringList& lines, const QString& group, int x, int y, int width, int height, int depth,
                   const QString& fileName, bool fileFound) {
    const QString prefix = QStringLiteral("(SH)") + group;
    AppendToStringArray(lines, kHintPosition);
    AppendToStringArray(lines, prefix + QStringLiteral(".X=") + QString::number(x));
    AppendToStringArray(lines, prefix + QStringLiteral(".Y=") + QString::number(y));
    AppendToStringArray(lines, kHintSize);
    AppendToStringArray(lines, prefix + QStringLiteral(".WIDTH=") + QString::number(width));
    AppendToStringArray(lines, prefix + QStringLiteral(".HEIGHT=") + QString::number(height));
    if (!fileFound) AppendToStringArray(lines, kCommentBitmapMissing);
    AppendToStringArray(lines, QStringLiteral("(P)") + group + QStringLiteral(".FILE=") + DepthPrefix(depth) + fileName);
}

// --- reading --------------------------------------------------------------

LineReader::LineReader(QByteArray contents) : m_contents(std::move(contents)) {}

// A line ends at CR, LF or CR LF, the pair counting as one end; LF followed by CR yields an empty
// line between. At the end it throws EndOfFile, so a block cut off never yields a partial line.
QByteArrayView LineReader::NextPhysicalLine() {
    if (AtEnd()) throw EndOfFile();
    // Counts every physical line, comments included, so errors name the file's own line number.
    ++m_lineCount;
    const char* const data = m_contents.constData();
    const qsizetype size = m_contents.size();
    const qsizetype start = m_next;
    qsizetype end = start;
    while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        m_next = end + 2;
    else
        m_next = end + 1;
    return QByteArrayView(data + start, end - start);
}

// The lines are taken from the file's bytes as they are read, and only the
// parts the blocks keep become text: the file is held once, however long it
// is, and a line costs no allocation of its own.
QString LineReader::ReadResLine() { return QString(ReadResLineView()); }

QLatin1StringView LineReader::ReadResLineView() {
    QByteArrayView line = NextPhysicalLine();
    while (line.startsWith("//")) line = NextPhysicalLine();
    // A requested mark records the count of the first non-comment line read after the request.
    if (m_markNext) {
        m_markedLine = m_lineCount;
        m_markNext = false;
    }
    // A line of two bytes or fewer cannot hold a // that was not skipped above. Example: NAME=abc
    // // x is cut to NAME=abc and then trimmed to NAME=abc.
    if (line.size() > 2) {
        const qsizetype comment = line.indexOf("//");
        if (comment >= 0) line = line.first(comment);
    }
    // Blanks trimmed as TrimSpaces trims them (the blank alone), before the
    // bytes become text.
    while (!line.isEmpty() && line.front() == ' ') line = line.sliced(1);
    while (!line.isEmpty() && line.back() == ' ') line.chop(1);
    // The view points into the reader's bytes, each byte one character; it must not outlive the
    // reader.
    return QLatin1StringView(line.data(), line.size());
}

void ShowLoadError(const LineReader& reader, const QString& text) {
    plat::MsgBox(QStringLiteral("Error on line ") + QString::number(reader.ResLineCount()) + QStringLiteral(":  ") + text);
}

// A prefix test; value is left unchanged when the key does not match.
bool MatchKey(const QString& line, const QString& key, QString& value) {
    if (!line.startsWith(key)) return false;
    value = line.mid(key.size());
    return true;
}

bool AcceptKey(const LineReader& reader, const QString& line, const QString& key, QString& value) {
    if (MatchKey(line, key, value)) return true;
    ShowLoadError(reader, line);
    return false;
}

bool AcceptExact(const LineReader& reader, const QString& line, const QString& expected) {
    if (line == expected) return true;
    ShowLoadError(reader, line);
    return false;
}

// A value outside 16 bits throws ConversionError from ToInt16 rather than returning false, so it
// ends the load through the exception instead of a line message.
bool AcceptKeyInt16(const LineReader& reader, const QString& line, const QString& key, int16_t& value) {
    QString text;
    if (!AcceptKey(reader, line, key, text)) return false;
    value = ToInt16(text);
    return true;
}

bool AcceptKeyInt32(const LineReader& reader, const QString& line, const QString& key, int32_t& value) {
    QString text;
    if (!AcceptKey(reader, line, key, text)) return false;
    value = ToInt32(text);
    return true;
}

bool AcceptPicture(const LineReader& reader, const QString& line, const QString& group, QString& file,
                   int16_t& depth) {
    const QString key = QStringLiteral("(P)") + group + QStringLiteral(".FILE=");
    // The four-bit prefix is tried first; any other prefix is refused.
    if (MatchKey(line, key + DepthPrefix(4), file)) {
        depth = 4;
        return true;
    }
    if (MatchKey(line, key + DepthPrefix(2), file)) {
        depth = 2;
        return true;
    }
    ShowLoadError(reader, line);
    return false;
}

namespace {

// The key test on a line the reader has not made text of: rest receives
// what follows the key.
bool StartsWithKey(QLatin1StringView line, QStringView key, QLatin1StringView& rest) {
    if (!line.startsWith(key)) return false;
    rest = line.sliced(key.size());
    return true;
}

// Always false, so callers can write return Refuse(...) or a test || Refuse(...).
bool Refuse(const LineReader& reader, QLatin1StringView line) {
    ShowLoadError(reader, QString(line));
    return false;
}

template <typename Number> bool ReadKeyNumber(LineReader& reader, const QString& key, Number& value,
                                              Number (*convert)(QLatin1StringView)) {
    const QLatin1StringView line = reader.ReadResLineView();
    QLatin1StringView rest;
    if (!StartsWithKey(line, key, rest)) return Refuse(reader, line);
    value = convert(rest);
    return true;
}

}  // namespace

bool ReadPicture(LineReader& reader, const QString& group, QString& file, int16_t& depth) {
    const QLatin1StringView line = reader.ReadResLineView();
    QLatin1StringView rest;
    // rest is both input and output of the chained tests, so each takes off its part: (P), the
    // group, then .FILE=; the depth prefix comes off inside the loop.
    if (StartsWithKey(line, u"(P)", rest) && StartsWithKey(rest, group, rest) && StartsWithKey(rest, u".FILE=", rest)) {
        for (const int d : {4, 2}) {
            QLatin1StringView name;
            if (StartsWithKey(rest, DepthPrefix(d), name)) {
                // Only the name after the prefix becomes text.
                file = name;
                depth = static_cast<int16_t>(d);
                return true;
            }
        }
    }
    return Refuse(reader, line);
}

bool ReadKey(LineReader& reader, const QString& key, QString& value) {
    const QLatin1StringView line = reader.ReadResLineView();
    QLatin1StringView rest;
    if (!StartsWithKey(line, key, rest)) return Refuse(reader, line);
    value = rest;
    return true;
}

bool ReadKeyEither(LineReader& reader, const QString& key, const QString& altKey, QString& value) {
    const QLatin1StringView line = reader.ReadResLineView();
    // key is tried before altKey, so when both match a line, key decides the value.
    for (const QString& k : {key, altKey}) {
        QLatin1StringView rest;
        if (StartsWithKey(line, k, rest)) {
            value = rest;
            return true;
        }
    }
    return Refuse(reader, line);
}

bool ReadExact(LineReader& reader, const QString& expected) {
    const QLatin1StringView line = reader.ReadResLineView();
    // The comparison is made after trimming: a marker with trailing blanks still matches.
    return line == expected || Refuse(reader, line);
}

bool ReadKeyInt16(LineReader& reader, const QString& key, int16_t& value) {
    return ReadKeyNumber<int16_t>(reader, key, value, ToInt16);
}

bool ReadKeyInt32(LineReader& reader, const QString& key, int32_t& value) {
    return ReadKeyNumber<int32_t>(reader, key, value, ToInt32);
}

// The first line that does not match is reported, and nothing after it is read.
bool ReadFrameStart(LineReader& reader, QString& name, int16_t& id, QString& typeWord) {
    return ReadKey(reader, QStringLiteral("NAME="), name) && ReadKeyInt16(reader, QStringLiteral("ID="), id) &&
           ReadExact(reader, GroupMarker(0)) && ReadKey(reader, QStringLiteral("(B)OBJECT.TYPE="), typeWord);
}

namespace {
bool ReadBounds(LineReader& reader, int16_t& x, int16_t& y, int16_t& width, int16_t& height) {
    return ReadKeyInt16(reader, QStringLiteral("(SH)BOUNDS.X="), x) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)BOUNDS.Y="), y) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)BOUNDS.WIDTH="), width) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)BOUNDS.HEIGHT="), height);
}
}  // namespace

bool ReadHeadA(LineReader& reader, int16_t& x, int16_t& y, int16_t& width, int16_t& height) {
    return ReadExact(reader, GroupMarker(1)) && ReadBounds(reader, x, y, width, height);
}

bool ReadHeadB(LineReader& reader, int32_t& relatedTableId, int16_t& x, int16_t& y, int16_t& width,
               int16_t& height) {
    return ReadExact(reader, GroupMarker(1)) &&
           ReadKeyInt32(reader, QStringLiteral("(U)RELATED_TABLE_ID="), relatedTableId) &&
           ReadExact(reader, GroupMarker(2)) && ReadBounds(reader, x, y, width, height);
}

std::optional<long long> TextToInteger(const QString& text) {
    const std::optional<double> number = NumericValue(text);
    // Beyond ±9.2e18 a value would not fit a long long, so nullopt is returned and ToNumber turns
    // it into ConversionError.
    if (!number || *number > 9.2e18 || *number < -9.2e18) return std::nullopt;
    return RoundHalfEven(*number);
}

// Trace: " -42 " skips the blank, sees the minus, reads 42, skips the trailing blank and returns
// -42 with i equal to n. "1.5" stops at the dot and falls back, as do "-" alone (no digits) and
// any 16-digit number. The 16-digit cap keeps whole from overflowing.
std::optional<long long> TextToInteger(QLatin1StringView text) {
    // A whole number of up to 15 digits, the common value, is read here at
    // once: it converts exactly. Anything else takes the general rule.
    const char* const d = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && d[i] == ' ') ++i;
    const bool negative = i < n && d[i] == '-';
    if (negative) ++i;
    const qsizetype digitsFrom = i;
    long long whole = 0;
    while (i < n && i - digitsFrom < 16 && d[i] >= '0' && d[i] <= '9') whole = whole * 10 + (d[i++] - '0');
    const qsizetype digits = i - digitsFrom;
    while (i < n && d[i] == ' ') ++i;
    if (i == n && digits > 0 && digits <= 15) return negative ? -whole : whole;
    return TextToInteger(QString(text));
}

namespace {
// Nullopt or a value outside Number's range throws, e.g. 40000 for int16_t.
template <typename Number> Number ToNumber(std::optional<long long> n) {
    if (!n || *n < std::numeric_limits<Number>::min() || *n > std::numeric_limits<Number>::max())
        throw ConversionError();
    return static_cast<Number>(*n);
}
}  // namespace

int16_t ToInt16(const QString& text) { return ToNumber<int16_t>(TextToInteger(text)); }
int32_t ToInt32(const QString& text) { return ToNumber<int32_t>(TextToInteger(text)); }
int16_t ToInt16(QLatin1StringView text) { return ToNumber<int16_t>(TextToInteger(text)); }
int32_t ToInt32(QLatin1StringView text) { return ToNumber<int32_t>(TextToInteger(text)); }

// Index 0 is skipped because the list counts from 1. Every line, the last included, ends in CR LF.
QByteArray EncodeLines(const QStringList& linesFromOne) {
    QByteArray bytes;
    for (qsizetype i = 1; i < linesFromOne.size(); ++i) {
        bytes += linesFromOne.at(i).toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

bool IsLatin1(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF) return false;
    }
    return true;
}

// A CR or LF inside a line would come back as two lines from NextPhysicalLine.
bool IsWritableLine(const QString& line) {
    return IsLatin1(line) && !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n'));
}

// A value with // or a trailing blank would read back altered, since ReadResLineView cuts at //
// and trims blanks: "a // b" returns as "a".
bool IsWritableValue(const QString& value) {
    return IsWritableLine(value) && !value.contains(QLatin1String("//")) && !value.endsWith(QLatin1Char(' '));
}

}  // namespace res
