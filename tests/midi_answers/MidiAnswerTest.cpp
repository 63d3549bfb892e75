// A learner answers on a MIDI keyboard: note-ons from a port of the test's
// own reach the running exercise through the program's input and are
// graded, and the echoes and the instrument leave through the program's
// output to a second port.
#include <chrono>
#include <thread>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "midi/MIDI.h"
#include "midi/TestPorts.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Notify.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

std::unique_ptr<RtMidiOut> keyboard;
std::unique_ptr<RtMidiIn> sink;

// The full name under which a client lists a port of ours.
template <typename Client>
std::string Listed(Client& client, const std::string& part) {
  for (unsigned i = 0; i < client.getPortCount(); ++i)
    if (client.getPortName(i).find(part) != std::string::npos) return client.getPortName(i);
  return std::string();
}

// Before start-up: the keyboard and the sink exist and are the stored ports,
// with the output set to MIDI and instrument 5.
void PortsBeforeStart() {
  keyboard = MakeClient<RtMidiOut>(Own("Keyboard"));
  sink = MakeClient<RtMidiIn>(Own("Sink"), 100u);
  if (!keyboard || !sink) return;
  keyboard->openVirtualPort("keys");
  sink->openVirtualPort("sink");
  auto listIn = MakeClient<RtMidiIn>(Own("Lister In"), 100u);
  auto listOut = MakeClient<RtMidiOut>(Own("Lister Out"));
  CreateDir(ApiClass::AppPfad());
  IniClass::Schreiben("", "MIDI", "MidiInDevice", Listed(*listIn, Own("Keyboard") + ":"));
  IniClass::Schreiben("", "MIDI", "MidiOutDevice", Listed(*listOut, Own("Sink") + ":"));
  IniClass::Schreiben("", "MIDI", "SignalOut", "1");
  IniClass::Schreiben("", "MIDI", "MidiInstrument", "5");
}
const bool kPorts = (VorDemStart = PortsBeforeStart, true);

void Play(int note, int velocity) {
  Bytes m{0x90, static_cast<unsigned char>(note), static_cast<unsigned char>(velocity)};
  keyboard->sendMessage(&m);
}

}  // namespace

TEST(MidiAnswerTest, KeyboardAnswersAreGradedAndEchoed) {
  ASSERT_TRUE(keyboard && sink) << "no MIDI service (is the JACK server of tests/run-all.sh running?)";
  Bereit();
  Menu(MDI::MENU_FLOATING);  // scrolling notes, practice
  Ticks(20);
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);

  std::vector<Bytes> expected{{0xC0, 5}};
  for (int i = 0; i < 3; ++i) {
    auto note = SpielFenster::Haupt->ErsteOffene();
    ASSERT_TRUE(note);
    const int midi = note->EchtMidi;
    const int right = ZaehlerRichtig;
    // A note-on lost by a loaded server is played again.
    for (int attempt = 0; attempt < 3 && ZaehlerRichtig == right; ++attempt) {
      Play(midi, 100);
      TickUntil([&] { return ZaehlerRichtig != right; });
    }
    EXPECT_EQ(ZaehlerRichtig, right + 1) << "answer " << i;
    EXPECT_EQ(note->Aktiv, 0);
    Play(midi, 0);  // the key let go: no answer
    Ticks(40);      // the echo's note-off is due after 500 ms
    expected.push_back({0x90, static_cast<unsigned char>(midi), 80});
    expected.push_back({0x90, static_cast<unsigned char>(midi), 0});
  }

  // A note outside the lesson: graded wrong, not echoed.
  int outside = 0;
  for (int n = 127; n > 0 && !outside; --n)
    if (Lektion::AktLektion->IstInLektion(n, 0, 0) != 1) outside = n;
  const int wrong = ZaehlerFalsch;
  for (int attempt = 0; attempt < 3 && ZaehlerFalsch == wrong; ++attempt) {
    Play(outside, 100);
    TickUntil([&] { return ZaehlerFalsch != wrong; });
  }
  EXPECT_EQ(ZaehlerFalsch, wrong + 1);
  Ticks(40);

  std::vector<Bytes> got;
  TickUntil([&] {
    Drain(*sink, got);
    return got.size() >= expected.size();
  });
  EXPECT_TRUE(IsSubsequence(got, expected));
  EXPECT_EQ(got, expected) << "unless the server dropped some";
  EXPECT_TRUE(NotifiedTexts().empty());
  Menu(MDI::MENU_PAUSE);
}
