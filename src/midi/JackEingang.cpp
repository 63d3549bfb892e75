// MIDI input from a JACK server, read by the program itself: the MIDI
// library's JACK input takes every event after an unterminated
// system-exclusive message as part of it, and so swallows the notes that
// follow until some event ends with F7. Here each event goes through
// MessageOfJackEvent, where any status byte ends a system-exclusive
// message, as the MIDI standard has it.
//
// An active JACK client is woken on every cycle of the server, a hundred
// times a second or more, whether it has anything to do or not: the client
// takes part in the cycles only while its port is open.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <string>
#include <vector>

#include "midi/JackEvent.h"
#include "midi/JackClient.h"
#include "midi/MidiPort.h"
#include "midi/MidiRing.h"

namespace {

class JackEingang : public JackMidiClient {
 public:
  explicit JackEingang(jack_client_t* client) : JackMidiClient(client, JackPortIsOutput) {
    jack_set_process_callback(client_, &JackEingang::Verarbeite, this);
  }

  ~JackEingang() override { Close(); }

  void Open(const Text& portName, const Text& ownPortName) override {
    Close();
    jack_port_t* port = jack_port_register(client_, ownPortName.Utf8().c_str(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsInput, 0);
    if (!port) throw MidiPortError("JACK refused the port " + ownPortName.Utf8());
    port_.store(port);
    if (jack_activate(client_) != 0) {
      Close();
      throw MidiPortError("JACK did not let the client take part");
    }
    if (jack_connect(client_, portName.Utf8().c_str(), jack_port_name(port)) != 0) {
      Close();
      throw MidiPortError("JACK could not connect " + portName.Utf8());
    }
  }

  void Close() override {
    jack_port_t* port = port_.exchange(nullptr);
    if (!port) return;
    jack_deactivate(client_);
    jack_port_unregister(client_, port);
  }

  void Send(const std::vector<unsigned char>&) override { throw MidiPortError("an input sends nothing"); }

  bool Take(std::vector<unsigned char>& bytes) override { return TakeMidiMessage(puffer_, bytes); }

 private:
  // The JACK server's thread: each event is a message, perhaps preceded
  // by the end of a system-exclusive message, which is dropped.
  static int Verarbeite(jack_nframes_t frames, void* self) {
    auto* me = static_cast<JackEingang*>(self);
    jack_port_t* port = me->port_.load();
    if (!port) return 0;
    void* buffer = jack_port_get_buffer(port, frames);
    const uint32_t count = jack_midi_get_event_count(buffer);
    for (uint32_t k = 0; k < count; ++k) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, k) != 0) continue;
      me->Ereignis(event.buffer, event.size);
    }
    return 0;
  }

  void Ereignis(const unsigned char* data, size_t size) {
    const auto message = MessageOfJackEvent({data, size}, imSysex_);
    // When the queue is full the newest message is lost.
    if (!message.empty()) PutMidiMessage(puffer_, message.data(), message.size);
  }

  std::atomic<jack_port_t*> port_{nullptr};
  bool imSysex_ = false;  // the server's thread only
};

}  // namespace

std::unique_ptr<MidiPort> CreateJackMidiIn(const Text& clientName, Text& error) {
  jack_client_t* client = OpenJackClient(clientName, error);
  return client ? std::make_unique<JackEingang>(client) : nullptr;
}
