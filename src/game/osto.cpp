// The purchase: the buy button on the tab "Tavarat" and the purchase dialog Form4
// with its target shops, quantity, bill and OK. The dialog keeps no copy of the
// good: the bill and the OK take the row of the goods list selected when they run.
#include "numbers.h"
#include "peli.h"

namespace markka {
namespace {

constexpr const char* vapaa = "Ei oo";
constexpr const char* tyhjä = "Ei ole";

int hinta(const Peli& peli, int tavara) {
  return (*peli.tila).*tavaralajit[static_cast<std::size_t>(tavara)].hinta;
}

// The bill for the typed quantity; a text that is not a number leaves it as it was.
void laskuta(Peli& peli) {
  auto& ikkuna = *peli.form4;
  if (ikkuna.määrä.empty()) {
    ikkuna.lasku = "0";
    return;
  }
  auto määrä = textToReal(ikkuna.määrä);
  if (!määrä) return;
  if (*määrä < 1) {
    ikkuna.lasku = "0";
    return;
  }
  if (auto tavara = peli.valittuTavara())
    ikkuna.lasku = numberToText(hinta(peli, *tavara) * *määrä);
}

// Shops counted from slot 0 up to the first free slot.
int kauppojaPeräkkäin(const Pelitila& t) {
  int n = 1;
  while (n < static_cast<int>(t.kauppapaikat.size()) &&
         t.kauppapaikat[static_cast<std::size_t>(n)].kaukaunim != vapaa)
    ++n;
  return n;
}

}  // namespace

void Peli::command6Click() {
  if (lopetettu || !tila) return;
  auto tavara = valittuTavara();
  if (!tavara) {
    ilmoitus("Valitse tavara.", "Osto.");
    return;
  }
  const auto& laji = tavaralajit[static_cast<std::size_t>(*tavara)];
  if (!täyttyy(laji.osto[0]) || !täyttyy(laji.osto[1])) {
    ilmoitus(std::string(laji.ostokielto), "Perusta se.");
    return;
  }
  if (!kysy("Oletko varma että haluat ostaa " + std::string(laji.paikkanimi) + "?", "Osto")) return;
  if (raha() < hinta(*this, *tavara)) {
    ilmoitus("Rahat ei riitä.", "Rahan puute.");
    return;
  }
  if (t().kauppapaikat[0].kaukaunim == vapaa) {
    ilmoitus("Sinulla ei ole kauppoja", "Minne laittaa tavarat?");
    return;
  }
  const int n = kauppojaPeräkkäin(t());
  t().kaupat = numberToText(n);
  if (!form4) form4.emplace();
  // A disabled option that was selected earlier stays selected.
  for (int j = 1; j < static_cast<int>(form4->käytössä.size()); ++j)
    form4->käytössä[static_cast<std::size_t>(j)] = j < n;
  näytäForm4();
  laskuta(*this);
}

void Peli::määräChange(const std::string& teksti) {
  if (lopetettu || !tila || !form4) return;
  form4->määrä = teksti;
  laskuta(*this);
}

void Peli::kauppatValitse(int j) {
  if (lopetettu || !form4 || j < 0 || j >= static_cast<int>(form4->käytössä.size())) return;
  form4->kauppat = j;
}

void Peli::form4Command1Click() {
  if (lopetettu || !tila || !form4 || !form4->näkyvissä) return;
  piilotaForm4();  // the main window's activation follows after this handler
  auto& kauppa = t().kauppapaikat[static_cast<std::size_t>(form4->kauppat)];
  auto määrä = textToReal(form4->määrä);
  // A quantity below 1 would store a good without units or take goods back for money.
  if (!määrä || *määrä < 1) return;
  auto tavara = valittuTavara();
  if (!tavara) return;
  const auto& nimi = tavaralajit[static_cast<std::size_t>(*tavara)].paikkanimi;
  for (auto& paikka : kauppa.tavarat) {
    if (paikka.kautavara != tyhjä && paikka.kautavara != nimi) continue;
    paikka.kautavara = nimi;
    paikka.kautavmäär = numberToText(textToReal(paikka.kautavmäär).value_or(0.0) + *määrä);
    asetaRaha(raha() - *määrä * hinta(*this, *tavara));
    return;
  }
  // No goods slot could take the good: nothing is stored, so nothing is charged.
}

}  // namespace markka
