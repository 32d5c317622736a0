#pragma once
// The game's fixed tables: one row per entry with all of its columns together. The
// rows are laid out by hand, as many columns to a line as fit: clang-format would put
// each column of a row on a line of its own, so the tables stand between its off and
// on comments.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "game/pelitila.h"

namespace markka {

using Kenttä = Pelikokonaisluku Pelitila::*;
using Tekstikenttä = std::string Pelitila::*;

// ---------------------------------------------------------------- cities

struct Kysyntäarvonta {
  int koko;
  int pohja;
};

// Money that a city gives, each month, to a merchant whose reputation there is above
// the limit; a city with an amount of 0 gives none.
struct Rahabonus {
  int raja;
  int määrä;
  std::string_view viesti;    // the message box, titled "Kaupunki rakastaa sinua"
  std::string_view merkintä;  // the log entry, before its terminator
};

struct Kaupunkitieto {
  std::string_view nimi;
  std::string_view sija, tarve, etarve;
  std::string_view maine51_75;            // band text for 51..75 on the city button
  int lahjajakaja;                        // gift amount per reputation point
  int kauppahinta;                        // shop founding cost
  int myyntijakaja;                       // reputation divisor of the demand draws
  std::array<Kysyntäarvonta, 3> kysyntä;  // D1, D2, D3
  int ravintolakerroin;
  int majataloMaine;  // each normal month with a developed inn
  int vuosiPalkinto;  // year-end gift paid (the refusal takes as much)
  Rahabonus bonus;
};

// clang-format off
inline constexpr std::array<Kaupunkitieto, 2> kaupunkitiedot{{
    {"Hammer Field", "Joen ja metsän välissä", "Työkaluja, aseita", "Ruokaa, vettä",
     "Olet hienoille herroille.", 200, 12000, 5, {{{15, 5}, {10, 3}, {5, 1}}}, 2, 2, 10,
     {95, 200, "Kaupunki Hammer Field rakastaa sinua niin paljon että he antavat sinulle 200.",
      "Hammer Fieldin johto antaa sinulle 200 koska kaikki siellä rakastavat sinua."}},
    {"North Back Woods", "Metsien takana pohjoisessa", "Ruokaa, vettä", "Työkaluja",
     "Olet korkeille herroille.", 150, 8000, 10, {{{10, 5}, {5, 3}, {3, 1}}}, 1, 1, 5,
     {0, 0, "", ""}},
}};
// clang-format on

inline constexpr int D1 = 0, D2 = 1, D3 = 2;

// ---------------------------------------------------------------- buildings

struct Rakennuslaji {
  std::string_view välilehti;  // tab caption
  Kenttä taso;
  Kenttä laskuri;
  int perustamishinta;
  int kehityshinta;
  std::array<int, 3> ylläpito;                  // per month at level 0, 1, 2
  int kuva;                                     // index of its picture control Image1
  std::string_view kansio;                      // folder under "rakennus kuvat"
  std::array<std::string_view, 3> tasokuva;     // file for level 0, 1, 2
  std::array<std::string_view, 3> laskurikuva;  // file for counter 1, 2 (index 0 unused)
  std::string_view nimiKysymyksessä;            // "kasvimaan" in "haluat perustaa kasvimaan?"
  std::string_view nimiKiellossa;               // "Kasvimaallesi"
  std::string_view kehitysviesti;               // empty for the garden
  // info text: header, two product lines and three cost lines
  std::string_view otsikko, tuote1, tuote2, perustus, kehitys, ylläpitoteksti;
};

inline constexpr std::string_view eiRakennusta = "ei rakennusta.bmp";

// clang-format off
inline constexpr std::array<Rakennuslaji, 5> rakennuslajit{{
    {"Kasvimaa", &Pelitila::kasvimaa, &Pelitila::kasvimaarak, 2500, 1500, {0, 400, 400}, 5,
     "kasvimaa", {eiRakennusta, "kasvimaa valmis1.bmp", "kasvimaa valmis2.bmp"},
     {"", "kasvimaa kesken1.bmp", "kasvimaa kesken2.bmp"}, "kasvimaan", "Kasvimaallesi", "",
     "Kasvimaa:", "Voit saada Vihanneksia ja Perunoita.",
     "Jos kehität kasvimaata saat myös Leipää ja Laatuleipää.", "Kasvimaa alotus: 2500.",
     "Kasvimaan kehitys: 1500.", "Ylläpito: 400/kk."},
    {"Puupaja", &Pelitila::puupaja, &Pelitila::puupajarak, 2000, 3000, {0, 500, 500}, 1,
     "puupaja", {eiRakennusta, "puupaja valmis1.bmp", "puupaja valmis2.bmp"},
     {"", "puupaja kesken1.bmp", "puupaja kesken2.bmp"}, "puupajan", "Puupajallesi",
     "Puupajasi kehitys on valmis.", "Puupaja:", "Puupajasta saa Jousen ja Nuolen.",
     "Kehittämisestä saa Keihään ja Laatujousen sekä jos on Rautaseppä saa myös Kirveet.",
     "Puupaja alotus: 2000.", "Puupaja kehitys: 3000.", "Ylläpito: 500/kk."},
    {"Majatalo", &Pelitila::majatalo, &Pelitila::majatalorak, 3000, 2500, {0, 300, 300}, 2,
     "majatalo", {eiRakennusta, "majatalo valmis1.bmp", "majatalo valmis1.bmp"},
     {"", "majatalo kesken1.bmp", "majatalo kesken2.bmp"}, "majatalon", "Majatalollesi",
     "Majatalosi kehitys on valmis.", "Majatalo:",
     "Majatalosta saa mehun. Sekä jos on Karja Farmi niin saa Laatulihan.",
     "Kehittämällä Majataloa ihmiset varmistuvat ettei sinun lihassasi ei olisi tauteja ja "
     "maineesi nousee.",
     "Majatalo alotus: 3000.", "Majatalo kehitys: 2500.", "Ylläpito: 300/kk."},
    {"Karjafarmi", &Pelitila::karjafarmi, &Pelitila::karjafarmirak, 4000, 2000, {0, 600, 300}, 3,
     "karjafarmi", {eiRakennusta, "karjafarmi valmis1.bmp", "karjafarmi valmis1.bmp"},
     {"", "karjafarmi kesken1.bmp", ""}, "karjafarmin", "Karjafarmillesi",
     "Karjafarmisi kehitys on valmis.", "Karja Farmi:",
     "Karja Farmista saa Maidon. Sekä jos on Majatalo niin saa Laatulihan.",
     "Kun kehität Karja Farmia ylläpidon hinta laskee puoleen.", "Karja Farmi alotus: 4000.",
     "Karja Farmi kehitys: 2000.", "Ylläpito: 600/kk. (Kehityksen kanssa 300/kk)"},
    {"Rautaseppä", &Pelitila::rautaseppä, &Pelitila::rautaseppärak, 4500, 7000, {0, 400, 400}, 4,
     "rautaseppä", {eiRakennusta, "rautaseppä valmis1.bmp", "rautaseppä valmis3.bmp"},
     {"", "rautaseppä kesken1.bmp", "rautaseppä kesken2.bmp"}, "rautasepän pajan",
     "Rautasepän pajallesi", "Rautasepän pajasi kehitys on valmis.", "Rautaseppä:",
     "Rautaseppä tekee Sahoja.",
     "Kun annat paremmat työolosuhteet Rautasepälle hän tekee myös Miekkoja sekä Kirveitä. Tosin "
     "hän tarvitsee Puupajaa avukseen kun hän tekee Kirveitä.",
     "Rautaseppä alotus: 4500.", "Rautaseppä kehitys: 7000.", "Ylläpito: 400/kk."},
}};
// clang-format on

inline constexpr int KASVIMAA = 0, PUUPAJA = 1, MAJATALO = 2, KARJAFARMI = 3, RAUTASEPPÄ = 4;

// Construction progress at a normal month end: each row tests its counter as the
// rows above it have left it; the level is written before the counter.
struct Rakennusvaihe {
  int laji;
  int laskuriNyt;
  int uusiTaso;  // -1: the level is not written
  int uusiLaskuri;
  std::string_view viesti;  // empty: no message
};

// clang-format off
inline constexpr std::array<Rakennusvaihe, 9> rakennusvaiheet{{
    {KASVIMAA, 2, 2, 0, "Kasvimaasi kehitys on valmis."},
    {KASVIMAA, 1, 1, 0, "Kasvimaasi on valmis."},
    {PUUPAJA, 2, 1, 0, "Puupajasi on valmis."},
    {PUUPAJA, 1, -1, 2, ""},
    {MAJATALO, 2, 1, 0, "Majatalosi on valmis."},
    {MAJATALO, 1, -1, 2, ""},
    {KARJAFARMI, 1, 1, 0, "Karjafarmisi on valmis."},
    {RAUTASEPPÄ, 2, 1, 0, "Rautasepän pajasi on valmis."},
    {RAUTASEPPÄ, 1, -1, 2, ""},
}};
// clang-format on

// ---------------------------------------------------------------- restaurants

struct Ravintolalaji {
  std::string_view nimi;
  int perustamishinta;
  std::string_view kehoterivi;  // line of the kind prompt
  int ylläpito;
  int tuloAsiakkaalta;
  int maineaskel;
};

// clang-format off
inline constexpr std::array<Ravintolalaji, 6> ravintolalajit{{
    {"Ei ole", 0, "", 0, 0, -2},
    {"Pubi", 2000, "1 - Pubi. Maksaa 2000 alotus, 100 ylläpito.", 100, 10, -3},
    {"Huono ravintola", 4000, "2 - Huono ravintola. Maksaa 4000 alotus, 300 ylläpito.", 300, 10,
     -1},
    {"Hieno ravintola", 6000, "3 - Hieno ravintola. Maksaa 6000 alotus, 400 ylläpito.", 400, 15,
     1},
    {"Huono hotelli", 10000, "4 - Huono hotelli. Maksaa 10000 alotus, 500 ylläpito.", 500, 18,
     3},
    {"Hieno hotelli", 15000, "5 - Hieno hotelli. Maksaa 15000 alotus, 600 ylläpito.", 600, 20, 4},
}};
// clang-format on

// The kind of a value of `ravin`, or none for a value that no kind has.
inline constexpr const Ravintolalaji* ravintolalaji(int arvo) {
  return arvo >= 0 && arvo < static_cast<int>(ravintolalajit.size())
             ? &ravintolalajit[static_cast<std::size_t>(arvo)]
             : nullptr;
}

// ---------------------------------------------------------------- goods

// A need of one building: "built" is a level other than 0, "developed" a level
// other than 0 and 1. A need with laji -1 is always met.
struct Tarve {
  int laji = -1;
  int vähintään = 1;  // 1 built, 2 developed
};

struct Tavaralaji {
  int rivi;                     // fixed row of the goods list
  std::string_view paikkanimi;  // the text a goods slot holds
  Kenttä hinta;                 // current price
  Tekstikenttä hint;            // base-price text
  std::string_view tiedosto;    // price-file stem under data/hinnat
  int suunnitteluhinta;
  std::array<Tarve, 2> merkki;  // the "(S)" mark of the goods list
  std::array<Tarve, 2> osto;    // what the buy button asks for
  std::string_view ostokielto;  // refusal text of the buy button
  std::array<int, 2> kysyntä;   // the demand draw per city: D1, D2 or D3
};

inline constexpr Tarve rakennettu(int laji) { return {laji, 1}; }
inline constexpr Tarve kehitetty(int laji) { return {laji, 2}; }

// clang-format off
inline constexpr std::array<Tavaralaji, 16> tavaralajit{{
    {2, "Vettä", &Pelitila::vesihinta, &Pelitila::vesihint, "vesi", 3, {}, {}, "", {D3, D1}},
    {3, "Mehua", &Pelitila::mehuhinta, &Pelitila::mehuhint, "mehu", 20,
     {rakennettu(MAJATALO)}, {rakennettu(MAJATALO)}, "Tarvitset majatalon saadaksesi mehua.",
     {D3, D1}},
    {4, "Maitoa", &Pelitila::maitohinta, &Pelitila::maitohint, "maito", 15,
     {rakennettu(KARJAFARMI)}, {rakennettu(KARJAFARMI)},
     "Tarvitset karjafarmin saadaksesi maitoa.", {D3, D1}},
    {5, "Leipää", &Pelitila::leipähinta, &Pelitila::leipähint, "leipä", 34,
     {kehitetty(KASVIMAA)}, {kehitetty(KASVIMAA)},
     "Tarvitset kehitetyn kasvimaan saadaksesi leipää.", {D3, D1}},
    {6, "Laatuleipää", &Pelitila::laatuleipähinta, &Pelitila::laatuleipähint, "laatuleipä", 62,
     {kehitetty(KASVIMAA)}, {kehitetty(KASVIMAA)},
     "Tarvitset kehitetyn kasvimaan saadaksesi laatuleipää.", {D3, D1}},
    {7, "Lihaa", &Pelitila::lihaahinta, &Pelitila::lihaahint, "liha", 65, {}, {}, "", {D3, D1}},
    {8, "Laatulihaa", &Pelitila::laatulihahinta, &Pelitila::laatulihahint, "laatuliha", 99,
     {rakennettu(MAJATALO), rakennettu(KARJAFARMI)},
     {rakennettu(KARJAFARMI), rakennettu(MAJATALO)},
     "Tarvitset karjafarmin ja majatalon saadaksesi laatulihaa.", {D3, D1}},
    {9, "Perunoita", &Pelitila::perunoitahinta, &Pelitila::perunoitahint, "peruna", 48,
     {rakennettu(KASVIMAA)}, {rakennettu(KASVIMAA)},
     "Tarvitset kasvimaan saadaksesi perunoita.", {D3, D1}},
    {10, "Vihanneksia", &Pelitila::vihanneksiahinta, &Pelitila::vihanneksiahint, "vihannes", 67,
     {rakennettu(KASVIMAA)}, {rakennettu(KASVIMAA)},
     "Tarvitset kasvimaan saadaksesi vihanneksia.", {D3, D1}},
    // The mark asks for a developed wood workshop, the buy button for a built one.
    {12, "Kirveitä", &Pelitila::kirveitähinta, &Pelitila::kirveitähint, "kirves", 650,
     {kehitetty(PUUPAJA), kehitetty(RAUTASEPPÄ)}, {rakennettu(PUUPAJA), kehitetty(RAUTASEPPÄ)},
     "Tarvitset puupajan ja kehitetyn rautasepän pajan saadaksesi kirveitä.", {D1, D3}},
    {13, "Sahoja", &Pelitila::sahojahinta, &Pelitila::sahojahint, "saha", 490,
     {rakennettu(RAUTASEPPÄ)}, {rakennettu(RAUTASEPPÄ)},
     "Tarvitset rautasepän pajan saadaksesi sahoja.", {D1, D3}},
    {14, "Miekkoja", &Pelitila::miekkahinta, &Pelitila::miekkahint, "miekka", 890,
     {kehitetty(RAUTASEPPÄ)}, {kehitetty(RAUTASEPPÄ)},
     "Tarvitset kehitetyn rautasepän pajan saadaksesi miekkoja.", {D1, D3}},
    {15, "Keihäitä", &Pelitila::keihäitähinta, &Pelitila::keihäitähint, "keihäs", 555,
     {kehitetty(PUUPAJA)}, {kehitetty(PUUPAJA)},
     "Tarvitset kehitetyn puupajan saadaksesi keihäitä.", {D1, D2}},
    {16, "Jousia", &Pelitila::jousiahinta, &Pelitila::jousiahint, "jousi", 590,
     {rakennettu(PUUPAJA)}, {rakennettu(PUUPAJA)}, "Tarvitset puupajan saadaksesi jousia.",
     {D1, D2}},
    {17, "Laatujousia", &Pelitila::laatujousiahinta, &Pelitila::laatujousiahint, "laatujousi",
     720, {kehitetty(PUUPAJA)}, {kehitetty(PUUPAJA)},
     "Tarvitset kehitetyn puupajan saadaksesi laatujousia.", {D1, D2}},
    {18, "Nuolia", &Pelitila::nuoliahinta, &Pelitila::nuoliahint, "nuoli", 85,
     {rakennettu(PUUPAJA)}, {rakennettu(PUUPAJA)}, "Tarvitset puupajan saadaksesi nuolia.",
     {D1, D2}},
}};
// clang-format on

inline constexpr int VESI = 0, MEHU = 1, MAITO = 2, LEIPÄ = 3, LAATULEIPÄ = 4, LIHA = 5,
                     LAATULIHA = 6, PERUNA = 7, VIHANNES = 8, KIRVES = 9, SAHA = 10, MIEKKA = 11,
                     KEIHÄS = 12, JOUSI = 13, LAATUJOUSI = 14, NUOLI = 15;

// ---------------------------------------------------------------- event of the month

// The goods whose prices an event changes, as many as its row lists: the number is
// counted from the list, so it cannot disagree with it.
class Tapahtumantavarat {
 public:
  constexpr Tapahtumantavarat(std::initializer_list<int> tavarat) {
    for (int tavara : tavarat) tavarat_[määrä_++] = tavara;
  }
  constexpr const int* begin() const { return tavarat_.data(); }
  constexpr const int* end() const { return tavarat_.data() + määrä_; }
  constexpr bool empty() const { return määrä_ == 0; }

 private:
  std::array<int, tavaralajit.size()> tavarat_{};
  std::size_t määrä_ = 0;
};

struct Tapahtumalaji {
  int pienin, suurin;  // range of the roll 1..20
  std::string_view teksti;
  double kerroin;  // 0: a quiet month
  bool kerro;      // multiply, else divide
  Tapahtumantavarat tavarat;
};

inline constexpr Tapahtumantavarat kaikkiHintaTavarat{VESI,   MEHU,       MAITO,  LIHA, LAATULIHA,
                                                      PERUNA, VIHANNES,   KIRVES, SAHA, KEIHÄS,
                                                      JOUSI,  LAATUJOUSI, NUOLI};

// clang-format off
inline constexpr std::array<Tapahtumalaji, 8> tapahtumalajit{{
    {1, 2,
     "Taikuri tuli kaupuunkiin Hammer Field. Hän näytti pari taikaa ja selitti mitkä ainekset "
     "niihin tarvitaan ja siksi kyseisten ainesten hinta on noussut.\r\n\r\nKyseiset ainekset "
     "ovat:\r\n\r\nVesi\r\nMaito\r\nPeruna\r\nVihannes",
     1.2, true, {VESI, MAITO, PERUNA, VIHANNES}},
    {3, 4,
     "Jousiammunnat järjestetään North Back Woodsissa kunkun kunniaksi.\r\nKaupunkilaiset ovat "
     "innoissaan ja tahtovat itsekkin jouset joka johtaa jousten hintojen nousuun.",
     1.2, true, {NUOLI, LAATUJOUSI, JOUSI}},
    {5, 6,
     "Uusissa tutkimuksissa on havaittu että c-vitamiini on tärkeä ja sitähän on mehussa joten "
     "mehun hinta on nousussa",
     1.3, true, {MEHU}},
    {7, 8,
     "Erakko tuli kaupunkiin Hammer Field ja kertoi että sota on luultavasti alkamassa.\r\n"
     "Kaupunkilaiset haluavat nyt suojata itseään ostamalla keihäitä.\r\nKeihäitten hinta on "
     "noussut kovasti.",
     1.4, true, {KEIHÄS}},
    {9, 10,
     "Naapurimaamme Sun Rice:n kaupunki Pegasus on ollut johtava työkalujen tuottaja.\r\n"
     "Kaupunkiin hyökkäsi eilen iso lauma susia joten työkalujen hinta on rajussa nousussa.",
     1.5, true, {KIRVES, SAHA}},
    {11, 11,
     "KATASTROFI!!! KILLERI-BAKTEERI KAUPUNGISSA! Todella suuri epidemia on tullut ja todella "
     "monet kuolevat joka johtaa hintojen romahdukseen. Jokainen asia maksaa nyt 2x vähemmän.",
     1.5, false, kaikkiHintaTavarat},
    {12, 13, "Pienehko epidemia kaupungissa. Pari kuolee ja hinnat laskevat hiukan.", 1.2, false,
     kaikkiHintaTavarat},
    {14, 20, "Tällä kuukaudella ei tapahtunut mitään erikoista.", 0.0, false, {}},
}};
// clang-format on

// Month headers of the event log for kuukausi 1..12 (index 0 is January).
inline constexpr std::array<std::string_view, 12> kuukaudennimet{
    "TAMMIKUU: ", "HELMIKUU: ", "MAALISKUU: ", "HUHTIKUU: ", "TOUKOKUU: ",  "KESÄKUU: ",
    "HEINÄKUU: ", "ELOKUU: ",   "SYYSKUU: ",   "LOKALUU: ",  "MARRASKUU: ", "JOULUKUU: "};

// ---------------------------------------------------------------- reputation bands

struct Mainetaso {
  int napinPienin, napinSuurin;    // range shown by a city button
  int lahjanPienin, lahjanSuurin;  // range shown after a gift
  std::string_view teksti;         // empty: the city's own text for 51..75
  std::string_view lahjanTeksti;   // after a gift, where it differs
};

// clang-format off
inline constexpr std::array<Mainetaso, 9> mainetasot{{
    {0, 0, 0, 0, "Sinua ei tunneta.", ""},
    {1, 25, 1, 25, "Olet tervetullut.", ""},
    {26, 50, 26, 50, "Olet jo lähes IN.", ""},
    {51, 75, 51, 75, "", "Olet korkeille herroille."},
    {76, 100, 76, 150, "Kaikki RAKASTAVAT sinua!!", ""},
    {-25, -1, -25, -1, "Et ole kovin tykätty...", ""},
    {-50, -26, -50, -26, "Negatiivisuutta...", ""},
    {-75, -51, -75, -51, "Vain AP:t käyvät luonasi.", ""},
    {-100, -76, -150, -76, "Olet kaikista vihatuin!!", ""},
}};
// clang-format on

}  // namespace markka
