// What the drawing layer's own files share: the target with its state and
// painter, the decoded image, the font with its glyph cache. Platform code
// only (includes Qt).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/Damage.h"
#include "platform/draw/Draw.h"

struct DrawState {
  int red = 255, green = 255, blue = 255;
  float alpha = 1;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float originX = 0, originY = 0;
  std::optional<QRect> viewport;  // none: the whole target
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
  ImageFont font;  // null: the built-in default font

  QRgb Colour() const { return qRgb(red, green, blue); }
  // No rotation and no mirroring: items map to plain device rectangles.
  bool Upright() const { return rotation == 0 && scaleX > 0 && scaleY > 0; }
  bool operator==(const DrawState&) const = default;
};

// One drawing call of a frame with the state it was made in: everything
// that decides its pixels besides the pixels beneath it. Images and fonts
// never change once loaded, so they count by identity (and are held, so
// that no other one can take their place).
struct DrawCall {
  enum Kind : uint8_t { kCls, kRect, kOval, kLine, kImage, kText };
  Kind kind = kCls;
  DrawState state;
  // A rectangle, oval or image: its position and size; a line: its two
  // points; a text: its position.
  float x = 0, y = 0, width = 0, height = 0;
  Image image;
  int frame = 0;
  QRect source;  // the part of the image's frame
  Text text;

  bool operator==(const DrawCall&) const = default;
};

struct GraphicsData {
  GraphicsData() = default;
  GraphicsData(const GraphicsData&) = delete;
  GraphicsData& operator=(const GraphicsData&) = delete;

  DrawState state;
  // A canvas target borrows the canvas's back buffer; an offscreen target
  // owns its image.
  std::weak_ptr<GadgetData> canvas;
  bool isCanvas = false;
  QImage own;
  QImage* target = nullptr;

  // A frame's calls are recorded, not drawn: at rest the program draws the
  // same frame again and again, and a frame whose calls are those of the
  // frame drawn last would give the same pixels. So it is compared call by
  // call as it is made, and only a frame that differs is drawn, at Flip.
  // A frame runs from its first call to Flip and keeps the buffer it
  // began with.
  bool frameOpen = false;
  size_t matched = 0;     // leading calls equal to the last frame's, not copied
  bool diverged = false;  // calls holds the frame's calls not drawn yet
  bool partial = false;   // part of the frame was drawn early (to be read)
  std::vector<DrawCall> calls;
  // The calls of the frame drawn last, whole, into `shownBuffer`; when
  // they clear the target, its pixels follow from them alone.
  std::vector<DrawCall> shown;
  bool shownClears = false;
  qint64 shownBuffer = -1;
  long long framesSkipped = 0;  // frames not drawn, as the last one's pixels stood

  // Open while calls are drawn. What it last applied is remembered to
  // skip redundant state changes.
  QPainter painter;
  QRect appliedClip;
  bool clipKnown = false;
  qreal appliedOpacity = -1;

  // What the target's pixels went through, tile by tile: a fingerprint of
  // what was drawn on each since it was filled with one value. A frame's
  // calls are first only placed, giving the fingerprints the frame leaves;
  // only tiles whose fingerprints change are drawn, and only tiles that
  // differ from the frame shown last are compared and handed on.
  qint64 buffer = 0;  // the image these describe, by its serial number
  TileKeys keys;
  TileKeys shownKeys;  // of the frame shown last; of another size: none shown yet
};

// The selected target (null: none).
Graphics& Current();

// The image a target draws into now (see Canvas.cpp); null when its canvas
// is gone.
QImage* ResolveTarget(GraphicsData& g);
// Shows a finished frame on the target's canvas, if it has one.
void PresentTarget(GraphicsData& g);

DrawState* CurrentState();  // never null: without a target, a state of its own

// Adds a call to the frame of the selected target (starting one when none
// is open); nothing without a target.
void Record(DrawCall call);
// Draws the calls of the frame so far, so that its pixels can be read.
void DrawPending(GraphicsData& g);
// Draws calls into the target's buffer, one after another: where they
// leave what the buffer holds already, nothing is drawn.
void Rasterise(GraphicsData& g, const std::vector<DrawCall>& calls);
// The font a state draws text in: its own, or the built-in default font.
ImageFontData* FontOf(const DrawState& s);

// What drawing an item leaves: the device pixels it may change (more may
// be named than it changes, never fewer; empty when it draws nothing) and
// a key for everything else that decides them besides the alpha and the
// viewport: drawing the same item on the same pixels again gives the same
// key.
struct Mark {
  QRect box;
  uint64_t item = 0;
};
// Places one call of a kind and, when paint is set, draws it; the painter
// is then open and set to the call's clip and alpha.
Mark ShapeCall(GraphicsData& g, const DrawCall& call, bool paint);  // rectangles, ovals, lines, images
Mark TextCall(GraphicsData& g, const DrawCall& call, bool paint);

// The device pixels an upright item covers: each edge rounded on its own,
// so that pieces drawn side by side meet without gap or overlap.
QRect DeviceBox(const DrawState& s, float x, float y, const QRectF& local);
// The same placement as a transform, for rotated or mirrored drawing.
QTransform ItemTransform(const DrawState& s, float x, float y);

// Keys of items: a colour, or an image by its content (QImage::cacheKey),
// combined with the placement of transformed items.
uint64_t ColourItem(QRgb colour);
uint64_t TransformedItem(uint64_t item, const QTransform& transform, const QRectF& local);
// The device rectangle that drawing a local rectangle under a transform
// may touch, smoothing included.
QRect TransformedBox(const QTransform& transform, const QRectF& local);

// Fills device pixels with a colour under the painter's clip and alpha;
// the pixels are those of the target the box covers.
Mark FillBox(GraphicsData& g, const QRect& box, QRgb colour, float alpha, bool paint);

// Blends the ink of an image unscaled, the image's top left at a device
// pixel, under the painter's clip and alpha. The ink is a part of the image
// outside which every pixel is wholly transparent (InkOf gives the
// smallest): blending the rest would leave every pixel as it is.
Mark BlendImage(GraphicsData& g, const QPoint& at, const QImage& image, const QRect& ink, bool paint);
// The smallest rectangle that holds every pixel of the image that is not
// wholly transparent.
QRect InkOf(const QImage& image);

struct ImageData {
  std::vector<QImage> frames;  // Format_ARGB32_Premultiplied
  int width = 0, height = 0;

  // Ready-to-blend copies: part of a frame, tinted by a colour and scaled
  // smoothly to a device size. The program draws the same items the same
  // way frame after frame, so each costs one plain blend once it is ready.
  // The least recently used copies are dropped first.
  struct Ready {
    int frame;
    QRgb colour;
    QRect source;
    QSize size;
    uint64_t lastUse;
    QImage image;
    QRect ink;
  };
  std::vector<Ready> ready;
  std::vector<QRect> inks;  // of the frames, found when first needed
  struct Prepared {
    const QImage& image;
    QRect ink;
  };
  Prepared Prepare(int frame, QRgb colour, const QRect& source, const QSize& size);
};

// Decodes PNG bytes into a premultiplied ARGB image; null image on failure.
QImage DecodePng(const std::string& bytes);
// Every pixel's colour channels multiplied by the colour (alpha unchanged).
QImage TintImage(const QImage& source, QRgb colour);
