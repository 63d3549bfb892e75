#include "lessons/LektionenBrowserListe.h"

#include "settings/IniClass.h"

Text ListenText(const Text& name) { return "• " + name; }

// The level comes from a file and may be any int: it is only compared,
// never taken into a sum that could overflow.
bool LevelPasst(int level, int suchLevel) {
  return suchLevel == 0 || (level >= suchLevel - 1 && level <= suchLevel + 1);
}

std::vector<BrowserEintrag> LektionenListe(const Text& lessonsFile, int suchLevel) {
  std::vector<BrowserEintrag> list;
  for (int b = 1; b <= 99; ++b) {
    const Text section = "Lesen " + Text::FromInt(b);
    Text name = IniClass::Lesen(lessonsFile, section, "Name");
    if (name.Empty()) continue;
    if (LevelPasst(IniClass::Lesen(lessonsFile, section, "Level").ToInt(), suchLevel)) list.push_back({ListenText(name), b});
  }
  return list;
}

std::vector<BrowserEintrag> BuecherListe(const Text& buchIni, const Text& praefix, bool mitEigenem) {
  std::vector<BrowserEintrag> list;
  for (int b = 1; b <= (mitEigenem ? 99 : 98); ++b) {
    Text name = IniClass::Lesen(buchIni, praefix + Text::FromInt(b), "Name");
    if (!name.Empty()) list.push_back({ListenText(name), b});
  }
  return list;
}
