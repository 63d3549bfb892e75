// Drawing a staff window: sheet, green band, staff lines, bar lines,
// notes, clefs and key signature, learn and see's note name and the word
// of guess words.
#include <algorithm>

#include "exercise/CanvasResources.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/Schatten.h"
#include "exercise/Worte.h"

void NotenFenster::Draw() {
  const int W = FensterX, T = FensterY, B = FensterB, E = EchtFensterB, H = FensterH;
  const float S = Scale;
  const int D = SystemDistanz;
  const float staffY = NotenY * S + T;

  // The shadow and the sheet are canvas pixels, whatever the drawing
  // before left in force.
  SetScale(1, 1);
  SetAlpha(1.0f);
  if (MitSchatten == 1) ZeichneSchatten(W, T, E, H, 1.0f);
  if (MitWeissBlatt == 1) {
    SetColor(255, 245, 235);
    DrawRect(W, T, E, H);
  }
  SetViewport(W + 2, T + 2, E - 4, H - 4);
  const int N = static_cast<int>((VorzeichenGesetzt[7] + 90) * S + W + 20);
  SetAlpha(1.0f);
  SetScale(S, S);

  // Where the next answer is expected.
  if (MitGruen == 1) {
    SetColor(200, 240, 200);
    if (Arbeitsschritt == 1) {
      DrawRect(B + W - 20, T, NotenBreit + 60, H);
    } else if (Methode == 2) {
      const auto first = ErsteOffene();
      const int f = first ? static_cast<int>(first->X - 30) : 0;
      const int g = f < HeuteFirstX - 19 ? f : HeuteFirstX;
      DrawRect(static_cast<int>(g * S + N), T, NotenBreit + 20, H);
    } else {
      DrawRect(static_cast<int>(N - 30 * S), T, NotenBreit + 30, H);
    }
  }
  SetColor(1, 1, 1);
  SetScale(1, 1);

  if (Arbeitsschritt == 1) {
    SetImageFont(SchriftGross);
    DrawText(NameText, B + W + 100 - TextWidth(NameText), (H - 90) * NameUnten + T);
    SetImageFont(SchriftKlein);
    DrawText(NameLine, B + W - 275, (H - 50) * NameUnten + T + 10);
  }
  SetImageFont(SchriftKlein);
  DrawText(HeadLine, W + 100, T + 10);

  SetOrigin(W + 20, staffY);
  SetAlpha(1.0f);
  SetColor(1, 1, 1);
  for (int h : {150, 130, 110, 90, 70}) {
    if (Systeme & 1) DrawLine(0, h * S, E, h * S);
    if (Systeme & 2) DrawLine(0, (D + h) * S, E, (D + h) * S);
  }
  if (Systeme == 3) DrawRect(-3, 70 * S, 2, (D + 80) * S);

  SetScale(S, S);
  SetOrigin(N, staffY);

  if (Methode == 4 && Worte::AktFrageWort) {
    SetImageFont(SchriftGross);
    const auto& teile = Worte::AktFrageWort->WortTeil;
    const int n = static_cast<int>(teile.size());
    const float abstand = WortAbstand(n, N);
    for (int i = 0; i < n; ++i) {
      auto x = [&](const Text& t) { return static_cast<float>(W + 60 + abstand * i - TextWidth(t) / 2); };
      SetColor(111, 111, 111);
      DrawText("_", x("_"), H + T - 165);
      if (teile[i].Asc(1) > '9') {
        SetColor(222, 222, 222);
        DrawText(teile[i], x(teile[i]), H + T - 170);
      }
      SetColor(2, 2, 2);
      const Text typed = EingabeWort.Mid(i + 1, 1);
      DrawText(typed, x(typed), H + T - 170);
    }
  }

  // Notes stay clear of the clef while an exercise runs.
  if (Methode > 0) SetViewport(W + 80, T + 2, E - 84, H - 4);
  for (const auto& note : Liste) {
    SetColor(55, 55, 55);
    if (note->TaktPos == 0 && note->X > 70 && Systeme >= 1 && Systeme <= 3) {
      const float x = (note->X - 35) * S;
      if (Systeme == 1) DrawRect(x, 71 * S, 2, 80);
      else if (Systeme == 2) DrawRect(x, (D + 70) * S, 2, 80);
      else DrawRect(x, 71 * S, 2, 280);
    }
    note->DrawOne(S, D, Systeme, MitPausen == 1);
  }

  SetColor(55, 55, 55);
  SetViewport(W + 2, T + 2, E - 4, H - 4);
  SetOrigin(W + 20, staffY);
  if (Systeme & 1) DrawImage(AktNotenBild, 0, 43 * S, 0);
  if (Systeme & 2) DrawImage(AktNotenBild, 0, (D + 52) * S, 1);
  SetAlpha(1.0f);
  VorzeichenMalen();

  SetOrigin(0, 0);
  SetViewport(0, 0, GraphicsWidth(), GraphicsHeight());
}

void NotenFenster::VorzeichenMalen() {
  int count = 0;
  for (int i = 0; i < 7; ++i)
    if (VorzeichenGesetzt[i] == 1) ++count;
  DrawVorzeichen(count, VorzeichenGesetzt[8]);
}

void NotenFenster::DrawVorzeichen(int count, int kind) {
  const auto& row = kind == 1 ? KreuzPlatz : BePlatz;
  for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) DrawVorzeichenInSystem(i, row[i], kind);
}

void NotenFenster::DrawVorzeichenInSystem(int index, int steps, int kind) {
  const float S = Scale;
  const float x = (SCHLUSSEL_BREIT + 20 * index) * S;
  if (Systeme & 1) DrawImage(AktNotenBild, x, 10 * steps * S, kind + 8);
  if (Systeme & 2) DrawImage(AktNotenBild, x, (SystemDistanz + 20 + 10 * steps) * S, kind + 8);
}

float NotenFenster::WortAbstand(int letters, int noteAreaX) const {
  // The centre of the last letter box keeps half a box from the right
  // edge of the window or of the canvas, whichever comes first.
  const float right = std::min<float>(FensterX + EchtFensterB, GraphicsWidth()) - 40;
  const float first = noteAreaX + FensterX + 60;
  if (letters < 2 || first + 80.0f * (letters - 1) <= right) return 80;
  return std::max(0.0f, (right - first) / (letters - 1));
}
