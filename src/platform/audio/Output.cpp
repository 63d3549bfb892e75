#include "platform/audio/Output.h"

#include <AL/alext.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/sys/Console.h"

namespace {
constexpr ALCint kNullRate = 44100;
// Mono sources the context offers: room for every note of a fast passage
// to ring on while the samples fade.
constexpr ALCint kMonoSources = 1024;
constexpr ALCint kStereoSources = 64;

struct OutputState {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool tried = false;
  unsigned generation = 1;
  std::thread renderer;
  std::atomic<bool> stop{false};
};

OutputState& State() {
  static OutputState* state = new OutputState;  // outlives static destruction
  return *state;
}

// Mixes the loopback device at real-time pace and drops the result.
void RenderNull(ALCdevice* device, std::atomic<bool>* stop) {
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
  constexpr int kFrames = kNullRate / 100;  // 10 ms
  std::vector<short> scratch(kFrames * 2);
  auto next = std::chrono::steady_clock::now();
  while (!stop->load()) {
    render(device, scratch.data(), kFrames);
    next += std::chrono::milliseconds(10);
    std::this_thread::sleep_until(next);
  }
}

bool OpenNullOutput(OutputState& s) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return false;
  s.device = open(nullptr);
  if (!s.device) return false;
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                          ALC_FREQUENCY, kNullRate, ALC_MONO_SOURCES, kMonoSources,
                          ALC_STEREO_SOURCES, kStereoSources, 0};
  s.context = alcCreateContext(s.device, attrs);
  if (!s.context) {
    alcCloseDevice(s.device);
    s.device = nullptr;
    return false;
  }
  s.stop = false;
  s.renderer = std::thread(RenderNull, s.device, &s.stop);
  return true;
}

bool OpenDeviceOutput(OutputState& s) {
  s.device = alcOpenDevice(nullptr);
  if (!s.device) return false;
  const ALCint attrs[] = {ALC_MONO_SOURCES, kMonoSources, ALC_STEREO_SOURCES, kStereoSources, 0};
  s.context = alcCreateContext(s.device, attrs);
  if (!s.context) {
    alcCloseDevice(s.device);
    s.device = nullptr;
    return false;
  }
  return true;
}

// Written out at exit, so that a wave-file output is complete.
struct CloseAtExit {
  ~CloseAtExit() { CloseOutput(); }
} close_at_exit;
}  // namespace

bool EnsureOutput() {
  OutputState& s = State();
  if (s.context) return true;
  if (s.tried) return false;
  s.tried = true;
  if (!OpenDeviceOutput(s)) {
    Print("Audio: no output device could be opened; sounds go to the null output");
    if (!OpenNullOutput(s)) {
      Print("Audio: no null output either; sounds stay silent");
      return false;
    }
  }
  alcMakeContextCurrent(s.context);
  return true;
}

unsigned OutputGeneration() { return State().generation; }

void CloseOutput() {
  OutputState& s = State();
  if (s.renderer.joinable()) {
    s.stop = true;
    s.renderer.join();
  }
  if (s.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
  }
  if (s.device) alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
  s.tried = false;
  ++s.generation;
}
