#pragma once
// The resource values (vResText) that carry one object from the loader to
// the object's SetFromResText: element 0 the name group (name, id), element 1
// the bounds group (x, y, width, height), then the layout of the kind.
// Groups are nested QVariantLists from 0; numbers travel as int; item lists
// are QStringLists and the table's lists QStringLists or QVariantLists of
// numbers, each with its unused element 0 (entries at 1 to n). Nothing is
// converted between the record and the values.

#include <QVariantList>

#include "resfile/ResRecords.h"

namespace res {

QVariantList FormValues(const FormResRecord& r);
QVariantList StringValues(const StringResRecord& r);
QVariantList BitmapValues(const BitmapResRecord& r);
QVariantList LineValues(const LineResRecord& r);
QVariantList TableValues(const TableResRecord& r);
QVariantList SchedulerLineValues(const SchedulerLineResRecord& r);
QVariantList ButtonValues(const ButtonResRecord& r);
// The push button's values end with its group id (element 9), after its value.
QVariantList PushButtonValues(const PushButtonResRecord& r);
// The repeat button's values end with its bitmap depth (element 7), after its picture.
QVariantList RepeatButtonValues(const RepeatButtonResRecord& r);
QVariantList CheckboxValues(const CheckboxResRecord& r);
QVariantList PopupTriggerValues(const PopupTriggerResRecord& r);
QVariantList TextboxValues(const TextboxResRecord& r);
QVariantList FieldValues(const FieldResRecord& r);
QVariantList ListValues(const ListResRecord& r);
QVariantList ScrollbarValues(const ScrollbarResRecord& r);
// A menu's values: its name and its items (a QStringList, element 0 empty).
QVariantList MenuValues(const MenuResRecord& r);

}  // namespace res
