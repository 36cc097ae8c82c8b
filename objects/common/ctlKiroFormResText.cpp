// The form's "#FORM" block: writing its lines and applying the values the
// loader read from one.
#include "objects/common/ctlKiroForm.h"

#include <QFileInfo>
#include <limits>

#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/common/KiroObjectHolder.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"
#include "resfile/ResFormat.h"

namespace {
constexpr int kMessageNoBitmap = 5020;
const QString kKeyword = QStringLiteral("FORM");
const QString kErrorTitle = QStringLiteral("Form - SetFromResText");

void Append(QStringList& lines, const QString& line) { AppendToStringArray(lines, line); }

// Each object takes two lines, its id then its type word.
void AppendPair(QStringList& lines, const QString& id, const QString& word) {
    Append(lines, QStringLiteral("(U)OBJECT_ID=") + id);
    Append(lines, QStringLiteral("(B)OBJECT_TYPE=") + word);
}

}  // namespace

// Menus, then the embedded objects, then the objects in the cells of the
// embedded tables, as (U)OBJECT_ID / (B)OBJECT_TYPE pairs, counted.
void ctlKiroForm::AppendObjectPairs(QStringList& lines) const {
    // pairs starts with its unused element 0, so its size minus one, halved, counts the objects.
    // Example: two menus and one object give 7 elements and a count of 3. Menus use their stored
    // ids, which are 0 until SetMenuIDs. An embedded object is listed only when the holder knows
    // its name. The objects in table cells are listed from element 1 of each cell list.
    QStringList pairs = NewStringArray();
    for (int i = 1; i <= GetNumMenus(); ++i) AppendPair(pairs, QString::number(m_menuIds[i]), QStringLiteral("MENU"));
    for (const EmbeddedEntry& entry : m_embedded) {
        int32_t id = 0;
        if (Holder() && Holder()->GetObjectID(entry.name, id)) AppendPair(pairs, QString::number(id), entry.word);
    }
    for (const EmbeddedEntry& entry : m_embedded) {
        if (!entry.ref || entry.ref->KiroObjectType() != KiroType::TABLE) continue;
        QVector<CellObjectInfo> cells;
        entry.ref->GetTableObjectTypesAndIds(cells);
        for (qsizetype k = 1; k < cells.size(); ++k) AppendPair(pairs, cells[k].id, cells[k].typeWord);
    }
    Append(lines, res::GroupMarker(6));
    Append(lines, QStringLiteral("(U)NO_OF_OBJECTS=") + QString::number((pairs.size() - 1) / 2));
    Append(lines, res::GroupMarker(7));
    lines += pairs.mid(1);
}

// Writes the frame and head, then groups 2 to 5 here, groups 6 and 7 in AppendObjectPairs, and
// finally the end line.
bool ctlKiroForm::ReturnResourceFileText(QStringList& sResText) {
    sResText = NewStringArray();
    res::AppendFrameStart(sResText, kKeyword, KiroName(), KiroObjectID(), kKeyword);
    res::AppendHeadA(sResText, KiroBoundsX(), KiroBoundsY(), KiroWidth(), KiroHeight());

    int32_t focusId = 0;
    // The focus id is 0 when nothing is focused, there is no holder, or the holder does not know
    // the name.
    if (m_focusedObject.isEmpty() || !Holder() || !Holder()->GetObjectID(m_focusedObject, focusId)) focusId = 0;
    Append(sResText, res::GroupMarker(2));
    Append(sResText, QStringLiteral("(U)FOCUSED_OBJECT=") + QString::number(focusId));
    Append(sResText, res::GroupMarker(3));
    Append(sResText, QStringLiteral("//BACKGROUND,NORMAL,BITMAP_DIALOG,NON_BITMAP_DIALOG"));
    Append(sResText, QStringLiteral("(B)FORM_STYLE=") + m_styleWord);
    Append(sResText, res::GroupMarker(4));
    Append(sResText, res::kHintAnyText);
    Append(sResText, QStringLiteral("(S)FORM_TITLE=") + m_title);

    // Trims a copy, so the stored path stays as it is; only the test for a file uses the trimmed
    // text.
    QString file = m_bitmap.file;
    const bool hasFile = !TrimSpaces(file).isEmpty();
    Append(sResText, res::GroupMarker(5));
    if (!hasFile) Append(sResText, QStringLiteral("//") + plat::LoadResString(kMessageNoBitmap));
    Append(sResText, res::kHintPosition);
    Append(sResText, QStringLiteral("//FormBitmap X and Y currently don't do anything"));
    Append(sResText, QStringLiteral("(SH)FORM_BITMAP.X=") + QString::number(m_bitmap.x));
    Append(sResText, QStringLiteral("(SH)FORM_BITMAP.Y=") + QString::number(m_bitmap.y));
    Append(sResText, res::kHintSize);
    Append(sResText, QStringLiteral("(SH)FORM_BITMAP.WIDTH=") + QString::number(m_bitmap.width));
    Append(sResText, QStringLiteral("(SH)FORM_BITMAP.HEIGHT=") + QString::number(m_bitmap.height));
    if (hasFile) {
        // The missing-file comment is added when the path is not found in the working folder, but
        // the file line is still written.
        if (!QFileInfo::exists(plat::ResolveInWorkingFolder(m_bitmap.file))) Append(sResText, res::kCommentBitmapMissing);
        Append(sResText, QStringLiteral("(P)FORM_BITMAP.FILE=") + res::DepthPrefix(m_bitmap.depth) +
                             GetPathPart(m_bitmap.file, 4));
    } else {
        // Without a file, the placeholder is written with the 4-bit prefix, whatever depth is
        // stored.
        Append(sResText, QStringLiteral("(P)FORM_BITMAP.FILE=") + res::DepthPrefix(4) + PlaceholderBitmapFile());
    }
    AppendObjectPairs(sResText);
    Append(sResText, res::EndLine(kKeyword));
    return true;
}

// vResText, the form layout: 0 name and id, 1 bounds, 2 (unused), 3 style
// word, 4 title, 5 bitmap x, y, width, height and file, 6 (unused), 7 depth.
bool ctlKiroForm::SetFromResText(const QVariantList& vResText) {
    // Both checks run before anything changes, so a rejected list leaves the form untouched.
    if (!HasResFrame(vResText, 7) || !IsGroup(vResText.at(5), 4)) return false;
    if (!ApplyResFrame(vResText, kErrorTitle)) return false;
    // Style and title are applied before the bitmap values are checked, so a later failure leaves
    // them already changed.
    SetKiroFormStyle(FormStyleFromText(vResText.at(3).toString()));
    SetKiroFormTitle(vResText.at(4).toString());

    const QVariantList bitmap = vResText.at(5).toList();
    // Each value is optional, and if any of the four is missing the call fails before any bitmap
    // value is set.
    const auto x = ResInt16(bitmap.at(0)), y = ResInt16(bitmap.at(1));
    const auto width = ResInt16(bitmap.at(2)), height = ResInt16(bitmap.at(3));
    if (!x || !y || !width || !height) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroBitmapX(*x);
    SetKiroBitmapY(*y);
    SetKiroBitmapWidth(*width);
    SetKiroBitmapHeight(*height);
    // The file is applied before the depth is checked, so a bad depth still leaves the new file
    // and bitmap values in place.
    ApplyBitmapFileFromFile(bitmap.at(4).toString());

    const auto depth = ResInt16(vResText.at(7));
    if (!depth) {
        ShowResError(kErrorTitle);
        return false;
    }
    SetKiroBitmapDepth(*depth);

    // The bounds are reported only after every value has been applied.
    RaiseMoved(KiroBoundsX(), KiroBoundsY());
    RaiseResized(KiroWidth(), KiroHeight());
    OnPCResize();
    update();
    return true;
}
