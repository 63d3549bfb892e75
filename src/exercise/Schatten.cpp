#include "exercise/Schatten.h"

#include "exercise/CanvasResources.h"
#include "platform/draw/Draw.h"

void ZeichneSchatten(int x, int y, int w, int h, float factor) {
  SetBlend(ALPHABLEND);
  // Only the image's alpha shapes the shadow; the colour makes it black.
  SetColor(3, 3, 3);
  float right = x + w * factor;
  float bottom = y + h * factor;
  DrawSubImageRect(SchattenBild, right, y, 85, h, 615, 0, 85, 200);
  DrawSubImageRect(SchattenBild, right, bottom, 85, 50, 615, 200, 85, 50);
  DrawSubImageRect(SchattenBild, x, bottom, w, 50, 0, 200, 615, 50);
}
