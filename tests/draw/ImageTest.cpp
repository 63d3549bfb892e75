// Loading images: every pixel layout a PNG may have, frames cut from a
// sheet, archive URLs, and failures that must give null without harm.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "DrawProbe.h"
#include "platform/stream/Stream.h"

namespace {

struct DecodeCase {
  const char* file;
  int width, height;
  int x;  // probe column
  Rgb colour;
  int alpha;
};

TEST(LoadImage, ExpandsEveryPixelLayoutToColourWithAlpha) {
  const DecodeCase cases[] = {
      {"flat10.png", 10, 10, 0, {200, 100, 50}, 255},
      {"rgb.png", 2, 2, 1, {10, 20, 30}, 255},
      {"gray16.png", 2, 2, 0, {128, 128, 128}, 255},
      {"gray2.png", 4, 1, 1, {85, 85, 85}, 255},      // 2-bit level 1 of 3
      {"gray2.png", 4, 1, 3, {255, 255, 255}, 255},   // level 3
      {"palette.png", 2, 1, 0, {255, 0, 0}, 255},
      {"palette.png", 2, 1, 1, {0, 0, 0}, 0},         // index 1 is transparent
      {"halfwhite.png", 4, 4, 2, {255, 255, 255}, 128},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.file);
    Image image = LoadImage(Fixture(c.file));
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageWidth(image), c.width);
    EXPECT_EQ(ImageHeight(image), c.height);
    // Drawn over white at scale 1, the pixel shows the colour blended by
    // its alpha.
    FreshTarget(16, 16);
    SetClsColor(255, 255, 255);
    Cls();
    DrawImage(image, 0, 0);
    auto blend = [&](int channel) { return (channel * c.alpha + 255 * (255 - c.alpha)) / 255; };
    EXPECT_TRUE(HasColour(c.x, 0, {blend(c.colour.r), blend(c.colour.g), blend(c.colour.b)}));
  }
}

TEST(LoadAnimImage, CutsCellsLeftToRightThenTopToBottom) {
  const Rgb cellColour[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {128, 128, 128}, {0, 0, 0}};
  Image all = LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 6);
  ASSERT_TRUE(all);
  EXPECT_EQ(ImageWidth(all), 8);
  EXPECT_EQ(ImageHeight(all), 8);
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    FreshTarget(16, 16);
    SetClsColor(50, 60, 70);
    Cls();
    DrawImage(all, 4, 4, frame);
    EXPECT_TRUE(HasColour(4, 4, cellColour[frame]));
    EXPECT_TRUE(HasColour(11, 11, cellColour[frame]));
    EXPECT_TRUE(HasColour(12, 12, {50, 60, 70}));  // one frame only, not the sheet
  }
  // A later first cell renumbers the frames from 0.
  Image tail = LoadAnimImage(Fixture("cells.png"), 8, 8, 2, 3);
  ASSERT_TRUE(tail);
  FreshTarget(16, 16);
  DrawImage(tail, 0, 0, 1);
  EXPECT_TRUE(HasColour(0, 0, cellColour[3]));
}

TEST(LoadAnimImage, RefusesMoreCellsThanTheSheetHolds) {
  EXPECT_FALSE(LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 7));
  EXPECT_FALSE(LoadAnimImage(Fixture("cells.png"), 8, 8, 4, 3));
  EXPECT_FALSE(LoadAnimImage(Fixture("cells.png"), 0, 8, 0, 1));
  EXPECT_FALSE(LoadAnimImage(Fixture("cells.png"), 25, 8, 0, 1));
}

TEST(LoadImage, ReadsArchiveEntriesWithoutRegardToCase) {
  std::ifstream in(Fixture("images.zip").Utf8(), std::ios::binary);
  static const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  RegisterArchive("FIXTURE.ZIP", zip.data(), zip.size());
  Image image = LoadAnimImage("ZIP::Incbin::FIXTURE.ZIP//sub/CELLS.PNG", 8, 8, 0, 6);
  ASSERT_TRUE(image);
  FreshTarget(8, 8);
  DrawImage(image, 0, 0, 1);
  EXPECT_TRUE(HasColour(3, 3, {0, 255, 0}));
}

TEST(LoadImage, FailuresGiveNullAndNullDrawsNothing) {
  Text notPng = Fixture("make_fixtures.py");
  for (const Text& url : {Fixture("missing.png"), Fixture("truncated.png"), notPng, Text("")}) {
    SCOPED_TRACE(url.Utf8());
    EXPECT_FALSE(LoadImage(url));
    EXPECT_FALSE(LoadAnimImage(url, 8, 8, 0, 1));
  }
  FreshTarget(8, 8);
  SetClsColor(9, 9, 9);
  Cls();
  Image none;
  DrawImage(none, 0, 0);
  DrawSubImageRect(none, 0, 0, 8, 8, 0, 0, 8, 8);
  EXPECT_EQ(ImageWidth(none), 0);
  EXPECT_EQ(ImageHeight(none), 0);
  // A frame out of range draws nothing either.
  Image cells = LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 6);
  DrawImage(cells, 0, 0, 6);
  DrawImage(cells, 0, 0, -1);
  EXPECT_TRUE(HasColour(4, 4, {9, 9, 9}, 0));
}

std::string ReadAll(const Text& path) {
  std::ifstream in(path.Utf8(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every cut and every flipped byte of a valid file either decodes or gives
// null; none may crash or hang the decoder.
TEST(LoadImage, DamagedFilesNeverCrash) {
  const std::string good = ReadAll(Fixture("cells.png"));
  auto path = std::filesystem::temp_directory_path() / ("tv-draw-damaged-" + std::to_string(getpid()) + ".png");
  auto tryBytes = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    Image image = LoadImage(Text(path.string()));
    if (image) {
      FreshTarget(8, 8);
      DrawImage(image, 0, 0);
    }
  };
  for (size_t cut = 0; cut < good.size(); ++cut) tryBytes(good.substr(0, cut));
  for (size_t at = 8; at < good.size(); ++at) {
    std::string damaged = good;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
    tryBytes(damaged);
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(LoadImage(Fixture("truncated.png")));
}

TEST(LoadImage, RefusesGiantDimensionsInsteadOfAllocating) {
  EXPECT_FALSE(LoadImage(Fixture("huge.png")));
}

// The ready-to-blend copies of one image (tinted, scaled) are bounded and
// replaced in turn; a copy made again after being dropped must be right.
TEST(ImageCopies, ManyColoursAndSizesOfOneImageStayCorrect) {
  Image white = LoadImage(Fixture("white8.png"));
  FreshTarget(40, 40);
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 100; ++i) {
      SetColor(i, 255 - i, 7);
      SetScale(1 + (i % 3) * 0.5f, 1);
      DrawImage(white, 0, 0);
      ASSERT_TRUE(HasColour(0, 0, {i, 255 - i, 7}, 1)) << round << " " << i;
      ASSERT_TRUE(HasColour(7 + (i % 3) * 4, 7, {i, 255 - i, 7}, 1)) << round << " " << i;
    }
}

}  // namespace
