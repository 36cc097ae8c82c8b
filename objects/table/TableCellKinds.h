#pragma once
// The kinds of device object a table cell can hold, and what the table's
// walks over its cells need of each: the name prefix its cell objects are
// saved under and the type word a form lists them with.

#include <QString>

class ctlKiroObject;

// The ObjectTypeCode of an object in a cell, read from its device type and,
// for a CONTROL, from which control it is: 2 string, 7 bitmap, 3 textbox,
// 4 field, 9 list, 15 scrollbar, 14 scheduler line; 0 button, 13 repeat
// button, 5 checkbox, 12 push button, 11 popup trigger. 16 for no object and
// for any other type.
int GetTableCellObjectType(const ctlKiroObject* object);

// True for the eleven kinds a cell can hold: button, string, textbox, field,
// checkbox, bitmap, list, popup trigger, push button, repeat button, scrollbar.
bool IsTableCellKind(int objType);

// The prefix a cell object of the kind is named with when the design is
// saved ("BUTTON_" ...); "TABLEOBJECT_" for the repeat button and any kind
// without a prefix of its own.
QString TableCellNamePrefix(int objType);

// The type word a form's block lists a cell object of the kind with
// ("CONTROL", "STRING" ...); "" for a kind without one.
QString TableCellTypeWord(int objType);
