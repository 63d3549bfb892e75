// Stand-in sprite sheets for drawing tests while the archive has none:
// simple white shapes with alpha at the places the staff code expects
// the real glyphs (head centred on row 69, stems at x 23 up / x 1 down,
// accidentals within x 0-17, clefs on their lines, beams joining stems
// 49 units apart). Written as real PNG files.
#pragma once

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class SpriteSheet {
 public:
  SpriteSheet(int cellW, int cellH, int cells) : cw_(cellW), ch_(cellH), w_(cellW * cells), px_(w_ * cellH * 4, 0) {}

  void Dot(int cell, int x, int y) {
    if (x < 0 || x >= cw_ || y < 0 || y >= ch_) return;
    uint8_t* p = &px_[(y * w_ + cell * cw_ + x) * 4];
    p[0] = p[1] = p[2] = p[3] = 255;
  }
  void Rect(int cell, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Dot(cell, i, j);
  }
  // A filled ellipse, or a ring of the given thickness.
  void Ellipse(int cell, float cx, float cy, float rx, float ry, float ring = 0) {
    for (int j = 0; j < ch_; ++j)
      for (int i = 0; i < cw_; ++i) {
        const float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
        const float d = dx * dx + dy * dy;
        if (d > 1) continue;
        if (ring > 0) {
          const float ix = (i + 0.5f - cx) / (rx - ring), iy = (j + 0.5f - cy) / (ry - ring);
          if (ix * ix + iy * iy < 1) continue;
        }
        Dot(cell, i, j);
      }
  }
  // A band of the given thickness from (x0, y0) to (x1, y1), its top edge on the line.
  void Band(int cell, int x0, float y0, int x1, float y1, int thick) {
    for (int i = x0; i <= x1; ++i) {
      const float y = y0 + (y1 - y0) * (i - x0) / static_cast<float>(x1 - x0);
      Rect(cell, i, static_cast<int>(std::lround(y)), 1, thick);
    }
  }

  bool Save(const std::string& path) const {
    std::vector<uint8_t> raw;
    for (int y = 0; y < ch_; ++y) {
      raw.push_back(0);
      raw.insert(raw.end(), px_.begin() + y * w_ * 4, px_.begin() + (y + 1) * w_ * 4);
    }
    uLongf size = compressBound(raw.size());
    std::vector<uint8_t> z(size);
    if (compress2(z.data(), &size, raw.data(), raw.size(), 6) != Z_OK) return false;
    z.resize(size);
    std::vector<uint8_t> ihdr;
    Be32(ihdr, w_);
    Be32(ihdr, ch_);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    std::string out("\x89PNG\r\n\x1a\n", 8);
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f << out;
    return static_cast<bool>(f);
  }

 private:
  static void Be32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
  }
  static void Chunk(std::string& out, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::vector<uint8_t> len;
    Be32(len, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> crc;
    Be32(crc, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    out.append(len.begin(), len.end());
    out.append(body.begin(), body.end());
    out.append(crc.begin(), crc.end());
  }
  int cw_, ch_, w_;
  std::vector<uint8_t> px_;
};

// "Noten.png": 18 frames of 60 x 140.
inline bool WriteTestNoten(const std::string& path) {
  SpriteSheet s(60, 140, 18);
  // Treble clef: a stroke with a ring round the G line (row 87).
  s.Rect(0, 28, 10, 3, 120);
  s.Ellipse(0, 29, 87, 15, 17, 3);
  s.Ellipse(0, 33, 22, 8, 12, 3);
  // Bass clef: a hook from the F line (row 38) and the two dots around it.
  s.Ellipse(0 + 1, 16, 38, 6, 6);
  s.Ellipse(1, 22, 44, 16, 20, 3);
  s.Ellipse(1, 48, 28, 4, 4);
  s.Ellipse(1, 48, 48, 4, 4);
  // Whole note.
  s.Ellipse(2, 20, 69, 15, 9, 4);
  for (int down = 0; down <= 1; ++down) {
    const int stemX = down ? 0 : 22, y0 = down ? 69 : 0, y1 = down ? 139 : 69;
    // Half, quarter, flagged eighth.
    s.Ellipse(3 + down, 12, 69, 12, 8, 3);
    s.Ellipse(5 + down, 12, 69, 12, 8);
    s.Ellipse(7 + down, 12, 69, 12, 8);
    for (int f : {3, 5, 7}) s.Rect(f + down, stemX, y0, 2, y1 - y0);
    if (down) s.Band(8, 2, 125, 14, 100, 4);
    else s.Band(7, 24, 0, 36, 25, 4);
  }
  // Sharp, flat, natural (x 0-17, centred on row 69).
  s.Rect(9, 4, 50, 2, 40);
  s.Rect(9, 11, 48, 2, 40);
  s.Band(9, 0, 63, 17, 59, 4);
  s.Band(9, 0, 77, 17, 73, 4);
  s.Rect(10, 2, 40, 2, 38);
  s.Ellipse(10, 8, 71, 7, 7, 3);
  s.Rect(11, 3, 50, 2, 30);
  s.Rect(11, 13, 58, 2, 30);
  s.Band(11, 3, 62, 15, 60, 3);
  s.Band(11, 3, 76, 15, 74, 3);
  // Rests: quarter, whole (hangs from row 49), half (sits on row 69).
  s.Band(12, 8, 45, 18, 60, 4);
  s.Band(12, 8, 75, 18, 60, 4);
  s.Band(12, 8, 75, 18, 90, 4);
  s.Rect(13, 4, 49, 24, 8);
  s.Rect(14, 4, 61, 24, 8);
  return s.Save(path);
}

// "Balken.png": 10 frames of 80 x 120; the beam meets the second stem at
// x 75, rows 56-64, and the first at x 26, 10 rows lower per step it rises.
inline bool WriteTestBalken(const std::string& path) {
  SpriteSheet s(80, 120, 10);
  for (int f = 0; f <= 8; ++f) {
    const int steps = f <= 3 ? f + 1 : f <= 7 ? -(f - 3) : 0;
    s.Band(f, 24, 56.0f + 10 * steps, 76, 56.0f, 8);
  }
  return s.Save(path);
}
