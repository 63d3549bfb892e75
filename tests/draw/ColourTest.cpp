// Colour and alpha: shapes take the colour, images and text are tinted by
// it, and alpha blends everything over what is already there.
#include "DrawProbe.h"

namespace {

TEST(Colour, TintsImagesByMultiplication) {
  Image white = LoadImage(Fixture("white8.png"));
  Image flat = LoadImage(Fixture("flat10.png"));  // (200, 100, 50)
  struct Case {
    Rgb colour;
    Rgb onWhite, onFlat;
  } cases[] = {
      {{255, 255, 255}, {255, 255, 255}, {200, 100, 50}},
      {{255, 128, 0}, {255, 128, 0}, {200, 50, 0}},
      {{1, 1, 1}, {1, 1, 1}, {1, 0, 0}},
      {{55, 55, 55}, {55, 55, 55}, {43, 22, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.colour.r << "," << c.colour.g << "," << c.colour.b);
    FreshTarget();
    SetColor(c.colour.r, c.colour.g, c.colour.b);
    DrawImage(white, 0, 0);
    DrawImage(flat, 20, 0);
    EXPECT_TRUE(HasColour(3, 3, c.onWhite, 1));
    EXPECT_TRUE(HasColour(25, 3, c.onFlat, 1));
  }
  // The colour also applies to a scaled image and a sub-rectangle.
  FreshTarget();
  SetColor(0, 0, 255);
  SetScale(2, 2);
  DrawSubImageRect(white, 0, 0, 8, 8, 0, 0, 4, 4);
  EXPECT_TRUE(HasColour(15, 15, {0, 0, 255}));
}

TEST(Colour, AlphaBlendsShapesAndImagesOverTheBackground) {
  Image white = LoadImage(Fixture("white8.png"));
  FreshTarget();
  SetClsColor(0, 0, 200);
  Cls();
  SetBlend(ALPHABLEND);
  SetColor(255, 0, 0);
  SetAlpha(0.5f);
  DrawRect(0, 0, 10, 10);
  EXPECT_TRUE(HasColour(5, 5, {128, 0, 100}, 2));
  SetAlpha(0.25f);
  SetColor(255, 255, 255);
  DrawImage(white, 20, 0);
  EXPECT_TRUE(HasColour(24, 4, {64, 64, 214}, 2));
  // Alpha stays until changed; 0 draws nothing, 1 covers.
  SetAlpha(0);
  DrawRect(40, 0, 5, 5);
  EXPECT_TRUE(HasColour(42, 2, {0, 0, 200}, 0));
  SetAlpha(1);
  DrawRect(40, 0, 5, 5);
  EXPECT_TRUE(HasColour(42, 2, {255, 255, 255}, 0));
}

TEST(Colour, ImageAlphaCombinesWithTheDrawingAlpha) {
  Image half = LoadImage(Fixture("halfwhite.png"));  // white at alpha 128
  FreshTarget();
  SetAlpha(0.5f);
  DrawImage(half, 0, 0);
  EXPECT_TRUE(HasColour(1, 1, {64, 64, 64}, 2));
}

TEST(Colour, ClsFillsTheWholeTargetWhateverTheState) {
  FreshTarget(20, 20);
  SetViewport(5, 5, 2, 2);
  SetAlpha(0.1f);
  SetOrigin(7, 7);
  SetClsColor(44, 55, 88);
  Cls();
  EXPECT_TRUE(HasColour(0, 0, {44, 55, 88}, 0));
  EXPECT_TRUE(HasColour(19, 19, {44, 55, 88}, 0));
}

}  // namespace
