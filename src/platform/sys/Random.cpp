#include "platform/sys/Random.h"

#include <random>
#include <utility>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(0x5eed);
  return generator;
}
}  // namespace

void SeedRnd(int seed) { Generator().seed(static_cast<std::mt19937::result_type>(seed)); }

int Rand(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  // Drawn over 64 bits so that the full int range has no overflow.
  std::uniform_int_distribution<long long> range(lo, hi);
  return static_cast<int>(range(Generator()));
}
