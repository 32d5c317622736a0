#pragma once
// The scripted random source of the core tests and the window tests alike. A script
// is a list of series: each is the draws of one routine, which must reseed before its
// first draw. The source records every reseed and draw in the order they come, so a
// routine that draws before it reseeds, reseeds twice or draws once too often shows.
#include <array>
#include <deque>
#include <initializer_list>
#include <string>

#include "game/random.h"

namespace markka::support {

// A draw of `koko` whole numbers from `pohja` up, as markka::draw makes it.
struct Arvontakoko {
  int koko, pohja;
};

// The sizes of the month's draws, written out here rather than read from the tables:
// read from them, a wrong table would pass. Each city's D1, D2 and D3 of its sales
// pass, Hammer Field's first; the roll of the month's event; the restaurants' customers.
inline constexpr std::array<std::array<Arvontakoko, 3>, 2> kysyntäkoot{{
    {{{15, 5}, {10, 3}, {5, 1}}},
    {{{10, 5}, {5, 3}, {3, 1}}},
}};
inline constexpr Arvontakoko tapahtumanHeitto{20, 1};
inline constexpr Arvontakoko asiakkaat{20, 20};

class ScriptedRandom final : public RandomSource {
 public:
  struct Arvonta {
    Arvontakoko koko;
    int tulos;  // the whole number the draw is to give
  };

  // One routine's draws, taken after its reseed.
  void sarja(std::initializer_list<Arvonta> arvonnat) {
    odotettu_ += 'R';
    for (const auto& a : arvonnat) {
      odotettu_ += 'd';
      arvot_.push_back((static_cast<float>(a.tulos - a.koko.pohja) + 0.5f) /
                       static_cast<float>(a.koko.koko));
    }
  }
  // A city's sales pass with its three demand draws as drawn, before the reputation term.
  void myynti(int kaupunki, const std::array<int, 3>& d) {
    const auto& koot = kysyntäkoot[static_cast<std::size_t>(kaupunki)];
    sarja({{koot[0], d[0]}, {koot[1], d[1]}, {koot[2], d[2]}});
  }
  void tapahtuma(int heitto) { sarja({{tapahtumanHeitto, heitto}}); }
  void ravintolat(int asiakasmäärä) { sarja({{asiakkaat, asiakasmäärä}}); }

  void reseed() override { tapahtunut_ += 'R'; }
  float next() override {
    tapahtunut_ += 'd';
    if (arvot_.empty()) return 0.0f;  // beyond the script: the order below tells
    float arvo = arvot_.front();
    arvot_.pop_front();
    return arvo;
  }

  // Empty when the game reseeded and drew exactly as the script asked; otherwise both
  // orders. Either way the script starts afresh.
  std::string poikkeamat() {
    std::string ero;
    if (tapahtunut_ != odotettu_)
      ero = "reseeds (R) and draws (d): the game took \"" + järjestys(tapahtunut_) +
            "\", the script asked for \"" + järjestys(odotettu_) + "\"";
    odotettu_.clear();
    tapahtunut_.clear();
    arvot_.clear();
    return ero;
  }

 private:
  // "RdddRd" as "R ddd R d".
  static std::string järjestys(const std::string& merkit) {
    std::string tulos;
    for (char c : merkit) {
      if (c == 'R' && !tulos.empty() && !tulos.ends_with(' ')) tulos += ' ';
      tulos += c;
      if (c == 'R') tulos += ' ';
    }
    if (tulos.ends_with(' ')) tulos.pop_back();
    return tulos.empty() ? "nothing" : tulos;
  }

  std::deque<float> arvot_;
  std::string odotettu_, tapahtunut_;  // 'R' a reseed, 'd' a draw
};

}  // namespace markka::support
