// The MIDI port lists of the settings window over the JACK server of the
// tests, with the program's own ports open on it: they are never offered,
// and a port chosen in the window is used at once.
#include <algorithm>
#include <chrono>
#include <thread>

#include "SettingsFixture.h"
#include "midi/TestPorts.h"

using namespace settings_test;

namespace {

const char* const kServerHint = " (is the JACK server of tests/run-all.sh running?)";

// The full name under which the program lists a port whose name holds part.
Text Find(Text (*list)(int), const std::string& part) {
  for (int i = 0;; ++i) {
    const Text name = list(i);
    if (name.Empty() || name.Contains(part)) return name;
  }
}

template <typename Client>
std::vector<Text> Names(std::unique_ptr<Client> lister) {
  std::vector<Text> names;
  for (unsigned i = 0; lister && i < lister->getPortCount(); ++i) names.push_back(Text(lister->getPortName(i)));
  return names;
}

// The ports of one of the program's clients, as another client sees them
// on the server: the input's port among the inputs, the output's among the
// outputs.
std::vector<Text> ServerPortsOf(const char* client, bool inputs) {
  const std::vector<Text> all =
      inputs ? Names(MakeClient<RtMidiOut>(Own("Lister"))) : Names(MakeClient<RtMidiIn>(Own("Lister"), 100u));
  std::vector<Text> found;
  for (const Text& name : all)
    if (name.StartsWith(client)) found.push_back(name);
  return found;
}

std::vector<Text> Items(int combo) {
  std::vector<Text> items;
  for (int i = 0; i < CountGadgetItems(P::ComboBox[combo]); ++i) items.push_back(GadgetItemText(P::ComboBox[combo], i));
  return items;
}

int IndexOf(const std::vector<Text>& items, const Text& name) {
  return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
}

bool Holds(const std::vector<Bytes>& got, const Bytes& m) { return std::find(got.begin(), got.end(), m) != got.end(); }

}  // namespace

TEST(JackPortsTest, TheWindowOffersNoOwnPortAndUsesAChosenPortAtOnce) {
  harness::Bereit();
  harness::Stopp();
  harness::Tick();
  auto sinkA = MakeClient<RtMidiIn>(Own("Window Sink A"), 100u);
  auto sinkB = MakeClient<RtMidiIn>(Own("Window Sink B"), 100u);
  auto keysA = MakeClient<RtMidiOut>(Own("Window Keys A"));
  auto keysB = MakeClient<RtMidiOut>(Own("Window Keys B"));
  ASSERT_TRUE(sinkA && sinkB && keysA && keysB) << "no MIDI service" << kServerHint;
  sinkA->openVirtualPort("sink");
  sinkB->openVirtualPort("sink");
  keysA->openVirtualPort("keys");
  keysB->openVirtualPort("keys");
  MIDI::Close();
  MIDI::CreateClient = CreateMidiClient;
  Text outA, outB, inA, inB;
  ASSERT_TRUE(harness::TickUntil([&] {
    MIDI::StartUp();
    outA = Find(MIDI::ListOutDevices, Own("Window Sink A") + ":");
    outB = Find(MIDI::ListOutDevices, Own("Window Sink B") + ":");
    inA = Find(MIDI::ListInDevices, Own("Window Keys A") + ":");
    inB = Find(MIDI::ListInDevices, Own("Window Keys B") + ":");
    return !outA.Empty() && !outB.Empty() && !inA.Empty() && !inB.Empty();
  })) << "the test's ports are not listed" << kServerHint;

  // Both ports open as in use: the input at the first poll, the output at
  // the first message.
  SettingsFile("[MIDI]\nSignalOut=1\nMidiOutDevice=" + outA.Utf8() + "\nMidiInDevice=" + inA.Utf8() + "\n");
  harness::Tick();
  MIDI::SendProgrammChange(1, 0);
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
  std::vector<Text> ownIn, ownOut;
  ASSERT_TRUE(harness::TickUntil([&] {
    ownIn = ServerPortsOf("Corvane Midi Input Client", true);
    ownOut = ServerPortsOf("Corvane Midi Output Client", false);
    return !ownIn.empty() && !ownOut.empty();
  })) << "the program's own ports are not on the server";

  OpenSettings();
  ASSERT_TRUE(SettingsOpen());
  const std::vector<Text> outs = Items(P::COMB_MIDI_OUT), ins = Items(P::COMB_MIDI_IN);
  for (const Text& own : ownIn) EXPECT_EQ(IndexOf(outs, own), static_cast<int>(outs.size())) << own;
  for (const Text& own : ownOut) EXPECT_EQ(IndexOf(ins, own), static_cast<int>(ins.size())) << own;
  EXPECT_EQ(GadgetItemText(P::ComboBox[P::COMB_MIDI_OUT], SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_OUT])), outA);
  EXPECT_EQ(GadgetItemText(P::ComboBox[P::COMB_MIDI_IN], SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_IN])), inA);
  ASSERT_LT(IndexOf(outs, outB), static_cast<int>(outs.size()));
  ASSERT_LT(IndexOf(ins, inB), static_cast<int>(ins.size()));

  // Another output: the next instrument chosen is heard there, not on the
  // first port.
  Choose(P::COMB_MIDI_OUT, IndexOf(outs, outB));
  EXPECT_EQ(Stored("MIDI", "MidiOutDevice"), outB);
  EXPECT_EQ(MIDI::OutStarted, MIDI::OPEN);
  const Bytes change{0xC0, 5};
  std::vector<Bytes> gotA, gotB;
  // A program change lost by a loaded server is sent again.
  for (int attempt = 0; attempt < 3 && !Holds(gotB, change); ++attempt) {
    Choose(P::COMB_MIDI_GM, 5);
    harness::TickUntil([&] {
      Drain(*sinkB, gotB);
      return Holds(gotB, change);
    });
  }
  Drain(*sinkA, gotA);
  EXPECT_TRUE(Holds(gotB, change));
  EXPECT_FALSE(Holds(gotA, change));

  // Another input: its notes light the test's lamp, the first keyboard's
  // no longer reach the program.
  Choose(P::COMB_MIDI_IN, IndexOf(ins, inB));
  EXPECT_EQ(Stored("MIDI", "MidiInDevice"), inB);
  EXPECT_EQ(MIDI::InStarted, MIDI::OPEN);
  Page(2);
  Bytes old{0x99, 40, 64}, chosen{0x99, 36, 64};
  keysA->sendMessage(&old);
  EXPECT_FALSE(harness::TickUntil([] { return P::AmpelZustand != 0; })) << "the first keyboard is still heard";
  for (int attempt = 0; attempt < 3 && P::AmpelZustand != 2; ++attempt) {
    keysB->sendMessage(&chosen);
    harness::TickUntil([] { return P::AmpelZustand == 2; });
  }
  EXPECT_EQ(P::AmpelZustand, 2);
  EXPECT_EQ(GadgetText(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 10   N= 36   V= 64");

  CloseSettings();
  SettingsFile("");
  MIDI::Close();
  MIDI::StartUp();
  harness::Stopp();
}
