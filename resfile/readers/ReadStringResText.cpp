/*
 * Reads a string block: the shared frame and head B, and one key under each of markers 3 to 8. The
 * visible flag follows under marker 9, then the STRING end line, and the first line refused stops
 * the chain.
 */
#include "resfile/readers/BlockReaders.h"

using namespace res;

bool ReadStringResText(LineReader& reader, StringResRecord& record) {
    StringResRecord& r = record;
    // All values here stay as text; none of these keys is converted to a number.
    return ReadFrameAndHeadB(reader, r) &&
           ReadExact(reader, GroupMarker(3)) && ReadKey(reader, QStringLiteral("(B)STRING_STYLE="), r.STRING_STYLE) &&
           ReadExact(reader, GroupMarker(4)) && ReadKey(reader, QStringLiteral("(S)STRING_TEXT="), r.TEXT) &&
           ReadExact(reader, GroupMarker(5)) &&
           ReadKey(reader, QStringLiteral("(B)STRING_FONT_COLOR="), r.FONT_COLOR) &&
           ReadExact(reader, GroupMarker(6)) &&
           ReadKey(reader, QStringLiteral("(B)STRING_BACKGROUND_COLOR="), r.BACKGROUND_COLOR) &&
           ReadExact(reader, GroupMarker(7)) && ReadKey(reader, QStringLiteral("(B)STRING_FONT="), r.FONT) &&
           ReadExact(reader, GroupMarker(8)) && ReadKey(reader, QStringLiteral("(B)STRING_TEXTMENT="), r.TEXTMENT) &&
           ReadExact(reader, GroupMarker(9)) &&
           // Files of older writers spell the member with a dot; both read alike.
           ReadKeyEither(reader, QStringLiteral("(BO)STRING_ATTR.STRING_VISIBLE="),
                         QStringLiteral("(BO)STRING_ATTR.STRING.VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("STRING")));
}
