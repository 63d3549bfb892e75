// The key chooser: a circle of fifths in a window of its own over the
// lesson browser, for lessons that leave their key open.
#include <cstdlib>

#include "app/AppState.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/Transposer.h"
#include "lessons/LektionenBrowser.h"
#include "settings/IniClass.h"

namespace {

struct Knopf {
  int x, y;    // centre in panel pixels
  int tonart;  // tonic pitch class
};

// Positions 1 to 11, clockwise from just right of the bottom: each key's
// centre on the circle of radius 174 around (243, 186), to the nearest
// pixel, so that the circle's two halves mirror each other exactly. The
// bottom position (F sharp / G flat) is not offered.
constexpr Knopf kKnoepfe[11] = {
    {330, 337, 11},  // H
    {394, 273, 4},   // E
    {417, 186, 9},   // A
    {394, 99, 2},    // D
    {330, 35, 7},    // G
    {243, 12, 0},    // C
    {156, 35, 5},    // F
    {92, 99, 10},    // Bb
    {69, 186, 3},    // Eb
    {92, 273, 8},    // Ab
    {156, 337, 1},   // Db
};
constexpr int kHalbeBreite = 41;
constexpr int kHalbeHoehe = 29;

// The circle names the keys as the interface language does: German and
// Czech write H, B, Es, As and Des where English writes B, B flat, E flat,
// A flat and D flat. The keys lie in the same places in both pictures.
Text QuintenBild() { return SpracheNr == 1 || SpracheNr == 2 ? "Quinte_de.png" : "Quinte.png"; }

}  // namespace

void LektionenBrowser::QuintenFormLoad() {
  QuintenPanel = CreatePanel(0, 0, 488, 382, QuintenWindow, PANEL_PLAIN);
  QuintenBildSetzen();
  SetGadgetSensitivity(QuintenPanel, SENSITIZE_MOUSE);
}

void LektionenBrowser::QuintenBildSetzen() {
  SetGadgetPixmap(QuintenPanel, LoadPixmap(DatenPfad + QuintenBild()), PANELPIXMAP_CENTER);
}

int LektionenBrowser::Quintenwahl(int x, int y) {
  for (int i = 0; i < 11; ++i)
    if (std::abs(x - kKnoepfe[i].x) <= kHalbeBreite && std::abs(y - kKnoepfe[i].y) <= kHalbeHoehe) return i + 1;
  return 0;
}

int LektionenBrowser::TransposeWahl(int x, int y) {
  int position = Quintenwahl(x, y);
  return position == 0 ? -1 : kKnoepfe[position - 1].tonart;
}

int LektionenBrowser::LetzterSchrittTonarten() {
  const Text file = LektionenDatei();
  const Text section = "Lesen " + Text::FromInt(LastLektionauswahl);
  if (IniClass::Lesen(file, section, "Tonart") != "?" && IniClass::Lesen(file, section, "Transpose") != "?") return 0;
  // The language may have changed since the picture was set.
  QuintenBildSetzen();
  DisableGadget(Window);
  ShowGadget(QuintenWindow);
  return 1;
}

void LektionenBrowser::QuintenKlick() {
  int k = TransposeWahl(EventX(), EventY());
  if (k < 0) return;
  Transposer::Transpose = k;
  LektionStarten();
  // The chooser closes first, handing the focus back to the browser,
  // which then closes in turn.
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, QuintenWindow));
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
}
