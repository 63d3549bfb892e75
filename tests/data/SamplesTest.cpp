// The piano samples: every one decodes, sounds at its own pitch and dies
// away by itself; the last is a short click. Also the archive's size.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "DataArchive.h"
#include "platform/audio/Decode.h"

namespace {

// Decodes the archive entry for one note number, e.g. note 60 reads "Acoustic Grand Piano60.ogg";
// the tests assert the optional before they use it.
std::optional<Pcm> Sample(int note) {
  return DecodeVorbis(ReadFile(Entry("Piano/Acoustic Grand Piano" + Text::FromInt(note) + ".ogg")));
}

double Rms(const Pcm& pcm, double from, double to) {
  // Turns the seconds into sample indices and caps the end at the sample count, e.g. 0 to 0.3 s at
  // 44100 Hz is samples 0 to 13230.
  const size_t a = size_t(from * pcm.rate), b = std::min(pcm.samples.size(), size_t(to * pcm.rate));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(pcm.samples[i]) * pcm.samples[i];
  // A range that starts past the end, or is empty, gives 0 rather than dividing by zero.
  return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

// Energy of one frequency over a stretch (Goertzel).
double Energy(const Pcm& pcm, double frequency, double from, double to) {
  // The end is not capped here, so callers keep `to` within the sample's length.
  const size_t a = size_t(from * pcm.rate), b = size_t(to * pcm.rate);
  // w is the target frequency in radians per sample; c is the coefficient of the recurrence.
  const double w = 2 * M_PI * frequency / pcm.rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = a; i < b; ++i) {
    // A Hann window over the stretch keeps a strong note from leaking into the neighbouring
    // semitone bins that SoundAtTheirOwnPitch compares against.
    const double window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - a) / double(b - a));
    const double s = pcm.samples[i] * window + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // The squared magnitude at the frequency, taken from the last two states of the recurrence.
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// A-weighted level in dB of the first `seconds` (the IEC 61672 weighting
// as six first-order sections, bilinear transform, 0 dB at 1 kHz).
double AWeightedLevel(const Pcm& pcm, double seconds) {
  // twoFs is the 2/T of the bilinear transform s = 2Fs(z-1)/(z+1); no prewarping is applied.
  const double twoFs = 2.0 * pcm.rate;
  struct Section {
    double b0, b1, a1;
  };
  auto section = [&](double f, bool high) {
    const double w = 2 * M_PI * f;
    // A high-pass s/(s+w) gives b0 = 2Fs/(2Fs+w) and b1 = -b0, and a low-pass w/(s+w) gives b0 =
    // b1 = w/(2Fs+w); a1 keeps its sign and is added in the filter.
    const double b = (high ? twoFs : w) / (twoFs + w);
    return Section{b, high ? -b : b, (twoFs - w) / (twoFs + w)};
  };
  const Section sections[] = {section(20.6, true),  section(20.6, true),     section(107.7, true),
                              section(737.9, true), section(12194.0, false), section(12194.0, false)};
  // The vector is taken by value and filtered in place, section after section, with each section's
  // state starting at zero.
  auto filter = [&](std::vector<double> xs) {
    for (const Section& s : sections) {
      double x1 = 0, y1 = 0;
      for (double& x : xs) {
        const double y = s.b0 * x + s.b1 * x1 + s.a1 * y1;
        x1 = x;
        x = y1 = y;
      }
    }
    return xs;
  };
  // Starting at `from` leaves the filter's start-up transient out of the sum.
  auto meanSquare = [](const std::vector<double>& v, size_t from) {
    double sum = 0;
    for (size_t i = from; i < v.size(); ++i) sum += v[i] * v[i];
    return sum / double(v.size() - from);
  };
  std::vector<double> sine(pcm.rate / 2);
  for (size_t i = 0; i < sine.size(); ++i) sine[i] = std::sin(2 * M_PI * 1000 * double(i) / pcm.rate);
  // A unit sine has mean square 0.5, so twice the settled second half's mean square is the squared
  // gain at 1 kHz; dividing by it puts 1 kHz at 0 dB.
  const double norm = 2 * meanSquare(filter(sine), sine.size() / 2);
  std::vector<double> part(pcm.samples.begin(),
                           pcm.samples.begin() + std::min(pcm.samples.size(), size_t(seconds * pcm.rate)));
  // The 1e-9 keeps log10 finite for silence, which gives a floor of -90 dB.
  return 10 * std::log10(meanSquare(filter(part), 0) / norm + 1e-9);
}

// The quadratic closest to the points (least squares), at each x.
std::vector<double> QuadraticFit(const std::vector<double>& xs, const std::vector<double>& ys) {
  // Centring on the mean keeps the powers small, e.g. notes 24 to 88 become -32 to 32.
  double m = 0;
  for (double x : xs) m += x / double(xs.size());
  // s[k] sums (x-m)^k for k up to 4, and t[k] sums y(x-m)^k; together they form the normal
  // equations.
  double s[5] = {}, t[3] = {};
  for (size_t i = 0; i < xs.size(); ++i)
    for (int k = 0; k < 5; ++k) {
      s[k] += std::pow(xs[i] - m, k);
      if (k < 3) t[k] += ys[i] * std::pow(xs[i] - m, k);
    }
  double a[3][4] = {{s[0], s[1], s[2], t[0]}, {s[1], s[2], s[3], t[1]}, {s[2], s[3], s[4], t[2]}};
  // Elimination has no pivoting; with at least three distinct xs the matrix is positive definite,
  // so no pivot is zero.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      const double f = a[j][i] / a[i][i];
      for (int k = 0; k < 4; ++k) a[j][k] -= f * a[i][k];
    }
  double c[3] = {};
  // Back substitution yields the coefficients in powers of (x-m).
  for (int i = 2; i >= 0; --i) {
    double rest = a[i][3];
    for (int k = i + 1; k < 3; ++k) rest -= a[i][k] * c[k];
    c[i] = rest / a[i][i];
  }
  std::vector<double> out;
  for (double x : xs) out.push_back(c[0] + c[1] * (x - m) + c[2] * (x - m) * (x - m));
  return out;
}

}  // namespace

TEST(Samples, NeighbouringKeysSoundEquallyLoud) {
  std::vector<double> notes, levels;
  for (int note = 24; note <= 88; ++note) {
    const auto pcm = Sample(note);
    ASSERT_TRUE(pcm) << note;
    notes.push_back(note);
    levels.push_back(AWeightedLevel(*pcm, 0.3));
  }
  // A quadratic follows the gradual loudness trend across the keyboard. Each level must stay
  // within 1 dB of it, and each key within 1 dB of its neighbour.
  const auto curve = QuadraticFit(notes, levels);
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_NEAR(levels[i], curve[i], 1.0) << "note " << notes[i] << " leaves the smooth curve of the range";
    if (i > 0) EXPECT_LT(std::abs(levels[i] - levels[i - 1]), 1.0) << notes[i - 1] << " to " << notes[i];
  }
}

TEST(Samples, EveryNoteDecodesAndDiesAwayByItself) {
  for (int note = 24; note <= 88; ++note) {
    const auto pcm = Sample(note);
    ASSERT_TRUE(pcm) << note;
    EXPECT_EQ(pcm->channels, 1) << note;
    const double seconds = double(pcm->samples.size()) / pcm->rate;
    // Each sample must last over 1.5 s and at most 2.6 s.
    EXPECT_GT(seconds, 1.5) << note;
    EXPECT_LE(seconds, 2.6) << note;
    const double attack = Rms(*pcm, 0, 0.3);
    EXPECT_GT(attack, 1000) << note;
    // The last 0.1 s must be under 1% of the attack's RMS, which is 40 dB down.
    EXPECT_LT(Rms(*pcm, seconds - 0.1, seconds), attack / 100) << note << " does not die away";
  }
  // Note 89 is the click: shorter than half a second and loud in its first 50 ms.
  const auto click = Sample(89);
  ASSERT_TRUE(click);
  EXPECT_LT(double(click->samples.size()) / click->rate, 0.5);
  EXPECT_GT(Rms(*click, 0, 0.05), 1000);
}

TEST(Samples, SoundAtTheirOwnPitch) {
  for (int note : {45, 57, 60, 69, 76, 84}) {
    const auto pcm = Sample(note);
    ASSERT_TRUE(pcm) << note;
    // Equal temperament from A4: note 60 gives 440·2^(-9/12) ≈ 261.6 Hz.
    const double f = 440 * std::pow(2.0, (note - 69) / 12.0);
    const double at = Energy(*pcm, f, 0.05, 0.65);
    const double below = Energy(*pcm, f / std::pow(2.0, 1 / 12.0), 0.05, 0.65);
    const double above = Energy(*pcm, f * std::pow(2.0, 1 / 12.0), 0.05, 0.65);
    // The note's own pitch needs ten times the energy of the semitone below and of the semitone
    // above.
    EXPECT_GT(at, 10 * below) << note;
    EXPECT_GT(at, 10 * above) << note;
  }
}

TEST(Archive, StaysCompact) {
  const auto size = std::filesystem::file_size(std::filesystem::path(TV_BUILD_ROOT) / "DATEN.ZIP");
  // 4u << 20 is 4 MiB.
  EXPECT_LT(size, 4u << 20);
}
