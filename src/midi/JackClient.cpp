/*
 * Opens JACK clients that never start a server, and lists the MIDI ports of other clients for the
 * input and output classes. Each PortCount and PortName call asks the server afresh, so an index
 * refers to the list as it stood at that call.
 */
#include "midi/JackClient.h"

#include <jack/midiport.h>

#include <string>
#include <vector>

#include "midi/MidiRing.h"

jack_client_t* OpenJackClient(const Text& clientName, Text& error) {
  jack_status_t status;
  jack_client_t* client = jack_client_open(clientName.Utf8().c_str(), JackNoStartServer, &status);
  if (!client) error = "no JACK server";
  return client;
}

namespace {

// jack_get_ports gives a null-terminated array, or null when nothing matches; null leaves the list
// empty.
std::vector<std::string> JackMidiPorts(jack_client_t* client, unsigned long flags) {
  std::vector<std::string> names;
  const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  for (const char** p = ports; p && *p; ++p) names.emplace_back(*p);
  if (ports) jack_free(ports);
  return names;
}

}  // namespace

JackMidiClient::JackMidiClient(jack_client_t* client, unsigned long listedFlags)
    : client_(client), puffer_(jack_ringbuffer_create(kMidiRingBytes)), listedFlags_(listedFlags) {}

// The client is closed before the queue is freed, so the server's thread no longer writes into it.
JackMidiClient::~JackMidiClient() {
  jack_client_close(client_);
  jack_ringbuffer_free(puffer_);
}

int JackMidiClient::PortCount() { return static_cast<int>(JackMidiPorts(client_, listedFlags_).size()); }

Text JackMidiClient::PortName(int index) {
  const auto names = JackMidiPorts(client_, listedFlags_);
  // An index outside the list gives an empty Text.
  return index >= 0 && index < static_cast<int>(names.size()) ? Text(names[index]) : Text();
}
