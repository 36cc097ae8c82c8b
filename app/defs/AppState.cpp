/*
 * Each path lives in a function-local static, created on the first call.
 */
#include "app/defs/AppState.h"

QString& sResourceFile()
{
    static QString path;
    return path;
}

QString& sHeaderFile()
{
    static QString path;
    return path;
}
