#pragma once
// The block readers: each reads one block, from its "NAME=" line through its
// end line, into the kind's record, after the loader has read the block's
// keyword line. Each returns true after the end line; at the first line it
// does not accept it shows that line (res::ShowLoadError) and returns false,
// leaving the rest of the block unread. A value that must be a number and is
// none throws res::ConversionError; the end of the file throws res::EndOfFile.

#include "resfile/ResFormat.h"
#include "resfile/ResRecords.h"

bool ReadFormResText(res::LineReader& reader, FormResRecord& record);
bool ReadStringResText(res::LineReader& reader, StringResRecord& record);
bool ReadBitmapResText(res::LineReader& reader, BitmapResRecord& record);
bool ReadLineResText(res::LineReader& reader, LineResRecord& record);
