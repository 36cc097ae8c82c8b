/*
 * Reads a control block in two stages. ReadControlResText fills the common ControlResRecord from
 * the frame through the attribute keys after marker 7, without reading an end line. One of the
 * kind readers then reads marker 8 onwards and the #END_CONTROL line. Each kind reader receives
 * the head already read and copies it into its record's Head field only once that end line is
 * accepted, so a refused tail leaves Head unset.
 */
#include "resfile/readers/BlockReaders.h"
#include "resfile/readers/ListSteps.h"

using namespace res;

namespace {

// Every control kind closes on this fixed text, unlike the other blocks, whose end lines are built
// with EndLine.
const QString kEndControl = QStringLiteral("#END_CONTROL");

// The "(SH)CONTROL_BITMAP." numbers of one picture, then its picture line.
bool ReadControlBitmap(LineReader& reader, int16_t& x, int16_t& y, int16_t& width, int16_t& height,
                       QString& file, int16_t& depth) {
    return ReadKeyInt16(reader, QStringLiteral("(SH)CONTROL_BITMAP.X="), x) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)CONTROL_BITMAP.Y="), y) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)CONTROL_BITMAP.WIDTH="), width) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)CONTROL_BITMAP.HEIGHT="), height) &&
           ReadPicture(reader, QStringLiteral("CONTROL_BITMAP"), file, depth);
}

// A 16-bit number kept in a 32-bit field.
bool ReadKeyInt16As32(LineReader& reader, const QString& key, int32_t& value) {
    int16_t narrow = 0;
    if (!ReadKeyInt16(reader, key, narrow)) return false;
    // Converting int16_t to int32_t keeps the sign, so -1 stays -1 in the wider field.
    value = narrow;
    return true;
}

// The tail is whole: the head becomes the record's first field.
template <typename Record>
bool Finish(LineReader& reader, const ControlResRecord& head, Record& record) {
    if (!ReadExact(reader, kEndControl)) return false;
    record.Head = head;
    return true;
}

}  // namespace

bool ReadControlResText(LineReader& reader, ControlResRecord& record) {
    ControlResRecord& r = record;
    // The block is left open here: the kind readers below read marker 8, their own keys and the
    // end line.
    return ReadFrameAndHeadB(reader, r) &&
           ReadExact(reader, GroupMarker(3)) && ReadKey(reader, QStringLiteral("(B)CONTROL_STYLE="), r.CONTROL_STYLE) &&
           ReadExact(reader, GroupMarker(4)) &&
           ReadKey(reader, QStringLiteral("(B)CONTROL_SUBTYPE="), r.CONTROL_SUBTYPE) &&
           ReadExact(reader, GroupMarker(5)) && ReadKey(reader, QStringLiteral("(S)CONTROL_TEXT="), r.CONTROL_TEXT) &&
           ReadExact(reader, GroupMarker(6)) && ReadKey(reader, QStringLiteral("(B)TEXTMENT="), r.TEXTMENT) &&
           ReadExact(reader, GroupMarker(7)) && ReadKey(reader, QStringLiteral("(BO)CONTROL_ATTR.ENABLE="), r.ENABLE) &&
           ReadKey(reader, QStringLiteral("(BO)CONTROL_ATTR.ACTIVE="), r.ACTIVE) &&
           ReadKey(reader, QStringLiteral("(BO)CONTROL_ATTR.VISIBLE="), r.VISIBLE);
}

bool ReadButtonResText(LineReader& reader, const ControlResRecord& head, ButtonResRecord& record) {
    ButtonResRecord& r = record;
    // The plain button reads RADIUS as a 32-bit key, while the push button reads its RADIUS as a
    // 16-bit one.
    return ReadExact(reader, GroupMarker(8)) && ReadKeyInt32(reader, QStringLiteral("(SH)CONTROL_ADD.RADIUS="), r.RADIUS) &&
           ReadKey(reader, QStringLiteral("(B)CONTROL_ADD.COLOR_ON="), r.COLOR_ON) &&
           ReadKey(reader, QStringLiteral("(B)CONTROL_ADD.COLOR_OFF="), r.COLOR_OFF) && Finish(reader, head, r);
}

bool ReadPushButtonResText(LineReader& reader, const ControlResRecord& head, PushButtonResRecord& record) {
    PushButtonResRecord& r = record;
    // The colours come in the same order as for the plain button, followed by a group id and
    // value, with the radius last.
    return ReadExact(reader, GroupMarker(8)) && ReadKey(reader, QStringLiteral("(B)CONTROL_ADD.COLOR_ON="), r.COLOR_ON) &&
           ReadKey(reader, QStringLiteral("(B)CONTROL_ADD.COLOR_OFF="), r.COLOR_OFF) &&
           ReadKeyInt16(reader, QStringLiteral("(U)CONTROL_ADD.GROUP_ID="), r.GROUP_ID) &&
           ReadKey(reader, QStringLiteral("(BO)CONTROL_ADD.CONTROL_VALUE="), r.CONTROL_VALUE) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)CONTROL_ADD.RADIUS="), r.RADIUS) && Finish(reader, head, r);
}

bool ReadRepeatButtonResText(LineReader& reader, const ControlResRecord& head, RepeatButtonResRecord& record) {
    RepeatButtonResRecord& r = record;
    // Marker 8 holds just one picture, read with the CONTROL_BITMAP keys.
    return ReadExact(reader, GroupMarker(8)) &&
           ReadControlBitmap(reader, r.BITMAP_X, r.BITMAP_Y, r.BITMAP_WIDTH, r.BITMAP_HEIGHT, r.BITMAP_FILE,
                             r.BITMAP_DEPTH) &&
           Finish(reader, head, r);
}

bool ReadCheckboxResText(LineReader& reader, const ControlResRecord& head, CheckboxResRecord& record) {
    CheckboxResRecord& r = record;
    // Both pictures use the same CONTROL_BITMAP keys. Only the order and marker 9 between them
    // decide which fields receive which picture.
    return ReadExact(reader, GroupMarker(8)) &&
           ReadKeyInt16(reader, QStringLiteral("(U)CONTROL_ADD.GROUP_ID="), r.GROUP_ID) &&
           ReadKey(reader, QStringLiteral("(BO)CONTROL_ADD.CONTROL_VALUE="), r.CONTROL_VALUE) &&
           ReadControlBitmap(reader, r.BITMAP1_X, r.BITMAP1_Y, r.BITMAP1_WIDTH, r.BITMAP1_HEIGHT, r.BITMAP1_FILE,
                             r.BITMAP1_DEPTH) &&
           ReadExact(reader, GroupMarker(9)) &&
           ReadControlBitmap(reader, r.BITMAP2_X, r.BITMAP2_Y, r.BITMAP2_WIDTH, r.BITMAP2_HEIGHT, r.BITMAP2_FILE,
                             r.BITMAP2_DEPTH) &&
           Finish(reader, head, r);
}

bool ReadPopupTriggerResText(LineReader& reader, const ControlResRecord& head, PopupTriggerResRecord& record) {
    PopupTriggerResRecord& r = record;
    // ITEMS starts with one empty entry, so item 0 from the file lands at index 1. With
    // NUM_OF_OBJECTS 2 the list ends with three entries.
    r.ITEMS = QStringList{QString()};
    // NUM_ITEMS is read before the items and sizes their run, numbered from 0 as
    // "(S)CONTROL_ADD.ITEM0=". A negative count throws ConversionError through RequireCount rather
    // than returning false.
    return ReadExact(reader, GroupMarker(8)) && ReadKeyInt16(reader, QStringLiteral("(U)CONTROL_ADD.RADIUS="), r.RADIUS) &&
           ReadKeyInt16As32(reader, QStringLiteral("(U)CONTROL_ADD.NUM_OF_OBJECTS="), r.NUM_ITEMS) &&
           ReadKeyInt16As32(reader, QStringLiteral("(SH)CONTROL_ADD.SELECTED_ITEM="), r.SELECTED_ITEM) &&
           ReadKeyInt16As32(reader, QStringLiteral("(U)CONTROL_ADD.TOP_ITEM_NUM="), r.TOP_ITEM_NUM) &&
           ReadNumberedItems(reader, QStringLiteral("(S)CONTROL_ADD.ITEM"), 0, r.NUM_ITEMS, r.ITEMS) &&
           Finish(reader, head, r);
}
