// A teacher's decoder of the hand code, written from the README's table
// alone (its own constants, none of the program's code), so that a code
// the program makes is proved readable by hand.
#pragma once

#include <string>

struct GelesenerCode {
  int leistungZehner = 0;  // performance div 10; 25 stands for 250 and above
  int lektion = 0;
  int tag = 0;
  int monat = 0;
  int tonart = 0;
  std::string name;        // the first letters of the name, upper case
  int sekunden = 0;
  int system = 0;
  std::string buch;
  int fehler = 0;
  bool pruefsummeStimmt = false;
};

// code: with or without dashes; nameLaenge: how many name letters it holds
// (3, or the length of a shorter name); mitBuch: whether a book letter is in.
inline GelesenerCode LiesCode(std::string code, int nameLaenge, bool mitBuch) {
  std::string c;
  for (char ch : code)
    if (ch != '-') c += ch;
  auto wert = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(c.at(i))) - 'A'; };
  GelesenerCode g;
  size_t i = 0;
  g.leistungZehner = wert(i++);
  g.lektion = wert(i++);
  int datum = wert(i) * 26 + wert(i + 1);
  i += 2;
  g.monat = datum / 32;
  g.tag = datum % 32;
  g.tonart = wert(i++);
  for (int k = 0; k < nameLaenge; ++k) g.name += static_cast<char>('A' + (wert(i++) + 26 - 7) % 26);
  g.sekunden = wert(i) * 26 + wert(i + 1);
  i += 2;
  g.system = wert(i++);
  if (mitBuch) g.buch = std::string(1, c.at(i++));
  g.fehler = wert(i++);
  int summe = 0;
  for (size_t k = 0; k < i; ++k) summe += static_cast<unsigned char>(c[k]);
  g.pruefsummeStimmt = i + 1 == c.size() && wert(i) == summe % 26;
  return g;
}
