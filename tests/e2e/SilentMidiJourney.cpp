// A MIDI service that does not answer, as JACK does for everyone once a
// client died holding the lock of its shared metadata: the program is
// started with a stand-in for JACK's client calls that waits for ever. The
// name input paints and takes its name, the settings window opens with
// its port lists empty though the test's keyboard and sink are on the
// server, and the program ends when told to, also when only the closing of
// its output client waits.
#include <QImage>
#include <cstdlib>

#include "Trainer.h"

namespace e2e {
namespace {

const char* const kSilent = "the MIDI service does not answer";

class SilentMidi : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
    UseTestMidiDevices(true);
    Trainer().extraEnv["LD_PRELOAD"] = TV_JACK_STAND_IN;
    // A sanitizer build's runtime would refuse a library loaded before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    Trainer().extraEnv["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
  }
  size_t Count(const std::string& text) {
    const std::string console = Trainer().Console();
    size_t n = 0;
    for (size_t at = console.find(text); at != std::string::npos; at = console.find(text, at + 1)) ++n;
    return n;
  }
  // Pixels of the rectangle that are not black: a window that paints
  // shows its face, one whose program waits stays black.
  static int Painted(const QImage& shot, const Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += qGray(shot.pixel(x, y)) > 40;
    return n;
  }
};

TEST_F(SilentMidi, WhileOpeningAClientWaitsTheProgramGoesOnWithoutPortsAndEnds) {
  Trainer().extraEnv["TV_JACK_OPEN_WAITS"] = "1";
  Start();
  const Rect name = Ready(kNameTitle);
  ASSERT_GT(name.w, 0);
  const QImage shot = X().Screenshot("silent-midi-name");
  EXPECT_GT(Painted(shot, name), name.w * name.h / 2) << "the name input is not painted";
  EnterName("Pia");

  // Once the time for an answer is up, the program says so, once.
  ASSERT_TRUE(WaitUntil([&] { return Count(kSilent) > 0; })) << "no line about the silent service; console:\n"
                                                             << Trainer().Console();
  MenuCommand(2, 1);  // Options > Settings
  const Rect s = Ready("Settings");
  ASSERT_GT(s.w, 0) << "the settings window did not open";
  // Without ports, the stored MIDI output and input cannot be chosen: the
  // window falls back to the samples and the computer keyboard.
  const auto repaired = [&] {
    const std::string ini = ReadUserFile("TavrinoVasto.Ini");
    return ini.find("SignalOut=0") != std::string::npos && ini.find("SignalIn=0") != std::string::npos;
  };
  EXPECT_TRUE(WaitUntil(repaired)) << ReadUserFile("TavrinoVasto.Ini");
  X().Click(s.x + 144, s.y + 30);  // the input page
  Settle("Settings");
  X().Screenshot("silent-midi-input-page");
  X().Key("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Settings"); })) << "Escape left the settings open";

  MenuCommand(0, -1);  // Start > Exit
  EXPECT_EQ(Trainer().WaitForExit(kPatience), 0) << "the program did not end; console:\n" << Trainer().Console();
  EXPECT_EQ(Count(kSilent), 1u);
}

TEST_F(SilentMidi, TheProgramEndsWhileClosingItsOutputWaits) {
  Trainer().extraEnv["TV_JACK_CLOSE_WAITS"] = "Corvane Midi Output Client";
  Start();
  EnterName("");
  // The first menu command sets the instrument on the MIDI output, which
  // opens it; the console says so.
  MenuCommand(1, 0);  // Method > Single notes
  ASSERT_TRUE(WaitUntil([&] { return Count("midi port erfolg reich offen") > 0; }))
      << "the output did not open; console:\n" << Trainer().Console();

  MenuCommand(0, -1);  // Start > Exit
  EXPECT_EQ(Trainer().WaitForExit(kPatience), 0) << "the program did not end; console:\n" << Trainer().Console();
}

}  // namespace
}  // namespace e2e
