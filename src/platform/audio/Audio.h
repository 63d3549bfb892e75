// Sounds and channels: a sound is decoded PCM ready to play, a channel one
// playing instance of it with its own volume. Any number of channels mix.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/Text.h"

struct SoundData;
struct ChannelData;
using Sound = std::shared_ptr<SoundData>;
using Channel = std::shared_ptr<ChannelData>;

// Decodes an Ogg Vorbis file (any stream URL, archive entries included).
// Null on failure. No flags are defined; pass 0.
Sound LoadSound(const Text& url, int flags = 0);
// LoadSound of every URL, decoded in parallel on worker threads (none of
// the program's code runs there); returns when all are loaded, in the
// order given, null where a load failed.
std::vector<Sound> LoadSounds(const std::vector<Text>& urls);
// A new paused channel playing the sound; null for a null sound.
Channel CueSound(const Sound& sound);
// Calls on a null or finished channel do nothing.
void SetChannelVolume(const Channel& channel, float volume);  // 0..1
void ResumeChannel(const Channel& channel);
// Lets the output rest while no channel plays: mixing silence costs
// processor time for as long as the program is open. Call it now and then;
// the next channel started wakes the output.
void SettleAudio();
// The output devices the settings window lists.
std::vector<Text> AudioDrivers();
// Stops every channel and closes the output device, so that everything
// played so far is written out; the next call opens it again. Sounds
// loaded before stay silent afterwards.
void CloseAudio();
