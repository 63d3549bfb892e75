// The tile grid that remembers where a target was drawn and what was drawn
// there, and the rectangles it hands back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/Damage.h"

namespace {

// Builds a grid of the given size that has no tile marked, applies the marks and returns the
// merged rectangles.
std::vector<QRect> MarkedRects(QSize size, const std::vector<QRect>& marks) {
  TileDamage d;
  d.Reset(size, false);
  for (const QRect& r : marks) d.Mark(r);
  return d.Rects();
}

// The cases show 32-pixel tiles: pixel (40, 40) lies in tile (32, 32). A box from 30 to 33 spans
// four tiles, and the edge tile (96, 64) is cut to the 100×70 target as 4×6.
TEST(DamageTest, MarkedTilesComeBackAsFewRectangles) {
  struct Case {
    const char* name;
    QSize size;
    std::vector<QRect> marks;
    std::vector<QRect> rects;
  } cases[] = {
      {"nothing", {100, 70}, {}, {}},
      {"one pixel marks its tile", {100, 70}, {{40, 40, 1, 1}}, {{32, 32, 32, 32}}},
      {"a box across four tiles", {100, 70}, {{30, 30, 4, 4}}, {{0, 0, 64, 64}}},
      {"tiles at the edge are cut to the target", {100, 70}, {{99, 69, 5, 5}}, {{96, 64, 4, 6}}},
      {"outside the target marks nothing", {100, 70}, {{-20, -20, 10, 10}, {100, 0, 5, 5}}, {}},
      {"two runs in a row stay apart", {200, 32}, {{0, 0, 10, 10}, {100, 0, 10, 10}}, {{0, 0, 32, 32}, {96, 0, 32, 32}}},
      {"equal runs below each other merge", {100, 100}, {{33, 0, 1, 1}, {33, 40, 1, 1}, {33, 70, 1, 1}},
       {{32, 0, 32, 96}}},
      {"a wider run below starts a rectangle of its own", {100, 70}, {{0, 0, 1, 1}, {0, 40, 40, 1}},
       {{0, 0, 32, 32}, {0, 32, 64, 32}}},
      {"a mark given upside down", {100, 70}, {QRect(QPoint(40, 40), QPoint(20, 20))}, {{0, 0, 64, 64}}},
  };
  // Comparing whole vectors also checks the order of the rectangles, which follows the rows from
  // the top.
  for (const Case& c : cases) EXPECT_EQ(MarkedRects(c.size, c.marks), c.rects) << c.name;
}

// Reset with true marks every tile. Two marks in the same tile still give one rectangle.
TEST(DamageTest, ClearingAndResettingForgetMarks) {
  TileDamage d;
  d.Reset({64, 64}, true);
  EXPECT_FALSE(d.Empty());
  EXPECT_EQ(d.Rects(), std::vector<QRect>{QRect(0, 0, 64, 64)});
  d.Clear();
  EXPECT_TRUE(d.Empty());
  EXPECT_TRUE(d.Rects().empty());
  d.Mark({1, 1, 1, 1});
  d.Mark({2, 2, 1, 1});  // the same tile again
  EXPECT_EQ(d.Rects(), std::vector<QRect>{QRect(0, 0, 32, 32)});
}

// Differing compares the keys each tile received. Reordered items in one tile count as different,
// and an item that spans two tiles makes both of them differ.
TEST(DamageTest, TilesDifferWhereTheirDrawingDiffers) {
  const QSize size(100, 70);
  struct Item {
    QRect rect;
    uint64_t key;
  };
  struct Case {
    const char* name;
    std::vector<Item> before, now;
    std::vector<QRect> differing;
  } cases[] = {
      {"the same items", {{{10, 10, 5, 5}, 7}}, {{{10, 10, 5, 5}, 7}}, {}},
      {"another item", {{{10, 10, 5, 5}, 7}}, {{{10, 10, 5, 5}, 8}}, {{0, 0, 32, 32}}},
      {"an item left out", {{{10, 10, 5, 5}, 7}, {{70, 40, 5, 5}, 7}}, {{{10, 10, 5, 5}, 7}}, {{64, 32, 32, 32}}},
      {"the same items in another order", {{{10, 10, 5, 5}, 7}, {{12, 12, 5, 5}, 8}},
       {{{12, 12, 5, 5}, 8}, {{10, 10, 5, 5}, 7}}, {{0, 0, 32, 32}}},
      {"an item over two tiles, only one of them drawn on before", {{{40, 10, 5, 5}, 7}},
       {{{40, 10, 5, 5}, 7}, {{60, 10, 10, 5}, 9}}, {{32, 0, 64, 32}}},
  };
  for (const Case& c : cases) {
    TileKeys before, now;
    before.Reset(size, 1);
    now.Reset(size, 1);
    for (const Item& i : c.before) before.Add(i.rect, i.key);
    for (const Item& i : c.now) now.Add(i.rect, i.key);
    EXPECT_EQ(now.Differing(before).Rects(), c.differing) << c.name;
  }

  // Against a grid of another size (none shown yet) every tile differs.
  TileKeys now, none;
  now.Reset(size, 1);
  EXPECT_EQ(now.Differing(none).Rects(), std::vector<QRect>{QRect(QPoint(0, 0), size)});
  // Filling starts every tile afresh.
  TileKeys drawn, blank;
  drawn.Reset(size, 1);
  blank.Reset(size, 1);
  drawn.Add({0, 0, 100, 70}, 5);
  // After Fill, the drawn grid matches one that was only reset with the same value.
  drawn.Fill(1);
  EXPECT_TRUE(drawn.Differing(blank).Empty());
}

}  // namespace
