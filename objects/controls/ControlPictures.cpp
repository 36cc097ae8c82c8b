/*
 * Implements what the repeat button and the checkbox share for their picture lines: a test for a
 * name that is blanks alone, the writer of one CONTROL_BITMAP group, the bitmap file dialog and
 * the rule for a named picture whose file is missing.
 */
#include "objects/controls/ControlPictures.h"

#include "app/defs/Utils.h"
#include "objects/common/PictureFiles.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace control_pictures {

// Trims a copy, since TrimSpaces trims the string it is given; the caller's name is left as it
// was.
bool IsBlankName(const QString& file) {
    QString trimmed = file;
    return TrimSpaces(trimmed).isEmpty();
}

void AppendControlBitmap(QStringList& lines, int x, int y, int width, int height, int depth, QString& file) {
    const QString group = QStringLiteral("CONTROL_BITMAP");
    // This trims the caller's own name, so the trimmed name is both what is written and what the
    // caller keeps.
    if (TrimSpaces(file).isEmpty()) {
        // The placeholder goes in as found, so the only comment this group gets is the no-bitmap
        // one inserted below.
        res::AppendPicture(lines, group, x, y, width, height, depth, kPlaceholder, true);
        // The comment stands between the size lines and the picture line.
        lines.insert(lines.size() - 1, res::kCommentNoBitmap);
        return;
    }
    // Writes the file's name part with its extension, and passes whether the file exists so that a
    // missing one is marked.
    res::AppendPicture(lines, group, x, y, width, height, depth, GetPathPart(file, 4),
                       pictures::PictureFileExists(file));
}

QString ChooseBitmapFile(const QString& title, const QString& defaultExt) {
    plat::FileDialogRequest request;
    request.title = title;
    request.defaultExt = defaultExt;
    request.filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    const QString path = plat::FileDialog(request);
    // A cancelled dialog gives an empty path and leaves the working folder where it was.
    if (!path.trimmed().isEmpty()) plat::SetWorkingFolderFromFile(path);
    return path;
}

MissingPicture TakeMissing(const QString& file) {
    // The comparison is exact, so only the placeholder in exactly this spelling and letter case
    // counts as no picture.
    return file == kPlaceholder ? MissingPicture::None : MissingPicture::KeepName;
}

}  // namespace control_pictures
