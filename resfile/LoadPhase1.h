#pragma once
// The loader's first phase: every block of the file parsed by the reader of
// its kind into the record lists, the id table built, a repeated id refused
// and a repeated name replaced. It creates no object.

#include "resfile/LoadRecords.h"
#include "resfile/ResFormat.h"

namespace res {

// False after the messages of a file that cannot be loaded (a line that is no
// block, a repeated id, a control style "0"). A number that does not convert,
// an id below 0 and a block cut off by the end of the file throw. The end of
// the file where the next block would begin ends the phase normally.
bool ReadResourceBlocks(LineReader& reader, LoadedBlocks& blocks);

}  // namespace res
