// The clock of practice and examination, its idle pause, the end of an
// examination and the score panel with its three digital counters.
#include "exercise/CanvasResources.h"
#include "exercise/ClockAndDice.h"
#include "exercise/RunState.h"
#include "exercise/Uebung.h"
#include "platform/draw/Draw.h"

namespace {
// The three counters: their left edges from the canvas's right edge, their
// digits, and their top; the labels stand above them.
struct Zaehler {
  int vonRechts, stellen;
};
constexpr Zaehler kZaehler[3] = {{300, 3}, {181, 2}, {94, 2}};
constexpr int kZaehlerY = 150, kZaehlerH = 66, kBeschriftung = 23;
int ZaehlerBreite(int digits) { return digits * 32 + 25; }
}  // namespace

bool RunClockShown() {
  return Methode != 0 && Arbeitsschritt != 1 && Countdown == CountdownPhase::None;
}

int AdvanceRunClock() {
  int now = ExerciseClock();
  int idle = Elapsed(now, LetzteEingabe);
  if (idle > 10250) {
    // Time past 10.25 s without an answer is not counted: the reference
    // moves on by all of it, so the clock stands still until the next
    // answer however far apart the frames come.
    Zeitbasis += idle - 10250;
    LetzteEingabe += idle - 10250;
  }
  int seconds = Arbeitsschritt == 2 ? Elapsed(now, Zeitbasis) / 1000 : Elapsed(Zeitbasis, now) / 1000;
  if (Arbeitsschritt == 3 && (seconds < 0 || ZaehlerRichtig < 1 || ZaehlerFalsch < 1)) {
    Methode = 0;
    Restzehntel = Elapsed(Zeitbasis, now) / 100;
    if (ShowEvaluationPage) ShowEvaluationPage();
  }
  return seconds;
}

void ZeichneSpielstand() {
  if (!RunClockShown()) return;
  int seconds = AdvanceRunClock();
  // Drawn also in the frame in which an examination ended.
  const int values[3] = {seconds, ZaehlerRichtig, ZaehlerFalsch};
  for (int i = 0; i < 3; ++i)
    ZeichneZaehler(MainWindowWidth - kZaehler[i].vonRechts, kZaehlerY, values[i], kZaehler[i].stellen, Zaehlertexte[i]);
}

Flaeche SpielstandFlaeche() {
  const float w = static_cast<float>(MainWindowWidth);
  const Zaehler& letzter = kZaehler[2];
  return {w - kZaehler[0].vonRechts, kZaehlerY - kBeschriftung, w - letzter.vonRechts + ZaehlerBreite(letzter.stellen),
          kZaehlerY + kZaehlerH};
}

Text ZaehlerText(int value, int digits) {
  if (value == -999) return "";
  if (value < 0 && digits > 1) {
    // The minus sign takes one place; a value below what the rest can
    // show stands at the lowest one (-9, -99).
    int lowest = 0;
    for (int i = 1; i < digits; ++i) lowest = lowest * 10 - 9;
    if (value < lowest) value = lowest;
  }
  return ("      " + Text::FromInt(value)).Right(digits);
}

void ZeichneZaehler(int x, int y, int value, int digits, const Text& label) {
  SetImageFont(nullptr);
  SetAlpha(1);
  Text shown = ZaehlerText(value, digits);
  SetColor(222, 222, 222);
  DrawText(label, x + (digits * 32 + 20 - TextWidth(label)) / 2, y - kBeschriftung);
  DrawRect(x, y, ZaehlerBreite(digits), kZaehlerH);
  SetColor(66, 1, 1);
  DrawRect(x, y, digits * 32 + 23, 64);
  SetImageFont(SchriftDigital);
  SetColor(105, 0, 0);
  DrawText(Text("888888").Left(digits), x + 10, y + 1);
  SetColor(255, 0, 0);
  DrawText(shown, x + 10, y + 1);
}
