/*
 * Presses the found, develop and give-up buttons of the five building kinds and checks them
 * against one table of costs and texts. A level and a counter of work under way describe each
 * building. A founding or developing press passes from the refusal during work to the question,
 * then to the wallet and only then to the change. Successful ones also rebuild the goods list and
 * load pictures, so counts of rebuilds and pictures show whether a refused press stopped early.
 * Where play would need a month turn, aseta() writes level and counter directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fake.h"
#include "game/numbers.h"

using namespace markka;
using namespace markka::testi;

namespace {

// What each kind asks, costs and says.
struct Laji {
  int laji;
  int perustus, kehitys;  // costs
  const char* perustusKysymys;
  const char* kehitysKysymys;
  const char* perustusKielto;
  const char* kehitysKielto;
  const char* kehitysviesti;  // empty: the month turn finishes the development
  int kehitysMerkki;          // list row marked once developed; -1 none
};

// The rows stand in the order of the kind constants, because the tests index this table with them,
// as in lajit[PUUPAJA]. The founding and development texts are compared letter by letter and
// differ in small words, so one cannot be derived from the other.
const Laji lajit[] = {
    // clang-format off
    {KASVIMAA, 2500, 1500, "Oletko varma että haluat perustaa kasvimaan? Se tulisi maksamaan 2500.",
     "Oletko varma että haluat perustaa kasvimaan? Se tulisi maksamaan 1500.",
     "Et voi tehdä mitää Kasvimaallesi sillä sitä rakennetaan.",
     "Et voi tehdä mitään Kasvimaallesi koska sitä rakennetaan.", "", -1},
    {PUUPAJA, 2000, 3000, "Oletko varma että haluat perustaa puupajan? Se tulisi maksamaan 2000.",
     "Oletko varma että haluat perustaa puupajan? Se tulisi maksamaan 3000.",
     "Et voi tehdä mitää Puupajallesi sillä sitä rakennetaan.",
     "Et voi tehdä mitään Puupajallesi koska sitä rakennetaan.", "Puupajasi kehitys on valmis.",
     15},
    {MAJATALO, 3000, 2500,
     "Oletko varma että haluat perustaa majatalon? Se tulisi maksamaan 3000.",
     "Oletko varma että haluat perustaa majatalon? Se tulisi maksamaan 2500.",
     "Et voi tehdä mitää Majatalollesi sillä sitä rakennetaan.",
     "Et voi tehdä mitään Majatalollesi koska sitä rakennetaan.",
     "Majatalosi kehitys on valmis.", -1},
    {KARJAFARMI, 4000, 2000,
     "Oletko varma että haluat perustaa karjafarmin? Se tulisi maksamaan 4000.",
     "Oletko varma että haluat perustaa karjafarmin? Se tulisi maksamaan 2000.",
     "Et voi tehdä mitää Karjafarmillesi sillä sitä rakennetaan.",
     "Et voi tehdä mitään Karjafarmillesi koska sitä rakennetaan.",
     "Karjafarmisi kehitys on valmis.", -1},
    {RAUTASEPPÄ, 4500, 7000,
     "Oletko varma että haluat perustaa rautasepän pajan? Se tulisi maksamaan 4500.",
     "Oletko varma että haluat perustaa rautasepän pajan? Se tulisi maksamaan 7000.",
     "Et voi tehdä mitää Rautasepän pajallesi sillä sitä rakennetaan.",
     "Et voi tehdä mitään Rautasepän pajallesi koska sitä rakennetaan.",
     "Rautasepän pajasi kehitys on valmis.", 14},
    // clang-format on
};

const char* const merkki = "    (S)";

// The boxes of the building buttons as the player sees them.
std::string perustetaanko(const char* kysymys) {
  // Covers the answer Yes only; the test of No spells its boxes out in full.
  return "Perustetaanko?: " + std::string(kysymys) + " → Kyllä";
}
std::string etVoi(const char* kielto) { return "Et voi: " + std::string(kielto); }
const std::string lopetetaanko = "Lopetus?: Lopetetaanko tilan pitäminen? → Kyllä";

void odotaNapit(const Rakennusnapit& n, bool perusta, bool kehitä, bool lopeta) {
  EXPECT_EQ(n.perusta, perusta);
  EXPECT_EQ(n.kehitä, kehitä);
  EXPECT_EQ(n.lopeta, lopeta);
}

}  // namespace

class Rakennukset : public AloitettuPeli {
 protected:
  void aseta(int laji, int taso, int laskuri) {
    // The level goes through asetaTaso() so that the buttons follow it, while the counter is
    // stored directly. The goods list is not rebuilt, so a test that needs its marks must call
    // tavarattukkuun() itself.
    ASSERT_TRUE(sisus.asetaTaso(laji, taso));
    ASSERT_TRUE((tila().*rakennuslajit[static_cast<std::size_t>(laji)].laskuri).aseta(laskuri));
  }
  int taso(int laji) { return tila().*rakennuslajit[static_cast<std::size_t>(laji)].taso; }
  int laskuri(int laji) { return tila().*rakennuslajit[static_cast<std::size_t>(laji)].laskuri; }
  // The file last loaded into the kind's picture control, written with backslashes.
  std::string kuva(int laji) {
    int kuva = rakennuslajit[static_cast<std::size_t>(laji)].kuva;
    for (auto it = alusta.kuvat.rbegin(); it != alusta.kuvat.rend(); ++it)
      if (it->first == kuva) {
        std::string polku = it->second;
        std::replace(polku.begin(), polku.end(), std::filesystem::path::preferred_separator, '\\');
        return polku;
      }
    return "<none>";
  }
  // This count keeps growing through a test, so it is useful only as a difference from a value
  // taken before the press.
  unsigned rakennettu() { return tila().List1.muutokset; }
};

TEST_F(Rakennukset, FoundingChargesTheCostAndAPressDuringConstructionIsRefusedAtOnce) {
  const char* keskenKuvat[] = {"rakennus kuvat\\kasvimaa\\kasvimaa kesken1.bmp",
                               "rakennus kuvat\\puupaja\\puupaja kesken1.bmp",
                               "rakennus kuvat\\majatalo\\majatalo kesken1.bmp",
                               "rakennus kuvat\\karjafarmi\\karjafarmi kesken1.bmp",
                               "rakennus kuvat\\rautaseppä\\rautaseppä kesken1.bmp"};
  for (const auto& l : lajit) {
    SCOPED_TRACE(l.laji);
    tila().rahaa = numberToText(l.perustus);  // a wallet equal to the cost is enough
    // Any selection will do here; the rebuild has to clear it to -1.
    tila().List1.valittu = 4;
    unsigned ennen = rakennettu();
    alusta.vastaukset = {Answer::Yes};
    peli.command9Click(l.laji);
    EXPECT_TRUE(näkyi({perustetaanko(l.perustusKysymys)}));
    EXPECT_EQ(tila().rahaa, "0");
    // Founding only starts the work: the level stays 0 and counter 1 marks the construction. The
    // buttons depend on the level, so the founding button remains enabled and a second press can
    // reach the refusal.
    EXPECT_EQ(taso(l.laji), 0);
    EXPECT_EQ(laskuri(l.laji), 1);
    odotaNapit(peli.napit()[static_cast<std::size_t>(l.laji)], true, false, false);
    EXPECT_EQ(rakennettu(), ennen + 1);
    EXPECT_EQ(tila().List1.valittu, -1);
    EXPECT_EQ(kuva(l.laji), keskenKuvat[l.laji]);

    // With plenty of money in the wallet, the refusal below can only come from the work under way.
    tila().rahaa = "99999";
    peli.command9Click(l.laji);  // no answer is scripted: a question would fail the test
    EXPECT_TRUE(näkyi({etVoi(l.perustusKielto)}));
    EXPECT_EQ(tila().rahaa, "99999");
    EXPECT_EQ(laskuri(l.laji), 1);
    EXPECT_EQ(rakennettu(), ennen + 1);
  }
}

TEST_F(Rakennukset, TheWalletPaysWhenItCoversTheCostAndIsRefusedAfterTheQuestionOtherwise) {
  // The workshop costs 2000, so "2600,5" keeps its fraction and ends at "600,5", while "1999,5" is
  // half a unit short. "40000" shows that the wallet is not bound to the 32767 of the game's
  // integers.
  struct Case {
    const char* rahaa;
    const char* jälkeen;  // nullptr: refused
  } cases[] = {{"2600,5", "600,5"}, {"2000", "0"},   {"40000", "38000"},
               {"1999,5", nullptr}, {"-5", nullptr}, {"0", nullptr}};
  for (auto c : cases) {
    SCOPED_TRACE(c.rahaa);
    // Clears the counter that a paid case leaves at 1; otherwise the next press would be refused
    // as under construction before it asked anything.
    aseta(PUUPAJA, 0, 0);
    tila().rahaa = c.rahaa;
    unsigned ennen = rakennettu();
    std::size_t kuviaEnnen = alusta.kuvat.size();
    alusta.vastaukset = {Answer::Yes};
    peli.command9Click(PUUPAJA);
    std::vector<std::string> laatikot{perustetaanko(lajit[PUUPAJA].perustusKysymys)};
    if (!c.jälkeen) laatikot.push_back("Rahan puute: Rahat ei riitä!");
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().rahaa, c.jälkeen ? c.jälkeen : c.rahaa);
    EXPECT_EQ(laskuri(PUUPAJA), c.jälkeen ? 1 : 0);
    // A paid founding does rebuild the list and load a picture, so the two checks below apply to
    // the refused cases only.
    if (c.jälkeen) continue;
    EXPECT_EQ(rakennettu(), ennen);
    EXPECT_EQ(alusta.kuvat.size(), kuviaEnnen);
  }
}

TEST_F(Rakennukset, NoToAnyQuestionChangesNothing) {
  // Each button is paired with a level that enables it, since a disabled one would return without
  // asking and the test of No would prove nothing.
  struct Case {
    int taso;
    void (Peli::*nappi)(int);
    const char* kysymys;
  } cases[] = {{0, &Peli::command9Click,
                "Perustetaanko?: Oletko varma että haluat perustaa majatalon? Se tulisi maksamaan "
                "3000. → Ei"},
               {1, &Peli::command10Click,
                "Perustetaanko?: Oletko varma että haluat perustaa majatalon? Se tulisi maksamaan "
                "2500. → Ei"},
               {1, &Peli::command11Click, "Lopetus?: Lopetetaanko tilan pitäminen? → Ei"},
               {2, &Peli::command11Click, "Lopetus?: Lopetetaanko tilan pitäminen? → Ei"}};
  for (auto c : cases) {
    SCOPED_TRACE(c.kysymys);
    aseta(MAJATALO, c.taso, 0);
    tila().rahaa = "10000";
    // A rebuild would turn this selection into -1, so it must still be 3 after the No.
    tila().List1.valittu = 3;
    // The rows and the buttons are copied, so the comparison is with their state before the press
    // and not with the live one.
    const auto rivit = tila().List1.rivit;
    unsigned ennen = rakennettu();
    std::size_t kuviaEnnen = alusta.kuvat.size();
    const Rakennusnapit napit = peli.napit()[MAJATALO];
    alusta.vastaukset = {Answer::No};
    (peli.*c.nappi)(MAJATALO);
    EXPECT_TRUE(näkyi({c.kysymys}));
    EXPECT_EQ(tila().rahaa, "10000");
    EXPECT_EQ(taso(MAJATALO), c.taso);
    EXPECT_EQ(laskuri(MAJATALO), 0);
    odotaNapit(peli.napit()[MAJATALO], napit.perusta, napit.kehitä, napit.lopeta);
    EXPECT_EQ(rakennettu(), ennen);
    EXPECT_EQ(tila().List1.rivit, rivit);
    EXPECT_EQ(tila().List1.valittu, 3);
    EXPECT_EQ(alusta.kuvat.size(), kuviaEnnen);
  }
}

TEST_F(Rakennukset, DevelopmentIsAtOnceButTheGardenOnlyStartsIt) {
  for (const auto& l : lajit) {
    SCOPED_TRACE(l.laji);
    aseta(l.laji, 1, 0);
    // One more than the cost leaves "1", which shows that exactly the development cost was taken.
    tila().rahaa = numberToText(l.kehitys + 1);
    unsigned ennen = rakennettu();
    bool viestiNähty = false;
    // The hook runs while a box is being shown, which is the only moment when the order of the
    // steps can be seen. The question passes through it too, hence the test of the title.
    alusta.kunLaatikko = [&](const Laatikko& laatikko) {
      if (laatikko.otsikko != "Rakennus valmis") return;
      viestiNähty = true;
      // The level and its buttons are set before the message; list and picture after it.
      EXPECT_EQ(taso(l.laji), 2);
      odotaNapit(peli.napit()[static_cast<std::size_t>(l.laji)], false, false, true);
      EXPECT_EQ(rakennettu(), ennen);
    };
    alusta.vastaukset = {Answer::Yes};
    peli.command10Click(l.laji);
    // The hook refers to variables of this round of the loop, so it has to be removed before they
    // go out of scope.
    alusta.kunLaatikko = nullptr;
    std::vector<std::string> laatikot{perustetaanko(l.kehitysKysymys)};
    if (*l.kehitysviesti) laatikot.push_back("Rakennus valmis: " + std::string(l.kehitysviesti));
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().rahaa, "1");
    EXPECT_EQ(rakennettu(), ennen + 1);
    // Rows 14 and 15, swords and spears, each depend on one developed building, so their mark
    // appears with this very development.
    if (l.kehitysMerkki >= 0) {
      EXPECT_TRUE(tila().List1.rivit[static_cast<std::size_t>(l.kehitysMerkki)].ends_with(merkki));
    }
    if (*l.kehitysviesti) {
      EXPECT_TRUE(viestiNähty);
      EXPECT_EQ(taso(l.laji), 2);
      EXPECT_EQ(laskuri(l.laji), 0);
      continue;
    }
    // The garden: no message, still built, its development under way and refused.
    EXPECT_EQ(taso(l.laji), 1);
    // Counter 2 marks the development under way. The level is still 1, so the develop button stays
    // enabled and the next press has to be stopped by the counter.
    EXPECT_EQ(laskuri(l.laji), 2);
    odotaNapit(peli.napit()[static_cast<std::size_t>(l.laji)], false, true, true);
    EXPECT_EQ(kuva(l.laji), "rakennus kuvat\\kasvimaa\\kasvimaa kesken2.bmp");
    EXPECT_FALSE(tila().List1.rivit[5].ends_with(merkki));  // "Leipää" waits for the month
    // Only 1 is left in the wallet, yet the box speaks of the construction: work under way is
    // checked before the question and the money.
    peli.command10Click(l.laji);
    EXPECT_TRUE(näkyi({etVoi(l.kehitysKielto)}));
    EXPECT_EQ(tila().rahaa, "1");
  }
}

TEST_F(Rakennukset, GivingUpPaysNothingKeepsTheCounterAndRemovesTheMarks) {
  for (const auto& l : lajit) {
    SCOPED_TRACE(l.laji);
    aseta(l.laji, 2, 0);
    // aseta() leaves the list alone, so it is rebuilt here to give the marks of level 2 a chance
    // to be removed.
    sisus.tavarattukkuun();
    tila().rahaa = "123,5";
    alusta.vastaukset = {Answer::Yes};
    peli.command11Click(l.laji);
    EXPECT_TRUE(näkyi({lopetetaanko}));
    EXPECT_EQ(tila().rahaa, "123,5");
    EXPECT_EQ(taso(l.laji), 0);
    odotaNapit(peli.napit()[static_cast<std::size_t>(l.laji)], true, false, false);
    EXPECT_EQ(kuva(l.laji), "rakennus kuvat\\ei rakennusta.bmp");
  }
  // Nothing stands now: only the two goods that need no building keep their mark.
  for (std::size_t rivi = 2; rivi < 19; ++rivi)
    EXPECT_EQ(tila().List1.rivit[rivi].ends_with(merkki), rivi == 2 || rivi == 7) << rivi;

  // A garden given up during its development keeps the development under way.
  aseta(KASVIMAA, 1, 2);
  alusta.vastaukset = {Answer::Yes};
  peli.command11Click(KASVIMAA);
  EXPECT_TRUE(näkyi({lopetetaanko}));
  EXPECT_EQ(taso(KASVIMAA), 0);
  // Giving up clears the level but not the counter, and the counter still selects the picture of
  // the unfinished development instead of the empty plot.
  EXPECT_EQ(laskuri(KASVIMAA), 2);
  EXPECT_EQ(kuva(KASVIMAA), "rakennus kuvat\\kasvimaa\\kasvimaa kesken2.bmp");
  odotaNapit(peli.napit()[KASVIMAA], true, false, false);
  // Level 0 has enabled founding again, so the press gets as far as the refusal, worded for
  // founding and not for development.
  peli.command9Click(KASVIMAA);
  EXPECT_TRUE(näkyi({etVoi(lajit[KASVIMAA].perustusKielto)}));
}

TEST_F(Rakennukset, FoundingAgainAfterGivingUpChargesAgain) {
  tila().rahaa = "5000";
  alusta.vastaukset = {Answer::Yes};
  peli.command9Click(PUUPAJA);
  aseta(PUUPAJA, 1, 0);  // the month turn finished it
  // One Yes is for giving up and one for founding again, in the order of the two clicks.
  alusta.vastaukset = {Answer::Yes, Answer::Yes};
  peli.command11Click(PUUPAJA);
  peli.command9Click(PUUPAJA);
  // 5000 less 2000 twice is 1000; giving the workshop up returned nothing in between.
  EXPECT_EQ(tila().rahaa, "1000");
  EXPECT_EQ(taso(PUUPAJA), 0);
  EXPECT_EQ(laskuri(PUUPAJA), 1);
  const std::string perustus = perustetaanko(lajit[PUUPAJA].perustusKysymys);
  EXPECT_TRUE(näkyi({perustus, lopetetaanko, perustus}));
}

TEST_F(Rakennukset, ADisabledButtonOrAnUnknownKindDoesNothing) {
  // Each level is paired with a button that is disabled there. The handlers are called directly,
  // past any window, so they must check the button state themselves.
  struct Case {
    int taso;
    void (Peli::*nappi)(int);
  } cases[] = {{0, &Peli::command10Click},
               {0, &Peli::command11Click},
               {1, &Peli::command9Click},
               {2, &Peli::command9Click},
               {2, &Peli::command10Click}};
  // This covers both costs of the farm, 4000 and 2000, so an unchanged wallet means that nothing
  // was charged and not that money ran short.
  tila().rahaa = "10000";
  for (auto c : cases) {
    aseta(KARJAFARMI, c.taso, 0);
    (peli.*c.nappi)(KARJAFARMI);
    EXPECT_EQ(taso(KARJAFARMI), c.taso);
    EXPECT_EQ(laskuri(KARJAFARMI), 0);
  }
  // -1 and 5 lie just outside the kinds 0 to 4, so each handler has to test the index before it
  // reads a table with it.
  for (int laji : {-1, 5})
    for (auto nappi : {&Peli::command9Click, &Peli::command10Click, &Peli::command11Click})
      (peli.*nappi)(laji);
  EXPECT_EQ(tila().rahaa, "10000");
  EXPECT_TRUE(näkyi({}));
}
