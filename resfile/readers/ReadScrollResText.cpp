// Readers of the scrollbar and the scheduler line.
#include "resfile/readers/BlockReaders.h"

using namespace res;

namespace {

// Reads a marker and then one 16-bit key; group 3 with "(W)SCROLLBAR_MAX=" expects marker 3 and
// then the MAX line.
bool ReadGroupInt16(LineReader& reader, int group, const QString& key, int16_t& value) {
    return ReadExact(reader, GroupMarker(group)) && ReadKeyInt16(reader, key, value);
}

// One arrow picture: its marker, the four numbers and the picture line.
bool ReadArrow(LineReader& reader, int group, const QString& name, int16_t& x, int16_t& y, int16_t& width,
               int16_t& height, QString& file, int16_t& depth) {
    // Only the key prefix gets "(SH)"; ReadPicture is given the bare name.
    const QString key = QStringLiteral("(SH)") + name;
    return ReadExact(reader, GroupMarker(group)) && ReadKeyInt16(reader, key + QStringLiteral(".X="), x) &&
           ReadKeyInt16(reader, key + QStringLiteral(".Y="), y) &&
           ReadKeyInt16(reader, key + QStringLiteral(".WIDTH="), width) &&
           ReadKeyInt16(reader, key + QStringLiteral(".HEIGHT="), height) && ReadPicture(reader, name, file, depth);
}

// The page size is read under either spelling of its key.
bool ReadPageSize(LineReader& reader, int16_t& value) {
    QString text;
    // ReadKeyEither yields text, so the number is converted afterwards; which of the two spellings
    // appeared is not kept.
    if (!ReadKeyEither(reader, QStringLiteral("(W)SCROLLBAR_PAGESIZE="), QStringLiteral("(W)SCROLLBAR_PAGE_SIZE="),
                       text))
        return false;
    value = ToInt16(text);
    return true;
}

}  // namespace

bool ReadScrollbarResText(LineReader& reader, ScrollbarResRecord& record) {
    ScrollbarResRecord& r = record;
    // Marker 6 is spelled out here because the page size may come under either key. The arrow
    // groups read their own markers 10 and 11 inside ReadArrow.
    return ReadFrameAndHeadB(reader, r) &&
           ReadGroupInt16(reader, 3, QStringLiteral("(W)SCROLLBAR_MAX="), r.MAX) &&
           ReadGroupInt16(reader, 4, QStringLiteral("(W)SCROLLBAR_MIN="), r.MIN) &&
           ReadGroupInt16(reader, 5, QStringLiteral("(W)SCROLLBAR_CURRENT_VALUE="), r.CURRENT_VALUE) &&
           ReadExact(reader, GroupMarker(6)) && ReadPageSize(reader, r.PAGE_SIZE) &&
           ReadGroupInt16(reader, 7, QStringLiteral("(W)SCROLLBAR_TOTAL_NUM_LINES="), r.TOTAL_NUM_LINES) &&
           ReadExact(reader, GroupMarker(8)) && ReadKey(reader, QStringLiteral("(B)SCROLLBAR_STYLE="), r.ORIENTATION) &&
           ReadExact(reader, GroupMarker(9)) && ReadKey(reader, QStringLiteral("(B)SCROLLBAR_TYPE="), r.STYLE) &&
           ReadArrow(reader, 10, QStringLiteral("SCROLLBAR_ARROW1_BITMAP"), r.ARROW1_X, r.ARROW1_Y, r.ARROW1_WIDTH,
                     r.ARROW1_HEIGHT, r.ARROW1_FILE, r.ARROW1_DEPTH) &&
           ReadArrow(reader, 11, QStringLiteral("SCROLLBAR_ARROW2_BITMAP"), r.ARROW2_X, r.ARROW2_Y, r.ARROW2_WIDTH,
                     r.ARROW2_HEIGHT, r.ARROW2_FILE, r.ARROW2_DEPTH) &&
           ReadExact(reader, GroupMarker(12)) && ReadKey(reader, QStringLiteral("(S)SCROLLBAR_TEXT="), r.TEXT) &&
           ReadExact(reader, GroupMarker(13)) &&
           ReadKey(reader, QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)SCROLLBAR_ATTR.SCROLLBAR_VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("SCROLLBAR")));
}

bool ReadSchedulerLineResText(LineReader& reader, SchedulerLineResRecord& record) {
    SchedulerLineResRecord& r = record;
    // ReadFrameStart fills a 16-bit local here, which is copied into r.ID only when the frame
    // start is accepted.
    int16_t id = 0;
    if (!ReadFrameStart(reader, r.NAME, id, r.OBJECT_TYPE)) return false;
    r.ID = id;
    // The scheduler line uses head A and goes straight to marker 2 and its three attribute keys,
    // with no style or picture groups.
    return ReadHeadA(reader, r.X, r.Y, r.WIDTH, r.HEIGHT) && ReadExact(reader, GroupMarker(2)) &&
           ReadKey(reader, QStringLiteral("(BO)SCHLINE_ATTR.ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)SCHLINE_ATTR.ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)SCHLINE_ATTR.VISIBLE="), r.VISIBLE) &&
           ReadExact(reader, EndLine(QStringLiteral("SCHLINE")));
}
