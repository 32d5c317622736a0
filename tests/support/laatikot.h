#pragma once
// One way to write down the boxes a player met, for the core tests and the window
// tests alike: each box is one line, its title and text, then how it was answered.
//
//   Hienoa, eikö?: Kauppa perustettu.                 a message, closed with its OK
//   Tänne kauppa?: Oletko varma ...? → Kyllä          a question and the button pressed
//   Rahaa kaupungille!: Paljonko ...? [1000] → "200"  an input box: the text it proposed
//                                                     in brackets, the text typed in quotes
//   (i) Olla tunnettu ...: On tärkeätä ...            a box with the information icon,
//                                                     "(?)" for the question icon
//
// A box that got no answer ends in "→ (ei vastausta)". A test compares the lines it
// saw with the lines it expects through laatikkoerot, whose description its framework
// reports.
#include <string>
#include <string_view>
#include <vector>

#include "game/platform.h"

namespace markka::support {

inline constexpr const char* eiVastausta = "(ei vastausta)";

struct Laatikko {
  std::string otsikko{}, teksti{};
  Icon kuvake = Icon::None;
  std::string ehdotus{};  // an input box's text when it opened
  // After the arrow: the button pressed ("OK", "Kyllä", "Ei", "Peruuta"), the typed
  // text of an input box in quotes (see syötetty), or eiVastausta.
  std::string vastaus = "OK";

  // The box as its line; a message's OK goes without saying.
  std::string rivi() const {
    std::string r = kuvake == Icon::Information ? "(i) " : kuvake == Icon::Question ? "(?) " : "";
    r += otsikko + ": " + teksti;
    if (!ehdotus.empty()) r += " [" + ehdotus + "]";
    if (vastaus != "OK") r += " → " + vastaus;
    return r;
  }
};

// The answer of an input box that got this text typed.
inline std::string syötetty(std::string_view teksti) { return "\"" + std::string(teksti) + "\""; }

// A line as a failure message shows it: its line breaks written out, so that each box
// stays on one line of the report.
inline std::string näkyvänä(std::string_view rivi) {
  std::string tulos;
  for (char c : rivi) {
    if (c == '\r')
      tulos += "\\r";
    else if (c == '\n')
      tulos += "\\n";
    else
      tulos += c;
  }
  return tulos;
}

// Empty when the boxes seen are the boxes expected, in order; otherwise both lists,
// with the first box that differs marked.
inline std::string laatikkoerot(const std::vector<std::string>& nähdyt,
                                const std::vector<std::string>& odotetut) {
  if (nähdyt == odotetut) return "";
  std::size_t ero = 0;
  while (ero < nähdyt.size() && ero < odotetut.size() && nähdyt[ero] == odotetut[ero]) ++ero;
  auto lista = [ero](const std::vector<std::string>& rivit) {
    std::string teksti;
    for (std::size_t i = 0; i < rivit.size(); ++i)
      teksti +=
          (i == ero ? "  > " : "    ") + std::to_string(i + 1) + " " + näkyvänä(rivit[i]) + "\n";
    return rivit.empty() ? std::string("    (none)\n") : teksti;
  };
  return "the boxes differ from box " + std::to_string(ero + 1) + " on\nseen:\n" + lista(nähdyt) +
         "expected:\n" + lista(odotetut);
}

}  // namespace markka::support
