#pragma once
// The game's random numbers. Every routine that draws reseeds first; the source
// is injected so that tests can script each draw.
#include <cstdint>
#include <random>

namespace markka {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed() = 0;
  // Uniform single-precision value in [0, 1).
  virtual float next() = 0;
};

// A draw of size n from base b: one of the whole numbers b..b+n-1.
int draw(RandomSource& source, int size, int base);

// The real source: a Mersenne twister seeded from a nanosecond clock, mixed with
// a counter so that two reseeds within one clock tick still differ.
class ClockRandom final : public RandomSource {
 public:
  void reseed() override;
  float next() override;

 private:
  std::mt19937 generator_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace markka
