/*
 * Keeps the note-name button field as static state shared by all its methods. StartUp loads the
 * image and builds the 21 buttons. SwitchNames marks which slots the current lesson holds and
 * labels them, and Show draws each label coloured by those marks and by SetError's. Each tick
 * Check asks FindButton which button is pressed; FindButton also starts and carries out drags by
 * the top strip. A newly pressed note button goes to the mouse-answer callbacks, and button 21
 * steps the zoom.
 */
#include "exercise/TastenFeldTyp.h"

#include <cmath>

#include "exercise/CanvasResources.h"
#include "exercise/ChromaTyp.h"
#include "exercise/Flaeche.h"
#include "exercise/InfoBox.h"
#include "exercise/Lektion.h"
#include "exercise/MouseAnswer.h"
#include "exercise/RunState.h"
#include "exercise/Ziehen.h"

namespace {
// Buttons run three to a row: index 7 is row 2, column 1.
int Row(int index) { return index / 3; }
int Col(int index) { return index % 3; }
// Wraps any slot into 0-20, negative ones too: -1 gives 20, 23 gives 2.
int Mod21(int slot) { return ((slot % 21) + 21) % 21; }
}  // namespace

void TastenFeldTyp::StartUp() {
  Bild = LoadImage(DatenPfad + "Tastenfeld.png");
  X = 770;
  Y = 270;
  Scale = 0.7f;
  B = ImageWidth(Bild);
  H = ImageHeight(Bild);
  ImFensterHalten();
  for (int i = 0; i < 21; ++i) {
    auto button = std::make_shared<ButtonTyp>();
    button->Chroma = i;
    button->Midi = ChromaTyp::Chroma[i]._Midi + 48;
    Button[i] = button;
  }
}

void TastenFeldTyp::GueltigeOktaveFinden() {
  for (int i = 0; i < 21; ++i) {
    // Without a lesson every slot counts as absent, so every label greys and no button answers.
    IstIn[i] = Lektion::AktLektion && Lektion::AktLektion->IstInLektion(0, i, 1) != 0 ? 1 : 0;
  }
}

void TastenFeldTyp::PassendeOktavenFinden(int, int, int) { GueltigeOktaveFinden(); }

void TastenFeldTyp::SwitchNames() {
  GueltigeOktaveFinden();
  // Labels need the buttons, so a first call before StartUp builds them.
  if (!Button[0]) StartUp();
  // Measured in the font the labels are drawn in, whatever font the
  // caller left selected.
  SetImageFont(SchriftKlein);
  for (int i = 0; i < 21; ++i) {
    Button[i]->Name = ChromaTyp::Name(121 + i);
    // Show centres each label on its column's x of 96 × col + 60 with this half width.
    Button[i]->TextOffX = TextWidth(Button[i]->Name) / 2;
  }
}

bool TastenFeldTyp::Gezeigt() { return Eingabe == 5; }

Flaeche TastenFeldTyp::Bildflaeche() {
  const float x = static_cast<float>(X), y = static_cast<float>(Y);
  return {x, y, x + B * Scale, y + H * Scale};
}

void TastenFeldTyp::Show() {
  if (!Button[0] || Button[0]->Name.Empty()) SwitchNames();
  if (!Gezeigt()) return;
  SetScale(Scale, Scale);
  SetOrigin(X, Y);
  SetColor(255, 255, 255);
  SetImageFont(SchriftKlein);
  SetBlend(ALPHABLEND);
  DrawImage(Bild, 0, 0);
  SetColor(1, 1, 1);
  SetAlpha(0.15f);
  if (Pressed >= 0 && Pressed < 21) {
    int row = Row(Pressed), col = Col(Pressed);
    // Rows count upward from the bottom, and each column sits 20 units higher than the one left of
    // it: Pressed 4 (row 1, column 1) at Scale 0.7 puts the shade at x 81.2, y 353.5.
    DrawRect((96 * col + 20) * Scale, (605 - 80 * row - 20 * col) * Scale, 74, 57);
  }
  SetAlpha(1);
  for (int i = 0; i < 21; ++i) {
    SetColor(1, 1, 1);
    if (Arbeitsschritt != 3) {
      // Grey for a slot outside the lesson wins over red for a wrong answer, which wins over green
      // for the shown right one; work step 3 leaves every label dark.
      if (IstIn[i] == 0) SetColor(151, 151, 151);
      else if (IstFalsch[i] == 1) SetColor(255, 0, 0);
      else if (i == ShowAsRichtig) SetColor(0, 155, 0);
    }
    int row = Row(i), col = Col(i);
    DrawText(Button[i]->Name, (96 * col + 60 - Button[i]->TextOffX) * Scale,
             (620 - 80 * row - 20 * col) * Scale);
  }
  SetAlpha(1);
  SetOrigin(0, 0);
  SetScale(1, 1);
}

int TastenFeldTyp::FindButton() {
  if ((!MausLinks && !MausRechts) || Eingabe != 5) return -1;
  // A press in the top 40 × Scale pixels starts a drag instead of hitting a button.
  if (ZiehModus == 0 && Y < MausY && MausY < Y + 40 * Scale) {
    ZiehModus = 5;
    DragX = MausX;
    DragY = MausY;
    return -1;
  }
  if (ZiehModus == 5) {
    Drag();
    return -1;
  }
  if (ZiehModus != 0) return -1;
  // Screen pixels become image units: 140 pixels right of X at Scale 0.7 is unit 200.
  int lx = static_cast<int>(std::trunc(static_cast<float>(MausX - X) / Scale));
  int ly = static_cast<int>(std::trunc(static_cast<float>(MausY - Y) / Scale));
  if (ly < 0 || ly > 650 || lx < 0 || lx > 300) return -1;
  int col = lx / 100;
  // Columns are 100 units wide, but only units 16 to 93 of each hit; lx 250 is column 2, and lx
  // 300 would be column 3 and fails here, so col stays 0-2.
  if (!(100 * col + 15 < lx && lx <= 100 * col + 93)) return -1;
  int f = 650 - ly - 20 * col;
  int row = f / 80;
  // f counts up from the bottom, less 20 per column to follow the raised columns; rows are 80
  // units with units 8 to 69 hitting. ly 410 in column 1 gives f 220, row 2, index 7.
  if (!(80 * row + 7 < f && f <= 80 * row + 69)) return -1;
  int index = 3 * row + col;
  // Row 7 column 0 is the zoom button, index 21; higher indexes fall outside the buttons.
  return index <= 21 ? index : -1;
}

void TastenFeldTyp::Check() {
  // The release ends a zoom press; until then nothing is answered.
  if (!MausLinks && !MausRechts) ZoomGehalten = false;
  if (ZoomGehalten) return;
  int i = FindButton();
  // Only a change of the button under the mouse acts, so a held button answers once; FindButton's
  // -1 on release lets the same button answer again.
  if (i == LastButton) return;
  LastButton = i;
  if (i == -1) return;
  if (i == 21) {
    ScaleTastenFeld();
    ZoomGehalten = true;
    return;
  }
  Pressed = i;
  // No answers while no exercise runs (after an examination has ended);
  // dragging and zooming go on.
  if (Methode != 0 && IstIn[i] == 1 && Button[i] && MatchMouseSlot) {
    int midi = MatchMouseSlot(Button[i]->Chroma);
    if (EchoMouseNote) EchoMouseNote(midi);
    if (AnswerMouseNote) AnswerMouseNote(midi, 1);
  }
}

void TastenFeldTyp::ScaleTastenFeld() {
  VomLernendenGesetzt = true;
  if (Scale == 1.0f) Scale = 0.5f;
  else if (Scale == 0.5f) Scale = 0.7f;
  else Scale = 1.0f;
  // A larger field may now reach past the window edge.
  ImFensterHalten();
}

void TastenFeldTyp::ImFensterHalten() {
  X = static_cast<int>(std::floor(InnerhalbHalten(X, B * Scale, MainWindowWidth)));
  Y = static_cast<int>(std::floor(InnerhalbHalten(Y, H * Scale, MainWindowHeight)));
}

void TastenFeldTyp::StartPlatz() {
  // Also waits until StartUp has measured the image.
  if (VomLernendenGesetzt || B <= 0 || H <= 0) return;
  const int w = MainWindowWidth, h = MainWindowHeight;
  // The score panel with its labels, and the info box.
  const Flaeche panel{static_cast<float>(w - 300), 120, static_cast<float>(w), 220};
  const Flaeche info = InfoBoxUeblich();
  auto frei = [&](int x, int y, float s) {
    const Flaeche feld{static_cast<float>(x), static_cast<float>(y), x + B * s, y + H * s};
    // A place is free when the field keeps 10 pixels from every window edge and overlaps neither
    // the panel nor the info box.
    return x >= 10 && y >= 10 && feld.x1 <= w - 10 && feld.y1 <= h - 10 && !feld.Trifft(panel) &&
           !feld.Trifft(info);
  };
  // The usual place when the window is tall enough for it; else left of
  // the score panel and above the info box, at the largest zoom that fits.
  if (frei(770, 270, 0.7f)) {
    X = 770;
    Y = 270;
    Scale = 0.7f;
    return;
  }
  for (float s : {0.7f, 0.5f}) {
    const int x = static_cast<int>(std::floor(panel.x0 - 10 - B * s));
    // Right edge 10 pixels left of the panel, bottom 10 pixels above the info box; 0.7 is tried
    // before 0.5.
    const int y = static_cast<int>(std::floor(info.y0 - 10 - H * s));
    if (frei(x, y, s)) {
      X = x;
      Y = y;
      Scale = s;
      return;
    }
  }
  // Nothing fits: the field keeps its place, pulled inside the window.
  ImFensterHalten();
}

void TastenFeldTyp::Drag() {
  // A drag counts as the learner's placement, so StartPlatz stops moving the field.
  VomLernendenGesetzt = true;
  ZieheMit(X, Y, DragX, DragY);
}

void TastenFeldTyp::SetError(int slot, int rightSlot) {
  if (slot == -1) {
    WieOftFalsch = 0;
    IstFalsch.fill(0);
    ShowAsRichtig = -1;
    return;
  }
  ++WieOftFalsch;
  IstFalsch[Mod21(slot)] = 1;
  // From the second wrong answer in work step 2 the right slot turns green too.
  if (WieOftFalsch > 1 && Arbeitsschritt == 2) ShowAsRichtig = Mod21(rightSlot);
}
