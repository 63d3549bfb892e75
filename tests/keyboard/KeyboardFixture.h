// The exercise fixture plus what the piano, the button field and the run
// clock need: flat-colour stand-ins for their images in the data folder,
// fonts, their globals set back, and recorders for the sounds, answers and
// the calls into the parts above the exercise.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "exercise/CanvasResources.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/KlavierTyp.h"
#include "exercise/MouseAnswer.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Uebung.h"
#include "platform/draw/Draw.h"

inline const char* const kSansFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline const char* const kDigitalFont = "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf";

// Colours of the stand-in images.
inline constexpr int kKeyboardGrey = 255;     // keyboard image: plain white
inline constexpr int kShadedGrey = 175;       // white under grey 155 at alpha 0.8

class KeyboardTest : public ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    for (int octaves = 3; octaves <= 6; ++octaves) {
      FlatImage("Tastatur" + std::to_string(octaves) + ".png", 21 * (7 * octaves + 1) + 154, 198, 255, 255, 255);
    }
    FlatImage("CFdown4.png", 16, 127, 0, 0, 255);
    FlatImage("Clinksdown.png", 14, 126, 0, 0, 255);
    FlatImage("CFdown3.png", 4, 50, 0, 0, 255);
    FlatImage("EHdown4.png", 20, 127, 0, 0, 255);
    FlatImage("EHdown3.png", 4, 126, 0, 0, 255);
    FlatImage("SchwarzDown2.png", 22, 76, 0, 0, 255);
    FlatImage("Tastenfeld.png", 370, 723, 240, 240, 240);
    FlatImage("Schatten.png", 700, 250, 0, 0, 0);
    std::filesystem::copy_file(kSansFont, home_.File("data/arial.ttf"));
    SchriftKlein = LoadImageFont(kSansFont, 24);
    // The program's digital font has a digit advance of about 32 pixels at
    // 70; the plain seven-segment face reaches that at a smaller size.
    SchriftDigital = LoadImageFont(kDigitalFont, 38, 0);
    SchattenBild = LoadImage(DatenPfad + "Schatten.png");
    SetGraphics(nullptr);

    MausX = MausY = MausLinks = MausRechts = 0;
    ZiehModus = 0;
    HinweisEnde = 0;
    MainWindowWidth = 1120;
    MainWindowHeight = 700;
    CountdownAbbrechen();
    LetzteEingabe = 0;
    KlavierTyp::Scale = 1.0f;
    KlavierTyp::Liste.clear();
    KlavierTyp::Letzt = nullptr;
    KlavierTyp::ResetVerbotene();
    TastenFeldTyp::Button = {};
    TastenFeldTyp::IstIn.fill(0);
    TastenFeldTyp::SetError(-1, 0);
    TastenFeldTyp::LastButton = -1;
    TastenFeldTyp::Pressed = -1;
    TastenFeldTyp::ZoomGehalten = false;

    echoes_.clear();
    answers_.clear();
    EchoMouseNote = [this](int midi) { echoes_.push_back(midi); };
    AnswerMouseNote = [this](int midi, int source) {
      EXPECT_EQ(source, 1);
      answers_.push_back(midi);
    };
    MatchMouseSlot = [](int slot) { return TastenFeldTyp::Button[slot]->Midi; };
    countdown_beeps_ = 0;
    evaluation_pages_ = 0;
    PlayCountdownPhrase = [this] { ++countdown_beeps_; };
    ShowEvaluationPage = [this] { ++evaluation_pages_; };
  }

  void TearDown() override {
    SetGraphics(nullptr);
    PlayCountdownPhrase = nullptr;
    ShowEvaluationPage = nullptr;
    ExerciseTest::TearDown();
  }

  // A PNG of one colour in the data folder.
  void FlatImage(const std::string& name, int width, int height, int r, int g, int b) {
    SetGraphics(CreateOffscreenGraphics(width, height));
    SetClsColor(r, g, b);
    Cls();
    ASSERT_TRUE(SaveGraphicsPng(Text(home_.File("data/" + name))));
  }

  // One tick of the mouse handling with the mouse at (x, y), the left
  // button held or not.
  void PianoTick(float x, float y, bool held = true) {
    MausX = static_cast<int>(x);
    MausY = static_cast<int>(y);
    MausLinks = held ? 1 : 0;
    KlavierTyp::Check();
  }
  void ReleasePiano() {
    MausLinks = 0;
    ZiehModus = 0;
    KlavierTyp::Check();
  }
  void FieldTick(float x, float y, bool held = true) {
    MausX = static_cast<int>(x);
    MausY = static_cast<int>(y);
    MausLinks = held ? 1 : 0;
    TastenFeldTyp::Check();
  }
  // The main loop's mouse-up.
  void ReleaseField() {
    MausLinks = 0;
    ZiehModus = 0;
    TastenFeldTyp::Pressed = -1;
    TastenFeldTyp::Check();
  }

  static void SaveForLooking(const std::string& name) {
    SaveGraphicsPng(Text(TV_BUILD_ROOT "/" + name));
  }

  std::vector<int> echoes_;
  std::vector<int> answers_;
  int countdown_beeps_ = 0;
  int evaluation_pages_ = 0;
};
