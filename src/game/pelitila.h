#pragma once
// The whole state of one game, owned by the main window from its first load to
// the end of the program.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace markka {

// A 16-bit game integer with a range of its own. A store outside the range is
// refused: the old value stays and the caller is told.
class Pelikokonaisluku {
 public:
  constexpr Pelikokonaisluku(std::int16_t alku = 0, std::int16_t pienin = 0,
                             std::int16_t suurin = 32767)
      : arvo_(alku), pienin_(pienin), suurin_(suurin) {}

  [[nodiscard]] constexpr bool aseta(long arvo) {
    if (arvo < pienin_ || arvo > suurin_) return false;
    arvo_ = static_cast<std::int16_t>(arvo);
    return true;
  }
  constexpr operator int() const { return arvo_; }
  constexpr std::int16_t pienin() const { return pienin_; }
  constexpr std::int16_t suurin() const { return suurin_; }

 private:
  std::int16_t arvo_;
  std::int16_t pienin_;
  std::int16_t suurin_;
};

// The texts of a free shop slot and of an empty goods slot.
inline constexpr const char* vapaaKauppa = "Ei oo";
inline constexpr const char* tyhjäPaikka = "Ei ole";

struct Tavarapaikka {
  std::string kautavara = tyhjäPaikka;  // the good's slot name, or "Ei ole" when empty
  std::string kautavmäär = "0";         // units as decimal text
};

struct Kauppapaikka {
  std::string kaukaunim = vapaaKauppa;  // the bare city name, or "Ei oo" for a free slot
  std::string kauvanha = "0 vuotta";
  std::array<Tavarapaikka, 5> tavarat;  // goods slots 1..5
};

// The event log: each entry goes in front of the older text. Entries are kept
// one by one so that adding one never copies the whole log.
class Tapahtumaloki {
 public:
  explicit Tapahtumaloki(std::string tervetuloa) { merkinnät_.push_back(std::move(tervetuloa)); }
  void lisää(std::string merkintä) { merkinnät_.push_back(std::move(merkintä)); }
  // Oldest first: the welcome text is entry 0.
  const std::vector<std::string>& merkinnät() const { return merkinnät_; }
  // The log as the player reads it, newest entry on top.
  std::string teksti() const;

 private:
  std::vector<std::string> merkinnät_;
};

// The goods list: 19 rows at fixed indexes and the player's selected row.
struct Tavaralista {
  static constexpr int rivejä = 19;
  std::array<std::string, rivejä> rivit;
  int valittu = -1;        // -1: no row selected
  unsigned muutokset = 0;  // rises at every rebuild, so the shell redraws only then
};

inline constexpr const char* tervetuloteksti =
    "Hei ja tervetuloa Markka huuma peliin. Pelin ideana on saada rahaa. Sinun pitää perustaa "
    "kauppoja ja siellä myydä tavaraa mahd. kalliilla. Tämä on infoboxi ja tähän tulee kaikki "
    "tapahtumat.\r\n";

struct Pelitila {
  Pelitila();  // design prices come from the goods table

  std::string rahaa = "15000";
  Pelikokonaisluku rahatili{0};
  Pelikokonaisluku kuukausi{0};
  std::string kaupat = "0";
  std::array<Pelikokonaisluku, 2> kautunnettu{Pelikokonaisluku(0, -1000, 1000),
                                              Pelikokonaisluku(0, -1000, 1000)};
  std::array<Pelikokonaisluku, 2> ravin{};

  // Building levels (0 none, 1 built, 2 developed); write them only through
  // Sisus::asetaTaso, which runs the level-change rule.
  Pelikokonaisluku kasvimaa, puupaja, majatalo, karjafarmi, rautaseppä;
  Pelikokonaisluku kasvimaarak, puupajarak, majatalorak, karjafarmirak, rautaseppärak;

  // Current prices and base-price texts of the sixteen goods.
  Pelikokonaisluku vesihinta, mehuhinta, maitohinta, leipähinta, laatuleipähinta, lihaahinta,
      laatulihahinta, perunoitahinta, vihanneksiahinta, kirveitähinta, sahojahinta, miekkahinta,
      keihäitähinta, jousiahinta, laatujousiahinta, nuoliahinta;
  std::string vesihint, mehuhint, maitohint, leipähint, laatuleipähint, lihaahint, laatulihahint,
      perunoitahint, vihanneksiahint, kirveitähint, sahojahint, miekkahint, keihäitähint,
      jousiahint, laatujousiahint, nuoliahint;

  std::array<Kauppapaikka, 5> kauppapaikat;
  Tapahtumaloki tapah{tervetuloteksti};

  // The selected city's six lines on the tab "Kaupungit"; `nimi` is also the selection key.
  std::string nimi = "Nimi:";
  std::string sija = "Sijainti:";
  std::string tarve = "Tarvitaan:";
  std::string etarve = "Ei tarvita:";
  std::string maine = "Maine:";
  std::string ravintola = "Ravintola:";

  Tavaralista List1;
  std::string dirri;  // prefix of every data path; stays empty
};

struct Asetukset {
  std::string alotusraha = "15000";
  int aset = 0;  // 0 "Kaikki. (Suosittelen)", 1 "Vain tärkeät."
  bool vainTärkeät() const { return aset == 1; }
};

}  // namespace markka
