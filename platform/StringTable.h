#pragma once
// Texts by number: property captions, message texts and titles. The English
// set is complete; the German and Japanese sets hold placeholders for a few
// ids and fall back to English for the rest.

#include <QString>

namespace plat {

enum class Language { English, German, Japanese };

// The text stored under id in the current language set ("" if there is none).
QString LoadResString(int id);

// The language set in use; follows the user's locale unless a test sets it.
Language CurrentLanguage();
void SetLanguageOverride(Language language);
void ClearLanguageOverride();

}  // namespace plat
