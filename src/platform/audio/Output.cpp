#include "platform/audio/Output.h"

#include <AL/alext.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sys/Console.h"

namespace {
constexpr ALCint kNullRate = 44100;
// Mono sources the context offers: room for every note of a fast passage
// to ring on while the samples fade. A sample lasts 2.3 seconds, so these
// carry more than a hundred notes a second; each source the context offers
// takes some kilobytes of the mixer's memory, sounding or not.
constexpr ALCint kMonoSources = 256;
constexpr ALCint kStereoSources = 16;

struct OutputState {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool tried = false;
  unsigned generation = 1;
  bool resting = false;
  // The null output's renderer, and its rest.
  std::thread renderer;
  std::atomic<bool> stop{false};
  std::mutex restLock;
  std::condition_variable restChanged;
  bool rendererRests = false;
};

OutputState& State() {
  static OutputState* state = new OutputState;  // outlives static destruction
  return *state;
}

// Mixes the loopback device at real-time pace and drops the result; while
// the output rests it waits.
void RenderNull(ALCdevice* device, OutputState* s) {
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
  constexpr int kFrames = kNullRate / 100;  // 10 ms
  std::vector<short> scratch(kFrames * 2);
  auto next = std::chrono::steady_clock::now();
  while (!s->stop.load()) {
    {
      std::unique_lock<std::mutex> lock(s->restLock);
      if (s->rendererRests) {
        s->restChanged.wait(lock, [s] { return !s->rendererRests || s->stop.load(); });
        next = std::chrono::steady_clock::now();
      }
    }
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
  s.rendererRests = false;
  s.renderer = std::thread(RenderNull, s.device, &s);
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
    {
      std::lock_guard<std::mutex> lock(s.restLock);
      s.stop = true;
    }
    s.restChanged.notify_all();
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
  s.resting = false;
  ++s.generation;
}

void RestOutput(bool rest) {
  OutputState& s = State();
  if (!s.context || s.resting == rest) return;
  s.resting = rest;
  if (s.renderer.joinable()) {
    {
      std::lock_guard<std::mutex> lock(s.restLock);
      s.rendererRests = rest;
    }
    s.restChanged.notify_all();
    return;
  }
  if (!alcIsExtensionPresent(s.device, "ALC_SOFT_pause_device")) return;
  // The library's wave-file writer cannot rest: started again, it writes
  // over the head of its file. It is chosen as the first of the drivers
  // named in the library's setting (the device's name does not tell it).
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (drivers && std::string_view(drivers).substr(0, std::string_view(drivers).find(',')) == "wave") return;
  const char* function = rest ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
  if (auto change = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(s.device, function))) change(s.device);
}
