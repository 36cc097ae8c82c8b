#pragma once
// What the two "#CONTROL" kinds that show pictures share, the repeat button
// and the checkbox: the group of lines that names a picture in their block
// tail, the name written when there is no picture, the file dialog of their
// "Set ... Bitmap" commands, and how a picture named in a resource file is
// taken when its file is not there.

#include <QString>
#include <QStringList>

namespace control_pictures {

// The name a picture line carries when the control has no picture.
inline const QString kPlaceholder = QStringLiteral("form.bmp");

// Whether a picture name is blanks alone: it names no picture, since the
// writer trims it to nothing.
bool IsBlankName(const QString& file);

// Appends one "(SH)CONTROL_BITMAP." group: the position and size lines with
// their hints, then the picture line with the depth prefix. The name is
// trimmed of blanks at both ends first (the caller keeps the trimmed name).
// No name: "//You did not specify ..." and the placeholder; a name whose file
// is not there: "//Could not find ..." and the name with its extension.
void AppendControlBitmap(QStringList& lines, int x, int y, int width, int height, int depth, QString& file);

// The open-file dialog for a bitmap ("Bitmaps (*.bmp)|*.bmp"), with the
// kind's title and default extension ("" for none). The chosen path moves
// the working folder to its folder; "" when cancelled.
QString ChooseBitmapFile(const QString& title, const QString& defaultExt);

// How a picture that a resource file names is taken when no such file is
// there: the placeholder stands for no picture at all; any other name is
// kept, so that saving again still names the picture.
enum class MissingPicture { None, KeepName };
MissingPicture TakeMissing(const QString& file);

}  // namespace control_pictures
