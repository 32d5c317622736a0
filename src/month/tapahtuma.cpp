// The event of the month: one roll picks a row of the event table, whose message is
// always shown, whose goods change price, and whose text heads the month in the log.
#include <algorithm>
#include <string>

#include "game/random.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {

void Sisus::kuukaudentapahtuma() {
  auto& t = *tila;
  arpa.reseed();
  int heitto = draw(arpa, 20, 1);
  auto osuma = std::find_if(tapahtumalajit.begin(), tapahtumalajit.end(), [&](const auto& laji) {
    return heitto >= laji.pienin && heitto <= laji.suurin;
  });
  const Tapahtumalaji& laji = osuma == tapahtumalajit.end() ? tapahtumalajit.back() : *osuma;
  std::string teksti(laji.teksti);

  ilmoitus(teksti, "Kuukauden tapahtuma");
  for (int tavara : laji.tavarat) {
    double hinta = t.*tavaralajit[static_cast<std::size_t>(tavara)].hinta;
    asetaHinta(tavara, laji.kerro ? hinta * laji.kerroin : hinta / laji.kerroin);
  }
  if (!laji.tavarat.empty()) tavarattukkuun();

  int kuukausi = t.kuukausi;
  std::string otsikko = kuukausi >= 1 && kuukausi <= static_cast<int>(kuukaudennimet.size())
                            ? std::string(kuukaudennimet[static_cast<std::size_t>(kuukausi - 1)])
                            : std::string();
  lokiin(otsikko + CRLF + teksti + kaksiRivinvaihtoa);
}

}  // namespace markka
