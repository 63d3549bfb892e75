#include "exercise/InfoBox.h"

#include "exercise/CanvasResources.h"
#include "exercise/ClockAndDice.h"
#include "exercise/RunState.h"
#include "exercise/TextUmbruch.h"
#include "platform/draw/Draw.h"

namespace {
Text shown;
Text fading;
int fadeEnd = 0;
}  // namespace

void ZeichneInfoBox() {
  SetImageFont(SchriftKlein);
  int left = MainWindowWidth - 500;
  int top = MainWindowHeight - 220;
  SetBlend(ALPHABLEND);
  SetColor(255, 235, 215);
  DrawRect(left, top, 466, 198);
  SetColor(55, 55, 55);
  int now = ExerciseClock();
  if (InfoText != shown && now > fadeEnd) {
    fading = shown;
    shown = InfoText;
    fadeEnd = now + 500;
  }
  ZeichneUeberblendet(fading, InfoText, fadeEnd, now, left + 30, top + 30, 400);
}
