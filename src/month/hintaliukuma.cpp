// The price drift: every current price moves a tenth of its base price toward it.
#include <algorithm>

#include "game/numbers.h"
#include "game/sisus.h"

namespace markka {

void Sisus::asetaHinta(int tavara, double hinta) {
  auto& kenttä = (*tila).*tavaralajit[static_cast<std::size_t>(tavara)].hinta;
  double rajattu =
      std::clamp(hinta, static_cast<double>(kenttä.pienin()), static_cast<double>(kenttä.suurin()));
  if (auto pyöristetty = toGameInt(rajattu)) (void)kenttä.aseta(*pyöristetty);
}

void Sisus::hinnattakaisin() {
  auto& t = *tila;
  for (std::size_t i = 0; i < tavaralajit.size(); ++i) {
    const auto& tavara = tavaralajit[i];
    auto perushinta = textToReal(t.*tavara.hint);
    if (!perushinta) continue;  // no base price loaded: nothing to drift toward
    double hinta = t.*tavara.hinta;
    // Only the sum is rounded, so a price near its base swings around it.
    double askel = *perushinta / 10;
    if (hinta < *perushinta)
      asetaHinta(static_cast<int>(i), hinta + askel);
    else if (hinta > *perushinta)
      asetaHinta(static_cast<int>(i), hinta - askel);
  }
  tavarattukkuun();
}

}  // namespace markka
