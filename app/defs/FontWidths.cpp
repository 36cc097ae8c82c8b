/*
 * Keeps two 256-entry width tables, small and medium, which LoadFontWidths fills from two text
 * files and DeviceTextWidth reads. Until LoadFontWidths succeeds, both tables are all zeros and
 * every text measures 0. ParseFontWidths is the comma-separated parser that both files go through.
 */
#include "app/defs/FontWidths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/Ui.h"

namespace {

FontWidthTable g_small{};
FontWidthTable g_medium{};

bool ReadWholeFile(const QString& path, QByteArray& contents)
{
    QFile file(path);
    // An unreadable file is treated like a missing one, and the caller shows the same message.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return true;
}

}  // namespace

const FontWidthTable& SmallFontWidths() { return g_small; }
const FontWidthTable& MediumFontWidths() { return g_medium; }

void ParseFontWidths(const QByteArray& contents, FontWidthTable& table)
{
    table.fill(0);
    std::size_t entry = 0;
    bool haveDigits = false;
    // A long long, so the last multiplication before the cap, at most 32767 * 10 + 9, cannot
    // overflow. For "400000,", number reaches 40000, stops growing and is refused at the comma.
    long long number = 0;
    for (char c : contents) {
        if (c >= '0' && c <= '9') {
            haveDigits = true;
            if (number <= 32767)  // past 16 bits the exact value no longer matters
                number = number * 10 + (c - '0');
        } else if (c == ',') {
            // A comma without digits or with a number beyond 16 bits stores
            // nothing; its entry stays 0 so later widths keep their codes.
            if (entry < table.size() && haveDigits && number <= 32767)
                table[entry] = static_cast<int16_t>(number);
            ++entry;
            number = 0;
            haveDigits = false;
        }
    }
}

bool LoadFontWidths(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? plat::ProgramFolder() : folder);
    const QString smallPath = dir.filePath(QStringLiteral("FontSmallWidth.txt"));
    const QString mediumPath = dir.filePath(QStringLiteral("FontMediumWidth.txt"));
    QByteArray smallContents;
    QByteArray mediumContents;
    // Both files are read before either table is parsed, so on failure neither table changes.
    if (!QFileInfo(smallPath).isFile() || !QFileInfo(mediumPath).isFile() ||
        !ReadWholeFile(smallPath, smallContents) || !ReadWholeFile(mediumPath, mediumContents)) {
        plat::MsgBox(QStringLiteral("Font definition files missing.  Cannot continue.  Please reinstall the editor."),
                     plat::Buttons::OK, QStringLiteral("Files missing"));
        return false;
    }
    ParseFontWidths(smallContents, g_small);
    ParseFontWidths(mediumContents, g_medium);
    return true;
}

int DeviceTextWidth(const QString& text, int fontCode)
{
    // Any code other than 1 uses the small widths.
    const FontWidthTable& widths = fontCode == 1 ? g_medium : g_small;
    int total = 0;
    for (QChar c : text) {
        // Characters outside the device's single-byte set show as '?'.
        const char16_t code = c.unicode() < 256 ? c.unicode() : u'?';
        total += widths[code];
    }
    return total;
}
