// Decoding Ogg Vorbis from a stream into 16-bit PCM. Touches no OpenAL
// state, so it may run on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/stream/Stream.h"

struct Pcm {
  std::vector<int16_t> samples;  // interleaved
  int channels = 0;              // 1 or 2
  int rate = 0;
};

// Nullopt when the stream is no Ogg Vorbis stream or its layout is not
// mono or stereo.
std::optional<Pcm> DecodeVorbis(const StreamRef& stream);
