// The MIDI input and output over the system's MIDI service: a JACK server on
// its dummy driver in the tests (started by tests/run-all.sh), ALSA where a
// sound card exists. The test's own keyboard and sink are virtual ports.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "MidiFixture.h"
#include "WaitUntil.h"
#include "midi/TestPorts.h"
#include "midi/TMusiker.h"

namespace {

class RealMidiTest : public RealServiceTest {
 protected:
  // Waits for what one sending should bring, as long as a loaded service
  // may take to deliver it.
  template <typename Ready>
  static bool WaitFor(Ready ready) {
    // Returns whether ready turned true before kDelivery ran out; callers that go on either way
    // ignore the result.
    return tests::WaitUntil(ready, kDelivery);
  }
  // Polls the input, as the timer tick does, until a message is queued.
  static bool Received() {
    // Each try is one poll, and one poll queues at most one message.
    return WaitFor([] {
      MIDI::Receive();
      return MIDI::IsAnyMessage() > 0;
    });
  }
};

// Streamed after each failed check that a test port is listed.
const char* const kServerHint = " (is the JACK server of tests/run-all.sh running?)";

// Events a loaded server drops are sent again.
constexpr int kAttempts = 5;

TEST_F(RealMidiTest, InputTakesNoteOnsFromAKeyboardAndNoClockTraffic) {
  auto keyboard = MakeClient<RtMidiOut>(Own("Keyboard"));
  ASSERT_TRUE(keyboard);
  keyboard->openVirtualPort("keys");
  MIDI::StartUp();
  // The trailing colon stops a client whose name only starts with this one from matching.
  const Text name = Find(MIDI::ListInDevices, Own("Keyboard") + ":");
  ASSERT_FALSE(name.Empty()) << "the keyboard port is not listed" << kServerHint;
  Setting("MidiInDevice", name);
  // The first poll opens the input named in the settings.
  MIDI::Receive();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);

  auto send = [&](Bytes bytes) { keyboard->sendMessage(&bytes); };
  // Sends again until a note-on is queued, for at most kAttempts rounds.
  for (int attempt = 0; attempt < kAttempts && MIDI::IsAnyMessage() == 0; ++attempt) {
    if (attempt > 0) {  // nothing came through: connect afresh
      MIDI::Close();
      MIDI::StartUp();
      MIDI::Receive();
    }
    // A system exclusive message, 30 clocks and active sensing go first, so the note-on arrives
    // behind traffic the input must drop.
    send({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    for (int i = 0; i < 30; ++i) send({0xF8});
    send({0xFE});
    send({0x90, 60, 100});
    Received();
  }
  // Only note-ons reached the queue: clock and sensing never starve them.
  ASSERT_GT(MIDI::IsAnyMessage(), 0) << "no note-on arrived";
  while (MIDI::IsAnyMessage() > 0) {
    auto m = MIDI::GetNextMessage(0);
    // Each queued message must be the note-on, with channel 0 as received; a clock or sensing byte
    // left in the queue would fail here.
    EXPECT_EQ((std::vector<int>{m->Typ, m->Kanal, m->Note, m->Volume}), (std::vector<int>{9, 0, 60, 100}));
  }
  // No message box was shown.
  EXPECT_TRUE(NotifiedTexts().empty());
}

TEST_F(RealMidiTest, OutputSendsProgramChangeAndEchoesToASecondPort) {
  auto sink = MakeClient<RtMidiIn>(Own("Sink"), 100u);
  ASSERT_TRUE(sink);
  sink->openVirtualPort("sink");
  MIDI::StartUp();
  const Text name = Find(MIDI::ListOutDevices, Own("Sink") + ":");
  ASSERT_FALSE(name.Empty()) << "the sink port is not listed" << kServerHint;
  Setting("MidiOutDevice", name);
  // With these settings the expected list starts with program change 0xC1 5, where channel 2 is
  // the status byte's low nibble 1.
  Setting("SignalOut", "1");
  Setting("MidiKanal", "2");
  Setting("MidiInstrument", "5");

  const std::vector<Bytes> expected{
      {0xC1, 5},                                       // two bytes: the instrument stays 5
      {0x91, 67, 80}, {0x91, 48, 80}, {0x90, 60, 50},  // at 1001
      {0x90, 64, 80}, {0x90, 60, 0},                   // at 1251
      {0x90, 67, 80}, {0x91, 67, 0},  {0x90, 64, 0},   // at 1502
      {0x91, 48, 0},  {0x90, 67, 0},                   // at exit: the notes still sounding
  };
  std::vector<Bytes> got;
  // Repeats until the sink has heard exactly the expected list; the service is reconnected only
  // when nothing at all arrived.
  for (int attempt = 0; attempt < kAttempts && got != expected; ++attempt) {
    if (attempt > 0 && got.empty()) {  // nothing came through: connect afresh
      MIDI::Close();
      MIDI::StartUp();
    }
    SoundTyp::StartUp();
    ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
    now = 1000;
    // Expected to sound on channel 2 at velocity 80 until the 1502 check.
    SoundTyp::AddSound(now, 67, 2, 80, 500, 0, nullptr, 1.0f);  // an answer's echo
    TMusiker::MidiOutKanal = 2;
    // Root 24 with 28 and 31 gives bass 48 on channel 2 and the arpeggio 60, 64, 67 on channel 1,
    // the first at velocity 50, 250 apart.
    TMusiker::PlayAkkord(24, 28, 31, 0, 0, -1, 0);  // bass 48 on channel 2, arpeggio on 1
    TMusiker::MidiOutKanal = 1;
    // Each check sends what is due by then: 1001 starts three notes; 1251 starts 64 and ends 60;
    // 1502 starts 67 and ends the echo and 64.
    for (int t : {1001, 1251, 1502}) {
      now = t;
      SoundTyp::CheckListe();
    }
    // The notes still sounding, bass 48 and arpeggio 67, get their note-offs here.
    SoundTyp::ResetListe(0, 1);
    got.clear();
    WaitFor([&] {
      Drain(*sink, got);
      return got.size() >= expected.size();
    });
    // A subsequence allows lost events but no extra or reordered one.
    EXPECT_TRUE(IsSubsequence(got, expected)) << "attempt " << attempt;
  }
  EXPECT_EQ(got, expected);
}

// The names of the ports the server lists, as a client of the test's own
// sees them: inputs (what an output is connected to) or outputs.
template <typename Client>
std::vector<std::string> Names(std::unique_ptr<Client> lister) {
  std::vector<std::string> names;
  // A null lister gives an empty list.
  for (unsigned i = 0; lister && i < lister->getPortCount(); ++i) names.push_back(lister->getPortName(i));
  return names;
}

std::vector<std::string> ServerPorts(bool inputs) {
  // An output client's ports are the server's inputs, and an input client's ports are its outputs.
  return inputs ? Names(MakeClient<RtMidiOut>(Own("Lister"))) : Names(MakeClient<RtMidiIn>(Own("Lister"), 100u));
}

std::vector<std::string> Starting(const std::vector<std::string>& names, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& n : names)
    if (n.rfind(prefix, 0) == 0) found.push_back(n);
  return found;
}

std::vector<std::string> Offered(Text (*list)(int)) {
  std::vector<std::string> names;
  // The list ends at the first empty name.
  for (int i = 0; !list(i).Empty(); ++i) names.push_back(list(i).Utf8());
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(RealMidiTest, TheProgramsOwnPortsAreNeverOffered) {
  auto keyboard = MakeClient<RtMidiOut>(Own("Own Keyboard"));
  auto sink = MakeClient<RtMidiIn>(Own("Own Sink"), 100u);
  ASSERT_TRUE(keyboard && sink);
  keyboard->openVirtualPort("keys");
  sink->openVirtualPort("sink");
  MIDI::StartUp();
  const Text keys = Find(MIDI::ListInDevices, Own("Own Keyboard") + ":");
  const Text synth = Find(MIDI::ListOutDevices, Own("Own Sink") + ":");
  ASSERT_FALSE(keys.Empty() || synth.Empty()) << "the test's ports are not listed" << kServerHint;
  // Both of the program's ports open, so that the server lists them.
  Setting("MidiInDevice", keys);
  Setting("MidiOutDevice", synth);
  MIDI::Receive();
  // Velocity 0 opens the output without sounding a note.
  MIDI::SendNote(1, 60, 0);
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
  std::vector<std::string> ownIn, ownOut;
  ASSERT_TRUE(WaitFor([&] {
    // The program's clients appear under these names once their ports are open; the server may
    // list them late, hence the wait.
    ownIn = Starting(ServerPorts(true), "Corvane Midi Input Client");
    ownOut = Starting(ServerPorts(false), "Corvane Midi Output Client");
    return !ownIn.empty() && !ownOut.empty();
  })) << "the program's own ports are not on the server";

  // A fresh StartUp lists the ports again, now with the program's own ports on the server.
  MIDI::StartUp();
  const std::vector<std::string> outs = Offered(MIDI::ListOutDevices);
  const std::vector<std::string> ins = Offered(MIDI::ListInDevices);
  EXPECT_TRUE(Holds(outs, synth.Utf8()));
  EXPECT_TRUE(Holds(ins, keys.Utf8()));
  // An own input port must not be offered as an output to connect to, and an own output must not
  // be offered as an input.
  for (const std::string& own : ownIn) EXPECT_FALSE(Holds(outs, own)) << own;
  for (const std::string& own : ownOut) EXPECT_FALSE(Holds(ins, own)) << own;
  EXPECT_TRUE(NotifiedTexts().empty());
}

TEST_F(RealMidiTest, AnOutputChosenWhileOpenIsUsedAtOnce) {
  auto first = MakeClient<RtMidiIn>(Own("First Sink"), 100u);
  auto second = MakeClient<RtMidiIn>(Own("Second Sink"), 100u);
  ASSERT_TRUE(first && second);
  first->openVirtualPort("sink");
  second->openVirtualPort("sink");
  MIDI::StartUp();
  const Text a = Find(MIDI::ListOutDevices, Own("First Sink") + ":");
  const Text b = Find(MIDI::ListOutDevices, Own("Second Sink") + ":");
  ASSERT_FALSE(a.Empty() || b.Empty()) << "the sinks are not listed" << kServerHint;
  Setting("MidiOutDevice", a);
  const Bytes before{0x90, 60, 100}, after{0x90, 61, 90};
  MIDI::SendNote(1, 60, 100);
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);

  Setting("MidiOutDevice", b);
  // Switching sends all-notes-off to a before any note goes to b.
  MIDI::SwitchOut(b);
  ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
  std::vector<Bytes> gotA, gotB;
  // Sends the new note again until the second sink hears one.
  for (int attempt = 0; attempt < kAttempts && gotB.empty(); ++attempt) {
    MIDI::SendNote(1, 61, 90);
    WaitFor([&] {
      Drain(*second, gotB);
      return !gotB.empty();
    });
  }
  ASSERT_FALSE(gotB.empty()) << "nothing reached the chosen port";
  for (const Bytes& m : gotB) EXPECT_EQ(m, after);
  // The first port heard its note and then all notes off (sent before the
  // note to the second port), nothing after.
  std::vector<Bytes> expectedA{before};
  // Controller 123, value 0, on each of the 16 channels.
  for (unsigned char status = 0xB0; status <= 0xBF; ++status) expectedA.push_back({status, 123, 0});
  WaitFor([&] {
    Drain(*first, gotA);
    return gotA.size() >= expectedA.size();
  });
  // Drained again after the wait on the first sink, so anything that reached the second sink late
  // is checked too.
  Drain(*second, gotB);
  for (const Bytes& m : gotB) EXPECT_EQ(m, after);
  EXPECT_TRUE(IsSubsequence(gotA, expectedA));
  EXPECT_TRUE(NotifiedTexts().empty());
}

TEST_F(RealMidiTest, AnInputChosenWhileOpenIsHeardAtOnce) {
  auto first = MakeClient<RtMidiOut>(Own("First Keyboard"));
  auto second = MakeClient<RtMidiOut>(Own("Second Keyboard"));
  ASSERT_TRUE(first && second);
  first->openVirtualPort("keys");
  second->openVirtualPort("keys");
  MIDI::StartUp();
  const Text a = Find(MIDI::ListInDevices, Own("First Keyboard") + ":");
  const Text b = Find(MIDI::ListInDevices, Own("Second Keyboard") + ":");
  ASSERT_FALSE(a.Empty() || b.Empty()) << "the keyboards are not listed" << kServerHint;
  Setting("MidiInDevice", a);
  MIDI::Receive();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);

  Setting("MidiInDevice", b);
  MIDI::SwitchIn(b);
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  Bytes old{0x90, 50, 100}, chosen{0x90, 70, 100};
  // Both keyboards play in each round; only the chosen one's note 70 may be queued.
  for (int attempt = 0; attempt < kAttempts && MIDI::IsAnyMessage() == 0; ++attempt) {
    first->sendMessage(&old);
    second->sendMessage(&chosen);
    Received();
  }
  ASSERT_GT(MIDI::IsAnyMessage(), 0) << "nothing came from the chosen keyboard";
  while (MIDI::IsAnyMessage() > 0) EXPECT_EQ(MIDI::GetNextMessage(0)->Note, 70);
  EXPECT_TRUE(NotifiedTexts().empty());
}

// Run as a child process by ExitLetsTheLastNoteOffsLeave: starts a note on
// the port named in TV_MIDI_EXIT_SINK, shuts the sound down and ends the
// process at once, as the program's exit does.
TEST_F(RealMidiTest, ExitChild) {
  const char* sink = std::getenv("TV_MIDI_EXIT_SINK");
  if (!sink) GTEST_SKIP() << "run by ExitLetsTheLastNoteOffsLeave";
  Setting("MidiOutDevice", sink);
  MIDI::StartUp();
  SoundTyp::AudioViaMidi = 1;
  now = 1000;
  SoundTyp::AddSound(now, 72, 1, 80, 500, 0, nullptr, 1.0f);
  now = 1001;
  // The 1001 check sends the note-on; its note-off is not yet due, so only the shutdown can send
  // it.
  SoundTyp::CheckListe();
  const bool opened = MIDI::OutStarted == MIDI::OPEN;
  // _exit runs no destructors, so the temporary home is removed by hand first.
  std::filesystem::remove_all(home.Path());
  SoundTyp::Shutdown();
  // The exit code tells the parent whether the output opened; _exit skips static destructors and
  // atexit handlers, so only what Shutdown did reaches the sink.
  _exit(opened ? 0 : 1);
}

TEST_F(RealMidiTest, ExitLetsTheLastNoteOffsLeave) {
  auto sink = MakeClient<RtMidiIn>(Own("Exit Sink"), 100u);
  ASSERT_TRUE(sink);
  sink->openVirtualPort("sink");
  MIDI::StartUp();
  const Text name = Find(MIDI::ListOutDevices, Own("Exit Sink") + ":");
  ASSERT_FALSE(name.Empty()) << "the sink port is not listed" << kServerHint;
  // The child runs this same test binary.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::vector<Bytes> expected{{0x90, 72, 80}, {0x90, 72, 0}};
  std::vector<Bytes> got;
  setenv("TV_MIDI_EXIT_SINK", name.Utf8().c_str(), 1);
  for (int attempt = 0; attempt < kAttempts && got != expected; ++attempt) {
    // The path is quoted for the shell, the child's output is discarded, and only ExitChild runs.
    const std::string child = "'" + self + "' --gtest_filter=RealMidiTest.ExitChild >/dev/null 2>&1";
    // 0 means the child opened the output and exited through _exit.
    EXPECT_EQ(std::system(child.c_str()), 0);
    got.clear();
    WaitFor([&] {
      Drain(*sink, got);
      return got.size() >= expected.size();
    });
    EXPECT_TRUE(IsSubsequence(got, expected)) << "attempt " << attempt;
  }
  unsetenv("TV_MIDI_EXIT_SINK");
  EXPECT_EQ(got, expected);
}

TEST_F(RealMidiTest, NoMidiServiceStartsWithoutMidi) {
  // Skipped where the ALSA sequencer device exists, since ALSA answers there.
  if (std::filesystem::exists("/dev/snd/seq")) GTEST_SKIP() << "ALSA answers on this machine";
  const char* server = std::getenv("JACK_DEFAULT_SERVER");
  const std::string saved = server ? server : "";
  // Points JACK clients at a server that does not exist, so no service answers.
  setenv("JACK_DEFAULT_SERVER", "tavrino-no-such-server", 1);
  EXPECT_NO_THROW(MIDI::StartUp());
  // No client or no port: both states compare at or below NO_PORT.
  EXPECT_LE(MIDI::InStarted, MIDI::NO_PORT);
  EXPECT_LE(MIDI::OutStarted, MIDI::NO_PORT);
  EXPECT_EQ(MIDI::ListInDevices(0), "");
  EXPECT_EQ(MIDI::ListOutDevices(0), "");
  // Sending and polling without a service must queue nothing and show no box.
  MIDI::SendNote(1, 60, 100);
  MIDI::Receive();
  EXPECT_NO_THROW(MIDI::StartUp());
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  EXPECT_TRUE(NotifiedTexts().empty());
  MIDI::Close();
  // The saved server name is restored, or the variable is removed if there was none.
  if (server) setenv("JACK_DEFAULT_SERVER", saved.c_str(), 1);
  else unsetenv("JACK_DEFAULT_SERVER");
}

}  // namespace
