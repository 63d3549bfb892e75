// The lesson loader on any lesson file, then what a run asks of the lesson:
// random notes, the note of each MIDI key, the lesson's letters; and a few
// frames of a run of each loaded lesson in every method and work step it
// offers, answered right, wrong and by the computer keyboard.
#include <random>

#include "FuzzSupport.h"
#include "exercise/CanvasResources.h"
#include "exercise/ChromaTyp.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Transposer.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "platform/draw/Draw.h"
#include "platform/stream/Stream.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

int now = 0;
std::mt19937 dice;

// What start-up loads for a run: the archive's tables, note images, fonts
// and word list, a canvas of the main window's size, and a clock and dice
// of the target's own, so that every input runs the same way.
void Program() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  FuzzDir();
  RegisterEmbeddedArchive();
  DatenPfad = kArchivePrefix;
  CreateDir(ApiClass::AppPfad());  // for the settings file
  ChromaTyp::StartUp();
  Transposer::LoadDefinitions();
  Note::StartUp();
  SchriftKlein = LoadImageFont(DatenPfad + "arial.ttf", 24, SMOOTHFONT);
  SchriftGross = LoadImageFont(DatenPfad + "arial.ttf", 80, SMOOTHFONT);
  SchriftDigital = LoadImageFont(DatenPfad + "Digital Readout Upright.ttf", 70, 0);
  Worte::GesamtListe = LadeWortListe();
  MainWindowWidth = 1120;
  MainWindowHeight = 700;
  SetGraphics(CreateOffscreenGraphics(MainWindowWidth, MainWindowHeight));
  ExerciseClock = [] { return now; };
  ExerciseRand = [](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice); };
  SpielFenster::CreateIt(10, 10);
}

// A few frames of a run with the method and work step, answering the open
// note now right, now wrong, now by its letter.
void Lauf(int methode, int schritt) {
  Methode = methode;
  Arbeitsschritt = schritt;
  StarteMitMethode();
  for (int frame = 0; frame < 12 && Methode != 0; ++frame) {
    now += 17;
    // A frame as the program draws one, begun on a cleared canvas and
    // ended: what it recorded is let go, not piled up input after input.
    Cls();
    SpielFenster::Draw();
    ZeichneSpielstand();
    Flip(0);
    if (frame % 2 != 1 || !SpielFenster::Haupt) continue;
    const auto open = SpielFenster::Haupt->ErsteOffene();
    if (methode == 4) {
      for (int key : {67, 72, 8, 65, 13}) WortEingabe(key);  // C, H, Backspace, A, Enter
    } else if (open) {
      switch (frame % 3) {
        case 0: SpielFenster::EmpfangeNote(open->EchtMidi, 2); break;
        case 1: SpielFenster::EmpfangeNote(open->EchtMidi + 1, 1); break;
        default: SpielFenster::EmpfangeChroma(open->ChromaPos % 21, 3); break;
      }
    } else if (Lektion::AktLektion && Lektion::AktLektion->Anzahl > 0) {
      SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[0], 2);
    }
  }
  Methode = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program();
  BenutzerPfad = FuzzDir() + "/";
  const std::string path = WriteFuzzFile("Lektionen.ini", data, size);
  IniClass::UpdateIniFile(Text(path));
  dice.seed(static_cast<unsigned>(size));
  now = 1000;
  Methode = 0;
  for (int n = 1; n <= 3; ++n) {
    for (int system : {0, 1, 2, 3}) {
      LadeLektion(n, system);
      const auto& lesson = Lektion::AktLektion;
      if (!lesson) continue;
      for (int i = 0; i < 8; ++i) Lektion::GetZufallnote(lesson->System, lesson->MaxIntervall);
      for (int midi = 0; midi < 128; midi += 7) lesson->ChromaAusLektion(midi);
      for (int slot = 0; slot < 21; ++slot) lesson->ChromaAusModulo(slot);
      lesson->AlleBuchstaben();
    }
    // As the menu offers them: learn and see only with scrolling notes,
    // guess words only for practice.
    LadeLektion(n, 0);
    if (!Lektion::AktLektion) continue;
    for (auto [methode, schritt] : {std::pair{2, 1}, {1, 2}, {2, 2}, {4, 2}, {1, 3}, {2, 3}}) Lauf(methode, schritt);
  }
  return 0;
}
