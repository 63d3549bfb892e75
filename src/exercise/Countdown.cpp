// The six-second countdown before an examination.
#include "exercise/ClockAndDice.h"
#include "exercise/CanvasResources.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "platform/draw/Draw.h"

// This only marks the request; the six seconds start on the next CountdownSchritt.
void CountdownAnfordern() { Countdown = CountdownPhase::Requested; }

void CountdownAbbrechen() {
  Countdown = CountdownPhase::None;
  CountdownEnde = 0;
}

// Runs once a tick. The first tick after a request sets the end, plays the phrase if one is set
// and draws nothing. Once the end has passed, it sets Arbeitsschritt 3, clears the countdown and
// starts the exercise.
void CountdownSchritt() {
  if (Countdown == CountdownPhase::None) return;
  int now = ExerciseClock();
  if (Countdown == CountdownPhase::Requested) {
    Countdown = CountdownPhase::Running;
    CountdownEnde = now + 6000;
    if (PlayCountdownPhrase) PlayCountdownPhrase();
    SpielFenster::Reset();
    return;
  }
  if (Elapsed(now, CountdownEnde) > 0) {
    Arbeitsschritt = 3;
    CountdownAbbrechen();
    StarteMitMethode();
    return;
  }
  ZeichneCountdown();
}

void ZeichneCountdown() {
  int left = Elapsed(CountdownEnde, ExerciseClock());
  int cx = MainWindowWidth / 2;
  int cy = MainWindowHeight / 2;
  SetImageFont(SchriftDigital);
  SetColor(111, 111, 111);
  DrawRect(cx - 100, cy - 100, 200, 200);
  SetColor(1, 1, 1);
  DrawRect(cx - 97, cy - 97, 194, 194);
  SetColor(111, 111, 111);
  DrawRect(cx - 49, cy - 59, 98, 118);
  SetColor(66, 1, 1);
  DrawRect(cx - 49, cy - 59, 96, 116);
  SetScale(2, 2);
  SetColor(105, 0, 0);
  DrawText("8", cx - 30, cy - 60);
  SetColor(255, 0, 0);
  // Shows whole seconds left, rounded down: 2500 ms left shows 2.
  DrawText(Text::FromInt(left / 1000), cx - 30, cy - 60);
  SetScale(1, 1);
}
