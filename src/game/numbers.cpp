/*
 * Converts between the game's number texts, written with a decimal comma, and the values it
 * calculates with. A text is first parsed to a double, which can then be rounded into the 16-bit
 * range; the way back writes plain digits that the parser accepts again. Input that does not fit
 * is refused with an empty optional, so callers must test the result before using it.
 */
#include "game/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace markka {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> textToReal(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only a comma is taken as the decimal mark, so "12,5" becomes "12.5" here while a typed "12.5"
  // is refused, as are a second comma and blanks between digits.
  std::string plain;  // the number in the form from_chars reads
  plain.reserve(text.size());
  bool comma = false;
  bool digit = false;
  for (char c : text) {
    if (isDigit(c)) {
      digit = true;
      plain += c;
    } else if (c == ',' && !comma) {
      comma = true;
      plain += '.';
    } else {
      return std::nullopt;
    }
  }
  // Refuses an empty text, a lone sign and a lone comma; "5," and ",5" pass.
  if (!digit) return std::nullopt;

  double value = 0;
  auto [end, error] =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  // A number too large for a double ends here as an error, not as infinity.
  if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int16_t> toGameInt(double value) {
  // Rejecting far values first keeps the arithmetic below exact and defined.
  if (!(value > -32769.0 && value < 32768.0)) return std::nullopt;
  double whole = std::floor(value);
  double rest = value - whole;
  // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd)
  // gives -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Rounding can step over the edge: 32767.5 becomes 32768 and is refused, while -32768.5 becomes
  // -32768 and fits.
  if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> toGameInt(std::string_view text) {
  auto value = textToReal(text);
  if (!value) return std::nullopt;
  return toGameInt(*value);
}

// Rounds downwards, so -2.5 gives -3.
double integerPart(double value) { return std::floor(value); }

std::string numberToText(double value) {
  if (!std::isfinite(value)) return "0";  // never produced by the game's arithmetic
  if (value == 0.0) return "0";

  // 15 significant digits in scientific form: d.dddddddddddddde±x
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string scientific(buffer);
  auto ePos = scientific.find('e');
  // Skips the decimal mark at index 1, leaving bare digits whose place the exponent tells.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
  int exponent = std::atoi(scientific.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string whole;
  std::string fraction;
  if (exponent >= 0) {
    // 1500 has digits "15" and exponent 3, so two zeros fill four places; 12.5 has "125" and
    // exponent 1, so it splits into "12" and "5".
    auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
      whole = digits + std::string(wholeDigits - digits.size(), '0');
    } else {
      whole = digits.substr(0, wholeDigits);
      fraction = digits.substr(wholeDigits);
    }
  } else {
    whole = "0";
    // 0.05 has digit "5" and exponent -2: one zero goes in front, giving "0,05".
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string text = value < 0 ? "-" : "";
  text += whole;
  if (!fraction.empty()) text += "," + fraction;
  return text;
}

}  // namespace markka
