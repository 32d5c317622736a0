/*
 * Runs the monthly restaurant result with a fixed number of customers and checks money, reputation
 * and messages. `arpa.ravintolat` prepares the draws, so it must be called before
 * `ravintoloidentulos`, and an empty `poikkeamat` shows that the draws went as prepared.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

using Ravintolatulos = AloitettuPeli;

// Money changes by income minus upkeep: two restaurants of kind 4 with 30 customers take 540 each,
// so 15000 - 1000 + 1080 gives 15080. Reputation moves half as much in the north for the same
// kind, as with 6 and 3 here. The result may leave the range of -100 to 100: 100 + 8 stays 108 at
// this point.
TEST_F(Ravintolatulos, RestaurantsMoveReputationAndMoney) {
  struct Case {
    const char* kuvaus;
    int ravin0, ravin1, asiakkaat, maine0;
    const char* rahaa;
    const char* rahaaLopuksi;
    int maine0Lopuksi, maine1Lopuksi;
    int ylläpito, tulot;
  } cases[] = {
      {"no restaurant", 0, 0, 20, 0, "15000", "15000", -4, -2, 0, 0},
      {"the same kind earns the same in both", 4, 4, 30, 0, "15000", "15080", 6, 3, 1000, 1080},
      {"a fine hotel in Hammer Field", 5, 0, 25, 0, "15000", "14900", 8, -2, 600, 500},
      {"a pub in the north", 0, 1, 39, 0, "15000", "15290", -4, -3, 100, 390},
      {"a fraction stays", 1, 0, 20, 0, "100,5", "200,5", -6, -2, 100, 200},
      {"not clamped here", 5, 2, 20, 100, "0", "-300", 108, -1, 900, 600},
  };
  // The message level may change what is shown but not what is booked, so all cases run at both
  // levels with the same expected state.
  for (int aset : {0, 1}) {
    peli.valitseAset(aset);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.kuvaus << ", level " << aset);
      ASSERT_TRUE(tila().ravin[0].aseta(c.ravin0));
      ASSERT_TRUE(tila().ravin[1].aseta(c.ravin1));
      ASSERT_TRUE(tila().kautunnettu[0].aseta(c.maine0));
      ASSERT_TRUE(tila().kautunnettu[1].aseta(0));
      tila().rahaa = c.rahaa;
      arpa.ravintolat(c.asiakkaat);

      sisus.ravintoloidentulos();

      EXPECT_EQ(arpa.poikkeamat(), "");
      EXPECT_EQ(tila().rahaa, c.rahaaLopuksi);
      EXPECT_EQ(tila().kautunnettu[0], c.maine0Lopuksi);
      EXPECT_EQ(tila().kautunnettu[1], c.maine1Lopuksi);
      std::vector<std::string> laatikot;
      // Level 0 shows both sums, even when they are 0; level 1 shows no box.
      if (aset == 0)
        laatikot = {
            "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: " + std::to_string(c.ylläpito),
            "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: " + std::to_string(c.tulot)};
      EXPECT_TRUE(näkyi(laatikot));
    }
  }
}
