#pragma once
// The device fonts' character widths in device pixels, read at start-up from
// FontSmallWidth.txt and FontMediumWidth.txt in the program's folder.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

using FontWidthTable = std::array<int16_t, 256>;

const FontWidthTable& SmallFontWidths();
const FontWidthTable& MediumFontWidths();

// Reads a width file's contents into table: digits gather, a comma stores the
// number in the next entry, every other character is skipped; digits after
// the last comma are not stored. The table is emptied first; a comma with no
// digits before it, or with a number beyond 16 bits, leaves its entry 0 and
// moves on; numbers past entry 255 are dropped.
void ParseFontWidths(const QByteArray& contents, FontWidthTable& table);

// Reads both files from folder (the program's folder by default). When either
// is missing shows "Files missing" and returns false; the caller then ends.
bool LoadFontWidths(const QString& folder = QString());

// The width of a text in device pixels in font code 0 (small) or 1 (medium).
int DeviceTextWidth(const QString& text, int fontCode);
