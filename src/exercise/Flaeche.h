// A rectangle of the main canvas, from its top left to its bottom right
// corner, in pixels: where the things drawn on it stand, so that they can
// be kept from covering one another.
#pragma once

struct Flaeche {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Trifft(const Flaeche& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
