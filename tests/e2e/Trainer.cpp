#include "Trainer.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>
#include <thread>

#include "midi/TestPorts.h"

namespace e2e {

namespace fs = std::filesystem;

void Journey::SetUpTestSuite() {
  display_ = new XDisplay(1400, 900);
  // Every key waits until the trainer has taken the one before: a menu
  // opened by a click takes its arrow keys only once it is up, and a
  // window closed by a key is gone before the next key comes.
  display_->PaceKeysBy(kMainTitle);
}

void Journey::TearDownTestSuite() {
  delete display_;
  display_ = nullptr;
}

void Journey::SetUp() {
  char pattern[] = "/tmp/tavrino-e2e-XXXXXX";
  home_ = mkdtemp(pattern);
  server_ = std::make_unique<LoopbackServer>(HttpReply(200, "CODE|01 Jan 2026|Test|A|1|10|100|0|0|1|0\n"));
  program_ = std::make_unique<Program>(X().Name(), home_, server_->Url(""));
  // The MIDI keyboard and sink; journeys without MIDI go on without them.
  try {
    keyboard_ = MakeClient<RtMidiOut>(Own("E2E Keyboard"));
    sink_ = MakeClient<RtMidiIn>(Own("E2E Sink"));
    if (keyboard_ && sink_) {
      keyboard_->openVirtualPort("keys");
      keyboardPort_ = Own("E2E Keyboard") + ":keys";
      sink_->ignoreTypes(false, false, false);
      sink_->openVirtualPort("sink");
      sinkPort_ = Own("E2E Sink") + ":sink";
    }
  } catch (const RtMidiError& e) {
    std::cerr << "no MIDI ports for the journey: " << e.getMessage() << "\n";
    keyboard_.reset();
    sink_.reset();
  }
}

void Journey::TearDown() {
  program_.reset();
  keyboard_.reset();
  sink_.reset();
  server_.reset();
  std::error_code ec;
  if (!HasFailure()) fs::remove_all(home_, ec);
  else std::cerr << "kept the home folder of the failed journey: " << home_ << "\n";
}

void Journey::WriteUserFile(const std::string& name, const std::string& content) {
  fs::create_directories(program_->UserDir());
  std::ofstream(program_->UserFile(name), std::ios::binary) << content;
}

std::string Journey::ReadUserFile(const std::string& name) {
  std::ifstream in(program_->UserFile(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Journey::UseTestMidiDevices(bool midiOut) {
  ASSERT_TRUE(keyboard_ && sink_) << "no MIDI service (is the JACK server of tests/run-all.sh running?)";
  std::string ini = "[MIDI]\nMidiInDevice=" + keyboardPort_ + "\nMidiOutDevice=" + sinkPort_ +
                    "\nSignalOut=" + (midiOut ? "1" : "0") + "\nSignalIn=1\nMidiKanal=1\nMidiInKanal=1\n";
  const std::string old = ReadUserFile("TavrinoVasto.Ini");
  WriteUserFile("TavrinoVasto.Ini", ini + old);
}

Rect Journey::Start() {
  program_->Start();
  auto main = X().FindWindow(kMainTitle);
  EXPECT_TRUE(main) << "the main window did not appear; console:\n" << program_->Console();
  return main.value_or(Rect{});
}

void Journey::Settle(const std::string& title) {
  EXPECT_TRUE(X().Settle(title)) << "the program of \"" << title << "\" stopped answering; console:\n"
                                 << program_->Console();
}

Rect Journey::Ready(const std::string& title) {
  auto window = X().FindWindow(title);
  EXPECT_TRUE(window) << "\"" << title << "\" did not appear; console:\n" << program_->Console();
  if (!window) return Rect{};
  // A window just shown may drop out of view for a moment (seen once with
  // the name input right after start-up): the wait is for the window as
  // well as for its program.
  EXPECT_TRUE(WaitUntil([&] { return X().Settle(title); }))
      << "the program of \"" << title << "\" stopped answering; console:\n" << program_->Console();
  // The window manager gives a new window the focus; should it not, a click
  // on the window's title bar (above its client area) does, touching none
  // of its controls.
  for (int attempt = 0; attempt < 10 && !X().HasFocus(title); ++attempt) {
    if (WaitUntil([&] { return X().HasFocus(title); }, std::chrono::seconds(2))) break;
    window = X().FindWindow(title);
    if (window) X().Click(window->x + window->w / 2, window->y - 8);
  }
  EXPECT_TRUE(X().HasFocus(title)) << "\"" << title << "\" never took the keyboard";
  return X().FindWindow(title).value_or(Rect{});
}

void Journey::EnterName(const std::string& name) {
  const Rect dialog = Ready(kNameTitle);
  ASSERT_GT(dialog.w, 0) << "the name input did not appear";
  if (!name.empty()) {
    // The field shows the last player's name selected or empty: clear it.
    X().Key("ctrl+a");
    X().Type(name);
  }
  X().Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kNameTitle); }))
      << "the name input stayed open; console:\n" << program_->Console();
}

void Journey::PassMouseTest() {
  const Rect dialog = Ready(kMouseTitle);
  ASSERT_GT(dialog.w, 0) << "the mouse test did not appear";
  // Three buttons along the bottom; one of them says where to click. A
  // person reads it; clicking each in turn finds it as surely. Each round
  // waits for the program to take the clicks, so that none lands on the
  // window below once the test has closed.
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (X().HasWindow(kMouseTitle) && std::chrono::steady_clock::now() < end) {
    for (int bx : {70, 170, 270}) {
      X().Click(dialog.x + bx + 40, dialog.y + 152, 40);
      if (!X().Settle(kMouseTitle)) break;
    }
  }
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kMouseTitle); })) << "the mouse test did not end";
}

void Journey::MenuCommand(int menu, int item) {
  // A menu that something closed under the keys (they went to the window
  // beneath, where arrows and Return do nothing) is opened again, as a
  // person does whose menu vanished.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The menu bar takes a click only while no dialog holds the program.
    Rect m = Ready(kMainTitle);
    // A focus change the window manager still owes the program (for a
    // dialog closed just before) would close the menu: it is made, and
    // taken by the program, before the click.
    ASSERT_TRUE(X().SyncWindowManager());
    Settle(kMainTitle);
    X().Click(m.x + 24, m.y + 9);
    ASSERT_TRUE(WaitUntil([&] { return X().PopupShown(); })) << "the menu did not open";
    for (int i = 0; i < menu; ++i) X().Key("Right");
    // The menu opened by the click has no item marked; one reached with the
    // arrow keys has its first item marked.
    if (item >= 0) {
      for (int i = menu == 0 ? 0 : 1; i <= item; ++i) X().Key("Down");
    } else {
      for (int i = 0; i < -item; ++i) X().Key("Up");
    }
    Settle(kMainTitle);
    if (!X().PopupShown()) continue;
    X().Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return !X().PopupShown(); })) << "the menu stayed open";
    return;
  }
  ADD_FAILURE() << "the menu closed under the keys three times";
}

void Journey::Play(int note, int holdMs) {
  std::vector<unsigned char> on{0x90, static_cast<unsigned char>(note), 100};
  std::vector<unsigned char> off{0x80, static_cast<unsigned char>(note), 0};
  keyboard_->sendMessage(&on);
  std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  keyboard_->sendMessage(&off);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

std::vector<std::vector<unsigned char>> Journey::Heard() {
  if (sink_) Drain(*sink_, heard_);
  return heard_;
}

}  // namespace e2e
