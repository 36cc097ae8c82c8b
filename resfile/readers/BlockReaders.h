#pragma once
// The block readers: each reads one block, from its "NAME=" line through its
// end line, into the kind's record, after the loader has read the block's
// keyword line. Each returns true after the end line; at the first line it
// does not accept it shows that line (res::ShowLoadError) and returns false,
// leaving the rest of the block unread. A value that must be a number and is
// none throws res::ConversionError; the end of the file throws res::EndOfFile.

#include "resfile/ResFormat.h"
#include "resfile/ResRecords.h"

// The block's first lines through head B into the fields every such record shares.
bool ReadFrameAndHeadB(res::LineReader& reader, HeadBFields& fields);

bool ReadFormResText(res::LineReader& reader, FormResRecord& record);
bool ReadStringResText(res::LineReader& reader, StringResRecord& record);
bool ReadBitmapResText(res::LineReader& reader, BitmapResRecord& record);
bool ReadLineResText(res::LineReader& reader, LineResRecord& record);

// A "#CONTROL" block is read in two steps: the head (ReadControlResText,
// through "(BO)CONTROL_ATTR.VISIBLE=") and the tail of the kind its control
// style names, from "~F8" through "#END_CONTROL"; the tail reader copies the
// head into its record only once the tail is whole. Counts that size a list
// must not be negative (res::ConversionError); the lists grow as their lines
// are read, so no count can make them larger than the file.
bool ReadControlResText(res::LineReader& reader, ControlResRecord& record);
bool ReadButtonResText(res::LineReader& reader, const ControlResRecord& head, ButtonResRecord& record);
bool ReadPushButtonResText(res::LineReader& reader, const ControlResRecord& head, PushButtonResRecord& record);
bool ReadRepeatButtonResText(res::LineReader& reader, const ControlResRecord& head, RepeatButtonResRecord& record);
bool ReadCheckboxResText(res::LineReader& reader, const ControlResRecord& head, CheckboxResRecord& record);
bool ReadPopupTriggerResText(res::LineReader& reader, const ControlResRecord& head, PopupTriggerResRecord& record);

bool ReadTextboxResText(res::LineReader& reader, TextboxResRecord& record);
bool ReadFieldResText(res::LineReader& reader, FieldResRecord& record);
bool ReadListResText(res::LineReader& reader, ListResRecord& record);
bool ReadMenuResText(res::LineReader& reader, MenuResRecord& record);
bool ReadScrollbarResText(res::LineReader& reader, ScrollbarResRecord& record);
bool ReadSchedulerLineResText(res::LineReader& reader, SchedulerLineResRecord& record);
bool ReadTableResText(res::LineReader& reader, TableResRecord& record);
