/*
 * LoadDefinitions fills a row of 21 target slots for each offered key from the ini file. Umrechnen
 * sends a code's slot through its key's row and lifts the result by whole octaves of 21 slots into
 * place.
 */
#include "exercise/Transposer.h"

#include <vector>

#include "exercise/ChromaTyp.h"
#include "exercise/RunState.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

std::array<std::shared_ptr<Transposer>, 12> Transposer::Tonart;
int Transposer::Transpose = 0;

void Transposer::LoadDefinitions() {
  for (int k = 1; k <= 11; ++k) {
    if (k == 6) continue;
    auto row = std::make_shared<Transposer>();
    Tonart[k] = row;
    Text value = IniClass::Lesen(DatenPfad + "Listen.ini", "Transposer", "Einfach" + Text::FromInt(k));
    if (value.Empty()) {
      Print("Transposition row Einfach" + Text::FromInt(k) + " is missing: every note of that key becomes C flat");
      continue;
    }
    std::vector<Text> pieces = value.Split("|");
    if (pieces.size() < 21)
      Print("Transposition row Einfach" + Text::FromInt(k) + " is short: its missing notes become C flat");
    // Values wrap into 0-20: -1 becomes 20, and 22 becomes 1.
    for (size_t j = 0; j < 21 && j < pieces.size(); ++j) row->werte[j] = ((pieces[j].ToInt() % 21) + 21) % 21;
  }
}

int Transposer::Umrechnen(int code, int key) {
  if (key < 1 || key > 11 || !Tonart[key]) return code;
  bool bass = code > 100;
  int p = ChromaPosition(code);
  if (p < 0 || p > 90) return code;
  int w = Tonart[key]->werte[p % 21];
  int floor = key <= 8 ? p : p - 21;
  while (w < floor) w += 21;
  return bass ? w + 100 : w;
}
