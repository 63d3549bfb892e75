// Rectangles, ovals, lines and images on the selected target.
#include <QPen>
#include <cmath>

#include "platform/draw/DrawInternal.h"

namespace {

// Four times a full-HD screen.
constexpr qint64 kMaxReadyArea = 4LL * 1920 * 1080;

// Rounds halves upward: 2.5 gives 3 and -1.5 gives -1.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Only the colour; alpha is not part of it.
QColor FillColour(const DrawState& s) { return QColor(s.red, s.green, s.blue); }

// The source rectangle in whole pixels, within the frame.
QRect SourceRect(const QImage& frame, float sx, float sy, float sw, float sh) {
  // May come out empty when the rectangle lies outside the frame; RecordFramePart then drops the
  // call.
  return QRect(Round(sx), Round(sy), Round(sw), Round(sh)) & frame.rect();
}

// Unrotated items are placed by DeviceBox. A box of at most kMaxReadyArea asks Prepare for a copy
// at exactly the box size, so the blend copies pixels one for one. A larger box uses the tinted
// frame at source size and lets the painter scale it. Rotated items are drawn through
// ItemTransform.
Mark FramePart(GraphicsData& g, const DrawCall& call, bool paint) {
  ImageData& image = *call.image;
  const DrawState& s = call.state;
  QRectF local(0, 0, call.width, call.height);
  if (s.Upright()) {
    QRect box = DeviceBox(s, call.x, call.y, local);
    if (box.isEmpty()) return {};
    // A scaled copy pays off for items of the target's size; anything much
    // larger (mostly outside the target) is scaled while drawing instead.
    if (static_cast<qint64>(box.width()) * box.height() <= kMaxReadyArea) {
      const ImageData::Prepared ready = image.Prepare(call.frame, s.Colour(), call.source, box.size());
      return BlendImage(g, box.topLeft(), ready.image, ready.ink, paint);
    }
    const QImage& tinted = image.Prepare(call.frame, s.Colour(), call.source, call.source.size()).image;
    if (paint) g.painter.drawImage(QRectF(box), tinted, QRectF(tinted.rect()));
    // The box grows a pixel on each side for filtering at the edges, and the key is mixed with 3
    // so it differs from the key of a ready copy.
    return {box.adjusted(-1, -1, 1, 1), MixKey(tinted.cacheKey(), 3)};
  }
  const QImage& tinted = image.Prepare(call.frame, s.Colour(), call.source, call.source.size()).image;
  QTransform placed = ItemTransform(s, call.x, call.y);
  if (paint) {
    g.painter.setTransform(placed);
    g.painter.drawImage(local, tinted, QRectF(tinted.rect()));
    g.painter.resetTransform();
  }
  return {TransformedBox(placed, local), TransformedItem(tinted.cacheKey(), placed, local)};
}

Mark FillRect(GraphicsData& g, const DrawCall& call, bool paint) {
  const DrawState& s = call.state;
  QRectF local(0, 0, call.width, call.height);
  // Upright rectangles go to FillBox, which clips to the target and bands translucent fills.
  if (s.Upright()) return FillBox(g, DeviceBox(s, call.x, call.y, local), s.Colour(), s.alpha, paint);
  QTransform placed = ItemTransform(s, call.x, call.y);
  if (paint) {
    g.painter.setTransform(placed);
    g.painter.fillRect(local.normalized(), FillColour(s));
    g.painter.resetTransform();
  }
  return {TransformedBox(placed, local), TransformedItem(ColourItem(s.Colour()), placed, local)};
}

// Always drawn through the transform, upright or not; mixing with 4 keeps an oval's key apart from
// a rectangle of the same colour and place.
Mark FillOval(GraphicsData& g, const DrawCall& call, bool paint) {
  const DrawState& s = call.state;
  const QRectF local(0, 0, call.width, call.height);
  QTransform placed = ItemTransform(s, call.x, call.y);
  if (paint) {
    QPainter& p = g.painter;
    // Antialiasing, brush and pen are restored afterwards, so the next call starts from the
    // painter's plain settings.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(FillColour(s));
    p.setTransform(placed);
    p.drawEllipse(local.normalized());
    p.resetTransform();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  return {TransformedBox(placed, local), TransformedItem(MixKey(ColourItem(s.Colour()), 4), placed, local)};
}

Mark StrokeLine(GraphicsData& g, const DrawCall& call, bool paint) {
  const DrawState& s = call.state;
  // The line starts at its first point; its extent is a size, so it is
  // rotated and scaled like one. The pen stays one pixel wide.
  QPointF start(s.originX + call.x, s.originY + call.y);
  QTransform shape;
  shape.rotate(s.rotation);
  shape.scale(s.scaleX, s.scaleY);
  // DrawLine stores the second point in width and height, so the extent is (x2 − x1, y2 − y1),
  // rotated and scaled but not translated: origin (10, 0), points (0, 0) to (4, 0) and scale 2
  // give a line from (10, 0) to (18, 0).
  QPointF end = start + shape.map(QPointF(call.width - call.x, call.height - call.y));
  if (paint) {
    // Width 0 is Qt's cosmetic pen, one pixel whatever the scale.
    g.painter.setPen(QPen(FillColour(s), 0));
    g.painter.drawLine(start, end);
    g.painter.setPen(Qt::NoPen);
  }
  // The span may run backwards; TransformedBox normalizes it and the extra adjustment widens it
  // for the pen.
  QRectF span(start, end);
  return {TransformedBox(QTransform(), span).adjusted(-1, -1, 1, 1),
          TransformedItem(MixKey(ColourItem(s.Colour()), 5), QTransform(), span)};
}

// A call of a kind at a place, in the current state.
DrawCall Call(DrawCall::Kind kind, float x, float y, float width, float height) {
  DrawCall call;
  call.kind = kind;
  // The state is copied when the call is recorded, so later Set calls do not change calls already
  // recorded.
  call.state = *CurrentState();
  call.x = x;
  call.y = y;
  call.width = width;
  call.height = height;
  return call;
}

void RecordFramePart(const Image& image, int frame, const QRect& source, float x, float y, float width,
                     float height) {
  if (source.isEmpty()) return;
  DrawCall call = Call(DrawCall::kImage, x, y, width, height);
  call.image = image;
  call.frame = frame;
  call.source = source;
  Record(std::move(call));
}

}  // namespace

// Translation and scale only. Min and max keep mirrored items valid: x 10, width 20 and scaleX −1
// span 10 to −10, giving left −10 and width 20.
QRect DeviceBox(const DrawState& s, float x, float y, const QRectF& local) {
  double left = s.originX + x + local.x() * s.scaleX, top = s.originY + y + local.y() * s.scaleY;
  double right = left + local.width() * s.scaleX, bottom = top + local.height() * s.scaleY;
  int l = Round(std::min(left, right)), r = Round(std::max(left, right));
  int t = Round(std::min(top, bottom)), b = Round(std::max(top, bottom));
  return QRect(l, t, r - l, b - t);
}

// Points are scaled first, then rotated about the item's position, then moved there.
QTransform ItemTransform(const DrawState& s, float x, float y) {
  QTransform t;
  t.translate(s.originX + x, s.originY + y);
  t.rotate(s.rotation);
  t.scale(s.scaleX, s.scaleY);
  return t;
}

Mark ShapeCall(GraphicsData& g, const DrawCall& call, bool paint) {
  switch (call.kind) {
    case DrawCall::kRect: return FillRect(g, call, paint);
    case DrawCall::kOval: return FillOval(g, call, paint);
    case DrawCall::kLine: return StrokeLine(g, call, paint);
    case DrawCall::kImage: return FramePart(g, call, paint);
    // Kinds handled elsewhere, such as text, give an empty Mark here.
    default: return {};
  }
}

void DrawRect(float x, float y, float width, float height) { Record(Call(DrawCall::kRect, x, y, width, height)); }

void DrawOval(float x, float y, float width, float height) { Record(Call(DrawCall::kOval, x, y, width, height)); }

void DrawLine(float x1, float y1, float x2, float y2) { Record(Call(DrawCall::kLine, x1, y1, x2, y2)); }

void DrawImage(const Image& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
  // The whole frame, drawn at the image's cell size.
  RecordFramePart(image, frame, image->frames[frame].rect(), x, y, image->width, image->height);
}

void DrawSubImageRect(const Image& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
  RecordFramePart(image, frame, SourceRect(image->frames[frame], sx, sy, sw, sh), x, y, width, height);
}
