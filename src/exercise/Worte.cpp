#include "exercise/Worte.h"

#include <algorithm>

#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"

std::vector<Text> Worte::GesamtListe;
std::vector<std::shared_ptr<Worte>> Worte::LektionsListe;
std::shared_ptr<Worte> Worte::AktFrageWort;

namespace {

bool OnlyLetters(const Text& word) {
  for (int i = 1; i <= word.Len(); ++i) {
    int c = word.Asc(i);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

int SlotOfName(const Text& name) {
  const std::vector<Text>& names = DeutscheNotenNamen();
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// Replaces the first occurrence of what by with.
Text ReplaceFirst(const Text& text, const Text& what, const Text& with) {
  int at = text.Instr(what);
  if (at == 0) return text;
  return text.Left(at - 1) + with + text.Mid(at + what.Len());
}

}  // namespace

std::vector<Text> LadeWortListe() {
  std::vector<Text> list;
  StreamRef in = ReadFile("utf8::" + DatenPfad + "worte_D.Lst");
  if (!in) {
    Print("Cannot read the word list worte_D.Lst");
    return list;
  }
  while (!Eof(in)) {
    Text line = ReadLine(in);
    if (line.StartsWith("'") || line.Trim().Empty()) continue;
    if (!OnlyLetters(line)) {
      Print("Word \"" + line + "\" holds more than the letters A-Z; left out");
      continue;
    }
    list.push_back(line);
  }
  CloseFile(in);
  return list;
}

void Worte::NurGueltige() {
  LektionsListe.clear();
  if (!Lektion::AktLektion) return;
  std::vector<Text> names = Lektion::AktLektion->AlleBuchstaben().Split("|");
  std::vector<Text> tokens;
  for (int length = 3; length >= 1; --length)
    for (const Text& n : names)
      if (n.Len() == length) tokens.push_back(n);

  for (const Text& word : GesamtListe) {
    int d = word.Len();
    Text cover = word.Upper();
    Text parts = cover;
    int flag = 0;
    for (const Text& token : tokens) {
      if (!cover.Contains(token)) continue;
      if (token.Len() >= 2) flag = 1;
      Text slot = Text::FromInt(SlotOfName(token)) + "|";
      while (cover.Contains(token)) {
        cover = ReplaceFirst(cover, token, "*");
        parts = ReplaceFirst(parts, token, slot);
      }
    }
    int uncovered = 0;
    bool greyNote = false;
    for (int i = 1; i <= cover.Len(); ++i) {
      const int c = cover.Asc(i);
      if (c == '*') continue;
      ++uncovered;
      // A letter that names a note would stand grey over a rest and read
      // as a note the lesson lacks.
      if (c >= 'A' && c <= 'H') greyNote = true;
    }
    if (2 * uncovered >= d || greyNote) continue;

    Text joined;
    for (int i = 1; i <= parts.Len(); ++i) {
      int c = parts.Asc(i);
      joined += parts.Mid(i, 1);
      if (c > '9' && c != '|') joined += "|";
    }
    auto w = std::make_shared<Worte>();
    w->EchtWort = word.Upper();
    w->WortTeil = joined.Left(joined.Len() - 1).Split("|");
    w->IstMitVorzeichen = flag;
    LektionsListe.push_back(w);
  }

  // Thinning: short words without accidentals go first. Words with
  // accidentals always stay, so the bound stops once no word is longer.
  if (LektionsListe.size() > 100) {
    size_t longest = 0;
    for (auto& w : LektionsListe) longest = std::max(longest, static_cast<size_t>(w->EchtWort.Len()));
    for (int bound = 3; LektionsListe.size() > 99 && static_cast<size_t>(bound) <= longest + 1; ++bound) {
      std::erase_if(LektionsListe,
                    [&](const std::shared_ptr<Worte>& w) { return w->IstMitVorzeichen == 0 && w->EchtWort.Len() < bound; });
    }
  }
}

void WortEingabe(int key) {
  // Typing is how guess words is answered: the clock's idle pause waits
  // for the next typed key, as it waits for the next note elsewhere.
  if (key == 13 || key == 8 || (key >= 65 && key <= 90)) LetzteEingabe = ExerciseClock();
  if (key == 13) {
    // A right word clears the staff, and the next word follows.
    if (Worte::AktFrageWort && EingabeWort == Worte::AktFrageWort->EchtWort) SpielFenster::Reset();
    return;
  }
  if (key == 8) {
    if (!EingabeWort.Empty()) EingabeWort = EingabeWort.Left(EingabeWort.Len() - 1);
    return;
  }
  if (key >= 65 && key <= 90) EingabeWort += Text::Chr(key);
}
