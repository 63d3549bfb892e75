// PNG decoding with libpng, reading through a callback from bytes already
// in memory (so archive entries decode like files).
#include <png.h>

#include <cstring>

#include "platform/draw/DrawInternal.h"

namespace {

// Images larger than this on either side are refused rather than
// allocated: no image of the program comes near it.
constexpr png_uint_32 kMaxSide = 16384;

struct ByteReader {
  const unsigned char* data;
  size_t size;
  size_t pos;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* reader = static_cast<ByteReader*>(png_get_io_ptr(png));
  if (count > reader->size - reader->pos) png_error(png, "truncated PNG");
  std::memcpy(out, reader->data + reader->pos, count);
  reader->pos += count;
}

// A damaged file is an ordinary outcome (the caller gets a null image), so
// libpng's messages are not printed.
void Warn(png_structp, png_const_charp) {}
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// libpng reports errors by longjmp, so everything that must be destroyed
// lives in the caller: this function keeps only trivial locals.
bool Decode(png_structp png, png_infop info, QImage& image, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  int colourType = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);

  // Whatever the file holds, read 8-bit B, G, R, A: the memory order of
  // QImage's ARGB32 on a little-endian machine.
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  if (image.isNull()) return false;
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.scanLine(static_cast<int>(y));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

QImage DecodePng(const std::string& bytes) {
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  png_set_user_limits(png, kMaxSide, kMaxSide);
  ByteReader reader{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  png_set_read_fn(png, &reader, ReadBytes);

  QImage image;
  std::vector<png_bytep> rows;
  bool ok = Decode(png, info, image, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
