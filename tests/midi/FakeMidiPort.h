// A fake client of the MIDI library for tests: the ports it lists, the
// openings that fail, and the traffic a test sets and reads.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "midi/MidiPort.h"

using Bytes = std::vector<unsigned char>;

// What one fake client shows and records.
struct FakeSide {
  std::vector<Text> names;
  std::set<int> failing;     // ports whose opening throws
  std::vector<int> opens;    // every port an opening was tried on
  int open = -1;             // the port open now
  std::vector<Bytes> sent;
  std::deque<Bytes> incoming;
};

class FakePort : public MidiPort {
 public:
  explicit FakePort(std::shared_ptr<FakeSide> side) : side_(std::move(side)) {}
  int PortCount() override { return static_cast<int>(side_->names.size()); }
  Text PortName(int index) override {
    return index >= 0 && index < PortCount() ? side_->names[index] : Text();
  }
  void Open(const Text& name, const Text&) override {
    const int index = static_cast<int>(std::find(side_->names.begin(), side_->names.end(), name) - side_->names.begin());
    side_->opens.push_back(index);
    if (side_->failing.count(index)) throw MidiPortError("device busy");
    side_->open = index;
  }
  void Close() override { side_->open = -1; }
  void Send(const Bytes& bytes) override { side_->sent.push_back(bytes); }
  bool Take(Bytes& bytes) override {
    if (side_->incoming.empty()) return false;
    bytes = side_->incoming.front();
    side_->incoming.pop_front();
    return true;
  }

 private:
  std::shared_ptr<FakeSide> side_;
};
