#include <map>
#include <set>
#include <vector>

#include "platform/locale/LanguageData.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Console.h"

namespace {

int g_mode = LOCALIZATION_OFF;
Language g_language;
std::map<int, std::function<void()>> g_listeners;
int g_nextListener = 1;
// Tokens already named on the console for the current language.
std::set<Text> g_reported;

// A language file may be edited by hand: tokens nested deeper than any
// real text needs, texts that grow by doubling at each level, or tokens
// fanning out into thousands of empty ones would otherwise exhaust the
// stack, the memory or the time. Such a token stays as it is.
constexpr size_t kMaxDepth = 16;
constexpr size_t kMaxLength = 65536;
constexpr size_t kMaxExpansions = 65536;

void ReportOnce(const Text& key, const char* why) {
  if (!g_reported.insert(key).second) return;
  Print("Language text {{" + key + "}} " + why + "; it is shown as its token");
}

// One text being expanded: the token it stands for (empty for the text
// given), where the scan has got to, and where its expansion began in the
// output.
struct Frame {
  const std::u16string* text;
  size_t pos;
  Text key;
  std::u16string token;
  size_t outStart;
};

// Resolves the tokens of text with an explicit stack instead of recursion.
// A token that refers back to one being expanded stays where it would
// repeat; a token nested too deep stays as it is; a token whose expansion
// would make the text too long, or take too many expansions, stays as it
// is (the outermost one, so that no half-expanded text is shown).
Text Resolve(const Text& text) {
  const auto& texts = g_language->texts;
  std::u16string out;
  std::vector<Frame> stack;
  stack.push_back(Frame{&text.Units(), 0, Text(), std::u16string(), 0});
  size_t expansions = 0;  // within the current outermost token
  while (!stack.empty()) {
    Frame& f = stack.back();
    const std::u16string& s = *f.text;
    size_t start = s.find(u"{{", f.pos);
    size_t end = start == std::u16string::npos ? start : s.find(u"}}", start + 2);
    if (end == std::u16string::npos) {
      out.append(s, f.pos);
      stack.pop_back();
    } else {
      out.append(s, f.pos, start - f.pos);
      f.pos = end + 2;
      std::u16string token = s.substr(start, end + 2 - start);
      Text key = Text(token.substr(2, token.size() - 4)).Lower();
      auto found = texts.find(key);
      bool cyclic = false;
      for (const Frame& open : stack) cyclic = cyclic || open.key == key;
      if (found == texts.end() || cyclic) {
        out += token;
      } else if (stack.size() > kMaxDepth) {
        ReportOnce(key, "is nested too deep");
        out += token;
      } else {
        if (stack.size() == 1) expansions = 0;
        ++expansions;
        stack.push_back(Frame{&found->second.Units(), 0, key, std::move(token), out.size()});
      }
    }
    if ((out.size() > kMaxLength || expansions > kMaxExpansions) && stack.size() > 1) {
      Frame outer = std::move(stack[1]);
      ReportOnce(outer.key, out.size() > kMaxLength ? "grows too long" : "expands too often");
      out.resize(outer.outStart);
      out += outer.token;
      stack.resize(1);
    }
  }
  return Text(std::move(out));
}

}  // namespace

void SetLocalizationMode(int mode) { g_mode = mode; }
int LocalizationMode() { return g_mode; }

void SetLocalizationLanguage(const Language& language) {
  g_language = language;
  g_reported.clear();
  // A listener may add or remove listeners; walk a copy.
  auto listeners = g_listeners;
  for (auto& [id, listener] : listeners) listener();
}

Language LocalizationLanguage() { return g_language; }

Text LocalizeString(const Text& text) {
  if (!(g_mode & LOCALIZATION_ON) || !g_language) return text;
  Language keep = g_language;
  return Resolve(text);
}

int AddLanguageListener(std::function<void()> listener) {
  g_listeners[g_nextListener] = std::move(listener);
  return g_nextListener++;
}

void RemoveLanguageListener(int id) { g_listeners.erase(id); }
