// The localisation engine: languages loaded from language files and the
// {{token}} resolution of texts against the current language.
//
// A language file is an INI-style text: a "[LanguageDefinition]" section
// with "LanguageId=<name>", and token=text lines (in any section). Tokens
// are matched without regard to case and may be written with or without
// their braces ("OK=..." and "{{OK}}=..." are the same token). Lines
// starting with ";" are comments. The text runs from the first "=" to the
// end of the line, untrimmed.
//
// Escapes in language texts: "~n" a line feed, "~r" a carriage return,
// "~t" a tab, "~~" one tilde; any other "~" stays as it is. Labels show a
// carriage return, a line feed or both as one new line.
#pragma once

#include <functional>
#include <memory>

#include "platform/text/Text.h"

struct LanguageData;
using Language = std::shared_ptr<LanguageData>;

// Reads a language file through the stream layer (plain paths, archive
// entries, "utf8::" URLs). None (null) when the file cannot be read.
Language LoadLanguage(const Text& url);
// The language's "LanguageId" ("" for none).
Text LanguageName(const Language& language);

// Mode bits: LOCALIZATION_ON resolves tokens in LocalizeString;
// LOCALIZATION_OVERRIDE also binds the texts given to gadgets at creation
// so that a language switch relabels them.
inline constexpr int LOCALIZATION_OFF = 0;
inline constexpr int LOCALIZATION_ON = 1;
inline constexpr int LOCALIZATION_OVERRIDE = 2;
void SetLocalizationMode(int mode);
int LocalizationMode();

// Makes the language current (none: texts keep their tokens) and lets
// every listener relabel what it shows.
void SetLocalizationLanguage(const Language& language);
Language LocalizationLanguage();

// Replaces every {{token}} by its text in the current language; tokens
// inside a replacement are resolved again. An unknown token, and every
// token while localisation is off or no language is current, stays as it
// is. A token that refers back to itself stays unresolved at the point
// where it would repeat. A token nested more than 16 deep, or one whose
// text would make the result longer than 65,536 characters or take more
// than 65,536 expansions, stays as it is and is named once on the console.
Text LocalizeString(const Text& text);

// Called after every SetLocalizationLanguage; the GUI layer relabels its
// bound gadgets here. Returns an id for RemoveLanguageListener.
int AddLanguageListener(std::function<void()> listener);
void RemoveLanguageListener(int id);
