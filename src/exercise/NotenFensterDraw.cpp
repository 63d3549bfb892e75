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
  const int N = NotenAnfang();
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
    // At the top, a window narrower than learn and see's own leaves the
    // name line no room beside the headline: it goes on the line below.
    const int nameX = B + W - 275;
    int nameY = (H - 50) * NameUnten + T + 10;
    if (NameUnten == 0 && !HeadLine.Empty() && W + 100 + TextWidth(HeadLine) + 10 > nameX)
      nameY += TextHeight(NameLine);
    DrawText(NameLine, nameX, nameY);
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
    const auto& teile = Worte::AktFrageWort->WortTeil;
    const int n = static_cast<int>(teile.size());
    const WortZeile zeile = WortPlatz(n);
    const float g = zeile.groesse;
    SetImageFont(SchriftGross);
    SetScale(S * g, S * g);
    // Positions relative to the note area's origin; each text centred in
    // its part's box.
    const float oben = zeile.oben - staffY;
    for (int i = 0; i < n; ++i) {
      auto x = [&](const Text& t) { return zeile.mitte - N + zeile.abstand * i - (TextWidth(t) / 2) * S * g; };
      SetColor(111, 111, 111);
      DrawText("_", x("_"), oben + 5 * g);
      if (teile[i].Asc(1) > '9') {
        SetColor(222, 222, 222);
        DrawText(teile[i], x(teile[i]), oben);
      }
      SetColor(2, 2, 2);
      const Text typed = EingabeWort.Mid(i + 1, 1);
      DrawText(typed, x(typed), oben);
    }
    SetScale(S, S);
  }

  // Notes stay clear of the clef and the key signature while an exercise
  // runs: nothing of a note reaches further left than its accidental does
  // at the start of the note area.
  if (Methode > 0) {
    const int left = std::max(W + 80, N - static_cast<int>(20 * S));
    SetViewport(left, T + 2, E - (left - W) - 4, H - 4);
  }
  // A beamed eighth whose partner has scrolled off the staff keeps no
  // beam. Notes leave from the left, so the partner, which stands left of
  // it, is gone exactly when nothing on the staff stands left of it.
  for (const auto& note : Liste) {
    const bool withBeam = Liste.front()->X < note->X;
    SetColor(55, 55, 55);
    if (note->TaktPos == 0 && note->X > 70 && Systeme >= 1 && Systeme <= 3) {
      const float x = (note->X - 35) * S;
      if (Systeme == 1) DrawRect(x, 71 * S, 2, 80);
      else if (Systeme == 2) DrawRect(x, (D + 70) * S, 2, 80);
      else DrawRect(x, 71 * S, 2, 280);
    }
    note->DrawOne(S, D, Systeme, MitPausen == 1, withBeam);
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

NotenFenster::WortZeile NotenFenster::WortPlatz(int teile) const {
  // A box is as wide as the large font's letters are high; the row runs
  // from the letters' top to the bottom of the underscores, 5 lower.
  SetImageFont(SchriftGross);
  constexpr float kBox = 80, kRand = 8;
  const float hoehe = 5.0f + static_cast<float>(TextHeight("T"));
  const float N = static_cast<float>(NotenAnfang());
  // Below the staves, after the clef: the first box under the note area,
  // 60 units in, one box after another.
  const float unten = FensterY + FensterH;
  WortZeile z{N + FensterX + 60, kBox, 1, NotenY * Scale + FensterY + unten - 170};
  // Where the canvas cuts the window off, the row keeps its distance from
  // the canvas's bottom edge instead, but does not rise into the room of
  // the staves and their notes.
  int notenY = NotenY, staves = 0;
  Lage(Systeme, notenY, staves);
  const float hebung = std::max(0.0f, unten - static_cast<float>(GraphicsHeight()));
  z.oben = std::max(z.oben - hebung, std::min(z.oben, FensterY + staves * Scale));
  // What the window shows of itself across: inside its frame and on the
  // canvas.
  const float links = FensterX + 2 + kRand;
  const float rechts = std::min<float>(FensterX + EchtFensterB - 2, GraphicsWidth()) - kRand;
  const float breite = kBox * static_cast<float>(teile);
  if (z.mitte - kBox / 2 + breite > rechts) {
    // Too long for that place: the row moves left, under the clef if it
    // must, and what still does not fit gets smaller boxes and letters,
    // standing on the same line.
    z.mitte = std::max(links, rechts - breite) + kBox / 2;
    if (z.mitte - kBox / 2 + breite > rechts) {
      z.abstand = std::max(0.0f, (rechts - links) / static_cast<float>(teile));
      z.groesse = z.abstand / kBox;
      z.mitte = links + z.abstand / 2;
      z.oben += hoehe * (1 - z.groesse);
    }
  }
  return z;
}
