/*
 * Checks what a refresh of the building view loads into the picture controls, and the texts and
 * files behind it. The tests set a building's level and its work counter, run the refresh in
 * `sisus`, and read back from the fake platform's `alusta.kuvat` which file went into which
 * control. That record keeps growing until it is cleared, so it has to be emptied right before the
 * refresh under test. Expected paths pass through `polku`, since the tables write backslashes
 * while the loaded names use the platform's separator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "fake.h"
#include "game/polut.h"

using namespace markka;
using namespace markka::testi;

namespace {

// A path as the game's tables write it, with the platform's separator.
std::string polku(std::string kenoviivoin) {
  // Where the separator is a slash, "rakennus kuvat\ei rakennusta.bmp" becomes "rakennus kuvat/ei
  // rakennusta.bmp"; on Windows the text stays as it is. The cast is needed there because the
  // separator is a wide character.
  std::replace(kenoviivoin.begin(), kenoviivoin.end(), '\\',
               static_cast<char>(std::filesystem::path::preferred_separator));
  return kenoviivoin;
}

}  // namespace

// Adds one helper to the started game, so that a test can name a kind, a level and a counter and
// get back the files loaded for that kind alone.
class Rakennusnakyma : public AloitettuPeli {
 protected:
  // The files loaded into one picture control by one refresh, in order.
  std::vector<std::string> ladatut(int laji, int taso, int laskuri) {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A refused
    // level or counter is still reported, and the helper goes on.
    EXPECT_TRUE(sisus.asetaTaso(laji, taso));
    EXPECT_TRUE((tila().*rakennuslajit[static_cast<std::size_t>(laji)].laskuri).aseta(laskuri));
    // Emptied after the setup and before the refresh, so that loads from earlier cases do not mix
    // with this one.
    alusta.kuvat.clear();
    sisus.rakennustenkuvat();
    std::vector<std::string> tiedostot;
    // The refresh covers all five kinds, and the others still hold the levels and counters of
    // earlier cases. Filtering by this kind's control keeps them out of the result, while the
    // loading order is kept.
    for (const auto& [kuva, tiedosto] : alusta.kuvat)
      if (kuva == rakennuslajit[static_cast<std::size_t>(laji)].kuva) tiedostot.push_back(tiedosto);
    return tiedostot;
  }
};

// The texts are compared whole, with their CR LF breaks, and stand in the order of the kinds from
// kasvimaa to rautaseppä. A change to a price in one of them has to be made here too.
TEST_F(Rakennusnakyma, InfoTextsStandAsWritten) {
  const char* tekstit[] = {
      "Kasvimaa:\r\n\r\nVoit saada Vihanneksia ja Perunoita.\r\nJos kehität kasvimaata saat myös "
      "Leipää ja Laatuleipää.\r\n\r\nMaksut:\r\nKasvimaa alotus: 2500.\r\nKasvimaan kehitys: "
      "1500.\r\nYlläpito: 400/kk.\r\n",
      "Puupaja:\r\n\r\nPuupajasta saa Jousen ja Nuolen.\r\nKehittämisestä saa Keihään ja "
      "Laatujousen sekä jos on Rautaseppä saa myös Kirveet.\r\n\r\nMaksut:\r\nPuupaja alotus: "
      "2000.\r\nPuupaja kehitys: 3000.\r\nYlläpito: 500/kk.\r\n",
      "Majatalo:\r\n\r\nMajatalosta saa mehun. Sekä jos on Karja Farmi niin saa Laatulihan.\r\n"
      "Kehittämällä Majataloa ihmiset varmistuvat ettei sinun lihassasi ei olisi tauteja ja "
      "maineesi nousee.\r\n\r\nMaksut:\r\nMajatalo alotus: 3000.\r\nMajatalo kehitys: 2500.\r\n"
      "Ylläpito: 300/kk.\r\n",
      "Karja Farmi:\r\n\r\nKarja Farmista saa Maidon. Sekä jos on Majatalo niin saa "
      "Laatulihan.\r\nKun kehität Karja Farmia ylläpidon hinta laskee puoleen.\r\n\r\nMaksut:\r\n"
      "Karja Farmi alotus: 4000.\r\nKarja Farmi kehitys: 2000.\r\nYlläpito: 600/kk. (Kehityksen "
      "kanssa 300/kk)\r\n",
      "Rautaseppä:\r\n\r\nRautaseppä tekee Sahoja.\r\nKun annat paremmat työolosuhteet "
      "Rautasepälle hän tekee myös Miekkoja sekä Kirveitä. Tosin hän tarvitsee Puupajaa avukseen "
      "kun hän tekee Kirveitä.\r\n\r\nMaksut:\r\nRautaseppä alotus: 4500.\r\nRautaseppä kehitys: "
      "7000.\r\nYlläpito: 400/kk.\r\n",
  };
  // The index is printed on failure and tells which building's text differs.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(peli.rakennusinfo()[i], tekstit[i]) << i;
}

// The level's picture is loaded first and the counter's picture goes into the same control after
// it, so the later one stays. Level 1 with counter 2 for KASVIMAA gives valmis1 and then kesken2.
// Not all levels have their own file: MAJATALO and KARJAFARMI use valmis1 for both levels 1 and 2,
// while RAUTASEPPÄ goes from valmis1 to valmis3.
TEST_F(Rakennusnakyma, ThePictureFollowsTheCounterWhileSomethingIsUnderWayElseTheLevel) {
  const std::string ei = "rakennus kuvat\\ei rakennusta.bmp";
  struct Case {
    int laji, taso, laskuri;
    std::vector<std::string> tiedostot;  // in the order they are loaded
  } cases[] = {
      // clang-format off
      {KASVIMAA, 0, 0, {ei}},
      {KASVIMAA, 1, 0, {"rakennus kuvat\\kasvimaa\\kasvimaa valmis1.bmp"}},
      {KASVIMAA, 2, 0, {"rakennus kuvat\\kasvimaa\\kasvimaa valmis2.bmp"}},
      {KASVIMAA, 0, 1, {ei, "rakennus kuvat\\kasvimaa\\kasvimaa kesken1.bmp"}},
      {KASVIMAA, 1, 2,
       {"rakennus kuvat\\kasvimaa\\kasvimaa valmis1.bmp",
        "rakennus kuvat\\kasvimaa\\kasvimaa kesken2.bmp"}},
      {KASVIMAA, 0, 2, {ei, "rakennus kuvat\\kasvimaa\\kasvimaa kesken2.bmp"}},
      {PUUPAJA, 1, 0, {"rakennus kuvat\\puupaja\\puupaja valmis1.bmp"}},
      {PUUPAJA, 2, 0, {"rakennus kuvat\\puupaja\\puupaja valmis2.bmp"}},
      {PUUPAJA, 0, 1, {ei, "rakennus kuvat\\puupaja\\puupaja kesken1.bmp"}},
      {PUUPAJA, 0, 2, {ei, "rakennus kuvat\\puupaja\\puupaja kesken2.bmp"}},
      {MAJATALO, 0, 0, {ei}},
      {MAJATALO, 1, 0, {"rakennus kuvat\\majatalo\\majatalo valmis1.bmp"}},
      {MAJATALO, 2, 0, {"rakennus kuvat\\majatalo\\majatalo valmis1.bmp"}},
      {MAJATALO, 0, 1, {ei, "rakennus kuvat\\majatalo\\majatalo kesken1.bmp"}},
      {MAJATALO, 0, 2, {ei, "rakennus kuvat\\majatalo\\majatalo kesken2.bmp"}},
      {KARJAFARMI, 1, 0, {"rakennus kuvat\\karjafarmi\\karjafarmi valmis1.bmp"}},
      {KARJAFARMI, 2, 0, {"rakennus kuvat\\karjafarmi\\karjafarmi valmis1.bmp"}},
      {KARJAFARMI, 0, 1, {ei, "rakennus kuvat\\karjafarmi\\karjafarmi kesken1.bmp"}},
      {KARJAFARMI, 0, 2, {ei}},  // never reached: the farm has no second month
      {RAUTASEPPÄ, 0, 0, {ei}},
      {RAUTASEPPÄ, 1, 0, {"rakennus kuvat\\rautaseppä\\rautaseppä valmis1.bmp"}},
      {RAUTASEPPÄ, 2, 0, {"rakennus kuvat\\rautaseppä\\rautaseppä valmis3.bmp"}},
      {RAUTASEPPÄ, 0, 1, {ei, "rakennus kuvat\\rautaseppä\\rautaseppä kesken1.bmp"}},
      {RAUTASEPPÄ, 0, 2, {ei, "rakennus kuvat\\rautaseppä\\rautaseppä kesken2.bmp"}},
      {RAUTASEPPÄ, 3, 0, {}},  // a level without a picture leaves the one shown
      // clang-format on
  };
  for (const auto& c : cases) {
    std::vector<std::string> odotetut;
    for (const auto& tiedosto : c.tiedostot) odotetut.push_back(polku(tiedosto));
    // Comparing whole vectors checks the order and the number of loads as well as the names, so a
    // picture loaded twice would fail. An empty list means that this control was left alone.
    EXPECT_EQ(ladatut(c.laji, c.taso, c.laskuri), odotetut)
        << c.laji << ": " << c.taso << "/" << c.laskuri;
  }
  // One refresh: the kinds in the order kasvimaa..rautaseppä, each level before its counter.
  const int tasot[] = {1, 0, 2, 0, 2}, laskurit[] = {2, 1, 0, 1, 0};
  // Called here for its setup, with the result dropped. Each call also refreshes the view, which
  // is why the record is cleared once more before the refresh that counts.
  for (int laji = 0; laji < 5; ++laji) ladatut(laji, tasot[laji], laskurit[laji]);
  alusta.kuvat.clear();
  sisus.rakennustenkuvat();
  // Five level pictures and three counter pictures make eight loads, as kinds 0, 1 and 3 have
  // something under way. The control numbers run 5, 1, 2, 3, 4, so they do not equal the kind's
  // index and must come from the table.
  EXPECT_EQ(alusta.kuvat, (std::vector<std::pair<int, std::string>>{
                              {5, polku("rakennus kuvat\\kasvimaa\\kasvimaa valmis1.bmp")},
                              {5, polku("rakennus kuvat\\kasvimaa\\kasvimaa kesken2.bmp")},
                              {1, polku(ei)},
                              {1, polku("rakennus kuvat\\puupaja\\puupaja kesken1.bmp")},
                              {2, polku("rakennus kuvat\\majatalo\\majatalo valmis1.bmp")},
                              {3, polku(ei)},
                              {3, polku("rakennus kuvat\\karjafarmi\\karjafarmi kesken1.bmp")},
                              {4, polku("rakennus kuvat\\rautaseppä\\rautaseppä valmis3.bmp")}}));
}

// Two refreshes meet the same missing file, yet the message may appear once. A player would
// otherwise get the line again at each refresh.
TEST_F(Rakennusnakyma, AMissingPictureIsReportedOnceAndTheOthersStillLoad) {
  const std::string puuttuva = polku("rakennus kuvat\\puupaja\\puupaja valmis1.bmp");
  ASSERT_TRUE(sisus.asetaTaso(PUUPAJA, 1));
  alusta.puuttuvatKuvat = {puuttuva};
  std::ostringstream virheet;
  // std::cerr writes into a local stream from here on. Until the old buffer is back, no ASSERT may
  // be used: its early return would leave std::cerr pointing at a destroyed buffer.
  auto* vanha = std::cerr.rdbuf(virheet.rdbuf());
  for (int kerta = 0; kerta < 2; ++kerta) {
    alusta.kuvat.clear();
    sisus.rakennustenkuvat();
    // One request for each of the five kinds on both rounds, so the failure neither stops the loop
    // nor drops the kinds that come after puupaja.
    EXPECT_EQ(alusta.kuvat.size(), 5u);
  }
  std::cerr.rdbuf(vanha);
  EXPECT_EQ(virheet.str(), "Markkahuuma: rakennuksen kuva " + puuttuva +
                               " puuttuu tai ei ole luettava bittikartta\n");
}

// Reads the real disk and not the fake, so the outcome depends on the directory the tests are run
// from. It catches a file that was renamed without its table entry, or the other way round.
TEST_F(Rakennusnakyma, TheRepositoryHoldsEveryPictureTheTablesName) {
  for (const auto& laji : rakennuslajit) {
    for (auto tiedosto : laji.tasokuva)
      EXPECT_TRUE(std::filesystem::is_regular_file(rakennuskuva("", laji.kansio, tiedosto)))
          << tiedosto;
    for (auto tiedosto : laji.laskurikuva) {
      // A counter value may have no picture of its own, and an empty name is then skipped. The
      // level pictures above get no such exception: each must name a file that exists.
      if (!tiedosto.empty()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(rakennuskuva("", laji.kansio, tiedosto)))
            << tiedosto;
      }
    }
  }
}
