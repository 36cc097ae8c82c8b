#pragma once
// Opening a resource file: the loader rebuilds a design on the design
// surface in three phases. The whole file is read and parsed first (phase 1);
// only then are the objects created (phase 2) and embedded in their forms,
// with the ids renumbered (phase 3).
//
// The surface must be cleared and in its loading state (ClearScreen,
// StartLoading); the caller ends that state afterwards. On false the caller
// reports the failure and clears the surface: a load that fails never leaves
// a design to keep.

#include <QByteArray>
#include <QString>

class ctlOrvelScreen;

// Loads the resource file at path. Bare picture names in it are looked up in
// the file's folder. False when the file cannot be read or cannot be loaded
// (after the messages that say why, where there are any).
bool LoadResourceFile(ctlOrvelScreen& screen, const QString& path);

// The same for the contents of a file already read. The contents are let go
// once they are parsed: a caller that hands them over (std::move) keeps no
// copy of the file while the objects are made.
bool LoadResourceText(ctlOrvelScreen& screen, QByteArray contents);
