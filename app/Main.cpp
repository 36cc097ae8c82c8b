/*
 * Builds the shared tables in a fixed order and stops early when the font widths cannot be loaded.
 */
#include "app/Main.h"

#include "app/defs/AppState.h"
#include "app/defs/Captions.h"
#include "app/defs/FontWidths.h"

bool Main(const std::function<void()>& buildChoiceLists, const QString& fontFolder)
{
    InitColorList();  // first: the builders copy the colour words
    if (!LoadFontWidths(fontFolder))
        return false;
    // An empty builder function is skipped; the captions still load.
    if (buildChoiceLists)
        buildChoiceLists();
    LoadPropertyCaptions();
    sResourceFile().clear();
    sHeaderFile().clear();
    return true;
}
