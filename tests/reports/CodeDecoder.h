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

// The characters of a code, as UTF-8 text, in their Unicode values.
inline std::u32string Zeichen(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

// The number of one character: A 0 ... ~ 61, then the accented letters of
// the README's table from 62 on; -1000 for any other character.
inline int ZeichenWert(char32_t c) {
  if (c >= 'A' && c <= '~') return static_cast<int>(c) - 'A';
  const std::u32string akzente = U"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæ";
  const size_t at = akzente.find(c);
  return at == std::u32string::npos ? -1000 : 62 + static_cast<int>(at);
}

// code: with or without dashes, as UTF-8 text; nameLaenge: how many name
// letters it holds (3, or the length of a shorter name); mitBuch: whether a
// book letter is in.
inline GelesenerCode LiesCode(std::string code, int nameLaenge, bool mitBuch) {
  std::u32string c;
  for (char32_t ch : Zeichen(code))
    if (ch != U'-') c += ch;
  auto wert = [&](size_t i) { return ZeichenWert(c.at(i)); };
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
  if (mitBuch) g.buch = std::string(1, static_cast<char>(c.at(i++)));
  g.fehler = wert(i++);
  int summe = 0;
  for (size_t k = 0; k < i; ++k) summe += static_cast<int>(c[k]);
  g.pruefsummeStimmt = i + 1 == c.size() && wert(i) == summe % 26;
  return g;
}
