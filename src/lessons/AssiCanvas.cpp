// The assistant's canvas: the step text, the marks of the chosen lines,
// the keyboard pages and the summary; and what a press on it chooses.
#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "lessons/AssiTasten.h"
#include "lessons/AssiZustand.h"
#include "lessons/LektionenAssistent.h"
#include "platform/sys/Console.h"

namespace {

void Markiere(int line) {
  SetColor(0, 255, 0);
  DrawOval(18, AssiText->GiveY(line) - 5, 10, 10);
}

bool IstTastaturSeite(int step) { return (step >= 10 && step <= 12) || (step >= 14 && step <= 16); }

void ZeichneAssiTastenMarken() {
  for (int k = 0; k < ASSI_TASTEN; ++k) {
    switch (AssiTasten[k]) {
      case 1: SetColor(222, 111, 111); break;
      case 2: SetColor(111, 222, 111); break;
      default: SetColor(111, 111, 111); break;
    }
    const assi::Point p = AssiTastenRechteck(k);
    DrawRect(p.X - 5, p.Y, p.B, p.H);
  }
}

// The key kinds of step 2: sharps, flats and, but for C, naturals.
bool IstWahlZeile(int line) { return line == 6 || line == 8 || (line == 10 && AssiTonart != 0); }

}  // namespace

void LektionenAssistent::ZeichneCanvas() {
  if (!AssiText) return;
  SetGraphics(CanvasGraphics(Canvas));
  Note::SwitchCanvas(2);
  SetAlpha(1.0f);
  SetScale(1, 1);
  SetOrigin(0, 0);
  SetViewport(0, 0, 9999, 9999);
  SetClsColor(255, 245, 235);
  Cls();
  AssiText->Draw();
  ZeichneAssistent();
  Flip(0);
}

void ZeichneAssistent() {
  SetAlpha(1.0f);
  const int step = AssiSchritt;
  if (step == 1 || step == 3 || step == 22 || step == 26 || step == 30) {
    if (AssiAuswahl > 0) Markiere(AssiAuswahl);
  } else if (step == 2) {
    for (int line = 1; line <= 20; ++line)
      if (AssiWahl[line] != 0) Markiere(line);
  } else if (IstTastaturSeite(step)) {
    SetColor(255, 255, 255);
    DrawImage(AssiTastaturBild, ASSI_TASTATUR_X, ASSI_TASTATUR_Y);
    // Over the middle C of the page.
    SetColor(55, 55, 55);
    DrawOval(step >= 14 ? 272 : 567, 212, 5, 5);
    ZeichneAssiTastenMarken();
  } else if (step == 20) {
    LektionenAssistent::DrawAssiNoten();
  }
}

void LektionenAssistent::MausEvent() {
  if (!AssiText) return;
  // The press itself tells where it was; a move may not have come first.
  if (EventID() == EVENT_MOUSEDOWN && EventSource() == Canvas) {
    MausX = EventX();
    MausY = EventY();
  }
  // Before the text's first drawing its line height is not known yet.
  if (AssiText->FontHeight < 1) {
    SetImageFont(AssiText->Font);
    AssiText->FontHeight = TextHeight("T");
  }
  const int line = AssiText->IsLine();
  const int step = AssiSchritt;
  Print("MAUS EVENT ASSI " + Text::FromInt(step) + " " + Text::FromInt(line));
  switch (step) {
    case 1:
      if ((line >= 3 && line <= 8) || (line >= 10 && line <= 14)) {
        AssiAuswahl = line;
        AssiTonart = line - 3;
        LadeTonartListen(line - 3);
      }
      break;
    case 2:
      if (IstWahlZeile(line)) {
        AssiAuswahl = line;
        AssiWahl[line] = AssiWahl[line] == 0 ? 1 : 0;
      } else {
        AssiAuswahl = 0;
      }
      AssiVorzeichenDerTonart();
      break;
    case 3:
      if (line == 6 || line == 8 || line == 10) AssiAuswahl = line;
      break;
    case 10: case 11: case 12: case 14: case 15: case 16:
      AssiAuswahl = AssiTastaturKlick(MausX, MausY);
      break;
    case 22:
      if (line >= 5 && line <= 15 && line % 2 == 1) AssiAuswahl = line;
      break;
    case 26:
      if (line == 5 || line == 7) {
        AssiAuswahl = line;
        AssiZweiHand = (line - 5) / 2;
      }
      break;
    case 30:
      if (line >= 5 && line <= 13 && line % 2 == 1) AssiAuswahl = line;
      break;
    default:
      break;
  }
}
