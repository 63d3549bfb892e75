#include "app/Installation.h"

#include "app/AppState.h"
#include "exercise/CanvasResources.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/Transposer.h"
#include "midi/SoundTyp.h"
#include "midi/TMusiker.h"
#include "platform/stream/Stream.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

Text SprachSuffix(int sprache) {
  switch (sprache) {
    case 1: return ".de";
    case 2: return ".cz";
    default: return ".en";
  }
}

Language AktuelleSprache() {
  if (SpracheNr < 0 || SpracheNr > 3 || !Sprachen[SpracheNr]) SpracheNr = 0;
  return Sprachen[SpracheNr];
}

void InstalliereDateien() {
  CreateDir(BenutzerPfad);
  StreamRef list = ReadFile("utf8::" + DatenPfad + "Setup.Lst");
  while (list && !Eof(list)) {
    Text line = ReadLine(list);
    if (line.Trim().Empty()) continue;  // an empty name would copy the archive's root
    Text target = line, source = line;
    if (line.Contains(".XX")) {
      target = StripExt(line);
      source = target + SprachSuffix(SpracheNr);
    }
    // A language the archive has no variant for keeps the file of an
    // earlier start; with none yet, the English one keeps lessons and help
    // from being empty.
    if (!CopyFile(DatenPfad + source, BenutzerPfad + target) && source != line &&
        FileType(BenutzerPfad + target) == FileKind::None)
      CopyFile(DatenPfad + target + SprachSuffix(0), BenutzerPfad + target);
    if (StripDir(target).Right(4).Upper() == ".INI") IniClass::UpdateIniFile(BenutzerPfad + target);
  }
  CloseFile(list);
}

namespace {

// A note-length list holds only the lengths 8, 4, 2 and 1 joined by "|".
bool GueltigeNotenLaengen(const Text& list) {
  if (list.Empty()) return true;
  for (const Text& part : list.Split("|"))
    if (!(part == "8" || part == "4" || part == "2" || part == "1")) return false;
  return true;
}

int KanalAusEinstellung(const Text& key, int highest) {
  int k = IniClass::Value("", "MIDI", key);
  if (k < 1) k = 1;
  if (k > highest) k = highest;
  IniClass::Schreiben("", "MIDI", key, Text::FromInt(k));
  return k;
}

}  // namespace

void LadeEinstellungen() {
  if (!GueltigeNotenLaengen(IniClass::Lesen("", "Allgemein", "NoteLang")))
    IniClass::Schreiben("", "Allgemein", "NoteLang", "");
  MidiKanal = KanalAusEinstellung("MidiKanal", 9);
  TMusiker::MidiOutKanal = MidiKanal;
  MidiInKanal = KanalAusEinstellung("MidiInKanal", 16);
}

void LadeSprache(int slot, const Text& name) {
  if (ApiClass::FileExists(DatenPfad + name + ".ini")) Sprachen[slot] = LoadLanguage(DatenPfad + name + ".ini");
  if (ApiClass::FileExists(BenutzerPfad + name + ".ini")) Sprachen[3] = LoadLanguage(BenutzerPfad + name + ".ini");
}

void LadeRessourcen() {
  SchriftKlein = LoadImageFont(DatenPfad + "arial.ttf", 24, SMOOTHFONT);
  SchriftGross = LoadImageFont(DatenPfad + "arial.ttf", 80, SMOOTHFONT);
  SchriftDigital = LoadImageFont(DatenPfad + "Digital Readout Upright.ttf", 70, 0);
  SchattenBild = LoadImage(DatenPfad + "Schatten.png");
  // Every installation has this folder; the samples themselves decode
  // straight from the archive, so no temporary copy can hand a slot the
  // wrong note or race with a second running copy.
  CreateDir(BenutzerPfad + "tempSounds");
  LadeKlavierKlaenge(DatenPfad, "Piano/Acoustic Grand Piano", 24);
  Transposer::LoadDefinitions();
}
