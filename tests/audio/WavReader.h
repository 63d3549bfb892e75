// Reads what OpenAL's wave-file output wrote: the first channel of the
// data chunk as floats in -1..1, whatever the sample format.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Wav {
  int rate = 0;
  int channels = 0;
  std::vector<float> left;

  // Largest absolute sample between two times (seconds).
  float Peak(double from, double to) const {
    float peak = 0;
    for (size_t i = Index(from); i < Index(to) && i < left.size(); ++i) peak = std::max(peak, std::fabs(left[i]));
    return peak;
  }
  // Zero crossings per second between two times, half the frequency.
  double Crossings(double from, double to) const {
    int n = 0;
    size_t a = Index(from), b = std::min(Index(to), left.size());
    for (size_t i = a + 1; i < b; ++i) n += (left[i - 1] < 0) != (left[i] < 0);
    return n / (to - from);
  }
  // First time (seconds) at which the signal rises above a level; -1 if never.
  double Onset(float level) const {
    for (size_t i = 0; i < left.size(); ++i)
      if (std::fabs(left[i]) > level) return static_cast<double>(i) / rate;
    return -1;
  }
  size_t Index(double t) const { return static_cast<size_t>(std::max(0.0, t) * rate); }
};

inline bool ReadWav(const std::string& path, Wav& wav) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string b = buffer.str();
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  auto u16 = [&](size_t p) { return static_cast<unsigned>(static_cast<uint8_t>(b[p]) | static_cast<uint8_t>(b[p + 1]) << 8); };
  auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
  int format = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id = b.substr(pos, 4);
    size_t size = u32(pos + 4);
    size_t body = pos + 8;
    if (id == "fmt ") {
      format = static_cast<int>(u16(body));
      wav.channels = static_cast<int>(u16(body + 2));
      wav.rate = static_cast<int>(u32(body + 4));
      bits = static_cast<int>(u16(body + 14));
      if (format == 0xFFFE) format = static_cast<int>(u16(body + 24));  // sub-format GUID
    } else if (id == "data") {
      // The length may still be open while the writer runs: take what is there.
      size_t end = (size == 0 || body + size > b.size()) ? b.size() : body + size;
      size_t frame = static_cast<size_t>(wav.channels * bits / 8);
      if (frame == 0) return false;
      for (size_t p = body; p + frame <= end; p += frame) {
        float v = 0;
        if (format == 3 && bits == 32) std::memcpy(&v, &b[p], 4);
        else if (format == 1 && bits == 16) v = static_cast<int16_t>(u16(p)) / 32768.0f;
        else if (format == 1 && bits == 32) v = static_cast<int32_t>(u32(p)) / 2147483648.0f;
        else if (format == 1 && bits == 8) v = (static_cast<uint8_t>(b[p]) - 128) / 128.0f;
        else return false;
        wav.left.push_back(v);
      }
      return true;
    }
    pos = body + size + (size & 1);
  }
  return false;
}
