/*
 * Converts between kind codes and resource words through two word arrays in code order, one for
 * the editor's kinds and one for the device's types, with each array index serving as the code. A
 * lookup outside an array's range gives an empty string.
 */
#include "app/defs/ObjectTypes.h"

#include <array>

namespace {

// The resource words of the ObjectTypeCodes 0 to 15, in code order.
const std::array<const char*, ObjType::Count> kObjectTypeWords = {
    "BUTTON", "FORM", "STRING", "TEXTBOX", "FIELD", "CHECKBOX", "TABLE", "BITMAP",
    "LINE", "LIST", "MENU", "POPUP_TRIGGER", "PUSH_BUTTON", "REPEAT_BUTTON", "SCHLINE", "SCROLLBAR",
};

const std::array<const char*, 12> kKiroTypeWords = {
    "FORM", "CONTROL", "BITMAP", "FIELD", "LINE", "LIST", "MENU", "SCROLLBAR", "STRING", "TABLE", "TEXTBOX", "SCHLINE",
};

}  // namespace

QString KiroType::Word(int kiroType)
{
    if (kiroType < 0 || kiroType >= static_cast<int>(kKiroTypeWords.size()))
        return QString();
    return QString::fromLatin1(kKiroTypeWords[kiroType]);
}

int KeywordToObjectType(const QString& word)
{
    // "0" is the word for no kind, so it is checked before the loop and gives None.
    if (word == QLatin1String("0"))
        return ObjType::None;
    for (int code = 0; code < ObjType::Count; ++code) {
        // The comparison is exact, so "button" or " BUTTON" does not match.
        if (word == QLatin1String(kObjectTypeWords[code]))
            return code;
    }
    // Unmatched words, the empty string included, fall back to Button, code 0.
    return ObjType::Button;
}

QString ObjectTypeKeyword(int objType)
{
    if (objType < 0 || objType >= ObjType::Count)
        return QString();
    return QString::fromLatin1(kObjectTypeWords[objType]);
}
