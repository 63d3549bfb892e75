// From a note-on sent on a MIDI port to its arrival in the program's input
// queue, as the timer tick polls it. Runs against the JACK server of
// tests/run-all.sh (which names a JACK server of its own for the run), or ALSA where a sound
// card exists. Figures: p50_ms and p95_ms per run. The transport's share is
// about one period of the JACK server (512 frames at 48 kHz: 10.7 ms).
#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "midi/MIDI.h"
#include "platform/stream/Stream.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A keyboard port of our own, and the program's input opened on it.
struct Rig {
  std::unique_ptr<RtMidiOut> keyboard;
  bool ok = false;

  std::string home;

  Rig() {
    char pattern[] = "/tmp/tavrino-bench-XXXXXX";
    if (mkdtemp(pattern)) home = pattern;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    CreateDir(ApiClass::AppPfad());
    for (RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK}) {
      try {
        keyboard = std::make_unique<RtMidiOut>(api, "Tavrino Bench Keyboard");
        break;
      } catch (const RtMidiError&) {
      }
    }
    if (!keyboard) return;
    keyboard->openVirtualPort("keys");
    MIDI::StartUp();
    for (int i = 0; !MIDI::ListInDevices(i).Empty(); ++i) {
      if (!MIDI::ListInDevices(i).Contains("Tavrino Bench Keyboard")) continue;
      IniClass::Schreiben("", "MIDI", "MidiInDevice", MIDI::ListInDevices(i));
      MIDI::Receive();
      ok = MIDI::InStarted == MIDI::OPEN;
      break;
    }
  }

  ~Rig() {
    std::error_code ec;
    if (!home.empty()) std::filesystem::remove_all(home, ec);
  }

  void NoteOn() {
    std::vector<unsigned char> m{0x90, 60, 100};
    keyboard->sendMessage(&m);
  }
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// Polled as the 60 Hz timer tick polls: once per tick, the note sent at a
// random moment between two ticks.
void BM_NoteOnToTickPoll(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.ok) {
    state.SkipWithError("no MIDI input port (is the JACK server running?)");
    return;
  }
  const auto tick = std::chrono::microseconds(16667);
  std::mt19937 random(1);
  std::uniform_int_distribution<int> phase(0, 16666);
  std::vector<double> ms;
  const auto origin = Clock::now();
  for (auto _ : state) {
    MIDI::InMessages.clear();
    std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
    rig.NoteOn();
    const auto sent = Clock::now();
    // The ticks run on their own grid, whatever the moment of the note.
    auto next = origin + ((sent - origin) / tick + 1) * tick;
    for (;; next += tick) {
      std::this_thread::sleep_until(next);
      MIDI::Receive();
      if (MIDI::IsAnyMessage() > 0 || Clock::now() - sent > 1s) break;
    }
    const double took = std::chrono::duration<double>(Clock::now() - sent).count();
    state.SetIterationTime(took);
    ms.push_back(took * 1000);
  }
  Report(state, ms);
}
BENCHMARK(BM_NoteOnToTickPoll)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The transport alone: polled every 0.2 ms.
void BM_NoteOnToFastPoll(benchmark::State& state) {
  Rig& rig = TheRig();
  if (!rig.ok) {
    state.SkipWithError("no MIDI input port (is the JACK server running?)");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    MIDI::InMessages.clear();
    std::this_thread::sleep_for(3ms);
    rig.NoteOn();
    const auto sent = Clock::now();
    while (MIDI::Receive(), MIDI::IsAnyMessage() == 0 && Clock::now() - sent < 1s)
      std::this_thread::sleep_for(200us);
    const double took = std::chrono::duration<double>(Clock::now() - sent).count();
    state.SetIterationTime(took);
    ms.push_back(took * 1000);
  }
  Report(state, ms);
}
BENCHMARK(BM_NoteOnToFastPoll)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
