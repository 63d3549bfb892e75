#include <map>
#include <vector>

#include "platform/locale/LanguageData.h"
#include "platform/locale/Locale.h"

namespace {

int g_mode = LOCALIZATION_OFF;
Language g_language;
std::map<int, std::function<void()>> g_listeners;
int g_nextListener = 1;

// Resolves the tokens of text; `open` holds the tokens being expanded on
// the current path, so a token that refers back to itself stops there.
Text Resolve(const Text& text, std::vector<Text>& open) {
  Text out;
  int pos = 1;
  while (true) {
    int start = text.Instr("{{", pos);
    if (start == 0) break;
    int end = text.Instr("}}", start + 2);
    if (end == 0) break;
    out += text.Mid(pos, start - pos);
    Text token = text.Mid(start + 2, end - start - 2);
    Text key = token.Lower();
    auto found = g_language->texts.find(key);
    bool cyclic = false;
    for (const Text& t : open) cyclic = cyclic || t == key;
    if (found == g_language->texts.end() || cyclic) {
      out += text.Mid(start, end + 2 - start);
    } else {
      open.push_back(key);
      out += Resolve(found->second, open);
      open.pop_back();
    }
    pos = end + 2;
  }
  return out + text.Mid(pos);
}

}  // namespace

void SetLocalizationMode(int mode) { g_mode = mode; }
int LocalizationMode() { return g_mode; }

void SetLocalizationLanguage(const Language& language) {
  g_language = language;
  // A listener may add or remove listeners; walk a copy.
  auto listeners = g_listeners;
  for (auto& [id, listener] : listeners) listener();
}

Language LocalizationLanguage() { return g_language; }

Text LocalizeString(const Text& text) {
  if (!(g_mode & LOCALIZATION_ON) || !g_language) return text;
  std::vector<Text> open;
  return Resolve(text, open);
}

int AddLanguageListener(std::function<void()> listener) {
  g_listeners[g_nextListener] = std::move(listener);
  return g_nextListener++;
}

void RemoveLanguageListener(int id) { g_listeners.erase(id); }
