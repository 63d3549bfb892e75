#include "lessons/AssiUebersicht.h"

#include <algorithm>

#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "lessons/AssiTasten.h"
#include "lessons/AssiZustand.h"
#include "lessons/LektionenAssistent.h"

namespace {

// Where the upper of two windows starts: below the step's title line.
constexpr int kObenZwei = 48;
constexpr int kAbstand = 8;

// The exercise's shared staff state, set to what the summary needs while
// it is built or drawn and given back afterwards: a bar position that
// opens no bar before each note, the write start of practice, and no
// headline or note name of the exercise.
class Uebersichtszustand {
 public:
  Uebersichtszustand() {
    Arbeitsschritt = 2;
    AktTaktPosition = 1;
    NotenFenster::HeadLine = Text();
    NotenFenster::NameLine = Text();
    NotenFenster::NameText = Text();
  }
  ~Uebersichtszustand() {
    Arbeitsschritt = arbeitsschritt_;
    AktTaktPosition = taktPosition_;
    NotenFenster::HeadLine = headLine_;
    NotenFenster::NameLine = nameLine_;
    NotenFenster::NameText = nameText_;
    Note::Vornote = vornote_;
  }
  Uebersichtszustand(const Uebersichtszustand&) = delete;
  Uebersichtszustand& operator=(const Uebersichtszustand&) = delete;

 private:
  int arbeitsschritt_ = Arbeitsschritt;
  int taktPosition_ = AktTaktPosition;
  Text headLine_ = NotenFenster::HeadLine;
  Text nameLine_ = NotenFenster::NameLine;
  Text nameText_ = NotenFenster::NameText;
  std::shared_ptr<Note> vornote_ = Note::Vornote;
};

std::shared_ptr<NotenFenster> Fenster(const AssiLayout& l, int y) {
  auto w = NotenFenster::CreateIt(l.X, y, 1, l.NotenBreit, l.Scale, l.Systeme, AssiTonart);
  // The note area is what the clef and the key signature leave of the
  // canvas's width.
  const int ganz = GadgetWidth(LektionenAssistent::Canvas) - 2 * l.X;
  w->ChangeWindow(l.X, y, ganz - (w->EchtFensterB - 1), l.Systeme, AssiTonart);
  w->MitSchatten = 1;
  w->MitGruen = 0;
  w->MitPausen = 0;
  return w;
}

}  // namespace

AssiLayout AssiNotenLayout(int nt, int nb) {
  AssiLayout l;
  if (nb == 0) {
    l.Systeme = 1;
    l.N = nt;
  } else if (nt == 0) {
    l.Systeme = 2;
    l.N = nb;
  } else {
    l.Systeme = 3;
    l.N = std::max(nt, nb);
  }
  l.Halb = l.N / 2;
  const int n = l.N;
  l.NotenBreit = n > 60 ? 58 : n > 50 ? 70 : n > 40 ? 80 : n > 30 ? 100 : n > 25 ? 70 : n > 20 ? 100 : 120;
  l.Zwei = n > 30;
  // Two grand staffs fit the canvas only a little smaller.
  l.Scale = l.Zwei && l.Systeme == 3 ? 0.34f : 0.4f;
  if (l.Zwei) {
    const int hoehe = static_cast<int>((l.Systeme == 3 ? 460 : 300) * l.Scale);
    l.ObenY = kObenZwei;
    l.UntenY = kObenZwei + hoehe + kAbstand;
  }
  return l;
}

void LektionenAssistent::BuildAssiNoten() {
  Uebersichtszustand zustand;
  std::vector<int> bass, treble;
  for (int i = 100; i < 200; ++i)
    if (AssiNoten[i] == 1) bass.push_back(i);
  for (int i = 0; i < 100; ++i)
    if (AssiNoten[i] == 1) treble.push_back(i);
  const AssiLayout l = AssiNotenLayout(static_cast<int>(treble.size()), static_cast<int>(bass.size()));
  WahlNoten_A = Fenster(l, l.ObenY);
  WahlNoten_B = l.Zwei ? Fenster(l, l.UntenY) : nullptr;
  // Each staff fills the upper window first, from the left; on a grand
  // staff the treble notes thus stand above the bass notes.
  auto verteile = [&](const std::vector<int>& codes) {
    WahlNoten_A->ResetSchreibX();
    if (WahlNoten_B) WahlNoten_B->ResetSchreibX();
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
      NotenFenster& w = WahlNoten_B && i >= l.Halb ? *WahlNoten_B : *WahlNoten_A;
      w.AddChromaNote(codes[i], 4, 1, 0);
    }
  };
  verteile(bass);
  verteile(treble);
  WahlNoten_A->SpreizeAlle();
  if (WahlNoten_B) WahlNoten_B->SpreizeAlle();
}

void LektionenAssistent::DrawAssiNoten() {
  if (!WahlNoten_A) return;
  Uebersichtszustand zustand;
  SetOrigin(0, 0);
  SetTransform(0, 1, 1);
  WahlNoten_A->Draw();
  if (WahlNoten_B) WahlNoten_B->Draw();
}
