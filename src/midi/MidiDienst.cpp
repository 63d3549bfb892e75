#include "midi/MidiDienst.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "platform/sys/Console.h"

namespace {

std::atomic<bool> g_stumm{false};

void Verstummen() {
  if (g_stumm.exchange(true)) return;
  Print("the MIDI service does not answer; the program goes on without MIDI ports");
}

}  // namespace

bool MidiAuftrag::Zurueck() {
  std::lock_guard<std::mutex> hold(lock_);
  return zurueck_;
}

bool MidiAuftrag::Abwarten() {
  std::unique_lock<std::mutex> hold(lock_);
  if (fertig_.wait_until(hold, frist_, [this] { return zurueck_; })) return true;
  hold.unlock();
  Verstummen();
  return false;
}

bool MidiAuftrag::Ueberfaellig() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (zurueck_ || std::chrono::steady_clock::now() < frist_) return false;
  }
  Verstummen();
  return true;
}

void MidiAuftrag::Fertig() {
  std::lock_guard<std::mutex> hold(lock_);
  zurueck_ = true;
  fertig_.notify_all();
}

namespace MidiDienst {

std::shared_ptr<MidiAuftrag> Beginne(std::function<void()> call) {
  if (Stumm()) return nullptr;
  auto auftrag = std::make_shared<MidiAuftrag>(std::chrono::steady_clock::now() + kFrist);
  try {
    // The thread keeps the call, and what it captured, until it returns:
    // a client it uses lives at least that long. What it captured is let
    // go before the caller hears that it came back.
    std::thread([auftrag, call = std::move(call)]() mutable {
      call();
      call = nullptr;
      auftrag->Fertig();
    }).detach();
  } catch (const std::system_error& e) {
    Print(std::string("no thread for a call of the MIDI service: ") + e.what());
    return nullptr;
  }
  return auftrag;
}

bool Rufe(std::function<void()> call) {
  const std::shared_ptr<MidiAuftrag> auftrag = Beginne(std::move(call));
  return auftrag && auftrag->Abwarten();
}

bool Stumm() { return g_stumm; }

}  // namespace MidiDienst
