#include "platform/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/audio/Decode.h"
#include "platform/audio/Output.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"

struct SoundData {
  ALuint buffer = 0;
  unsigned generation = 0;
  ~SoundData() {
    if (buffer && generation == OutputGeneration()) alDeleteBuffers(1, &buffer);
  }
};

struct ChannelData {
  ALuint source = 0;
  unsigned generation = 0;
  bool started = false;
  Sound sound;  // kept while the channel exists, so its data stays valid
  bool Live() const { return source && generation == OutputGeneration(); }
  ~ChannelData() {
    if (!Live()) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
  }
};

namespace {
// Started channels, held until they finish, so that a sample plays to its
// end after the program has let go of its channel.
std::vector<Channel>& Playing() {
  static auto* playing = new std::vector<Channel>;
  return *playing;
}

ALint SourceState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// Lets go of the channels that have played to their end; their sources
// are freed when the program holds them no longer either.
void ReleaseFinished() {
  auto& playing = Playing();
  std::erase_if(playing, [](const Channel& c) { return !c->Live() || SourceState(c->source) == AL_STOPPED; });
}

Sound MakeSound(const Pcm& pcm) {
  if (!EnsureOutput()) return nullptr;
  alGetError();
  auto sound = std::make_shared<SoundData>();
  alGenBuffers(1, &sound->buffer);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  sound->generation = OutputGeneration();
  ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(sound->buffer, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * 2), pcm.rate);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return sound;
}
}  // namespace

Sound LoadSound(const Text& url, int /*flags*/) {
  std::optional<Pcm> pcm = DecodeVorbis(ReadFile(url));
  if (!pcm) {
    Print("LoadSound: cannot decode " + url);
    return nullptr;
  }
  return MakeSound(*pcm);
}

std::vector<Sound> LoadSounds(const std::vector<Text>& urls) {
  // Streams are opened here, one thread at a time; only decoding runs on
  // the workers, each over a stream of its own.
  std::vector<StreamRef> streams;
  for (const Text& url : urls) streams.push_back(ReadFile(url));
  std::vector<std::optional<Pcm>> decoded(urls.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < streams.size(); i = next++) decoded[i] = DecodeVorbis(streams[i]);
  };
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();

  std::vector<Sound> sounds;
  for (size_t i = 0; i < urls.size(); ++i) {
    if (!decoded[i]) Print("LoadSound: cannot decode " + urls[i]);
    sounds.push_back(decoded[i] ? MakeSound(*decoded[i]) : nullptr);
  }
  return sounds;
}

Channel CueSound(const Sound& sound) {
  if (!sound || sound->generation != OutputGeneration() || !EnsureOutput()) return nullptr;
  ReleaseFinished();
  alGetError();
  auto channel = std::make_shared<ChannelData>();
  alGenSources(1, &channel->source);
  if (alGetError() != AL_NO_ERROR) {
    channel->source = 0;
    Print("CueSound: no free audio channel");
    return nullptr;
  }
  channel->generation = OutputGeneration();
  channel->sound = sound;
  alSourcei(channel->source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(sound->buffer));
  return channel;  // a source not yet played waits, as a paused one does
}

void SetChannelVolume(const Channel& channel, float volume) {
  if (!channel || !channel->Live()) return;
  alSourcef(channel->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void ResumeChannel(const Channel& channel) {
  // Nothing pauses a started channel, so a started one is playing or
  // finished: either way it must not start again.
  if (!channel || !channel->Live() || channel->started) return;
  RestOutput(false);
  alSourcePlay(channel->source);
  channel->started = true;
  Playing().push_back(channel);
}

void SettleAudio() {
  ReleaseFinished();
  if (Playing().empty()) RestOutput(true);
}

std::vector<Text> AudioDrivers() {
  bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
  const ALCchar* list = alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
  std::vector<Text> names;
  for (const ALCchar* p = list; p && *p; p += std::char_traits<char>::length(p) + 1) names.emplace_back(p);
  return names;
}

void CloseAudio() {
  Playing().clear();
  CloseOutput();
}
