#include "exercise/Uebung.h"

#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Worte.h"
#include "platform/locale/Locale.h"

std::function<void()> PlayCountdownPhrase;
std::function<void()> ShowEvaluationPage;

namespace {

// The headline of the exercise staff; false where the run keeps the
// previous one.
bool HeadlineFor(int methode, int schritt, Text& headline) {
  if (schritt < 1 || schritt > 3) return false;
  static const char* const kSingle[] = {"", "{{Practice}}", "{{Examination}}"};
  static const char* const kScroll[] = {"{{Phrase62}}", "{{Phrase60}}", "{{Phrase61}}"};
  switch (methode) {
    case 1: headline = kSingle[schritt - 1]; return true;
    case 2: headline = kScroll[schritt - 1]; return true;
    case 4: headline = ""; return true;
    default: return false;
  }
}

// Practice and learn and see start at once; a countdown still pending
// from an earlier examination command must not turn them into one.
void CancelCountdownUnlessExamination() {
  if (Arbeitsschritt == 1 || Arbeitsschritt == 2) CountdownAbbrechen();
}

}  // namespace

void StarteMitMethode() {
  CancelCountdownUnlessExamination();
  switch (Methode) {
    case 0:
      Eingabe = 0;
      return;
    case 1:
      Eingabe = 5;
      break;
    case 2:
      Eingabe = ScrollEingabe;
      break;
    case 4:
      Eingabe = 0;
      Arbeitsschritt = 2;
      Worte::NurGueltige();
      break;
    default:
      break;
  }
  StarteUebung();
}

void StarteUebung() {
  CancelCountdownUnlessExamination();
  Text headline = NotenFenster::HeadLine;
  if (HeadlineFor(Methode, Arbeitsschritt, headline)) headline = LocalizeString(headline);
  TaktPosition = 0;
  SpielFenster::Reset();
  // The reset builds a new staff, which clears the headline: set it after.
  NotenFenster::HeadLine = headline;
  int now = ExerciseClock();
  // The idle pause counts from the start of this run, not from an answer
  // of an earlier one: a run does not begin with its clock standing.
  LetzteEingabe = now;
  const Lektion* lesson = Lektion::AktLektion.get();
  switch (Arbeitsschritt) {
    case 2:
      ZaehlerRichtig = 0;
      ZaehlerFalsch = 0;
      Zeitbasis = (now / 1000) * 1000;
      Zaehlertexte = {LocalizeString("{{Time}}"), LocalizeString("{{Right}}"), LocalizeString("{{Wrong}}")};
      break;
    case 3:
      Restzehntel = 0;
      Zeitbasis = ((lesson ? lesson->SpielZeit : 0) + now / 1000) * 1000 + 500;
      ZaehlerRichtig = lesson ? lesson->MaxRichtig : 0;
      ZaehlerFalsch = lesson ? lesson->MaxFalsch : 0;
      Zaehlertexte = {LocalizeString("{{Time}}"), LocalizeString("{{Questions}}"),
                      LocalizeString("{{Lives}}")};
      break;
    case 1:
      if (lesson) Lektion::AktLektion->SendeAlle();
      break;
    default:
      break;
  }
  TastenFeldTyp::SetError(-1, 0);
  TastenFeldTyp::SwitchNames();
}
