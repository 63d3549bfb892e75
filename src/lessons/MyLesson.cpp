/*
 * Reads and writes the user lesson file, where a lesson number counts as taken when its "Lesen n"
 * section has a name. Saving takes the assistant's current values, flattens the name and
 * description to one line, and writes the whole section anew.
 */
#include "lessons/MyLesson.h"

#include <utility>
#include <vector>

#include "exercise/RunState.h"
#include "lessons/AssiZustand.h"
#include "settings/IniClass.h"

namespace {

Text Sektion(int n) { return "Lesen " + Text::FromInt(n); }

}  // namespace

Text MyLessonDatei() { return BenutzerPfad + "MyLesson.ini"; }

bool MyLessonBelegt(int n) { return !IniClass::Lesen(MyLessonDatei(), Sektion(n), "Name").Empty(); }

int FreieMyLessonNummer() {
  for (int n = 1; n <= MYLESSON_MAX; ++n)
    if (!MyLessonBelegt(n)) return n;
  // With every number taken, the last lesson is the one overwritten.
  return MYLESSON_MAX;
}

Text MyLessonText(const Text& text) {
  // A "[" would make the line a section header and "=" would cut the
  // value; a pasted line break would split the line.
  return text.Replace("\r\n", " ").Replace("\r", " ").Replace("\n", " ").Replace("[", "").Replace("]", "").Replace(
      "=", "");
}

bool SpeichereMyLesson(int n) {
  auto zahl = [](int v) { return Text::FromInt(v); };
  Text noten = AssiNotenText;
  // Only one trailing "|" is dropped, so "a|b|" is stored as "a|b".
  if (noten.EndsWith("|")) noten = noten.Left(noten.Len() - 1);
  // Keys are written in this order; the "-" key's row of stars ends the section.
  const std::vector<std::pair<Text, Text>> keys = {
      {"Name", MyLessonText(AssiName)},
      {"Noten", noten},
      {"Tonart", zahl(AssiTonart)},
      {"Oktave", zahl(AssiOktave)},
      {"System", zahl(AssiSystem)},
      {"Intervall", zahl(AssiIntervall)},
      {"MaxRichtig", zahl(AssiMaxRichtig)},
      {"MaxFalsch", zahl(AssiMaxFalsch)},
      {"SpielZeit", zahl(AssiSpielZeit)},
      {"Level", zahl(AssiLevel)},
      {"ZweiHand", zahl(AssiZweiHand)},
      {"Beschreibung", MyLessonText(AssiBeschreibung)},
      {"-", Text("*****************************************************")},
  };
  return IniClass::ErsetzeSektion(MyLessonDatei(), Sektion(n), keys);
}
