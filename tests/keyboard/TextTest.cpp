// Canvas texts: word wrap, the text box's fade and lines, the info box and
// the drop shadow.
#include <filesystem>

#include "KeyboardFixture.h"
#include "draw/DrawProbe.h"
#include "exercise/InfoBox.h"
#include "exercise/Schatten.h"
#include "exercise/TextTyp.h"
#include "exercise/TextUmbruch.h"

TEST(WrapLinesTest, Table) {
  // Every character 10 pixels wide; the box 50 pixels: five characters.
  auto measure = [](const Text&) { return 10; };
  const struct {
    const char* text;
    std::vector<Text> lines;
  } rows[] = {
      {"", {""}},
      {"ab", {"ab"}},
      {"ab|cd", {"ab", "cd"}},
      {"ab||cd", {"ab", "", "cd"}},
      {"a  |b", {"a  ", "b"}},                 // blanks before "|" are kept
      {"abc|", {"abc"}},                       // a trailing "|" adds no line
      {"abc de fgh", {"abc", "de", "fgh"}},    // broken at the last fitting blank
      {"ab|cd efghij", {"ab", "cd", "efghi", "j"}},
      {"a|b cdefg", {"a", "b", "cdefg"}},      // "|" beats the width break
      {"abcdefghijkl mn", {"abcde", "fghij", "kl mn"}},  // an over-long word is cut
      {"ab|cdefghij", {"ab", "cdefg", "hij"}},
      {"abcdefg|hi", {"abcde", "fg", "hi"}},   // "|" inside an over-long word
      {"abc    def", {"abc  ", "def"}},      // blanks before the break stay
  };
  for (const auto& row : rows) {
    EXPECT_EQ(WrapLines(row.text, 50, measure), row.lines) << row.text;
  }
  // A box narrower than one character still ends.
  EXPECT_EQ(WrapLines("abc", 5, measure), (std::vector<Text>{"a", "b", "c"}));
}

class TextBoxTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    target_ = CreateOffscreenGraphics(300, 200);
    SetGraphics(target_);
    box_ = TextTyp::CreateOne(20, 20, 250, "arial.ttf", 60);
    ASSERT_NE(box_->Font, nullptr);
  }
  void Frame() {
    SetClsColor(255, 255, 255);
    Cls();
    SetAlpha(1);
    box_->Draw();
  }
  Graphics target_;
  std::shared_ptr<TextTyp> box_;
};

TEST_F(TextBoxTest, CrossFadeOnTheClock) {
  // Find a pixel of the letter "I" that "_" leaves blank.
  box_->PText = "I";
  now_ = 0;
  Frame();
  now_ = 1000;
  Frame();  // the first text fades in until 1500
  now_ = 1600;
  Frame();
  int px = -1, py = -1;
  SaveForLooking("keyboard-textbox.png");
  for (int y = 20; y < 120 && px < 0; ++y)
    for (int x = 20; x < 80 && px < 0; ++x)
      if (PixelAt(x, y).r < 70) px = x, py = y;
  ASSERT_GE(px, 0);

  box_->PText = "_";
  const struct {
    int at;
    int grey;  // white under (55, 55, 55) at the old text's alpha
  } rows[] = {{2000, 55}, {2250, 155}, {2501, 255}};
  bool first = true;
  for (const auto& row : rows) {
    now_ = row.at;
    Frame();
    if (first) EXPECT_EQ(box_->Timer, 2500);
    first = false;
    EXPECT_NEAR(PixelAt(px, py).r, row.grey, 4) << row.at;
  }

  // A second text within the fade waits for its end.
  box_->PText = "one";
  now_ = 3000;
  Frame();
  box_->PText = "two";
  now_ = 3200;
  Frame();
  EXPECT_EQ(box_->AktText, "one");
  now_ = 3501;
  Frame();
  EXPECT_EQ(box_->AktText, "two");
  EXPECT_EQ(box_->AltText, "one");

  // An empty text clears at once.
  box_->PText = "";
  now_ = 3600;
  Frame();
  EXPECT_EQ(box_->AltText, "");
  EXPECT_EQ(box_->AktText, "");
  box_->ReplaceZeichen("", "x");
  EXPECT_EQ(box_->PText, "");
}

TEST_F(TextBoxTest, LinesUnderTheMouse) {
  EXPECT_EQ(box_->IsLine(), -1);  // no height known before the first drawing
  Frame();
  int h = box_->FontHeight;
  ASSERT_GT(h, 1);
  MausY = box_->Y + h * 5 / 2;
  EXPECT_EQ(box_->IsLine(), 2);
  EXPECT_EQ(box_->GiveY(2), box_->Y + 2 * h + h / 2);
  EXPECT_EQ(box_->IsLine(), (box_->GiveY(2) - box_->Y) / h);
  box_->PText = "C# und F#";
  box_->ReplaceZeichen("#", "b");
  EXPECT_EQ(box_->PText, "Cb und Fb");
}

TEST_F(KeyboardTest, InfoBoxAtTheLowerRight) {
  InfoText = "Tavrino Vasto  V 9.7.1";
  Graphics g = CreateOffscreenGraphics(1120, 700);
  SetGraphics(g);
  SetClsColor(0, 0, 0);
  Cls();
  SetAlpha(1);
  now_ = 100000;
  ZeichneInfoBox();
  now_ = 101000;
  Cls();
  SetAlpha(1);
  ZeichneInfoBox();
  SaveForLooking("keyboard-infobox.png");
  EXPECT_TRUE(HasColour(1120 - 500 + 5, 700 - 220 + 5, {255, 235, 215}));
  EXPECT_TRUE(HasColour(1120 - 500 + 470, 700 - 220 + 5, {0, 0, 0}));
  int dark = 0;
  for (int x = 650; x < 1000; ++x)
    for (int y = 510; y < 540; ++y)
      if (PixelAt(x, y).r < 120) ++dark;
  EXPECT_GT(dark, 50);
}

TEST_F(KeyboardTest, ShadowPiecesMeetAtTheCorner) {
  for (float f : {1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(f);
    Graphics g = CreateOffscreenGraphics(600, 400);
    SetGraphics(g);
    SetClsColor(255, 255, 255);
    Cls();
    SetAlpha(1);
    SetScale(f, f);
    ZeichneSchatten(20, 20, 100, 80, f);
    SetScale(1, 1);
    int right = 20 + static_cast<int>(100 * f), bottom = 20 + static_cast<int>(80 * f);
    auto dark = [](int x, int y) { return PixelAt(x, y).r < 20; };
    EXPECT_TRUE(dark(right + 1, 21));                 // right edge, top
    EXPECT_TRUE(dark(right + 1, bottom + 1));         // corner
    EXPECT_TRUE(dark(21, bottom + 1));                // bottom edge, left
    EXPECT_TRUE(dark(right - 1, bottom + 1));         // bottom meets corner
    EXPECT_TRUE(dark(right + 1, bottom - 1));         // right meets corner
    EXPECT_TRUE(dark(right + static_cast<int>(84 * f), bottom + static_cast<int>(49 * f)));
    EXPECT_FALSE(dark(right + static_cast<int>(86 * f), bottom + 1));
    EXPECT_FALSE(dark(right + 1, bottom + static_cast<int>(51 * f)));
    EXPECT_FALSE(dark(right - 1, bottom - 1));        // the rectangle itself
  }
}
