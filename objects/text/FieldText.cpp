#include "objects/text/FieldText.h"

#include "app/defs/FontWidths.h"
#include "resfile/ResFormat.h"

namespace {

const QString kEscapedBreak = QStringLiteral("/r");
const QString kBreak = QStringLiteral("\r\n");

bool IsBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// The line being filled: the words placed on it, each with the space that
// ended it, and the word being read; each with its cost in pixels.
struct WrapState {
    QStringList lines;
    QString line;
    int lineWidth = 0;
    QString word;
    int wordWidth = 0;

    void EndLine(const QString& text) {
        lines << text;
        line.clear();
        lineWidth = 0;
    }
};

}  // namespace

QStringList WrapFieldText(const QString& text, int maxWidth, int fontCode) {
    const FontWidthTable& widths = fontCode == 1 ? MediumFontWidths() : SmallFontWidths();
    WrapState s;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (IsBreak(c)) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
            if (i + 1 < n) {
                s.EndLine(s.line + s.word);
                s.word.clear();
                s.wordWidth = 0;
            }
            continue;
        }
        // Characters beyond the device's single-byte set are measured as '?'.
        const int w = widths[c.unicode() < 256 ? c.unicode() : u'?'];
        const bool space = c == QLatin1Char(' ');
        if (s.lineWidth == 0 && w + s.wordWidth > maxWidth) {
            // The word alone no longer fits: what there is of it takes the line.
            s.EndLine(s.word);
            if (space) {
                s.word.clear();
                s.wordWidth = 0;
            } else {
                s.word = c;
                s.wordWidth = w + 1;
            }
        } else if (!space && s.lineWidth + s.wordWidth + w > maxWidth) {
            // The word moves down to a new line.
            s.EndLine(s.line);
            s.word += c;
            s.wordWidth += w + 1;
        } else if (!space) {
            s.word += c;
            s.wordWidth += w + 1;
        } else {
            // The word and its space join the line, even when the space overflows it.
            s.line += s.word;
            s.line += c;
            s.lineWidth += s.wordWidth + w + 1;
            s.word.clear();
            s.wordWidth = 0;
        }
    }
    s.lines << s.line + s.word;
    return s.lines;
}

QString EscapeLineBreaks(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A pair at the very end is kept too: a file may end its text with
        // "/r", and the text must go back to it as it came.
        if (i + 1 < n && c == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) {
            // Its line feed is then dropped as a lone one.
            escaped += kEscapedBreak;
        } else if (!IsBreak(c)) {
            escaped += c;
        }
    }
    return escaped;
}

QString UnescapeLineBreaks(const QString& text) {
    QString plain = text;
    return plain.replace(kEscapedBreak, kBreak);
}

QString FieldTextProblem(const QString& text) {
    if (text.size() > kFieldTextMaxLength)
        return QStringLiteral("The text is longer than %1 characters.").arg(kFieldTextMaxLength);
    if (!res::IsLatin1(text))
        return QStringLiteral("The text holds a character that the resource file cannot hold.");
    if (text.contains(kEscapedBreak))
        return QStringLiteral("The text holds \"/r\", which the resource file reads as a line break.");
    const QString escaped = EscapeLineBreaks(text);
    if (escaped.contains(QLatin1String("//")))
        return QStringLiteral("The text holds \"//\" or a line ending in \"/\", which the resource file reads as "
                              "the start of a comment.");
    if (text.endsWith(QLatin1Char(' ')))
        return QStringLiteral("The text ends with a blank, which the resource file does not keep.");
    // Every other break must be a CR LF pair.
    if (UnescapeLineBreaks(escaped) != text)
        return QStringLiteral("The text holds a line break that the resource file does not keep.");
    return QString();
}
