#include "midi/JackClient.h"

#include <jack/midiport.h>

jack_client_t* OpenJackClient(const Text& clientName, Text& error) {
  jack_status_t status;
  jack_client_t* client = jack_client_open(clientName.Utf8().c_str(), JackNoStartServer, &status);
  if (!client) error = "no JACK server";
  return client;
}

std::vector<std::string> JackMidiPorts(jack_client_t* client, unsigned long flags) {
  std::vector<std::string> names;
  const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  for (const char** p = ports; p && *p; ++p) names.emplace_back(*p);
  if (ports) jack_free(ports);
  return names;
}
