/*
 * Checks the game state by itself, then the two operations that change much of it at once, the
 * full reset and the level change. Bounded integers refuse a value outside their range and keep
 * the old one, which is why preparation steps assert the result of aseta(). The main reset test
 * fills the state with unusual values, copies it, resets and compares, so it covers the fields
 * that are kept as well as those that are cleared.
 */
#include <gtest/gtest.h>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

TEST(Pelikokonaisluku, StoresOutsideTheRangeAreRefused) {
  Pelitila t;
  struct Case {
    long arvo;
    bool tallentuu;
  } maineet[] = {{-1000, true}, {1000, true}, {1001, false}, {-1001, false}};
  for (auto c : maineet) {
    // 7 is a value no case stores, so a refusal can be told from clamping: after 1001 the field
    // must hold 7, not 1000.
    ASSERT_TRUE(t.kautunnettu[0].aseta(7));
    EXPECT_EQ(t.kautunnettu[0].aseta(c.arvo), c.tallentuu) << c.arvo;
    EXPECT_EQ(t.kautunnettu[0], c.tallentuu ? c.arvo : 7) << c.arvo;
  }
  // These two fields refuse -1 and end at 32767, unlike kautunnettu with its -1000 to 1000.
  for (auto* kenttä : {&t.vesihinta, &t.rahatili}) {
    int vanha = *kenttä;
    EXPECT_FALSE(kenttä->aseta(-1));
    EXPECT_EQ(*kenttä, vanha);
    EXPECT_TRUE(kenttä->aseta(32767));
    EXPECT_EQ(*kenttä, 32767);
    EXPECT_FALSE(kenttä->aseta(32768));
  }
}

TEST(Pelitila, StartsWithDesignPricesAndEmptySlots) {
  Pelitila t;
  EXPECT_EQ(t.vesihinta, 3);
  EXPECT_EQ(t.miekkahinta, 890);
  // vesihint is a text beside the number vesihinta: the number starts at 3, the text empty.
  EXPECT_EQ(t.vesihint, "");
  EXPECT_EQ(t.kauppapaikat[4].kaukaunim, "Ei oo");
  EXPECT_EQ(t.kauppapaikat[4].tavarat[4].kautavara, "Ei ole");
  EXPECT_EQ(t.tapah.teksti(), tervetuloteksti);
}

TEST(Tapahtumaloki, NewestEntryStandsOnTop) {
  Tapahtumaloki loki("vanha\r\n");
  loki.lisää("eka\r\n\r\n");
  // lisää() puts the text in front and adds no separator. This entry ends in spaces instead of a
  // line break, so "eka" follows it on the same line.
  loki.lisää("toka" + std::string(24, ' '));
  EXPECT_EQ(loki.teksti(), "toka" + std::string(24, ' ') + "eka\r\n\r\nvanha\r\n");
}

using Nollaus = AloitettuPeli;

TEST_F(Nollaus, ResetClearsTheGameAndKeepsAccountLogPricesListAndCityLines) {
  auto& s = tila();
  // The gap at slot 1 and the goods in the second place catch a reset that stops at the first
  // empty entry.
  for (int i : {0, 2, 3}) {
    s.kauppapaikat[static_cast<std::size_t>(i)].kaukaunim = "Hammer Field";
    s.kauppapaikat[static_cast<std::size_t>(i)].tavarat[1] = {"Vettä", "12,5"};
  }
  s.kaupat = "3";
  ASSERT_TRUE(s.ravin[0].aseta(3));
  ASSERT_TRUE(s.ravin[1].aseta(5));
  s.rahaa = "-123,5";
  ASSERT_TRUE(s.kautunnettu[0].aseta(40));
  ASSERT_TRUE(s.kautunnettu[1].aseta(-30));
  ASSERT_TRUE(s.kuukausi.aseta(7));
  const int tasot[] = {1, 2, 0, 1, 2};
  // Counter 2 beside level 1 is a development under way, and counter 1 beside level 0 a
  // construction; both must be cleared.
  const int laskurit[] = {2, 0, 1, 0, 0};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(sisus.asetaTaso(i, tasot[i]));
    ASSERT_TRUE((s.*rakennuslajit[static_cast<std::size_t>(i)].laskuri).aseta(laskurit[i]));
  }
  ASSERT_TRUE(s.rahatili.aseta(3000));
  s.tapah.lisää("merkintä\r\n\r\n");
  ASSERT_TRUE(s.vesihinta.aseta(7));
  sisus.tavarattukkuun();
  // The selection comes after the rebuild, because tavarattukkuun() clears it and the later check
  // expects 4.
  s.List1.valittu = 4;
  s.nimi = "Nimi:" + std::string(16, ' ') + "Hammer Field";
  s.maine = "Maine:" + std::string(15, ' ') + "Olet jo lähes IN.";
  // s is a reference to the live state, so only a real copy still holds the values from before the
  // reset.
  const Pelitila ennen = s;

  sisus.kaikkinollaan();

  for (const auto& kauppa : s.kauppapaikat) {
    EXPECT_EQ(kauppa.kaukaunim, "Ei oo");
    for (const auto& paikka : kauppa.tavarat) {
      EXPECT_EQ(paikka.kautavara, "Ei ole");
      EXPECT_EQ(paikka.kautavmäär, "0");
    }
  }
  EXPECT_EQ(s.kaupat, "0");
  EXPECT_EQ(s.ravin[0], 0);
  EXPECT_EQ(s.ravin[1], 0);
  EXPECT_EQ(s.rahaa, "15000");
  EXPECT_EQ(s.kautunnettu[0], 0);
  EXPECT_EQ(s.kautunnettu[1], 0);
  EXPECT_EQ(s.kuukausi, 0);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.*rakennuslajit[i].taso, 0);
    EXPECT_EQ(s.*rakennuslajit[i].laskuri, 0);
    // The buttons must follow the levels back to 0, or a reset game would offer to develop
    // buildings it no longer has.
    EXPECT_TRUE(peli.napit()[i].perusta) << i;
    EXPECT_FALSE(peli.napit()[i].kehitä) << i;
    EXPECT_FALSE(peli.napit()[i].lopeta) << i;
  }
  EXPECT_EQ(s.rahatili, 3000);
  EXPECT_EQ(s.tapah.teksti(), ennen.tapah.teksti());
  EXPECT_EQ(s.vesihinta, 7);
  EXPECT_EQ(s.vesihint, ennen.vesihint);
  EXPECT_EQ(s.List1.rivit, ennen.List1.rivit);
  EXPECT_EQ(s.List1.valittu, 4);
  for (auto rivi : {&Pelitila::nimi, &Pelitila::sija, &Pelitila::tarve, &Pelitila::etarve,
                    &Pelitila::maine, &Pelitila::ravintola})
    EXPECT_EQ(s.*rivi, ennen.*rivi);
  EXPECT_TRUE(näkyi({}));
}

TEST_F(Nollaus, ResetOfAFreshGameChangesNothingVisible) {
  sisus.kaikkinollaan();  // the start put "15000" into the wallet already
  const Pelitila ennen = tila();
  const auto napitEnnen = peli.napit();
  sisus.kaikkinollaan();
  EXPECT_EQ(tila().rahaa, ennen.rahaa);
  EXPECT_EQ(tila().List1.rivit, ennen.List1.rivit);
  EXPECT_EQ(tila().tapah.teksti(), ennen.tapah.teksti());
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(peli.napit()[i].perusta, napitEnnen[i].perusta);
    EXPECT_EQ(peli.napit()[i].kehitä, napitEnnen[i].kehitä);
    EXPECT_EQ(peli.napit()[i].lopeta, napitEnnen[i].lopeta);
  }
  EXPECT_TRUE(näkyi({}));
}

TEST_F(Nollaus, LevelChangeRuleSetsTheThreeButtons) {
  struct Case {
    // The levels run 1, 2, 0 so that each step changes at least one button from the step before.
    int taso;
    Rakennusnapit napit;
  } cases[] = {{1, {false, true, true}}, {2, {false, false, true}}, {0, {true, false, false}}};
  for (auto c : cases) {
    ASSERT_TRUE(sisus.asetaTaso(RAUTASEPPÄ, c.taso));
    EXPECT_EQ(peli.napit()[RAUTASEPPÄ].perusta, c.napit.perusta) << c.taso;
    EXPECT_EQ(peli.napit()[RAUTASEPPÄ].kehitä, c.napit.kehitä) << c.taso;
    EXPECT_EQ(peli.napit()[RAUTASEPPÄ].lopeta, c.napit.lopeta) << c.taso;
  }
  // Any other level leaves the buttons as they stand.
  ASSERT_TRUE(sisus.asetaTaso(RAUTASEPPÄ, 1));
  // 7 is within the field's range but matches no case of the button rule, so the buttons of level
  // 1 remain; -1 is refused by the store itself.
  ASSERT_TRUE(sisus.asetaTaso(RAUTASEPPÄ, 7));
  EXPECT_TRUE(peli.napit()[RAUTASEPPÄ].kehitä);
  EXPECT_FALSE(sisus.asetaTaso(RAUTASEPPÄ, -1));
}
