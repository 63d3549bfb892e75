// Images: loading (whole or cut into frames), sizes, ready-to-blend copies.
#include <algorithm>

#include "platform/draw/DrawInternal.h"
#include "platform/gui/GuiBackend.h"
#include "platform/stream/Stream.h"

namespace {

// Enough for every frame of a sprite sheet in the two or three colours and
// scales the program uses at a time.
constexpr size_t kReadyPerImage = 64;

// Shared by every image: each call returns a larger number, so in a cache a smaller lastUse means
// an entry went longer unused and is evicted first.
uint64_t NextUse() {
  static uint64_t clock = 0;
  return ++clock;
}

// Returns a null QImage both when the bytes cannot be loaded and when they do not decode, so
// callers only test isNull.
QImage LoadPng(const Text& url) {
  auto bytes = LoadBytes(url);
  if (!bytes) return {};
  return DecodePng(*bytes);
}

}  // namespace

// Scales each colour channel by the tint's channel over 255, rounding to nearest, and keeps alpha:
// a channel of 200 tinted by 128 gives (200 × 128 + 127) / 255 = 100. Channels only shrink, so a
// pixel whose channels did not exceed its alpha still does not.
QImage TintImage(const QImage& source, QRgb colour) {
  QImage out = source.copy();
  const uint32_t red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb p = line[x];
      line[x] = qRgba((qRed(p) * red + 127) / 255, (qGreen(p) * green + 127) / 255,
                      (qBlue(p) * blue + 127) / 255, qAlpha(p));
    }
  }
  return out;
}

// The smallest rectangle holding every pixel with nonzero alpha, or an empty QRect when there is
// none. Rows are scanned top down, so the last row with ink is simply the bottom.
QRect InkOf(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The untinted whole frame at its own size is returned as is, with the ink boxes of all frames
// worked out once. Any other combination is looked up by frame, colour, source and size, then
// built and kept, up to kReadyPerImage entries.
ImageData::Prepared ImageData::Prepare(int frame, QRgb colour, const QRect& source, const QSize& size) {
  const QImage& whole = frames[frame];
  if (colour == qRgb(255, 255, 255) && source == whole.rect() && size == whole.size()) {
    if (inks.size() != frames.size()) {
      inks.clear();
      for (const QImage& f : frames) inks.push_back(InkOf(f));
    }
    return {whole, inks[frame]};
  }
  for (Ready& r : ready)
    if (r.frame == frame && r.colour == colour && r.source == source && r.size == size) {
      r.lastUse = NextUse();
      return {r.image, r.ink};
    }
  // The frame is cut before tinting, so only the used part is tinted, and scaled last; its ink is
  // measured after scaling.
  QImage image = whole.copy(source);
  if (colour != qRgb(255, 255, 255)) image = TintImage(image, colour);
  if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRect ink = InkOf(image);
  Ready fresh{frame, colour, source, size, NextUse(), std::move(image), ink};
  if (ready.size() < kReadyPerImage) {
    ready.push_back(std::move(fresh));
    return {ready.back().image, ready.back().ink};
  }
  // When full, the least recently used entry is overwritten.
  auto oldest = std::min_element(ready.begin(), ready.end(),
                                 [](const Ready& a, const Ready& b) { return a.lastUse < b.lastUse; });
  *oldest = std::move(fresh);
  return {oldest->image, oldest->ink};
}

Image LoadImage(const Text& url) {
  QImage decoded = LoadPng(url);
  if (decoded.isNull()) return nullptr;
  auto image = std::make_shared<ImageData>();
  image->width = decoded.width();
  image->height = decoded.height();
  image->frames.push_back(std::move(decoded));
  return image;
}

// Cells are numbered row by row. With 32-pixel cells on a 100-pixel-wide sheet, columns = 3 and
// the partial column is ignored; cell 4 starts at (32, 32). A range past the last whole cell gives
// null.
Image LoadAnimImage(const Text& url, int cellWidth, int cellHeight, int first, int count) {
  if (cellWidth < 1 || cellHeight < 1 || first < 0 || count < 1) return nullptr;
  QImage sheet = LoadPng(url);
  if (sheet.isNull()) return nullptr;
  int columns = sheet.width() / cellWidth;
  int cells = columns * (sheet.height() / cellHeight);
  if (first + count > cells) return nullptr;
  auto image = std::make_shared<ImageData>();
  image->width = cellWidth;
  image->height = cellHeight;
  for (int cell = first; cell < first + count; ++cell)
    image->frames.push_back(sheet.copy((cell % columns) * cellWidth, (cell / columns) * cellHeight, cellWidth, cellHeight));
  return image;
}

int ImageWidth(const Image& image) { return image ? image->width : 0; }
int ImageHeight(const Image& image) { return image ? image->height : 0; }

// Null for a missing image or a frame out of range.
Pixmap LockImage(const Image& image, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
  return PixmapFromImage(image->frames[frame]);
}
