// What the JACK input keeps of raw events, one stream of events per case:
// system-exclusive messages whole, chunked or left open, real-time bytes
// alone and inside other messages, and events that are no well-formed
// message.
#include <gtest/gtest.h>

#include <vector>

#include "midi/JackEvent.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Each case feeds its events in order through MessageOfJackEvent with one shared flag, so a
// system-exclusive message begun in one event is still open in the next. The kept messages must
// match exactly, in order.
TEST(JackEvent, EachEventGivesItsMessageOrNone) {
  // "what" names the case in a failure, "events" holds raw JACK event bytes, "kept" holds the
  // messages expected back.
  struct Case {
    const char* what;
    std::vector<Bytes> events;
    std::vector<Bytes> kept;
  } cases[] = {
      {"notes, a controller and a program change", {{0x90, 60, 100}, {0xB0, 64, 127}, {0xC0, 5}, {0x80, 60, 0}},
       {{0x90, 60, 100}, {0xB0, 64, 127}, {0xC0, 5}, {0x80, 60, 0}}},
      {"a whole system-exclusive message between notes",
       {{0x90, 64, 80}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, {0x90, 65, 81}}, {{0x90, 64, 80}, {0x90, 65, 81}}},
      {"one in chunks, a note after the last", {{0xF0, 0x43, 0x10}, {0x4C, 0x00}, {0x00, 0x7E, 0xF7}, {0x90, 60, 1}},
       {{0x90, 60, 1}}},
      {"one left open ends at the next status byte", {{0xF0, 0x43, 0x10, 0x4C}, {0x90, 60, 100}, {0x10, 0x20}},
       {{0x90, 60, 100}}},
      {"a note in the same event right after an open one", {{0xF0, 0x41, 0x10, 0x90, 67, 70}}, {{0x90, 67, 70}}},
      {"real-time bytes inside one keep it open", {{0xF0, 0x43, 0xF8}, {0xFE, 0x10, 0xFA}, {0x4C, 0xF7, 0xC0, 3}},
       {{0xC0, 3}}},
      {"clock, time code and active sensing are dropped, start and stop kept",
       {{0xF8}, {0xF1, 0x21}, {0xFE}, {0xFA}, {0xFC}}, {{0xFA}, {0xFC}}},
      {"data bytes without a status, and a lone end of one", {{60, 100}, {0xF7}, {0xF7, 0x40}}, {}},
      {"a short message stays short", {{0x90}, {0x90, 60}, {0xE0, 0x10}}, {{0x90}, {0x90, 60}, {0xE0, 0x10}}},
      {"a message takes at most two data bytes", {{0x90, 60, 100, 62, 100}}, {{0x90, 60, 100}}},
      {"a status byte among the data bytes ends the message", {{0xC0, 0x82}, {0x90, 0x80, 60, 0}, {0x90, 60, 0xF7, 1}},
       {{0xC0}, {0x90}, {0x90, 60}}},
      {"a real-time byte inside, before or after a note is taken out and the note kept",
       {{0x90, 0x3C, 0xF8, 0x64}, {0x90, 0xF8, 0x3C, 0x64}, {0xF8, 0x90, 0x3C, 0x64}, {0x80, 0x3C, 0x40, 0xFE},
        {0xFA, 0xB0, 0xFF, 7, 0xFC, 100}},
       {{0x90, 0x3C, 0x64}, {0x90, 0x3C, 0x64}, {0x90, 0x3C, 0x64}, {0x80, 0x3C, 0x40}, {0xB0, 7, 100}}},
      {"a second system-exclusive message in one event is no message", {{0xF0, 1, 0xF7, 0xF0, 2}, {0xF7, 0x90, 60, 70}},
       {{0x90, 60, 70}}},
  };
  for (const Case& c : cases) {
    // The flag starts false for every case, so an open system-exclusive message never carries over
    // into the next case.
    bool inSysex = false;
    std::vector<Bytes> kept;
    for (const Bytes& event : c.events) {
      // The call reads one event, updates inSysex as a system-exclusive message opens or ends, and
      // returns the event's message bytes, or none when the event yields no message.
      const auto message = MessageOfJackEvent(event, inSysex);
      // Only non-empty results are kept, so events that give no message, such as a lone clock
      // byte, leave nothing in kept.
      if (!message.empty()) kept.emplace_back(message.begin(), message.end());
    }
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

}  // namespace
