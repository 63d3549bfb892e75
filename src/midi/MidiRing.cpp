/*
 * Each message goes into the JACK ring as one length byte followed by its bytes. PutMidiMessage
 * builds that record in a local array, copies it into the one or two free parts of the buffer and
 * advances the write position once. TakeMidiMessage peeks at the length byte and consumes the
 * record only when all of it can be read.
 */
#include "midi/MidiRing.h"

#include <algorithm>
#include <array>
#include <cstring>

bool PutMidiMessage(jack_ringbuffer_t* ring, const unsigned char* data, size_t size) {
  if (size == 0 || size > 255 || jack_ringbuffer_write_space(ring) < size + 1) return false;
  std::array<unsigned char, 256> message;
  message[0] = static_cast<unsigned char>(size);
  std::memcpy(message.data() + 1, data, size);
  // The free space may wrap around the buffer's end: two parts, one
  // advance.
  jack_ringbuffer_data_t parts[2];
  jack_ringbuffer_get_write_vector(ring, parts);
  const size_t first = std::min(parts[0].len, size + 1);
  std::memcpy(parts[0].buf, message.data(), first);
  if (first < size + 1) std::memcpy(parts[1].buf, message.data() + first, size + 1 - first);
  jack_ringbuffer_write_advance(ring, size + 1);
  return true;
}

bool TakeMidiMessage(jack_ringbuffer_t* ring, std::vector<unsigned char>& bytes) {
  bytes.clear();
  unsigned char n = 0;
  if (jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&n), 1) < 1) return false;
  // The writer never stores a zero length byte. A length of zero, or a message whose bytes are not
  // all there yet, leaves the ring as it is.
  if (n == 0 || jack_ringbuffer_read_space(ring) < n + 1u) return false;
  jack_ringbuffer_read_advance(ring, 1);
  bytes.resize(n);
  jack_ringbuffer_read(ring, reinterpret_cast<char*>(bytes.data()), n);
  return true;
}
