// The queue of received MIDI messages between the JACK server's thread and
// the program's poll: whole messages only, whenever the reader comes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "midi/MidiRing.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Ring {
  explicit Ring(size_t size) : ring(jack_ringbuffer_create(size)) {}
  ~Ring() { jack_ringbuffer_free(ring); }
  jack_ringbuffer_t* ring;
};

// The writer stopped after any of its first steps, as a writer of the
// length byte and then the bytes would be when the reader comes: the
// reader takes nothing, and the whole message once the rest is there.
TEST(MidiRing, AReaderBetweenTheWritersStepsTakesNothingUntilTheMessageIsWhole) {
  const Bytes note = {0x90, 60, 100};
  for (size_t written = 1; written <= note.size(); ++written) {
    SCOPED_TRACE(written);
    Ring r(16);
    Bytes message = {static_cast<unsigned char>(note.size())};
    message.insert(message.end(), note.begin(), note.end());
    jack_ringbuffer_write(r.ring, reinterpret_cast<const char*>(message.data()), written);
    Bytes got = {1, 2};
    EXPECT_FALSE(TakeMidiMessage(r.ring, got));
    EXPECT_TRUE(got.empty());
    jack_ringbuffer_write(r.ring, reinterpret_cast<const char*>(message.data()) + written, message.size() - written);
    ASSERT_TRUE(TakeMidiMessage(r.ring, got));
    EXPECT_EQ(got, note);
    EXPECT_FALSE(TakeMidiMessage(r.ring, got));
  }
}

TEST(MidiRing, MessagesComeOutWholeAndInOrderAcrossTheBuffersEnd) {
  Ring r(16);  // 15 usable bytes: the messages wrap around its end
  for (int round = 0; round < 40; ++round) {
    const Bytes a = {0x90, static_cast<unsigned char>(round), 64}, b = {0xC0, 5}, c = {0xFA};
    ASSERT_TRUE(PutMidiMessage(r.ring, a.data(), a.size()));
    ASSERT_TRUE(PutMidiMessage(r.ring, b.data(), b.size()));
    ASSERT_TRUE(PutMidiMessage(r.ring, c.data(), c.size()));
    Bytes got;
    ASSERT_TRUE(TakeMidiMessage(r.ring, got));
    EXPECT_EQ(got, a);
    ASSERT_TRUE(TakeMidiMessage(r.ring, got));
    EXPECT_EQ(got, b);
    ASSERT_TRUE(TakeMidiMessage(r.ring, got));
    EXPECT_EQ(got, c);
    EXPECT_FALSE(TakeMidiMessage(r.ring, got));
  }
}

TEST(MidiRing, AFullRingTakesNoPartOfAMessage) {
  Ring r(8);  // 7 usable bytes
  const Bytes note = {0x90, 60, 100}, lang = {0xF2, 1, 2, 3};
  ASSERT_TRUE(PutMidiMessage(r.ring, note.data(), note.size()));
  EXPECT_FALSE(PutMidiMessage(r.ring, lang.data(), lang.size())) << "4 bytes and their length need 5 of the 3 left";
  EXPECT_EQ(jack_ringbuffer_read_space(r.ring), 4u);
  EXPECT_FALSE(PutMidiMessage(r.ring, note.data(), 0));
  Bytes got;
  ASSERT_TRUE(TakeMidiMessage(r.ring, got));
  EXPECT_EQ(got, note);
  EXPECT_FALSE(TakeMidiMessage(r.ring, got));
}

// A writer thread and a reader at full speed, through a small ring that
// wraps thousands of times: every message arrives whole, in order.
TEST(MidiRing, AWriterAndAReaderAtOnceNeverTearAMessage) {
  Ring r(32);
  constexpr int kMessages = 200000;
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; i < kMessages; ++i) {
      const Bytes m = {static_cast<unsigned char>(0x80 | (i % 16)), static_cast<unsigned char>(i & 0x7F),
                       static_cast<unsigned char>((i >> 7) & 0x7F)};
      const size_t size = 1 + i % 3;
      while (!PutMidiMessage(r.ring, m.data(), size)) {
        if (stop) return;  // the reader gave up
        std::this_thread::yield();
      }
    }
  });
  int next = 0;
  bool torn = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  Bytes got;
  while (next < kMessages && !torn && std::chrono::steady_clock::now() < deadline) {
    if (!TakeMidiMessage(r.ring, got)) continue;
    const Bytes m = {static_cast<unsigned char>(0x80 | (next % 16)), static_cast<unsigned char>(next & 0x7F),
                     static_cast<unsigned char>((next >> 7) & 0x7F)};
    torn = got != Bytes(m.begin(), m.begin() + 1 + next % 3);
    ++next;
  }
  stop = true;
  writer.join();
  EXPECT_FALSE(torn) << "message " << next - 1;
  EXPECT_EQ(next, kMessages);
}

}  // namespace
