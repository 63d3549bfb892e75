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

void Journey::SetUpTestSuite() { display_ = new XDisplay(1400, 900); }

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

Rect Journey::Main() { return X().FindWindow(kMainTitle, std::chrono::milliseconds(2000)).value_or(Rect{}); }

void Journey::EnterName(const std::string& name) {
  auto dialog = X().FindWindow(kNameTitle);
  ASSERT_TRUE(dialog) << "the name input did not appear";
  // A click into the dialog, as a person's first move, gives it the keys.
  X().Click(dialog->x + dialog->w / 2, dialog->y + 8);
  if (!name.empty()) {
    // The field shows the last player's name selected or empty: clear it.
    X().Key("ctrl+a");
    X().Type(name);
  }
  X().Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kNameTitle); })) << "the name input stayed open";
}

void Journey::PassMouseTest() {
  auto dialog = X().FindWindow(kMouseTitle);
  ASSERT_TRUE(dialog) << "the mouse test did not appear";
  // Three buttons along the bottom; one of them says where to click. A
  // person reads it; clicking each in turn finds it as surely.
  for (int round = 0; round < 40 && X().HasWindow(kMouseTitle); ++round)
    for (int bx : {70, 170, 270}) X().Click(dialog->x + bx + 40, dialog->y + 152, 40);
  ASSERT_FALSE(X().HasWindow(kMouseTitle)) << "the mouse test did not end";
}

void Journey::MenuCommand(int menu, int item) {
  Rect m = Main();
  X().Click(m.x + 24, m.y + 9);
  for (int i = 0; i < menu; ++i) X().Key("Right");
  // The menu opened by the click has no item marked; one reached with the
  // arrow keys has its first item marked.
  if (item >= 0) {
    for (int i = menu == 0 ? 0 : 1; i <= item; ++i) X().Key("Down");
  } else {
    for (int i = 0; i < -item; ++i) X().Key("Up");
  }
  X().Key("Return");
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
