#pragma once
// Process-wide tables built at start-up: the colour words and the
// property-row captions.

#include <QString>
#include "app/defs/PropertyList.h"

// The device colour words, darkest first: COLOR_BLACK, COLOR_GREY2,
// COLOR_GREY1, COLOR_WHITE. Builders copy it into their colour rows.
const WordList& ColorNames();
void InitColorList();

// The caption stored under a string-table id, loaded once by LoadPropertyCaptions.
QString PropertyCaption(int id);
void LoadPropertyCaptions();
