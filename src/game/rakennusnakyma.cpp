// The building tabs: the fixed info texts and the pictures of each kind's state.
#include "game/polut.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {

void Sisus::rakennustentiedot() {
  for (std::size_t i = 0; i < rakennuslajit.size(); ++i) {
    const auto& laji = rakennuslajit[i];
    std::string teksti;
    for (auto rivi :
         {laji.otsikko, std::string_view{}, laji.tuote1, laji.tuote2, std::string_view{},
          std::string_view{"Maksut:"}, laji.perustus, laji.kehitys, laji.ylläpitoteksti})
      teksti += std::string(rivi) + CRLF;
    rakennusinfo[i] = teksti;
  }
}

// The counter's picture while something is under way, else the level's; a value
// that has no picture leaves the one shown before. Every call loads from disk.
void Sisus::rakennustenkuvat() {
  auto& t = *tila;
  for (const auto& laji : rakennuslajit) {
    auto lataa = [&](std::string_view tiedosto) {
      std::string polku = rakennuskuva(t.dirri, laji.kansio, tiedosto);
      if (!alusta.loadPicture(laji.kuva, polku))
        varoitaKerran(polku,
                      "rakennuksen kuva " + polku + " puuttuu tai ei ole luettava bittikartta");
    };
    int taso = t.*laji.taso;
    if (taso >= 0 && taso <= 2) lataa(laji.tasokuva[static_cast<std::size_t>(taso)]);
    int laskuri = t.*laji.laskuri;
    if ((laskuri == 1 || laskuri == 2) &&
        !laji.laskurikuva[static_cast<std::size_t>(laskuri)].empty())
      lataa(laji.laskurikuva[static_cast<std::size_t>(laskuri)]);
  }
}

}  // namespace markka
