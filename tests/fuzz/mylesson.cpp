// A name or description typed into the lesson assistant, whatever it
// holds, goes into the user lesson file and reads back unchanged as the
// file can hold it: one line, no section brackets, no "=".
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "exercise/RunState.h"
#include "lessons/MyLesson.h"
#include "settings/IniClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BenutzerPfad = FuzzDir() + "/";
  const Text typed(std::string(reinterpret_cast<const char*>(data), size));
  const Text clean = MyLessonText(typed);
  for (const char* bad : {"[", "]", "=", "\r", "\n"})
    if (clean.Contains(bad)) std::abort();
  const Text file = MyLessonDatei();
  IniClass::UpdateIniFile(file);
  std::remove(file.Utf8().c_str());
  IniClass::Schreiben(file, "Lesen 1", "Name", clean);
  IniClass::Schreiben(file, "Lesen 1", "Beschreibung", clean);
  IniClass::UpdateIniFile(file);
  if (IniClass::Lesen(file, "Lesen 1", "Name") != clean) std::abort();
  if (IniClass::Lesen(file, "Lesen 1", "Beschreibung") != clean) std::abort();
  if (FreieMyLessonNummer() != (clean.Empty() ? 1 : 2)) std::abort();
  IniClass::UpdateIniFile(file);
  return 0;
}
