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
  } else {
    p->fillRect(g->target->rect(), QColor(colour));
    g->clearedTo = colour;
  }
  g->drawn.Clear();
  g->keys.Fill(ColourItem(colour));
  p->restore();
}

void Flip(int) {
  Graphics& g = Current();
  if (!g || !ResolveTarget(*g) || !g->painter->isActive()) return;
  g->painter->end();
  PresentTarget(*g);
}

void MarkDrawn(GraphicsData& g, const QRect& box, uint64_t item) {
  QRect area = g.appliedClip ? box & *g.appliedClip : box;
  g.drawn.Mark(area);
  uint64_t key = MixKey(item, (uint64_t(uint32_t(box.x())) << 32) | uint32_t(box.y()));
  key = MixKey(key, (uint64_t(uint32_t(box.width())) << 32) | uint32_t(box.height()));
  if (g.appliedClip) {
    key = MixKey(key, (uint64_t(uint32_t(g.appliedClip->x())) << 32) | uint32_t(g.appliedClip->y()));
    key = MixKey(key, (uint64_t(uint32_t(g.appliedClip->width())) << 32) | uint32_t(g.appliedClip->height()));
  }
  g.keys.Add(area, MixKey(key, qRound64(g.appliedOpacity * 1e6)));
}

uint64_t ColourItem(QRgb colour) { return MixKey(1, colour); }

uint64_t TransformedItem(uint64_t item, const QTransform& transform, const QRectF& local) {
  const qreal values[] = {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(),
                          transform.dy(),  local.x(),       local.y(),       local.width(), local.height()};
  uint64_t key = MixKey(item, 2);
  for (qreal v : values) key = MixKey(key, qRound64(v * 65536));
  return key;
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
    // Of a buffer made anew (a canvas's, after it changed size) nothing
    // is known.
    const qint64 buffer = g.target->cacheKey() >> 32;
    if (g.buffer != buffer || g.drawn.Size() != g.target->size()) {
      g.buffer = buffer;
      g.drawn.Reset(g.target->size(), true);
      g.keys.Reset(g.target->size(), 0);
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
  MarkDrawn(g, area, ColourItem(colour));
}

void BlendImage(GraphicsData& g, const QPoint& at, const QImage& image) {
  // Qt hands blends of 96 lines or more to worker threads; for items of
  // this size waking them costs far more than the blend (about 100 µs
  // against 5 for a note), so tall images go in bands below that.
  constexpr int kBand = 64;
  for (int y = 0; y < image.height(); y += kBand)
    g.painter->drawImage(at + QPoint(0, y), image, QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
  MarkDrawn(g, QRect(at, image.size()), image.cacheKey());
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
