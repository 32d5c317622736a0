// The restaurants' month: each city's reputation moves by its restaurant kind, and
// every restaurant pays its upkeep and takes its customers' money.
#include <string>

#include "game/numbers.h"
#include "game/random.h"
#include "game/sisus.h"

namespace markka {

void Sisus::ravintoloidentulos() {
  auto& t = *tila;
  arpa.reseed();
  int asiakkaat = draw(arpa, 20, 20);  // one count serves both cities
  int ylläpidot = 0;
  int tulot = 0;

  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k) {
    const int arvo = t.ravin[k];
    const Ravintolalaji* laji = ravintolalaji(arvo);
    if (!laji) continue;
    muutaMainetta(static_cast<int>(k), laji->maineaskel * kaupunkitiedot[k].ravintolakerroin);
    if (arvo == 0) continue;
    asetaRaha(raha() - laji->ylläpito);
    asetaRaha(raha() + asiakkaat * laji->tuloAsiakkaalta);
    ylläpidot += laji->ylläpito;
    tulot += asiakkaat * laji->tuloAsiakkaalta;
  }

  if (!asetukset.vainTärkeät())
    ilmoitus("Ravintoloitten yläpitoon meni rahaa: " + numberToText(ylläpidot), "Rahaa meni");
  if (!asetukset.vainTärkeät())
    ilmoitus("Ravintoloista tuli rahaa asiakkailta: " + numberToText(tulot), "Rahaa tuli");
}

}  // namespace markka
