// The run: start, headline, clock with idle pause, examination end,
// countdown, and the counters' text and drawing.
#include "KeyboardFixture.h"
#include "draw/DrawProbe.h"
#include "exercise/NotenFenster.h"
#include "exercise/SpielFenster.h"

class UebungTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    lesson_ = MakeLesson("22|25|28");
    lesson_->SpielZeit = 30;
    lesson_->MaxRichtig = 10;
    lesson_->MaxFalsch = 3;
    SpielFenster::CreateIt(10, 10);
    resets_ = 0;
  }
  // One frame of the clock with an answer just given (no idle pause).
  int FrameAnswered(int at) {
    now_ = at;
    LetzteEingabe = at;
    return AdvanceRunClock();
  }
  std::shared_ptr<Lektion> lesson_;
  int resets_ = 0;
};

TEST_F(UebungTest, HeadlineShowsAfterTheStaffReset) {
  const struct {
    int methode, schritt;
    const char* headline;
  } rows[] = {
      {1, 2, "{{Practice}}"}, {1, 3, "{{Examination}}"}, {2, 1, "{{Phrase62}}"},
      {2, 2, "{{Phrase60}}"}, {2, 3, "{{Phrase61}}"},
  };
  for (const auto& row : rows) {
    Methode = row.methode;
    Arbeitsschritt = row.schritt;
    NotenFenster::HeadLine = "old";
    StarteUebung();
    // No language is loaded, so the token stays as it is.
    EXPECT_EQ(NotenFenster::HeadLine, row.headline) << row.methode << "/" << row.schritt;
  }
  Methode = 2;
  Arbeitsschritt = 0;
  NotenFenster::HeadLine = "kept";
  StarteUebung();
  EXPECT_EQ(NotenFenster::HeadLine, "kept");
}

TEST_F(UebungTest, StartSetsInputCountersAndMarks) {
  TastenFeldTyp::SetError(4, 1);
  TastenFeldTyp::SetError(5, 1);
  const struct {
    int methode, eingabe, schritt;
  } rows[] = {{0, 0, 2}, {1, 5, 2}, {2, 1, 2}, {4, 0, 2}};
  for (const auto& row : rows) {
    Methode = row.methode;
    Arbeitsschritt = row.methode == 4 ? 3 : 2;  // guess words is always practice
    Eingabe = 9;
    StarteMitMethode();
    EXPECT_EQ(Eingabe, row.eingabe) << row.methode;
    EXPECT_EQ(Arbeitsschritt, row.schritt) << row.methode;
  }
  EXPECT_EQ(TastenFeldTyp::IstFalsch[4], 0);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);
  EXPECT_FALSE(TastenFeldTyp::Button[0]->Name.Empty());
  EXPECT_EQ(Zaehlertexte[0], "{{Time}}");
  EXPECT_EQ(Zaehlertexte[1], "{{Right}}");
}

TEST_F(UebungTest, PracticeCountsWholeSecondsAndPausesWhenIdle) {
  Methode = 2;
  Arbeitsschritt = 2;
  now_ = 12345;
  StarteMitMethode();
  EXPECT_EQ(Zeitbasis, 12000);
  EXPECT_EQ(ZaehlerRichtig, 0);
  EXPECT_TRUE(RunClockShown());
  EXPECT_EQ(FrameAnswered(12345), 0);
  EXPECT_EQ(FrameAnswered(14999), 2);

  // No answer from 15000 on: the clock stops 10.25 s later, whether the
  // frames come at 60 Hz or far apart (a slow machine, a modal box).
  for (int step : {16, 250, 1000, 7000}) {
    now_ = 12345;
    StarteMitMethode();
    LetzteEingabe = 15000;
    int shown = 0;
    for (int t = 15000; t <= 40000; t += step) {
      now_ = t;
      shown = AdvanceRunClock();
    }
    EXPECT_EQ(shown, 13) << "frames " << step << " ms apart";  // 3 s + 10.25 s
    // The next answer lets it run on from there.
    int at = now_;
    EXPECT_EQ(FrameAnswered(at), 13) << step;
    EXPECT_EQ(at - Zeitbasis, 13250) << "to the millisecond, frames " << step << " ms apart";
    EXPECT_EQ(FrameAnswered(at + 2100), 15) << step;
  }
}

TEST_F(UebungTest, ExaminationEndsByTime) {
  Methode = 2;
  Arbeitsschritt = 3;
  now_ = 5300;
  StarteMitMethode();
  EXPECT_EQ(Zeitbasis, 35500);
  EXPECT_EQ(ZaehlerRichtig, 10);
  EXPECT_EQ(ZaehlerFalsch, 3);
  EXPECT_EQ(Zaehlertexte[1], "{{Questions}}");
  EXPECT_EQ(FrameAnswered(5300), 30);
  EXPECT_EQ(FrameAnswered(35500), 0);
  EXPECT_EQ(FrameAnswered(36499), 0);  // stands at 0 for almost two seconds
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(evaluation_pages_, 0);
  EXPECT_EQ(FrameAnswered(36500), -1);
  EXPECT_EQ(Methode, 0);
  EXPECT_EQ(Restzehntel, -10);
  EXPECT_EQ(evaluation_pages_, 1);
  EXPECT_FALSE(RunClockShown());
}

TEST_F(UebungTest, ExaminationEndsByQuestionsOrLives) {
  for (int which = 0; which < 2; ++which) {
    Methode = 1;
    Arbeitsschritt = 3;
    now_ = 0;
    StarteMitMethode();
    (which == 0 ? ZaehlerRichtig : ZaehlerFalsch) = 0;
    FrameAnswered(10000);
    EXPECT_EQ(Methode, 0);
    EXPECT_EQ(Restzehntel, 205);  // 30.5 s - 10 s
  }
  EXPECT_EQ(evaluation_pages_, 2);
}

TEST_F(UebungTest, CountdownStartsTheExaminationAfterSixSeconds) {
  for (int start : {1000, -50000}) {  // also on a clock before zero
    SCOPED_TRACE(start);
    Methode = 2;
    Arbeitsschritt = 0;
    countdown_beeps_ = 0;
    CountdownAnfordern();
    EXPECT_FALSE(RunClockShown());
    now_ = start;
    CountdownSchritt();
    EXPECT_EQ(Countdown, CountdownPhase::Running);
    EXPECT_EQ(countdown_beeps_, 1);
    for (now_ = start; now_ <= start + 6000; now_ += 500) {
      CountdownSchritt();
      EXPECT_EQ(Arbeitsschritt, 0);
    }
    now_ = start + 6001;
    CountdownSchritt();
    EXPECT_EQ(Arbeitsschritt, 3);
    EXPECT_EQ(Countdown, CountdownPhase::None);
    EXPECT_EQ(Eingabe, ScrollEingabe);
    EXPECT_EQ(Zeitbasis, (30 + now_ / 1000) * 1000 + 500);
    EXPECT_TRUE(RunClockShown());
  }

  // Guess words has no examination: it runs as practice.
  Methode = 4;
  Arbeitsschritt = 0;
  CountdownAnfordern();
  CountdownSchritt();
  now_ += 6001;
  CountdownSchritt();
  EXPECT_EQ(Arbeitsschritt, 2);
}

TEST_F(UebungTest, PracticeAndLearnAndSeeCancelAPendingCountdown) {
  Methode = 2;
  Arbeitsschritt = 0;
  CountdownAnfordern();
  CountdownSchritt();
  // The practice command restarts with the checked method.
  Arbeitsschritt = 2;
  StarteMitMethode();
  EXPECT_EQ(Countdown, CountdownPhase::None);
  now_ += 7000;
  CountdownSchritt();
  EXPECT_EQ(Arbeitsschritt, 2);

  // Learn and see, and a method command, start the run themselves.
  for (int schritt : {1, 2}) {
    CountdownAnfordern();
    Arbeitsschritt = schritt;
    StarteUebung();
    EXPECT_EQ(Countdown, CountdownPhase::None);
  }
  // The practice command with no method checked.
  CountdownAnfordern();
  Methode = 0;
  Arbeitsschritt = 2;
  StarteMitMethode();
  EXPECT_EQ(Countdown, CountdownPhase::None);
}

TEST(ZaehlerTextTest, RightAlignedCutAndSigned) {
  const struct {
    int value, digits;
    const char* text;
  } rows[] = {
      {5, 3, "  5"}, {0, 2, " 0"},  {1000, 3, "000"}, {-5, 2, "-5"},
      {-15, 2, "-9"}, {-15, 3, "-15"}, {-150, 3, "-99"}, {-999, 3, ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ZaehlerText(row.value, row.digits), row.text) << row.value << "/" << row.digits;
  }
}

TEST_F(UebungTest, PanelAndCountdownDrawing) {
  Methode = 2;
  Arbeitsschritt = 2;
  now_ = 0;
  StarteMitMethode();
  ZaehlerRichtig = 7;
  ZaehlerFalsch = 12;
  Graphics g = CreateOffscreenGraphics(1120, 700);
  SetGraphics(g);
  SetClsColor(0, 60, 0);
  Cls();
  now_ = 4500;
  LetzteEingabe = now_;
  ZeichneSpielstand();
  SaveForLooking("keyboard-counters.png");
  int x = 1120 - 300, y = 150;
  EXPECT_TRUE(HasColour(x + 30, y + 65, {222, 222, 222}));  // light edge
  EXPECT_TRUE(HasColour(x + 3, y + 3, {66, 1, 1}));                   // dark field
  // Lit segments somewhere in each counter.
  auto lit = [](int left, int width) {
    int n = 0;
    for (int px = left; px < left + width; ++px)
      for (int py = 150; py < 214; ++py)
        if (PixelAt(px, py).r > 200 && PixelAt(px, py).g < 60) ++n;
    return n;
  };
  EXPECT_GT(lit(1120 - 300, 121), 20);
  EXPECT_GT(lit(1120 - 181, 89), 20);
  EXPECT_GT(lit(1120 - 94, 89), 20);

  Cls();
  Arbeitsschritt = 0;
  CountdownAnfordern();
  CountdownSchritt();
  now_ += 2500;
  CountdownSchritt();
  SaveForLooking("keyboard-countdown.png");
  EXPECT_TRUE(HasColour(560 - 98, 350 - 98, {111, 111, 111}));
  EXPECT_TRUE(HasColour(560 - 90, 350 - 90, {1, 1, 1}));
}
