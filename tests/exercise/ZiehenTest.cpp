/*
 * Checks that points are kept ten pixels inside the main window, and that a drag follows the mouse
 * within that margin. Both tests set shared window and mouse globals, then reset them for later
 * tests.
 */
#include "exercise/Ziehen.h"

#include <gtest/gtest.h>

#include "exercise/RunState.h"

TEST(Ziehen, PointsStayTenPixelsInsideTheMainWindow) {
  MainWindowWidth = 1000;
  MainWindowHeight = 700;
  struct Case { int x, y, wantX, wantY; } cases[] = {
      {5, 9, 10, 10}, {10, 10, 10, 10}, {991, 691, 990, 690}, {990, 690, 990, 690}, {500, 300, 500, 300},
  };
  for (const auto& c : cases) {
    int x = c.x, y = c.y;
    KlemmeInFenster(x, y);
    EXPECT_EQ(x, c.wantX) << c.x;
    EXPECT_EQ(y, c.wantY) << c.y;
  }
  // Clamped up to 10, then down to 15 - 10 = 5.
  MainWindowWidth = 15;  // narrower than two margins: the right edge wins
  int x = 3, y = 300;
  KlemmeInFenster(x, y);
  EXPECT_EQ(x, 5);
  MainWindowWidth = 1120;
}

TEST(Ziehen, ADragFollowsTheMouseAndStopsAtTheEdge) {
  MainWindowWidth = 1000;
  MainWindowHeight = 700;
  int x = 100, y = 100, dragX = 50, dragY = 50;
  MausX = 80;
  MausY = 20;
  // Mouse (80,20) minus the drag start (50,50) moves the point by (+30,-30).
  ZieheMit(x, y, dragX, dragY);
  EXPECT_EQ(x, 130);
  EXPECT_EQ(y, 70);
  EXPECT_EQ(dragX, 80);
  MausY = -200;
  ZieheMit(x, y, dragX, dragY);
  EXPECT_EQ(y, 10);
  MainWindowWidth = 1120;
  MausX = MausY = 0;
}
