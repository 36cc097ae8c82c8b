/*
 * Maps numeric text ids to strings held in three fixed sets, each built once on first use, and
 * chooses the set by the current language. LoadResString asks CurrentLanguage, which returns the
 * override when one is set and otherwise reads the language of the default QLocale. A German or
 * Japanese lookup that misses falls through to the English set. An id missing there too yields an
 * empty QString. The override is shared state at file level, and it stays in force until
 * ClearLanguageOverride is called.
 */
#include "platform/StringTable.h"

#include <QHash>
#include <QLocale>
#include <optional>

namespace plat {
namespace {

using TextSet = QHash<int, QString>;

// Ids are grouped by range. 101 to 123 are captions common to every kind, each kind has its own
// hundred from 1001 (form) to 2301 (textbox), and 5001 upward are message texts and titles. Gaps
// such as 2305, 2306, 5006 and 5018 hold nothing, so looking them up gives an empty text. Text
// 5019 ends in "to " because its caller appends the new name.
const TextSet& EnglishSet()
{
    // A function-local static is initialised on the first call only, and C++11 makes that
    // initialisation thread-safe. Later calls return the same hash, so the reference stays valid
    // for the rest of the program.
    static const TextSet set = {
        // Captions shared by every kind.
        {101, QStringLiteral("Name")},
        {102, QStringLiteral("X Pos")},
        {103, QStringLiteral("Y Pos")},
        {104, QStringLiteral("Height")},
        {105, QStringLiteral("Width")},
        {106, QStringLiteral("Enabled")},
        {107, QStringLiteral("Active")},
        {108, QStringLiteral("Visible")},
        {109, QStringLiteral("Text")},
        {110, QStringLiteral("Text Alignment")},
        {111, QStringLiteral("Radius")},
        {112, QStringLiteral("Font Color")},
        {113, QStringLiteral("Background Color")},
        {114, QStringLiteral("Baseline Type")},
        {115, QStringLiteral("Font")},
        {116, QStringLiteral("Max Num Chars Allowed")},
        {117, QStringLiteral("Highlight Start Pos")},
        {118, QStringLiteral("Highlight End Pos")},
        {119, QStringLiteral("Show Highlight")},
        {120, QStringLiteral("Show Insert Point")},
        {121, QStringLiteral("Top Line Number")},
        {122, QStringLiteral("Properties")},
        {123, QStringLiteral("Bitmap Color Depth")},
        // Form.
        {1001, QStringLiteral("Form Bitmap")},
        {1002, QStringLiteral("Form Style")},
        {1003, QStringLiteral("Form Title")},
        {1004, QStringLiteral("Focused Object")},
        {1005, QStringLiteral("Form")},
        // Bitmap.
        {1101, QStringLiteral("Bitmap Style")},
        {1102, QStringLiteral("Bitmap 1 (Clicked)")},
        {1103, QStringLiteral("Bitmap 2 (Unclicked)")},
        // Button.
        {1201, QStringLiteral("Button Style")},
        {1202, QStringLiteral("Clicked Color")},
        {1203, QStringLiteral("Unclicked Color")},
        // Checkbox.
        {1301, QStringLiteral("Checkbox Style")},
        {1302, QStringLiteral("Checked Bitmap File")},
        {1303, QStringLiteral("Unchecked Bitmap File")},
        {1304, QStringLiteral("Initial Value")},
        // Field.
        {1401, QStringLiteral("Field Style")},
        {1402, QStringLiteral("Cursor Pos")},
        {1403, QStringLiteral("Modified Flag")},
        {1404, QStringLiteral("Show Scrollbar")},
        {1405, QStringLiteral("Full Size In Table Cell")},
        {1406, QStringLiteral("Edit Field...")},
        // Line.
        {1501, QStringLiteral("Start X")},
        {1502, QStringLiteral("Start Y")},
        {1503, QStringLiteral("End X")},
        {1504, QStringLiteral("End Y")},
        {1505, QStringLiteral("Thickness")},
        {1506, QStringLiteral("Line Style")},
        {1507, QStringLiteral("Line Color")},
        // List.
        {1601, QStringLiteral("List Style")},
        {1602, QStringLiteral("Set Scroll")},
        {1603, QStringLiteral("Synchronous")},
        {1604, QStringLiteral("Edit List...")},
        // Popup trigger.
        {1701, QStringLiteral("Popup Trigger Style")},
        // Push button.
        {1801, QStringLiteral("Push Button Style")},
        {1802, QStringLiteral("Pushed Color")},
        {1803, QStringLiteral("Popped Color")},
        // Repeat button.
        {1901, QStringLiteral("Repeat Button Style")},
        {1902, QStringLiteral("Bitmap File")},
        // Scrollbar.
        {2001, QStringLiteral("Scrollbar Style")},
        {2002, QStringLiteral("Orientation")},
        {2003, QStringLiteral("Max Value")},
        {2004, QStringLiteral("Min Value")},
        {2005, QStringLiteral("Current Value")},
        {2006, QStringLiteral("Page Size")},
        {2007, QStringLiteral("Up/Left Bitmap File")},
        {2008, QStringLiteral("Down/Right Bitmap File")},
        // String.
        {2101, QStringLiteral("String Style")},
        // Table.
        {2201, QStringLiteral("Table Style")},
        {2202, QStringLiteral("Scrollbar")},
        {2203, QStringLiteral("Highlight Enabled")},
        {2204, QStringLiteral("Table Bitmap...")},
        {2205, QStringLiteral("Edit Table...")},
        // Textbox.
        {2301, QStringLiteral("Textbox Style")},
        {2302, QStringLiteral("Left Char Pos")},
        {2303, QStringLiteral("Right Char Pos")},
        {2304, QStringLiteral("Insert Point Char Pos")},
        {2307, QStringLiteral("Show Insert Point")},
        // Messages and their titles.
        {5001, QStringLiteral("Are you sure you want to delete this form and all embedded objects?")},
        {5002, QStringLiteral("Confirm Form Delete")},
        {5003, QStringLiteral("You must draw a form before you can draw other controls")},
        {5004, QStringLiteral("Couldn't Create Object")},
        {5005, QStringLiteral("Both bitmaps must be the same size.")},
        {5007, QStringLiteral("This bitmap is larger than 160 in one of its dimensions.  The bitmap must be less "
                              "than 160 pixels in width and height.")},
        {5008, QStringLiteral("Bitmap not found")},
        {5009, QStringLiteral("Object name must be unique")},
        {5010, QStringLiteral("Could not load resource file")},
        {5011, QStringLiteral("Manual resize not allowed for this object")},
        {5012, QStringLiteral("Resize not allowed")},
        {5013, QStringLiteral("This file path is not in 8.3 format.  Please make sure all directory names and the "
                              "filename don't have more than 8 chars each so that the resource compiler will be "
                              "able to find the file.")},
        {5014, QStringLiteral("Invalid scrollbar min value.  Make sure the min value is between 0 and the max "
                              "value\"")},
        {5015, QStringLiteral("Invalid scrollbar max value.  Make sure the min value is greater than the min value")},
        {5016, QStringLiteral("Invalid scrollbar value.  Make sure the current value is between the min and max "
                              "values")},
        {5017, QStringLiteral("The resource file being loaded contains multiple objects with the same ID.")},
        {5019, QStringLiteral("The resource file specifies more than one object having the same name.  The name of "
                              "the succeeding object has been changed to ")},
        {5020, QStringLiteral("You did not specify a bitmap so this data has been put here by default")},
        {5021, QStringLiteral("Make sure you place ALL bitmaps specified in the resource file in the same directory "
                              "as the resource file since the resource compiler can't currently resolve all "
                              "paths.")},
    };
    return set;
}

// The translated sets were never finished: they hold placeholders for a few
// captions, and every other id falls back to English.
const TextSet& GermanSet()
{
    // Only id 101 is present, so every other German lookup misses here and goes on to English.
    static const TextSet set = {{101, QStringLiteral("Germ")}};
    return set;
}

const TextSet& JapaneseSet()
{
    // Holds ids 101 to 105 and 1001 to 1004. Id 106, for example, misses here, and LoadResString
    // then returns the English "Enabled".
    static const TextSet set = {
        {101, QStringLiteral("Jap")},  {102, QStringLiteral("Jap")},  {103, QStringLiteral("Jap")},
        {104, QStringLiteral("Jap")},  {105, QStringLiteral("Jap")},  {1001, QStringLiteral("Jap")},
        {1002, QStringLiteral("Jap")}, {1003, QStringLiteral("Jap")}, {1004, QStringLiteral("Jap")},
    };
    return set;
}

// Empty means the language follows the locale. When it holds a value, CurrentLanguage returns that
// value without consulting QLocale.
std::optional<Language> g_override;

}  // namespace

// Example: in German, id 101 is found in the German set. Id 102 misses there, so
// EnglishSet().value(102) gives "X Pos". Id 9999 misses in every set, and value() returns a
// default-constructed, empty QString.
QString LoadResString(int id)
{
    // Asked again on every call, so a new override or a new default locale takes effect on the
    // very next lookup.
    const Language language = CurrentLanguage();
    if (language != Language::English) {
        // Only German and Japanese reach this line, so anything that is not German is taken as
        // Japanese.
        const TextSet& set = language == Language::German ? GermanSet() : JapaneseSet();
        // constFind rather than value, so that a miss can be told apart from a hit and sent on to
        // English instead of returning empty.
        const auto found = set.constFind(id);
        if (found != set.constEnd())
            return *found;
    }
    return EnglishSet().value(id);
}

Language CurrentLanguage()
{
    if (g_override)
        return *g_override;
    // QLocale() is the application's default locale: the system locale unless QLocale::setDefault
    // changed it. Every other language, the C locale included, maps to English.
    switch (QLocale().language()) {
    case QLocale::German: return Language::German;
    case QLocale::Japanese: return Language::Japanese;
    default: return Language::English;
    }
}

// Setting replaces any earlier override. Clearing returns the choice to the locale from the next
// call on.
void SetLanguageOverride(Language language) { g_override = language; }
void ClearLanguageOverride() { g_override.reset(); }

}  // namespace plat
