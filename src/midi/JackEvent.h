// What the input queue keeps of one raw event of a JACK MIDI port. JACK
// hands each message as one event, but a system-exclusive message may come
// in several, and a client may leave one unterminated: any status byte
// ends a system-exclusive message, as the MIDI standard has it, so that
// the notes after it are never swallowed. Real-time bytes (F8 to FF) may
// stand anywhere, even between the bytes of a note: they are taken out and
// the message around them is kept.
#pragma once

#include <array>
#include <cstddef>
#include <span>

// A status byte and at most two data bytes.
struct JackMessage {
  std::array<unsigned char, 3> bytes{};
  size_t size = 0;

  bool empty() const { return size == 0; }
  const unsigned char* data() const { return bytes.data(); }
  const unsigned char* begin() const { return bytes.data(); }
  const unsigned char* end() const { return bytes.data() + size; }
  unsigned char operator[](size_t i) const { return bytes[i]; }
};

// The message of the event: its first status byte and the data bytes after
// it, at most two, up to the next status byte, with real-time bytes taken
// out; an event of real-time bytes alone gives the first of them. Empty
// when it brings none to keep (the rest of a system-exclusive message, a
// timing clock, time code or active sensing, data bytes without a status).
// inSysex carries an open system-exclusive message from one event to the
// next.
JackMessage MessageOfJackEvent(std::span<const unsigned char> event, bool& inSysex);
