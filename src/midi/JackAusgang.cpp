// MIDI output to a JACK server, written by the program itself. An active
// JACK client is woken on every cycle of the server, a hundred times a
// second or more, whether it has anything to do or not, and the MIDI
// library's JACK output is active from the moment it is made. This client
// takes part in the cycles only while its port is open: a learner who
// hears the piano samples, and so never opens the MIDI output, pays
// nothing for it.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "midi/JackClient.h"
#include "midi/MidiPort.h"
#include "midi/MidiRing.h"

namespace {

class JackAusgang : public JackMidiClient {
 public:
  explicit JackAusgang(jack_client_t* client) : JackMidiClient(client, JackPortIsInput) {
    nachricht_.reserve(256);  // the server's thread never allocates
    jack_set_process_callback(client_, &JackAusgang::Verarbeite, this);
  }

  ~JackAusgang() override { Close(); }

  // Returns once the connection is in effect, so that a message sent right
  // after it (the instrument's program change) is not lost.
  void Open(const Text& portName, const Text& ownPortName) override {
    Close();
    jack_port_t* port = jack_port_register(client_, ownPortName.Utf8().c_str(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsOutput, 0);
    if (!port) throw MidiPortError("JACK refused the port " + ownPortName.Utf8());
    if (jack_activate(client_) != 0) {
      Abbauen(port);
      throw MidiPortError("JACK did not let the client take part");
    }
    if (jack_connect(client_, jack_port_name(port), portName.Utf8().c_str()) != 0) {
      Abbauen(port);
      throw MidiPortError("JACK could not connect " + portName.Utf8());
    }
    port_.store(port);
    WarteZweiZyklen();
  }

  // What was sent before leaves first: the notes-off sent before a port
  // is changed, and those sent at exit.
  void Close() override {
    jack_port_t* port = port_.load();
    if (!port) return;
    WarteZweiZyklen();
    port_.store(nullptr);
    Abbauen(port);
  }

  // Sent with the next cycle of the server. When the queue is full the
  // newest message is lost; without an open port nothing is sent.
  void Send(const std::vector<unsigned char>& bytes) override {
    if (port_.load()) PutMidiMessage(puffer_, bytes.data(), bytes.size());
  }

  bool Take(std::vector<unsigned char>&) override { throw MidiPortError("an output takes nothing"); }

 private:
  // Out of the server's cycles, and the port and whatever still waits
  // (after a server that stalled) gone.
  void Abbauen(jack_port_t* port) {
    jack_deactivate(client_);
    jack_port_unregister(client_, port);
    jack_ringbuffer_reset(puffer_);
  }

  // The server's thread: every waiting message goes out at the start of
  // the cycle, in the order sent.
  static int Verarbeite(jack_nframes_t frames, void* self) {
    auto* me = static_cast<JackAusgang*>(self);
    if (jack_port_t* port = me->port_.load()) {
      void* buffer = jack_port_get_buffer(port, frames);
      jack_midi_clear_buffer(buffer);
      while (TakeMidiMessage(me->puffer_, me->nachricht_))
        jack_midi_event_write(buffer, 0, me->nachricht_.data(), me->nachricht_.size());
    }
    me->zyklen_.fetch_add(1);
    return 0;
  }

  // Until the process callback has run twice: the cycle under way when
  // this is called, and one that began after it. A server that stalls is
  // waited for a second at most.
  void WarteZweiZyklen() {
    const unsigned start = zyklen_.load();
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (zyklen_.load() - start < 2 && std::chrono::steady_clock::now() < ende)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::vector<unsigned char> nachricht_;  // the server's thread only
  std::atomic<jack_port_t*> port_{nullptr};
  std::atomic<unsigned> zyklen_{0};
};

}  // namespace

std::unique_ptr<MidiPort> CreateJackMidiOut(const Text& clientName, Text& error) {
  jack_client_t* client = OpenJackClient(clientName, error);
  return client ? std::make_unique<JackAusgang>(client) : nullptr;
}
