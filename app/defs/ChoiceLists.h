#pragma once
// The sixteen choice-list tables, one per kind, built once at start-up by each
// kind's builder (InitFormChoiceLists and its siblings), and their lookup.

#include "app/defs/PropertyList.h"

// The table of a kind (code 0 to 15), for its builder to fill. Entry 6 of the
// form's table is rebuilt by the form at every GetPropertyList.
PossiblePropertyList& ChoiceListTable(int objType);

// Copies the kind's table into list and returns true; for code 16 or any code
// outside 0..15 returns false and leaves list as it was.
bool GetPossiblePropertyValues(int objType, PossiblePropertyList& list);

// Helpers for the builders: a table of rows 0..n, every entry empty, and the
// recurring word lists.
PossiblePropertyList NewChoiceTable(int rows);
WordList FlagWords();       // "TRUE", "FALSE"
WordList AlignmentWords();  // "LEFT", "CENTRE", "RIGHT"
WordList FontWords();       // "SMALL_FONT", "MEDIUM_FONT"
WordList BacklineWords();   // "NO_LINE", "DOT_LINE", "GREY_LINE"
WordList DepthWords();      // "2 Bit", "4 Bit"
