// Helpers of the drawing tests: fixture paths and pixel probes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/draw/Draw.h"

inline Text Fixture(const std::string& name) {
  return Text(std::string(TV_SOURCE_ROOT) + "/tests/draw/fixtures/" + name);
}

inline const char* const kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(int x, int y) {
  uint32_t p = ReadPixel(x, y);
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

// The pixel at (x, y) has the colour within a small rounding tolerance.
inline ::testing::AssertionResult HasColour(int x, int y, Rgb want, int tolerance = 2) {
  Rgb got = PixelAt(x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", "
                                       << got.b << "), expected (" << want.r << ", " << want.g << ", " << want.b
                                       << ")";
}

// A fresh black offscreen target, selected, with the drawing state as a
// frame begins.
inline Graphics FreshTarget(int width = 64, int height = 64) {
  Graphics g = CreateOffscreenGraphics(width, height);
  SetGraphics(g);
  SetClsColor(0, 0, 0);
  Cls();
  return g;
}
