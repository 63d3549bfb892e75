// A language file of any content, as a user may put one into the per-user
// folder: loading it and resolving every token it defines, and the file's
// own text, always ends.
#include <string>

#include "FuzzSupport.h"
#include "platform/locale/Locale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("english.ini", data, size);
  Language language = LoadLanguage(Text(path));
  SetLocalizationMode(LOCALIZATION_ON);
  SetLocalizationLanguage(language);
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0, tokens = 0;
  while (start < text.size() && tokens < 64) {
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
  LocalizeString(Text(text));
  SetLocalizationLanguage(nullptr);
  return 0;
}
