#include "exercise/NotenFenster.h"

#include <algorithm>

#include "exercise/RunState.h"

Text NotenFenster::HeadLine;
Text NotenFenster::NameLine;
Text NotenFenster::NameText;
int NotenFenster::NameUnten = 0;

std::shared_ptr<NotenFenster> NotenFenster::CreateIt(int x, int y, int width, int notenBreit, float scale,
                                                     int systems, int key) {
  auto w = std::make_shared<NotenFenster>();
  w->NotenBreit = notenBreit;
  w->Scale = scale;
  w->ChangeWindow(x, y, width, systems, key);
  w->MitSchatten = 1;
  w->MitGruen = 1;
  w->MitWeissBlatt = 1;
  return w;
}

void NotenFenster::Lage(int systems, int& notenY, int& hoehe) {
  hoehe = 300;
  if (systems == 1) {
    notenY = 40;
  } else if (systems == 2) {
    notenY = -160;
  } else if (systems == 3) {
    notenY = 15;
    hoehe = 460;
  }
}

void NotenFenster::ChangeWindow(int x, int y, int width, int systems, int key) {
  Systeme = systems;
  int hoehe = 0;
  Lage(systems, NotenY, hoehe);
  FensterH = static_cast<int>(hoehe * Scale);
  // Guess words shows the word below the staff.
  if (Methode == 4) FensterH += 300;
  // x 0 keeps place and width: only systems and key change.
  if (x > 0) {
    FensterX = x;
    FensterY = y;
    FensterB = width;
  }
  Tonart = key;
  ResetAll();
}

void NotenFenster::ResetAll() {
  Liste.clear();
  VorzeichenGesetzt = VorzeichenFeld(Tonart);
  NeueBreite(FensterB);
  ResetSchreibX();
  // A fresh staff starts with what its key signature puts in force, so
  // notes written before any bar begins are spelled against the key.
  ResetVersetzungen();
  HeadLine = Text();
  NameLine = Text();
  NameText = Text();
}

void NotenFenster::NeueBreite(int width) {
  FensterB = width;
  EchtFensterB = static_cast<int>((VorzeichenGesetzt[7] + 90) * Scale + FensterB + 20);
}

int NotenFenster::NotenAnfang() const { return static_cast<int>((VorzeichenGesetzt[7] + 90) * Scale + FensterX + 20); }

void NotenFenster::ResetSchreibX() { SchreibX = Arbeitsschritt == 1 ? 900.0f : 30.0f; }

void NotenFenster::ResetVersetzungen() {
  // Every step either clef can show: treble 0-30, bass -2 to 28.
  for (int clef = 0; clef <= 1; ++clef) {
    for (int step = -2; step <= 30; ++step) {
      const int index = step + 100 * clef;
      if (index < 0 || index >= static_cast<int>(AktNotenlinieVersetzt.size())) continue;
      const int letter = ((clef == 0 ? step : step + 2) % 7 + 7) % 7;
      AktNotenlinieVersetzt[index] = VorzeichenGesetzt[letter] == 1 ? VorzeichenGesetzt[8] : 0;
    }
  }
}

void NotenFenster::SetzeVersetzung(int step, int clef, int value) {
  const int index = step + 100 * clef;
  if (index < 0 || index >= static_cast<int>(AktNotenlinieVersetzt.size())) return;
  AktNotenlinieVersetzt[index] = value;
}

int NotenFenster::FrageVersetzung(int step, int clef) const {
  const int index = step + 100 * clef;
  if (index < 0 || index >= static_cast<int>(AktNotenlinieVersetzt.size())) return 0;
  return AktNotenlinieVersetzt[index];
}

void NotenFenster::AddChromaNote(int code, int length, int advance, int narrow) {
  if (AktTaktPosition == 0) {
    SchreibX += 30;  // room for the bar line
    ResetVersetzungen();
  }
  auto note = std::make_shared<Note>();
  note->CreateMe(code, length, static_cast<int>(SchreibX), this, AktTaktPosition);
  if (advance == 1) {
    float f = 1.0f;
    switch (length) {
      case 8: f = 2.0f; break;
      case 4: f = 1.4f; break;
      case 2: f = 1.0f; break;
      case 1: f = 0.7f; break;
      default: break;
    }
    if (narrow == 1) f *= 0.75f;
    SchreibX += NotenBreit * f;
  }
  Liste.push_back(note);
}

void NotenFenster::AddMultiChroma(const std::shared_ptr<Note>& note) { Liste.push_back(note); }

std::shared_ptr<Note> NotenFenster::ErsteOffene() const {
  for (const auto& n : Liste)
    if (n->Aktiv == 1) return n;
  return nullptr;
}

std::shared_ptr<Note> NotenFenster::NaechsteOffene(const std::shared_ptr<Note>& after) const {
  auto it = std::find(Liste.begin(), Liste.end(), after);
  if (it == Liste.end()) return nullptr;
  for (++it; it != Liste.end(); ++it)
    if ((*it)->Aktiv == 1) return *it;
  return nullptr;
}

int NotenFenster::ScrollIt(int mode, int fast) {
  if (Liste.empty()) return 1;
  float step = 0;
  int room = 0;
  if (mode == VORNE) {
    const auto first = ErsteOffene();
    // Rests wait for no answer. In guess words they hold their place like
    // notes do, so a word that begins with a gap keeps its rest in view;
    // elsewhere the staff scrolls past them to the open note.
    std::shared_ptr<Note> anchor;
    for (const auto& n : Liste)
      if (n->Aktiv == 1 || (Methode == 4 && n->IstPause())) {
        anchor = n;
        break;
      }
    const int x = anchor ? static_cast<int>(anchor->X) : 0;
    const int target = Methode == 2 ? HeuteFirstX + 20 : 10;
    const int d = x - target;
    step = fast == SCHNELL ? static_cast<float>(d / 5) : d * 0.02f;
    // With every note answered nothing scrolls, so the window must still
    // ask for the next note or the run would stand still.
    room = (!first || NotenBreit + FensterB > SchreibX) ? 1 : 0;
  } else if (mode == HINTEN) {
    step = (10 + SchreibX - FensterB / Scale) * 0.02f;
    if (fast == SCHNELL) step = Liste.front()->X - (Liste.size() == 1 ? 20 : 0);
  } else {
    return 0;
  }
  if (step < 0.1f) return room;
  for (auto it = Liste.begin(); it != Liste.end();) {
    (*it)->X -= step;
    if ((*it)->X < 0) it = Liste.erase(it);
    else ++it;
  }
  SchreibX -= step;
  return room;
}

void NotenFenster::SpreizeAlle() {
  int treble = 0, bass = 0;
  float m = 0;
  for (const auto& n : Liste) {
    (n->System == 0 ? treble : bass)++;
    m = std::max(m, n->X);
  }
  const int n = std::max(treble, bass);
  if (n == 0) return;
  const float gap = (FensterB - (m + 1.5f * NotenBreit) * Scale) / (n * Scale);
  int i = 0, j = 0;
  for (const auto& note : Liste) {
    if (note->System == 0) note->X += gap * i++;
    else note->X += gap * j++;
  }
}
