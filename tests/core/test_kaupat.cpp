/*
 * Founds and closes shops through the game's click handlers, then compares the message boxes, the
 * five city names, the wallet and the shop count with what is expected. A test writes the state
 * through tila(), queues answers in alusta.vastaukset, clicks, and reads the result. The answers
 * must be queued before the click, because the question is put and answered inside it. Wallet and
 * shop count are kept as text, with a comma as the decimal sign.
 */
#include <gtest/gtest.h>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

// "Ei oo" in the city name marks a free shop slot. An empty goods slot uses another text, "Ei
// ole", so the two must not be swapped.
const std::string HF = "Hammer Field", NBW = "North Back Woods", vapaa = "Ei oo";
const std::string perustettu = "Hienoa, eikö?: Kauppa perustettu.";
const std::string eiRahaa = "Rahan puute.: Sinulla ei ole tarpeeksi rahaa kaupan perustamiseksi.";

// The question of "Lopeta kauppa" on the tab of shop slot i (from 0), with its answer.
std::string lopetetaanko(int i, const std::string& vastaus) {
  // The player sees shop numbers from 1, so slot 3 is asked about as number 4.
  return "Myyt kaupan nro: " + std::to_string(i + 1) +
         "?: Oletko varma että haluat lopettaa kaupan?\rSiinä tapauksessa et saisi kuin vain "
         "1500 kun myyt kaupan ja vapautuksen kaupan ylläpito maksusta. → " +
         vastaus;
}

std::array<std::string, 5> kaupungit(const Pelitila& t) {
  std::array<std::string, 5> nimet;
  for (std::size_t i = 0; i < nimet.size(); ++i) nimet[i] = t.kauppapaikat[i].kaukaunim;
  return nimet;
}

}  // namespace

class Kaupat : public AloitettuPeli {
 protected:
  // Writes the city names alone. Goods and the count in tila().kaupat stay as they were, so the
  // count may disagree with the slots.
  void aseta(const std::array<std::string, 5>& nimet) {
    for (std::size_t i = 0; i < nimet.size(); ++i) tila().kauppapaikat[i].kaukaunim = nimet[i];
  }
};

TEST_F(Kaupat, FoundingTakesTheFirstFreeSlotAfterTheQuestionAndTheMoneyTest) {
  // The wallet is tested before the slots: with five shops and only 100, the box is about money
  // and not about the limit. A wallet equal to the cost is enough, 12000 leaving 0.
  struct Case {
    const char* nimi;
    int kaupunki;  // -1: no city selected
    std::array<std::string, 5> ennen;
    const char* rahaa;
    Answer vastaus;
    std::vector<std::string> ilmoitukset;  // after the question
    std::array<std::string, 5> jälkeen;
    const char* rahaaJälkeen;
    const char* kaupatJälkeen;
  } cases[] = {
      // clang-format off
      {"first free slot", 0, {HF, vapaa, NBW, vapaa, vapaa}, "15000", Answer::Yes,
       {perustettu}, {HF, HF, NBW, vapaa, vapaa}, "3000", "3"},
      {"exact money", 0, {vapaa, vapaa, vapaa, vapaa, vapaa}, "12000", Answer::Yes,
       {perustettu}, {HF, vapaa, vapaa, vapaa, vapaa}, "0", "3"},
      {"the other city beside", 1, {HF, vapaa, vapaa, vapaa, vapaa}, "8000,5", Answer::Yes,
       {perustettu}, {HF, NBW, vapaa, vapaa, vapaa}, "0,5", "3"},
      {"one below the cost", 1, {vapaa, vapaa, vapaa, vapaa, vapaa}, "7999", Answer::Yes,
       {eiRahaa},
       {vapaa, vapaa, vapaa, vapaa, vapaa}, "7999", "2"},
      {"five shops", 1, {HF, NBW, HF, NBW, HF}, "15000", Answer::Yes,
       {"Liikaa kauppuja: Sinulla on jo 5 kaupunkia ja se on max."}, {HF, NBW, HF, NBW, HF},
       "15000", "2"},
      {"five shops and no money", 0, {HF, NBW, HF, NBW, HF}, "100", Answer::Yes,
       {eiRahaa},
       {HF, NBW, HF, NBW, HF}, "100", "2"},
      {"No", 0, {vapaa, vapaa, vapaa, vapaa, vapaa}, "15000", Answer::No, {},
       {vapaa, vapaa, vapaa, vapaa, vapaa}, "15000", "2"},
      // clang-format on
  };
  // The rows share one game, so names, wallet and count are set anew for each.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nimi);
    aseta(c.ennen);
    tila().rahaa = c.rahaa;
    // The count starts at 2 whatever the slots hold. Founding adds one to it instead of counting
    // slots: the row with five free slots ends at 3, not 1.
    tila().kaupat = "2";
    // The city must be selected first, since command3Click founds in the selected city and takes
    // its cost from there.
    c.kaupunki == 0 ? peli.command1Click() : peli.command2Click();
    alusta.vastaukset = {c.vastaus};
    peli.command3Click();

    std::vector<std::string> laatikot{
        std::string("Tänne kauppa?: Oletko varma että haluat perustaa tänne kaupan?\rKaupan "
                    "perustaminen maksaa: ") +
        (c.kaupunki == 0 ? "12000" : "8000") + (c.vastaus == Answer::Yes ? " → Kyllä" : " → Ei")};
    laatikot.insert(laatikot.end(), c.ilmoitukset.begin(), c.ilmoitukset.end());
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(kaupungit(tila()), c.jälkeen);
    EXPECT_EQ(tila().rahaa, c.rahaaJälkeen);
    EXPECT_EQ(tila().kaupat, c.kaupatJälkeen);
  }
}

TEST_F(Kaupat, ClosingFreesTheSlotEmptiesItsGoodsAndPays1500) {
  aseta({HF, NBW, vapaa, HF, vapaa});
  tila().kauppapaikat[3].tavarat[0] = {"Vettä", "12,5"};
  tila().kauppapaikat[3].tavarat[4] = {"Miekkoja", "3"};
  tila().kaupat = "3";

  // Answering No comes first, on the same slot, to show that city, goods and wallet survive the
  // question.
  alusta.vastaukset = {Answer::No};
  peli.lopkauClick(3);
  EXPECT_TRUE(näkyi({lopetetaanko(3, "Ei")}));
  EXPECT_EQ(kaupungit(tila())[3], HF);
  EXPECT_EQ(tila().kauppapaikat[3].tavarat[0].kautavara, "Vettä");
  EXPECT_EQ(tila().rahaa, "15000");

  alusta.vastaukset = {Answer::Yes};
  peli.lopkauClick(3);
  EXPECT_TRUE(näkyi({lopetetaanko(3, "Kyllä")}));
  // The slot stays in place as a free one; later shops do not move down to fill it.
  EXPECT_EQ(kaupungit(tila()), (std::array<std::string, 5>{HF, NBW, vapaa, vapaa, vapaa}));
  for (const auto& paikka : tila().kauppapaikat[3].tavarat) {
    EXPECT_EQ(paikka.kautavara, "Ei ole");
    EXPECT_EQ(paikka.kautavmäär, "0");
  }
  EXPECT_EQ(tila().rahaa, "16500");
  EXPECT_EQ(tila().kaupat, "2");
}

TEST_F(Kaupat, ClosingAFreeSlotIsRefusedWithoutAQuestion) {
  peli.lopkauClick(0);
  EXPECT_TRUE(näkyi({"Sorry vaan cowboy: Tätä kauppaa ei ole olemassa."}));
  EXPECT_EQ(tila().rahaa, "15000");
  EXPECT_EQ(tila().kaupat, "0");
}

TEST_F(Kaupat, AClosedSlotIsTakenAgainAndTheCountNeverFallsBelowZero) {
  aseta({HF, HF, HF, vapaa, vapaa});
  tila().kaupat = "1";  // as a purchase's recount may leave it
  // Two answers are for the closings and the third is for the founding question further down.
  alusta.vastaukset = {Answer::Yes, Answer::Yes, Answer::Yes};
  peli.lopkauClick(1);
  EXPECT_TRUE(näkyi({lopetetaanko(1, "Kyllä")}));
  EXPECT_EQ(tila().kaupat, "0");
  // The count is already 0 here, while a shop still stands in slot 0: the closing pays its 1500
  // and leaves the count at 0.
  peli.lopkauClick(0);
  EXPECT_TRUE(näkyi({lopetetaanko(0, "Kyllä")}));
  EXPECT_EQ(tila().kaupat, "0");
  EXPECT_EQ(tila().rahaa, "18000");

  peli.command2Click();
  peli.command3Click();
  // Slots 0 and 1 are both free; the lowest is taken, although slot 1 was freed first.
  EXPECT_EQ(kaupungit(tila()), (std::array<std::string, 5>{NBW, vapaa, HF, vapaa, vapaa}));
  // The count goes from 0 to 1 although two shops now stand, again because founding only adds one.
  EXPECT_EQ(tila().kaupat, "1");
  EXPECT_EQ(tila().rahaa, "10000");
}
