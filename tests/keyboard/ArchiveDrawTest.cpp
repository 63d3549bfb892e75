// The piano, the button field and the counters drawn with the archive's
// own images and fonts: what the learner sees.
#include "KeyboardFixture.h"
#include "draw/DrawProbe.h"
#include "platform/stream/Stream.h"

class ArchiveDrawTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    RegisterEmbeddedArchive();
    DatenPfad = kArchivePrefix;
    SchriftKlein = LoadImageFont(DatenPfad + "arial.ttf", 24);
    SchriftDigital = LoadImageFont(DatenPfad + "Digital Readout Upright.ttf", 70, 0);
    SchattenBild = LoadImage(DatenPfad + "Schatten.png");
    ASSERT_NE(SchriftKlein, nullptr);
    ASSERT_NE(SchriftDigital, nullptr);
    ASSERT_NE(SchattenBild, nullptr);
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "1");
  }
};

TEST_F(ArchiveDrawTest, PianoWithRangeHeldKeysAndHint) {
  Methode = 2;
  Eingabe = 1;
  auto lesson = MakeLesson("22|25|28|31");  // C4, D4, E4, F4
  for (int octaves : {3, 4, 5, 6}) {
    KlavierTyp::Create(octaves, octaves == 3 ? 36 : 24);
    // The width is 21 pixels per white key plus 154: three octaves give 21 × (7 × 3 + 1) + 154 =
    // 616.
    ASSERT_EQ(KlavierTyp::TastaturB, 21 * (7 * octaves + 1) + 154) << octaves;
  }
  // Picks the keyboard that covers the lesson, after each size has been built once above.
  KlavierTyp::PassendeTastatur(lesson->MinimumMidi, lesson->MaximumMidi);
  KlavierTyp::TastaturX = 120;
  KlavierTyp::TastaturY = 20;
  // Hold E4, then D sharp 4 (outside the lesson: a hint starts).
  auto press = [](int midi) {
    for (const Taste& key : KlavierTyp::Liste) {
      if (key->Midi != midi) continue;
      // The middle of the key's face: a black key (Typ 2) sits at 21 × X + Xadd + 9.5 and a white
      // key at 21 × X + 13.5; v is 105 for black and 170 for white.
      float u = key->Typ == 2 ? 21 * key->X + key->Xadd + 9.5f : 21 * key->X + 13.5f;
      MausX = static_cast<int>(KlavierTyp::TastaturX + u);
      MausY = KlavierTyp::TastaturY + (key->Typ == 2 ? 105 : 170);
      MausLinks = 1;
      KlavierTyp::Check();
    }
  };
  now_ = 1000;
  // At 1000, 63 is pressed and released; lying outside the lesson, it starts the hint, and 64 is
  // then held.
  press(63);
  MausLinks = 0;
  KlavierTyp::Check();
  press(64);
  now_ = 3000;
  // The hint ends 10000 after the press at 1000, so drawing at 3000 falls inside it.
  EXPECT_EQ(HinweisEnde, 11000);
  Graphics g = CreateOffscreenGraphics(900, 300);
  SetGraphics(g);
  SetClsColor(200, 210, 230);
  Cls();
  KlavierTyp::Draw();
  SaveForLooking("keyboard-archive-piano.png");
  int c4 = KlavierTyp::MiddleC;
  auto at = [](float u, float v) {
    return PixelAt(static_cast<int>(KlavierTyp::TastaturX + u), static_cast<int>(KlavierTyp::TastaturY + v));
  };
  Rgb outside = at(13.5f, 170), inside = at(21 * c4 + 13.5f, 170);
  EXPECT_GT(inside.g, 200);                 // a white key of the lesson
  EXPECT_LT(outside.g, inside.g - 40);      // grey outside the range
  Rgb dot = at(21 * c4 + 9.5f, 62.5f);
  EXPECT_GT(dot.g, 200);
  EXPECT_LT(dot.r, 120);
  Rgb hinted = at(21 * c4 + 13 + 9.5f, 105);  // C sharp 4 during the hint
  Rgb black = at(21 * (c4 - 2) + 15 + 9.5f, 105);  // A sharp 3, shaded for good
  // During the hint, C sharp 4 is shaded like a key that is shaded for good.
  EXPECT_NEAR(hinted.g, black.g, 3);
  Rgb held = at(21 * (c4 + 2) + 13.5f, 170);  // E4 held down
  EXPECT_NE(held.g, inside.g);
}

TEST_F(ArchiveDrawTest, ButtonFieldAndCounters) {
  Methode = 1;
  Eingabe = 5;
  Arbeitsschritt = 2;
  MakeLesson("22|25|28|40");
  TastenFeldTyp::StartUp();
  ASSERT_EQ(TastenFeldTyp::B, 370);
  ASSERT_EQ(TastenFeldTyp::H, 723);
  TastenFeldTyp::SwitchNames();
  // Marks buttons 4 and 7 as errors, so the drawing shows both.
  TastenFeldTyp::SetError(4, 1);
  TastenFeldTyp::SetError(7, 1);
  TastenFeldTyp::Pressed = 19;
  TastenFeldTyp::X = 770;
  TastenFeldTyp::Y = 160;
  Graphics g = CreateOffscreenGraphics(1120, 700);
  SetGraphics(g);
  SetClsColor(200, 210, 230);
  Cls();
  TastenFeldTyp::Show();
  now_ = 0;
  StarteUebung();
  ZaehlerRichtig = 7;
  ZaehlerFalsch = -3;
  // Since the exercise started at 0, drawing at 42000 puts 42 seconds on the clock.
  now_ = 42000;
  LetzteEingabe = now_;
  ZeichneSpielstand();
  SaveForLooking("keyboard-archive-field.png");
  // The "8" behind each digit fits its dark field.
  int x = 1120 - 300;
  // Scans 121 columns from x 820 (1120 less 300) along row 215.
  for (int px = x; px < x + 3 * 32 + 25; ++px) EXPECT_NE(PixelAt(px, 150 + 65).r, 105) << px;

  Cls();
  Arbeitsschritt = 0;
  // Requests the countdown, steps it once, then steps it again 1.5 seconds later before saving the
  // image.
  CountdownAnfordern();
  CountdownSchritt();
  now_ += 1500;
  CountdownSchritt();
  SaveForLooking("keyboard-archive-countdown.png");
}
