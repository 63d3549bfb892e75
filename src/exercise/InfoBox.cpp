#include "exercise/InfoBox.h"

#include "exercise/CanvasResources.h"
#include "exercise/ClockAndDice.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TextUmbruch.h"
#include "platform/draw/Draw.h"

namespace {
Text shown;
Text fading;
int fadeEnd = 0;

// The panel and the text's inset and wrap width in it.
constexpr float kBreite = 466, kHoehe = 198;
constexpr int kRand = 30, kTextBreite = 400;
// Room left between the panel and the piano.
constexpr float kAbstand = 10;
}  // namespace

Flaeche InfoBoxUeblich() {
  const float left = MainWindowWidth - 500.0f, top = MainWindowHeight - 220.0f;
  return {left, top, left + kBreite, top + kHoehe};
}

Flaeche InfoBoxPlatz() {
  const Flaeche ueblich = InfoBoxUeblich();
  if (!KlavierTyp::Gezeigt()) return ueblich;
  const Flaeche klavier = KlavierTyp::Bildflaeche();
  if (!ueblich.Trifft(klavier)) return ueblich;
  SetImageFont(SchriftKlein);
  const float hoehe = static_cast<float>(TextUmbruchHoehe(InfoText, kTextBreite) + 2 * kRand);
  const Flaeche orte[] = {{ueblich.x0, klavier.y0 - kAbstand - hoehe, ueblich.x1, klavier.y0 - kAbstand},
                          {ueblich.x0, klavier.y1 + kAbstand, ueblich.x1, klavier.y1 + kAbstand + hoehe}};
  auto imFenster = [](const Flaeche& f) { return f.y0 >= 0 && f.y1 <= MainWindowHeight; };
  // Where the staff, drawn later, leaves it uncovered too, if one of the
  // two places allows that.
  for (const Flaeche& ort : orte)
    if (imFenster(ort) && !(SpielFenster::Gezeigt() && ort.Trifft(SpielFenster::Bildflaeche()))) return ort;
  for (const Flaeche& ort : orte)
    if (imFenster(ort)) return ort;
  return ueblich;
}

void ZeichneInfoBox() {
  const Flaeche platz = InfoBoxPlatz();
  SetImageFont(SchriftKlein);
  SetBlend(ALPHABLEND);
  SetColor(255, 235, 215);
  DrawRect(platz.x0, platz.y0, platz.x1 - platz.x0, platz.y1 - platz.y0);
  SetColor(55, 55, 55);
  int now = ExerciseClock();
  if (InfoText != shown && now > fadeEnd) {
    fading = shown;
    shown = InfoText;
    fadeEnd = now + 500;
  }
  const int left = static_cast<int>(platz.x0), top = static_cast<int>(platz.y0);
  ZeichneUeberblendet(fading, InfoText, fadeEnd, now, left + kRand, top + kRand, kTextBreite);
}
