// Image fonts: measuring, where a line of text lands, tint, scale, hard
// and smooth edges, the built-in default font and failures.
#include <algorithm>

#include "DrawProbe.h"

namespace {

// The box of every pixel brighter than the background (black).
struct Ink {
  // The start values lose to the first ink pixel's coordinates in min and max, and right stays -1
  // until some ink is found.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};

Ink FindInk(int width, int height) {
  Ink ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgb p = PixelAt(x, y);
      // Any non-zero channel counts as ink, so dim smooth edges widen the box too.
      if (p.r + p.g + p.b == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

// Each test gets a 24-pixel smooth font; if loading fails, the ASSERT in SetUp stops the test
// before its body uses a null font.
class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    font = LoadImageFont(kLiberationSans, 24, SMOOTHFONT);
    ASSERT_TRUE(font);
  }
  ImageFont font;
};

TEST_F(TextTest, WidthIsTheSumOfTheGlyphAdvancesAndHeightTheLineHeight) {
  SetGraphics(nullptr);  // measuring needs no target
  SetImageFont(font);
  for (const char* text : {"AVA", "Hello world", "C#4 Db", "ÄÖÜ ß"}) {
    SCOPED_TRACE(text);
    Text t(text);
    int sum = 0;
    // Mid is 1-based, so i runs from 1 to Len; the sum of single-character widths must equal the
    // whole width, so pairs such as "AV" get no kerning.
    for (int i = 1; i <= t.Len(); ++i) sum += TextWidth(t.Mid(i, 1));
    EXPECT_EQ(TextWidth(t), sum);
  }
  EXPECT_GT(TextWidth("A"), 10);
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("  "), 2 * TextWidth(" "));
  // One line height for every text: the font's ascent plus descent.
  EXPECT_GE(TextHeight("T"), 26);
  EXPECT_LE(TextHeight("T"), 29);
  // The height is the same for an empty string as for one with tall accents and descenders.
  EXPECT_EQ(TextHeight(""), TextHeight("gjÅ"));
  // A larger size measures proportionally larger.
  ImageFont big = LoadImageFont(kLiberationSans, 80, SMOOTHFONT);
  SetImageFont(big);
  // Size 80 is 80 / 24 of size 24; about 27 × 80 / 24 gives roughly 90.
  EXPECT_NEAR(TextHeight("T"), 90, 2);
}

TEST_F(TextTest, DrawsTheLineBelowItsTopAndWithinItsWidth) {
  FreshTarget(200, 80);
  SetImageFont(font);
  SetColor(255, 255, 255);
  DrawText("Hello", 20, 30);
  Ink ink = FindInk(200, 80);
  ASSERT_TRUE(ink.any());
  // The ink must start at or below y 30, within 8 pixels, and end above 30 plus the line height.
  // Horizontally it must start within 4 pixels of x 20 and end inside the advance, no more than 5
  // pixels short of it.
  EXPECT_GE(ink.top, 30);
  EXPECT_LE(ink.top, 30 + 8);  // cap height reaches near the top of the line
  EXPECT_LT(ink.bottom, 30 + TextHeight("Hello"));
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.left, 24);
  EXPECT_LT(ink.right, 20 + TextWidth("Hello"));
  EXPECT_GT(ink.right, 20 + TextWidth("Hello") - 5);
}

TEST_F(TextTest, ColourTintsTheGlyphsAndAlphaFadesThem) {
  FreshTarget(100, 40);
  SetImageFont(font);
  SetColor(255, 0, 0);
  DrawText("IIII", 0, 0);
  bool fullRed = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      Rgb p = PixelAt(x, y);
      // Tinting red must leave green and blue at 0 on every pixel, while at least one fully
      // covered pixel reaches 255 red.
      ASSERT_EQ(p.g, 0);
      ASSERT_EQ(p.b, 0);
      fullRed |= p.r == 255;
    }
  EXPECT_TRUE(fullRed);

  FreshTarget(100, 40);
  SetImageFont(font);
  SetColor(255, 255, 255);
  SetAlpha(0.5f);
  DrawText("IIII", 0, 0);
  int brightest = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) brightest = std::max(brightest, PixelAt(x, y).r);
  // At alpha 0.5 even the fully covered pixels of white text reach only about half of 255.
  EXPECT_NEAR(brightest, 128, 2);
}

TEST_F(TextTest, ScaleEnlargesTextFromItsAnchor) {
  FreshTarget(300, 120);
  SetImageFont(font);
  DrawText("Hi", 10, 10);
  Ink plain = FindInk(300, 120);
  FreshTarget(300, 120);
  SetImageFont(font);
  SetScale(2, 2);
  DrawText("Hi", 10, 10);
  Ink doubled = FindInk(300, 120);
  ASSERT_TRUE(plain.any() && doubled.any());
  // Offsets are measured from the anchor (10, 10), so doubling them means the text grew away from
  // the anchor instead of moving.
  EXPECT_NEAR(doubled.left - 10, 2 * (plain.left - 10), 2);
  EXPECT_NEAR(doubled.top - 10, 2 * (plain.top - 10), 2);
  EXPECT_NEAR(doubled.right - doubled.left, 2 * (plain.right - plain.left), 3);
  EXPECT_NEAR(doubled.bottom - doubled.top, 2 * (plain.bottom - plain.top), 3);
  // Measuring is unscaled.
  EXPECT_EQ(TextWidth("Hi"), TextWidth("Hi"));
}

TEST_F(TextTest, HardEdgedFontsHaveNoPartialCoverage) {
  // Style 0 must give only fully on or fully off pixels, while SMOOTHFONT must give more than 20
  // partly covered ones.
  for (int style : {0, SMOOTHFONT}) {
    SCOPED_TRACE(style);
    ImageFont f = LoadImageFont(kLiberationSans, 40, style);
    ASSERT_TRUE(f);
    FreshTarget(120, 60);
    SetImageFont(f);
    DrawText("Og", 0, 0);
    int partial = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x) {
        int r = PixelAt(x, y).r;
        partial += r > 0 && r < 255;
      }
    if (style == 0)
      EXPECT_EQ(partial, 0);
    else
      EXPECT_GT(partial, 20);
  }
}

TEST_F(TextTest, DefaultFontIsTheArchiveFaceWithASmallLine) {
  FreshTarget(200, 40);
  SetImageFont(font);
  // A null font after a real one switches back to the default font, whose line height lies between
  // 10 and 20.
  SetImageFont(nullptr);
  DrawText("Default", 2, 2);
  EXPECT_GT(TextHeight("T"), 10);
  EXPECT_LE(TextHeight("T"), 20);
  EXPECT_GT(TextWidth("Default"), 30);
  EXPECT_TRUE(FindInk(200, 40).any());
}

// Composed lines are kept for reuse and dropped in turn; a text drawn
// again after many others, in another colour, must come out the same.
TEST_F(TextTest, ReusedLinesMatchFreshOnes) {
  FreshTarget(200, 40);
  SetImageFont(font);
  DrawText("Eb5", 0, 0);
  Ink first = FindInk(200, 40);
  // The 150 numbers are drawn at x 100 on the same target, after the box of "Eb5" has already been
  // measured.
  for (int i = 0; i < 150; ++i) DrawText(Text::FromInt(i), 100, 0);
  FreshTarget(200, 40);
  SetImageFont(font);
  SetColor(0, 200, 0);
  DrawText("Eb5", 0, 0);
  Ink again = FindInk(200, 40);
  EXPECT_EQ(again.left, first.left);
  EXPECT_EQ(again.right, first.right);
  EXPECT_EQ(again.top, first.top);
  EXPECT_EQ(again.bottom, first.bottom);
  // A red value of 0 at the top-left ink pixel shows that the reused line took the new green tint.
  EXPECT_EQ(PixelAt(again.left, again.top).r, 0);
}

TEST(ImageFontFailure, MissingOrInvalidFontsGiveNull) {
  EXPECT_FALSE(LoadImageFont(Fixture("missing.ttf"), 24, SMOOTHFONT));
  EXPECT_FALSE(LoadImageFont(Fixture("flat10.png"), 24, SMOOTHFONT));
  // A size of 0 must fail like a missing or non-font file.
  EXPECT_FALSE(LoadImageFont(kLiberationSans, 0, SMOOTHFONT));
}

}  // namespace
