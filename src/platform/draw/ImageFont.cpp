// Image fonts: TrueType faces rendered with FreeType at one pixel size.
// Each glyph is rasterised once, on first use, and kept with its advance;
// measuring reads the cache, drawing composes the cached coverage in the
// current colour and hands the result to the image path (alpha, scale,
// smooth filtering).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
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

}  // namespace

struct ImageFontData {
  ImageFontData() = default;
  ImageFontData(const ImageFontData&) = delete;
  ImageFontData& operator=(const ImageFontData&) = delete;
  ~ImageFontData() {
    if (face) FT_Done_Face(face);
  }

  std::string bytes;  // the face reads from these for as long as it lives
  FT_Face face = nullptr;
  bool smooth = true;
  int ascender = 0, lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;

  const Glyph& GlyphOf(char32_t c);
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

ImageFont LoadImageFont(const Text& url, int pixelSize, int style) {
  if (pixelSize < 1 || !Library()) return nullptr;
  auto bytes = LoadBytes(url);
  if (!bytes || bytes->empty()) return nullptr;
  auto font = std::make_shared<ImageFontData>();
  font->bytes = std::move(*bytes);
  if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                         static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0) {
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

ImageFontData* CurrentFont() {
  const ImageFont& font = CurrentState()->font;
  return font ? font.get() : DefaultFont();
}

}  // namespace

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

void DrawText(const Text& text, float x, float y) {
  ImageFontData* font = CurrentFont();
  if (!font || text.Empty() || !ActivePainter()) return;

  // Lay out the glyphs on one line whose top is y, then find the box of
  // their ink (glyphs may reach left of their pen or past their advance).
  std::u32string codes = CodePoints(text);
  std::vector<std::pair<const Glyph*, int>> placed;  // glyph, left edge of its bitmap
  placed.reserve(codes.size());
  int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool ink = false;
  for (char32_t c : codes) {
    const Glyph& g = font->GlyphOf(c);
    if (g.width > 0 && g.height > 0) {
      int left = pen + g.left, top = font->ascender - g.top;
      if (!ink) {
        minX = left, maxX = left + g.width, minY = top, maxY = top + g.height;
        ink = true;
      }
      minX = std::min(minX, left);
      maxX = std::max(maxX, left + g.width);
      minY = std::min(minY, top);
      maxY = std::max(maxY, top + g.height);
      placed.emplace_back(&g, left);
    }
    pen += g.advance;
  }
  if (!ink) return;

  int width = maxX - minX, height = maxY - minY;
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
  for (const auto& [g, left] : placed) {
    int ox = left - minX, oy = font->ascender - g->top - minY;
    for (int row = 0; row < g->height; ++row) {
      uint8_t* dst = &mask[static_cast<size_t>(oy + row) * width + ox];
      const uint8_t* src = &g->coverage[static_cast<size_t>(row) * g->width];
      for (int col = 0; col < g->width; ++col) dst[col] = std::max(dst[col], src[col]);
    }
  }

  const DrawState& s = *CurrentState();
  QImage line(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<QRgb*>(line.scanLine(row));
    const uint8_t* in = &mask[static_cast<size_t>(row) * width];
    for (int col = 0; col < width; ++col) {
      uint32_t a = in[col];
      out[col] = qRgba((s.red * a + 127) / 255, (s.green * a + 127) / 255, (s.blue * a + 127) / 255, a);
    }
  }
  DrawTexture(line, QRectF(line.rect()), x, y, QRectF(minX, minY, width, height));
}
