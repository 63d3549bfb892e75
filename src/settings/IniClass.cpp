#include "settings/IniClass.h"

#include <algorithm>
#include <unordered_map>

#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"
#include "settings/ApiClass.h"

std::vector<std::shared_ptr<IniClass>> IniClass::Liste;
std::function<void(const Text& file)> IniClass::Schreibfehler;

namespace {

// Empty (a file that is neither read nor written) when there is no
// per-user folder.
Text SettingsFile(const Text& file) {
  if (!file.Empty()) return file;
  Text folder = ApiClass::AppPfad();
  return folder.Empty() ? Text() : folder + ApiClass::AppIniName();
}

// What the file format cannot hold would read back as something else (a
// split line, a bogus section header, a cut value): such characters are
// written as their nearest harmless neighbours. Section and key names are
// mapped the same way when they are looked up, so a name reads back under
// the name it was written with.
Text Harmless(const Text& text, bool allowEquals) {
  Text t = text.Replace("\r\n", " ").Replace("\r", " ").Replace("\n", " ").Replace("[", "(").Replace("]", ")");
  return allowEquals ? t : t.Replace("=", "-");
}
Text SectionName(const Text& section) { return Harmless(section, true); }
Text KeyName(const Text& key) { return Harmless(key, false); }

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
  Text s = SectionName(section), k = KeyName(key);
  for (const auto* lines : {&Ungesichert, &Zeilen})
    for (const TZeile& z : *lines)
      if (z.Sektion == s && z.Key == k) return z.Content;
  return Text();
}

int IniClass::Schreiben(const Text& file, const Text& section, const Text& key, const Text& value) {
  return Finde(SettingsFile(file))->Schreibe(section, key, value);
}

int IniClass::Schreibe(const Text& section, const Text& key, const Text& value) {
  Text s = SectionName(section), k = KeyName(key), v = Harmless(value, false);
  auto matches = [&](const TZeile& z) { return z.Sektion == s && z.Key == k; };
  auto line = std::find_if(Zeilen.begin(), Zeilen.end(), matches);
  const bool found = line != Zeilen.end();
  Text before;
  if (found) {
    before = line->Content;
    line->Content = v;
  } else {
    AddZeile(s, k, v);
  }
  if (Save()) {
    std::erase_if(Ungesichert, matches);
    return 0;
  }
  // What the file holds is what is kept as the file's lines; the value
  // stays in effect beside them.
  if (found) line->Content = before;
  else Zeilen.pop_back();
  auto unsaved = std::find_if(Ungesichert.begin(), Ungesichert.end(), matches);
  if (unsaved != Ungesichert.end()) unsaved->Content = v;
  else Ungesichert.push_back(TZeile{s, k, v});
  Print("Cannot write " + Name + "; the change is kept until the program ends.");
  if (Schreibfehler) Schreibfehler(Name);
  return 0;
}

bool IniClass::ErsetzeSektion(const Text& file, const Text& section,
                              const std::vector<std::pair<Text, Text>>& keys) {
  auto ini = Finde(SettingsFile(file));
  const Text s = Harmless(section, true);
  auto& zeilen = ini->Zeilen;
  const std::vector<TZeile> before = zeilen;
  auto first = std::find_if(zeilen.begin(), zeilen.end(), [&](const TZeile& z) { return z.Sektion == s; });
  const auto pos = first - zeilen.begin();
  std::erase_if(zeilen, [&](const TZeile& z) { return z.Sektion == s; });
  std::vector<TZeile> neu;
  for (const auto& [key, value] : keys) neu.push_back(TZeile{s, Harmless(key, false), Harmless(value, false)});
  zeilen.insert(zeilen.begin() + std::min<std::ptrdiff_t>(pos, std::ssize(zeilen)), neu.begin(), neu.end());
  if (ini->Save()) {
    std::erase_if(ini->Ungesichert, [&](const TZeile& z) { return z.Sektion == s; });
    return true;
  }
  // Nothing of the section that was not saved stays: the next free
  // number, and any later save, see the file as it is.
  zeilen = before;
  // The caller has the result and tells the user itself: the store's own
  // report would say it a second time.
  Print("Cannot write " + ini->Name + "; nothing of it was changed.");
  return false;
}

int IniClass::AddZeile(const Text& section, const Text& key, const Text& value) {
  Zeilen.push_back(TZeile{section, key, value});
  return 0;
}

bool IniClass::Save() {
  if (Zeilen.empty()) return true;
  if (Unlesbar) return false;
  // One header per section, sections in the order of their first line,
  // lines in list order within each: grouped in one pass.
  std::vector<std::vector<const TZeile*>> groups;
  std::unordered_map<Text, size_t> groupOf;
  for (const TZeile& z : Zeilen) {
    auto [it, fresh] = groupOf.try_emplace(z.Sektion, groups.size());
    if (fresh) groups.emplace_back();
    groups[it->second].push_back(&z);
  }
  Text out;
  for (const auto& group : groups) {
    out += "[" + group.front()->Sektion + "]\n";
    for (const TZeile* z : group) out += z->Key + "=" + z->Content + "\n";
  }
  return SaveText(out, Name, TextFormat::Latin1);
}

int IniClass::UpdateIniFile(const Text& file) {
  std::erase_if(Liste, [&](const std::shared_ptr<IniClass>& ini) { return ini->Name == file; });
  return 0;
}
