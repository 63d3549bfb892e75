#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/Transposer.h"
#include "exercise/Uebung.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

std::function<void(bool zweiHand)> MethodenMenueAnpassen;

namespace {

// A transposition outside 1-11, or into key 6 (which has no row), is none.
int CheckedTranspose(const Text& text) {
  int t = text.ToInt();
  if (t == 0) return 0;
  if (t < 0 || t > 11 || t == 6) {
    Print("Lesson transposition \"" + text + "\" is not a key that can be transposed into; none is made");
    return 0;
  }
  return t;
}

}  // namespace

void LadeLektion(int n, int system) {
  auto lesson = Lektion::CreateLektion();
  LastLektionauswahl = n;
  Text file = BenutzerPfad + "Lektionen.ini";
  Text section = "Lesen " + Text::FromInt(n);
  auto read = [&](const char* key) { return IniClass::Lesen(file, section, key); };

  Text noten = read("Noten");
  Text tonart = read("Tonart");
  Text transpose = read("Transpose");
  if (tonart == "?") {
    tonart = Text::FromInt(Transposer::Transpose);
    if (transpose == "T") transpose = tonart;
  } else if (transpose == "?") {
    transpose = Text::FromInt(Transposer::Transpose);
  }
  lesson->Transpose = CheckedTranspose(transpose);
  lesson->Tonart = tonart.ToInt();
  lesson->NotenFeldAusString(noten, system);
  lesson->System = system != 0 ? system : read("System").ToInt();
  lesson->MaxIntervall = read("Intervall").ToInt();
  lesson->AlsZweiHand = read("ZweiHand").ToInt();
  // Two-hand bars are written only by scrolling notes. With no method
  // chosen (as at start-up) nothing may start, so none is chosen here.
  if (lesson->AlsZweiHand == 1 && Methode != 0) Methode = 2;
  if (MethodenMenueAnpassen) MethodenMenueAnpassen(lesson->AlsZweiHand == 1);
  lesson->SpielZeit = read("SpielZeit").ToInt();
  lesson->MaxRichtig = read("MaxRichtig").ToInt();
  lesson->MaxFalsch = read("MaxFalsch").ToInt();
  lesson->Level = read("Level").ToInt();
  lesson->Name = read("Name");
  Lektion::SetAktLektion(lesson);
  Lektion::AktLektionNr = n;
  // A chosen method restarts with the new lesson; none only prepares it.
  StarteMitMethode();
}
