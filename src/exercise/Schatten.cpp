#include "exercise/Schatten.h"

#include "exercise/CanvasResources.h"
#include "platform/draw/Draw.h"

namespace {
// The shadow's reach beyond the right and the bottom edge, unscaled.
constexpr float kRechts = 85, kUnten = 50;
}  // namespace

void ZeichneSchatten(int x, int y, int w, int h, float factor) {
  SetBlend(ALPHABLEND);
  // Only the image's alpha shapes the shadow; the colour makes it black.
  SetColor(3, 3, 3);
  float right = x + w * factor;
  float bottom = y + h * factor;
  DrawSubImageRect(SchattenBild, right, y, kRechts, h, 615, 0, 85, 200);
  DrawSubImageRect(SchattenBild, right, bottom, kRechts, kUnten, 615, 200, 85, 50);
  DrawSubImageRect(SchattenBild, x, bottom, w, kUnten, 0, 200, 615, 50);
}

Flaeche MitSchatten(const Flaeche& drawn, float factor) {
  return {drawn.x0, drawn.y0, drawn.x1 + kRechts * factor, drawn.y1 + kUnten * factor};
}
