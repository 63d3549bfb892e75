// The on-screen piano: keyboard choice, allowed range, mouse gestures and
// drawing.
#include <cmath>

#include "KeyboardFixture.h"
#include "draw/DrawProbe.h"

namespace {

struct KeyboardCase {
  const char* shortPiano;  // "Allgemein"/"KurzesKlavier"; nullptr: key missing
  int lowest, highest;
  int firstMidi, lastMidi, middleC;
  const char* keyboardTyp;
};

Taste KeyOf(int midi) {
  for (const Taste& key : KlavierTyp::Liste) {
    if (key->Midi == midi) return key;
  }
  return nullptr;
}

// The canvas point at the middle of a key's drawn face.
void FaceCentre(const Taste& key, float& x, float& y) {
  float u = key->Typ == 2 ? 21 * key->X + key->Xadd + 4 + 5.5f : 21 * key->X + 13.5f;
  float v = key->Typ == 2 ? 105.0f : 131.0f;
  x = KlavierTyp::TastaturX + u * KlavierTyp::Scale;
  y = KlavierTyp::TastaturY + v * KlavierTyp::Scale;
}

}  // namespace

class KlavierTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "1");
    Methode = 2;
    Eingabe = 1;
    Arbeitsschritt = 2;
  }
  // Lesson of the codes; the short keyboard chosen for it.
  void Lesson(const char* codes) {
    auto lesson = MakeLesson(codes);
    KlavierTyp::PassendeTastatur(lesson->MinimumMidi, lesson->MaximumMidi);
  }
  void Press(int midi) {
    float x, y;
    FaceCentre(KeyOf(midi), x, y);
    PianoTick(x, y);
  }
};

TEST_F(KlavierTest, KeyboardChoiceCoversTheLessonAndHoldsMiddleC) {
  const KeyboardCase cases[] = {
      {nullptr, 60, 72, 24, 96, 21, "C"},  // no setting: the long keyboard
      {"0", 60, 72, 24, 96, 21, "C"},
      {"1", 60, 72, 41, 77, 11, "F"},
      {"1", 55, 86, 48, 96, 7, "C"},
      {"1", 31, 43, 24, 72, 21, "C"},
      {"1", 45, 70, 36, 84, 14, "C"},
      {"1", 29, 89, 29, 89, 18, "F"},
      // The five octaves would leave these lessons' ends without a key.
      {"1", 26, 60, 24, 96, 21, "C"},
      {"1", 60, 94, 24, 96, 21, "C"},
      {"1", 53, 96, 24, 96, 21, "C"},
      // An empty lesson (lowest above highest) keeps the short choice.
      {"1", 999, 0, 41, 77, 11, "F"},
  };
  for (const KeyboardCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.shortPiano ? c.shortPiano : "missing") << " " << c.lowest << "-"
                                    << c.highest);
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", c.shortPiano ? c.shortPiano : "");
    KlavierTyp::PassendeTastatur(c.lowest, c.highest);
    ASSERT_FALSE(KlavierTyp::Liste.empty());
    EXPECT_EQ(KlavierTyp::Liste.front()->Midi, c.firstMidi);
    EXPECT_EQ(KlavierTyp::Liste.back()->Midi, c.lastMidi);
    int octaves = (c.lastMidi - c.firstMidi) / 12;
    EXPECT_EQ(static_cast<int>(KlavierTyp::Liste.size()), 12 * octaves + 1);
    EXPECT_EQ(KlavierTyp::TastaturB, 21 * (7 * octaves + 1) + 154);
    EXPECT_EQ(KlavierTyp::MiddleC, c.middleC);
    EXPECT_EQ(KlavierTyp::KeyboardTyp, c.keyboardTyp);
    EXPECT_EQ(KlavierTyp::Letzt, KlavierTyp::Liste.back());
    // At 200, 500 where the keyboard fits the window; a keyboard that
    // would reach past the right edge ends at it.
    const int right = 200 - 106 + KlavierTyp::TastaturB;
    EXPECT_EQ(KlavierTyp::TastaturX, right <= MainWindowWidth ? 200 : 200 - (right - MainWindowWidth));
    EXPECT_EQ(KlavierTyp::TastaturY, 500);
    if (c.lowest <= c.highest) {
      EXPECT_LE(c.firstMidi, c.lowest);
      EXPECT_GE(c.lastMidi, c.highest);
    }
    for (size_t k = 1; k < KlavierTyp::Liste.size(); ++k) {
      EXPECT_EQ(KlavierTyp::Liste[k]->Midi, KlavierTyp::Liste[k - 1]->Midi + 1);
    }
  }
}

TEST_F(KlavierTest, APressAtTheMiddleOfEachKeysFaceHitsThatKey) {
  Arbeitsschritt = 3;  // every key answers in an examination
  Lesson("22");
  for (float zoom : {1.0f, 1.5f, 2.0f}) {
    KlavierTyp::Scale = zoom;
    KlavierTyp::TastaturX = 150;
    KlavierTyp::TastaturY = 20;
    for (const Taste& key : KlavierTyp::Liste) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " key " << key->Midi);
      answers_.clear();
      Press(key->Midi);
      ReleasePiano();
      ASSERT_EQ(answers_, std::vector<int>{key->Midi});
    }
  }
}

TEST_F(KlavierTest, GesturesAnswerOncePerPress) {
  Lesson("22|25|28|31|34|37|40|43");  // C4 to C5 with naturals and sharps
  struct Step {
    const char* what;
    std::vector<int> path;  // keys the held mouse visits, one tick each
    std::vector<int> answered;
  };
  const Step steps[] = {
      {"held key", {60, 60, 60, 60, 60, 60}, {60}},
      {"slide over five keys", {60, 62, 64, 65, 67}, {60, 62, 64, 65, 67}},
      {"back onto a key is a new press", {60, 62, 60}, {60, 62, 60}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    answers_.clear();
    echoes_.clear();
    for (int midi : s.path) Press(midi);
    ReleasePiano();
    EXPECT_EQ(answers_, s.answered);
    EXPECT_EQ(echoes_, s.answered);
  }
}

TEST_F(KlavierTest, BlackKeyWinsAndGapsHitNothing) {
  Lesson("22|23|25");
  Taste c4 = KeyOf(60);
  // Over the lower end of C sharp, which also lies above the C key.
  PianoTick(KlavierTyp::TastaturX + 3 + 21 * c4->X + 13 + 2, KlavierTyp::TastaturY + 66 + 70);
  ReleasePiano();
  EXPECT_EQ(answers_, std::vector<int>{61});
  answers_.clear();
  // Exactly on the line between two white keys.
  PianoTick(KlavierTyp::TastaturX + 3 + 21 * (c4->X + 1), KlavierTyp::TastaturY + 66 + 110);
  ReleasePiano();
  EXPECT_TRUE(answers_.empty());
  // Just above the keys: nothing is pressed.
  PianoTick(KlavierTyp::TastaturX + 3 + 21 * c4->X + 10, KlavierTyp::TastaturY + 66);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(ZiehModus, 0);
}

TEST_F(KlavierTest, KeyOutsideTheLessonHintsInPracticeAndCountsInAnExamination) {
  Lesson("22");
  now_ = 5000;
  Press(62);
  ReleasePiano();
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(echoes_.empty());
  EXPECT_EQ(HinweisEnde, 15000);

  Arbeitsschritt = 3;
  Press(62);
  ReleasePiano();
  EXPECT_EQ(answers_, std::vector<int>{62});
  EXPECT_EQ(echoes_, std::vector<int>{62});
}

TEST_F(KlavierTest, NothingIsAnsweredWithoutARunningExercise) {
  Lesson("22");
  Methode = 0;  // the examination has ended; the piano is still the input
  Press(60);
  ReleasePiano();
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(echoes_.empty());
}

TEST_F(KlavierTest, DragIsClampedAndZoomStepsOncePerPress) {
  Lesson("22");
  PianoTick(300, KlavierTyp::TastaturY + 10);
  EXPECT_EQ(ZiehModus, 1);
  PianoTick(5000, 5000);
  EXPECT_EQ(KlavierTyp::TastaturX, MainWindowWidth - 10);
  EXPECT_EQ(KlavierTyp::TastaturY, MainWindowHeight - 10);
  PianoTick(-5000, -5000);
  EXPECT_EQ(KlavierTyp::TastaturX, 10);
  EXPECT_EQ(KlavierTyp::TastaturY, 10);
  ReleasePiano();
  EXPECT_TRUE(answers_.empty());

  KlavierTyp::TastaturX = 300;
  KlavierTyp::TastaturY = 100;
  for (float expected : {1.5f, 2.0f, 1.0f}) {
    float zoom = KlavierTyp::Scale;
    for (int tick = 0; tick < 5; ++tick) {
      PianoTick(KlavierTyp::TastaturX - 50 * zoom, KlavierTyp::TastaturY + 165 * zoom);
    }
    ReleasePiano();
    EXPECT_EQ(KlavierTyp::Scale, expected);
  }
}

TEST_F(KlavierTest, AllowedRange) {
  Lesson("22");  // C4 alone on F2 to F5
  KlavierTyp::FindeErlaubte();
  EXPECT_EQ(KlavierTyp::FirstLeft->Midi, 60);
  EXPECT_EQ(KlavierTyp::FirstRight->Midi, 64);
  std::vector<int> shaded, permanent;
  for (const Taste& key : KlavierTyp::VerbotenListe) {
    shaded.push_back(key->Midi);
    if (key->PermanentAus) permanent.push_back(key->Midi);
  }
  EXPECT_EQ(shaded, (std::vector<int>{61, 62, 63, 64}));
  EXPECT_EQ(permanent, shaded);

  Lesson("22|28");  // C4 and E4: the keys between shade only in a hint
  KlavierTyp::FindeErlaubte();
  for (const Taste& key : KlavierTyp::VerbotenListe) EXPECT_EQ(key->PermanentAus, 0) << key->Midi;
  EXPECT_EQ(KlavierTyp::VerbotenListe.size(), 3u);

  // The long keyboard's top key in the lesson: the range ends at it.
  IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "0");
  Lesson("22|85");  // C4 and C7 (MIDI 96)
  ASSERT_EQ(KlavierTyp::Liste.back()->Midi, 96);
  KlavierTyp::FindeErlaubte();
  EXPECT_EQ(KlavierTyp::FirstRight, KlavierTyp::Liste.back());
  for (const Taste& key : KlavierTyp::VerbotenListe) EXPECT_NE(key->Midi, 96);
  KlavierTyp::ResetVerbotene();
  KlavierTyp::Draw();  // no target: the drawing only works out the range
  EXPECT_EQ(KlavierTyp::FirstRight, KlavierTyp::Liste.back());

  // No key in the lesson: every key lies outside the range.
  Lesson("");
  KlavierTyp::FindeErlaubte();
  EXPECT_EQ(KlavierTyp::FirstLeft, nullptr);
  EXPECT_EQ(KlavierTyp::VerbotenListe.size(), KlavierTyp::Liste.size());
  KlavierTyp::ResetVerbotene();
  KlavierTyp::Draw();
  EXPECT_TRUE(KlavierTyp::BereichBekannt);
}

class KlavierDrawTest : public KlavierTest {
 protected:
  Graphics target_;
  void Canvas(int width, int height) {
    target_ = CreateOffscreenGraphics(width, height);
    SetGraphics(target_);
    SetClsColor(0, 0, 0);
    Cls();
  }
  // Grey of the pixel at key coordinates (u, v).
  int GreyAt(float u, float v) {
    return PixelAt(static_cast<int>(KlavierTyp::TastaturX + u * KlavierTyp::Scale),
                   static_cast<int>(KlavierTyp::TastaturY + v * KlavierTyp::Scale))
        .g;
  }
};

TEST_F(KlavierDrawTest, KeysOutsideTheRangeAreGreyAtEveryZoom) {
  Lesson("22");
  for (float zoom : {1.0f, 2.0f}) {
    SCOPED_TRACE(zoom);
    KlavierTyp::Scale = zoom;
    KlavierTyp::TastaturX = 220;
    KlavierTyp::TastaturY = 10;
    KlavierTyp::ResetVerbotene();  // worked out again by the drawing
    Canvas(1600, 450);
    KlavierTyp::Draw();
    int c4 = KlavierTyp::MiddleC;
    EXPECT_NEAR(GreyAt(13.5f, 170), kShadedGrey, 3);               // F2, far left
    EXPECT_NEAR(GreyAt(21 * c4 + 13.5f, 170), kKeyboardGrey, 3);   // C4 itself
    EXPECT_NEAR(GreyAt(21 * c4 + 8, 100), kKeyboardGrey, 3);       // C4 beside C sharp
    EXPECT_NEAR(GreyAt(21 * c4 + 13 + 9.5f, 105), kShadedGrey, 3);  // C sharp 4
    EXPECT_NEAR(GreyAt(21 * (c4 + 1) + 13.5f, 170), kShadedGrey, 3);  // D4
    EXPECT_NEAR(GreyAt(21 * (c4 + 2) + 13.5f, 170), kShadedGrey, 3);  // E4
    EXPECT_NEAR(GreyAt(21 * (c4 + 3) + 13.5f, 170), kShadedGrey, 3);  // F4
    // The green dot above middle C.
    Rgb dot = PixelAt(static_cast<int>(KlavierTyp::TastaturX + (21 * c4 + 9.5f) * zoom),
                      static_cast<int>(KlavierTyp::TastaturY + 62.5f * zoom));
    EXPECT_EQ(dot.r, 55);
    EXPECT_EQ(dot.g, 255);
    if (zoom == 1.0f) SaveForLooking("keyboard-piano-c4.png");
  }
}

TEST_F(KlavierDrawTest, HintShadingFadesOverTenSeconds) {
  Lesson("22|28");
  KlavierTyp::TastaturX = 120;
  KlavierTyp::TastaturY = 10;
  float d4 = 21 * (KlavierTyp::MiddleC + 1) + 13.5f;
  const struct {
    int sinceClick;
    int grey;
  } rows[] = {{0, kShadedGrey}, {1000, kShadedGrey}, {6000, 215}, {10000, 255}, {12000, 255}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sinceClick);
    HinweisEnde = 10000;
    now_ = row.sinceClick;
    Canvas(900, 250);
    KlavierTyp::Draw();
    EXPECT_NEAR(GreyAt(d4, 170), row.grey, 3);
  }
}

TEST_F(KlavierDrawTest, HeldKeysShowTheirImages) {
  Lesson("22|25|28|29");
  KlavierTyp::TastaturX = 120;
  KlavierTyp::TastaturY = 10;
  Press(60);
  Canvas(900, 250);
  KlavierTyp::Draw();
  int c4 = KlavierTyp::MiddleC;
  Rgb held = PixelAt(static_cast<int>(120 + 21 * c4 + 8), 10 + 120);
  EXPECT_EQ(held.b, 255);
  EXPECT_LT(held.r, 10);
  SaveForLooking("keyboard-piano-held.png");
}

TEST_F(KlavierDrawTest, AnotherInputLeavesTheDrawingStateAlone) {
  Lesson("22");
  KlavierTyp::Scale = 2.0f;
  Canvas(40, 40);
  SetScale(1, 1);
  SetAlpha(1);
  SetColor(10, 20, 30);
  Eingabe = 5;
  KlavierTyp::Draw();
  DrawRect(0, 0, 4, 4);
  EXPECT_TRUE(HasColour(3, 3, {10, 20, 30}));
  EXPECT_TRUE(HasColour(5, 5, {0, 0, 0}));
}

TEST_F(KlavierTest, TopBandDragsAtEveryZoomAndBelowItNothingSounds) {
  Lesson("22");
  for (float zoom : {1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(zoom);
    KlavierTyp::Scale = zoom;
    KlavierTyp::TastaturX = 200;
    KlavierTyp::TastaturY = 300;
    int x = 200 + static_cast<int>(21 * KlavierTyp::MiddleC * zoom) + 10;
    PianoTick(x, 300 + 49);
    EXPECT_EQ(ZiehModus, 1);
    ReleasePiano();
    EXPECT_EQ(KlavierTyp::TastaturY, 300);
    // One pixel lower lies above the keys.
    PianoTick(x, 300 + 50);
    EXPECT_EQ(ZiehModus, 0);
    ReleasePiano();
  }
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(echoes_.empty());
}
