// The menus "Tiedosto" and "Apua" of the main window: back to the title, money
// from the account, quitting, and the month, reputation and about boxes.
#include "game/numbers.h"
#include "game/sisus.h"

namespace markka {
namespace {

// Money from the bank account into the wallet, as much as the player asks.
void siirräRahaa(Sisus& peli) {
  auto& tili = peli.tila->rahatili;
  auto määrä = toGameInt(peli.syöte(
      "Paljonko haluat siirtää? Tililläsi on: " + numberToText(tili) + ".", "Siirtomäärä"));
  if (!määrä) return;  // Cancel, empty, no number or beyond the game's integers
  if (*määrä > tili) {
    peli.ilmoitus("Sinulla ei ole niin paljoa.", "Tili");
    return;
  }
  if (*määrä < 0) {
    peli.ilmoitus("Et voi siirtää negatiivisia määriä rahaa.", "Tili");
    return;
  }
  // The account is taken first, so money is never made when a store is refused.
  const double lompakko = peli.raha();
  if (!tili.aseta(tili - *määrä)) return;
  peli.asetaRaha(lompakko + *määrä);
}

// Line breaks here are CR alone.
std::string maineohje(const Pelitila& t) {
  return std::string(
             "On tärkeätä olla tunnettu kaupungeissa koska jos olet tunnettu ihmiset käyvät "
             "useammin luonasi.\r"
             "Olla tunnettu on kummiskin tärkeämpää olla Hammer Field:issä kun North Back "
             "Woods:issa koska Hammer Field on paljon sivistyneempää kansaa kuin North Back "
             "Woods.\r\r"
             "Suosiotasi voit nostattaa esim:\r\r"
             "- Myymällä laatutuotteita tavallisten sijaan.\r"
             "- Tukemalla kaupunkia rahallisesti.\r"
             "- Osallistumalla kaikkiin toimiin jotka kunkku järjestää.\r\r"
             "Tunnettu arvo on max 100 ja min -100\r\r"
             "Tällä hetkellä olet Hammer Field:issä:") +
         std::string(33, ' ') + numberToText(t.kautunnettu[0]) +
         "\rTällä hetkellä olet North Back Woods:issa:" + std::string(24, ' ') +
         numberToText(t.kautunnettu[1]);
}

std::string tietoja() {
  const std::string versio = versioteksti;
  return "Markkahuuma " + versio +
         "\r\r"
         "Tämä ohjelma on suomalaisten tekemä(kuten kielestä näkyy).\r\r"
         "Ohjelma on kirjoitettu C++-kielellä (C++20) Qt 6 -kirjaston päälle.\r\r"
         "Tämä versio ohjelmasta on " +
         versio +
         ". Voit kummiskin luottaa siihen että varmasti teen monta modia tähän. Kuten "
         "semmonen jossa ois oikeat suomalaiset kaupungit.\r\r"
         "Tiimi joka on tehnyt ohjelman:\r\r"
         "Ohjelmointi: Markkahuuma-tiimi\r"
         "Suunnittelu: Markkahuuma-tiimi\r"
         "Grafiikka: Markkahuuma-tiimi\r\n"
         "Piirrokset: Markkahuuma-tiimi\r\n"
         "Testaus: Markkahuuma-tiimi\r\r"
         "Kiitos että olet vaivautunut pelaamaan tätä peliä.\r\r"
         "Huom: Jos haluat nähdä kartan tästä fantasia maailmasta niin avaa tiedosto: "
         "maa_kartta.bmp";
}

}  // namespace

void Sisus::tielClick(int index) {
  if (lopetettu || !tila) return;
  switch (index) {
    case 1:  // "Alkuvalikko"
      if (!kysy("Haluatko varmasti mennä alkuvalikkoon? Silloin tämä peli loppuisi.", "Pois?"))
        return;
      // The main window stays loaded for the next start; an open purchase dialog stays open.
      näytä(Window::Form2);
      aktiivinen = Window::Form2;
      piilota(Window::Form1);
      kaikkinollaan();
      return;
    case 2:  // "Siirrä rahaa"
      siirräRahaa(*this);
      return;
    case 4:  // "Lopeta"
      if (kysy("Haluatko varmasti lopettaa ohjelman?", "Varmistus")) lopeta();
      return;
    default:  // 3 is the separator
      return;
  }
}

void Sisus::aputClick(int index) {
  if (lopetettu || !tila) return;
  switch (index) {
    case 2:  // "Kuukausi"
      ilmoitus("Kuukausi menossa: " + numberToText(tila->kuukausi), "Kuukaudet");
      return;
    case 3:  // "Tunnettu kaupungeissa"
      ilmoitus(maineohje(*tila), "Olla tunnettu kaupungissa on tärkeätä", Icon::Information);
      return;
    case 5:  // "Tietoa ohjelmasta"
      ilmoitus(tietoja(), "Markkahuuma " + std::string(versioteksti), Icon::Question);
      return;
    default:  // 1 "Apu tiedosto" does nothing, 4 is the separator
      return;
  }
}

}  // namespace markka
