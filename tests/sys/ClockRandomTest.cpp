/*
 * Checks the timing and random helpers only through their results: MilliSecs against a Delay,
 * Rand's inclusive bounds over ordinary, single-value, negative, reversed and full-int ranges, and
 * SeedRnd's repeatability.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/sys/Clock.h"
#include "platform/sys/Random.h"

TEST(Clock, CountsFromProgramStartAndDelayBlocks) {
  int before = MilliSecs();
  EXPECT_GE(before, 0);
  EXPECT_LT(before, 60000);  // counted from this test program's start
  Delay(60);
  int after = MilliSecs();
  EXPECT_GE(after - before, 60);
  // Milliseconds, not seconds; a busy machine may take a while longer.
  EXPECT_LT(after - before, 30000);
}

TEST(Random, StaysInsideInclusiveBoundsAndReachesBoth) {
  struct Case {
    int lo, hi;
  };
  // {4, 2} gives the bounds in reverse and is expected to cover the same 2..4 as {2, 4}; {5, 5}
  // must return 5 on every draw.
  const Case cases[] = {{1, 3}, {2, 4}, {0, 1}, {5, 5}, {-3, 2}, {4, 2}};
  SeedRnd(1234);
  for (const Case& c : cases) {
    int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = Rand(c.lo, c.hi);
      ASSERT_GE(v, lo) << c.lo << ".." << c.hi;
      ASSERT_LE(v, hi) << c.lo << ".." << c.hi;
      seen.insert(v);
    }
    // With 2000 draws, every value of ranges this small should turn up, so {-3, 2} must yield 6
    // distinct values.
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.lo << ".." << c.hi;
  }
}

TEST(Random, FullIntRangeDoesNotOverflow) {
  for (int i = 0; i < 1000; ++i) {
    int v = Rand(INT_MIN, INT_MAX);
    (void)v;  // any int is inside; the point is no trap or fixed value
  }
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Rand(INT_MIN, INT_MAX));
  // Of 100 draws over the full int range, more than 90 must differ, which rules out a result stuck
  // on a few values.
  EXPECT_GT(seen.size(), 90u);
}

TEST(Random, SameSeedGivesSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 50; ++i) v.push_back(Rand(1, 1000));
    return v;
  };
  SeedRnd(77);
  auto a = draw();
  SeedRnd(77);
  auto b = draw();
  SeedRnd(78);
  auto c = draw();
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}
