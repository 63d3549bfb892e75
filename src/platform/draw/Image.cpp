// Images: loading (whole or cut into frames), sizes, ready-to-blend copies.
#include <algorithm>

#include "platform/draw/DrawInternal.h"
#include "platform/gui/GuiBackend.h"
#include "platform/stream/Stream.h"

namespace {

// Enough for every frame of a sprite sheet in the two or three colours and
// scales the program uses at a time.
constexpr size_t kReadyPerImage = 64;

uint64_t NextUse() {
  static uint64_t clock = 0;
  return ++clock;
}

QImage LoadPng(const Text& url) {
  auto bytes = LoadBytes(url);
  if (!bytes) return {};
  return DecodePng(*bytes);
}

}  // namespace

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

const QImage& ImageData::Prepare(int frame, QRgb colour, const QRect& source, const QSize& size) {
  const QImage& whole = frames[frame];
  if (colour == qRgb(255, 255, 255) && source == whole.rect() && size == whole.size()) return whole;
  for (Ready& r : ready)
    if (r.frame == frame && r.colour == colour && r.source == source && r.size == size) {
      r.lastUse = NextUse();
      return r.image;
    }
  QImage image = whole.copy(source);
  if (colour != qRgb(255, 255, 255)) image = TintImage(image, colour);
  if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Ready fresh{frame, colour, source, size, NextUse(), std::move(image)};
  if (ready.size() < kReadyPerImage) {
    ready.push_back(std::move(fresh));
    return ready.back().image;
  }
  auto oldest = std::min_element(ready.begin(), ready.end(),
                                 [](const Ready& a, const Ready& b) { return a.lastUse < b.lastUse; });
  *oldest = std::move(fresh);
  return oldest->image;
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

Pixmap LockImage(const Image& image, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
  return PixmapFromImage(image->frames[frame]);
}
