// Drawing targets, their state, frames (clear and flip) and reading back.
#include "platform/draw/DrawInternal.h"

namespace {

// The state used while no target is selected: measuring text works before
// the first frame and between frames.
DrawState& DetachedState() {
  static DrawState state;
  return state;
}

Graphics& Current() {
  static Graphics current;
  return current;
}

}  // namespace

GraphicsData::~GraphicsData() {
  if (painter->isActive() && isCanvas && canvas.expired()) {
    // The canvas, and with it the buffer the painter writes into, is gone:
    // ending the painter would touch freed memory, so it is abandoned.
    (void)painter.release();
  }
}

DrawState* CurrentState() {
  Graphics& g = Current();
  return g ? &g->state : &DetachedState();
}

Graphics CreateOffscreenGraphics(int width, int height) {
  auto g = std::make_shared<GraphicsData>();
  g->own = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  g->own.fill(Qt::black);
  g->target = &g->own;
  return g;
}

void SetGraphics(const Graphics& graphics) { Current() = graphics; }

int GraphicsWidth() {
  Graphics& g = Current();
  return g && g->target ? g->target->width() : 0;
}

int GraphicsHeight() {
  Graphics& g = Current();
  return g && g->target ? g->target->height() : 0;
}

void SetClsColor(int red, int green, int blue) {
  DrawState* s = CurrentState();
  s->clsRed = red;
  s->clsGreen = green;
  s->clsBlue = blue;
}

void Cls() {
  QPainter* p = ActivePainter();
  if (!p) return;
  GraphicsData& g = *Current();
  p->save();
  p->setClipping(false);
  p->setOpacity(1);
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(g.target->rect(), QColor(g.state.clsRed, g.state.clsGreen, g.state.clsBlue));
  p->restore();
}

void Flip(int) {
  Graphics& g = Current();
  if (!g) return;
  if (g->painter->isActive()) g->painter->end();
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

QPainter* ActivePainter() {
  Graphics& current = Current();
  if (!current) return nullptr;
  GraphicsData& g = *current;
  if (!g.painter->isActive()) {
    if (!g.target || !g.painter->begin(g.target)) return nullptr;
    g.painter->setRenderHint(QPainter::SmoothPixmapTransform);
    g.clipKnown = false;
    g.appliedOpacity = -1;
  }
  // The viewport is applied only when it changed; one that covers the
  // whole target is no clip at all, which keeps Qt on its fastest paths.
  std::optional<QRect> clip;
  if (g.state.viewport && !g.state.viewport->contains(g.target->rect())) clip = g.state.viewport;
  if (!g.clipKnown || clip != g.appliedClip) {
    if (clip)
      g.painter->setClipRect(*clip);
    else
      g.painter->setClipping(false);
    g.appliedClip = clip;
    g.clipKnown = true;
  }
  if (g.appliedOpacity != g.state.alpha) {
    g.painter->setOpacity(g.state.alpha);
    g.appliedOpacity = g.state.alpha;
  }
  return g.painter.get();
}

uint32_t ReadPixel(int x, int y) {
  Graphics& g = Current();
  if (!g || !g->target || !g->target->rect().contains(x, y)) return 0;
  return g->target->pixel(x, y);
}

bool SaveGraphicsPng(const Text& path) {
  Graphics& g = Current();
  if (!g || !g->target) return false;
  return g->target->save(QString::fromStdU16String(path.Units()), "PNG");
}
