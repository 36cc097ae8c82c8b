#include "resfile/readers/BlockReaders.h"

using namespace res;

namespace {

// The form bitmap group, which may be left out: "~F6" at once, or the four
// numbers and the picture line before "~F6".
bool ReadFormBitmap(LineReader& reader, FormResRecord& r) {
    const QString line = reader.ReadResLine();
    if (line == GroupMarker(6)) return true;
    return AcceptKeyInt16(reader, line, QStringLiteral("(SH)FORM_BITMAP.X="), r.BITMAP_X) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)FORM_BITMAP.Y="), r.BITMAP_Y) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)FORM_BITMAP.WIDTH="), r.BITMAP_WIDTH) &&
           ReadKeyInt16(reader, QStringLiteral("(SH)FORM_BITMAP.HEIGHT="), r.BITMAP_HEIGHT) &&
           ReadPicture(reader, QStringLiteral("FORM_BITMAP"), r.BITMAP_FILE, r.BITMAP_DEPTH) &&
           ReadExact(reader, GroupMarker(6));
}

// The pairs of embedded objects and menus, up to the end line. The count
// line before them is not compared with the pairs.
bool ReadEmbeddedPairs(LineReader& reader, FormResRecord& r) {
    const QString endLine = EndLine(QStringLiteral("FORM"));
    for (;;) {
        const QString line = reader.ReadResLine();
        if (line == endLine) return true;
        r.EMBEDDED_IDS.append(QString());
        r.EMBEDDED_TYPES.append(QString());
        if (!AcceptKey(reader, line, QStringLiteral("(U)OBJECT_ID="), r.EMBEDDED_IDS.last()) ||
            !ReadKey(reader, QStringLiteral("(B)OBJECT_TYPE="), r.EMBEDDED_TYPES.last()))
            return false;
    }
}

}  // namespace

bool ReadFormResText(LineReader& reader, FormResRecord& record) {
    FormResRecord& r = record;
    r.EMBEDDED_IDS = QStringList{QString()};
    r.EMBEDDED_TYPES = QStringList{QString()};
    int16_t focused = 0;
    if (!(ReadFrameStart(reader, r.NAME, r.ID, r.OBJECT_TYPE) && ReadHeadA(reader, r.X, r.Y, r.WIDTH, r.HEIGHT) &&
          ReadExact(reader, GroupMarker(2)) && ReadKeyInt16(reader, QStringLiteral("(U)FOCUSED_OBJECT="), focused)))
        return false;
    r.FOCUSED_OBJECT = QString::number(focused);
    return ReadExact(reader, GroupMarker(3)) && ReadKey(reader, QStringLiteral("(B)FORM_STYLE="), r.FORM_STYLE) &&
           ReadExact(reader, GroupMarker(4)) && ReadKey(reader, QStringLiteral("(S)FORM_TITLE="), r.FORM_TITLE) &&
           ReadExact(reader, GroupMarker(5)) && ReadFormBitmap(reader, r) &&
           ReadKeyInt16(reader, QStringLiteral("(U)NO_OF_OBJECTS="), r.NO_OF_OBJECTS) &&
           ReadExact(reader, GroupMarker(7)) && ReadEmbeddedPairs(reader, r);
}
