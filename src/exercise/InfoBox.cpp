#include "exercise/InfoBox.h"

#include <cmath>
#include <limits>
#include <vector>

#include "exercise/CanvasResources.h"
#include "exercise/ClockAndDice.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/Schatten.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/TextUmbruch.h"
#include "exercise/Uebung.h"
#include "platform/draw/Draw.h"

namespace {
Text shown;
Text fading;
int fadeEnd = 0;

// The usual panel: its size and its distance from the lower right corner.
constexpr float kBreite = 466, kHoehe = 198, kVonRechts = 500, kVonUnten = 220;
// Room kept between the panel and anything else drawn, and from the
// canvas's edges.
constexpr float kAbstand = 10;

// How the text is laid out where the usual panel finds no room, tried in
// this order: ever narrower, the inset shrinking with it.
struct Zuschnitt {
  int breite, rand;
};
constexpr Zuschnitt kZuschnitte[] = {{400, 30}, {400, 15}, {160, 12}};

// What the frame draws besides the info box, where it stands now.
std::vector<Flaeche> Belegt() {
  std::vector<Flaeche> belegt;
  if (SpielFenster::Gezeigt()) belegt.push_back(SpielFenster::Bildflaeche());
  if (KlavierTyp::Gezeigt()) belegt.push_back(MitSchatten(KlavierTyp::Bildflaeche(), KlavierTyp::Scale));
  if (TastenFeldTyp::Gezeigt()) belegt.push_back(TastenFeldTyp::Bildflaeche());
  if (RunClockShown()) belegt.push_back(SpielstandFlaeche());
  return belegt;
}

bool Frei(const Flaeche& f, const std::vector<Flaeche>& belegt) {
  if (f.x0 < kAbstand || f.y0 < kAbstand || f.x1 > MainWindowWidth - kAbstand || f.y1 > MainWindowHeight - kAbstand)
    return false;
  for (const Flaeche& b : belegt)
    if (f.Trifft({b.x0 - kAbstand, b.y0 - kAbstand, b.x1 + kAbstand, b.y1 + kAbstand})) return false;
  return true;
}

// The free place for a panel of w by h whose lower right corner lies
// nearest to the usual panel's; false when there is none. The places
// tried line the panel up with the canvas's edges and with the edges of
// what is drawn.
bool FreierPlatz(float w, float h, const std::vector<Flaeche>& belegt, Flaeche& platz) {
  const Flaeche ueblich = InfoBoxUeblich();
  std::vector<float> xs{ueblich.x1 - w, MainWindowWidth - kAbstand - w, kAbstand};
  std::vector<float> ys{ueblich.y1 - h, MainWindowHeight - kAbstand - h, kAbstand};
  for (const Flaeche& b : belegt) {
    xs.insert(xs.end(), {b.x1 + kAbstand, b.x0 - kAbstand - w});
    ys.insert(ys.end(), {b.y1 + kAbstand, b.y0 - kAbstand - h});
  }
  float best = std::numeric_limits<float>::max();
  for (float x : xs) {
    for (float y : ys) {
      const Flaeche f{std::floor(x), std::floor(y), std::floor(x) + w, std::floor(y) + h};
      const float d = std::abs(f.x1 - ueblich.x1) + std::abs(f.y1 - ueblich.y1);
      if (d < best && Frei(f, belegt)) {
        best = d;
        platz = f;
      }
    }
  }
  return best < std::numeric_limits<float>::max();
}
}  // namespace

Flaeche InfoBoxUeblich() {
  const float left = MainWindowWidth - kVonRechts, top = MainWindowHeight - kVonUnten;
  return {left, top, left + kBreite, top + kHoehe};
}

InfoBoxLage InfoBoxPlatz() {
  const std::vector<Flaeche> belegt = Belegt();
  const Flaeche ueblich = InfoBoxUeblich();
  if (Frei(ueblich, belegt)) return {ueblich, kZuschnitte[0].rand, kZuschnitte[0].breite};
  SetImageFont(SchriftKlein);
  for (const Zuschnitt& z : kZuschnitte) {
    const TextGroesse text = TextUmbruchGroesse(InfoText, z.breite);
    const float w = static_cast<float>(text.breite + 2 * z.rand);
    const float h = static_cast<float>(text.hoehe + 2 * z.rand);
    if (Flaeche platz; FreierPlatz(w, h, belegt, platz)) return {platz, z.rand, z.breite};
  }
  // Nowhere free: the usual place, under what is drawn there.
  return {ueblich, kZuschnitte[0].rand, kZuschnitte[0].breite};
}

void ZeichneInfoBox() {
  const InfoBoxLage lage = InfoBoxPlatz();
  const Flaeche& platz = lage.platz;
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
  ZeichneUeberblendet(fading, InfoText, fadeEnd, now, left + lage.rand, top + lage.rand, lage.breite);
}
