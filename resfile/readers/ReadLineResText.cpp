/*
 * Reads a line-shape block: the shared frame and head B, one value under each of markers 3 to 7,
 * and the visible flag under marker 8. The LINE end line closes it. The first line refused stops
 * the chain with the later fields untouched.
 */
#include "resfile/readers/BlockReaders.h"

using namespace res;

bool ReadLineResText(LineReader& reader, LineResRecord& record) {
    LineResRecord& r = record;
    return ReadFrameAndHeadB(reader, r) &&
           ReadExact(reader, GroupMarker(3)) && ReadKey(reader, QStringLiteral("(B)LINE_COLOR="), r.COLOR) &&
           ReadExact(reader, GroupMarker(4)) && ReadKey(reader, QStringLiteral("(B)LINE_STYLE="), r.LINE_STYLE) &&
           ReadExact(reader, GroupMarker(5)) && ReadKeyInt32(reader, QStringLiteral("(U)LINE_THICK="), r.THICK) &&
           ReadExact(reader, GroupMarker(6)) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)LINE_ENDPT_X="), r.ENDPT_X) &&
           ReadExact(reader, GroupMarker(7)) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)LINE_ENDPT_Y="), r.ENDPT_Y) &&
           ReadExact(reader, GroupMarker(8)) &&
           ReadKey(reader, QStringLiteral("(BO)LINE_ATTR.LINE_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("LINE")));
}
