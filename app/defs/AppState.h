#pragma once
// Process-wide state of the running editor: the paths of the resource file
// and header file of the current design ("" when there is none).

#include <QString>

QString& sResourceFile();
QString& sHeaderFile();
