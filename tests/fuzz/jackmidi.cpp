// Raw events of a JACK MIDI port as the program takes them in: each event
// through MessageOfJackEvent into the input's ring, and from there, one
// poll at a time, into MidiMessageTyp for grading. Whatever the bytes, a
// message kept is a status byte with at most two data bytes, a status
// byte at an event's start always begins a message (an open
// system-exclusive message swallows no note), real-time bytes inside an
// event change nothing of its message, nothing is lost or torn in the ring
// while it has room, and the messages come out in order.
//
// An input is a list of steps: a byte n below 0x80 is an event of the n
// bytes after it; a byte from 0x80 up is one poll of the program, for the
// exercise (gradable notes only) when its bit 0x40 is set, else for any
// message. Whatever the ring still holds at the end is polled out.
#include <jack/ringbuffer.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "midi/JackEvent.h"
#include "midi/MIDI.h"
#include "midi/MidiRing.h"

namespace {

using Bytes = std::vector<unsigned char>;

const char* const kKeys = "Fuzz Keys:in";

struct Ring {
  jack_ringbuffer_t* ring = jack_ringbuffer_create(kMidiRingBytes);
  ~Ring() { jack_ringbuffer_free(ring); }
};

jack_ringbuffer_t* TheRing() {
  static Ring r;
  return r.ring;
}

// The program's input port, reading the ring as the JACK input does.
class RingPort : public MidiPort {
 public:
  int PortCount() override { return 1; }
  Text PortName(int index) override { return index == 0 ? Text(kKeys) : Text(); }
  void Open(const Text&, const Text&) override {}
  void Close() override {}
  void Send(const Bytes&) override {}
  bool Take(Bytes& bytes) override { return TakeMidiMessage(TheRing(), bytes); }
};

void Program() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  MIDI::CreateClient = [](MidiDirection direction, const Text&, Text& error) -> std::unique_ptr<MidiPort> {
    if (direction == MidiDirection::Out) {
      error = "no output in this test";
      return nullptr;
    }
    return std::make_unique<RingPort>();
  };
  MIDI::Uhr = [] { return 0; };
  MIDI::InAuf(kKeys);
  Require(MIDI::InStarted == MIDI::OPEN, "the input port opens");
}

// What the ring holds, oldest first, and the bytes that takes in it.
struct Queued {
  std::deque<Bytes> messages;
  size_t bytes = 0;
  void Push(const Bytes& m) {
    messages.push_back(m);
    bytes += m.size() + 1;
  }
  Bytes Pop() {
    Bytes m = std::move(messages.front());
    messages.pop_front();
    bytes -= m.size() + 1;
    return m;
  }
};

bool Gradable(const Bytes& m) { return m.size() == 3 && (m[0] >> 4) == 9 && m[2] > 1; }

// One poll: the oldest message (for the exercise the oldest gradable one,
// the others before it dropped) arrives as it was put, or none when none
// waits.
void Poll(bool forGrading, Queued& queued) {
  const size_t before = MIDI::InMessages.size();
  forGrading ? MIDI::ReceiveNote() : MIDI::Receive();
  bool expected = false;
  Bytes m;
  while (!expected && !queued.messages.empty()) {
    m = queued.Pop();
    expected = !forGrading || Gradable(m);
  }
  Require(MIDI::InMessages.size() == before + (expected ? 1 : 0), "a poll moves the message due, and only it");
  if (!expected) return;
  const MidiMessageTyp& got = *MIDI::InMessages.back();
  Require(got.Typ == m[0] >> 4 && got.Kanal == (m[0] & 15) && got.Note == (m.size() > 1 ? m[1] : 0) &&
              got.Volume == (m.size() > 2 ? m[2] : 0),
          "the message arrives as it was put");
  // Grading and the settings window's input test take these as MIDI data.
  Require(got.Note <= 127 && got.Volume <= 127, "note and velocity are MIDI data");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program();
  jack_ringbuffer_reset(TheRing());
  MIDI::InMessages.clear();
  bool inSysex = false;
  Queued queued;
  for (size_t at = 0; at < size;) {
    const uint8_t step = data[at++];
    if (step >= 0x80) {
      Poll(step & 0x40, queued);
      continue;
    }
    // The event in a buffer of its own size: a read past its end is caught.
    const size_t n = std::min<size_t>(step, size - at);
    const Bytes event(data + at, data + at + n);
    at += n;
    const bool inSysexBefore = inSysex;
    const auto message = MessageOfJackEvent(event, inSysex);
    // Real-time bytes may stand anywhere, even inside a note: taken out,
    // they change neither the event's message nor an open
    // system-exclusive message.
    Bytes withoutRealTime;
    std::copy_if(event.begin(), event.end(), std::back_inserter(withoutRealTime),
                 [](unsigned char b) { return b < 0xF8; });
    if (!withoutRealTime.empty()) {
      bool sysex = inSysexBefore;
      const auto plain = MessageOfJackEvent(withoutRealTime, sysex);
      Require(Bytes(plain.begin(), plain.end()) == Bytes(message.begin(), message.end()) && sysex == inSysex,
              "real-time bytes inside an event change nothing of its message");
    }
    const unsigned char first = withoutRealTime.empty() ? 0 : withoutRealTime[0];
    const bool statusFirst = first >= 0x80 && first < 0xF7 && first != 0xF0 && first != 0xF1;
    Require(!statusFirst || (!message.empty() && message[0] == first),
            "a status byte at an event's start begins its message");
    if (message.empty()) continue;
    // In the order they stand in the event.
    size_t found = 0;
    for (size_t k = 0; k < event.size() && found < message.size; ++k) found += event[k] == message[found];
    Require(message.size <= 3 && found == message.size, "a message is at most three bytes of its event");
    const unsigned char status = message[0];
    Require(status >= 0x80 && status != 0xF0 && status != 0xF7 && status != 0xF8 && status != 0xF1 &&
                status != 0xFE,
            "a message kept begins with a status byte that is kept");
    Require(std::all_of(message.begin() + 1, message.end(), [](unsigned char b) { return b < 0x80; }),
            "a message's data bytes are below 0x80");
    // A message is lost only when the ring has no room for it.
    const bool fits = queued.bytes + message.size + 1 < kMidiRingBytes;
    Require(PutMidiMessage(TheRing(), message.data(), message.size) == fits,
            "a message is put exactly when the ring has room");
    if (fits) queued.Push(Bytes(message.begin(), message.end()));
  }
  while (!queued.messages.empty()) Poll(false, queued);
  Poll(false, queued);  // and then nothing waits
  return 0;
}
