// The text conversions take any bytes: a text either is a number, whose written
// form reads back as the same value, or is refused.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto real = markka::textToReal(text);
  auto whole = markka::toGameInt(text);
  if (whole && !real) std::abort();
  if (real) {
    if (!std::isfinite(*real)) std::abort();
    auto again = markka::textToReal(markka::numberToText(*real));
    if (!again) std::abort();
    // 15 significant digits survive the round trip.
    if (std::fabs(*again - *real) > std::fabs(*real) * 1e-14) std::abort();
  }
  if (whole && (*whole < -32768 || *whole > 32767)) std::abort();
  return 0;
}
