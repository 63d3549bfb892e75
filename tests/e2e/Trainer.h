// What every journey shares: one virtual X display for the test program,
// and per journey a fresh home folder, a result server on 127.0.0.1, a MIDI
// keyboard and sink of the test's own on the JACK server of the test run,
// and the trainer started as its own process; plus the moves a person
// makes: the menu, the name input, the mouse test.
#pragma once

#include <RtMidi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "Program.h"
#include "XDisplay.h"

namespace e2e {

// The window titles the trainer shows (English).
inline const char* const kMainTitle = "TAVRINO VASTO";
inline const char* const kNameTitle = "Enter name";
inline const char* const kMouseTitle = "Mouse speed test";

class Journey : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static XDisplay& X() { return *display_; }
  Program& Trainer() { return *program_; }
  LoopbackServer& Server() { return *server_; }
  const std::string& Home() const { return home_; }

  // Writes a file into the per-user folder before the trainer starts.
  void WriteUserFile(const std::string& name, const std::string& content);
  std::string ReadUserFile(const std::string& name);
  // Stores the test's keyboard and sink as the trainer's MIDI devices.
  void UseTestMidiDevices(bool midiOut);

  // Starts the trainer and waits for its main window.
  Rect Start();
  // Waits until the window is shown, its program has handled everything
  // sent so far, and it holds the keyboard focus, as a person waits for a
  // window before typing into it; its place on the screen.
  Rect Ready(const std::string& title);
  // Waits until the program of the window has handled all that was sent
  // to it (a failure of the journey when it never does).
  void Settle(const std::string& title);
  // Answers the name input with `name` (empty: accept what it shows).
  void EnterName(const std::string& name);
  // Clicks the mouse test's buttons until the test closes itself.
  void PassMouseTest();
  // Opens the menu numbered `menu` (0 Start, 1 Method, 2 Options) and
  // chooses the enabled item `item` places down (negative: from the end).
  void MenuCommand(int menu, int item);
  // Plays a note on the test's keyboard: note-on, a short hold, note-off.
  void Play(int note, int holdMs = 80);
  // Plays the note again and again (a loaded MIDI service may drop one)
  // until `heard` holds, waiting `each` for it after every note; whether it
  // came.
  template <typename Heard>
  bool PlayUntil(int note, Heard heard, std::chrono::milliseconds each = std::chrono::seconds(3)) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end) {
      Play(note);
      if (WaitUntil(heard, each)) return true;
    }
    return false;
  }
  // Everything the sink heard so far.
  std::vector<std::vector<unsigned char>> Heard();
  // The requests the result server received so far.
  std::vector<std::string> Requests() { return server_->Requests(); }

  std::string keyboardPort_, sinkPort_;

 private:
  static inline XDisplay* display_ = nullptr;
  std::string home_;
  std::unique_ptr<LoopbackServer> server_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<RtMidiOut> keyboard_;
  std::unique_ptr<RtMidiIn> sink_;
  std::vector<std::vector<unsigned char>> heard_;
};

}  // namespace e2e
