// The drawing state of the selected target, or of no target: set here,
// read by every drawing call.
#include <algorithm>

#include "platform/draw/DrawInternal.h"

namespace {

// The state used while no target is selected: measuring text works before
// the first frame and between frames.
DrawState& DetachedState() {
  static DrawState state;
  return state;
}

}  // namespace

DrawState* CurrentState() {
  Graphics& g = Current();
  return g ? &g->state : &DetachedState();
}

void SetClsColor(int red, int green, int blue) {
  DrawState* s = CurrentState();
  s->clsRed = std::clamp(red, 0, 255);
  s->clsGreen = std::clamp(green, 0, 255);
  s->clsBlue = std::clamp(blue, 0, 255);
}

void SetColor(int red, int green, int blue) {
  DrawState* s = CurrentState();
  s->red = std::clamp(red, 0, 255);
  s->green = std::clamp(green, 0, 255);
  s->blue = std::clamp(blue, 0, 255);
}

void SetAlpha(float alpha) { CurrentState()->alpha = std::clamp(alpha, 0.0f, 1.0f); }

void SetBlend(int) {}

void SetScale(float scaleX, float scaleY) {
  DrawState* s = CurrentState();
  s->scaleX = scaleX;
  s->scaleY = scaleY;
}

void SetOrigin(float x, float y) {
  DrawState* s = CurrentState();
  s->originX = x;
  s->originY = y;
}

void SetViewport(int x, int y, int width, int height) { CurrentState()->viewport = QRect(x, y, width, height); }

void SetTransform(float rotation, float scaleX, float scaleY) {
  DrawState* s = CurrentState();
  s->rotation = rotation;
  s->scaleX = scaleX;
  s->scaleY = scaleY;
}

void SetImageFont(const ImageFont& font) { CurrentState()->font = font; }
