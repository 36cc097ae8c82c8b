#pragma once
// The loader's third phase: the objects and menus that each form block lists
// are embedded in (or added to) that form, the form's focused object is
// restored, and the ids are renumbered. What cannot be embedded is reported
// and passed over; this phase never fails the load.

#include "resfile/LoadRecords.h"

class ctlOrvelScreen;

namespace res {

void EmbedLoadedObjects(ctlOrvelScreen& screen, const LoadedBlocks& blocks);

}  // namespace res
