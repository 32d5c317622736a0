// The month turn behind "Seuraava kuukausi": sales, wages, the money bonus,
// then either the year-end archery event or the normal month end.
#include <string>

#include "game/numbers.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {
namespace {

constexpr int kaupanPalkka = 250;

constexpr int vuosilahja = 1000;
constexpr int joulukuu = 12;

const std::string lopputäyte(24, ' ');

// Adds 250 for each shop place whose city name is not vapaaKauppa, then each building's upkeep at
// its present level. Three kept shops and no buildings cost 750.
int palkkasumma(const Pelitila& t) {
  int summa = 0;
  for (const auto& kauppa : t.kauppapaikat)
    if (kauppa.kaukaunim != vapaaKauppa) summa += kaupanPalkka;
  for (const auto& laji : rakennuslajit) {
    int taso = t.*laji.taso;
    // Only levels 1 and 2 cost upkeep; any other value is skipped before it can index the upkeep
    // table.
    if (taso == 1 || taso == 2) summa += laji.ylläpito[static_cast<std::size_t>(taso)];
  }
  return summa;
}

void maksaPalkat(Sisus& peli) {
  int palkat = palkkasumma(*peli.tila);
  // The full sum is taken even when the wallet holds less: 300 with wages of 750 passes -450 to
  // asetaRaha.
  peli.asetaRaha(peli.raha() - palkat);
  if (!peli.asetukset.vainTärkeät())
    peli.ilmoitus("Palkkoihin meni: " + numberToText(palkat), "Tekee kipeää!");
  peli.lokiin("Palkkoihin meni " + numberToText(palkat) + kaksiRivinvaihtoa);
}

void rakastettuBonus(Sisus& peli) {
  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k) {
    const Rahabonus& bonus = kaupunkitiedot[k].bonus;
    // An amount of 0 marks a city without a bonus, and the reputation must be above the limit: one
    // equal to raja pays nothing.
    if (bonus.määrä == 0 || peli.tila->kautunnettu[k] <= bonus.raja) continue;
    peli.asetaRaha(peli.raha() + bonus.määrä);
    peli.ilmoitus(std::string(bonus.viesti), "Kaupunki rakastaa sinua");
    peli.lokiin(std::string(bonus.merkintä) + lopputäyte);
  }
}

void jousiammunnat(Sisus& peli) {
  auto& t = *peli.tila;
  bool suostui = peli.kysy(
      "Tänä kuukautena on taas Hammer Field:issä jokavuotiset jousiammunta kilpailut.\r"
      "Monta nuorta haluaa ryhtyä jousiampujiksi ja kunkku kysyy sinulta 1000 avustuksesi. "
      "Annatko?",
      "Jokavuotiset jousiammunnat");
  // The name comes from the constant, index 11, and not from the counter, which the next statement
  // sets to 0 so that the following turn starts at month 1.
  peli.lokiin(std::string(kuukaudennimet[joulukuu - 1]) +
              "\r\nHammer Fieldissä oli taas jokavuotiset jousiammunnat." + lopputäyte);
  (void)t.kuukausi.aseta(0);

  // The wallet must hold more than 1000, so exactly 1000 counts as too little. annettu alone
  // decides the reputation below: refusing and being short cost the same.
  bool annettu = suostui && peli.raha() > vuosilahja;
  if (annettu) {
    peli.ilmoitus("Kunkku ilahtuu ja suosiosi Hammer Fieldissä ja North Back Wood:issa kasvaa.",
                  "Hurraa sinulle");
    peli.asetaRaha(peli.raha() - vuosilahja);
  } else if (!suostui) {
    peli.ilmoitus(
        "Kunkku suuttuu hiukan ja Hammer Field ei tykkää sinusta enää yhtä paljon ja "
        "suosiosi North Back Woods:issakin on laskenut.",
        "Maineesi putosi");
  } else {
    peli.ilmoitus("Rahat ei riitä. Kunkku suuttuu ja maineesi putoaa.", "Maineesi putosi");
  }
  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k) {
    int askel = kaupunkitiedot[k].vuosiPalkinto;
    peli.muutaMainetta(static_cast<int>(k), annettu ? askel : -askel);
  }
}

// Each row tests its counter as the rows above have left it; the level goes first
// so that the building's buttons are set before the counter clears.
void rakennustyöt(Sisus& peli) {
  auto& t = *peli.tila;
  for (const auto& vaihe : rakennusvaiheet) {
    auto& laskuri = t.*rakennuslajit[static_cast<std::size_t>(vaihe.laji)].laskuri;
    if (laskuri != vaihe.laskuriNyt) continue;
    // A negative uusiTaso leaves the level alone and only moves the counter.
    if (vaihe.uusiTaso >= 0) (void)peli.asetaTaso(vaihe.laji, vaihe.uusiTaso);
    (void)laskuri.aseta(vaihe.uusiLaskuri);
    if (!vaihe.viesti.empty() && !peli.asetukset.vainTärkeät())
      peli.ilmoitus(std::string(vaihe.viesti), "Rakennus valmis");
  }
}

}  // namespace

// One turn, in a fixed order: every city's sales come first, so the wages and bonuses work on the
// new wallet. In month 12 the archery event ends the turn, so the construction counters, the event
// of the month and the restaurant results do not run then.
void Sisus::command8Click() {
  if (lopetettu || !tila) return;
  auto& t = *tila;
  (void)t.kuukausi.aseta(t.kuukausi + 1);  // 0..11 between turns: always fits
  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k) kauppojentuotto(static_cast<int>(k));
  maksaPalkat(*this);
  rakastettuBonus(*this);

  if (t.kuukausi == joulukuu) {
    jousiammunnat(*this);
    return;
  }
  if (t.majatalo == 2)
    for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k)
      muutaMainetta(static_cast<int>(k), kaupunkitiedot[k].majataloMaine);
  rakennustyöt(*this);
  rakennustenkuvat();
  kuukaudentapahtuma();
  hinnattakaisin();
  ravintoloidentulos();
}

void Sisus::muutaMainetta(int kaupunki, int muutos) {
  auto& maine = tila->kautunnettu[static_cast<std::size_t>(kaupunki)];
  (void)maine.aseta(maine + muutos);  // a few dozen points from -100..100 always fit
}

}  // namespace markka
