// The program's one text type: an immutable UTF-16 string with the
// 1-based operations (Mid, Instr, Left, Right) the program is written in.
// Constructed from UTF-8 literals; an unset text is the empty text.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class Text {
 public:
  Text() = default;
  Text(const char* utf8);                 // NOLINT: literals convert implicitly
  Text(const std::string& utf8);          // NOLINT
  Text(std::string_view utf8);            // NOLINT
  explicit Text(std::u16string units) : s_(std::move(units)) {}

  static Text FromInt(long long value);
  static Text FromDouble(double value, int decimals);
  static Text Chr(int code);               // one UTF-16 unit
  static Text FromLatin1(std::string_view bytes);
  static bool IsValidUtf8(std::string_view bytes);

  int Len() const { return static_cast<int>(s_.size()); }
  bool Empty() const { return s_.empty(); }
  int Asc(int pos = 1) const;              // code at 1-based pos, -1 outside

  Text Mid(int start, int count = -1) const;  // 1-based; count < 0: to the end
  Text Left(int count) const;
  Text Right(int count) const;
  int Instr(const Text& sub, int start = 1) const;  // 1-based, 0 when absent
  bool Contains(const Text& sub) const { return Instr(sub) > 0; }
  bool StartsWith(const Text& prefix) const;
  bool EndsWith(const Text& suffix) const;

  Text Upper() const;
  Text Lower() const;
  Text Trim() const;                       // drops codes <= 32 at both ends
  Text Replace(const Text& from, const Text& to) const;
  std::vector<Text> Split(const Text& separator) const;
  static Text Join(const std::vector<Text>& parts, const Text& separator);

  // Lenient integer parse: leading white space, one sign, "$" hex, "%"
  // binary, stops at the first unfitting character, "" gives 0, 32-bit wrap.
  int ToInt() const;
  double ToDouble() const;

  // UTF-8; a surrogate without its partner is written as U+FFFD.
  std::string Utf8() const;
  std::string Latin1() const;              // low 8 bits of each unit
  bool IsLatin1() const;                   // every unit below 256
  const std::u16string& Units() const { return s_; }

  Text& operator+=(const Text& other) {
    s_ += other.s_;
    return *this;
  }
  friend Text operator+(Text a, const Text& b) { return a += b; }
  friend Text operator+(const char* a, const Text& b) { return Text(a) += b; }
  friend bool operator==(const Text& a, const Text& b) { return a.s_ == b.s_; }
  friend bool operator==(const Text& a, const char* b) { return a == Text(b); }
  friend auto operator<=>(const Text& a, const Text& b) { return a.s_ <=> b.s_; }

 private:
  std::u16string s_;
};

std::ostream& operator<<(std::ostream& out, const Text& text);

template <>
struct std::hash<Text> {
  size_t operator()(const Text& t) const noexcept { return std::hash<std::u16string>()(t.Units()); }
};
