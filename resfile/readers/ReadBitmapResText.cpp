/*
 * Reads one bitmap block into a BitmapResRecord as a fixed run of lines. The run is the shared
 * frame and head B, the style under marker 3, then two optional picture groups closed by markers 5
 * and 6. Three attribute keys and the BITMAP end line finish it. The steps are joined with &&, so
 * the first line refused stops the read and leaves the later fields as they were.
 */
#include "resfile/readers/BlockReaders.h"

using namespace res;

namespace {

// One picture group that may be left out: either the closing marker at once
// (the fields keep their empty values), or X, Y, WIDTH, HEIGHT, the picture
// line and then the closing marker.
bool ReadOptionalPicture(LineReader& reader, const QString& group, int closingMarker, int16_t& x, int16_t& y,
                         int16_t& width, int16_t& height, QString& file, int16_t& depth) {
    // The first line is read before the form of the group is known; if it is not the closing
    // marker it is handed to AcceptKeyInt16 as the X line instead of being read again.
    const QString line = reader.ReadResLine();
    if (line == GroupMarker(closingMarker)) return true;
    // The group name gives the key prefix, so "BITMAP1_BITMAP" expects "(SH)BITMAP1_BITMAP.X=" and
    // so on.
    const QString key = QStringLiteral("(SH)") + group;
    return AcceptKeyInt16(reader, line, key + QStringLiteral(".X="), x) &&
           ReadKeyInt16(reader, key + QStringLiteral(".Y="), y) &&
           ReadKeyInt16(reader, key + QStringLiteral(".WIDTH="), width) &&
           ReadKeyInt16(reader, key + QStringLiteral(".HEIGHT="), height) &&
           ReadPicture(reader, group, file, depth) && ReadExact(reader, GroupMarker(closingMarker));
}

}  // namespace

bool ReadBitmapResText(LineReader& reader, BitmapResRecord& record) {
    BitmapResRecord& r = record;
    return ReadFrameAndHeadB(reader, r) &&
           ReadExact(reader, GroupMarker(3)) && ReadKey(reader, QStringLiteral("(B)BITMAP_STYLE="), r.BITMAP_STYLE) &&
           ReadExact(reader, GroupMarker(4)) &&
           ReadOptionalPicture(reader, QStringLiteral("BITMAP1_BITMAP"), 5, r.BITMAP1_X, r.BITMAP1_Y,
                               r.BITMAP1_WIDTH, r.BITMAP1_HEIGHT, r.BITMAP1_FILE, r.BITMAP1_DEPTH) &&
           ReadOptionalPicture(reader, QStringLiteral("BITMAP2_BITMAP"), 6, r.BITMAP2_X, r.BITMAP2_Y,
                               r.BITMAP2_WIDTH, r.BITMAP2_HEIGHT, r.BITMAP2_FILE, r.BITMAP2_DEPTH) &&
           ReadKey(reader, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)BITMAP_ATTR.BITMAP_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("BITMAP")));
}
