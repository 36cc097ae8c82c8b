/*
 * Holds two process-wide tables in function-local statics: the colour word list, filled by
 * InitColorList, and the caption table, filled by LoadPropertyCaptions from the platform string
 * table. ColorNames gives an empty list and PropertyCaption an empty caption until the matching
 * loader has run, so both loaders must run at start-up before any builder reads them.
 */
#include "app/defs/Captions.h"

#include <QHash>

#include "platform/StringTable.h"

namespace {

WordList& ColorList()
{
    static WordList list;
    return list;
}

QHash<int, QString>& CaptionTable()
{
    static QHash<int, QString> table;
    return table;
}

// Every string-table id that holds a property-row caption.
constexpr int kCaptionIds[] = {
    101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,  114,  115,  116,
    117,  118,  119,  120,  121,  122,  123,  1001, 1002, 1003, 1004, 1005, 1101, 1102, 1103, 1201,
    1202, 1203, 1301, 1302, 1303, 1304, 1401, 1402, 1403, 1404, 1405, 1406, 1501, 1502, 1503, 1504,
    1505, 1506, 1507, 1601, 1602, 1603, 1604, 1701, 1801, 1802, 1803, 1901, 1902, 2001, 2002, 2003,
    2004, 2005, 2006, 2007, 2008, 2101, 2201, 2202, 2203, 2204, 2205, 2301, 2302, 2303, 2304, 2307,
};

}  // namespace

const WordList& ColorNames() { return ColorList(); }

void InitColorList()
{
    ColorList() = {QStringLiteral("COLOR_BLACK"), QStringLiteral("COLOR_GREY2"), QStringLiteral("COLOR_GREY1"),
                   QStringLiteral("COLOR_WHITE")};
}

// QHash::value gives an empty string for an id that was never loaded.
QString PropertyCaption(int id) { return CaptionTable().value(id); }

void LoadPropertyCaptions()
{
    QHash<int, QString>& table = CaptionTable();
    // Cleared first so a repeated call starts again from an empty table.
    table.clear();
    for (int id : kCaptionIds)
        table.insert(id, plat::LoadResString(id));
}
