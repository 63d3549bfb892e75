// The MIDI library seen from the program: one client of one direction that
// lists the system's ports, opens one of them, and sends or takes raw
// messages. Tests put a fake of their own in its place.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/text/Text.h"

// Raised by Open, Send and Take; what() is the library's own text.
class MidiPortError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MidiDirection { Out, In };

class MidiPort {
 public:
  virtual ~MidiPort() = default;
  virtual int PortCount() = 0;
  virtual Text PortName(int index) = 0;
  // Connects this client to the port of that name, under our own port
  // name. An input drops system-exclusive, timing-clock and active-sensing
  // messages.
  virtual void Open(const Text& portName, const Text& ownPortName) = 0;
  virtual void Close() = 0;
  virtual void Send(const std::vector<unsigned char>& bytes) = 0;
  // The oldest waiting message; false when none waits.
  virtual bool Take(std::vector<unsigned char>& bytes) = 0;
};

// A client of the system's MIDI service (ALSA, else JACK); null when no
// service answers, with the reason in `error`.
std::unique_ptr<MidiPort> CreateMidiClient(MidiDirection direction, const Text& clientName,
                                           Text& error);
// An input or an output client of the JACK server, read and written by the
// program itself (for the input, any status byte ends a system-exclusive
// message); null when no server runs.
std::unique_ptr<MidiPort> CreateJackMidiIn(const Text& clientName, Text& error);
std::unique_ptr<MidiPort> CreateJackMidiOut(const Text& clientName, Text& error);
