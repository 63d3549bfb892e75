// A MIDI library whose calls wait, as JACK's do behind a lock that a killed
// client left held: a client is made, and a port opened, only while the
// test holds the gate open, and each client records the thread it is freed
// on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "midi/FakeMidiPort.h"

// Shared with the calls beside the test's thread, which may outlive the
// test.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false;
  int reached = 0;  // calls that reached the gate
  int passed = 0;   // and went through
  std::vector<std::thread::id> freedOn;

  void Set(bool nowOpen) {
    std::lock_guard<std::mutex> hold(lock);
    open = nowOpen;
    changed.notify_all();
  }
  // A call of the library: waits while the gate is closed.
  void Pass() {
    std::unique_lock<std::mutex> hold(lock);
    ++reached;
    changed.notify_all();
    changed.wait(hold, [&] { return open; });
    ++passed;
    changed.notify_all();
  }
  // Whether `ready` (asked under the lock) held within a minute.
  bool Until(const std::function<bool()>& ready) {
    std::unique_lock<std::mutex> hold(lock);
    return changed.wait_for(hold, std::chrono::minutes(1), ready);
  }
};

class GatedPort : public FakePort {
 public:
  GatedPort(std::shared_ptr<Gate> gate, std::shared_ptr<FakeSide> side)
      : FakePort(std::move(side)), gate_(std::move(gate)) {}
  void Open(const Text& name, const Text& own) override {
    gate_->Pass();
    FakePort::Open(name, own);
  }
  ~GatedPort() override {
    std::lock_guard<std::mutex> hold(gate_->lock);
    gate_->freedOn.push_back(std::this_thread::get_id());
    gate_->changed.notify_all();
  }

 private:
  std::shared_ptr<Gate> gate_;
};

// For MIDI::CreateClient.
inline auto GatedClients(std::shared_ptr<Gate> gate, std::shared_ptr<FakeSide> out, std::shared_ptr<FakeSide> in) {
  return [gate, out, in](MidiDirection d, const Text&, Text&) -> std::unique_ptr<MidiPort> {
    gate->Pass();
    return std::make_unique<GatedPort>(gate, d == MidiDirection::Out ? out : in);
  };
}
