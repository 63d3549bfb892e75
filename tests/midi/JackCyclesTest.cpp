// The program's MIDI clients and the cycles of the JACK server: a client
// that takes part is woken on every cycle, a hundred times a second or
// more, whatever it has to do. The program's input and output take part
// only while their port is open, so that a learner who hears the piano
// samples pays for the keyboard's input alone, and one without a keyboard
// pays nothing.
#include <jack/jack.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "MidiFixture.h"
#include "WaitUntil.h"
#include "midi/TestPorts.h"

namespace {

const char* const kServerHint = " (is the JACK server of tests/run-all.sh running?)";

// The threads of this process and how often each has gone to sleep.
std::map<std::string, long> Sleeps() {
  std::map<std::string, long> sleeps;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sleeps[task.path().filename()] = std::stol(line.substr(24));
  }
  return sleeps;
}

// A client of the test's own that counts the server's cycles.
class CycleCounter {
 public:
  CycleCounter() : client_(jack_client_open(Own("Cycles").c_str(), JackNoStartServer, nullptr)) {
    if (!client_) return;
    jack_set_process_callback(
        client_, [](jack_nframes_t, void* self) { return static_cast<CycleCounter*>(self)->cycles_++, 0; }, this);
    jack_activate(client_);
  }
  ~CycleCounter() {
    if (client_) jack_client_close(client_);
  }
  bool Running() const { return client_ != nullptr; }
  unsigned Cycles() const { return cycles_.load(); }

 private:
  jack_client_t* client_;
  std::atomic<unsigned> cycles_{0};
};

class JackCycles : public RealServiceTest {
 protected:
  // How many of the threads that were not there before (the program's
  // clients') the server woke on at least half of 40 cycles.
  int WokenByTheCycles(const std::map<std::string, long>& before, const CycleCounter& counter) {
    const std::map<std::string, long> start = Sleeps();
    const unsigned from = counter.Cycles();
    EXPECT_TRUE(tests::WaitUntil([&] { return counter.Cycles() - from >= 40; })) << "the server stands still";
    int woken = 0;
    for (const auto& [thread, sleeps] : Sleeps()) {
      if (before.count(thread)) continue;
      const auto at = start.find(thread);
      if (sleeps - (at == start.end() ? 0 : at->second) >= 20) ++woken;
    }
    return woken;
  }
};

TEST_F(JackCycles, AClientTakesPartInTheServersCyclesOnlyWhileItsPortIsOpen) {
  CycleCounter counter;
  ASSERT_TRUE(counter.Running()) << kServerHint;
  auto keyboard = MakeClient<RtMidiOut>(Own("Keyboard"));
  auto sink = MakeClient<RtMidiIn>(Own("Sink"), 100u);
  ASSERT_TRUE(keyboard && sink);
  keyboard->openVirtualPort("keys");
  sink->openVirtualPort("sink");
  const std::map<std::string, long> before = Sleeps();

  MIDI::StartUp();
  ASSERT_EQ(MIDI::InStarted, MIDI::PORTS) << kServerHint;
  ASSERT_EQ(MIDI::OutStarted, MIDI::PORTS) << kServerHint;
  EXPECT_EQ(WokenByTheCycles(before, counter), 0) << "both clients made, no port open";

  Setting("MidiInDevice", Find(MIDI::ListInDevices, Own("Keyboard") + ":"));
  MIDI::Receive();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  EXPECT_EQ(WokenByTheCycles(before, counter), 1) << "the input open on a keyboard, the output not";

  MIDI::OutAuf(Find(MIDI::ListOutDevices, Own("Sink") + ":"));
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
  EXPECT_EQ(WokenByTheCycles(before, counter), 2) << "the input and the output open";
}

}  // namespace
