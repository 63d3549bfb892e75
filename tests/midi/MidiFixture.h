// Shared set-up of the MIDI and sound tests: a Qt application for the
// message boxes (answered at once and recorded), a temporary HOME for the
// settings file, a fake clock, and fake MIDI clients whose ports, failures
// and traffic a test sets and reads.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TempHome.h"
#include "midi/FakeMidiPort.h"
#include "midi/MIDI.h"
#include "midi/SoundTyp.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Notify.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"


inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "test_midi";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

class MidiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    SetNotifyAnsweredAtOnce(true);
    CreateDir(ApiClass::AppPfad());
    MIDI::Close();
    MIDI::InMessages.clear();
    MIDI::CreateClient = [this](MidiDirection d, const Text&, Text& error) -> std::unique_ptr<MidiPort> {
      if (!service) {
        error = "no MIDI service";
        return nullptr;
      }
      return std::make_unique<FakePort>(d == MidiDirection::Out ? out : in);
    };
    SoundTyp::SoundListe.clear();
    SoundTyp::StartZeit = 0;
    SoundTyp::AudioViaMidi = 0;
    SoundTyp::Clock = [this] { return now; };
  }

  void TearDown() override {
    MIDI::Close();
    MIDI::InMessages.clear();
    MIDI::CreateClient = CreateMidiClient;
    SoundTyp::SoundListe.clear();
    SoundTyp::Clock = [] { return MilliSecs(); };
    SetNotifyAnsweredAtOnce(false);
  }

  static void Setting(const char* key, const Text& value) { IniClass::Schreiben("", "MIDI", key, value); }

  // The output opened on a port named "Synth", ready to record notes.
  void OpenFakeOutput() {
    out->names = {"Synth"};
    Setting("MidiOutDevice", "Synth");
    MIDI::StartUp();
    MIDI::OutAuf("Synth");
    ASSERT_EQ(MIDI::OutStarted, MIDI::OPEN);
  }

  TempHome home;
  bool service = true;
  std::shared_ptr<FakeSide> out = std::make_shared<FakeSide>();
  std::shared_ptr<FakeSide> in = std::make_shared<FakeSide>();
  int now = 0;
};

// The same over the system's MIDI service instead of the fakes.
class RealServiceTest : public MidiTest {
 protected:
  void SetUp() override {
    MidiTest::SetUp();
    MIDI::CreateClient = CreateMidiClient;
  }

  // The full name under which the program lists a port of ours; empty
  // when none is listed.
  static Text Find(Text (*list)(int), const std::string& part) {
    for (int i = 0;; ++i) {
      const Text name = list(i);
      if (name.Empty() || name.Contains(part)) return name;
    }
  }
};
