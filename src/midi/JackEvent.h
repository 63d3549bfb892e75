// What the input queue keeps of one raw event of a JACK MIDI port. JACK
// hands each message as one event, but a system-exclusive message may come
// in several, and a client may leave one unterminated: any status byte
// ends a system-exclusive message, as the MIDI standard has it, so that
// the notes after it are never swallowed.
#pragma once

#include <cstddef>
#include <span>

// The message of the event: its status byte and the data bytes after it,
// at most two, up to the next status byte; empty when it brings none to
// keep (the rest of a system-exclusive message, a timing clock, time code
// or active sensing, data bytes without a status). inSysex carries an open
// system-exclusive message from one event to the next; real-time bytes
// may stand inside it.
std::span<const unsigned char> MessageOfJackEvent(std::span<const unsigned char> event, bool& inSysex);
