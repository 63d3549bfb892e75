
/*
 * Reads a language file as text and stores each line's lower-cased token and unescaped text in a
 * shared LanguageData. The name is taken from LanguageId in the LanguageDefinition section, and
 * the two local helpers normalise each key and decode each value.
 */
#include "platform/locale/LanguageData.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"

namespace {

Text Unescape(const Text& value) {
  std::u16string out;
  const std::u16string& in = value.Units();
  for (size_t i = 0; i < in.size(); ++i) {
    // A "~" as the last character has no partner and is kept. In "a~~n" the "~~" pair is consumed
    // first, giving "a~n".
    if (in[i] == u'~' && i + 1 < in.size()) {
      switch (in[i + 1]) {
        case u'n': out += u'\n'; ++i; continue;
        case u'r': out += u'\r'; ++i; continue;
        case u't': out += u'\t'; ++i; continue;
        case u'~': out += u'~'; ++i; continue;
        default: break;
      }
    }
    out += in[i];
  }
  return Text(std::move(out));
}

Text TokenKey(Text key) {
  key = key.Trim();
  // "{{OK}}", " OK " and "ok" all become the key "ok".
  if (key.StartsWith("{{") && key.EndsWith("}}") && key.Len() >= 4) key = key.Mid(3, key.Len() - 4);
  return key.Lower();
}

}  // namespace

Language LoadLanguage(const Text& url) {
  if (!LoadBytes(url)) return nullptr;
  Text content = LoadText(url);
  auto language = std::make_shared<LanguageData>();
  Text section;
  for (Text line : content.Split("\n")) {
    if (line.EndsWith("\r")) line = line.Left(line.Len() - 1);
    Text trimmed = line.Trim();
    if (trimmed.Empty() || trimmed.StartsWith(";")) continue;
    if (trimmed.StartsWith("[") && trimmed.EndsWith("]")) {
      section = trimmed.Mid(2, trimmed.Len() - 2).Trim().Lower();
      continue;
    }
    int eq = line.Instr("=");
    // An eq of 0 means there is no "=", and an eq of 1 means the key is empty; both lines are
    // skipped.
    if (eq <= 1) continue;
    Text key = TokenKey(line.Left(eq - 1));
    if (key.Empty()) continue;
    Text value = Unescape(line.Mid(eq + 1));
    if (section == "languagedefinition" && key == "languageid") language->name = value;
    // A later line with the same key replaces the earlier text, whatever its section.
    language->texts[key] = value;
  }
  return language;
}

Text LanguageName(const Language& language) { return language ? language->name : Text(); }
