/*
 * Forces the monthly event to a chosen roll and checks its text, the prices it leaves, the goods
 * list and the log entry. `heitä` prepares the roll and runs the event, and the fixture's price
 * helpers read and write the sixteen fields in one fixed order. `hintakentät` and every `Hinnat`
 * row must keep that order, since a value is tied to its goods by position alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

using Hinnat = std::array<int, 16>;

// The current prices in the goods table's order, by their own fields.
constexpr std::array<Kenttä, 16> hintakentät{
    &Pelitila::vesihinta,      &Pelitila::mehuhinta,       &Pelitila::maitohinta,
    &Pelitila::leipähinta,     &Pelitila::laatuleipähinta, &Pelitila::lihaahinta,
    &Pelitila::laatulihahinta, &Pelitila::perunoitahinta,  &Pelitila::vihanneksiahinta,
    &Pelitila::kirveitähinta,  &Pelitila::sahojahinta,     &Pelitila::miekkahinta,
    &Pelitila::keihäitähinta,  &Pelitila::jousiahinta,     &Pelitila::laatujousiahinta,
    &Pelitila::nuoliahinta};

// The starting prices for the range test. A price that an event does not touch must come back with
// exactly this value.
constexpr Hinnat suunnitellut{3, 20, 15, 34, 62, 65, 99, 48, 67, 650, 490, 890, 555, 590, 720, 85};

// The text for the rolls 14 to 20, where prices and list stay as they were.
const std::string hiljainen = "Tällä kuukaudella ei tapahtunut mitään erikoista.";

}  // namespace

class Tapahtuma : public AloitettuPeli {
 protected:
  // The base class starts the game first, since there is no state to set before that. The month
  // then goes from 0 to 1, which gives the log entries the header TAMMIKUU.
  void SetUp() override {
    AloitettuPeli::SetUp();
    ASSERT_TRUE(tila().kuukausi.aseta(1));
  }
  Hinnat hinnat() {
    Hinnat h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = tila().*hintakentät[i];
    return h;
  }
  void asetaHinnat(const Hinnat& h) {
    // A refused price ends this helper and marks the test as failed, but the calling test goes on.
    for (std::size_t i = 0; i < h.size(); ++i) ASSERT_TRUE((tila().*hintakentät[i]).aseta(h[i]));
  }
  // The month's event by this roll, which the event draws after its own reseed.
  void heitä(int heitto) {
    // The roll must be in place before the event runs.
    arpa.tapahtuma(heitto);
    sisus.kuukaudentapahtuma();
    // Empty when the event drew as prepared. An added or missing draw would be reported here and
    // not as a puzzling price.
    EXPECT_EQ(arpa.poikkeamat(), "");
  }
};

// Both ends of each range are rolled, so a shifted limit shows up. Raised prices are multiplied
// and rounded: at 1,2 water goes from 3 to 3,6 and so 4, and vegetables from 67 to 80,4 and so 80.
// The mild epidemic divides by 1,2, where 15 gives 12,5 and becomes 12. Both epidemics leave the
// two breads and the swords alone.
TEST_F(Tapahtuma, EachRollRangeHasItsTextAndPrices) {
  struct Case {
    int pienin, suurin;
    std::string teksti;
    Hinnat hinnat;  // from the design prices
  } cases[] = {
      // clang-format off
      {1, 2,
       "Taikuri tuli kaupuunkiin Hammer Field. Hän näytti pari taikaa ja selitti mitkä ainekset "
       "niihin tarvitaan ja siksi kyseisten ainesten hinta on noussut.\r\n\r\nKyseiset ainekset "
       "ovat:\r\n\r\nVesi\r\nMaito\r\nPeruna\r\nVihannes",
       {4, 20, 18, 34, 62, 65, 99, 58, 80, 650, 490, 890, 555, 590, 720, 85}},
      {3, 4,
       "Jousiammunnat järjestetään North Back Woodsissa kunkun kunniaksi.\r\nKaupunkilaiset ovat "
       "innoissaan ja tahtovat itsekkin jouset joka johtaa jousten hintojen nousuun.",
       {3, 20, 15, 34, 62, 65, 99, 48, 67, 650, 490, 890, 555, 708, 864, 102}},
      {5, 6,
       "Uusissa tutkimuksissa on havaittu että c-vitamiini on tärkeä ja sitähän on mehussa joten "
       "mehun hinta on nousussa",
       {3, 26, 15, 34, 62, 65, 99, 48, 67, 650, 490, 890, 555, 590, 720, 85}},
      {7, 8,
       "Erakko tuli kaupunkiin Hammer Field ja kertoi että sota on luultavasti alkamassa.\r\n"
       "Kaupunkilaiset haluavat nyt suojata itseään ostamalla keihäitä.\r\nKeihäitten hinta on "
       "noussut kovasti.",
       {3, 20, 15, 34, 62, 65, 99, 48, 67, 650, 490, 890, 777, 590, 720, 85}},
      {9, 10,
       "Naapurimaamme Sun Rice:n kaupunki Pegasus on ollut johtava työkalujen tuottaja.\r\n"
       "Kaupunkiin hyökkäsi eilen iso lauma susia joten työkalujen hinta on rajussa nousussa.",
       {3, 20, 15, 34, 62, 65, 99, 48, 67, 975, 735, 890, 555, 590, 720, 85}},
      // "2x" in the text, but the prices are divided by 1,5.
      {11, 11,
       "KATASTROFI!!! KILLERI-BAKTEERI KAUPUNGISSA! Todella suuri epidemia on tullut ja todella "
       "monet kuolevat joka johtaa hintojen romahdukseen. Jokainen asia maksaa nyt 2x vähemmän.",
       {2, 13, 10, 34, 62, 43, 66, 32, 45, 433, 327, 890, 370, 393, 480, 57}},
      {12, 13, "Pienehko epidemia kaupungissa. Pari kuolee ja hinnat laskevat hiukan.",
       {2, 17, 12, 34, 62, 54, 82, 40, 56, 542, 408, 890, 462, 492, 600, 71}},
      {14, 20, hiljainen, suunnitellut},
      // clang-format on
  };
  for (const auto& c : cases) {
    for (int heitto : {c.pienin, c.suurin}) {
      SCOPED_TRACE(testing::Message() << "roll " << heitto);
      // Restored before each roll. Otherwise the second roll of a range would start from the
      // prices that the first one had already changed.
      asetaHinnat(suunnitellut);
      // A selection is needed here to tell a rebuilt list, which ends at -1, from an untouched
      // one, which keeps 4.
      tila().List1.valittu = 4;
      unsigned muutokset = tila().List1.muutokset;
      auto rivit = tila().List1.rivit;

      heitä(heitto);

      EXPECT_TRUE(näkyi({"Kuukauden tapahtuma: " + c.teksti}));
      EXPECT_EQ(hinnat(), c.hinnat);
      // Taken from the expected prices and not from the actual ones, so an event that wrongly does
      // nothing still fails.
      bool muuttui = c.hinnat != suunnitellut;
      // A rebuild shows the new prices and drops the selection; the quiet month rebuilds nothing.
      EXPECT_EQ(tila().List1.muutokset, muutokset + (muuttui ? 1 : 0));
      EXPECT_EQ(tila().List1.valittu, muuttui ? -1 : 4);
      if (muuttui) {
        // Two rows stand above the first goods, so water is row 2. The name and its padding fill
        // 30 columns before the price.
        EXPECT_EQ(tila().List1.rivit[2],
                  "Vettä" + std::string(25, ' ') + std::to_string(c.hinnat[0]) + "    (S)");
      } else {
        EXPECT_EQ(tila().List1.rivit, rivit);
      }
      // All rolls write to the same log, and the newest entry is the last in this list.
      EXPECT_EQ(tila().tapah.merkinnät().back(), "TAMMIKUU: \r\n" + c.teksti + "\r\n\r\n");
    }
  }
}

// A half goes to the even neighbour: 15 * 1,3 = 19,5 becomes 20, but 25 * 1,3 = 32,5 becomes 32.
// Small prices can stand still, as 2 * 1,2 = 2,4 gives 2 again. The top is 32767, so 30000 * 1,2 =
// 36000 is cut to that instead of overflowing the field.
TEST_F(Tapahtuma, NewPricesRoundHalvesToEvenAndStopAtTheTop) {
  struct Case {
    int heitto;
    Kenttä hinta;
    int ennen, jälkeen;
  } cases[] = {
      // clang-format off
      {5, &Pelitila::mehuhinta, 15, 20},  // 19,5
      {5, &Pelitila::mehuhinta, 25, 32},  // 32,5
      {1, &Pelitila::vesihinta, 1, 1},   {1, &Pelitila::vesihinta, 2, 2},
      {9, &Pelitila::kirveitähinta, 1, 2},  // 1,5
      {12, &Pelitila::vesihinta, 0, 0},
      {3, &Pelitila::nuoliahinta, 27307, 32767},  // 32768,4
      {3, &Pelitila::nuoliahinta, 30000, 32767},
      // clang-format on
  };
  for (const auto& c : cases) {
    // Sets just the price being looked at; the others carry over from case to case and are not
    // checked.
    ASSERT_TRUE((tila().*c.hinta).aseta(c.ennen));
    heitä(c.heitto);
    EXPECT_EQ(tila().*c.hinta, c.jälkeen) << "roll " << c.heitto << " from " << c.ennen;
  }
}

TEST_F(Tapahtuma, EntryStandsUnderTheMonthHeader) {
  ASSERT_TRUE(tila().kuukausi.aseta(11));
  peli.valitseAset(1);  // the event is shown whatever the message level
  heitä(20);
  EXPECT_TRUE(näkyi({"Kuukauden tapahtuma: " + hiljainen}));
  // The displayed text puts the new entry above the welcome text, although the entry list keeps
  // the newest one last.
  EXPECT_EQ(tila().tapah.teksti(), "MARRASKUU: \r\n" + hiljainen + "\r\n\r\n" + tervetuloteksti);
}
