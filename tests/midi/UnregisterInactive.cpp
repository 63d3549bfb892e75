// The tests' own MIDI ports (tests/midi/TestPorts.h) are RtMidi clients,
// and RtMidi takes its JACK port away from a client that is still active.
// libjack's notification thread walks the client's list of ports without
// a lock while it answers the server's latency notification (sent to every
// active client whenever the graph changes: a trainer connecting, a
// trainer ending), and jack_port_unregister erases from that list in the
// caller's thread: the notification thread can step onto the freed entry.
// A test program crashed so at its end.
//
// Linked into every test program with such ports, this definition comes
// before libjack's for every caller in the process, RtMidi included: the
// client is first taken out of the graph. The server sends its
// notifications and answers a deactivation one at a time, so once
// jack_deactivate has returned no notification is under way, and an
// inactive client is sent none. The program deactivates its own clients
// before it takes a port away; for it the extra call changes nothing.
#include <dlfcn.h>
#include <jack/jack.h>

extern "C" int jack_port_unregister(jack_client_t* client, jack_port_t* port) {
  using Unregister = int (*)(jack_client_t*, jack_port_t*);
  static const auto real = reinterpret_cast<Unregister>(dlsym(RTLD_NEXT, "jack_port_unregister"));
  jack_deactivate(client);
  return real(client, port);
}
