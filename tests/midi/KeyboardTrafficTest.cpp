// What a learner's MIDI keyboard and sound module meet over the system's
// MIDI service (the JACK server of tests/run-all.sh): controller floods,
// a keyboard unplugged and plugged in again, system-exclusive messages
// left open, real-time bytes inside notes, and the countdown's beeps.
#include <algorithm>

#include "MidiFixture.h"
#include "WaitUntil.h"
#include "midi/TMusiker.h"
#include "midi/TestPorts.h"

namespace {

const char* const kServerHint = " (is the JACK server of tests/run-all.sh running?)";

class KeyboardTraffic : public RealServiceTest {
 protected:
  void SetUp() override {
    RealServiceTest::SetUp();
    MIDI::Uhr = [this] { return now; };
  }
  void TearDown() override {
    MIDI::Uhr = [] { return MilliSecs(); };
    RealServiceTest::TearDown();
  }

  // A keyboard of the test that the program's input is connected to.
  std::unique_ptr<RtMidiOut> Keyboard(const std::string& client) {
    auto keyboard = MakeClient<RtMidiOut>(client);
    if (keyboard) keyboard->openVirtualPort("keys");
    return keyboard;
  }

  // Whether the service lists a port of that client among the inputs a
  // program can open.
  static bool Listed(const std::string& client) {
    auto lister = MakeClient<RtMidiIn>(Own("Lister"), 100u);
    for (unsigned i = 0; lister && i < lister->getPortCount(); ++i)
      if (lister->getPortName(i).find(client) != std::string::npos) return true;
    return false;
  }

  // Polls as the timer tick does, `polls` times; the note-ons queued, as
  // (note, velocity).
  static std::vector<std::pair<int, int>> Noten(int polls) {
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < polls; ++i) {
      MIDI::ReceiveNote();
      while (MIDI::IsAnyMessage() > 0) {
        auto m = MIDI::GetNextMessage(0);
        got.push_back({m->Note, m->Volume});
        EXPECT_EQ(m->Typ, 9) << "only note-ons reach the exercise";
      }
    }
    return got;
  }
};

TEST_F(KeyboardTraffic, ControllersNeverHoldBackANote) {
  auto keyboard = Keyboard(Own("Wheel"));
  ASSERT_TRUE(keyboard);
  MIDI::StartUp();
  const Text name = Find(MIDI::ListInDevices, Own("Wheel") + ":");
  ASSERT_FALSE(name.Empty()) << kServerHint;
  Setting("MidiInDevice", name);
  MIDI::ReceiveNote();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  // A listener of the test's own on the same keyboard: once it has heard
  // the burst's last message and then a later one, the service has handed
  // the whole burst to the program's input as well.
  auto listener = MakeClient<RtMidiIn>(Own("Listener"), 1000u);
  ASSERT_TRUE(listener);
  for (unsigned i = 0; i < listener->getPortCount(); ++i)
    if (listener->getPortName(i).find(Own("Wheel")) != std::string::npos) listener->openPort(i, "ears");
  ASSERT_TRUE(listener->isPortOpen());
  std::vector<Bytes> heard;
  auto hears = [&](const Bytes& m) {
    return tests::WaitUntil(
        [&] {
          Drain(*listener, heard);
          return std::find(heard.begin(), heard.end(), m) != heard.end();
        },
        kDelivery);
  };
  // A moving wheel, channel pressure and a note-off before the note, more
  // of them after it; all of it waits together, as between two ticks. A
  // loaded server may drop a cycle's events: then the burst goes again.
  std::vector<std::pair<int, int>> first;
  for (int attempt = 0; attempt < 5 && first.empty(); ++attempt) {
    for (int i = 0; i < 40; ++i) {
      Bytes wheel{0xE0, 0, static_cast<unsigned char>(i)};
      keyboard->sendMessage(&wheel);
      Bytes pressure{0xD0, static_cast<unsigned char>(i)};
      keyboard->sendMessage(&pressure);
    }
    Bytes off{0x80, 62, 0}, on{0x90, 64, 90}, silent{0x90, 65, 0};
    keyboard->sendMessage(&off);
    keyboard->sendMessage(&silent);
    keyboard->sendMessage(&on);
    for (int i = 0; i < 20; ++i) {
      Bytes cc{0xB0, 1, static_cast<unsigned char>(i)};
      keyboard->sendMessage(&cc);
    }
    heard.clear();
    hears({0xB0, 1, 19});
    Bytes later{0xB0, 2, static_cast<unsigned char>(attempt)};
    keyboard->sendMessage(&later);
    hears(later);
    first = Noten(1);
    if (first.empty()) continue;
    EXPECT_TRUE(Noten(3).empty()) << "what follows the note is dropped";
  }
  EXPECT_EQ(first, (std::vector<std::pair<int, int>>{{64, 90}})) << "the first poll brings the note";
}

TEST_F(KeyboardTraffic, AKeyboardPluggedInAgainIsHeardAgain) {
  const std::string client = Own("Plugged");
  auto keyboard = Keyboard(client);
  ASSERT_TRUE(keyboard);
  MIDI::StartUp();
  const Text name = Find(MIDI::ListInDevices, client + ":");
  ASSERT_FALSE(name.Empty()) << kServerHint;
  Setting("MidiInDevice", name);
  now = 1000;
  MIDI::ReceiveNote();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);

  auto play = [&](RtMidiOut& k, unsigned char note) {
    Bytes on{0x90, note, 100};
    int got = -1;
    for (int attempt = 0; attempt < 5 && got < 0; ++attempt) {
      k.sendMessage(&on);
      tests::WaitUntil(
          [&] {
            const auto notes = Noten(1);
            if (!notes.empty()) got = notes.front().first;
            return got >= 0;
          },
          kDelivery);
    }
    return got;
  };
  EXPECT_EQ(play(*keyboard, 60), 60);

  keyboard.reset();  // unplugged
  ASSERT_TRUE(tests::WaitUntil([&] { return !Listed(client); })) << "the keyboard is still listed";
  now += MIDI::EINGANG_PRUEFEN_MS;
  Noten(1);
  keyboard = Keyboard(client);  // plugged in again, under the same name
  ASSERT_TRUE(keyboard);
  ASSERT_TRUE(tests::WaitUntil([&] { return Listed(client); })) << "the keyboard is not listed again";
  Noten(1);
  EXPECT_EQ(MIDI::InStarted, MIDI::OPEN);
  now += MIDI::EINGANG_PRUEFEN_MS / 2;
  Noten(1);  // looked at no sooner than a second after the last look
  now += MIDI::EINGANG_PRUEFEN_MS;
  EXPECT_EQ(play(*keyboard, 62), 62) << "the keyboard is heard again";
  EXPECT_TRUE(NotifiedTexts().empty()) << "no box for a keyboard that comes and goes";
}

TEST_F(KeyboardTraffic, NotesAmongSystemExclusiveAndRealTimeBytesAreHeard) {
  auto keyboard = Keyboard(Own("Sysex"));
  ASSERT_TRUE(keyboard);
  MIDI::StartUp();
  const Text name = Find(MIDI::ListInDevices, Own("Sysex") + ":");
  ASSERT_FALSE(name.Empty()) << kServerHint;
  Setting("MidiInDevice", name);
  MIDI::ReceiveNote();
  ASSERT_EQ(MIDI::InStarted, MIDI::OPEN);
  struct Case {
    const char* what;
    std::vector<Bytes> sent;
    std::vector<std::pair<int, int>> notes;
  } cases[] = {
      {"a system-exclusive message that never ends",
       {{0xF0, 0x43, 0x10, 0x4C}, {0x90, 60, 100}, {0x80, 60, 0}, {0x90, 62, 90}},
       {{60, 100}, {62, 90}}},
      {"one ended by F7 between notes",
       {{0x90, 64, 80}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, {0x90, 65, 81}},
       {{64, 80}, {65, 81}}},
      {"a note in the same event right after the open message",
       {{0xF0, 0x41, 0x10, 0x90, 67, 70}, {0x90, 69, 71}},
       {{67, 70}, {69, 71}}},
      {"a clock byte inside, between and before the bytes of a note",
       {{0x90, 60, 0xF8, 100}, {0x90, 0xF8, 62, 90}, {0xF8, 0x90, 64, 80}},
       {{60, 100}, {62, 90}, {64, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, int>> got;
    for (int attempt = 0; attempt < 5 && got != c.notes; ++attempt) {
      got.clear();
      for (Bytes m : c.sent) keyboard->sendMessage(&m);
      tests::WaitUntil(
          [&] {
            for (const auto& n : Noten(1)) got.push_back(n);
            return got.size() >= c.notes.size();
          },
          kDelivery);
    }
    EXPECT_EQ(got, c.notes);
  }
}

TEST_F(KeyboardTraffic, CountdownBeepsLastTheirLengthOnAMidiOutput) {
  auto sink = MakeClient<RtMidiIn>(Own("Beeps"), 100u);
  ASSERT_TRUE(sink);
  sink->openVirtualPort("sink");
  MIDI::StartUp();
  const Text name = Find(MIDI::ListOutDevices, Own("Beeps") + ":");
  ASSERT_FALSE(name.Empty()) << kServerHint;
  Setting("MidiOutDevice", name);
  Setting("SignalOut", "1");
  Setting("MidiKanal", "1");
  Setting("MidiInstrument", "0");
  // Each beep lasts 1250 ms and the next one on the same key starts after
  // 1000 ms: the key sounds on from the first beep to the last note-off.
  const std::vector<Bytes> expected{
      {0xC0, 0},
      {0x90, 48, 80}, {0x90, 48, 80}, {0x90, 48, 80}, {0x90, 48, 80}, {0x90, 48, 80},
      {0x90, 60, 80}, {0x90, 48, 0},  {0x90, 60, 0},
  };
  std::vector<Bytes> got;
  for (int attempt = 0; attempt < 5 && got != expected; ++attempt) {
    SoundTyp::SoundListe.clear();
    SoundTyp::StartUp();
    ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
    now = 10000;
    TMusiker::MidiOutKanal = 1;
    TMusiker::PlayCountdown();
    for (now = 10000; now < 18000; now += 10) SoundTyp::CheckListe();
    got.clear();
    tests::WaitUntil(
        [&] {
          Drain(*sink, got);
          return got.size() >= expected.size();
        },
        kDelivery);
    EXPECT_TRUE(IsSubsequence(got, expected)) << "attempt " << attempt;
  }
  EXPECT_EQ(got, expected);
}

}  // namespace
