// Presenting a frame copies only the blocks that changed within the areas
// that may differ, and returns them as the region to show again.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <vector>

#include "platform/gui/CanvasBackend.h"

namespace {

TEST(PresentBlocksTest, OnlyChangedBlocksWithinTheAreasAreCopiedAndReturned) {
  struct Case {
    const char* name;
    std::vector<QPoint> changedPixels;
    std::vector<QRect> areas;
    QRegion expected;
  } cases[] = {
      {"nothing changed", {}, {{0, 0, 100, 70}}, {}},
      {"one pixel: its block", {{40, 40}}, {{0, 0, 100, 70}}, QRegion(32, 32, 32, 32)},
      {"a change outside the areas stays unseen", {{40, 40}}, {{0, 0, 32, 32}}, {}},
      {"blocks count from the area's corner", {{40, 40}}, {{10, 10, 80, 50}}, QRegion(10, 10, 32, 32)},
      {"a block at the edge is cut to the image", {{99, 69}}, {{0, 0, 100, 70}}, QRegion(96, 64, 4, 6)},
      {"areas beyond the image are cut", {{99, 0}}, {{90, -10, 50, 30}}, QRegion(90, 0, 10, 20)},
      {"two changes, two blocks", {{0, 0}, {70, 65}}, {{0, 0, 100, 70}},
       QRegion(0, 0, 32, 32) + QRegion(64, 64, 32, 6)},
      {"the last line of a block", {{5, 31}}, {{0, 0, 100, 70}}, QRegion(0, 0, 32, 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage shown(100, 70, QImage::Format_ARGB32_Premultiplied);
    shown.fill(qRgb(44, 55, 88));
    QImage next = shown.copy();
    for (QPoint p : c.changedPixels) next.setPixel(p, qRgb(255, 0, 0));
    QRegion copied = CopyChangedBlocks(next, shown, c.areas);
    EXPECT_EQ(copied, c.expected);
    // The shown frame took exactly the changes that were found.
    for (QPoint p : c.changedPixels)
      EXPECT_EQ(shown.pixel(p), c.expected.contains(p) ? qRgb(255, 0, 0) : qRgb(44, 55, 88));
  }
}

}  // namespace
