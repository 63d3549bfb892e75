#include "midi/JackEvent.h"

#include <algorithm>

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
  return event.subspan(i, std::min<size_t>(event.size() - i, 3));
}
