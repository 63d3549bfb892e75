#include "midi/JackEvent.h"

std::span<const unsigned char> MessageOfJackEvent(std::span<const unsigned char> event, bool& inSysex) {
  size_t i = 0;
  if (!event.empty() && event[0] == 0xF0) {
    inSysex = true;
    i = 1;
  }
  if (inSysex) {
    for (; i < event.size(); ++i) {
      if (event[i] >= 0xF8) continue;  // real-time bytes may stand inside
      if (event[i] == 0xF7) {
        inSysex = false;
        ++i;
        break;
      }
      if (event[i] >= 0x80) {  // any other status byte ends it
        inSysex = false;
        break;
      }
    }
    if (inSysex) return {};
  }
  if (i >= event.size() || event[i] < 0x80 || event[i] == 0xF7) return {};
  const unsigned char status = event[i];
  // Timing clock, time code and active sensing are dropped, as the
  // library's input filter drops them.
  if (status == 0xF8 || status == 0xF1 || status == 0xFE) return {};
  // Its data bytes, at most two: a status byte among them, which a
  // well-formed event never has, ends the message, so that grading never
  // takes a status byte for a note or a velocity.
  size_t end = i + 1;
  while (end < event.size() && end < i + 3 && event[end] < 0x80) ++end;
  return event.subspan(i, end - i);
}
