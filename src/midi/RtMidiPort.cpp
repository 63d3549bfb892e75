// The one file that talks to RtMidi.
#include <RtMidi.h>

#include "midi/MidiPort.h"

namespace {

// RtMidi keeps at most this many unread input messages.
constexpr unsigned kInputQueueLimit = 100;
constexpr int kOpenAttempts = 3;

class RtMidiPort : public MidiPort {
 public:
  RtMidiPort(std::unique_ptr<RtMidiOut> out, std::unique_ptr<RtMidiIn> in)
      : out_(std::move(out)), in_(std::move(in)) {}

  int PortCount() override {
    try {
      return static_cast<int>(Api().getPortCount());
    } catch (const RtMidiError&) {
      return 0;
    }
  }

  Text PortName(int index) override {
    try {
      return Text(Api().getPortName(static_cast<unsigned>(index)));
    } catch (const RtMidiError&) {
      return Text();
    }
  }

  // RtMidi opens by index, and the system's list may change at any moment
  // (other programs come and go): the index is looked up right before
  // opening and checked right after, so that no other port is taken.
  void Open(const Text& portName, const Text& ownPortName) override {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
      const int index = IndexOf(portName);
      if (index < 0) continue;
      try {
        Api().openPort(static_cast<unsigned>(index), ownPortName.Utf8());
        if (in_) in_->ignoreTypes(true, true, true);
      } catch (const RtMidiError& e) {
        throw MidiPortError(e.getMessage());
      }
      // RtMidi reports some failures only as warnings on stderr.
      if (!Api().isPortOpen()) throw MidiPortError(portName.Utf8() + " did not open");
      if (PortName(index) == portName) return;
      Api().closePort();
    }
    throw MidiPortError("no port " + portName.Utf8() + " stayed in the list long enough to open it");
  }

  void Close() override { Api().closePort(); }

  void Send(const std::vector<unsigned char>& bytes) override {
    try {
      out_->sendMessage(&bytes);
    } catch (const RtMidiError& e) {
      throw MidiPortError(e.getMessage());
    }
  }

  bool Take(std::vector<unsigned char>& bytes) override {
    try {
      in_->getMessage(&bytes);
    } catch (const RtMidiError& e) {
      throw MidiPortError(e.getMessage());
    }
    return !bytes.empty();
  }

 private:
  int IndexOf(const Text& portName) {
    for (int i = 0, n = PortCount(); i < n; ++i)
      if (PortName(i) == portName) return i;
    return -1;
  }

  RtMidi& Api() { return out_ ? static_cast<RtMidi&>(*out_) : static_cast<RtMidi&>(*in_); }

  std::unique_ptr<RtMidiOut> out_;
  std::unique_ptr<RtMidiIn> in_;
};

}  // namespace

std::unique_ptr<MidiPort> CreateMidiClient(MidiDirection direction, const Text& clientName,
                                           Text& error) {
  for (RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK}) {
    // The library's JACK input would let an unterminated system-exclusive
    // message swallow the notes after it, and its JACK output would take
    // part in every cycle of the server even while no port is open: the
    // program speaks to JACK itself.
    if (api == RtMidi::UNIX_JACK)
      return direction == MidiDirection::In ? CreateJackMidiIn(clientName, error) : CreateJackMidiOut(clientName, error);
    try {
      if (direction == MidiDirection::Out)
        return std::make_unique<RtMidiPort>(std::make_unique<RtMidiOut>(api, clientName.Utf8()), nullptr);
      return std::make_unique<RtMidiPort>(
          nullptr, std::make_unique<RtMidiIn>(api, clientName.Utf8(), kInputQueueLimit));
    } catch (const RtMidiError& e) {
      error = Text(e.getMessage());
    }
  }
  return nullptr;
}
