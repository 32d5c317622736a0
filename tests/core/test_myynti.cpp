/*
 * Runs single sales passes of one city through sisus.kauppojentuotto, without the rest of the
 * month. A pass makes three draws, adjusts them by the city's reputation, and sells from the goods
 * slots of that city's shops at 1,2 times the base price. Then it rounds the wallet to a whole
 * number. If that number falls outside -32768 to 32767, the player is asked to move money to or
 * from the account, and the pass runs a second time with new draws. Draws and typed answers must
 * be queued before myy is called.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

// The numbers serve both as the city argument of the pass and as the index into nimet.
constexpr int HAMMER = 0, NORTH = 1;
const char* const nimet[] = {"Hammer Field", "North Back Woods"};
const std::string täynnä =
    "Siirto: Lompakkosi on täynnä. Joudut siirtämään rahaa tilillesi. Paljonko siirrät? → ";

}  // namespace

class Myynti : public AloitettuPeli {
 protected:
  // The city's three demand draws before the reputation term.
  void kysyntä(int kaupunki, std::array<int, 3> d) { arpa.myynti(kaupunki, d); }
  // Returns a reference, so tests both fill the slot and read it after the sale through this.
  Tavarapaikka& paikka(int kauppa, int n) { return tila().kauppapaikat[kauppa].tavarat[n]; }
  void kauppa(int i, int kaupunki) { tila().kauppapaikat[i].kaukaunim = nimet[kaupunki]; }
  // One sales pass; each pass reseeds before its draws.
  void myy(int kaupunki) {
    // If the wallet overflows, this one call makes two passes, and both need their draws scripted
    // beforehand.
    sisus.kauppojentuotto(kaupunki);
    EXPECT_EQ(arpa.poikkeamat(), "");
  }
};

TEST_F(Myynti, SlotSalesSellTheDrawButNeverMoreThanHeld) {
  // A sale is the smaller of the draw and the stock. Seven arrows at 85 x 1,2 = 102 bring 714, so
  // 100 becomes 814. Three arrows against a draw of 10 earn 306, and the slot turns to "Ei ole"
  // and "0". A stock of 0 or less earns nothing and is cleared too. Goods names must match
  // exactly, case included.
  struct Case {
    const char* kuvaus;
    int kaupunki, maine;
    const char* tavara;
    const char* määrä;
    std::array<int, 3> arvonnat;
    const char* tavaraJälkeen;
    const char* määräJälkeen;
    const char* rahaa;  // from 100
  } cases[] = {
      // clang-format off
      {"arrows at 85 sell 7", HAMMER, 0, "Nuolia", "10", {7, 3, 1}, "Nuolia", "3", "814"},
      {"114,4 is rounded", HAMMER, 0, "Vettä", "4", {5, 3, 4}, "Ei ole", "0", "114"},
      {"3 units and a draw of 10 earn 3", HAMMER, 0, "Nuolia", "3", {10, 3, 1}, "Ei ole", "0",
       "406"},
      {"11 units keep one", HAMMER, 0, "Nuolia", "11", {10, 3, 1}, "Nuolia", "1", "1120"},
      {"no units earn nothing", HAMMER, 0, "Nuolia", "0", {10, 3, 1}, "Ei ole", "0", "100"},
      {"fewer than none earn nothing", HAMMER, 0, "Nuolia", "-5", {10, 3, 1}, "Ei ole", "0",
       "100"},
      {"every draw is 0 at -100", HAMMER, -100, "Nuolia", "10", {19, 12, 5}, "Nuolia", "10",
       "100"},
      {"half a unit goes with a draw of 0", HAMMER, -100, "Nuolia", "0,5", {19, 12, 5}, "Ei ole",
       "0", "100"},
      {"a fraction stays", HAMMER, 0, "Nuolia", "7,5", {3, 3, 1}, "Nuolia", "4,5", "406"},
      {"water sells the largest draw in the north", NORTH, 0, "Vettä", "20", {5, 3, 1}, "Vettä",
       "15", "118"},
      {"spears sell the middle draw in the north", NORTH, 0, "Keihäitä", "20", {14, 4, 1},
       "Keihäitä", "16", "2764"},
      {"a slot name with another case is no good", HAMMER, 0, "nuolia", "10", {7, 3, 1}, "nuolia",
       "10", "100"},
      {"an empty slot", HAMMER, 0, "Ei ole", "0", {7, 3, 1}, "Ei ole", "0", "100"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kuvaus);
    kauppa(0, c.kaupunki);
    // Name and amount are replaced together, since the row before may have emptied the slot.
    paikka(0, 0) = {c.tavara, c.määrä};
    ASSERT_TRUE(tila().kautunnettu[c.kaupunki].aseta(c.maine));
    tila().rahaa = "100";
    kysyntä(c.kaupunki, c.arvonnat);
    myy(c.kaupunki);
    EXPECT_EQ(paikka(0, 0).kautavara, c.tavaraJälkeen);
    EXPECT_EQ(paikka(0, 0).kautavmäär, c.määräJälkeen);
    EXPECT_EQ(tila().rahaa, c.rahaa);
    EXPECT_TRUE(näkyi({}));
  }
}

TEST_F(Myynti, ReputationMovesEveryDraw) {
  // Reputation is added to the draw before rounding, and halves go to the even number. In the
  // north 15 adds 1,5: a draw of 1 gives 2,5 and sells 2, while 2 gives 3,5 and sells 4. A result
  // below zero sells nothing.
  struct Case {
    int kaupunki, maine, arvottu, myydään;
  } cases[] = {
      {NORTH, 15, 1, 2},  {NORTH, 15, 2, 4},  {NORTH, 15, 3, 4},   // 2,5 3,5 4,5
      {NORTH, -15, 1, 0}, {NORTH, -15, 2, 0}, {NORTH, -15, 3, 2},  // -0,5 0,5 1,5
      {HAMMER, 7, 1, 2},  {HAMMER, 7, 2, 3},  {HAMMER, 7, 3, 4},
      {HAMMER, 7, 4, 5},  {HAMMER, 7, 5, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << nimet[c.kaupunki] << " at " << c.maine << ", draw " << c.arvottu);
    // Saws sell the smallest draw in the north, water in Hammer Field.
    kauppa(0, c.kaupunki);
    paikka(0, 0) = {c.kaupunki == NORTH ? "Sahoja" : "Vettä", "100"};
    ASSERT_TRUE(tila().kautunnettu[c.kaupunki].aseta(c.maine));
    // Only the smallest draw varies; the goods chosen above sell by that one.
    kysyntä(c.kaupunki, {5, 3, c.arvottu});
    myy(c.kaupunki);
    // With 100 in stock the amount held does not limit the sale, so what is gone equals the
    // adjusted draw.
    EXPECT_EQ(paikka(0, 0).kautavmäär, std::to_string(100 - c.myydään));
  }
}

TEST_F(Myynti, EveryShopOfTheCitySellsTheSameDrawAndNoOther) {
  // Slots 0 and 3 belong to Hammer Field, 1 to the other city, and 2 stays free although it holds
  // goods.
  kauppa(0, HAMMER);
  kauppa(1, NORTH);
  kauppa(3, HAMMER);
  paikka(0, 0) = {"Sahoja", "50"};
  paikka(1, 0) = {"Sahoja", "50"};
  paikka(2, 0) = {"Sahoja", "50"};  // a free shop slot is passed over
  paikka(3, 4) = {"Sahoja", "50"};
  tila().rahaa = "100";
  kysyntä(HAMMER, {9, 3, 1});
  myy(HAMMER);
  EXPECT_EQ(paikka(0, 0).kautavmäär, "41");
  EXPECT_EQ(paikka(3, 4).kautavmäär, "41");
  EXPECT_EQ(paikka(1, 0).kautavmäär, "50");
  EXPECT_EQ(paikka(2, 0).kautavmäär, "50");
  EXPECT_EQ(tila().rahaa, "10684");  // 2 x 9 x 490 x 1,2, from one draw after one reseed
}

TEST_F(Myynti, WalletIsRoundedAtTheEndOfEachPass) {
  // Halves go to the even number, so 100,5 falls to 100 and 101,5 rises to 102. The range is
  // tested on the rounded value: 32767,4 becomes 32767 and raises no question. A small negative
  // amount ends as "0", without a minus sign.
  struct Case {
    const char* rahaa;
    const char* pyöristetty;
  } cases[] = {{"100,4", "100"},     {"100,5", "100"}, {"101,5", "102"},
               {"32767,4", "32767"}, {"-0,4", "0"},    {"-32768,4", "-32768"}};
  for (const auto& c : cases) {
    tila().rahaa = c.rahaa;
    // The draws are made even though no shop stands, so they must be scripted here as well.
    kysyntä(HAMMER, {5, 3, 1});
    myy(HAMMER);
    EXPECT_EQ(tila().rahaa, c.pyöristetty) << c.rahaa;
  }
  EXPECT_TRUE(näkyi({}));
}

TEST_F(Myynti, FullWalletAsksForATransferAndSellsAgain) {
  kauppa(0, HAMMER);
  paikka(0, 0) = {"Miekkoja", "20"};
  // At 890 one sword brings 1068, and nineteen bring 20292, enough to push the wallet above 32767.
  ASSERT_TRUE(tila().miekkahinta.aseta(890));
  std::string määräKysyttäessä, rahaaKysyttäessä;
  // Keeps the stock and the wallet as they were while the question was open, before the second
  // pass changes both.
  alusta.kunLaatikko = [&](const Laatikko&) {
    määräKysyttäessä = paikka(0, 0).kautavmäär;
    rahaaKysyttäessä = tila().rahaa;
  };
  kysyntä(HAMMER, {19, 3, 1});
  // This draw of 5 meets a stock of 1, so just one more sword is sold.
  kysyntä(HAMMER, {5, 3, 1});  // the repeated pass draws anew
  alusta.syötteet = {"5000"};
  myy(HAMMER);  // the two passes, each after its own reseed

  EXPECT_TRUE(näkyi({täynnä + syötetty("5000")}));
  EXPECT_EQ(määräKysyttäessä, "1");
  EXPECT_EQ(rahaaKysyttäessä, "35292");  // 15000 + 19 x 1068
  // The one unit left sells in the second pass: 30292 + 1068.
  EXPECT_EQ(paikka(0, 0).kautavara, "Ei ole");
  EXPECT_EQ(tila().rahaa, "31360");
  EXPECT_EQ(tila().rahatili, 5000);
}

TEST_F(Myynti, TransferPromptAsksUntilTheAccountCanTakeTheAmount) {
  // The wallets sit just past the range: 32767,6 rounds to 32768 and must be reduced. Amounts are
  // rounded to the even number, so 2,5 moves 2 and leaves 32765,6, shown as 32766. An amount that
  // would lift the account above 32767 is asked for again: with 32000 in it 5000 is refused and
  // 767 fits.
  struct Case {
    const char* kuvaus;
    const char* rahaa;
    int tili;
    std::vector<std::string> vastaukset;
    const char* rahaaLopuksi;
    int tiliLopuksi;
  } cases[] = {
      // clang-format off
      {"Cancel, a word and 40000 ask again; 2,5 moves 2", "32767,6", 0,
       {"", "paljon", "40000", "2,5"}, "32766", 2},
      {"the account takes at most up to 32767", "32767,6", 32000, {"5000", "767"}, "32001", 32767},
      {"a negative amount takes from the account", "-32768,6", 100, {"-100"}, "-32669", 0},
      // Still too full after the second pass: asked again without another pass.
      {"asked again while the account has room", "32767,6", 500, {"-500", "1000"}, "32268", 1000},
      {"a full account leaves the wallet unrounded", "40000,4", 32000, {"767"}, "39233,4", 32767},
      // Money into the account cannot lift a wallet below the range: asked once only.
      {"a wallet far below zero stays unrounded", "-40000,5", 0, {"0"}, "-40000,5", 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kuvaus);
    tila().rahaa = c.rahaa;
    ASSERT_TRUE(tila().rahatili.aseta(c.tili));
    alusta.syötteet.assign(c.vastaukset.begin(), c.vastaukset.end());
    // Two sets of draws are enough for every row, since asking again does not start another pass.
    kysyntä(HAMMER, {5, 3, 1});
    kysyntä(HAMMER, {5, 3, 1});
    myy(HAMMER);  // two passes, however often it asks
    std::vector<std::string> laatikot;
    // One prompt is expected for each answer, refused ones included.
    for (const auto& vastaus : c.vastaukset) laatikot.push_back(täynnä + syötetty(vastaus));
    EXPECT_TRUE(näkyi(laatikot));
    // Nothing may be left in the queue: a leftover answer would mean that the prompt stopped
    // asking too early.
    EXPECT_TRUE(alusta.syötteet.empty());
    EXPECT_EQ(tila().rahaa, c.rahaaLopuksi);
    EXPECT_EQ(tila().rahatili, c.tiliLopuksi);
  }
}
