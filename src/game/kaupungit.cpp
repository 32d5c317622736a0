// The tab "Kaupungit": the city buttons with the selected city's lines, the gift
// to a city and the request for money.
#include "game/numbers.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {
namespace {

constexpr int pyynnönRahat = 1000;  // what a granted request pays
constexpr int pyynnönHinta = 20;    // reputation that a granted request costs

enum class Sarake { Napit, Lahja };

// The band text of a reputation, or no text when no band holds it. The gift's
// column reaches further than the buttons' and names one text for both cities.
std::string_view maineteksti(int maine, Sarake sarake, int kaupunki) {
  const bool lahja = sarake == Sarake::Lahja;
  for (const auto& taso : mainetasot) {
    int pienin = lahja ? taso.lahjanPienin : taso.napinPienin;
    int suurin = lahja ? taso.lahjanSuurin : taso.napinSuurin;
    if (maine < pienin || maine > suurin) continue;
    if (lahja && !taso.lahjanTeksti.empty()) return taso.lahjanTeksti;
    if (!taso.teksti.empty()) return taso.teksti;
    return kaupunkitiedot[static_cast<std::size_t>(kaupunki)].maine51_75;
  }
  return {};
}

}  // namespace

std::optional<int> Sisus::kaupunkiTaiHuomautus() {
  auto kaupunki = valittuKaupunki();
  if (!kaupunki) ilmoitus("Et ole valinnut kaupunkia!!", "Höpsö!");
  return kaupunki;
}

void Sisus::kirjoitaRavintola(int kaupunki) {
  const Ravintolalaji* laji = ravintolalaji(tila->ravin[static_cast<std::size_t>(kaupunki)]);
  tila->ravintola = kaupunkirivi("Ravintola:", laji ? laji->nimi : "");
}

void Sisus::kaupunkinappi(int kaupunki) {
  if (lopetettu || !tila) return;
  const auto& tieto = kaupunkitiedot[static_cast<std::size_t>(kaupunki)];
  auto& s = *tila;
  s.nimi = kaupunkirivi("Nimi:", tieto.nimi);
  s.sija = kaupunkirivi("Sijainti:", tieto.sija);
  s.tarve = kaupunkirivi("Tarvitaan:", tieto.tarve);
  s.etarve = kaupunkirivi("Ei tarvita:", tieto.etarve);
  s.maine = kaupunkirivi("Maine:", maineteksti(s.kautunnettu[static_cast<std::size_t>(kaupunki)],
                                               Sarake::Napit, kaupunki));
  kirjoitaRavintola(kaupunki);
}

void Sisus::command4Click() {
  if (lopetettu || !tila) return;
  auto kaupunki = valittuKaupunki();
  if (!kaupunki) return;  // the gift asks nothing without a city
  auto määrä = textToReal(syöte("Paljonko haluat antaa kaupungille?\rAnna määrä pelkin numeroin.",
                                "Rahaa kaupungille!", "1000"));
  // A negative gift would take money from the city for nothing.
  if (!määrä || *määrä < 0) return;
  const double lompakko = raha();
  if (*määrä > lompakko) {
    ilmoitus("Sinulla ei ole tarpeeksi rahaa.", "Rahan puute");
    return;
  }
  auto& maine = tila->kautunnettu[static_cast<std::size_t>(*kaupunki)];
  const int jakaja = kaupunkitiedot[static_cast<std::size_t>(*kaupunki)].lahjajakaja;
  // The reputation is stored first, so a refused store leaves the wallet whole.
  auto uusi = toGameInt(maine + *määrä / jakaja);
  if (!uusi || !maine.aseta(*uusi)) return;
  asetaRaha(lompakko - *määrä);
  tila->maine = kaupunkirivi("Maineesi:", maineteksti(maine, Sarake::Lahja, *kaupunki));
}

void Sisus::command5Click() {
  if (lopetettu || !tila) return;
  auto kaupunki = kaupunkiTaiHuomautus();
  if (!kaupunki) return;
  auto& maine = tila->kautunnettu[static_cast<std::size_t>(*kaupunki)];
  if (maine <= 0) {
    ilmoitus("Kaupunki ei anna. Heidän mielestään et ole ansainnut rahaa.",
             "HAISTA HEVOSEN RIPULI");
    return;
  }
  ilmoitus("Kaupunki antaa sinulle mielellään " + numberToText(pyynnönRahat) + ".", "Ole hyvä");
  asetaRaha(raha() + pyynnönRahat);
  (void)maine.aseta(maine - pyynnönHinta);  // from 1..1000 the result stays in range
}

}  // namespace markka
