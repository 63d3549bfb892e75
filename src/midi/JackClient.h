// What the program's two JACK clients (the input and the output) share.
#pragma once

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include "midi/MidiPort.h"
#include "platform/text/Text.h"

// A client of a running server, never starting one; null with the reason
// in `error` when no server runs. Not yet active: it takes part in the
// server's cycles once activated.
jack_client_t* OpenJackClient(const Text& clientName, Text& error);

// A client with at most one port of its own and a queue of messages
// between the program and the server's thread. It lists the MIDI ports of
// every client on the server with `listedFlags` (JackPortIsOutput: the
// ports an input listens to; JackPortIsInput: the ports an output plays
// into).
class JackMidiClient : public MidiPort {
 public:
  int PortCount() override;
  Text PortName(int index) override;

 protected:
  JackMidiClient(jack_client_t* client, unsigned long listedFlags);
  // The client closed and the queue freed: a derived client closes its
  // port first, which takes it out of the server's cycles.
  ~JackMidiClient() override;

  jack_client_t* const client_;
  jack_ringbuffer_t* const puffer_;

 private:
  const unsigned long listedFlags_;
};
