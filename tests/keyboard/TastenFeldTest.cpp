// The note-name button field: hit test, presses, zoom, marks and labels.
#include "KeyboardFixture.h"
#include "draw/DrawProbe.h"
#include "exercise/SpielFenster.h"

class TastenFeldTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    Methode = 1;
    Eingabe = 5;
    Arbeitsschritt = 2;
    MakeLesson("22|25|28|40");  // C, D, E and H naturals
    TastenFeldTyp::StartUp();
    TastenFeldTyp::SwitchNames();
    TastenFeldTyp::X = 100;
    TastenFeldTyp::Y = 50;
  }
  // Canvas point of field units (u, v) at the current zoom.
  static float At(float origin, float units) { return origin + units * TastenFeldTyp::Scale; }
  void PressUnits(float u, float v) { FieldTick(At(TastenFeldTyp::X, u), At(TastenFeldTyp::Y, v)); }
  // Field units of the middle of button i.
  static void Centre(int i, float& u, float& v) {
    int row = i / 3, col = i % 3;
    u = 100 * col + 55;
    v = 612 - 80 * row - 20 * col;
  }
};

TEST_F(TastenFeldTest, HitBoxesAtZoomOne) {
  TastenFeldTyp::Scale = 1.0f;
  const struct {
    int lx, ly;
    int index;
  } cases[] = {
      // f = 650 - ly - 20 col: 80 row + 7 misses, 80 row + 8 hits.
      {50, 650 - 7, -1},   {50, 650 - 8, 0},    {50, 650 - 69, 0},   {50, 650 - 70, -1},
      {50, 650 - 88, 3},   {150, 650 - 20 - 8, 1}, {150, 650 - 20 - 7, -1},
      // u: 100 col + 15 misses, 100 col + 16 hits, 100 col + 93 hits.
      {115, 600, -1},      {116, 600, 1},       {193, 600, 1},       {194, 600, -1},
      {216, 580, 2},       {300, 580, -1},
      // Row 7: the zoom button in column 0, nothing in columns 1 and 2.
      {50, 60, 21},        {150, 50, -1},       {250, 41, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << ", " << c.ly);
    MausX = TastenFeldTyp::X + c.lx;
    MausY = TastenFeldTyp::Y + c.ly;
    MausLinks = 1;
    EXPECT_EQ(TastenFeldTyp::FindButton(), c.index);
    EXPECT_EQ(ZiehModus, 0);
  }
  // The top band drags, just below it the zoom button answers.
  MausX = TastenFeldTyp::X + 50;
  MausY = TastenFeldTyp::Y + 40;
  EXPECT_EQ(TastenFeldTyp::FindButton(), 21);
  MausY = TastenFeldTyp::Y + 39;
  EXPECT_EQ(TastenFeldTyp::FindButton(), -1);
  EXPECT_EQ(ZiehModus, 5);
}

TEST_F(TastenFeldTest, ButtonCentresHitAtEveryZoom) {
  for (float zoom : {0.5f, 0.7f, 1.0f}) {
    TastenFeldTyp::Scale = zoom;
    for (int i = 0; i < 21; ++i) {
      float u, v;
      Centre(i, u, v);
      MausX = static_cast<int>(At(TastenFeldTyp::X, u));
      MausY = static_cast<int>(At(TastenFeldTyp::Y, v));
      MausLinks = 1;
      EXPECT_EQ(TastenFeldTyp::FindButton(), i) << "zoom " << zoom;
    }
  }
}

TEST_F(TastenFeldTest, PressScripts) {
  float u, v;
  // Held for a second: one answer.
  Centre(1, u, v);
  for (int tick = 0; tick < 60; ++tick) PressUnits(u, v);
  EXPECT_EQ(TastenFeldTyp::Pressed, 1);
  ReleaseField();
  EXPECT_EQ(answers_, std::vector<int>{48});
  EXPECT_EQ(echoes_, std::vector<int>{48});
  EXPECT_EQ(TastenFeldTyp::Pressed, -1);

  // Sliding over C, D and E with the button held: three answers.
  answers_.clear();
  for (int i : {1, 4, 7}) {
    Centre(i, u, v);
    PressUnits(u, v);
    PressUnits(u, v);
  }
  ReleaseField();
  EXPECT_EQ(answers_, (std::vector<int>{48, 50, 52}));

  // A name the lesson does not use: darkened while held, nothing else.
  answers_.clear();
  Centre(10, u, v);  // F natural
  PressUnits(u, v);
  EXPECT_EQ(TastenFeldTyp::Pressed, 10);
  ReleaseField();
  EXPECT_TRUE(answers_.empty());

  // No exercise running: no answer.
  Methode = 0;
  Centre(1, u, v);
  PressUnits(u, v);
  ReleaseField();
  EXPECT_TRUE(answers_.empty());
}

TEST_F(TastenFeldTest, ZoomStepsAndItsPressAnswersNothing) {
  for (float expected : {1.0f, 0.5f, 0.7f}) {
    PressUnits(50, 60);
    ReleaseField();
    EXPECT_EQ(TastenFeldTyp::Scale, expected);
  }
  // At zoom 1 the zoom press, held into the next tick, lies on H at zoom
  // 0.5; it must not answer until released.
  TastenFeldTyp::Scale = 1.0f;
  int x = TastenFeldTyp::X + 80, y = TastenFeldTyp::Y + 60;
  FieldTick(x, y);
  EXPECT_EQ(TastenFeldTyp::Scale, 0.5f);
  for (int tick = 0; tick < 10; ++tick) FieldTick(x, y);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(TastenFeldTyp::Pressed, -1);
  ReleaseField();
  FieldTick(x, y);  // a new press on H
  EXPECT_EQ(answers_, std::vector<int>{59});
}

TEST_F(TastenFeldTest, DragIsClamped) {
  FieldTick(TastenFeldTyp::X + 200, TastenFeldTyp::Y + 5);
  EXPECT_EQ(ZiehModus, 5);
  FieldTick(5000, 5000);
  EXPECT_EQ(TastenFeldTyp::X, MainWindowWidth - 10);
  EXPECT_EQ(TastenFeldTyp::Y, MainWindowHeight - 10);
  ReleaseField();
  EXPECT_TRUE(answers_.empty());
}

TEST_F(TastenFeldTest, MarksOfWrongNames) {
  TastenFeldTyp::SetError(4, 1);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);
  TastenFeldTyp::SetError(28, 22);  // codes count by their slot
  EXPECT_EQ(TastenFeldTyp::IstFalsch[4], 1);
  EXPECT_EQ(TastenFeldTyp::IstFalsch[7], 1);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, 1);
  TastenFeldTyp::SetError(-1, 0);
  EXPECT_EQ(TastenFeldTyp::IstFalsch[4], 0);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);

  Arbeitsschritt = 3;
  TastenFeldTyp::SetError(4, 1);
  TastenFeldTyp::SetError(7, 1);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);
}

TEST_F(TastenFeldTest, LabelsAreCentredInTheirOwnFont) {
  SetGraphics(CreateOffscreenGraphics(10, 10));
  SetImageFont(nullptr);  // whatever font the caller left selected
  TastenFeldTyp::SwitchNames();
  SetImageFont(SchriftKlein);
  for (int i = 0; i < 21; ++i) {
    EXPECT_FALSE(TastenFeldTyp::Button[i]->Name.Empty());
    EXPECT_EQ(TastenFeldTyp::Button[i]->TextOffX, TextWidth(TastenFeldTyp::Button[i]->Name) / 2);
    EXPECT_EQ(TastenFeldTyp::Button[i]->Name, ChromaTyp::Name(121 + i));
  }
  EXPECT_EQ(TastenFeldTyp::IstIn[1], 1);
  EXPECT_EQ(TastenFeldTyp::IstIn[0], 0);
}

TEST_F(TastenFeldTest, DrawnFieldShowsHeldShadeAndColouredLabels) {
  TastenFeldTyp::Scale = 1.0f;
  TastenFeldTyp::X = 10;
  TastenFeldTyp::Y = 10;
  TastenFeldTyp::SetError(4, 1);
  TastenFeldTyp::SetError(7, 1);
  TastenFeldTyp::Pressed = 19;
  SetGraphics(CreateOffscreenGraphics(400, 760));
  SetClsColor(0, 0, 0);
  Cls();
  TastenFeldTyp::Show();
  SaveForLooking("keyboard-buttons.png");
  // Counts pixels of a colour in the label box of button i.
  auto count = [](int i, auto pred) {
    int row = i / 3, col = i % 3, n = 0;
    for (int x = 10 + 96 * col + 20; x < 10 + 96 * col + 100; ++x)
      for (int y = 10 + 620 - 80 * row - 20 * col; y < 10 + 650 - 80 * row - 20 * col; ++y)
        if (pred(PixelAt(x, y))) ++n;
    return n;
  };
  auto red = [](Rgb p) { return p.r > 200 && p.g < 60; };
  auto green = [](Rgb p) { return p.g > 120 && p.r < 60; };
  EXPECT_GT(count(4, red), 10);
  EXPECT_GT(count(7, red), 10);
  EXPECT_GT(count(1, green), 10);
  EXPECT_EQ(count(10, red), 0);
  // In an examination the labels do not tell which names the lesson uses.
  Arbeitsschritt = 3;
  Cls();
  TastenFeldTyp::Show();
  EXPECT_EQ(count(4, red), 0);
  EXPECT_EQ(count(1, green), 0);
  // The held button's shade darkens the field's 240 grey.
  EXPECT_LT(PixelAt(10 + 96 * 1 + 25, 10 + 605 - 480 - 20 + 3).g, 230);
  EXPECT_TRUE(HasColour(10 + 5, 10 + 5, {240, 240, 240}));
}

TEST_F(TastenFeldTest, APressAnswersTheOpenNoteOfTheStaff) {
  // The real grading and echo behind the button field.
  AnswerMouseNote = SpielFenster::EmpfangeNote;
  MatchMouseSlot = SpielFenster::BestMatch;
  std::vector<int> heard;
  EchoMidiNote = [&heard](int midi) { heard.push_back(midi); };
  EchoMouseNote = [](int midi) { EchoMidiNote(midi); };
  MakeLesson("22");  // C4 alone
  SpielFenster::CreateIt(10, 10);
  StarteMitMethode();
  SpielFenster::AddNeueZufallNoten();
  float u, v;
  Centre(1, u, v);
  PressUnits(u, v);
  ReleaseField();
  EXPECT_EQ(ZaehlerRichtig, 1);
  EXPECT_EQ(ZaehlerFalsch, 0);
  EXPECT_EQ(heard, std::vector<int>{60});
  EchoMidiNote = nullptr;
}

// Until the learner moves it, the field stands where it covers neither the
// score panel (with its labels) nor the info box: at its usual place when
// the window is tall enough, else left of the panel and above the info box.
TEST_F(TastenFeldTest, StartPlaceLeavesPanelAndInfoBoxFree) {
  ASSERT_EQ(TastenFeldTyp::B, 370);
  ASSERT_EQ(TastenFeldTyp::H, 723);
  struct Case {
    int w, h;
    int x, y;
    float scale;
  };
  const Case cases[] = {
      {1120, 1000, 770, 270, 0.7f},  // the usual place fits above the info box
      {1400, 1050, 770, 270, 0.7f},
      {1120, 700, 625, 108, 0.5f},   // too short for the larger zoom
      {1120, 668, 625, 76, 0.5f},
      {990, 700, 495, 108, 0.5f},
      {1120, 800, 551, 63, 0.7f},
  };
  const int w0 = MainWindowWidth, h0 = MainWindowHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    MainWindowWidth = c.w;
    MainWindowHeight = c.h;
    TastenFeldTyp::VomLernendenGesetzt = false;
    TastenFeldTyp::StartPlatz();
    EXPECT_EQ(TastenFeldTyp::X, c.x);
    EXPECT_EQ(TastenFeldTyp::Y, c.y);
    EXPECT_FLOAT_EQ(TastenFeldTyp::Scale, c.scale);
    const float right = TastenFeldTyp::X + 370 * c.scale, bottom = TastenFeldTyp::Y + 723 * c.scale;
    EXPECT_LE(bottom, c.h - 10) << "the bottom row inside the window";
    EXPECT_TRUE(right <= c.w - 300 || TastenFeldTyp::Y >= 220) << "clear of the score panel";
    EXPECT_TRUE(right <= c.w - 500 || bottom <= c.h - 220) << "clear of the info box";
  }
  // Once the learner has zoomed or dragged it, the field stays put.
  MainWindowWidth = 1120;
  MainWindowHeight = 700;
  TastenFeldTyp::VomLernendenGesetzt = false;
  TastenFeldTyp::StartPlatz();
  TastenFeldTyp::Scale = 1.0f;
  const int x = TastenFeldTyp::X + 80, y = TastenFeldTyp::Y + 60;
  FieldTick(x, y);  // the zoom button
  ASSERT_EQ(TastenFeldTyp::Scale, 0.5f);
  ReleaseField();
  TastenFeldTyp::X = 40;
  TastenFeldTyp::Y = 30;
  TastenFeldTyp::StartPlatz();
  EXPECT_EQ(TastenFeldTyp::X, 40);
  EXPECT_EQ(TastenFeldTyp::Y, 30);
  EXPECT_FLOAT_EQ(TastenFeldTyp::Scale, 0.5f);
  TastenFeldTyp::VomLernendenGesetzt = false;
  MainWindowWidth = w0;
  MainWindowHeight = h0;
}
