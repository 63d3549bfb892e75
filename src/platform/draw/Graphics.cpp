// Drawing targets: selecting one, its painter, frames (clear and flip),
// filling and blending, reading back.
#include <algorithm>

#include "platform/draw/DrawInternal.h"

Graphics& Current() {
  static Graphics current;
  return current;
}

GraphicsData::~GraphicsData() {
  // Destroyed with its canvas in the middle of a frame: the buffer is gone
  // already, so the painter must not end (see ResolveTarget).
  if (painter->isActive() && isCanvas && canvas.expired()) (void)painter.release();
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

void Cls() {
  GraphicsData* g = ActiveTarget();
  if (!g) return;
  QRgb colour = qRgb(g->state.clsRed, g->state.clsGreen, g->state.clsBlue);
  QPainter* p = g->painter.get();
  p->save();
  p->setClipping(false);
  p->setOpacity(1);
  // Where nothing was drawn since the last clear to this colour, the
  // pixels have it already.
  if (g->clearedTo == colour) {
    for (const QRect& r : g->drawn.Rects()) p->fillRect(r, QColor(colour));
    g->changed.Add(g->drawn);
  } else {
    p->fillRect(g->target->rect(), QColor(colour));
    g->changed.MarkAll();
    g->clearedTo = colour;
  }
  g->drawn.Clear();
  p->restore();
}

void Flip(int) {
  Graphics& g = Current();
  if (!g || !ResolveTarget(*g) || !g->painter->isActive()) return;
  g->painter->end();
  PresentTarget(*g);
  g->changed.Clear();
}

void MarkDrawn(GraphicsData& g, const QRect& box) {
  QRect area = g.appliedClip ? box & *g.appliedClip : box;
  g.drawn.Mark(area);
  g.changed.Mark(area);
}

QRect TransformedBox(const QTransform& transform, const QRectF& local) {
  return transform.mapRect(local.normalized()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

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
    // A buffer of another size is a new one: nothing about it is known.
    if (g.drawn.Size() != g.target->size()) {
      g.drawn.Reset(g.target->size(), true);
      g.changed.Reset(g.target->size(), true);
      g.clearedTo.reset();
    }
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

void FillBox(GraphicsData& g, const QRect& box, QRgb colour) {
  QRect area = box & g.target->rect();
  if (area.isEmpty()) return;
  // An opaque fill is a plain memory fill in Qt; a translucent one is
  // blended span by span, and those spans are handed to worker threads from
  // 96 lines on: bands below that stay on this thread, which is far faster
  // for the sizes drawn here.
  constexpr int kBand = 64;
  int band = g.state.alpha < 1 ? kBand : area.height();
  for (int y = area.top(); y <= area.bottom(); y += band)
    g.painter->fillRect(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)), QColor(colour));
  MarkDrawn(g, area);
}

void BlendImage(GraphicsData& g, const QPoint& at, const QImage& image) {
  // Qt hands blends of 96 lines or more to worker threads; for items of
  // this size waking them costs far more than the blend (about 100 µs
  // against 5 for a note), so tall images go in bands below that.
  constexpr int kBand = 64;
  for (int y = 0; y < image.height(); y += kBand)
    g.painter->drawImage(at + QPoint(0, y), image, QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
  MarkDrawn(g, QRect(at, image.size()));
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
