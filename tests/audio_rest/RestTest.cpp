// An output that rested plays what is started after it is woken to its end,
// however often it rested. (That a resting output costs
// nothing is measured by bench/desktop.sh.)
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/Output.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the source has played to its end; how long that took, or a
// negative time when it did not end within half a minute (the mix stood
// still).
double PlayedFor(ALuint source) {
  const auto start = Clock::now();
  ALint state = AL_PLAYING;
  while (state != AL_STOPPED) {
    if (Clock::now() - start > std::chrono::seconds(30)) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    alGetSourcei(source, AL_SOURCE_STATE, &state);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(RestTest, WhatStartsAfterARestPlaysToItsEnd) {
  ASSERT_TRUE(EnsureOutput());
  ALuint buffer = 0, source = 0;
  alGenBuffers(1, &buffer);
  std::vector<short> quarterSecond(44100 / 4, 1000);
  alBufferData(buffer, AL_FORMAT_MONO16, quarterSecond.data(), static_cast<ALsizei>(quarterSecond.size() * 2), 44100);
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  ASSERT_EQ(alGetError(), AL_NO_ERROR);

  const struct {
    const char* name;
    int rests, wakes;  // calls before the sound starts
  } cases[] = {{"never rested", 0, 1}, {"rested once", 1, 1}, {"rested and woken again and again", 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.rests; ++i) RestOutput(true);
    for (int i = 0; i < c.wakes; ++i) RestOutput(false);
    alSourcePlay(source);
    EXPECT_GE(PlayedFor(source), 0) << "the sound never ended: nothing was mixed";
    RestOutput(true);
  }
  alDeleteSources(1, &source);
  alDeleteBuffers(1, &buffer);
  CloseOutput();
}

}  // namespace
