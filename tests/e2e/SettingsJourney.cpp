// A pupil's settings: the interface in German, kept after a restart; the
// answers sounding on the MIDI keyboard's synthesizer; the input test's
// light turning green on a note from the keyboard.
#include "Trainer.h"

namespace e2e {
namespace {

class Settings : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
    UseTestMidiDevices(false);
  }
  // The window's tool bar (64 pixels with its frame) holds the four page
  // cells; the pages and OK lie below it.
  static constexpr int kBar = 64;
  static constexpr int kCellX[4] = {29, 86, 144, 201};
  // Green pixels in the rectangle: the lit lamp of the traffic light.
  static int Green(const QImage& shot, const Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const QRgb p = shot.pixel(x, y);
        n += qGreen(p) > 150 && qRed(p) < 120 && qBlue(p) < 120;
      }
    return n;
  }
};

TEST_F(Settings, GermanMidiOutputAndTheInputTestsLight) {
  Start();
  EnterName("");
  MenuCommand(2, 1);  // Options > Settings
  auto s = Ready("Settings");
  ASSERT_GT(s.w, 0) << "the settings window did not open";
  X().Screenshot("settings-general");

  // The language list: its second entry is German.
  X().Click(s.x + 300, s.y + kBar + 316);
  ASSERT_TRUE(WaitUntil([&] { return X().PopupShown(); })) << "the language list did not open";
  X().Key("Down");
  X().Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return X().HasWindow("Einstellungen"); })) << "the window did not turn German";
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Sprache=1") != std::string::npos; }));
  Settle("Einstellungen");
  X().Screenshot("settings-german");

  // The output page (the tool bar's fourth cell, OUT): MIDI OUT. The page
  // must be shown before its radio is clicked.
  X().Click(s.x + kCellX[3], s.y + 30);
  Settle("Einstellungen");
  X().Click(s.x + 2 + 10 + 50, s.y + kBar + 2 + 35 + 12);  // the "MIDI OUT" radio
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("SignalOut=1") != std::string::npos; }));
  X().Screenshot("settings-output");
  // The input page (third cell, IN): a note from the keyboard lights green.
  X().Click(s.x + kCellX[2], s.y + 30);
  Settle("Einstellungen");
  const Rect light{s.x + 10, s.y + kBar + 200, 80, 140};
  X().Screenshot("settings-input");
  EXPECT_TRUE(PlayUntil(60, [&] { return Green(X().Grab(), light) > 30; })) << "the light did not turn green";
  X().Screenshot("settings-input-green");

  X().Click(s.x + 450, s.y + kBar + 372);  // OK
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Einstellungen"); }));
  // The next menu command takes the output from the settings: the MIDI
  // output gets the instrument's program change, and answers sound there.
  // Every menu command sends it; a loaded MIDI service may drop one, so
  // the learner's choice is made again until one arrives.
  auto programChange = [&] {
    for (const auto& m : Heard())
      if (!m.empty() && (m[0] & 0xF0) == 0xC0) return true;
    return false;
  };
  bool changed = false;
  for (int attempt = 0; attempt < 5 && !changed; ++attempt) {
    MenuCommand(1, 0);  // Methode > Einzelnoten
    changed = WaitUntil(programChange, std::chrono::seconds(10));
  }
  EXPECT_TRUE(changed) << "no program change arrived";
  X().Screenshot("settings-german-single-notes");
  MenuCommand(0, -1);  // Start > Beenden
  EXPECT_EQ(Trainer().WaitForExit(kPatience), 0);

  // The next start speaks German.
  Start();
  EXPECT_TRUE(X().FindWindow("Name eingeben")) << "the name input is not German after a restart";
}

}  // namespace
}  // namespace e2e
