// Prices: the sixteen price files and the goods list built from the current prices.
#include <filesystem>
#include <fstream>

#include "game/numbers.h"
#include "game/polut.h"
#include "game/sisus.h"
#include "game/teksti.h"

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

// More than any price file needs; a larger file is no price.
constexpr std::streamsize suurinHintatiedosto = 4096;

// A price file holds one whole number 0..32767 in decimal digits; blanks, line
// breaks and a UTF-8 byte-order mark around it are tolerated. Gives the digits,
// or the reason why the file gives no price.
struct Luettu {
  std::string luku;
  std::string_view syy;  // empty when the file gave its price
};

Luettu luePerushinta(const std::string& tiedosto) {
  std::error_code virhe;
  auto laji = std::filesystem::status(tiedosto, virhe).type();
  if (laji == std::filesystem::file_type::not_found) return {{}, "puuttuu"};
  if (virhe) return {{}, "ei ole luettavissa"};
  // Only a plain file: a directory, a device or a pipe could not be read or never end.
  if (laji != std::filesystem::file_type::regular) return {{}, "ei ole tavallinen tiedosto"};
  std::ifstream sisään(tiedosto, std::ios::binary);
  std::string teksti(suurinHintatiedosto + 1, '\0');
  sisään.read(teksti.data(), suurinHintatiedosto + 1);
  if (!sisään && !sisään.eof()) return {{}, "ei ole luettavissa"};
  if (sisään.gcount() > suurinHintatiedosto) return {{}, "on liian suuri"};
  teksti.resize(static_cast<std::size_t>(sisään.gcount()));
  if (teksti.starts_with("\xEF\xBB\xBF")) teksti.erase(0, 3);
  auto alku = teksti.find_first_not_of(" \t\r\n");
  auto loppu = teksti.find_last_not_of(" \t\r\n");
  std::string luku = alku == std::string::npos ? "" : teksti.substr(alku, loppu - alku + 1);
  // Digits alone: no sign, no fraction. Leading zeros do not make a number larger.
  bool numerot = !luku.empty() && luku.find_first_not_of("0123456789") == std::string::npos;
  auto arvo = numerot ? toGameInt(luku) : std::nullopt;
  if (!arvo) return {{}, "ei sisällä kokonaislukua 0..32767"};
  return {numberToText(*arvo), {}};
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

void Sisus::hinnattiedostoista() {
  auto& t = *tila;
  // Every file is read before any current price is set. A file that gives no
  // price leaves that good's prices as they were; a base price never loaded
  // takes the design price, which the price drift can read.
  std::array<bool, tavaralajit.size()> luettu{};
  for (std::size_t i = 0; i < tavaralajit.size(); ++i) {
    const auto& tavara = tavaralajit[i];
    std::string tiedosto = hintatiedosto(t.dirri, tavara);
    auto [luku, syy] = luePerushinta(tiedosto);
    if (syy.empty()) {
      t.*tavara.hint = luku;
      luettu[i] = true;
    } else {
      varoitaKerran(tiedosto, "hintatiedosto " + tiedosto + " " + std::string(syy) +
                                  "; hinta pysyy ennallaan");
      if ((t.*tavara.hint).empty()) t.*tavara.hint = numberToText(tavara.suunnitteluhinta);
    }
  }
  for (std::size_t i = 0; i < tavaralajit.size(); ++i) {
    if (!luettu[i]) continue;
    const auto& tavara = tavaralajit[i];
    if (auto hinta = toGameInt(t.*tavara.hint)) (void)(t.*tavara.hinta).aseta(*hinta);
  }
}

void Sisus::tavarattukkuun() {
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
  for (const auto& tavara : tavaralajit)
    lista.rivit[static_cast<std::size_t>(tavara.rivi)] = rivi(tavara);
  ++lista.muutokset;
}

}  // namespace markka
