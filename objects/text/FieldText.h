#pragma once
// The field's text as the device wraps it, and as the resource file carries it.

#include <QString>
#include <QStringList>

// Breaks text into the lines the device shows in a field maxWidth device
// pixels wide, measured with the width table of fontCode (0 small, 1
// medium). A character placed on a line costs its table width plus one
// pixel. Words break at spaces; the spaces at a break stay at the end of the
// upper line; a word wider than the field is cut where it no longer fits,
// and a word that fits only without its space takes a line of its own and
// drops that space. A line break (CR LF, or a lone CR or LF) starts a new
// line, but one at the very end of the text adds none. At least one line.
QStringList WrapFieldText(const QString& text, int maxWidth, int fontCode);

// The text as the "#FIELD" block writes it: every CR LF pair becomes "/r",
// the one at the very end included; every other CR or LF is dropped.
QString EscapeLineBreaks(const QString& text);
// The reverse, for a text read from a block: every "/r" becomes CR LF.
QString UnescapeLineBreaks(const QString& text);

// The longest text a field holds: its length must fit the 16-bit maximum
// number of characters.
inline constexpr int kFieldTextMaxLength = 32767;

// Why the resource file would not give the text back as it stands, for the
// user; empty when it would. Line breaks are CR LF pairs.
QString FieldTextProblem(const QString& text);
