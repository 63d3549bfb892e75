// Whether what some calls of a frame draw reaches the learner's eye: the
// ink of those calls, drawn alone and unclipped, compared pixel by pixel
// with the frame as the canvas shows it and as it would be without them.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "platform/draw/DrawInternal.h"

// One pixel of the picked calls' ink: its canvas position (also beyond
// the canvas), the frame's pixel there with and without the picked calls
// (0 off the canvas), and the clip the first picked call was drawn with
// (null when it had none).
struct Tintenpixel {
  int x, y;
  QRgb mit, ohne;
  bool aufDerLeinwand;
  QRect clip;
};

// Goes through the ink of the calls that `teil` picks from the frame last
// drawn on the main canvas; `fehlt` tells of each pixel whether it is
// missing from what the learner sees. Names the first missing pixels and
// their number; empty when none is missing, "nothing drawn" when no call
// is picked.
std::string TinteFehlt(const std::function<bool(const DrawCall&)>& teil,
                       const std::function<bool(const Tintenpixel&)>& fehlt);

int Helligkeit(QRgb p);
