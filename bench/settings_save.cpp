// The cost of one settings write (the whole file is written back, flushed
// to disk and renamed into place) as a function of the number of player
// sections in the file.
#include <benchmark/benchmark.h>

#include <fstream>

#include "TempHome.h"
#include "settings/IniClass.h"

namespace {

void OneWrite(benchmark::State& state) {
  TempHome home;
  const std::string path = home.File("settings.Ini");
  {
    std::ofstream out(path, std::ios::binary);
    out << "[MIDI]\nMidiKanal=1\nMidiInKanal=1\n";
    for (int i = 0; i < state.range(0); ++i) out << "[Player" << i << "]\nMausZeit=" << 100 + i % 300 << "\n";
  }
  IniClass::Liste.clear();
  int value = 1;
  for (auto _ : state) IniClass::Schreiben(Text(path), "MIDI", "MidiKanal", Text::FromInt(value = value % 9 + 1));
  IniClass::Liste.clear();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(OneWrite)->RangeMultiplier(4)->Range(64, 65536)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
