// A language file of any content, as a user may put one into the per-user
// folder: loading it and resolving tokens it defines, and the file's own
// text, always ends.
//
// Each token resolved at the top (not inside another) may cost up to the
// engine's bounds (65,536 expansions or characters); a file of doubling
// tokens reaches them with every token. Like the program, which resolves
// the few texts of a window at a time, an input gets a fixed number of
// such resolutions however many tokens it holds: its first 12 defined
// tokens, and its text with no more than its first 4 tokens.
#include <string>

#include "FuzzSupport.h"
#include "platform/locale/Locale.h"

namespace {

constexpr size_t kDefinedTokens = 12;
constexpr size_t kTextTokens = 4;

// The text cut before its (n+1)th "{{": with no more than n tokens.
std::string UpToToken(const std::string& text, size_t n) {
  size_t at = 0;
  for (size_t i = 0; i <= n; ++i) {
    at = text.find("{{", i == 0 ? 0 : at + 2);
    if (at == std::string::npos) return text;
  }
  return text.substr(0, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("english.ini", data, size);
  Language language = LoadLanguage(Text(path));
  SetLocalizationMode(LOCALIZATION_ON);
  SetLocalizationLanguage(language);
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0, tokens = 0;
  while (start < text.size() && tokens < kDefinedTokens) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const size_t eq = line.find('=');
    if (eq != std::string::npos && eq > 0) {
      LocalizeString(Text("{{" + line.substr(0, eq) + "}}"));
      ++tokens;
    }
    start = end + 1;
  }
  LocalizeString(Text(UpToToken(text, kTextTokens)));
  SetLocalizationLanguage(nullptr);
  return 0;
}
