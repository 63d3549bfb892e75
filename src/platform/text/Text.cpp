/*
 * Keeps text as UTF-16 units: UTF-8 input is decoded with each invalid byte kept as its Latin-1
 * character, and Utf8 encodes back, joining surrogate pairs. Positions are 1-based and clamped, so
 * bad arguments give empty text, 0 or -1 rather than throwing. Case mapping covers ASCII, Latin-1
 * and Latin Extended-A, one unit at a time.
 */
#include "platform/text/Text.h"

#include <cmath>
#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence at in[i] (its code point in
// *cp), or 0 when the bytes there are not one.
size_t Utf8Sequence(std::string_view in, size_t i, uint32_t* cp) {
  unsigned char c = in[i];
  if (c < 0x80) { *cp = c; return 1; }
  size_t len;
  uint32_t min;
  // Lead bytes C0, C1 and F5 to FF are rejected; the minimums reject overlong forms, e.g. E0 80 80
  // decodes to 0, below 0x800.
  if (c >= 0xC2 && c < 0xE0) { len = 2; *cp = c & 0x1F; min = 0x80; }
  else if (c >= 0xE0 && c < 0xF0) { len = 3; *cp = c & 0x0F; min = 0x800; }
  else if (c >= 0xF0 && c < 0xF5) { len = 4; *cp = c & 0x07; min = 0x10000; }
  else return 0;
  // A sequence cut off by the end of input counts as invalid.
  if (i + len > in.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    unsigned char cc = in[i + k];
    if ((cc & 0xC0) != 0x80) return 0;
    *cp = (*cp << 6) | (cc & 0x3F);
  }
  // Also rejects code points past U+10FFFF and encoded surrogates D800 to DFFF.
  if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp < 0xE000)) return 0;
  return len;
}

// Decodes UTF-8 into UTF-16; a byte that starts no valid sequence is taken
// as its Latin-1 character.
std::u16string DecodeUtf8(std::string_view in) {
  std::u16string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    uint32_t cp;
    size_t len = Utf8Sequence(in, i, &cp);
    if (len == 0) {
      // The byte becomes the unit of the same value, so a lone 0xE9 gives U+00E9.
      out.push_back(static_cast<unsigned char>(in[i]));
      ++i;
      continue;
    }
    i += len;
    // Supplementary code points become a surrogate pair: U+1F600 leaves 0xF600, giving D83D then
    // DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

char16_t UpperUnit(char16_t c) {
  if (c >= u'a' && c <= u'z') return c - 32;
  // Latin-1 lower case from 0xE0 to 0xFE moves 32 down, skipping the division sign 0xF7.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  // Outside the shifted ranges an odd unit in 0x100 to 0x17F is lower case, so 0x101 gives 0x100;
  // 0x131, 0x138 and 0x149 stay.
  if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs upper/lower as even/odd (with a few exceptions
    // where the pairing shifts by one; those stay as they are).
    if (!((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))) return c - 1;
  }
  // In 0x139 to 0x148 and 0x179 to 0x17E pairs start on an odd unit, so the even one is lower:
  // 0x13A gives 0x139.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
    if (!(c & 1)) return c - 1;
  }
  return c;
}

char16_t LowerUnit(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Mirrors UpperUnit: even units outside the shifted ranges and odd units inside them move up by
  // one; 0x130, 0x138 and 0x149 stay.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149) {
    bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (shifted ? (c & 1) : !(c & 1)) return c + 1;
  }
  return c;
}

}  // namespace

Text::Text(const char* utf8) : s_(DecodeUtf8(utf8 ? std::string_view(utf8) : std::string_view())) {}
Text::Text(const std::string& utf8) : s_(DecodeUtf8(utf8)) {}
Text::Text(std::string_view utf8) : s_(DecodeUtf8(utf8)) {}

Text Text::FromInt(long long value) { return Text(std::to_string(value)); }

Text Text::FromDouble(double value, int decimals) {
  char buf[64];
  // Rounded by printf's "%.*f", so FromDouble(3.14159, 2) gives "3.14".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return Text(buf);
}

Text Text::Chr(int code) { return Text(std::u16string(1, static_cast<char16_t>(code))); }

Text Text::FromLatin1(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
  return Text(std::move(out));
}

int Text::Asc(int pos) const {
  if (pos < 1 || pos > Len()) return -1;
  // Returns the raw UTF-16 unit, so a character outside the BMP reads as two surrogate codes.
  return s_[pos - 1];
}

Text Text::Mid(int start, int count) const {
  int from = start - 1;
  // A start before 1 eats into the count: Mid(-1, 4) gives from -2, so count drops to 2 and the
  // first two units come back.
  if (from < 0) {
    if (count >= 0) count += from;
    from = 0;
  }
  if (from >= Len() || count == 0) return Text();
  // A negative count, or one running past the end, takes the rest of the text.
  if (count < 0 || from + count > Len()) count = Len() - from;
  if (count <= 0) return Text();
  return Text(s_.substr(from, count));
}

Text Text::Left(int count) const { return count <= 0 ? Text() : Text(s_.substr(0, count)); }

Text Text::Right(int count) const {
  if (count <= 0) return Text();
  if (count >= Len()) return *this;
  return Text(s_.substr(s_.size() - count));
}

int Text::Instr(const Text& sub, int start) const {
  if (start < 1) start = 1;
  // A start just past the end is allowed, so an empty sub is found there: Instr("", 4) on "abc"
  // gives 4.
  if (start > Len() + 1) return 0;
  size_t at = s_.find(sub.s_, start - 1);
  return at == std::u16string::npos ? 0 : static_cast<int>(at) + 1;
}

bool Text::StartsWith(const Text& prefix) const { return s_.starts_with(prefix.s_); }
bool Text::EndsWith(const Text& suffix) const { return s_.ends_with(suffix.s_); }

Text Text::Upper() const {
  std::u16string out = s_;
  for (auto& c : out) c = UpperUnit(c);
  return Text(std::move(out));
}

Text Text::Lower() const {
  std::u16string out = s_;
  for (auto& c : out) c = LowerUnit(c);
  return Text(std::move(out));
}

Text Text::Trim() const {
  size_t a = 0, b = s_.size();
  while (a < b && s_[a] <= 32) ++a;
  while (b > a && s_[b - 1] <= 32) --b;
  return Text(s_.substr(a, b - a));
}

Text Text::Replace(const Text& from, const Text& to) const {
  if (from.s_.empty()) return *this;
  std::u16string out;
  size_t pos = 0;
  while (true) {
    size_t at = s_.find(from.s_, pos);
    if (at == std::u16string::npos) break;
    out.append(s_, pos, at - pos);
    out += to.s_;
    pos = at + from.s_.size();
  }
  out.append(s_, pos, std::u16string::npos);
  return Text(std::move(out));
}

std::vector<Text> Text::Split(const Text& separator) const {
  std::vector<Text> parts;
  if (separator.s_.empty()) {
    parts.push_back(*this);
    return parts;
  }
  size_t pos = 0;
  while (true) {
    size_t at = s_.find(separator.s_, pos);
    if (at == std::u16string::npos) break;
    parts.emplace_back(s_.substr(pos, at - pos));
    pos = at + separator.s_.size();
  }
  // The rest after the last separator is always added, so "a,,b" gives "a", "", "b" and an empty
  // text gives one empty part.
  parts.emplace_back(s_.substr(pos));
  return parts;
}

Text Text::Join(const std::vector<Text>& parts, const Text& separator) {
  Text out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

int Text::ToInt() const {
  size_t i = 0;
  while (i < s_.size() && s_[i] <= 32) ++i;
  bool negative = false;
  if (i < s_.size() && (s_[i] == u'-' || s_[i] == u'+')) negative = s_[i++] == u'-';
  int base = 10;
  if (i < s_.size() && s_[i] == u'$') { base = 16; ++i; }
  else if (i < s_.size() && s_[i] == u'%') { base = 2; ++i; }
  uint32_t value = 0;
  for (; i < s_.size(); ++i) {
    char16_t c = s_[i];
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    // A digit too large for the base ends the number: "%102" gives 2, and "12ab" gives 12.
    if (digit >= base) break;
    // Unsigned arithmetic wraps modulo 2^32, so "$FFFFFFFF" gives -1 after the cast.
    value = value * base + digit;
  }
  // Negated unsigned, so "-2147483648" gives INT_MIN without signed overflow.
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

double Text::ToDouble() const {
  std::string s = Trim().Utf8();
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // Infinity and NaN, e.g. from "1e999", come back as 0.
  return std::isfinite(v) ? v : 0.0;
}

std::string Text::Utf8() const {
  std::string out;
  out.reserve(s_.size());
  for (size_t i = 0; i < s_.size(); ++i) {
    uint32_t cp = s_[i];
    // A high surrogate followed by a low one joins into one code point: D83D DE00 gives 0x1F600.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s_.size() && s_[i + 1] >= 0xDC00 && s_[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s_[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;  // a surrogate without its partner has no UTF-8 form
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string Text::Latin1() const {
  std::string out(s_.size(), '\0');
  // Units above 255 keep only their low byte, so U+0152 comes out as 0x52; IsLatin1 tells when
  // that happens.
  for (size_t i = 0; i < s_.size(); ++i) out[i] = static_cast<char>(s_[i] & 0xFF);
  return out;
}

bool Text::IsLatin1() const {
  for (char16_t c : s_)
    if (c > 255) return false;
  return true;
}

bool Text::IsValidUtf8(std::string_view bytes) {
  uint32_t cp;
  for (size_t i = 0; i < bytes.size();) {
    size_t len = Utf8Sequence(bytes, i, &cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.Utf8(); }
