/*
 * Checks the city tab: the lines a city button writes, gifts to a city, requests for money, and
 * the actions tried with no city selected. A city button copies the reputation into text at the
 * moment of the click, so tests set the reputation first and select the city afterwards. The
 * number in kautunnettu and the text in tila().maine are separate, and several checks rest on one
 * changing while the other stays. Boxes are compared through näkyi, and typed amounts are queued
 * in alusta.syötteet before the click.
 */
#include <gtest/gtest.h>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

// Builds a label, a gap and a value. The gaps used here bring every value to the same column:
// "Nimi:" is 5 characters plus 16 spaces, "Ei tarvita:" 11 plus 10, both 21. The gap must not be
// negative, as the cast would turn it into a huge length.
std::string rivi(const std::string& etuliite, int tyhjiä, const std::string& arvo) {
  return etuliite + std::string(static_cast<std::size_t>(tyhjiä), ' ') + arvo;
}
std::string maineRivi(const std::string& teksti) { return rivi("Maine:", 15, teksti); }
// A gift writes the same field as the city button, tila().maine, but with the label "Maineesi:";
// three spaces fewer keep the column.
std::string lahjaRivi(const std::string& teksti) { return rivi("Maineesi:", 12, teksti); }

}  // namespace

class Kaupungit : public AloitettuPeli {
 protected:
  // Index 0 is Hammer Field and any other value selects North Back Woods.
  void valitse(int kaupunki) { kaupunki == 0 ? peli.command1Click() : peli.command2Click(); }
  void maine(int kaupunki, int arvo) {
    // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs on.
    ASSERT_TRUE(tila().kautunnettu[static_cast<std::size_t>(kaupunki)].aseta(arvo));
  }
};

TEST_F(Kaupungit, CityButtonsWriteTheSixLinesOfTheirCity) {
  struct Case {
    int kaupunki, ravintola;
    std::array<std::string, 6> rivit;
  } cases[] = {
      // clang-format off
      {0, 1, {rivi("Nimi:", 16, "Hammer Field"), rivi("Sijainti:", 12, "Joen ja metsän välissä"),
              rivi("Tarvitaan:", 11, "Työkaluja, aseita"), rivi("Ei tarvita:", 10, "Ruokaa, vettä"),
              maineRivi("Olet hienoille herroille."), rivi("Ravintola:", 11, "Pubi")}},
      {1, 0, {rivi("Nimi:", 16, "North Back Woods"),
              rivi("Sijainti:", 12, "Metsien takana pohjoisessa"),
              rivi("Tarvitaan:", 11, "Ruokaa, vettä"), rivi("Ei tarvita:", 10, "Työkaluja"),
              maineRivi("Olet korkeille herroille."), rivi("Ravintola:", 11, "Ei ole")}},
      // clang-format on
  };
  for (const auto& c : cases) {
    // Both cities get the same 60, yet the expected texts differ: this band reads "hienoille" in
    // Hammer Field and "korkeille" in North Back Woods.
    maine(c.kaupunki, 60);
    ASSERT_TRUE(tila().ravin[static_cast<std::size_t>(c.kaupunki)].aseta(c.ravintola));
    valitse(c.kaupunki);
    const auto& s = tila();
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array<std::string, 6>{s.nimi, s.sija, s.tarve, s.etarve, s.maine, s.ravintola}),
              c.rivit);
  }
  EXPECT_TRUE(näkyi({}));
}

TEST_F(Kaupungit, CityButtonShowsTheBandOfTheReputation) {
  // The rows sit on both sides of the band edges: 25 still belongs to the lower band and 26 to the
  // next, and the negative side mirrors this at -25 and -26. Zero has a text of its own, and
  // beyond 100 or -100 the text is empty.
  struct Case {
    int kaupunki, maine;
    const char* teksti;
  } cases[] = {
      // clang-format off
      {0, 0, "Sinua ei tunneta."},          {0, 1, "Olet tervetullut."},
      {0, 25, "Olet tervetullut."},         {0, 26, "Olet jo lähes IN."},
      {0, 50, "Olet jo lähes IN."},         {0, 51, "Olet hienoille herroille."},
      {1, 75, "Olet korkeille herroille."}, {1, 76, "Kaikki RAKASTAVAT sinua!!"},
      {0, 100, "Kaikki RAKASTAVAT sinua!!"}, {0, 101, ""},
      {0, -1, "Et ole kovin tykätty..."},   {1, -25, "Et ole kovin tykätty..."},
      {0, -26, "Negatiivisuutta..."},       {1, -50, "Negatiivisuutta..."},
      {0, -51, "Vain AP:t käyvät luonasi."}, {1, -75, "Vain AP:t käyvät luonasi."},
      {0, -76, "Olet kaikista vihatuin!!"}, {1, -100, "Olet kaikista vihatuin!!"},
      {1, -101, ""},                        {0, 1000, ""},
      // clang-format on
  };
  for (auto c : cases) {
    maine(c.kaupunki, c.maine);
    valitse(c.kaupunki);
    EXPECT_EQ(tila().maine, maineRivi(c.teksti)) << c.kaupunki << " " << c.maine;
  }
}

// In Hammer Field 1000 buys 5 points, in North Back Woods 7. The sum of old reputation and gift is
// what gets rounded, halves going to the even number: 0 + 0,5 gives 0, but 1 + 0,5 gives 2. The
// bands of the gift's text reach further than the button's, since 150 still has a text and 151 has
// none.
TEST_F(Kaupungit, GiftMovesMoneyIntoReputation) {
  // `maine` "old" means the line the city button wrote stays.
  struct Case {
    int kaupunki, maine;
    const char* rahaa;
    const char* syöte;
    const char* rahaaJälkeen;
    int maineJälkeen;
    const char* maineteksti;  // nullptr: the line is not rewritten
    bool rahanPuute;
  } cases[] = {
      {0, 0, "15000", "1000", "14000", 5, "Olet tervetullut.", false},
      {1, 0, "15000", "1000", "14000", 7, "Olet tervetullut.", false},
      {0, 0, "15000", "100", "14900", 0, "Sinua ei tunneta.", false},  // 0,5 goes to 0
      {0, 1, "15000", "100", "14900", 2, "Olet tervetullut.", false},  // 1,5 goes to 2
      {0, 0, "15000", "5000", "10000", 25, "Olet tervetullut.", false},
      {0, 0, "5000", "5000", "0", 25, "Olet tervetullut.", false},
      {1, 0, "100,5", "100,5", "0", 1, "Olet tervetullut.", false},
      {0, 0, "5000", "5001", "5000", 0, nullptr, true},
      {0, 0, "15000", "0", "15000", 0, "Sinua ei tunneta.", false},
      {0, 50, "15000", "1000", "14000", 55, "Olet korkeille herroille.", false},
      {0, 145, "15000", "1000", "14000", 150, "Kaikki RAKASTAVAT sinua!!", false},
      {0, 146, "15000", "1000", "14000", 151, "", false},
      {0, -155, "15000", "1000", "14000", -150, "Olet kaikista vihatuin!!", false},
      // Not a number, or negative: the gift ends silently.
      {0, 0, "15000", "-1000", "15000", 0, nullptr, false},
      {0, 0, "15000", "-10000000", "15000", 0, nullptr, false},
      {0, 0, "15000", "", "15000", 0, nullptr, false},
      {0, 0, "15000", "rahaa", "15000", 0, nullptr, false},
      {0, 0, "15000", "1e3", "15000", 0, nullptr, false},
      // The new reputation cannot be stored: nothing at all changes.
      {0, 995, "15000", "2000", "15000", 995, nullptr, false},
      {1, 0, "99999999", "99999999", "99999999", 0, nullptr, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.syöte) + " from " + c.rahaa);
    maine(c.kaupunki, c.maine);
    // The other city starts at 0, so the check after the gift shows that it gained nothing.
    maine(1 - c.kaupunki, 0);
    valitse(c.kaupunki);
    // Saved after the city button has written its line; a refused gift must leave exactly this
    // text.
    const std::string vanhaMaine = tila().maine;
    tila().rahaa = c.rahaa;
    alusta.syötteet = {c.syöte};
    peli.command4Click();

    std::vector<std::string> laatikot{
        "Rahaa kaupungille!: Paljonko haluat antaa kaupungille?\rAnna määrä pelkin numeroin. "
        "[1000] → " +
        syötetty(c.syöte)};
    // Only an amount above the wallet gives a second box. The other refusals show the prompt
    // alone, and so does a gift that succeeds.
    if (c.rahanPuute) laatikot.push_back("Rahan puute: Sinulla ei ole tarpeeksi rahaa.");
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().rahaa, c.rahaaJälkeen);
    EXPECT_EQ(tila().kautunnettu[static_cast<std::size_t>(c.kaupunki)], c.maineJälkeen);
    EXPECT_EQ(tila().kautunnettu[static_cast<std::size_t>(1 - c.kaupunki)], 0);
    EXPECT_EQ(tila().maine, c.maineteksti ? lahjaRivi(c.maineteksti) : vanhaMaine);
  }
}

TEST_F(Kaupungit, WithoutACityTheActionsOfTheTabChangeNothing) {
  struct Case {
    const char* nimi;
    // A pointer to member function lets one loop press four different buttons.
    void (Peli::*nappi)();
    bool huomautus;  // the gift alone ends without a box
  } cases[] = {{"gift", &Peli::command4Click, false},
               {"request", &Peli::command5Click, true},
               {"shop", &Peli::command3Click, true},
               {"restaurant", &Peli::command12Click, true}};
  // Nothing is reset between the rows: if a click changed anything, the checks of that row or a
  // later one would fail against the starting values.
  for (auto c : cases) {
    SCOPED_TRACE(c.nimi);
    (peli.*c.nappi)();
    std::vector<std::string> laatikot;
    if (c.huomautus) laatikot.push_back("Höpsö!: Et ole valinnut kaupunkia!!");
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().rahaa, "15000");
    EXPECT_EQ(tila().kaupat, "0");
    EXPECT_EQ(tila().kauppapaikat[0].kaukaunim, "Ei oo");
    const auto& s = tila();
    EXPECT_EQ((std::array<int, 4>{s.kautunnettu[0], s.kautunnettu[1], s.ravin[0], s.ravin[1]}),
              (std::array<int, 4>{0, 0, 0, 0}));
    // Only the bare label stands here, because no city button has been pressed yet.
    EXPECT_EQ(tila().maine, "Maine:");
    EXPECT_EQ(tila().ravintola, "Ravintola:");
  }
}

TEST_F(Kaupungit, RequestGrantsOnlyToAWellKnownPlayer) {
  peli.command2Click();
  // At reputation 0 the city refuses; the second half shows that 1 is already enough.
  peli.command5Click();
  EXPECT_TRUE(näkyi(
      {"HAISTA HEVOSEN RIPULI: Kaupunki ei anna. Heidän mielestään et ole ansainnut rahaa."}));
  EXPECT_EQ(tila().rahaa, "15000");
  EXPECT_EQ(tila().kautunnettu[1], 0);

  maine(1, 1);
  // This line was written when the reputation was 0. The request changes the number and leaves the
  // text alone, so the tab shows the old band until the city is selected again.
  const std::string vanhaMaine = tila().maine;
  std::string rahaaLaatikonAikana;
  alusta.kunLaatikko = [&](const Laatikko&) { rahaaLaatikonAikana = tila().rahaa; };
  peli.command5Click();
  EXPECT_TRUE(näkyi({"Ole hyvä: Kaupunki antaa sinulle mielellään 1000."}));
  EXPECT_EQ(rahaaLaatikonAikana, "15000");  // paid once the notice is closed
  EXPECT_EQ(tila().rahaa, "16000");
  // A granted request costs 20 points: 1 becomes -19.
  EXPECT_EQ(tila().kautunnettu[1], -19);
  EXPECT_EQ(tila().maine, vanhaMaine);
}
