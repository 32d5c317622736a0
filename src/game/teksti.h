#pragma once
// Fixed-width text layout: widths count characters, not UTF-8 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace markka {

inline std::size_t merkkejä(std::string_view teksti) {
  std::size_t n = 0;
  for (unsigned char c : teksti)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The text followed by blanks up to the given width in characters.
inline std::string täytä(std::string_view teksti, std::size_t leveys) {
  std::string tulos(teksti);
  for (std::size_t n = merkkejä(teksti); n < leveys; ++n) tulos += ' ';
  return tulos;
}

inline constexpr const char* CRLF = "\r\n";
inline constexpr const char* kaksiRivinvaihtoa = "\r\n\r\n";  // the terminator of most log entries

// A line of the selected city on the tab "Kaupungit": its prefix brought to the
// fixed width, then the value. The name line is also the selection key.
inline std::string kaupunkirivi(std::string_view etuliite, std::string_view arvo) {
  return täytä(etuliite, 21) + std::string(arvo);
}

}  // namespace markka
