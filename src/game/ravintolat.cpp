// Founding the restaurant of the selected city, or replacing it with another kind.
#include "game/numbers.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {

// Nothing changes until the answer, the kind and the wallet have all passed their checks, so each
// earlier return leaves the game as it was.
void Sisus::command12Click() {
  if (lopetettu || !tila) return;
  auto kaupunki = kaupunkiTaiHuomautus();
  if (!kaupunki) return;
  const auto& tieto = kaupunkitiedot[static_cast<std::size_t>(*kaupunki)];
  if (!kysy("Oletko varma että haluat perustaa ravintolan " + std::string(tieto.nimi) + ":iin?" +
                CRLF + "Se tulisi maksamaan 2 000 - 15 000.",
            "Ravintola tänne?"))
    return;
  std::string kehote =
      "Minkä laisen ravintolan haluat? (jos myöhemmin haluat vaihtaa sen se käy helposti)";
  // Row 0 means no restaurant, so both the prompt and the search below begin at 1.
  for (std::size_t laji = 1; laji < ravintolalajit.size(); ++laji)
    kehote += std::string(CRLF) + CRLF + std::string(ravintolalajit[laji].kehoterivi);
  auto valinta = textToReal(syöte(kehote, "Tyyppi?"));
  if (!valinta) return;
  // The match is exact: 3 stops at row 3, while 2.5 or 0 runs on to the table's size, 6, and gets
  // the notice.
  std::size_t laji = 1;
  while (laji < ravintolalajit.size() && *valinta != static_cast<double>(laji)) ++laji;
  if (laji == ravintolalajit.size()) {
    ilmoitus("Et valinnut mitään.", "Valitse");
    return;
  }
  const int hinta = ravintolalajit[laji].perustamishinta;
  if (raha() < hinta) {
    ilmoitus("Sinulla ei ole tapeeksi rahaa.", "Rahan puute");
    return;
  }
  // A restaurant the city already has is replaced without paying anything back.
  if (!tila->ravin[static_cast<std::size_t>(*kaupunki)].aseta(static_cast<long>(laji))) return;
  // Charged only once the kind is stored, so a refused store costs nothing.
  asetaRaha(raha() - hinta);
  kirjoitaRavintola(*kaupunki);
}

}  // namespace markka
