// The queue of received MIDI messages between the JACK server's thread
// (the one writer) and the program's poll (the one reader), kept in JACK's
// lock-free ring buffer as each message's length byte and its bytes.
//
// Neither side ever meets part of a message: the writer copies the length
// and the bytes first and makes them visible with one advance of the write
// position, and the reader takes a message only when its length and all
// its bytes are there. A reader that comes between the writer's steps finds
// nothing yet, never a short message.
#pragma once

#include <jack/ringbuffer.h>

#include <cstddef>
#include <vector>

// The size of the JACK input's ring: as many waiting messages as the MIDI
// library's own queue holds (100), each stored as its length and at most
// three bytes.
inline constexpr size_t kMidiRingBytes = 512;

// Puts a message of 1 to 255 bytes in one piece; false, with nothing put,
// when it is empty, too long or does not fit whole (the ring is full).
bool PutMidiMessage(jack_ringbuffer_t* ring, const unsigned char* data, size_t size);
// Takes the oldest whole message; false when none is whole yet.
bool TakeMidiMessage(jack_ringbuffer_t* ring, std::vector<unsigned char>& bytes);
