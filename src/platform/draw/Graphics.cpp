// Drawing targets: selecting one, keys of what is drawn, filling and
// blending, reading back.
#include <algorithm>

#include "platform/draw/DrawInternal.h"

Graphics& Current() {
  static Graphics current;
  return current;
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

Mark FillBox(GraphicsData& g, const QRect& box, QRgb colour, float alpha, bool paint) {
  QRect area = box & g.target->rect();
  if (area.isEmpty()) return {};
  if (paint) {
    // An opaque fill is a plain memory fill in Qt; a translucent one is
    // blended span by span, and those spans are handed to worker threads
    // from 96 lines on: bands below that stay on this thread, which is far
    // faster for the sizes drawn here.
    constexpr int kBand = 64;
    int band = alpha < 1 ? kBand : area.height();
    for (int y = area.top(); y <= area.bottom(); y += band)
      g.painter.fillRect(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)), QColor(colour));
  }
  return {area, ColourItem(colour)};
}

Mark BlendImage(GraphicsData& g, const QPoint& at, const QImage& image, const QRect& ink, bool paint) {
  if (ink.isEmpty()) return {};
  const QPoint from = at + ink.topLeft();
  if (paint) {
    // Qt hands blends of 96 lines or more to worker threads; for items of
    // this size waking them costs far more than the blend (about 100 µs
    // against 5 for a note), so tall images go in bands below that.
    constexpr int kBand = 64;
    for (int y = 0; y < ink.height(); y += kBand)
      g.painter.drawImage(from + QPoint(0, y), image,
                          QRect(ink.left(), ink.top() + y, ink.width(), std::min(kBand, ink.height() - y)));
  }
  return {QRect(from, ink.size()), static_cast<uint64_t>(image.cacheKey())};
}

namespace {

// The target's buffer with every call of the frame so far drawn into it.
const QImage* Drawn() {
  Graphics& g = Current();
  QImage* target = g ? ResolveTarget(*g) : nullptr;
  if (target) DrawPending(*g);
  return target;
}

}  // namespace

uint32_t ReadPixel(int x, int y) {
  const QImage* target = Drawn();
  if (!target || !target->rect().contains(x, y)) return 0;
  return target->pixel(x, y);
}

bool SaveGraphicsPng(const Text& path) {
  const QImage* target = Drawn();
  return target && target->save(QString::fromStdU16String(path.Units()), "PNG");
}
