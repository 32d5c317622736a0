// Prices: the sixteen price files and the goods list built from the current prices.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "numbers.h"
#include "peli.h"
#include "polut.h"
#include "teksti.h"

namespace markka {
namespace {

std::string polku(const std::string& dirri, std::initializer_list<std::string_view> osat) {
  std::string tulos = dirri;
  bool ensimmäinen = true;
  for (auto osa : osat) {
    if (!ensimmäinen) tulos += std::filesystem::path::preferred_separator;
    tulos += osa;
    ensimmäinen = false;
  }
  return tulos;
}

// A price file holds one whole number 0..32767; blanks, line breaks and a UTF-8
// byte-order mark around it are tolerated. Returns the number's text.
std::optional<std::string> luePerushinta(const std::string& tiedosto, std::string& syy) {
  std::ifstream sisään(tiedosto, std::ios::binary);
  if (!sisään) {
    syy = "puuttuu tai ei aukea";
    return std::nullopt;
  }
  std::string teksti((std::istreambuf_iterator<char>(sisään)), std::istreambuf_iterator<char>());
  if (teksti.rfind("\xEF\xBB\xBF", 0) == 0) teksti.erase(0, 3);
  auto alku = teksti.find_first_not_of(" \t\r\n");
  auto loppu = teksti.find_last_not_of(" \t\r\n");
  std::string luku = alku == std::string::npos ? "" : teksti.substr(alku, loppu - alku + 1);
  bool numeroita = !luku.empty() && luku.size() <= 5 &&
                   luku.find_first_not_of("0123456789") == std::string::npos;
  if (!numeroita || std::stoi(luku) > 32767) {
    syy = "ei ole kokonaisluku 0..32767";
    return std::nullopt;
  }
  return luku;
}

}  // namespace

std::string hintatiedosto(const std::string& dirri, const Tavaralaji& tavara) {
  return polku(dirri, {"data", "hinnat", std::string(tavara.tiedosto) + ".txt"});
}

std::string rakennuskuva(const std::string& dirri, std::string_view kansio,
                         std::string_view tiedosto) {
  if (tiedosto == eiRakennusta) return polku(dirri, {"rakennus kuvat", tiedosto});
  return polku(dirri, {"rakennus kuvat", kansio, tiedosto});
}

void Peli::hinnattiedostoista() {
  auto& t = *tila;
  // Every file is read before any current price is set.
  std::array<bool, tavaralajit.size()> luettu{};
  for (std::size_t i = 0; i < tavaralajit.size(); ++i) {
    const auto& tavara = tavaralajit[i];
    std::string tiedosto = hintatiedosto(t.dirri, tavara);
    std::string syy;
    if (auto luku = luePerushinta(tiedosto, syy)) {
      t.*tavara.hint = *luku;
      luettu[i] = true;
    } else {
      varoitaKerran(tiedosto, "hintatiedosto " + tiedosto + " " + syy +
                                  "; hinta pysyy ennallaan");
      if ((t.*tavara.hint).empty()) t.*tavara.hint = std::to_string(tavara.suunnitteluhinta);
    }
  }
  for (std::size_t i = 0; i < tavaralajit.size(); ++i) {
    if (!luettu[i]) continue;
    const auto& tavara = tavaralajit[i];
    if (auto hinta = toGameInt(t.*tavara.hint)) (void)(t.*tavara.hinta).aseta(*hinta);
  }
}

void Peli::tavarattukkuun() {
  auto& lista = tila->List1;
  auto rivi = [&](const Tavaralaji& tavara) {
    bool merkki = täyttyy(tavara.merkki[0]) && täyttyy(tavara.merkki[1]);
    return täytä(tavara.paikkanimi, 30) + numberToText((*tila).*tavara.hinta) +
           (merkki ? "    (S)" : "");
  };
  lista.rivit.fill("");
  lista.valittu = -1;
  lista.rivit[0] = täytä("Tavara:", 30) + "Hinta:";
  lista.rivit[1] = "Juotavat/Syötävät:";
  lista.rivit[11] = "Työkaluja/Aseita:";
  for (const auto& tavara : tavaralajit) lista.rivit[static_cast<std::size_t>(tavara.rivi)] = rivi(tavara);
  ++lista.muutokset;
}

}  // namespace markka
