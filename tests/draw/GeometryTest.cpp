// Where things land: scale multiplies sizes but not positions, the origin
// moves everything, the viewport clips in canvas pixels.
#include <functional>
#include <string>

#include "DrawProbe.h"

namespace {

const Rgb kBackground{0, 0, 0};
const Rgb kFlat{200, 100, 50};  // the colour of flat10.png

TEST(Geometry, ScaleEnlargesAnImageWithoutMovingItsAnchor) {
  Image image = LoadImage(Fixture("flat10.png"));
  ASSERT_TRUE(image);
  struct Case {
    float scaleX, scaleY;
  } cases[] = {{1, 1}, {2, 2}, {1.5f, 1.5f}, {3, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY);
    FreshTarget(64, 64);
    SetScale(c.scaleX, c.scaleY);
    DrawImage(image, 20, 30);
    int right = 20 + static_cast<int>(10 * c.scaleX), bottom = 30 + static_cast<int>(10 * c.scaleY);
    EXPECT_TRUE(HasColour(20, 30, kFlat));
    EXPECT_TRUE(HasColour(right - 1, bottom - 1, kFlat));
    EXPECT_TRUE(HasColour(19, 30, kBackground));
    EXPECT_TRUE(HasColour(20, 29, kBackground));
    EXPECT_TRUE(HasColour(right, bottom - 1, kBackground));
    EXPECT_TRUE(HasColour(right - 1, bottom, kBackground));
  }
}

TEST(Geometry, ScaleEnlargesRectanglesAndOvalsFromTheirAnchor) {
  FreshTarget();
  SetColor(0, 255, 0);
  SetScale(2, 3);
  DrawRect(10, 5, 4, 2);  // 8 × 6 pixels at (10, 5)
  EXPECT_TRUE(HasColour(10, 5, {0, 255, 0}));
  EXPECT_TRUE(HasColour(17, 10, {0, 255, 0}));
  EXPECT_TRUE(HasColour(18, 10, kBackground));
  EXPECT_TRUE(HasColour(17, 11, kBackground));
  EXPECT_TRUE(HasColour(9, 5, kBackground));

  SetScale(4, 4);
  DrawOval(30, 30, 5, 5);  // a disc of diameter 20 from (30, 30)
  EXPECT_TRUE(HasColour(40, 40, {0, 255, 0}));
  EXPECT_TRUE(HasColour(31, 31, kBackground));  // corners of the box stay empty
  EXPECT_TRUE(HasColour(50, 40, kBackground));
}

TEST(Geometry, OriginMovesEveryPositionAndTheViewportClipsInCanvasPixels) {
  Image image = LoadImage(Fixture("flat10.png"));
  FreshTarget();
  SetOrigin(30, 20);
  SetColor(255, 255, 255);
  DrawRect(-25, -15, 5, 5);  // lands at (5, 5)
  EXPECT_TRUE(HasColour(5, 5, {255, 255, 255}));
  EXPECT_TRUE(HasColour(9, 9, {255, 255, 255}));
  EXPECT_TRUE(HasColour(10, 10, kBackground));

  // The viewport ignores the origin: it clips at canvas x 33 to 36.
  SetViewport(33, 0, 4, 64);
  DrawImage(image, 0, 0);  // canvas (30, 20) to (40, 30)
  EXPECT_TRUE(HasColour(32, 25, kBackground));
  EXPECT_TRUE(HasColour(33, 25, kFlat));
  EXPECT_TRUE(HasColour(36, 25, kFlat));
  EXPECT_TRUE(HasColour(37, 25, kBackground));

  // A viewport larger than the target clips nothing.
  SetViewport(0, 0, 9999, 9999);
  SetOrigin(0, 0);
  DrawImage(image, 50, 50);
  EXPECT_TRUE(HasColour(59, 59, kFlat));
}

// Every kind of drawing is clipped by the viewport and fades with alpha.
TEST(Geometry, ViewportAndAlphaApplyToEveryKindOfDrawing) {
  Image white = LoadImage(Fixture("white8.png"));
  ImageFont font = LoadImageFont(kLiberationSans, 40, 0);  // hard edges: full-coverage pixels
  struct Case {
    const char* name;
    std::function<void()> draw;  // covers (0, 0) to (30, 30) or so, across x 15
  } cases[] = {
      {"rect", [] { DrawRect(0, 0, 30, 30); }},
      {"oval", [] { DrawOval(0, 0, 30, 30); }},
      {"line", [] { DrawLine(0, 15, 30, 15); }},
      {"image", [&] { DrawImage(white, 0, 0); }},
      {"sub-image", [&] { DrawSubImageRect(white, 0, 0, 30, 30, 2, 2, 4, 4); }},
      {"text", [&] { DrawText("MMM", 0, -5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshTarget(40, 40);
    SetImageFont(font);
    SetScale(c.name == std::string("image") ? 4 : 1, c.name == std::string("image") ? 4 : 1);
    SetViewport(15, 0, 40, 40);
    SetAlpha(0.5f);
    c.draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        int r = PixelAt(x, y).r;
        if (x < 15) outside += r != 0;
        else if (r > 0) {
          ++inside;
          EXPECT_LE(r, 129) << x << "," << y;
        }
      }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 5);
  }
}

TEST(Geometry, SubImageRectStretchesTheSourceOverTheScaledTarget) {
  Image cells = LoadImage(Fixture("cells.png"));  // the whole sheet as one frame
  ASSERT_TRUE(cells);
  FreshTarget();
  // The green cell (8, 0, 8 × 8) over 40 × 10 pixels at (2, 3).
  DrawSubImageRect(cells, 2, 3, 40, 10, 8, 0, 8, 8);
  EXPECT_TRUE(HasColour(2, 3, {0, 255, 0}, 40));
  EXPECT_TRUE(HasColour(22, 8, {0, 255, 0}));
  EXPECT_TRUE(HasColour(41, 12, {0, 255, 0}, 40));
  EXPECT_TRUE(HasColour(42, 8, kBackground));
  EXPECT_TRUE(HasColour(22, 13, kBackground));

  // With scale 1.5 the target is 30 × 15 pixels, still anchored at (2, 3).
  FreshTarget();
  SetClsColor(255, 255, 255);
  Cls();
  SetScale(1.5f, 1.5f);
  DrawSubImageRect(cells, 2, 3, 20, 10, 16, 8, 8, 8);  // the black cell
  EXPECT_TRUE(HasColour(16, 10, {0, 0, 0}));
  EXPECT_TRUE(HasColour(31, 17, {0, 0, 0}, 60));
  EXPECT_TRUE(HasColour(32, 10, {255, 255, 255}));
  EXPECT_TRUE(HasColour(16, 18, {255, 255, 255}));
}

TEST(Geometry, AnImageScaledFarBeyondTheTargetStillDrawsItsVisiblePart) {
  Image cells = LoadImage(Fixture("cells.png"));
  FreshTarget(64, 64);
  SetScale(1000, 1000);  // 24000 × 16000 pixels, the red cell over the target
  DrawImage(cells, -10, -10);
  EXPECT_TRUE(HasColour(0, 0, {255, 0, 0}));
  EXPECT_TRUE(HasColour(63, 63, {255, 0, 0}));
}

TEST(Geometry, ScaledImagesAreFilteredSmoothly) {
  Image image = LoadImage(Fixture("blackwhite.png"));
  FreshTarget();
  SetScale(20, 4);
  DrawImage(image, 0, 0);
  // Between the black and the white pixel the filter passes through grey.
  int greys = 0;
  for (int x = 0; x < 40; ++x) {
    Rgb p = PixelAt(x, 1);
    if (p.r > 40 && p.r < 215) ++greys;
  }
  EXPECT_GE(greys, 5);
  EXPECT_TRUE(HasColour(0, 1, {0, 0, 0}));
  EXPECT_TRUE(HasColour(39, 1, {255, 255, 255}));
}

TEST(Geometry, LinesAreOnePixelWideAtTheirPosition) {
  FreshTarget();
  SetColor(255, 255, 255);
  SetOrigin(5, 0);
  DrawLine(0, 20, 40, 20);
  EXPECT_TRUE(HasColour(5, 20, {255, 255, 255}));
  EXPECT_TRUE(HasColour(44, 20, {255, 255, 255}));
  EXPECT_TRUE(HasColour(25, 19, kBackground));
  EXPECT_TRUE(HasColour(25, 21, kBackground));
  EXPECT_TRUE(HasColour(4, 20, kBackground));
}

TEST(Geometry, RotationTurnsAroundTheAnchor) {
  FreshTarget();
  SetColor(255, 255, 255);
  SetTransform(90, 1, 1);
  DrawRect(40, 10, 20, 4);  // turned clockwise: a bar from (36, 10) down to (40, 30)
  SetTransform(0, 1, 1);
  EXPECT_TRUE(HasColour(38, 20, {255, 255, 255}));
  EXPECT_TRUE(HasColour(50, 12, kBackground));
}

}  // namespace
