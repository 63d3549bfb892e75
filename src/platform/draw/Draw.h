// The 2D drawing layer: a software RGBA back buffer per canvas, drawn into
// through a small state machine (colour, alpha, scale, origin, viewport,
// rotation, image font) that stays in force until changed. Each target has
// its own state, so two canvases can be drawn in one frame, and the state
// survives a nested event loop in the middle of a frame.
//
// Geometry: positions are floats; the origin is added to every position;
// the scale multiplies the size of images, rectangles, ovals and text but
// never the position given; images and text are anchored top left; the
// viewport clips in canvas pixels, whatever the origin. The colour fills
// shapes and tints images and text by multiplication; the alpha applies to
// everything drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gui/GadgetHandle.h"
#include "platform/text/Text.h"

struct GraphicsData;
struct ImageData;
struct ImageFontData;
struct PixmapData;  // the GUI layer's pixmap
using Graphics = std::shared_ptr<GraphicsData>;
using Image = std::shared_ptr<ImageData>;
using ImageFont = std::shared_ptr<ImageFontData>;
using Pixmap = std::shared_ptr<PixmapData>;

// ---- Targets and frames ----

// The drawing target of a canvas gadget; the same object (and so the same
// drawing state) on every call for that canvas. Null for a null gadget or
// one that is no canvas. Between frames its size follows the canvas; a frame
// keeps the buffer it began with. If the canvas is destroyed in the middle
// of a frame, the rest of that frame draws nothing.
Graphics CanvasGraphics(const Gadget& canvas);
// A target of its own, not shown anywhere: for drawing without a window
// (tests, grabbing). Sizes below 1 become 1.
Graphics CreateOffscreenGraphics(int width, int height);
// Selects the target of the following calls; null selects none (drawing
// then does nothing, while measuring text still works).
void SetGraphics(const Graphics& graphics);
int GraphicsWidth();
int GraphicsHeight();
void SetClsColor(int red, int green, int blue);
// Fills the whole target with the clear colour, ignoring alpha and viewport.
void Cls();
// Ends the frame and shows it on the canvas. There is no vertical sync to
// wait for, so the argument is accepted as the program writes it and ignored.
// A canvas's next frame starts from an older frame: clear it first.
void Flip(int sync = 0);

// ---- Drawing state (of the selected target) ----

void SetColor(int red, int green, int blue);  // 0..255 each
void SetAlpha(float alpha);                    // 0..1
// Blend modes: every drawing is alpha blended; the program selects that
// mode explicitly, and no other mode exists.
constexpr int ALPHABLEND = 3;
void SetBlend(int mode);
void SetScale(float scaleX, float scaleY);
void SetOrigin(float x, float y);
void SetViewport(int x, int y, int width, int height);
// Rotation in degrees (clockwise on screen, around the anchor of what is
// drawn) together with the scale.
void SetTransform(float rotation, float scaleX, float scaleY);
// A null font selects the built-in default font (line height at most 20
// pixels).
void SetImageFont(const ImageFont& font);

// ---- Primitives ----

void DrawRect(float x, float y, float width, float height);  // filled
void DrawOval(float x, float y, float width, float height);  // filled
void DrawLine(float x1, float y1, float x2, float y2);       // 1 pixel wide
// Draws one frame of the image with its top left corner at (x, y); smooth
// filtering when scaled. A null image or a frame out of range draws nothing.
void DrawImage(const Image& image, float x, float y, int frame = 0);
// Stretches the source rectangle (sx, sy, sw, sh) of a frame over the
// rectangle at (x, y) of width × height, both sizes times the scale.
void DrawSubImageRect(const Image& image, float x, float y, float width, float height, float sx,
                      float sy, float sw, float sh, int frame = 0);
// Draws a line of text with its top at y, in the current image font.
void DrawText(const Text& text, float x, float y);
// The sum of the glyph advances in the current font, unscaled.
int TextWidth(const Text& text);
// The line height of the current font (the same for every text).
int TextHeight(const Text& text);

// ---- Images ----

// Loads a PNG through the stream layer (archive entries included). Null
// when the file is missing or no valid PNG.
Image LoadImage(const Text& url);
// Cuts count frames of cellWidth × cellHeight from a strip or grid (left to
// right, then top to bottom), beginning with cell first. Null when the
// image cannot be loaded or holds fewer cells.
Image LoadAnimImage(const Text& url, int cellWidth, int cellHeight, int first, int count);
int ImageWidth(const Image& image);   // of one frame; 0 for null
int ImageHeight(const Image& image);  // of one frame; 0 for null
// One frame as a pixmap for gadgets (a copy: later drawing into either
// leaves the other as it is). Null for a null image or a frame out of range.
Pixmap LockImage(const Image& image, int frame = 0);

// ---- Image fonts ----

constexpr int SMOOTHFONT = 4;  // anti-aliased glyphs; without it, hard-edged
// Loads a TrueType font through the stream layer at a pixel size. Null when
// the file is missing or no font.
ImageFont LoadImageFont(const Text& url, int pixelSize, int style = SMOOTHFONT);

// ---- Reading the target back ----

// The pixel at (x, y) of the selected target as 0xAARRGGBB (not
// premultiplied); 0 outside the target or without one.
uint32_t ReadPixel(int x, int y);
// Writes the selected target to a PNG file; false on failure.
bool SaveGraphicsPng(const Text& path);
