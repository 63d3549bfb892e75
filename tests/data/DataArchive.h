// Access to the embedded archive for the data checks.
#pragma once

#include <string>
#include <vector>

#include "platform/stream/Stream.h"
#include "platform/text/Text.h"

// Registers the archive linked into the test once.
inline void UseArchive() {
  static const bool registered = (RegisterEmbeddedArchive(), true);
  (void)registered;
}

inline Text Entry(const Text& name) {
  UseArchive();
  return Text(kArchivePrefix) + name;
}

inline bool EntryExists(const Text& name) { return LoadBytes(Entry(name)).has_value(); }

// The entry's text split into lines, line ends (CR LF or LF) removed.
inline std::vector<Text> EntryLines(const Text& name) {
  std::vector<Text> lines = LoadText(Entry(name)).Split("\n");
  for (Text& line : lines) {
    if (line.EndsWith("\r")) line = line.Left(line.Len() - 1);
  }
  if (!lines.empty() && lines.back().Empty()) lines.pop_back();
  return lines;
}

// Values of an INI-style entry by section and key, in file order.
struct IniLine {
  Text section, key, value;
};
inline std::vector<IniLine> IniLines(const Text& name) {
  std::vector<IniLine> out;
  Text section;
  for (const Text& line : EntryLines(name)) {
    if (line.Contains("[")) {
      section = line.Replace("[", "").Replace("]", "").Trim();
      continue;
    }
    const int eq = line.Instr("=");
    if (eq > 0) out.push_back({section, line.Left(eq - 1), line.Mid(eq + 1)});
  }
  return out;
}
