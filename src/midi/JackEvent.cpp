#include "midi/JackEvent.h"

namespace {

// Timing clock, time code and active sensing are dropped, as the MIDI
// library's input filter drops them.
bool Dropped(unsigned char status) { return status == 0xF8 || status == 0xF1 || status == 0xFE; }

bool RealTime(unsigned char b) { return b >= 0xF8; }

}  // namespace

JackMessage MessageOfJackEvent(std::span<const unsigned char> event, bool& inSysex) {
  JackMessage message;
  unsigned char realTime = 0;  // the first real-time byte
  bool onlyRealTime = true;
  bool done = false;
  for (const unsigned char b : event) {
    if (RealTime(b)) {
      if (realTime == 0) realTime = b;
      continue;
    }
    onlyRealTime = false;
    if (done) continue;
    if (inSysex) {
      if (b < 0x80) continue;
      // F7 ends it; any other status byte ends it and begins what follows.
      inSysex = false;
      if (b == 0xF7) continue;
    }
    if (message.empty()) {
      if (b == 0xF0) {
        inSysex = true;
      } else if (b < 0x80 || b == 0xF7) {
        done = true;  // data without a status
      } else {
        message.bytes[message.size++] = b;
      }
      continue;
    }
    // A status byte among the data bytes, which a well-formed event never
    // has, ends the message, so that grading never takes one for a note or
    // a velocity.
    if (b >= 0x80) {
      done = true;
      continue;
    }
    message.bytes[message.size++] = b;
    done = message.size == 3;
  }
  if (onlyRealTime && realTime != 0) {
    message.bytes[0] = realTime;
    message.size = 1;
  }
  if (!message.empty() && Dropped(message[0])) return {};
  return message;
}
