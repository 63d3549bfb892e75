// The question word's notes, handed to the feed one at a time.
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/Worte.h"
#include "platform/sys/Console.h"

int Lektion::WordDone = 0;
Text Lektion::AktWort;

namespace {

// A letter that is no note name is written as a gap.
constexpr int kGap = 95;

}  // namespace

int Lektion::GetWortNote() {
  if (WordDone == 0) {
    TaktPosition = 0;
    AktTaktPosition = 0;
    AktWort = Text();
    EingabeWort = Text();
    if (Worte::LektionsListe.empty() || !AktLektion) {
      // The lesson's names spell no word of the list: the staff stays
      // empty until the next run start, and no earlier lesson's word is
      // left standing under it as if it were asked.
      Print("No word of the list can be spelled with this lesson's notes");
      Worte::AktFrageWort = nullptr;
      WordDone = 99;
      return -1;
    }
    WordDone = 1;
    Worte::AktFrageWort =
        Worte::LektionsListe[ExerciseRand(0, static_cast<int>(Worte::LektionsListe.size()) - 1)];
    for (const Text& part : Worte::AktFrageWort->WortTeil) {
      int first = part.Asc(1);
      int code = first >= 0 && first <= '9' ? AktLektion->ChromaAusModulo(part.ToInt()) : kGap;
      AktWort += Text::FromInt(code) + "|";
    }
    if (!AktWort.Empty()) AktWort = AktWort.Left(AktWort.Len() - 1);
    return -1;
  }
  if (WordDone == 99) return -1;
  std::vector<Text> pieces = AktWort.Split("|");
  if (static_cast<int>(pieces.size()) >= WordDone) {
    int code = pieces[WordDone - 1].ToInt();
    ++WordDone;
    return code;
  }
  WordDone = 99;
  return -1;
}
