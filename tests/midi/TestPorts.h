// The tests' own MIDI ports, made with RtMidi on the service the program
// uses (ALSA, else JACK): a keyboard that plays into the program and a sink
// that hears what the program sends.
// A test program that makes them is built with tv_test(... MIDI_PORTS), so
// taking one away never races libjack's own thread.
#pragma once

#include <RtMidi.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

template <typename Client, typename... Args>
std::unique_ptr<Client> MakeClient(Args... args) {
  for (RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK}) {
    try {
      return std::make_unique<Client>(api, args...);
    } catch (const RtMidiError&) {
    }
  }
  return nullptr;
}

// Names of this process's own ports; other test programs may share the server.
inline std::string Own(const char* what) {
  return std::string("Tavrino Test ") + what + " " + std::to_string(getpid());
}

// A JACK server under load drops the events of a cycle its clients miss:
// an event may go missing, but nothing may be invented or come out of order.
inline bool IsSubsequence(const std::vector<Bytes>& part, const std::vector<Bytes>& whole) {
  size_t j = 0;
  for (const Bytes& m : part) {
    while (j < whole.size() && whole[j] != m) ++j;
    if (j++ == whole.size()) return false;
  }
  return true;
}

// How long a message may take through a loaded MIDI service before it
// counts as dropped and is sent again.
inline constexpr auto kDelivery = std::chrono::seconds(10);

// Everything the sink has received so far.
inline void Drain(RtMidiIn& sink, std::vector<Bytes>& got) {
  Bytes m;
  while (sink.getMessage(&m), !m.empty()) got.push_back(m);
}
