// Image fonts: TrueType faces rendered with FreeType at one pixel size.
// Each glyph is rasterised once, on first use, and kept with its advance;
// measuring reads the cache, drawing composes the cached coverage in the
// current colour and hands the result to the image path (alpha, scale,
// smooth filtering).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/draw/DrawInternal.h"
#include "platform/stream/Stream.h"

namespace {

struct Glyph {
  int advance = 0;
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width × height, 0..255
};

FT_Library Library() {
  // Kept for the whole run: fonts may outlive any owner we could give it.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

std::u32string CodePoints(const Text& text) {
  const std::u16string& units = text.Units();
  std::u32string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    out.push_back(c);
  }
  return out;
}

// The built-in font: the program's own copy of its text face from the
// archive, so that nothing depends on the fonts of the machine.
constexpr int kDefaultFontSize = 14;

// Enough for every text of a frame in the colours it uses.
constexpr size_t kLinesPerFont = 64;

}  // namespace

struct ImageFontData {
  ImageFontData() = default;
  ImageFontData(const ImageFontData&) = delete;
  ImageFontData& operator=(const ImageFontData&) = delete;
  ~ImageFontData() {
    if (face) FT_Done_Face(face);
  }

  std::shared_ptr<const std::string> bytes;  // the face reads from these for as long as it lives
  FT_Face face = nullptr;
  bool smooth = true;
  int ascender = 0, lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;

  // Lines already composed in a colour: the frame draws the same texts
  // again and again. The least recently used are dropped first.
  struct Line {
    std::u16string text;
    QRgb colour;
    QPoint offset;  // of the ink's box from the line's top left
    uint64_t lastUse;
    QImage image;   // empty for a line without ink
    QImage scaled;  // the image at the size it was last drawn, when scaled
  };
  std::vector<Line> lines;

  const Glyph& GlyphOf(char32_t c);
  Line& Compose(const Text& text, QRgb colour);
};

const Glyph& ImageFontData::GlyphOf(char32_t c) {
  auto found = glyphs.find(c);
  if (found != glyphs.end()) return found->second;
  Glyph& g = glyphs[c];
  FT_Int32 flags = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
  if (FT_Load_Char(face, c, flags) != 0) return g;  // unusable glyph: no ink, no advance
  FT_GlyphSlot slot = face->glyph;
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  const FT_Bitmap& bitmap = slot->bitmap;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < g.width; ++x) {
      uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
      g.coverage[static_cast<size_t>(y) * g.width + x] = value;
    }
  }
  return g;
}

namespace {

// The bytes of a font file, read once however many sizes of it are loaded
// (the program loads its text face in four sizes); kept while a face uses
// them.
std::shared_ptr<const std::string> FontBytes(const Text& url) {
  static std::map<Text, std::weak_ptr<const std::string>> files;
  std::weak_ptr<const std::string>& kept = files[url];
  if (auto bytes = kept.lock()) return bytes;
  auto loaded = LoadBytes(url);
  if (!loaded || loaded->empty()) return nullptr;
  auto bytes = std::make_shared<const std::string>(std::move(*loaded));
  kept = bytes;
  return bytes;
}

}  // namespace

ImageFont LoadImageFont(const Text& url, int pixelSize, int style) {
  if (pixelSize < 1 || !Library()) return nullptr;
  auto bytes = FontBytes(url);
  if (!bytes) return nullptr;
  auto font = std::make_shared<ImageFontData>();
  font->bytes = std::move(bytes);
  if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(font->bytes->data()),
                         static_cast<FT_Long>(font->bytes->size()), 0, &font->face) != 0) {
    font->face = nullptr;
    return nullptr;
  }
  if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
  font->smooth = (style & SMOOTHFONT) != 0;
  const FT_Size_Metrics& m = font->face->size->metrics;
  font->ascender = static_cast<int>((m.ascender + 63) >> 6);
  font->lineHeight = font->ascender - static_cast<int>(m.descender >> 6);
  return font;
}

namespace {

ImageFontData* DefaultFont() {
  static ImageFont font = [] {
    RegisterEmbeddedArchive();
    return LoadImageFont(Text(kArchivePrefix) + "arial.ttf", kDefaultFontSize, SMOOTHFONT);
  }();
  return font.get();
}

ImageFontData* CurrentFont() { return FontOf(*CurrentState()); }

}  // namespace

ImageFontData* FontOf(const DrawState& s) { return s.font ? s.font.get() : DefaultFont(); }

int TextWidth(const Text& text) {
  ImageFontData* font = CurrentFont();
  if (!font) return 0;
  int width = 0;
  for (char32_t c : CodePoints(text)) width += font->GlyphOf(c).advance;
  return width;
}

int TextHeight(const Text&) {
  ImageFontData* font = CurrentFont();
  return font ? font->lineHeight : 0;
}

ImageFontData::Line& ImageFontData::Compose(const Text& text, QRgb colour) {
  static uint64_t clock = 0;
  for (Line& line : lines)
    if (line.colour == colour && line.text == text.Units()) {
      line.lastUse = ++clock;
      return line;
    }

  // Lay out the glyphs on one line, then find the box of their ink (glyphs
  // may reach left of their pen or past their advance).
  std::vector<std::pair<const Glyph*, int>> placed;  // glyph, left edge of its bitmap
  int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (char32_t c : CodePoints(text)) {
    const Glyph& g = GlyphOf(c);
    if (g.width > 0 && g.height > 0) {
      int left = pen + g.left, top = ascender - g.top;
      if (placed.empty()) minX = left, maxX = left + g.width, minY = top, maxY = top + g.height;
      minX = std::min(minX, left);
      maxX = std::max(maxX, left + g.width);
      minY = std::min(minY, top);
      maxY = std::max(maxY, top + g.height);
      placed.emplace_back(&g, left);
    }
    pen += g.advance;
  }

  Line made{text.Units(), colour, QPoint(minX, minY), ++clock, QImage(), QImage()};
  if (!placed.empty()) {
    int width = maxX - minX, height = maxY - minY;
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    for (const auto& [g, left] : placed) {
      int ox = left - minX, oy = ascender - g->top - minY;
      for (int row = 0; row < g->height; ++row) {
        uint8_t* dst = &mask[static_cast<size_t>(oy + row) * width + ox];
        const uint8_t* src = &g->coverage[static_cast<size_t>(row) * g->width];
        for (int col = 0; col < g->width; ++col) dst[col] = std::max(dst[col], src[col]);
      }
    }
    made.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    const uint32_t red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
    for (int row = 0; row < height; ++row) {
      auto* out = reinterpret_cast<QRgb*>(made.image.scanLine(row));
      const uint8_t* in = &mask[static_cast<size_t>(row) * width];
      for (int col = 0; col < width; ++col) {
        uint32_t a = in[col];
        out[col] = qRgba((red * a + 127) / 255, (green * a + 127) / 255, (blue * a + 127) / 255, a);
      }
    }
  }

  if (lines.size() < kLinesPerFont) {
    lines.push_back(std::move(made));
    return lines.back();
  }
  auto oldest = std::min_element(lines.begin(), lines.end(),
                                 [](const Line& a, const Line& b) { return a.lastUse < b.lastUse; });
  *oldest = std::move(made);
  return *oldest;
}

void DrawText(const Text& text, float x, float y) {
  if (text.Empty()) return;
  DrawCall call;
  call.kind = DrawCall::kText;
  call.state = *CurrentState();
  call.x = x;
  call.y = y;
  call.text = text;
  Record(std::move(call));
}

Mark TextCall(GraphicsData& g, const DrawCall& call, bool paint) {
  const DrawState& s = call.state;
  ImageFontData* font = FontOf(s);
  if (!font) return {};
  ImageFontData::Line& line = font->Compose(call.text, s.Colour());
  if (line.image.isNull()) return {};
  QRectF local(QPointF(line.offset), QSizeF(line.image.size()));
  if (!s.Upright()) {
    QTransform placed = ItemTransform(s, call.x, call.y);
    if (paint) {
      g.painter.setTransform(placed);
      g.painter.drawImage(local, line.image);
      g.painter.resetTransform();
    }
    return {TransformedBox(placed, local), TransformedItem(line.image.cacheKey(), placed, local)};
  }
  QRect box = DeviceBox(s, call.x, call.y, local);
  if (box.isEmpty()) return {};
  // A line's image is cut to the boxes of its glyphs: its ink, or a little more.
  if (box.size() == line.image.size()) return BlendImage(g, box.topLeft(), line.image, line.image.rect(), paint);
  if (line.scaled.size() != box.size())
    line.scaled = line.image.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return BlendImage(g, box.topLeft(), line.scaled, line.scaled.rect(), paint);
}
