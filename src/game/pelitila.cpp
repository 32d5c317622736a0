/*
 * Gives a new game state its starting prices from the goods table and joins the event log with the
 * newest entry first.
 */
#include "game/pelitila.h"

#include "game/taulut.h"

namespace markka {

Pelitila::Pelitila() {
  for (const auto& tavara : tavaralajit)
    (this->*tavara.hinta) = Pelikokonaisluku(static_cast<std::int16_t>(tavara.suunnitteluhinta));
}

std::string Tapahtumaloki::teksti() const {
  std::string kaikki;
  for (auto it = merkinnät_.rbegin(); it != merkinnät_.rend(); ++it) kaikki += *it;
  return kaikki;
}

}  // namespace markka
