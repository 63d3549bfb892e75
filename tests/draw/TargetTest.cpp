// Targets: each keeps its own drawing state, the state outlasts frames,
// and without a target drawing does nothing while measuring still works.
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "DrawProbe.h"

namespace {

// Each target keeps its own colour, scale, origin and alpha: target a is set to red, scale 2 and
// origin (4, 4), then b is made current and set to green. Making a current again must bring back
// red, scale 2 and origin (4, 4), not b's state.
TEST(Target, EachTargetKeepsItsOwnState) {
  Graphics a = FreshTarget(32, 32);
  SetColor(255, 0, 0);
  SetScale(2, 2);
  SetOrigin(4, 4);
  SetAlpha(1);
  Graphics b = FreshTarget(32, 32);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 2, 2);
  Flip(0);

  SetGraphics(a);
  DrawRect(0, 0, 2, 2);  // red, 4 × 4 at (4, 4)
  EXPECT_TRUE(HasColour(4, 4, {255, 0, 0}));
  EXPECT_TRUE(HasColour(7, 7, {255, 0, 0}));
  // At scale 2 a rectangle 2 wide covers 4 pixels, so from x 4 it fills 4 to 7 and leaves 8 empty.
  EXPECT_TRUE(HasColour(8, 8, {0, 0, 0}));
  EXPECT_TRUE(HasColour(0, 0, {0, 0, 0}));
  Flip(0);
  // A second frame on the same target starts with the state left in force.
  Cls();
  // Scale 2 and origin (4, 4) are still in force after Flip and Cls, so this 1 × 1 rectangle fills
  // (4, 4) to (5, 5).
  DrawRect(0, 0, 1, 1);
  EXPECT_TRUE(HasColour(5, 5, {255, 0, 0}));

  // Target b's green rectangle drew at scale 1 from (0, 0), so it fills (0, 0) to (1, 1) and
  // leaves (2, 2) black.
  SetGraphics(b);
  EXPECT_TRUE(HasColour(1, 1, {0, 255, 0}));
  EXPECT_TRUE(HasColour(2, 2, {0, 0, 0}));
  EXPECT_EQ(GraphicsWidth(), 32);
  EXPECT_EQ(GraphicsHeight(), 32);
}

// With no target, every drawing call returns without effect, sizes read 0, ReadPixel gives 0, and
// saving fails without creating the file.
TEST(Target, WithoutATargetDrawingDoesNothing) {
  SetGraphics(nullptr);
  Image image = LoadImage(Fixture("flat10.png"));
  Cls();
  DrawRect(0, 0, 5, 5);
  DrawOval(0, 0, 5, 5);
  DrawLine(0, 0, 5, 5);
  DrawImage(image, 0, 0);
  DrawText("x", 0, 0);
  Flip(0);
  EXPECT_EQ(GraphicsWidth(), 0);
  EXPECT_EQ(GraphicsHeight(), 0);
  EXPECT_EQ(ReadPixel(0, 0), 0u);
  // The process id keeps runs at the same time from sharing one path.
  const std::string path = "/tmp/tv-never-written-" + std::to_string(getpid()) + ".png";
  EXPECT_FALSE(SaveGraphicsPng(Text(path)));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Target, SavedPngReadsBackWithTheSamePixels) {
  FreshTarget(16, 8);
  SetColor(10, 200, 30);
  DrawRect(4, 2, 3, 3);
  auto path = std::filesystem::temp_directory_path() / ("tv-draw-saved-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(SaveGraphicsPng(Text(path.string())));
  Image back = LoadImage(Text(path.string()));
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(ImageWidth(back), 16);
  FreshTarget(16, 8);
  DrawImage(back, 0, 0);
  EXPECT_TRUE(HasColour(5, 3, {10, 200, 30}, 0));
  EXPECT_TRUE(HasColour(3, 3, {0, 0, 0}, 0));
  // The top byte of the value ReadPixel returns must be 255 after the save and reload.
  EXPECT_EQ(ReadPixel(5, 3) >> 24, 255u);
}

}  // namespace
