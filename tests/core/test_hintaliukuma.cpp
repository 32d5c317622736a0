/*
 * Checks the monthly drift that hinnattakaisin applies to prices. Each call moves a price by a
 * tenth of its base toward that base and then rebuilds the goods list. Prices and bases are set
 * directly in a started game, and the results are read from the state and the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

using Hintaliukuma = AloitettuPeli;

// Halves round to the even number: base 15 moves by 1,5, so 18 goes to 16,5 and 16, then 14,5 and
// 14, then 15,5 and 16. A step is not cut short at the base, so 95 swings between 105 and 95
// around 100.
TEST_F(Hintaliukuma, PricesMoveATenthOfTheBaseTowardIt) {
  struct Case {
    const char* perushinta;
    int hinta;
    std::vector<int> kuukaudet;
  } cases[] = {
      // clang-format off
      {"4", 0, {0, 0}},          {"4", 3, {3, 3}},          {"4", 9, {9, 9}},
      {"5", 3, {4, 4}},          {"5", 7, {6, 6}},          {"5", 4, {4}},
      {"5", 6, {6}},             {"10", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
      {"10", 50, {49, 48, 47}},  {"10", 12, {11, 10, 10}},  {"15", 18, {16, 14, 16, 14}},
      {"15", 13, {14, 16, 14, 16}}, {"15", 2, {4}},          {"15", 3, {4}},
      {"100", 120, {110, 100, 100}}, {"100", 95, {105, 95, 105}}, {"100", 99, {109, 99, 109}},
      {"32767", 30000, {32767, 32767}},  // 33276,7 stops at the top
      {"0", 7, {7}},
      {"", 7, {7}},  // no base price loaded yet
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.perushinta << ", price " << c.hinta);
    tila().vesihint = c.perushinta;
    ASSERT_TRUE(tila().vesihinta.aseta(c.hinta));
    std::vector<int> nähty;
    for (std::size_t i = 0; i < c.kuukaudet.size(); ++i) {
      sisus.hinnattakaisin();
      nähty.push_back(tila().vesihinta);
    }
    EXPECT_EQ(nähty, c.kuukaudet);
    EXPECT_EQ(tila().List1.rivit[2],
              "Vettä" + std::string(25, ' ') + std::to_string(c.kuukaudet.back()) + "    (S)");
  }
}

TEST_F(Hintaliukuma, GoodsListIsRebuiltAlsoWhenNothingMoves) {
  // After the activation every price stands at its base.
  tila().List1.valittu = 7;
  unsigned muutokset = tila().List1.muutokset;
  sisus.hinnattakaisin();
  // The change counter shows the rebuild even though the rows read the same.
  EXPECT_EQ(tila().List1.muutokset, muutokset + 1);
  EXPECT_EQ(tila().List1.valittu, -1);
  EXPECT_EQ(tila().miekkahinta, 890);
  EXPECT_TRUE(näkyi({}));
}

TEST_F(Hintaliukuma, EachGoodDriftsTowardItsOwnBase) {
  ASSERT_TRUE(tila().sahojahinta.aseta(400));   // base 490: up 49
  ASSERT_TRUE(tila().miekkahinta.aseta(1000));  // base 890: down 89
  sisus.hinnattakaisin();
  EXPECT_EQ(tila().sahojahinta, 449);
  EXPECT_EQ(tila().miekkahinta, 911);
  EXPECT_EQ(tila().vesihinta, 3);
}
