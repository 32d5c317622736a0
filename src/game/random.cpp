#include "game/random.h"

#include <chrono>

#include "game/numbers.h"

namespace markka {

int draw(RandomSource& source, int size, int base) {
  double value = source.next();
  return static_cast<int>(integerPart(size * value)) + base;
}

void ClockRandom::reseed() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                     static_cast<std::uint32_t>(++reseeds_)};
  generator_.seed(seed);
}

float ClockRandom::next() {
  // 24 random bits fill a float's mantissa exactly, so the value never rounds up to 1.
  return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace markka
