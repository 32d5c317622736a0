// A whole game driven by the fuzzer's bytes: which window action comes next, every
// answer, every typed text and every random draw.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "invariants.h"
#include "random_player.h"

namespace {

class FuzzChooser : public markka::support::Chooser {
 public:
  explicit FuzzChooser(FuzzedDataProvider& data) : data_(data) {}
  int pick(int count) override { return data_.ConsumeIntegralInRange<int>(0, count - 1); }
  std::string anyText() override { return data_.ConsumeRandomLengthString(16); }

 private:
  FuzzedDataProvider& data_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  FuzzChooser chooser(data);
  markka::support::PlayerPlatform platform(chooser);
  markka::support::ChooserRandom random(chooser);
  markka::Peli peli(platform, random);
  platform.peli = &peli;
  for (int step = 0; step < 400 && data.remaining_bytes() > 0; ++step) {
    if (!markka::support::playOneStep(peli, platform, chooser)) break;
    std::string broken = markka::support::brokenInvariant(peli);
    if (!broken.empty()) {
      std::fprintf(stderr, "broken after step %d: %s\n", step, broken.c_str());
      std::abort();
    }
  }
  return 0;
}
