// What start-up loads and installs: the archive's files into the per-user
// folder, the checked settings, the languages and the resources.
#pragma once

#include "platform/locale/Locale.h"
#include "platform/text/Text.h"

// Copies the files of the archive's Setup.Lst into the per-user folder,
// each ".XX" name in the variant of the interface language.
void InstalliereDateien();
// Resets an invalid "NoteLang" and brings the MIDI channels into range.
void LadeEinstellungen();
// The archive's language file `name` into Sprachen[slot]; a file of that
// name in the per-user folder into Sprachen[3].
void LadeSprache(int slot, const Text& name);
// Fonts, shadow, piano samples and transposition rows.
void LadeRessourcen();
// The language suffix of ".XX" names: the user language and any other
// number outside 0 to 2 install the English files.
Text SprachSuffix(int sprache);
// The language to show: SpracheNr, clamped to English when it lies outside
// 0 to 3 or names a language with no file loaded.
Language AktuelleSprache();
