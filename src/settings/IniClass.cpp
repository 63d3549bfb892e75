#include "settings/IniClass.h"

#include <algorithm>

#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"
#include "settings/ApiClass.h"

std::vector<std::shared_ptr<IniClass>> IniClass::Liste;
std::function<void(const Text& file)> IniClass::Schreibfehler;

namespace {

Text SettingsFile(const Text& file) { return file.Empty() ? ApiClass::AppPfad() + ApiClass::AppIniName() : file; }

// What the file format cannot hold would read back as something else (a
// split line, a bogus section header, a cut value): such characters are
// written as their nearest harmless neighbours.
Text Harmless(const Text& text, bool allowEquals) {
  Text t = text.Replace("\r\n", " ").Replace("\r", " ").Replace("\n", " ").Replace("[", "(").Replace("]", ")");
  return allowEquals ? t : t.Replace("=", "-");
}

}  // namespace

std::shared_ptr<IniClass> IniClass::Finde(const Text& file) {
  for (auto& ini : Liste)
    if (ini->Name == file) return ini;
  return xLade(file);
}

std::shared_ptr<IniClass> IniClass::xLade(const Text& file) {
  auto ini = std::make_shared<IniClass>();
  ini->Name = file;
  Text text;
  StreamRef probe = ReadFile(file);
  if (probe) {
    CloseFile(probe);
    text = LoadText(file);
  } else if (FileType(file) != FileKind::None) {
    Print("Cannot read " + file + "; its settings stay unchanged on disk.");
    ini->Unlesbar = true;
  }
  text = text.Replace("\r", "");
  Liste.push_back(ini);
  ini->Zerlege(text);
  return ini;
}

int IniClass::Zerlege(const Text& text) {
  Text section;
  for (const Text& line : text.Split("\n")) {
    if (line.Contains("[")) {
      section = line.Trim().Replace("]", "").Replace("[", "");
    } else if (line.Contains("=")) {
      std::vector<Text> parts = line.Split("=");
      AddZeile(section, parts[0], parts[1]);
    }
  }
  return 0;
}

int IniClass::Value(const Text& file, const Text& section, const Text& key) {
  return Lesen(file, section, key).ToInt();
}

Text IniClass::Lesen(const Text& file, const Text& section, const Text& key) {
  return Finde(SettingsFile(file))->Lese(section, key);
}

Text IniClass::Lese(const Text& section, const Text& key) const {
  for (const TZeile& z : Zeilen)
    if (z.Sektion == section && z.Key == key) return z.Content;
  return Text();
}

int IniClass::Schreiben(const Text& file, const Text& section, const Text& key, const Text& value) {
  return Finde(SettingsFile(file))->Schreibe(section, key, value);
}

int IniClass::Schreibe(const Text& section, const Text& key, const Text& value) {
  Text s = Harmless(section, true), k = Harmless(key, false), v = Harmless(value, false);
  bool found = false;
  for (TZeile& z : Zeilen) {
    if (z.Sektion == s && z.Key == k) {
      z.Content = v;
      found = true;
      break;
    }
  }
  if (!found) AddZeile(s, k, v);
  if (!Save()) {
    Print("Cannot write " + Name + "; the change is kept until the program ends.");
    if (Schreibfehler) Schreibfehler(Name);
  }
  return 0;
}

bool IniClass::ErsetzeSektion(const Text& file, const Text& section,
                              const std::vector<std::pair<Text, Text>>& keys) {
  auto ini = Finde(SettingsFile(file));
  const Text s = Harmless(section, true);
  auto& zeilen = ini->Zeilen;
  auto first = std::find_if(zeilen.begin(), zeilen.end(), [&](const TZeile& z) { return z.Sektion == s; });
  const auto pos = first - zeilen.begin();
  std::erase_if(zeilen, [&](const TZeile& z) { return z.Sektion == s; });
  std::vector<TZeile> neu;
  for (const auto& [key, value] : keys) neu.push_back(TZeile{s, Harmless(key, false), Harmless(value, false)});
  zeilen.insert(zeilen.begin() + std::min<std::ptrdiff_t>(pos, std::ssize(zeilen)), neu.begin(), neu.end());
  if (ini->Save()) return true;
  Print("Cannot write " + ini->Name + "; the change is kept until the program ends.");
  if (Schreibfehler) Schreibfehler(ini->Name);
  return false;
}

int IniClass::AddZeile(const Text& section, const Text& key, const Text& value) {
  Zeilen.push_back(TZeile{section, key, value});
  return 0;
}

bool IniClass::Save() {
  if (Zeilen.empty()) return true;
  if (Unlesbar) return false;
  std::vector<const TZeile*> rest;
  for (const TZeile& z : Zeilen) rest.push_back(&z);
  Text out;
  while (!rest.empty()) {
    Text section = rest.front()->Sektion;
    out += "[" + section + "]\n";
    std::vector<const TZeile*> others;
    for (const TZeile* z : rest) {
      if (z->Sektion == section) out += z->Key + "=" + z->Content + "\n";
      else others.push_back(z);
    }
    rest.swap(others);
  }
  return SaveText(out, Name, TextFormat::Latin1);
}

int IniClass::UpdateIniFile(const Text& file) {
  std::erase_if(Liste, [&](const std::shared_ptr<IniClass>& ini) { return ini->Name == file; });
  return 0;
}
