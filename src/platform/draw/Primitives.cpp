// Rectangles, ovals, lines and images on the selected target.
#include <QPen>
#include <QTransform>

#include "platform/draw/DrawInternal.h"

namespace {

// Where a local rectangle of an item anchored at (x, y) lands on an upright
// target: the anchor moves by the origin only, the rectangle is scaled.
QRectF DeviceRect(const DrawState& s, float x, float y, const QRectF& local) {
  return QRectF(s.originX + x + local.x() * s.scaleX, s.originY + y + local.y() * s.scaleY,
                local.width() * s.scaleX, local.height() * s.scaleY);
}

// The same placement as a transform, for rotated or mirrored drawing.
QTransform ItemTransform(const DrawState& s, float x, float y) {
  QTransform t;
  t.translate(s.originX + x, s.originY + y);
  t.rotate(s.rotation);
  t.scale(s.scaleX, s.scaleY);
  return t;
}

QColor FillColour(const DrawState& s) { return QColor(s.red, s.green, s.blue); }

}  // namespace

void DrawTexture(const QImage& image, const QRectF& source, float x, float y, const QRectF& local) {
  QPainter* p = ActivePainter();
  if (!p) return;
  const DrawState& s = *CurrentState();
  if (!s.Upright()) {
    p->setTransform(ItemTransform(s, x, y));
    p->drawImage(local, image, source);
    p->resetTransform();
    return;
  }
  QRectF target = DeviceRect(s, x, y, local);
  if (target.size() == source.size())
    p->drawImage(target.topLeft(), image, source);  // unscaled: a plain blend, no filtering
  else
    p->drawImage(target, image, source);
}

void DrawRect(float x, float y, float width, float height) {
  QPainter* p = ActivePainter();
  if (!p) return;
  const DrawState& s = *CurrentState();
  QRectF local(0, 0, width, height);
  if (s.Upright()) {
    p->fillRect(DeviceRect(s, x, y, local).normalized(), FillColour(s));
    return;
  }
  p->setTransform(ItemTransform(s, x, y));
  p->fillRect(local.normalized(), FillColour(s));
  p->resetTransform();
}

void DrawOval(float x, float y, float width, float height) {
  QPainter* p = ActivePainter();
  if (!p) return;
  const DrawState& s = *CurrentState();
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setPen(Qt::NoPen);
  p->setBrush(FillColour(s));
  QRectF local(0, 0, width, height);
  if (s.Upright()) {
    p->drawEllipse(DeviceRect(s, x, y, local).normalized());
  } else {
    p->setTransform(ItemTransform(s, x, y));
    p->drawEllipse(local.normalized());
    p->resetTransform();
  }
  p->setBrush(Qt::NoBrush);
  p->setRenderHint(QPainter::Antialiasing, false);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  QPainter* p = ActivePainter();
  if (!p) return;
  const DrawState& s = *CurrentState();
  // The line starts at its first point; its extent is a size, so it is
  // rotated and scaled like one. The pen stays one pixel wide.
  QPointF start(s.originX + x1, s.originY + y1);
  QTransform shape;
  shape.rotate(s.rotation);
  shape.scale(s.scaleX, s.scaleY);
  QPointF end = start + shape.map(QPointF(x2 - x1, y2 - y1));
  p->setPen(QPen(FillColour(s), 0));
  p->drawLine(start, end);
  p->setPen(Qt::NoPen);
}

void DrawImage(const Image& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
  if (!ActivePainter()) return;
  const QImage& source = image->Frame(frame, CurrentState()->Colour());
  DrawTexture(source, QRectF(source.rect()), x, y, QRectF(0, 0, image->width, image->height));
}

void DrawSubImageRect(const Image& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
  if (!ActivePainter()) return;
  const QImage& source = image->Frame(frame, CurrentState()->Colour());
  DrawTexture(source, QRectF(sx, sy, sw, sh), x, y, QRectF(0, 0, width, height));
}
