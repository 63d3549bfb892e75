/*
 * A text box whose owner writes PText. Each Draw takes a changed PText over once the last fade has
 * ended, keeping the old text to fade out over 500 ms. Draw also measures the line height that
 * IsLine and GiveY rely on.
 */
#include "exercise/TextTyp.h"

#include "exercise/ClockAndDice.h"
#include "exercise/RunState.h"
#include "exercise/TextUmbruch.h"
#include "exercise/Uebung.h"

std::shared_ptr<TextTyp> TextTyp::CreateOne(int x, int y, int width, const Text& fontFile, int size) {
  auto box = std::make_shared<TextTyp>();
  box->X = x;
  box->Y = y;
  box->B = width;
  box->Font = LoadImageFont(DatenPfad + fontFile, size, SMOOTHFONT);
  return box;
}

void TextTyp::Draw() {
  SetBlend(ALPHABLEND);
  SetImageFont(Font);
  FontHeight = TextHeight("T");
  SetColor(55, 55, 55);
  int now = ExerciseClock();
  // An empty text clears both at once, with no fade.
  if (PText.Empty()) {
    AltText = "";
    AktText = "";
  } else if (AktText != PText && now > Timer) {
    // A newer text waits until the running fade has ended.
    AltText = AktText;
    AktText = PText;
    Timer = now + 500;
  }
  ZeichneUeberblendet(AltText, PText, Timer, now, X, Y, B);
}

int TextTyp::IsLine() const {
  if (FontHeight < 1) return -1;
  return (MausY - Y) / FontHeight;
}

int TextTyp::GiveY(int line) const { return line * FontHeight + Y + FontHeight / 2; }

void TextTyp::ReplaceZeichen(const Text& find, const Text& with) { PText = PText.Replace(find, with); }

bool TextTyp::Blendet() const { return AktText != PText || Elapsed(Timer, ExerciseClock()) > 0; }

void TextTyp::BlendeBeenden() {
  AltText = "";
  AktText = PText;
  Timer = ExerciseClock();
}
