#include "exercise/SpielFenster.h"

#include <algorithm>

#include "exercise/Lektion.h"
#include "exercise/NotenLaenge.h"
#include "exercise/RunState.h"
#include "exercise/Schatten.h"
#include "exercise/VorzeichenFeld.h"
#include "exercise/Ziehen.h"
#include "settings/IniClass.h"

namespace SpielFenster {

namespace {

// Where guess words rests its first note, staff units from the left.
constexpr float kWortRand = 10;
// What a word's last note keeps free before the end of the staff: its head
// and accidental-free margin, whatever length the note was given.
constexpr float kWortEnde = 45;
// The narrowest note area, single notes' own: room for one note.
constexpr int kKleinsterBereich = 150;

// The length of a note fed at bar position p: the second eighth of a pair
// at an odd position, else a length the settings allow.
int LaengeAn(int p, int code) {
  if (p % 2 == 1) {
    Lektion::VorherigeWarAchtel = 0;
    TaktPosition = (p + 1) % 8;
    return 1;
  }
  return ZufallNotenLaenge(code);
}

// One hand of a two-hand bar: notes until the bar is full. A length never
// crosses the bar line, so eight notes fill it at most; the bound only
// guards against a length of 0.
void EineHand(std::vector<std::shared_ptr<Note>>& bar, int system) {
  TaktPosition = 0;
  for (int i = 0; i < 8; ++i) {
    const int p = TaktPosition;
    const int limit = system == 2 && p % 2 == 0 ? SucheViolinMidi(bar, p) : 0;
    const int code = Lektion::GetZufallnote(system, limit);
    AktTaktPosition = p;
    const int length = LaengeAn(p, code);
    auto note = std::make_shared<Note>();
    note->CreateMe(code, length, 0, Haupt.get(), p);
    bar.push_back(note);
    if (TaktPosition == 0) break;
  }
  TaktPosition = 0;
}

// Guess words is answered by typing, so no note of the word is ever
// closed and nothing scrolls to make room for the end of a long word: the
// whole word is fed, then drawn closer together until it fits the staff
// once its first note has come to rest at the left edge.
bool FuettertWort() {
  return Methode == 4 && Lektion::AktLektion && Lektion::AktLektion->AlsZweiHand != 1;
}

void WortEinpassen() {
  if (Haupt->Liste.empty()) return;
  const float first = Haupt->Liste.front()->X;
  // The last note's place, not the place after it, must fit: a short last
  // note leaves little room after it, and its head would reach the end.
  float last = first;
  for (const auto& n : Haupt->Liste) last = std::max(last, n->X);
  const float span = last - first;
  const float room = Haupt->FensterB / Haupt->Scale - kWortRand - kWortEnde;
  if (span <= room) return;
  const float f = room / span;
  for (const auto& n : Haupt->Liste) n->X = first + (n->X - first) * f;
  Haupt->SchreibX = first + (Haupt->SchreibX - first) * f;
}

float AbstandFaktor(int eighths) {
  switch (eighths) {
    case 1: return 0.7f;
    case 2: return 1.0f;
    case 4: return 1.4f;
    case 8: return 2.0f;
    default: return 1.0f;
  }
}

// The note-area width a staff at x gets: the width asked for, narrowed so
// that the staff ends left of the column along the window's right edge
// (its last 300 pixels) that holds the score panel and the info box.
int NotenBereich(int x, int width, float scale, int key) {
  const int right = MainWindowWidth - 300;
  const int front = static_cast<int>((VorzeichenFeld(key)[7] + 90) * scale) + 20;
  return std::max(std::min(width, right - x - front), kKleinsterBereich);
}

// The staff each method asks for: its place, note-area width, advance per
// quarter and scale; a width of 0 for a method that keeps the staff it has.
struct Verlangt {
  int x = 0, breite = 0, notenBreit = 0;
  float scale = 1.0f;
};
Verlangt VerlangterPlatz() {
  if (Methode == 1) return {50, 150, 110, 1.5f};
  if (Methode == 2) return {10, Arbeitsschritt == 1 ? 950 : 700, 70, 1.0f};
  if (Methode == 4) return {10, 1000, 90, 1.0f};
  return {};
}

}  // namespace

void CreateIt(int x, int y) {
  Haupt = NotenFenster::CreateIt(x, y, 150, 300, 1.5f, 3, 0);
  const Text user = IniClass::Lesen("", "Allgemein", "User");
  // The settings file is the user's to edit: keep the credit sensible.
  MausZeit = std::clamp(IniClass::Value("", user, "MausZeit"), 0, kMausZeitMax);
}

void Reset() {
  if (!Haupt) return;
  const auto& lesson = Lektion::AktLektion;
  const int systems = lesson ? lesson->System : Haupt->Systeme;
  const int key = lesson ? lesson->Tonart : Haupt->Tonart;
  if (const Verlangt v = VerlangterPlatz(); v.breite > 0) {
    const int width = NotenBereich(v.x, v.breite, v.scale, key);
    Haupt = NotenFenster::CreateIt(v.x, 10, width, v.notenBreit, v.scale, systems, key);
    Haupt->MitGruen = Methode == 4 ? 0 : 1;
  }
  Haupt->HeuteFirstX = lesson && lesson->EnthaeltVorZeichen() == 1 ? 300 : 50;
  Haupt->ResetAll();
  Lektion::WordDone = 0;
  EingabeWort = Text();
  Lektion::AktWort = Text();
  // A miss left over from the last run must not make the next one free.
  LetzterFehler = 0;
}

bool Gezeigt() { return Methode != 0 && Haupt; }

Flaeche Bildflaeche() {
  if (!Haupt) return {};
  const float x = Haupt->FensterX, y = Haupt->FensterY;
  return MitSchatten({x, y, x + Haupt->EchtFensterB, y + Haupt->FensterH}, 1.0f);
}

void Draw() {
  if (!Gezeigt()) return;
  // The main window may have changed its width since the run began: the
  // staff keeps the right column free at every width, as at its start.
  if (const Verlangt v = VerlangterPlatz(); v.breite > 0)
    Haupt->NeueBreite(NotenBereich(v.x, v.breite, Haupt->Scale, Haupt->Tonart));
  const int fast = Methode == 1 ? NotenFenster::SCHNELL : 0;
  if (Arbeitsschritt == 1) {
    Haupt->ScrollIt(NotenFenster::HINTEN, fast);
  } else if (Arbeitsschritt == 2 || Arbeitsschritt == 3) {
    if (Haupt->ScrollIt(NotenFenster::VORNE, fast) == 1 || FuettertWort()) AddNeueZufallNoten();
  }
  Haupt->Draw();
}

void AddNeueZufallNoten() {
  // A lesson without a single note has nothing to ask: feeding it rests,
  // which are never open, would find room again in every frame.
  if (!Haupt || !Lektion::AktLektion || Lektion::AktLektion->Anzahl == 0) return;
  if (Lektion::AktLektion->AlsZweiHand == 1) {
    AddEinenGanzenTakt();
    return;
  }
  int code;
  if (Methode == 4) {
    code = Lektion::GetWortNote();
    if (code == 95 && Haupt->Systeme == 2) code = 195;
    if (code == -1 && Lektion::WordDone == 99) WortEinpassen();
  } else {
    code = Lektion::GetZufallnote(0, 0);
  }
  if (code == -1) return;
  const int p = TaktPosition;
  AktTaktPosition = p;
  const int length = LaengeAn(p, code);
  // Single notes shows one note at a time and drops the one before it,
  // which may be the one that printed an accidental still in force: every
  // note shows the accidental it needs against the key.
  if (Methode == 1) Haupt->ResetVersetzungen();
  Haupt->AddChromaNote(code, length, 1, 0);
}

void AddEinenGanzenTakt() {
  std::vector<std::shared_ptr<Note>> bar;
  Lektion::VorherigeWarAchtel = 0;
  const int startX = static_cast<int>(Haupt->SchreibX + 30);
  Lektion::ResetLektionsZufall();
  Haupt->ResetVersetzungen();
  EineHand(bar, 1);
  Lektion::VorherigeWarAchtel = 0;
  Lektion::ResetLektionsZufall();
  EineHand(bar, 2);

  std::vector<std::shared_ptr<Note>> byTime;
  for (int pos = 0; pos < 8; ++pos)
    for (const auto& n : bar)
      if (n->TaktPos == pos) byTime.push_back(n);
  if (byTime.empty()) return;

  int x = startX;
  for (size_t i = 0; i < byTime.size(); ++i) {
    if (i > 0 && byTime[i]->TaktPos != byTime[i - 1]->TaktPos)
      x = static_cast<int>(x + Haupt->NotenBreit * AbstandFaktor(byTime[i]->TaktPos - byTime[i - 1]->TaktPos));
    byTime[i]->X = static_cast<float>(x);
  }
  const int rest = 8 - byTime.back()->TaktPos;
  const float g = rest == 8 ? 2.0f : rest == 4 ? 1.4f : 1.0f;
  Haupt->SchreibX = byTime.back()->X + Haupt->NotenBreit * g;
  for (const auto& n : byTime) Haupt->AddMultiChroma(n);
}

int SucheViolinMidi(const std::vector<std::shared_ptr<Note>>& list, int p) {
  int midi = 0;
  for (const auto& n : list)
    if (n->System == 0 && n->TaktPos <= p) midi = n->EchtMidi;
  return midi;
}

void CheckMaus() {
  if (!Haupt || MausLinks + MausRechts == 0 || Methode == 0) return;
  const int dy = MausY - Haupt->FensterY;
  const int dx = MausX - Haupt->FensterX;
  const bool inStrip = dy >= 1 && dy <= 49 && dx > 0 && dx < Haupt->EchtFensterB;
  if (inStrip || ZiehModus == 6) Drag();
}

void Drag() {
  if (ZiehModus == 0) {
    ZiehModus = 6;
    DragX = MausX;
    DragY = MausY;
  } else if (ZiehModus == 6) {
    ZieheMit(Haupt->FensterX, Haupt->FensterY, DragX, DragY);
  }
}

}  // namespace SpielFenster
