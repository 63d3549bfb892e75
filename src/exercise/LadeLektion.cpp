#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SichtbareNoten.h"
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

// A lesson file may be edited by hand: each number is brought into the
// range the run can use (an examination time the hand code can carry,
// which the three-digit clock shows too, question and life counts for
// the two-digit counters, a jump allowance that cannot overflow; 999
// stays "any jump").
int Begrenzt(const Text& key, const Text& text, int lowest, int highest) {
  int v = text.ToInt();
  if (v >= lowest && v <= highest) return v;
  int kept = v < lowest ? lowest : highest;
  Print("Lesson value " + key + "=" + text + " is outside " + Text::FromInt(lowest) + " to " +
        Text::FromInt(highest) + "; " + Text::FromInt(kept) + " is used");
  return kept;
}

// One console line for all the notes a load left out, however many: a
// long hand-made lesson must not flood the console.
void MeldeAusgelassene(int n, const Lektion& lesson, int unsichtbar) {
  const int gesamt = lesson.OhneCode + lesson.OhnePlatz + unsichtbar;
  if (gesamt == 0) return;
  Text gruende;
  auto grund = [&](int anzahl, const Text& text) {
    if (anzahl == 0) return;
    if (!gruende.Empty()) gruende += ", ";
    gruende += Text::FromInt(anzahl) + " " + text;
  };
  grund(lesson.OhneCode, "not a pitch code (0-90, 101-190)");
  grund(lesson.OhnePlatz, "with no place in their clef");
  grund(unsichtbar, "outside the staff window of clef system " + Text::FromInt(lesson.System));
  Print("Lesson " + Text::FromInt(n) + ": " + Text::FromInt(gesamt) + (gesamt == 1 ? " note" : " notes") +
        " left out: " + gruende);
}

}  // namespace

Text LektionenDatei() { return BenutzerPfad + "Lektionen.ini"; }

void LadeLektion(int n, int system) {
  auto lesson = Lektion::CreateLektion();
  LastLektionauswahl = n;
  Text file = LektionenDatei();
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
  // Only 1, 2 and 3 name staves; any other value (a hand-edited file)
  // would draw notes without staff lines or clef.
  if (lesson->System < 1 || lesson->System > 3) {
    Print("Lesson clef system " + Text::FromInt(lesson->System) + " is none of 1, 2, 3; the treble staff is used");
    lesson->System = 1;
  }
  MeldeAusgelassene(n, *lesson, NurSichtbareNoten(*lesson));
  lesson->MaxIntervall = Begrenzt("Intervall", read("Intervall"), 0, kMaxIntervall);
  lesson->AlsZweiHand = read("ZweiHand").ToInt();
  // Two-hand bars are written only by scrolling notes. With no method
  // chosen (as at start-up) nothing may start, so none is chosen here.
  if (lesson->AlsZweiHand == 1 && Methode != 0) Methode = 2;
  if (MethodenMenueAnpassen) MethodenMenueAnpassen(lesson->AlsZweiHand == 1);
  lesson->SpielZeit = Begrenzt("SpielZeit", read("SpielZeit"), 0, kMaxSpielZeit);
  lesson->MaxRichtig = Begrenzt("MaxRichtig", read("MaxRichtig"), 0, kMaxZaehler);
  lesson->MaxFalsch = Begrenzt("MaxFalsch", read("MaxFalsch"), 0, kMaxZaehler);
  lesson->Level = Begrenzt("Level", read("Level"), 0, kMaxLevel);
  lesson->Name = read("Name");
  Lektion::SetAktLektion(lesson);
  Lektion::AktLektionNr = n;
  // A chosen method restarts with the new lesson; none only prepares it.
  StarteMitMethode();
}
