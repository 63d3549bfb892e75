// The piano samples: every one decodes, sounds at its own pitch and dies
// away by itself; the last is a short click. Also the archive's size.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "DataArchive.h"
#include "platform/audio/Decode.h"

namespace {

std::optional<Pcm> Sample(int note) {
  return DecodeVorbis(ReadFile(Entry("Piano/Acoustic Grand Piano" + Text::FromInt(note) + ".ogg")));
}

double Rms(const Pcm& pcm, double from, double to) {
  const size_t a = size_t(from * pcm.rate), b = std::min(pcm.samples.size(), size_t(to * pcm.rate));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(pcm.samples[i]) * pcm.samples[i];
  return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

// Energy of one frequency over a stretch (Goertzel).
double Energy(const Pcm& pcm, double frequency, double from, double to) {
  const size_t a = size_t(from * pcm.rate), b = size_t(to * pcm.rate);
  const double w = 2 * M_PI * frequency / pcm.rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = a; i < b; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - a) / double(b - a));
    const double s = pcm.samples[i] * window + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

}  // namespace

TEST(Samples, EveryNoteDecodesAndDiesAwayByItself) {
  for (int note = 24; note <= 88; ++note) {
    const auto pcm = Sample(note);
    ASSERT_TRUE(pcm) << note;
    EXPECT_EQ(pcm->channels, 1) << note;
    const double seconds = double(pcm->samples.size()) / pcm->rate;
    EXPECT_GT(seconds, 1.5) << note;
    EXPECT_LE(seconds, 2.6) << note;
    const double attack = Rms(*pcm, 0, 0.3);
    EXPECT_GT(attack, 1000) << note;
    EXPECT_LT(Rms(*pcm, seconds - 0.1, seconds), attack / 100) << note << " does not die away";
  }
  const auto click = Sample(89);
  ASSERT_TRUE(click);
  EXPECT_LT(double(click->samples.size()) / click->rate, 0.5);
  EXPECT_GT(Rms(*click, 0, 0.05), 1000);
}

TEST(Samples, SoundAtTheirOwnPitch) {
  for (int note : {45, 57, 60, 69, 76, 84}) {
    const auto pcm = Sample(note);
    ASSERT_TRUE(pcm) << note;
    const double f = 440 * std::pow(2.0, (note - 69) / 12.0);
    const double at = Energy(*pcm, f, 0.05, 0.65);
    const double below = Energy(*pcm, f / std::pow(2.0, 1 / 12.0), 0.05, 0.65);
    const double above = Energy(*pcm, f * std::pow(2.0, 1 / 12.0), 0.05, 0.65);
    EXPECT_GT(at, 10 * below) << note;
    EXPECT_GT(at, 10 * above) << note;
  }
}

TEST(Archive, StaysCompact) {
  const char* build = std::getenv("TV_BUILD_DIR");
  ASSERT_NE(build, nullptr);
  const auto size = std::filesystem::file_size(std::filesystem::path(build) / "DATEN.ZIP");
  EXPECT_LT(size, 4u << 20);
}
