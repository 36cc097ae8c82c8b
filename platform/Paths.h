#pragma once
// Path facilities the device's tool chain expects: short 8.3 names, and the
// folder against which bare picture file names are resolved.

#include <QString>

namespace plat {

// The path unchanged when it names an existing file or folder and every
// component fits the 8.3 form (at most eight characters, optionally a dot and
// at most three); an empty text otherwise. At most 254 characters.
QString GetShortPath(const QString& path);

// The folder that bare picture file names are looked up in. Choosing a file
// in a file dialog or opening a resource file moves it to that file's folder.
QString WorkingFolder();
void SetWorkingFolder(const QString& folder);
void SetWorkingFolderFromFile(const QString& filePath);
// An absolute path is returned as it is; a relative one is taken in WorkingFolder().
QString ResolveInWorkingFolder(const QString& path);

// The folder of the running program (where the font width files live).
QString ProgramFolder();

}  // namespace plat
