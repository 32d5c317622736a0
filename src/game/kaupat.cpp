// Shops: founding one in the selected city and closing one from its tab.
#include <algorithm>

#include "game/numbers.h"
#include "game/sisus.h"

namespace markka {
namespace {

constexpr int kaupanMyyntihinta = 1500;  // what a closed shop pays back

// The count is kept as text, so both handlers read it through here; a text that is no number
// counts as 0, and the next founding then writes "1".
double kauppoja(const Pelitila& t) { return textToReal(t.kaupat).value_or(0.0); }

}  // namespace

void Sisus::command3Click() {
  if (lopetettu || !tila) return;
  // Without a selected city this call has already shown the note, so the handler just leaves.
  auto kaupunki = kaupunkiTaiHuomautus();
  if (!kaupunki) return;
  const auto& tieto = kaupunkitiedot[static_cast<std::size_t>(*kaupunki)];
  const int hinta = tieto.kauppahinta;
  if (!kysy("Oletko varma että haluat perustaa tänne kaupan?\rKaupan perustaminen maksaa: " +
                numberToText(hinta),
            "Tänne kauppa?"))
    return;
  // A wallet that holds exactly the price is enough. This test and the search for a free slot both
  // come before the first change, so a refusal leaves wallet, slots and count as they were.
  if (raha() < hinta) {
    ilmoitus("Sinulla ei ole tarpeeksi rahaa kaupan perustamiseksi.", "Rahan puute.");
    return;
  }
  auto& paikat = tila->kauppapaikat;
  auto paikka = std::find_if(paikat.begin(), paikat.end(),
                             [](const Kauppapaikka& p) { return p.kaukaunim == vapaaKauppa; });
  if (paikka == paikat.end()) {
    ilmoitus("Sinulla on jo 5 kaupunkia ja se on max.", "Liikaa kauppuja");
    return;
  }
  paikka->kaukaunim = tieto.nimi;  // its goods slots keep what they hold
  asetaRaha(raha() - hinta);
  tila->kaupat = numberToText(kauppoja(*tila) + 1);
  ilmoitus("Kauppa perustettu.", "Hienoa, eikö?");
}

void Sisus::lopkauClick(int i) {
  // The index is checked before the cast, since a negative one would become a huge slot number.
  if (lopetettu || !tila || i < 0 || i >= static_cast<int>(tila->kauppapaikat.size())) return;
  auto& kauppa = tila->kauppapaikat[static_cast<std::size_t>(i)];
  if (kauppa.kaukaunim == vapaaKauppa) {
    ilmoitus("Tätä kauppaa ei ole olemassa.", "Sorry vaan cowboy");
    return;
  }
  if (!kysy("Oletko varma että haluat lopettaa kaupan?\rSiinä tapauksessa et saisi kuin vain " +
                numberToText(kaupanMyyntihinta) +
                " kun myyt kaupan ja vapautuksen kaupan ylläpito maksusta.",
            "Myyt kaupan nro: " + numberToText(i + 1) + "?"))
    return;
  // This name is the mark that command3Click searches for, so the slot can be founded again at
  // once.
  kauppa.kaukaunim = vapaaKauppa;
  kauppa.tavarat.fill(Tavarapaikka{});  // the goods go with the shop, unpaid
  asetaRaha(raha() + kaupanMyyntihinta);
  // The floor of 0 keeps an unreadable count from turning into "-1".
  tila->kaupat = numberToText(std::max(0.0, kauppoja(*tila) - 1));  // "KAUPPOJA:" counts open shops
}

}  // namespace markka
