// What the drawing layer's own files share: the target with its state and
// painter, the decoded image, the font with its glyph cache. Platform code
// only (includes Qt).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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
};

struct GraphicsData {
  GraphicsData() = default;
  GraphicsData(const GraphicsData&) = delete;
  GraphicsData& operator=(const GraphicsData&) = delete;
  ~GraphicsData();

  DrawState state;
  // A canvas target borrows the canvas's back buffer; an offscreen target
  // owns its image.
  std::weak_ptr<GadgetData> canvas;
  bool isCanvas = false;
  QImage own;
  QImage* target = nullptr;

  // Open from the first drawing of a frame until Flip, so that a frame costs
  // one painter set-up. What it last applied is remembered to skip
  // redundant state changes.
  std::unique_ptr<QPainter> painter = std::make_unique<QPainter>();
  std::optional<QRect> appliedClip;
  bool clipKnown = false;
  qreal appliedOpacity = -1;
};

// The painter of the selected target, ready with the current viewport and
// alpha; null when there is nothing to draw on.
QPainter* ActivePainter();
DrawState* CurrentState();  // never null: without a target, a state of its own

struct ImageData {
  std::vector<QImage> frames;  // Format_ARGB32_Premultiplied
  int width = 0, height = 0;

  // Tinted copies of frames, so that a colour other than white costs one
  // pass per frame and colour rather than one per drawing.
  struct Tinted {
    int frame;
    QRgb colour;
    QImage image;
  };
  std::vector<Tinted> tinted;
  size_t nextTinted = 0;
  const QImage& Frame(int frame, QRgb colour);
};

// Decodes PNG bytes into a premultiplied ARGB image; null image on failure.
QImage DecodePng(const std::string& bytes);
// Every pixel's colour channels multiplied by the colour (alpha unchanged).
QImage TintImage(const QImage& source, QRgb colour);

// Draws a ready image (already tinted) for an item anchored at (x, y): the
// source rectangle is stretched over the local rectangle, which the scale
// and rotation shape, while the anchor only moves by the origin.
void DrawTexture(const QImage& image, const QRectF& source, float x, float y, const QRectF& local);
