// The sales pass of one city: its shops sell from their goods slots by the city's
// three demand draws, and the wallet is rounded back into the game's range.
#include <algorithm>
#include <array>
#include <string>

#include "game/numbers.h"
#include "game/random.h"
#include "game/sisus.h"

namespace markka {
namespace {

constexpr double myyntikerroin = 1.2;

const Tavaralaji* tavaraNimeltä(const std::string& paikkanimi) {
  auto it = std::find_if(tavaralajit.begin(), tavaralajit.end(),
                         [&](const Tavaralaji& tavara) { return tavara.paikkanimi == paikkanimi; });
  return it == tavaralajit.end() ? nullptr : &*it;
}

// Draws D1, D2, D3 in that order, each moved by the city's reputation term.
std::array<int, 3> kysyntäryhmät(Sisus& peli, int kaupunki) {
  const auto& tieto = kaupunkitiedot[static_cast<std::size_t>(kaupunki)];
  std::array<double, 3> arvot{};
  for (std::size_t j = 0; j < arvot.size(); ++j) {
    int arvottu = draw(peli.arpa, tieto.kysyntä[j].koko, tieto.kysyntä[j].pohja);
    int maine = peli.tila->kautunnettu[static_cast<std::size_t>(kaupunki)];
    arvot[j] = arvottu + static_cast<double>(maine) / tieto.myyntijakaja;
  }
  for (double& arvo : arvot) arvo = std::max(arvo, 0.0);
  std::array<int, 3> ryhmät{};
  // A reputation within its field's range keeps every draw far inside a game integer.
  for (std::size_t j = 0; j < arvot.size(); ++j) ryhmät[j] = toGameInt(arvot[j]).value_or(0);
  return ryhmät;
}

// A sale never sells more than the slot holds; the units still fall by the whole
// draw, and a slot left below one unit is emptied.
void myy(Sisus& peli, Tavarapaikka& paikka, const std::array<int, 3>& ryhmät, int kaupunki) {
  const Tavaralaji* tavara = tavaraNimeltä(paikka.kautavara);
  if (!tavara) return;
  auto yksiköt = textToReal(paikka.kautavmäär);
  if (!yksiköt) return;  // every writer stores a number; anything else is left alone
  auto ryhmä = tavara->kysyntä[static_cast<std::size_t>(kaupunki)];  // D1, D2 or D3
  int kysyntä = ryhmät[static_cast<std::size_t>(ryhmä)];
  double hinta = (*peli.tila).*tavara->hinta;
  double myyty = *yksiköt > 0 ? std::min<double>(kysyntä, *yksiköt) : 0.0;

  paikka.kautavmäär = numberToText(*yksiköt - kysyntä);
  peli.asetaRaha(peli.raha() + myyty * (hinta * myyntikerroin));
  if (textToReal(paikka.kautavmäär).value_or(0.0) < 1) paikka = Tavarapaikka{};  // "Ei ole", "0"
}

// The wallet as the text of a whole number; false when that falls outside a game integer.
bool pyöristäLompakko(Sisus& peli) {
  auto pyöristetty = toGameInt(peli.raha());
  if (!pyöristetty) return false;
  peli.asetaRaha(*pyöristetty);
  return true;
}

// Asks until the account can take the typed amount, then moves it out of the wallet.
void siirräTilille(Sisus& peli) {
  auto& tili = peli.tila->rahatili;
  while (!peli.lopetettu) {
    auto määrä = toGameInt(peli.syöte(
        "Lompakkosi on täynnä. Joudut siirtämään rahaa tilillesi. Paljonko siirrät?", "Siirto"));
    if (määrä && tili.aseta(tili + *määrä)) {
      peli.asetaRaha(peli.raha() - *määrä);
      return;
    }
  }
}

}  // namespace

void Sisus::myyntikierros(int kaupunki) {
  arpa.reseed();
  auto ryhmät = kysyntäryhmät(*this, kaupunki);
  for (auto& kauppa : tila->kauppapaikat) {
    if (kauppa.kaukaunim != kaupunkitiedot[static_cast<std::size_t>(kaupunki)].nimi) continue;
    for (auto& paikka : kauppa.tavarat) myy(*this, paikka, ryhmät, kaupunki);
  }
}

void Sisus::kauppojentuotto(int kaupunki) {
  myyntikierros(kaupunki);
  if (pyöristäLompakko(*this)) return;
  siirräTilille(*this);
  myyntikierros(kaupunki);
  // Still too full: the transfer again, without more sales, while the account has
  // room; a full account leaves the wallet unrounded and the turn goes on. A wallet
  // too far below zero is not helped by the account, so it too stays unrounded.
  while (!pyöristäLompakko(*this) && raha() > 0 && tila->rahatili < tila->rahatili.suurin() &&
         !lopetettu)
    siirräTilille(*this);
}

}  // namespace markka
