// The three buttons of each building tab: found, develop and give up.
#include <algorithm>

#include "game/numbers.h"
#include "game/sisus.h"

namespace markka {
namespace {

// What founding and development each ask, and how each is refused while the
// kind is under construction.
struct Hanke {
  int Rakennuslaji::*hinta;
  std::string_view kieltoAlku, kieltoLoppu;
};

constexpr Hanke perustaminen{&Rakennuslaji::perustamishinta, "Et voi tehdä mitää ",
                             " sillä sitä rakennetaan."};
constexpr Hanke kehittäminen{&Rakennuslaji::kehityshinta, "Et voi tehdä mitään ",
                             " koska sitä rakennetaan."};

// A click counts only on an enabled button of an existing kind while a game runs:
// the enabled states are the one guard on the levels.
bool käytössä(const Sisus& peli, int laji, bool Rakennusnapit::*nappi) {
  return !peli.lopetettu && peli.tila && laji >= 0 &&
         laji < static_cast<int>(rakennuslajit.size()) &&
         peli.napit[static_cast<std::size_t>(laji)].*nappi;
}

// The first steps of founding and development: the refusal while something is
// under way (before any question), the question, the money test and the payment.
// False when the player got no further.
bool maksettu(Sisus& peli, const Rakennuslaji& laji, const Hanke& hanke) {
  int laskuri = (*peli.tila).*laji.laskuri;
  if (laskuri == 1 || laskuri == 2) {
    peli.ilmoitus(std::string(hanke.kieltoAlku) + std::string(laji.nimiKiellossa) +
                      std::string(hanke.kieltoLoppu),
                  "Et voi");
    return false;
  }
  int hinta = laji.*hanke.hinta;
  if (!peli.kysy("Oletko varma että haluat perustaa " + std::string(laji.nimiKysymyksessä) +
                     "? Se tulisi maksamaan " + numberToText(hinta) + ".",
                 "Perustetaanko?"))
    return false;
  double rahat = peli.raha();
  if (rahat < hinta) {
    peli.ilmoitus("Rahat ei riitä!", "Rahan puute");
    return false;
  }
  peli.asetaRaha(rahat - hinta);
  return true;
}

// A kind whose development the month turn completes (from counter 2 to level 2)
// only starts its development here; every other kind is developed at once.
const Rakennusvaihe* kehitysKuukaudessa(int laji) {
  auto vaihe = std::ranges::find_if(rakennusvaiheet, [laji](const Rakennusvaihe& v) {
    return v.laji == laji && v.laskuriNyt == 2 && v.uusiTaso == 2;
  });
  return vaihe == rakennusvaiheet.end() ? nullptr : &*vaihe;
}

}  // namespace

void Sisus::command9Click(int laji) {
  if (!käytössä(*this, laji, &Rakennusnapit::perusta)) return;
  const auto& r = rakennuslajit[static_cast<std::size_t>(laji)];
  if (!maksettu(*this, r, perustaminen)) return;
  (void)((*tila).*r.laskuri).aseta(1);  // the level stays 0 until the month turn finishes it
  tavarattukkuun();
  rakennustenkuvat();
}

void Sisus::command10Click(int laji) {
  if (!käytössä(*this, laji, &Rakennusnapit::kehitä)) return;
  const auto& r = rakennuslajit[static_cast<std::size_t>(laji)];
  if (!maksettu(*this, r, kehittäminen)) return;
  if (const auto* vaihe = kehitysKuukaudessa(laji)) {
    (void)((*tila).*r.laskuri).aseta(vaihe->laskuriNyt);
  } else {
    asetaTaso(laji, 2);  // its buttons change before the message opens
    ilmoitus(std::string(r.kehitysviesti), "Rakennus valmis");
  }
  tavarattukkuun();
  rakennustenkuvat();
}

void Sisus::command11Click(int laji) {
  if (!käytössä(*this, laji, &Rakennusnapit::lopeta)) return;
  if (!kysy("Lopetetaanko tilan pitäminen?", "Lopetus?")) return;
  asetaTaso(laji, 0);  // nothing is paid back and the counter keeps its value
  tavarattukkuun();
  rakennustenkuvat();
}

}  // namespace markka
