// The INI store on any file: parsing never fails, and what the store
// answers after writing every key it read is what it saved to disk.
#include <cstdlib>

#include "FuzzSupport.h"
#include "settings/IniClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text in(WriteFuzzFile("in.ini", data, size));
  const Text out(FuzzDir() + "/out.ini");
  IniClass::UpdateIniFile(in);
  IniClass::UpdateIniFile(out);
  std::remove(out.Utf8().c_str());

  IniClass::Lesen(in, "", "");
  std::vector<TZeile> lines;
  for (const auto& ini : IniClass::Liste)
    if (ini->Name == in) lines = ini->Zeilen;
  // Every line is written: each write saves the whole file, so a long
  // input is cut to keep one run short.
  if (lines.size() > 40) lines.resize(40);
  for (const TZeile& line : lines) {
    Text value = IniClass::Lesen(in, line.Sektion, line.Key);
    IniClass::Schreiben(out, line.Sektion, line.Key, value);
  }
  std::vector<Text> inMemory;
  for (const TZeile& line : lines) inMemory.push_back(IniClass::Lesen(out, line.Sektion, line.Key));
  IniClass::UpdateIniFile(out);
  for (size_t i = 0; i < lines.size(); ++i)
    if (IniClass::Lesen(out, lines[i].Sektion, lines[i].Key) != inMemory[i]) std::abort();
  IniClass::UpdateIniFile(in);
  IniClass::UpdateIniFile(out);
  return 0;
}
