/*
 * Plays whole months through command8Click and checks wages, the bonus, the year-end question,
 * construction, message levels and the event log. Random numbers are scripted in arpa in the order
 * the turn draws them, and pelaa fails the test if the turn departs from the script. A turn
 * started with kuukausi at 11 is the year-end: it asks for a gift, sets the month back to 0 and
 * skips construction, the monthly event and the restaurants. In both kinds of turn wages and bonus
 * come first. The loops reuse one game, so each row restores the values that its checks depend on.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

const std::string hiljainen = "Tällä kuukaudella ei tapahtunut mitään erikoista.";
// This entry and the year-end entry close with 24 spaces where the wage and event entries have
// line breaks, so what follows them in the log continues on the same line.
const std::string bonusmerkintä =
    "Hammer Fieldin johto antaa sinulle 200 koska kaikki siellä rakastavat sinua." +
    std::string(24, ' ');
const std::string vuosimerkintä =
    "JOULUKUU: \r\nHammer Fieldissä oli taas jokavuotiset jousiammunnat." + std::string(24, ' ');
// Shared by the rows of the year-end test, which append the answer to it.
const std::string vuosikysymys =
    "Jokavuotiset jousiammunnat: Tänä kuukautena on taas Hammer Field:issä jokavuotiset "
    "jousiammunta kilpailut.\r"
    "Monta nuorta haluaa ryhtyä jousiampujiksi ja kunkku kysyy sinulta 1000 avustuksesi. "
    "Annatko?";
const std::string ilahtuu =
    "Kunkku ilahtuu ja suosiosi Hammer Fieldissä ja North Back Wood:issa kasvaa.";
const std::string suuttuu =
    "Kunkku suuttuu hiukan ja Hammer Field ei tykkää sinusta enää yhtä paljon ja suosiosi North "
    "Back Woods:issakin on laskenut.";
const std::string eiRiitä = "Rahat ei riitä. Kunkku suuttuu ja maineesi putoaa.";
const std::string bonus =
    "Kaupunki rakastaa sinua: Kaupunki Hammer Field rakastaa sinua niin paljon että he antavat "
    "sinulle 200.";
const std::string eiPalkkoja = "Tekee kipeää!: Palkkoihin meni: 0";

// The lines of the boxes with this title among those seen since the last look.
std::vector<std::string> otsikolla(std::vector<Laatikko> laatikot, const std::string& otsikko) {
  // Exact title matches are kept in the order they appeared. The list comes in by value, so the
  // result of otaLaatikot can be passed straight in.
  std::vector<std::string> rivit;
  for (const auto& l : laatikot)
    if (l.otsikko == otsikko) rivit.push_back(l.rivi());
  return rivit;
}

}  // namespace

// Helpers to script and play one turn. The script must be complete before pelaa, and its length
// depends on the kind of turn: a normal month needs two sales passes, an event and a customer
// count, the year-end just the sales passes.
class Kuukausi : public AloitettuPeli {
 protected:
  // The sales passes of both cities, Hammer Field's first, with their demand draws.
  void myyntiarvonnat(std::array<int, 3> hammer = {5, 3, 1}, std::array<int, 3> north = {5, 3, 1}) {
    // Hammer Field goes first because the turn sells there first; the other order would show up as
    // a deviation.
    arpa.myynti(0, hammer);
    arpa.myynti(1, north);
  }
  // A normal month: the sales draws, the event roll and the customer count.
  void kuukausiarvonnat(int tapahtuma = 14, int asiakkaat = 20) {
    // The defaults give a quiet month: event 14 logs that nothing special happened, and with no
    // restaurant the 20 customers bring no money, though their count is still drawn.
    myyntiarvonnat();
    arpa.tapahtuma(tapahtuma);
    arpa.ravintolat(asiakkaat);
  }
  void normaaliKuukausi() {
    kuukausiarvonnat();
    pelaa();
  }
  void vuodenLoppu(Answer vastaus) {
    // Month 11 makes the coming turn the year-end. No event or customer count is scripted, because
    // this turn draws neither.
    ASSERT_TRUE(tila().kuukausi.aseta(11));
    myyntiarvonnat();
    alusta.vastaukset.push_back(vastaus);
    pelaa();
  }
  void pelaa() {
    peli.command8Click();
    // An empty text means the turn drew just what was scripted, in that order.
    EXPECT_EQ(arpa.poikkeamat(), "");
  }
  // Fails the test when the value cannot be stored, instead of letting it play on with an old one.
  void aseta(Pelikokonaisluku& kenttä, int arvo) { ASSERT_TRUE(kenttä.aseta(arvo)); }
};

TEST_F(Kuukausi, WagesCountOpenShopsAndFinishedBuildings) {
  // Wages are charged before construction advances. In the row with counters {1, 2, 2, 1, 1} the
  // garden is finished during this very month, yet the wages are 0. A building that is being
  // developed keeps its wage: the garden at level 1 with counter 2 still costs 400.
  struct Case {
    const char* kuvaus;
    int kauppoja;
    std::array<int, 5> tasot, laskurit;
    int palkat;
  } cases[] = {
      {"nothing", 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
      {"five shops, every building built", 5, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 3450},
      {"developed cattle farm costs half", 5, {1, 1, 1, 2, 1}, {0, 0, 0, 0, 0}, 3150},
      {"under construction costs nothing", 0, {0, 0, 0, 0, 0}, {1, 2, 2, 1, 1}, 0},
      {"garden under development", 0, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, 400},
      {"one shop of each city", 2, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kuvaus);
    for (int i = 0; i < 5; ++i) {
      // The first kauppoja slots are filled with the cities in turn, even slots for Hammer Field
      // and odd ones for North Back Woods; the rest are made free. With 2 that is one shop of each
      // city.
      tila().kauppapaikat[i].kaukaunim = i >= c.kauppoja ? "Ei oo"
                                         : i % 2         ? "North Back Woods"
                                                         : "Hammer Field";
      ASSERT_TRUE(sisus.asetaTaso(i, c.tasot[i]));
      // The building kinds hold pointers to members, so index i reaches the counter of its own
      // kind.
      aseta(tila().*rakennuslajit[i].laskuri, c.laskurit[i]);
    }
    tila().rahaa = "15000";
    // Back to January, so that six rows in a row do not run into the year-end.
    aseta(tila().kuukausi, 0);
    // Every month moves the reputations, so they are put back to 0; above 95 in Hammer Field a
    // bonus would upset the wallet check.
    for (auto& maine : tila().kautunnettu) aseta(maine, 0);
    // Throws away the boxes seen so far, so that index 0 below is the first box of this turn.
    alusta.otaLaatikot();

    normaaliKuukausi();

    auto laatikot = alusta.otaLaatikot();
    ASSERT_FALSE(laatikot.empty());
    EXPECT_EQ(laatikot[0].rivi(), "Tekee kipeää!: Palkkoihin meni: " + std::to_string(c.palkat));
    const auto& merkinnät = tila().tapah.merkinnät();
    // Entries are stored oldest first. The month's own entry is last, and the wages were written
    // just before it.
    EXPECT_EQ(merkinnät[merkinnät.size() - 2],
              "Palkkoihin meni " + std::to_string(c.palkat) + "\r\n\r\n");
    // The shops hold no goods and there is no restaurant or bonus, so the wages are all that
    // leaves the wallet.
    EXPECT_EQ(tila().rahaa, std::to_string(15000 - c.palkat));
  }
}

TEST_F(Kuukausi, HammerFieldPaysItsBonusAboveNinetyFive) {
  // The limit is strict: 95 brings nothing and 96 brings 200. Level 1 hides routine boxes but
  // keeps this one.
  struct Case {
    int maine;
    int aset;
    bool maksetaan;
  } cases[] = {{95, 0, false}, {96, 0, true}, {96, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "reputation " << c.maine << ", level " << c.aset);
    peli.valitseAset(c.aset);
    tila().rahaa = "15000";
    aseta(tila().kuukausi, 0);
    aseta(tila().kautunnettu[0], c.maine);
    aseta(tila().kautunnettu[1], 100);  // North Back Woods gives no bonus at any reputation
    // Earlier rows have left entries in the log, so the check needs the older text to put below
    // the new entries.
    auto vanhaLoki = tila().tapah.teksti();
    alusta.otaLaatikot();

    normaaliKuukausi();

    EXPECT_EQ(otsikolla(alusta.otaLaatikot(), "Kaupunki rakastaa sinua"),
              c.maksetaan ? std::vector<std::string>{bonus} : std::vector<std::string>{});
    EXPECT_EQ(tila().rahaa, c.maksetaan ? "15200" : "15000");
    // From the top: the event entry, the bonus entry when paid, the wage entry, the older text.
    EXPECT_EQ(tila().tapah.teksti(), "TAMMIKUU: \r\n" + hiljainen + "\r\n\r\n" +
                                         (c.maksetaan ? bonusmerkintä : "") +
                                         "Palkkoihin meni 0\r\n\r\n" + vanhaLoki);
  }
}

TEST_F(Kuukausi, YearEndAsksForTheGiftAndEndsTheTurn) {
  // The gift needs more than 1000: exactly 1000 is refused, while 1000,5 and 1001 pass. The bonus
  // is paid before the question, so 801 with reputation 96 becomes 1001 and is enough, and 800
  // becomes 1000 and is not.
  struct Case {
    const char* kuvaus;
    Answer vastaus;
    const char* rahaa;
    int maine;
    // A fraction cannot be set before the turn, because the sales passes round the wallet and
    // 1000,5 would become 1000. This value is written while the question is open, after the
    // rounding.
    std::optional<const char*> kysyttäessä;  // the wallet as the question finds it
    std::string viesti, otsikko;
    const char* rahaaViestissä;  // the outcome's message comes before its money
    const char* rahaaLopuksi;
    int maine0, maine1;
  } cases[] = {
      // clang-format off
      {"No", Answer::No, "15000", 0, {}, suuttuu, "Maineesi putosi", "15000", "15000", -10, -5},
      {"exactly 1000", Answer::Yes, "1000", 0, {}, eiRiitä, "Maineesi putosi", "1000", "1000", -10,
       -5},
      {"a fraction above 1000", Answer::Yes, "15000", 0, "1000,5", ilahtuu, "Hurraa sinulle",
       "1000,5", "0,5", 10, 5},
      {"the bonus makes it 1001", Answer::Yes, "801", 96, {}, ilahtuu, "Hurraa sinulle", "1001",
       "1", 106, 5},
      {"the bonus makes it 1000", Answer::Yes, "800", 96, {}, eiRiitä, "Maineesi putosi", "1000",
       "1000", 86, -5},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kuvaus);
    tila().rahaa = c.rahaa;
    aseta(tila().kautunnettu[0], c.maine);
    aseta(tila().kautunnettu[1], 0);
    alusta.otaLaatikot();
    std::string nähtyRaha, loki;
    // Stays -1 if the outcome's box never appears, which the check for 0 then catches.
    int kuukausiViestissä = -1;
    alusta.kunLaatikko = [&](const Laatikko& l) {
      if (l.otsikko == "Jokavuotiset jousiammunnat" && c.kysyttäessä) tila().rahaa = *c.kysyttäessä;
      // The state is copied while the outcome's box is open. Reading it after the turn could not
      // show that the money moves after the message.
      if (l.otsikko == c.otsikko) {
        nähtyRaha = tila().rahaa;
        kuukausiViestissä = tila().kuukausi;
        loki = tila().tapah.merkinnät().back();
      }
    };

    vuodenLoppu(c.vastaus);

    std::vector<std::string> laatikot{eiPalkkoja};
    // The bonus box stands between the wages and the question, which is the order of the turn
    // itself.
    if (c.maine > 95) laatikot.push_back(bonus);
    laatikot.push_back(vuosikysymys + (c.vastaus == Answer::Yes ? " → Kyllä" : " → Ei"));
    laatikot.push_back(c.otsikko + ": " + c.viesti);
    EXPECT_TRUE(näkyi(laatikot));
    // The entry and the counter come before the outcome, the money after its message.
    EXPECT_EQ(loki, vuosimerkintä);
    EXPECT_EQ(kuukausiViestissä, 0);
    EXPECT_EQ(nähtyRaha, c.rahaaViestissä);
    EXPECT_EQ(tila().rahaa, c.rahaaLopuksi);
    EXPECT_EQ(tila().kautunnettu[0], c.maine0);
    EXPECT_EQ(tila().kautunnettu[1], c.maine1);
    EXPECT_EQ(tila().kuukausi, 0);
    // rfind with start 0 tests for a prefix: the newest entry must stand at the very top of the
    // log text.
    EXPECT_EQ(tila().tapah.teksti().rfind(vuosimerkintä, 0), 0u);
  }
}

// The year-end leaves the month at 0, and the normal turn after it is logged as January and moves
// the month to 1.
TEST_F(Kuukausi, NextTurnAfterTheYearEndIsJanuary) {
  vuodenLoppu(Answer::No);
  normaaliKuukausi();
  EXPECT_EQ(tila().kuukausi, 1);
  EXPECT_EQ(tila().tapah.merkinnät().back(), "TAMMIKUU: \r\n" + hiljainen + "\r\n\r\n");
}

TEST_F(Kuukausi, ConstructionsAdvanceAtNormalMonthEnds) {
  // What one month should leave behind: level, counter and the message shown, if any.
  struct Vaihe {
    int taso, laskuri;
    const char* viesti;  // empty: no message
  };
  // Counter 1 means under construction. The garden and the cattle farm are finished from it in one
  // month, while the other three pass through 2 and need two. For the garden 2 means development
  // instead, and ends at level 2. The second month of the short ones shows that a finished
  // building stays quiet.
  struct Case {
    int laji;
    int taso, laskuri;
    std::array<Vaihe, 2> kuukaudet;
  } cases[] = {
      {KASVIMAA, 0, 1, {{{1, 0, "Kasvimaasi on valmis."}, {1, 0, ""}}}},
      {KASVIMAA, 1, 2, {{{2, 0, "Kasvimaasi kehitys on valmis."}, {2, 0, ""}}}},
      // Only the counter is tested: a garden given up during its development still ends developed.
      {KASVIMAA, 0, 2, {{{2, 0, "Kasvimaasi kehitys on valmis."}, {2, 0, ""}}}},
      {PUUPAJA, 0, 1, {{{0, 2, ""}, {1, 0, "Puupajasi on valmis."}}}},
      {MAJATALO, 0, 1, {{{0, 2, ""}, {1, 0, "Majatalosi on valmis."}}}},
      {KARJAFARMI, 0, 1, {{{1, 0, "Karjafarmisi on valmis."}, {1, 0, ""}}}},
      {RAUTASEPPÄ, 0, 1, {{{0, 2, ""}, {1, 0, "Rautasepän pajasi on valmis."}}}},
  };
  // Indexed by level, with the buttons in the order perusta, kehitä, lopeta: a building that is
  // not there can only be founded, one at level 1 can be developed or given up, and one at level 2
  // can only be given up.
  const std::array<Rakennusnapit, 3> tasonNapit{
      {{true, false, false}, {false, true, true}, {false, false, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << rakennuslajit[c.laji].välilehti << " " << c.taso << "/" << c.laskuri);
    // References into the game's state, so the checks after each turn read the new values.
    auto& taso = tila().*rakennuslajit[c.laji].taso;
    auto& laskuri = tila().*rakennuslajit[c.laji].laskuri;
    ASSERT_TRUE(sisus.asetaTaso(c.laji, c.taso));
    aseta(laskuri, c.laskuri);
    aseta(tila().kuukausi, 0);
    for (const auto& vaihe : c.kuukaudet) {
      // While the message is open the level and its buttons are already in place.
      std::optional<Rakennusnapit> napitViestissä;
      int tasoViestissä = -1;
      // Set again for each month, because it captures the two variables that live for one month
      // only.
      alusta.kunLaatikko = [&](const Laatikko& l) {
        if (l.otsikko != "Rakennus valmis") return;
        napitViestissä = peli.napit()[c.laji];
        tasoViestissä = taso;
      };
      normaaliKuukausi();
      EXPECT_EQ(taso, vaihe.taso);
      EXPECT_EQ(laskuri, vaihe.laskuri);
      auto viestit = otsikolla(alusta.otaLaatikot(), "Rakennus valmis");
      // An empty text in the row means that no such box may appear at all.
      if (*vaihe.viesti) {
        EXPECT_EQ(viestit,
                  std::vector<std::string>{"Rakennus valmis: " + std::string(vaihe.viesti)});
        EXPECT_EQ(tasoViestissä, vaihe.taso);
        // The optional must hold a value before the lines below read through it; if the box never
        // came, the test stops here.
        ASSERT_TRUE(napitViestissä);
        EXPECT_EQ(napitViestissä->perusta, tasonNapit[vaihe.taso].perusta);
        EXPECT_EQ(napitViestissä->kehitä, tasonNapit[vaihe.taso].kehitä);
        EXPECT_EQ(napitViestissä->lopeta, tasonNapit[vaihe.taso].lopeta);
      } else {
        EXPECT_TRUE(viestit.empty());
      }
    }
    // Removes the building again, so that the next row starts without it.
    ASSERT_TRUE(sisus.asetaTaso(c.laji, 0));
  }
}

TEST_F(Kuukausi, YearEndTurnDoesNotCountForConstruction) {
  // The first normal month takes the counter from 1 to 2 and the second finishes the workshop. The
  // year-end before them leaves it at 1.
  aseta(tila().puupajarak, 1);
  vuodenLoppu(Answer::No);
  EXPECT_EQ(tila().puupajarak, 1);
  normaaliKuukausi();
  EXPECT_EQ(tila().puupajarak, 2);
  EXPECT_EQ(tila().puupaja, 0);
  normaaliKuukausi();
  EXPECT_EQ(tila().puupajarak, 0);
  EXPECT_EQ(tila().puupaja, 1);
}

TEST_F(Kuukausi, DevelopedInnRaisesReputationsInNormalMonthsOnly) {
  ASSERT_TRUE(sisus.asetaTaso(MAJATALO, 2));
  // From month 10 the normal turn ends at 11, so the next turn is the year-end without setting
  // anything.
  aseta(tila().kuukausi, 10);
  normaaliKuukausi();  // the inn +2 and +1, no restaurant -4 and -2
  EXPECT_EQ(tila().kautunnettu[0], -2);
  EXPECT_EQ(tila().kautunnettu[1], -1);
  // The sales draws are scripted by hand here, as vuodenLoppu would also set the month.
  myyntiarvonnat();
  alusta.vastaukset.push_back(Answer::No);
  pelaa();  // the year-end: only its own -10 and -5
  EXPECT_EQ(tila().kautunnettu[0], -12);
  EXPECT_EQ(tila().kautunnettu[1], -6);
}

TEST_F(Kuukausi, OnlyImportantMessagesHidesTheRoutineOnes) {
  const std::string tapahtuma = "Kuukauden tapahtuma: " + hiljainen;
  // Level 1 drops the boxes for wages, the finished building, upkeep and income, and keeps the
  // bonus, the event and the year-end. Hiding a box must not skip its effect, so the log, the
  // money and the building are checked as well.
  struct Case {
    int aset;
    bool vuodenLoppu;
    std::vector<std::string> laatikot;
  } cases[] = {
      // clang-format off
      {0, false,
       {eiPalkkoja, bonus, "Rakennus valmis: Kasvimaasi on valmis.", tapahtuma,
        "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 100",
        "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 200"}},
      {1, false, {bonus, tapahtuma}},
      {1, true, {bonus, vuosikysymys + " → Ei", "Maineesi putosi: " + suuttuu}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.aset << (c.vuodenLoppu ? ", year-end" : ""));
    peli.valitseAset(c.aset);
    tila().rahaa = "15000";
    // Together these settings provoke all the boxes of the list: 100 earns the bonus, counter 1
    // finishes the garden, and a pub in Hammer Field brings upkeep and customers.
    aseta(tila().kautunnettu[0], 100);
    aseta(tila().kasvimaarak, 1);
    ASSERT_TRUE(sisus.asetaTaso(KASVIMAA, 0));
    aseta(tila().ravin[0], 1);
    aseta(tila().kuukausi, 0);
    alusta.otaLaatikot();
    if (c.vuodenLoppu)
      vuodenLoppu(Answer::No);
    else
      normaaliKuukausi();
    EXPECT_TRUE(näkyi(c.laatikot));
    const auto& merkinnät = tila().tapah.merkinnät();
    std::size_t palkka = merkinnät.size() - 3;  // below the bonus and the month's own entry
    // The wages are 0 although the garden is finished this month, as they were settled before
    // that. The entry is written even when its box is hidden.
    EXPECT_EQ(merkinnät[palkka], "Palkkoihin meni 0\r\n\r\n");
    if (!c.vuodenLoppu) {
      // The same money either way: 15000 + 200 bonus - 100 upkeep + 20 customers x 10.
      EXPECT_EQ(tila().rahaa, "15300");
      EXPECT_EQ(tila().kasvimaa, 1);
    }
  }
}

TEST_F(Kuukausi, WholeMonthPlaysEveryStepInOrder) {
  auto& hammer = tila().kauppapaikat[0];
  hammer.kaukaunim = "Hammer Field";
  hammer.tavarat[0] = {"Nuolia", "10"};
  auto& north = tila().kauppapaikat[1];
  north.kaukaunim = "North Back Woods";
  north.tavarat[2] = {"Vettä", "20"};
  aseta(tila().kasvimaarak, 1);
  aseta(tila().ravin[0], 1);
  tila().rahaa = "15000";

  // Hammer Field sells arrows by its largest draw, 7, and North Back Woods sells water by its own
  // largest, 5.
  myyntiarvonnat({7, 3, 1}, {5, 3, 1});
  arpa.tapahtuma(5);    // vitamin C: juice up by 1.3
  arpa.ravintolat(25);  // customers
  pelaa();  // four routines draw, each after its own reseed: two sales passes, event, customers

  const std::string vitamiini =
      "Uusissa tutkimuksissa on havaittu että c-vitamiini on tärkeä ja sitähän on mehussa joten "
      "mehun hinta on nousussa";
  // The box order follows the turn: wages, finished building, event, upkeep, income. The sales
  // show no box of their own.
  EXPECT_TRUE(näkyi({"Tekee kipeää!: Palkkoihin meni: 500",
                     "Rakennus valmis: Kasvimaasi on valmis.", "Kuukauden tapahtuma: " + vitamiini,
                     "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 100",
                     "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 250"}));

  // Arrows sell 7 at 85 x 1,2 in Hammer Field, water 5 at 3 x 1,2 in North Back Woods;
  // then 500 wages, 100 upkeep and 250 from the pub's customers.
  EXPECT_EQ(hammer.tavarat[0].kautavmäär, "3");
  EXPECT_EQ(north.tavarat[2].kautavmäär, "15");
  // 15000 + 7 x 102 + 5 x 3,6 is 15732; less 500 and 100, plus 250, that makes 15382.
  EXPECT_EQ(tila().rahaa, "15382");
  EXPECT_EQ(tila().kuukausi, 1);
  EXPECT_EQ(tila().kasvimaa, 1);
  EXPECT_EQ(tila().mehuhinta, 24);  // 26 after the event, 2 back toward its base of 20
  // The price list must show the new price too; the price follows the name after 25 spaces.
  EXPECT_EQ(tila().List1.rivit[3], "Mehua" + std::string(25, ' ') + "24");
  EXPECT_EQ(tila().kautunnettu[0], -6);
  EXPECT_EQ(tila().kautunnettu[1], -2);
  // The welcome text of the started game stays at the bottom, below the month's two entries.
  EXPECT_EQ(tila().tapah.teksti(), "TAMMIKUU: \r\n" + vitamiini + "\r\n\r\n" +
                                       "Palkkoihin meni 500\r\n\r\n" + tervetuloteksti);
}
