// Drawing of the on-screen piano: keyboard image and shadow, held keys,
// the grey shading outside the lesson (permanent or during a hint) and the
// green dot above middle C.
#include <algorithm>
#include <cmath>

#include "exercise/ClockAndDice.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/Schatten.h"
#include "exercise/Uebung.h"

namespace {

// Canvas position of key coordinates.
float U(float u) { return KlavierTyp::TastaturX + u * KlavierTyp::Scale; }
float V(float v) { return KlavierTyp::TastaturY + v * KlavierTyp::Scale; }

Image LoadData(const Text& name) { return LoadImage(DatenPfad + name); }

}  // namespace

// TastaturB is the image's unscaled width, which the shading and Bildflaeche use to measure the
// keyboard.
void KlavierTyp::LoadImages(int octaves) {
  Tastatur = LoadData("Tastatur" + Text::FromInt(octaves) + ".png");
  TastaturB = ImageWidth(Tastatur);
  CF = LoadData("CFdown4.png");
  C_only = LoadData("Clinksdown.png");
  CF2 = LoadData("CFdown3.png");
  EH = LoadData("EHdown4.png");
  EH2 = LoadData("EHdown3.png");
  CIS = LoadData("SchwarzDown2.png");
}

void KlavierTyp::Draw() {
  if (!Gezeigt()) return;
  SetScale(Scale, Scale);
  SetAlpha(1);
  ZeichneSchatten(static_cast<int>(std::trunc(TastaturX - 106 * Scale)), TastaturY, TastaturB, 197,
                  Scale);
  SetColor(255, 255, 255);
  DrawImage(Tastatur, TastaturX - 106 * Scale, TastaturY - 1);
  for (const Taste& key : Liste) {
    if (key->On == 1) key->DrawOne();
  }
  // The range is worked out on the first draw after ResetVerbotene has cleared it.
  if (!BereichBekannt) FindeErlaubte();

  SetAlpha(0.8f);
  SetColor(155, 155, 155);
  // Shades from the keyboard's left end up to the C or F that begins the range, at 21 units per
  // white key.
  if (FirstLeft) DrawRect(U(0), V(68), 21 * FirstLeft->X + 2, 127);
  // Nothing lies right of the top key when it ends the range itself.
  if (FirstRight && FirstRight != Liste.back()) {
    DrawRect(U(21 * FirstRight->X + 25), V(68), TastaturB - 21 * FirstRight->X - 174, 127);
  }

  int now = ExerciseClock();
  float hint = 0;
  // The hint shading fades with the time left: 10000 ms after a wrong key gives 0.8 (capped), and
  // 4000 ms gives 0.4. Keys outside the lesson's span stay at 0.8.
  if (int left = Elapsed(HinweisEnde, now); left > 0) hint = std::min(static_cast<float>(left) * 0.0001f, 0.8f);
  for (const Taste& key : VerbotenListe) {
    SetAlpha(key->PermanentAus == 1 ? 0.8f : hint);
    SetColor(155, 155, 155);
    int pc = key->Midi % 12;
    int x = 21 * key->X;
    // A black key gets one bar. A white key gets its lower part plus the strip of its upper part
    // between the black keys: on the left for C and F, on the right for E and H, and in the middle
    // for the others.
    if (key->Typ == 2) {
      DrawRect(U(x + key->Xadd + 4), V(68), 11, 75);
      continue;
    }
    DrawRect(U(x + 4), V(144), 19, 50);
    if (pc == 0 || pc == 5) DrawRect(U(x + 4), V(68), 12, 76);
    else if (pc == 4 || pc == 11) DrawRect(U(x + 12), V(68), 12, 76);
    else DrawRect(U(x + 9), V(68), 8, 76);
  }

  SetAlpha(1);
  SetColor(55, 255, 55);
  DrawOval(U(21 * MiddleC + 7), V(60), 5, 5);
  SetScale(1, 1);
}

void KlavierTyp::DrawOne() const {
  int left = 21 * X;
  int pc = Midi % 12;
  if (Typ == 0) {
    // The first white key has its own pressed image.
    DrawImage(X == 0 ? C_only : CF, U(left + Xadd - 1), V(68));
    DrawImage(CF2, U(left + Xadd + 20), V(144));
  } else if (Typ == 1) {
    DrawImage(EH, U(left + Xadd - 1), V(68));
    if (pc == 4 || pc == 11) DrawImage(EH2, U(left + 21), V(68));
    else DrawImage(CF2, U(left + 21), V(144));
  } else {
    DrawImage(CIS, U(left + Xadd + 3), V(68));
  }
}
