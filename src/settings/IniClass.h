// The INI file store: every settings, lesson and table file is parsed once
// per process, kept in a process-wide cache, answered from memory and
// written back whole on every change. The empty file name stands for the
// program's own settings file.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

struct TZeile {
  Text Sektion;
  Text Key;
  Text Content;
};

class IniClass {
 public:
  Text Name;
  // The lines as the file on disk holds them (or will, once saved): a
  // write that cannot be saved leaves them as they were.
  std::vector<TZeile> Zeilen;
  // Values written but not saved: they stay in effect until the program
  // ends (Lese answers them first), but are never saved by a later write,
  // since the learner was told they were not saved.
  std::vector<TZeile> Ungesichert;
  // The file exists but could not be read: writes stay in memory only, so
  // that the unread content is never replaced.
  bool Unlesbar = false;

  static std::vector<std::shared_ptr<IniClass>> Liste;
  // Told of every write that could not be saved (the value stays in memory).
  static std::function<void(const Text& file)> Schreibfehler;

  static std::shared_ptr<IniClass> xLade(const Text& file);
  int Zerlege(const Text& text);
  static int Value(const Text& file, const Text& section, const Text& key);
  static Text Lesen(const Text& file, const Text& section, const Text& key);
  Text Lese(const Text& section, const Text& key) const;
  static int Schreiben(const Text& file, const Text& section, const Text& key, const Text& value);
  int Schreibe(const Text& section, const Text& key, const Text& value);
  int AddZeile(const Text& section, const Text& key, const Text& value);
  // Replaces the whole section (keeping its place in the file) with these
  // keys in this order and writes the file once: no key of the old section
  // survives, and no half-written section can be left behind. False when
  // the file could not be written; the file and what the store holds of
  // it then stay as they were.
  static bool ErsetzeSektion(const Text& file, const Text& section,
                             const std::vector<std::pair<Text, Text>>& keys);
  // False when the file could not be written.
  bool Save();
  static int UpdateIniFile(const Text& file);

 private:
  static std::shared_ptr<IniClass> Finde(const Text& file);
};
