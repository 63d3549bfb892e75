// Drawing targets, their state, frames (clear and flip) and reading back.
#include <algorithm>
#include <cmath>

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
  // Destroyed with its canvas in the middle of a frame: the buffer is gone
  // already, so the painter must not end (see ResolveTarget).
  if (painter->isActive() && isCanvas && canvas.expired()) (void)painter.release();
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
  QImage* target = g ? ResolveTarget(*g) : nullptr;
  return target ? target->width() : 0;
}

int GraphicsHeight() {
  Graphics& g = Current();
  QImage* target = g ? ResolveTarget(*g) : nullptr;
  return target ? target->height() : 0;
}

void SetClsColor(int red, int green, int blue) {
  DrawState* s = CurrentState();
  s->clsRed = red;
  s->clsGreen = green;
  s->clsBlue = blue;
}

void Cls() {
  GraphicsData* g = ActiveTarget();
  if (!g) return;
  FillBox(*g, g->target->rect(), qRgb(g->state.clsRed, g->state.clsGreen, g->state.clsBlue), 1, false);
}

void Flip(int) {
  Graphics& g = Current();
  if (!g || !ResolveTarget(*g) || !g->painter->isActive()) return;
  g->painter->end();
  g->pixels = nullptr;
  PresentTarget(*g);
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

GraphicsData* ActiveTarget() {
  Graphics& current = Current();
  if (!current) return nullptr;
  GraphicsData& g = *current;
  if (!ResolveTarget(g)) return nullptr;
  if (!g.painter->isActive()) {
    if (!g.painter->begin(g.target)) return nullptr;
    g.painter->setRenderHint(QPainter::SmoothPixmapTransform);
    g.clipKnown = false;
    g.appliedOpacity = -1;
    // Taken after begin, which has made the buffer ours alone.
    g.pixels = reinterpret_cast<uint32_t*>(g.target->bits());
    g.stride = static_cast<int>(g.target->bytesPerLine() / 4);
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
  return &g;
}

void FillBox(GraphicsData& g, const QRect& box, QRgb colour, float alpha, bool clipToViewport) {
  QRect area = box & g.target->rect();
  if (clipToViewport && g.state.viewport) area &= *g.state.viewport;
  const uint32_t a = static_cast<uint32_t>(std::lround(alpha * 255));
  if (area.isEmpty() || a == 0) return;
  if (a == 255) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      std::fill_n(g.pixels + static_cast<ptrdiff_t>(y) * g.stride + area.left(), area.width(), colour | 0xFF000000u);
    return;
  }
  // Source over with a premultiplied colour: d = c·a + d·(1 − a), two
  // channels at a time.
  const uint32_t source = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), static_cast<int>(a)));
  const uint32_t keep = 255 - a;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    uint32_t* line = g.pixels + static_cast<ptrdiff_t>(y) * g.stride + area.left();
    for (int x = 0; x < area.width(); ++x) {
      uint32_t d = line[x];
      uint32_t rb = (d & 0xFF00FFu) * keep;
      uint32_t ag = ((d >> 8) & 0xFF00FFu) * keep;
      rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
      ag = ((ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u);
      line[x] = source + (rb | ag);
    }
  }
}

void BlendImage(GraphicsData& g, const QPoint& at, const QImage& image) {
  // Qt hands blends of 96 lines or more to worker threads; for items of
  // this size waking them costs far more than the blend (about 100 µs
  // against 5 for a note), so tall images go in bands below that.
  constexpr int kBand = 64;
  for (int y = 0; y < image.height(); y += kBand)
    g.painter->drawImage(at + QPoint(0, y), image, QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
}

uint32_t ReadPixel(int x, int y) {
  Graphics& g = Current();
  QImage* target = g ? ResolveTarget(*g) : nullptr;
  if (!target || !target->rect().contains(x, y)) return 0;
  return target->pixel(x, y);
}

bool SaveGraphicsPng(const Text& path) {
  Graphics& g = Current();
  QImage* target = g ? ResolveTarget(*g) : nullptr;
  return target && target->save(QString::fromStdU16String(path.Units()), "PNG");
}
