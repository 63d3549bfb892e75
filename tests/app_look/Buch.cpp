#include "Buch.h"

#include <filesystem>
#include <string>

#include "AppHarness.h"
#include "settings/IniClass.h"

void BuchInstalliert(const char* datei) {
  std::filesystem::copy_file(std::string(TV_SOURCE_ROOT) + "/data/" + datei, harness::UserDir() + "Lektionen.ini",
                             std::filesystem::copy_options::overwrite_existing);
  // The store keeps every file it has parsed; forget the old book.
  std::erase_if(IniClass::Liste, [](const auto& ini) { return ini->Name.Utf8().ends_with("Lektionen.ini"); });
}
