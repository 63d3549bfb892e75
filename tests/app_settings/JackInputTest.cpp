// The settings window and start-up with a real keyboard on the JACK server
// of the tests: the input port a first start stores, and a keyboard
// plugged in after start-up, found when the settings window opens.
#include <chrono>
#include <thread>

#include "SettingsFixture.h"
#include "midi/TestPorts.h"

using namespace settings_test;

namespace {

std::unique_ptr<RtMidiOut> keyboard;
Text keyboardName;

// What the program had stored as its input port when it first opened one,
// and the port it opened.
struct FirstOpening {
  bool done = false;
  Text stored;
  Text port;
} first;

// The program's real input client, watched as it opens its first port.
class Watched : public MidiPort {
 public:
  explicit Watched(std::unique_ptr<MidiPort> real) : real_(std::move(real)) {}
  int PortCount() override { return real_->PortCount(); }
  Text PortName(int index) override { return real_->PortName(index); }
  void Open(const Text& name, const Text& own) override {
    if (!first.done) first = {true, IniClass::Lesen("", "MIDI", "MidiInDevice"), name};
    real_->Open(name, own);
  }
  void Close() override { real_->Close(); }
  void Send(const Bytes& bytes) override { real_->Send(bytes); }
  bool Take(Bytes& bytes) override { return real_->Take(bytes); }

 private:
  std::unique_ptr<MidiPort> real_;
};

std::unique_ptr<MidiPort> WatchedClient(MidiDirection d, const Text& name, Text& error) {
  auto real = CreateMidiClient(d, name, error);
  if (!real || d == MidiDirection::Out) return real;
  return std::make_unique<Watched>(std::move(real));
}

// The full name under which the program lists a port whose name holds part.
Text Listed(const std::string& part) {
  auto lister = MakeClient<RtMidiIn>(Own("Lister"), 100u);
  if (!lister) return Text();
  for (unsigned i = 0; i < lister->getPortCount(); ++i)
    if (lister->getPortName(i).find(part) != std::string::npos) return Text(lister->getPortName(i));
  return Text();
}

// A first start: one keyboard, nothing stored.
void KeyboardBeforeStart() {
  keyboard = MakeClient<RtMidiOut>(Own("Keyboard"));
  if (!keyboard) return;
  keyboard->openVirtualPort("keys");
  keyboardName = Listed(Own("Keyboard") + ":");
  MIDI::CreateClient = WatchedClient;
}
const bool kKeyboard = (harness::VorDemStart = KeyboardBeforeStart, true);

}  // namespace

TEST(JackInputTest, AFirstStartStoresTheOnlyKeyboardBeforeItOpensIt) {
  ASSERT_TRUE(keyboard) << "no MIDI service (is the JACK server of tests/run-all.sh running?)";
  ASSERT_FALSE(keyboardName.Empty());
  harness::Bereit();
  harness::Tick();
  ASSERT_TRUE(first.done);
  EXPECT_EQ(first.stored, keyboardName);
  EXPECT_EQ(first.port, keyboardName);
}

TEST(JackInputTest, AKeyboardPluggedInLaterIsFoundWhenTheSettingsOpen) {
  ASSERT_TRUE(keyboard) << "no MIDI service (is the JACK server of tests/run-all.sh running?)";
  harness::Bereit();
  harness::Stopp();
  harness::Tick();
  // No keyboard at all, and nothing stored.
  keyboard->closePort();
  ASSERT_TRUE(harness::TickUntil([] { return Listed(Own("Keyboard") + ":").Empty(); }));
  MIDI::Close();
  MIDI::CreateClient = WatchedClient;
  IniClass::Schreiben("", "MIDI", "MidiInDevice", "");
  MIDI::StartUp();
  ASSERT_EQ(MIDI::InStarted, MIDI::NO_PORT) << "another program's port is on the server";

  auto later = MakeClient<RtMidiOut>(Own("Later"));
  ASSERT_TRUE(later);
  later->openVirtualPort("keys");
  const std::string part = Own("Later") + ":";
  ASSERT_TRUE(harness::TickUntil([&] { return !Listed(part).Empty(); }));
  harness::Ticks(5);
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_PORT);  // polling alone does not find it

  OpenSettings();
  ASSERT_TRUE(SettingsOpen());
  const Text name = Listed(part);
  ASSERT_EQ(CountGadgetItems(P::ComboBox[P::COMB_MIDI_IN]), 1);
  EXPECT_EQ(GadgetItemText(P::ComboBox[P::COMB_MIDI_IN], 0), name);
  EXPECT_EQ(SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_IN]), 0);
  EXPECT_TRUE(Enabled(P::Button[P::BUT_IN_MIDI]));
  EXPECT_EQ(Stored("MIDI", "MidiInDevice"), name);

  Page(2);
  Bytes note{0x99, 36, 64};
  // A note-on lost by a loaded server is played again.
  for (int attempt = 0; attempt < 3 && P::AmpelZustand != 2; ++attempt) {
    later->sendMessage(&note);
    harness::TickUntil([] { return P::AmpelZustand == 2; });
  }
  EXPECT_EQ(MIDI::InStarted, MIDI::OPEN);
  EXPECT_EQ(P::AmpelZustand, 2);
  EXPECT_EQ(GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 10   N= 36   V= 64");
  CloseSettings();
  harness::Stopp();
}
