// Loading the 66 piano samples of the archive (MIDI notes 24 to 89), as
// start-up does: one after another, and as one parallel batch. Sounds go
// to OpenAL's null output.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/stream/Stream.h"

namespace {
std::vector<Text> SampleUrls() {
  setenv("ALSOFT_DRIVERS", "null", 0);
  RegisterEmbeddedArchive();
  std::vector<Text> urls;
  for (int note = 24; note <= 89; ++note)
    urls.push_back(Text(kArchivePrefix) + "Piano/Acoustic Grand Piano" + Text::FromInt(note) + ".ogg");
  return urls;
}

void OneAfterAnother(benchmark::State& state) {
  std::vector<Text> urls = SampleUrls();
  for (auto _ : state) {
    int loaded = 0;
    for (const Text& url : urls) loaded += LoadSound(url) != nullptr;
    if (loaded != 66) state.SkipWithError("samples missing from the archive");
  }
}
BENCHMARK(OneAfterAnother)->Unit(benchmark::kMillisecond);

void AsOneBatch(benchmark::State& state) {
  std::vector<Text> urls = SampleUrls();
  for (auto _ : state) {
    int loaded = 0;
    for (const Sound& s : LoadSounds(urls)) loaded += s != nullptr;
    if (loaded != 66) state.SkipWithError("samples missing from the archive");
  }
}
BENCHMARK(AsOneBatch)->Unit(benchmark::kMillisecond);
}  // namespace
