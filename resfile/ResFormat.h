#pragma once
// The resource file format shared by every kind's block: the frame and head
// lines that producers append, the picture lines, the hint comments, and the
// line reader with the rules every block reader follows.
//
// Line arrays (sResText) keep element 0 as the unused empty element; lines
// stand at 1 to n, without line ends.

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>

namespace res {

// The largest resource file the editor opens, and so the largest it writes:
// a design of as many objects as the ids can number (32,768 blocks of about
// a kilobyte) fits, while a larger file is refused before it is read.
constexpr qint64 kLargestFileMegabytes = 32;
constexpr qint64 kLargestFileBytes = kLargestFileMegabytes * 1024 * 1024;

// Hint comments that stand before the key lines they describe.
inline const QString kHintPosition = QStringLiteral("//0 - 159");
inline const QString kHintSize = QStringLiteral("//0 - 160");
inline const QString kHintRelatedTable = QStringLiteral("//0 - 65534 (if within table), 65535 means not within table");
inline const QString kHintFlags = QStringLiteral("//TRUE or FALSE");
inline const QString kHintAnyText = QStringLiteral("//any text");
inline const QString kHintAlignment = QStringLiteral("//LEFT,CENTRE,RIGHT");
inline const QString kHintColors = QStringLiteral("//COLOR_WHITE,COLOR_GREY1,COLOR_GREY2,COLOR_BLACK");
inline const QString kHintFonts = QStringLiteral("//SMALL_FONT,MEDIUM_FONT");
inline const QString kHintBacklines = QStringLiteral("//NO_LINE,DOT_LINE,GREY_LINE");
inline const QString kCommentBitmapMissing =
    QStringLiteral("//Could not find this bitmap - make sure it is in the specified path before compiling");
inline const QString kCommentNoBitmap = QStringLiteral("//You did not specify a bitmap so this section has been left blank");

// Dashes after the name in a block's name line.
constexpr int kNameDashesLong = 42;
constexpr int kNameDashesShort = 21;  // button, repeat button, checkbox, push button

// "//" and 65 "-".
QString RuleLine();
// "//----------- " + name + " " + dashes x "-".
QString NameLine(const QString& name, int dashes = kNameDashesLong);
// "~F" + n.
QString GroupMarker(int n);
// "#END_" + keyword.
QString EndLine(const QString& keyword);
// "Q_TWO_BIT," for depth 2, "Q_FOUR_BIT," for any other depth.
QString DepthPrefix(int depth);

// The frame's first lines: rule, name line, rule, "#" + keyword, "NAME=",
// "ID=", "~F0", "(B)OBJECT.TYPE=" + typeWord.
void AppendFrameStart(QStringList& lines, const QString& keyword, const QString& name, long long id,
                      const QString& typeWord, int nameDashes = kNameDashesLong);
// Head A (form, table, scheduler line): "~F1" and the four bounds with hints.
void AppendHeadA(QStringList& lines, int x, int y, int width, int height);
// Head B (every other kind): "~F1", the related table id, "~F2", the bounds.
// sizeHint stands before the width line.
void AppendHeadB(QStringList& lines, long long relatedTableId, int x, int y, int width, int height,
                 const QString& sizeHint = kHintSize);
// A picture group G: position hint and X, Y; size hint and WIDTH, HEIGHT;
// the missing-file comment when fileFound is false; then "(P)G.FILE=" with
// the depth prefix and the file name (written as given).
void AppendPicture(QStringList& lines, const QString& group, int x, int y, int width, int height, int depth,
                   const QString& fileName, bool fileFound);

// --- reading --------------------------------------------------------------

// The end of the file was reached while a line was expected.
struct EndOfFile : std::exception {
    const char* what() const noexcept override { return "end of resource file"; }
};
// A value that must be a number did not convert or did not fit its field.
struct ConversionError : std::exception {
    const char* what() const noexcept override { return "resource value does not convert"; }
};

// Reads a resource file's content lines. Lines end with CR LF (a lone CR or
// LF also ends a line); bytes are taken as Latin-1.
class LineReader {
public:
    explicit LineReader(QByteArray contents);

    // True when no physical line is left.
    bool AtEnd() const { return m_next >= m_contents.size(); }
    // The next content line: comment lines ("//" in the first two columns)
    // skipped, a trailing "//" comment cut off (lines longer than two
    // characters), blanks trimmed. Throws EndOfFile when the file ends first.
    QString ReadResLine();
    // The same line as a view of the file's bytes, made without allocating:
    // the block readers look at most lines only to accept them. It stays
    // valid while the reader lives.
    QLatin1StringView ReadResLineView();
    // Physical lines read so far, comments included (the number of the line
    // just returned).
    int ResLineCount() const { return m_lineCount; }
    // Keeps the number of the next content line read after this call
    // (MarkedLine): where a block's "NAME=" line stood, for a message about
    // its name given once the whole block was read.
    void MarkNextLine() { m_markNext = true; }
    int MarkedLine() const { return m_markedLine; }

private:
    QByteArrayView NextPhysicalLine();

    QByteArray m_contents;  // the whole file, shared with the caller unless handed over
    qsizetype m_next = 0;   // where the next physical line begins
    int m_lineCount = 0;
    bool m_markNext = false;
    int m_markedLine = 0;
};

// "Error on line " + the reader's line count + ":  " + text, untitled, OK.
void ShowLoadError(const LineReader& reader, const QString& text);

// The block reader rules. Each reads the next content line and accepts it,
// or shows it with ShowLoadError and returns false.
// A key line: accepted when it begins with key (type mark, key, "=");
// value receives the rest of the line.
bool ReadKey(LineReader& reader, const QString& key, QString& value);
// The same, for a key that may be spelled in two ways.
bool ReadKeyEither(LineReader& reader, const QString& key, const QString& altKey, QString& value);
// A group marker or end line: accepted only when the whole line equals it.
bool ReadExact(LineReader& reader, const QString& line);
// Numeric key lines: the value is converted when read; a value that is no
// number or does not fit throws ConversionError.
bool ReadKeyInt16(LineReader& reader, const QString& key, int16_t& value);
bool ReadKeyInt32(LineReader& reader, const QString& key, int32_t& value);
// A picture line "(P)" + group + ".FILE=" with "Q_FOUR_BIT," (depth 4) or
// else "Q_TWO_BIT," (depth 2); file receives the rest of the line.
bool ReadPicture(LineReader& reader, const QString& group, QString& file, int16_t& depth);

// The lines every block begins with, after its keyword line: "NAME=", "ID=",
// "~F0", "(B)OBJECT.TYPE=".
bool ReadFrameStart(LineReader& reader, QString& name, int16_t& id, QString& typeWord);
// Head A: "~F1" and the four bounds.
bool ReadHeadA(LineReader& reader, int16_t& x, int16_t& y, int16_t& width, int16_t& height);
// Head B: "~F1", "(U)RELATED_TABLE_ID=", "~F2" and the four bounds.
bool ReadHeadB(LineReader& reader, int32_t& relatedTableId, int16_t& x, int16_t& y, int16_t& width,
               int16_t& height);

// The same rules applied to a line the reader already took, for blocks that
// look at a line before they know what it must be (groups that may be left
// out, lists that run to the end line). A refused line is shown with
// ShowLoadError.
bool AcceptKey(const LineReader& reader, const QString& line, const QString& key, QString& value);
bool AcceptExact(const LineReader& reader, const QString& line, const QString& expected);
bool AcceptKeyInt16(const LineReader& reader, const QString& line, const QString& key, int16_t& value);
bool AcceptKeyInt32(const LineReader& reader, const QString& line, const QString& key, int32_t& value);
bool AcceptPicture(const LineReader& reader, const QString& line, const QString& group, QString& file,
                   int16_t& depth);
// The key test alone: true when line begins with key, value the rest.
bool MatchKey(const QString& line, const QString& key, QString& value);

// Number conversion of resource values: blanks around the number allowed, a
// fraction rounds half to even; nothing when the text is no number.
std::optional<long long> TextToInteger(const QString& text);
std::optional<long long> TextToInteger(QLatin1StringView text);
int16_t ToInt16(const QString& text);  // throws ConversionError
int32_t ToInt32(const QString& text);  // throws ConversionError
int16_t ToInt16(QLatin1StringView text);
int32_t ToInt32(QLatin1StringView text);

// Text encoding of the files: one byte per character.
QByteArray EncodeLines(const QStringList& linesFromOne);  // elements 1..n, each + CR LF
bool IsLatin1(const QString& text);
// A line the files can hold: Latin-1 only, and no CR or LF inside it.
bool IsWritableLine(const QString& line);
// A value that a key line carries and that reads back exactly as written:
// it fits one single-byte line, holds no "//" (the reader takes it for a
// comment) and does not end with a blank (the reader trims it).
bool IsWritableValue(const QString& value);

}  // namespace res
