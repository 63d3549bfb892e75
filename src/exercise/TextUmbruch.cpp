#include "exercise/TextUmbruch.h"

#include <algorithm>
#include <string>

#include "exercise/Uebung.h"
#include "platform/draw/Draw.h"

namespace {
bool IsTrimmed(char16_t c) { return c <= 32; }
}  // namespace

std::vector<Text> WrapLines(const Text& text, int width, const CharWidth& measure) {
  const std::u16string& all = text.Units();
  // Every rest of the loop is a stretch of the original text, so the
  // widths come from one table of prefix sums.
  std::vector<long long> prefix(all.size() + 1, 0);
  for (size_t i = 0; i < all.size(); ++i) {
    prefix[i + 1] = prefix[i] + measure(Text(std::u16string(1, all[i])));
  }
  auto fits = [&](size_t from, size_t to) { return prefix[to] - prefix[from] <= width; };

  std::vector<Text> lines;
  size_t start = 0, end = all.size();
  while (true) {
    size_t bar = all.find(u'|', start);
    if (bar >= end) bar = std::u16string::npos;
    size_t cut, rest;
    if (fits(start, end)) {
      cut = end;
      rest = end;
    } else {
      // The last blank before which the line still fits; the scan stops at
      // the first blank that is too far.
      size_t blank = std::u16string::npos;
      for (size_t p = start; p < end; ++p) {
        if (all[p] != u' ') continue;
        if (!fits(start, p)) break;
        blank = p;
      }
      if (blank != std::u16string::npos) {
        cut = blank;
      } else {
        // A word wider than the box: as many characters as fit, at least one.
        cut = start + 1;
        while (cut < end && fits(start, cut + 1)) ++cut;
      }
      rest = cut;
    }
    // A forced break inside the line comes before the width break.
    if (bar != std::u16string::npos && bar < cut) {
      cut = bar;
      rest = bar + 1;
    }
    lines.emplace_back(all.substr(start, cut - start));
    start = rest;
    while (start < end && IsTrimmed(all[start])) ++start;
    while (end > start && IsTrimmed(all[end - 1])) --end;
    if (start >= end) break;
  }
  return lines;
}

namespace {
std::vector<Text> Zeilen(const Text& text, int width) {
  return WrapLines(text, width, [](const Text& c) { return TextWidth(c); });
}
}  // namespace

TextGroesse TextUmbruchGroesse(const Text& text, int width) {
  const std::vector<Text> lines = Zeilen(text, width);
  TextGroesse size{0, static_cast<int>(lines.size()) * TextHeight("T")};
  for (const Text& line : lines) size.breite = std::max(size.breite, TextWidth(line));
  return size;
}

void ZeichneTextUmbruch(const Text& text, int x, int y, int width) {
  int lineHeight = TextHeight("T");
  for (const Text& line : Zeilen(text, width)) {
    DrawText(line, x, y);
    y += lineHeight;
  }
}

void ZeichneUeberblendet(const Text& alt, const Text& neu, int fadeEnd, int now, int x, int y, int width) {
  if (int left = Elapsed(fadeEnd, now); left > 0) {
    float a = static_cast<float>(left) / 500.0f;
    SetAlpha(a);
    ZeichneTextUmbruch(alt, x, y, width);
    SetAlpha(1.0f - a);
  }
  ZeichneTextUmbruch(neu, x, y, width);
}
