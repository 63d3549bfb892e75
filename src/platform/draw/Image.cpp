// Images: loading (whole or cut into frames), sizes, tinted frame copies.
#include "platform/draw/DrawInternal.h"
#include "platform/stream/Stream.h"

namespace {

// A few colours per image are in use at a time (white, the note colours,
// a grey); older tinted copies are replaced in turn.
constexpr size_t kTintedPerImage = 8;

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

const QImage& ImageData::Frame(int frame, QRgb colour) {
  if (colour == qRgb(255, 255, 255)) return frames[frame];
  for (const Tinted& t : tinted)
    if (t.frame == frame && t.colour == colour) return t.image;
  Tinted fresh{frame, colour, TintImage(frames[frame], colour)};
  if (tinted.size() < kTintedPerImage) {
    tinted.push_back(std::move(fresh));
    return tinted.back().image;
  }
  size_t slot = nextTinted;
  nextTinted = (nextTinted + 1) % kTintedPerImage;
  tinted[slot] = std::move(fresh);
  return tinted[slot].image;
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
