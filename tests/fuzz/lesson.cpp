// The lesson loader on any lesson file, then what a run asks of the lesson:
// random notes, the note of each MIDI key, the lesson's letters.
#include "FuzzSupport.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "settings/IniClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BenutzerPfad = FuzzDir() + "/";
  const std::string path = WriteFuzzFile("Lektionen.ini", data, size);
  IniClass::UpdateIniFile(Text(path));
  Methode = 0;
  for (int n = 1; n <= 3; ++n) {
    for (int system : {0, 1, 2, 3}) {
      LadeLektion(n, system);
      const auto& lesson = Lektion::AktLektion;
      if (!lesson) continue;
      for (int i = 0; i < 8; ++i) Lektion::GetZufallnote(lesson->System, lesson->MaxIntervall);
      for (int midi = 0; midi < 128; midi += 7) lesson->ChromaAusLektion(midi);
      for (int slot = 0; slot < 21; ++slot) lesson->ChromaAusModulo(slot);
      lesson->AlleBuchstaben();
    }
  }
  return 0;
}
