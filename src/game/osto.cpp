// The purchase: the buy button on the tab "Tavarat" and the purchase dialog Form4
// with its target shops, quantity, bill and OK. The dialog keeps no copy of the
// good: the bill and the OK take the row of the goods list selected when they run.
#include <cmath>

#include "game/numbers.h"
#include "game/sisus.h"

namespace markka {
namespace {

int hinta(const Sisus& peli, int tavara) {
  return (*peli.tila).*tavaralajit[static_cast<std::size_t>(tavara)].hinta;
}

// The bill for the typed quantity; a text that is not a number leaves it as it was.
void laskuta(Sisus& peli) {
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
  auto tavara = peli.valittuTavara();
  if (!tavara) return;
  double summa = hinta(peli, *tavara) * *määrä;
  if (std::isfinite(summa))
    ikkuna.lasku = numberToText(summa);  // a sum beyond any number leaves it
}

// Shops counted from slot 0 up to the first free slot.
int kauppojaPeräkkäin(const Pelitila& t) {
  int n = 1;
  while (n < static_cast<int>(t.kauppapaikat.size()) &&
         t.kauppapaikat[static_cast<std::size_t>(n)].kaukaunim != vapaaKauppa)
    ++n;
  return n;
}

}  // namespace

void Sisus::command6Click() {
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
  if (tila->kauppapaikat[0].kaukaunim == vapaaKauppa) {
    ilmoitus("Sinulla ei ole kauppoja", "Minne laittaa tavarat?");
    return;
  }
  const int n = kauppojaPeräkkäin(*tila);
  tila->kaupat = numberToText(n);
  if (!form4) form4.emplace();
  // A disabled option that was selected earlier stays selected.
  for (int j = 1; j < static_cast<int>(form4->käytössä.size()); ++j)
    form4->käytössä[static_cast<std::size_t>(j)] = j < n;
  näytäForm4();
  laskuta(*this);
}

// Input to the dialog means the player had made it the active window, so that
// leaving it activates the main window again.
void Sisus::määräChange(const std::string& teksti) {
  if (lopetettu || !tila || !form4) return;
  if (form4->näkyvissä) aktiivinen = Window::Form4;
  form4->määrä = teksti;
  laskuta(*this);
}

void Sisus::kauppatValitse(int j) {
  if (lopetettu || !form4 || j < 0 || j >= static_cast<int>(form4->käytössä.size())) return;
  if (form4->näkyvissä) aktiivinen = Window::Form4;
  form4->kauppat = j;
}

void Sisus::form4Command1Click() {
  if (lopetettu || !tila || !form4 || !form4->näkyvissä) return;
  piilotaForm4();  // the main window's activation follows after this handler
  // Back on the title screen no game runs: goods bought now would be charged to a
  // wallet that the next start replaces.
  if (!näkyvissä[static_cast<int>(Window::Form1)]) return;
  auto& kauppa = tila->kauppapaikat[static_cast<std::size_t>(form4->kauppat)];
  auto määrä = textToReal(form4->määrä);
  // A quantity below 1 would store a good without units or take goods back for money.
  if (!määrä || *määrä < 1) return;
  auto tavara = valittuTavara();
  if (!tavara) return;
  const auto& nimi = tavaralajit[static_cast<std::size_t>(*tavara)].paikkanimi;
  // A quantity so large that its units or its cost are beyond any number buys nothing.
  const double lompakko = raha() - *määrä * hinta(*this, *tavara);
  for (auto& paikka : kauppa.tavarat) {
    if (paikka.kautavara != tyhjäPaikka && paikka.kautavara != nimi) continue;
    const double yksiköt = textToReal(paikka.kautavmäär).value_or(0.0) + *määrä;
    if (!std::isfinite(lompakko) || !std::isfinite(yksiköt)) return;
    paikka.kautavara = nimi;
    paikka.kautavmäär = numberToText(yksiköt);
    asetaRaha(lompakko);
    return;
  }
  // No goods slot could take the good: nothing is stored, so nothing is charged.
}

}  // namespace markka
