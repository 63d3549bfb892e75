// What the program's two JACK clients (the input and the output) share.
#pragma once

#include <jack/jack.h>

#include <string>
#include <vector>

#include "platform/text/Text.h"

// A client of a running server, never starting one; null with the reason
// in `error` when no server runs. Not yet active: it takes part in the
// server's cycles once activated.
jack_client_t* OpenJackClient(const Text& clientName, Text& error);

// The MIDI ports of every client on the server with these flags
// (JackPortIsOutput: the ports an input listens to; JackPortIsInput: the
// ports an output plays into).
std::vector<std::string> JackMidiPorts(jack_client_t* client, unsigned long flags);
