/*
 * Drives a shop purchase from the buy button to the dialog's OK and compares message boxes,
 * wallet, goods slots and window state. The steps follow one order: select a list row, press the
 * buy button, answer its question, edit quantity or target, confirm. The selected row, the
 * dialog's fields and the prices are state that several steps share, so many tests change one of
 * them between two steps to show which step reads it. Window activations wait in a queue until
 * ajaJono() runs it.
 */
#include <gtest/gtest.h>

#include "fake.h"
#include "game/numbers.h"

using namespace markka;
using namespace markka::testi;

namespace {

constexpr int VETTÄ = 2, MEHUA = 3, KIRVEITÄ = 12;  // rows of the goods list
using Paikat = std::array<Tavarapaikka, 5>;
const Tavarapaikka E{};  // an empty goods slot

// Goods slots as the shop tab shows them, "good units" side by side.
std::string sisältö(const Tavarapaikka& p) { return p.kautavara + " " + p.kautavmäär; }
std::string sisältö(const Paikat& paikat) {
  std::string teksti;
  for (const auto& p : paikat) teksti += sisältö(p) + " | ";
  return teksti;
}

// The buy button's question for water, answered Yes as osta() answers it.
const std::string ostetaankoVettä = "Osto: Oletko varma että haluat ostaa Vettä? → Kyllä";

}  // namespace

// A game with a shop in slot 0 and the prices of the price files (water 3, juice 20).
class Osto : public AloitettuPeli {
 protected:
  void SetUp() override {
    AloitettuPeli::SetUp();
    // The shop is placed after the base setup, so nothing done there can overwrite it.
    kaupat(0b00001);
  }
  // Shop slot i holds a shop when bit i is set.
  void kaupat(int maski) {
    // All five names are rewritten, so a call also removes shops. The shift binds before the mask:
    // with 0b00100, slot 2 gives 1 and becomes a shop, and slot 0 goes back to "Ei oo".
    for (int i = 0; i < 5; ++i)
      tila().kauppapaikat[static_cast<std::size_t>(i)].kaukaunim =
          maski >> i & 1 ? "Hammer Field" : "Ei oo";
  }
  void tasot(const std::array<int, 5>& arvot) {
    // A failed assertion here leaves only this helper; the calling test goes on with the failure
    // recorded.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(sisus.asetaTaso(i, arvot[static_cast<std::size_t>(i)]));
  }
  // Selects a row and presses "Ostetaan", answering Yes to its question.
  void osta(int rivi) {
    peli.list1Valitse(rivi);
    // The answer has to be in place before the click, because the question is asked and answered
    // inside command6Click(). The queue is not run here, so a caller that needs the activations
    // must call ajaJono() itself.
    alusta.vastaukset = {Answer::Yes};
    peli.command6Click();
  }
  // The dialog pointer is tested before it is read, so a dialog that does not exist counts as not
  // visible.
  bool dialogiNäkyy() const { return peli.form4() && peli.form4()->näkyvissä; }
  // Returned by value: the result is a snapshot, and writing to it would not reach the game.
  Paikat paikat(int kauppa) {
    return tila().kauppapaikat[static_cast<std::size_t>(kauppa)].tavarat;
  }
};

// The checks run in the order row, building, question, money, shop, and the first failure ends the
// press. So an empty wallet without a shop gets the money box alone after the question, and a
// missing building is reported without asking at all.
TEST_F(Osto, BuyButtonRefusesInItsOrderAndOpensTheDialogOtherwise) {
  // A box is compared as one string, "title: text", with the arrow and the answer only on boxes
  // that ask.
  auto kysymys = [](const char* tavara, const char* vastaus = "Kyllä") {
    return "Osto: Oletko varma että haluat ostaa " + std::string(tavara) + "? → " + vastaus;
  };
  const std::string valitse = "Osto.: Valitse tavara.";
  const std::string eiRahaa = "Rahan puute.: Rahat ei riitä.";
  const std::string eiKauppoja = "Minne laittaa tavarat?: Sinulla ei ole kauppoja";
  auto perusta = [](const char* teksti) { return "Perusta se.: " + std::string(teksti); };
  // Fields left out mean no buildings, 15000 in the wallet, a shop in slot 0 and the answer Yes.
  // Levels are 0 for none, 1 for built and 2 for developed. Axes need the workshop at 1 and the
  // smith at 2, so {0, 1, 0, 0, 2} opens the dialog while {0, 2, 0, 0, 1} is refused.
  struct Case {
    const char* nimi;
    int rivi;
    std::array<int, 5> tasot{};  // kasvimaa, puupaja, majatalo, karjafarmi, rautaseppä
    const char* rahaa = "15000";
    int hinta = -1;  // the good's current price; -1 keeps the file's
    int kaupat = 0b00001;
    Answer vastaus = Answer::Yes;
    std::vector<std::string> laatikot{};
    bool avautuu = false;
  } cases[] = {
      // clang-format off
      {.nimi = "no row", .rivi = -1, .laatikot = {valitse}},
      {.nimi = "heading 0", .rivi = 0, .laatikot = {valitse}},
      {.nimi = "heading 1", .rivi = 1, .laatikot = {valitse}},
      {.nimi = "heading 11", .rivi = 11, .laatikot = {valitse}},
      {.nimi = "heading before the money test", .rivi = 11, .rahaa = "0", .kaupat = 0,
       .laatikot = {valitse}},
      {.nimi = "water needs nothing", .rivi = VETTÄ, .laatikot = {kysymys("Vettä")},
       .avautuu = true},
      {.nimi = "meat needs nothing", .rivi = 7, .laatikot = {kysymys("Lihaa")}, .avautuu = true},
      {.nimi = "juice", .rivi = MEHUA,
       .laatikot = {perusta("Tarvitset majatalon saadaksesi mehua.")}},
      {.nimi = "milk", .rivi = 4,
       .laatikot = {perusta("Tarvitset karjafarmin saadaksesi maitoa.")}},
      {.nimi = "bread", .rivi = 5, .tasot = {1, 0, 0, 0, 0},
       .laatikot = {perusta("Tarvitset kehitetyn kasvimaan saadaksesi leipää.")}},
      {.nimi = "fine bread", .rivi = 6,
       .laatikot = {perusta("Tarvitset kehitetyn kasvimaan saadaksesi laatuleipää.")}},
      {.nimi = "fine meat without the inn", .rivi = 8, .tasot = {0, 0, 0, 1, 0},
       .laatikot = {perusta("Tarvitset karjafarmin ja majatalon saadaksesi laatulihaa.")}},
      {.nimi = "fine meat without the farm", .rivi = 8, .tasot = {0, 0, 2, 0, 0},
       .laatikot = {perusta("Tarvitset karjafarmin ja majatalon saadaksesi laatulihaa.")}},
      {.nimi = "fine meat", .rivi = 8, .tasot = {0, 0, 1, 1, 0},
       .laatikot = {kysymys("Laatulihaa")}, .avautuu = true},
      {.nimi = "potatoes", .rivi = 9,
       .laatikot = {perusta("Tarvitset kasvimaan saadaksesi perunoita.")}},
      {.nimi = "vegetables", .rivi = 10,
       .laatikot = {perusta("Tarvitset kasvimaan saadaksesi vihanneksia.")}},
      {.nimi = "axes with a built workshop", .rivi = KIRVEITÄ, .tasot = {0, 1, 0, 0, 2},
       .laatikot = {kysymys("Kirveitä")}, .avautuu = true},
      {.nimi = "axes with a built smith", .rivi = KIRVEITÄ, .tasot = {0, 2, 0, 0, 1},
       .laatikot = {perusta(
           "Tarvitset puupajan ja kehitetyn rautasepän pajan saadaksesi kirveitä.")}},
      {.nimi = "saws", .rivi = 13,
       .laatikot = {perusta("Tarvitset rautasepän pajan saadaksesi sahoja.")}},
      {.nimi = "swords", .rivi = 14, .tasot = {2, 2, 2, 2, 1},
       .laatikot = {perusta("Tarvitset kehitetyn rautasepän pajan saadaksesi miekkoja.")}},
      {.nimi = "spears", .rivi = 15, .tasot = {0, 1, 0, 0, 0},
       .laatikot = {perusta("Tarvitset kehitetyn puupajan saadaksesi keihäitä.")}},
      {.nimi = "bows", .rivi = 16, .laatikot = {perusta("Tarvitset puupajan saadaksesi jousia.")}},
      {.nimi = "fine bows", .rivi = 17, .tasot = {0, 1, 0, 0, 0},
       .laatikot = {perusta("Tarvitset kehitetyn puupajan saadaksesi laatujousia.")}},
      {.nimi = "arrows", .rivi = 18,
       .laatikot = {perusta("Tarvitset puupajan saadaksesi nuolia.")}},
      {.nimi = "wallet equal to the price", .rivi = MEHUA, .tasot = {0, 0, 1, 0, 0},
       .rahaa = "20", .hinta = 20, .laatikot = {kysymys("Mehua")}, .avautuu = true},
      {.nimi = "wallet below the price", .rivi = MEHUA, .tasot = {0, 0, 1, 0, 0}, .rahaa = "20",
       .hinta = 21, .laatikot = {kysymys("Mehua"), eiRahaa}},
      {.nimi = "No", .rivi = VETTÄ, .vastaus = Answer::No, .laatikot = {kysymys("Vettä", "Ei")}},
      {.nimi = "no shop and no money", .rivi = VETTÄ, .rahaa = "2", .kaupat = 0,
       .laatikot = {kysymys("Vettä"), eiRahaa}},
      {.nimi = "no shop", .rivi = VETTÄ, .kaupat = 0, .laatikot = {kysymys("Vettä"), eiKauppoja}},
      {.nimi = "shops only after slot 0", .rivi = VETTÄ, .kaupat = 0b00100,
       .laatikot = {kysymys("Vettä"), eiKauppoja}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nimi);
    // A dialog left open by the case before would make dialogiNäkyy() true even after a refusal,
    // so it is closed and the queue emptied first.
    peli.form4Sulje();
    alusta.ajaJono();
    tasot(c.tasot);
    kaupat(c.kaupat);
    tila().rahaa = c.rahaa;
    // Starting from "0" shows whether the press recounted the shops: a press that opens the dialog
    // writes "1", a refused one leaves "0".
    tila().kaupat = "0";
    // Only the juice price is set, so cases that use this field select MEHUA. With 20 in the
    // wallet a price of 20 passes and 21 ends in the money box.
    if (c.hinta >= 0) {
      ASSERT_TRUE(tila().mehuhinta.aseta(c.hinta));
    }
    peli.list1Valitse(c.rivi);
    alusta.vastaukset = {c.vastaus};
    peli.command6Click();

    // näkyi() compares the boxes shown since its last call, so one call for each case keeps the
    // cases apart.
    EXPECT_TRUE(näkyi(c.laatikot));
    EXPECT_EQ(dialogiNäkyy(), c.avautuu);
    EXPECT_EQ(tila().kaupat, c.avautuu ? "1" : "0");
    EXPECT_EQ(tila().rahaa, c.rahaa);  // the buy button takes no money
  }
}

// Counting starts at slot 0 and stops at the first gap: 0b01011 has shops in slots 0, 1 and 3 but
// counts 2. The same count decides how many targets of the dialog are enabled, so slot 3 stays
// disabled there.
TEST_F(Osto, RecountEnablesTheTargetsOfTheShopsInUnbrokenOrder) {
  struct Case {
    int kaupat;
    const char* määrä;
    std::array<bool, 5> käytössä;
  } cases[] = {
      {0b00001, "1", {true, false, false, false, false}},
      {0b01011, "2", {true, true, false, false, false}},
      {0b10111, "3", {true, true, true, false, false}},
      {0b11111, "5", {true, true, true, true, true}},
  };
  for (auto c : cases) {
    kaupat(c.kaupat);
    // The dialog is not closed between cases, so each press has to redo the count on a dialog that
    // is already open.
    osta(VETTÄ);
    EXPECT_EQ(tila().kaupat, c.määrä);
    EXPECT_EQ(peli.form4()->käytössä, c.käytössä) << c.määrä;
    EXPECT_EQ(peli.form4()->kauppat, 0);
  }
  EXPECT_TRUE(dialogiNäkyy());
  EXPECT_EQ(sisus.aktiivinen, Window::Form4);
  EXPECT_EQ(alusta.ikkunat.back(), std::make_pair(true, Window::Form4));
}

TEST_F(Osto, ADisabledTargetStaysSelectedAndStillReceivesTheGoods) {
  kaupat(0b00111);
  osta(VETTÄ);
  peli.kauppatValitse(2);
  // Each of the two clicks asks its own question, so both answers are supplied in advance.
  // Afterwards only slot 0 still counts as a shop.
  alusta.vastaukset = {Answer::Yes, Answer::Yes};
  peli.lopkauClick(1);
  peli.lopkauClick(2);
  osta(VETTÄ);  // the dialog is still open: the buy runs all its steps again
  EXPECT_EQ(peli.form4()->käytössä, (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(peli.form4()->kauppat, 2);
  // The wallet is read at this point rather than assumed, so the check below measures the purchase
  // alone: ten units at 3 take 30.
  const std::string rahaa = tila().rahaa;
  peli.form4Command1Click();
  // The OK follows kauppat and does not consult käytössä; nothing is diverted to the enabled slot
  // 0.
  EXPECT_EQ(sisältö(paikat(2)[0]), "Vettä 10");
  EXPECT_EQ(sisältö(paikat(0)[0]), "Ei ole 0");
  EXPECT_EQ(tila().rahaa, numberToText(textToReal(rahaa).value() - 30));
}

// An edit has three outcomes. An empty quantity or one below 1 writes "0", whatever row is
// selected. A readable quantity with a good selected writes quantity times price, as 2,5 times 20
// gives 50. Unreadable text, a row without a good or a product that overflows leaves the old bill.
TEST_F(Osto, BillFollowsEachEditOfTheQuantity) {
  // This is 1e308, which a double can still hold; multiplied by the juice price of 20 it
  // overflows. The string stands before the table because a case keeps a pointer into it.
  const std::string kaukaMäärä = "1" + std::string(308, '0');
  osta(VETTÄ);
  EXPECT_EQ(peli.form4()->lasku, "30");  // the proposed 10 units
  ASSERT_TRUE(tila().kirveitähinta.aseta(650));
  struct Case {
    int rivi;
    const char* määrä;
    const char* lasku;
  } cases[] = {
      // clang-format off
      {KIRVEITÄ, "10", "6500"}, {MEHUA, "2,5", "50"}, {MEHUA, "1", "20"},
      {MEHUA, "0", "0"},        {MEHUA, "-3", "0"},   {MEHUA, "0,5", "0"},
      {MEHUA, "", "0"},         {MEHUA, "abc", "20"}, {MEHUA, " ", "20"},
      {MEHUA, "1e2", "20"},     {MEHUA, " 3 ", "60"}, {-1, "5", "20"},
      {11, "5", "20"},          {11, "", "0"},        {11, "-1", "0"},
      {MEHUA, kaukaMäärä.c_str(), "20"},  // a bill beyond any number is not written
      // clang-format on
  };
  for (auto c : cases) {
    // The bill before the edit is the one for a single unit of juice.
    peli.list1Valitse(MEHUA);
    peli.määräChange("1");
    // The row has to be selected before the edit, since a selection does not touch the bill and
    // the edit prices the row it finds.
    peli.list1Valitse(c.rivi);
    peli.määräChange(c.määrä);
    EXPECT_EQ(peli.form4()->lasku, c.lasku) << c.rivi << " '" << c.määrä << "'";
    // The field keeps the text as typed, even where the bill could not use it.
    EXPECT_EQ(peli.form4()->määrä, c.määrä);
  }
  EXPECT_TRUE(näkyi({ostetaankoVettä}));  // the edits show nothing
}

// The slots are searched from 0, and the first one that is empty or holds the same good takes the
// purchase. With slot 0 empty and water in slot 2, the ten units land in slot 0 and the older
// stack stays at 2. Fractions add up as numbers: 0,5 and 2,5 make "3", and the price of 7,5 leaves
// 14992,5.
TEST_F(Osto, OkStoresIntoTheFirstFittingGoodsSlotAndCharges) {
  // Even at the water price of 3, a quantity of 1e308 costs more than a double can hold.
  const std::string kaukaMäärä = "1" + std::string(308, '0');
  struct Case {
    const char* nimi;
    Paikat ennen;
    const char* määrä;
    Paikat jälkeen;
    const char* rahaa;
  } cases[] = {
      // clang-format off
      {"same good stacks", {{{"Mehua", "4"}, {"Vettä", "5"}, E, E, E}}, "10",
       {{{"Mehua", "4"}, {"Vettä", "15"}, E, E, E}}, "14970"},
      {"first empty slot wins", {{E, {"Mehua", "1"}, {"Vettä", "2"}, E, E}}, "10",
       {{{"Vettä", "10"}, {"Mehua", "1"}, {"Vettä", "2"}, E, E}}, "14970"},
      {"behind three others",
       {{{"Mehua", "1"}, {"Maitoa", "3"}, {"Lihaa", "2"}, {"Vettä", "7"}, E}}, "10",
       {{{"Mehua", "1"}, {"Maitoa", "3"}, {"Lihaa", "2"}, {"Vettä", "17"}, E}}, "14970"},
      {"fraction", {{{"Vettä", "0,5"}, E, E, E, E}}, "2,5", {{{"Vettä", "3"}, E, E, E, E}},
       "14992,5"},
      {"one unit", {{E, E, E, E, E}}, "1", {{{"Vettä", "1"}, E, E, E, E}}, "14997"},
      {"all five full",
       {{{"Mehua", "1"}, {"Maitoa", "1"}, {"Lihaa", "1"}, {"Sahoja", "1"}, {"Nuolia", "1"}}},
       "10",
       {{{"Mehua", "1"}, {"Maitoa", "1"}, {"Lihaa", "1"}, {"Sahoja", "1"}, {"Nuolia", "1"}}},
       "15000"},
      {"zero", {{E, {"Vettä", "5"}, E, E, E}}, "0", {{E, {"Vettä", "5"}, E, E, E}}, "15000"},
      {"below one", {{E, E, E, E, E}}, "0,5", {{E, E, E, E, E}}, "15000"},
      {"negative", {{{"Vettä", "5"}, E, E, E, E}}, "-5", {{{"Vettä", "5"}, E, E, E, E}},
       "15000"},
      {"empty", {{E, E, E, E, E}}, "", {{E, E, E, E, E}}, "15000"},
      {"a word", {{E, E, E, E, E}}, "kymmenen", {{E, E, E, E, E}}, "15000"},
      // Its cost is beyond any number: buying it would make the goods free.
      {"beyond any number", {{E, E, E, E, E}}, kaukaMäärä.c_str(), {{E, E, E, E, E}}, "15000"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nimi);
    tila().kauppapaikat[0].tavarat = c.ennen;
    tila().rahaa = "15000";
    osta(VETTÄ);
    ASSERT_TRUE(dialogiNäkyy());
    // The quantity is typed in each case because the dialog keeps the previous one after an OK.
    peli.määräChange(c.määrä);
    peli.form4Command1Click();
    // The dialog closes whether or not anything was bought. A quantity below 1 or unreadable, five
    // slots holding other goods, or an overflowing cost leaves both slots and wallet as they were.
    EXPECT_FALSE(dialogiNäkyy());
    EXPECT_EQ(sisältö(paikat(0)), sisältö(c.jälkeen));
    EXPECT_EQ(tila().rahaa, c.rahaa);
    EXPECT_EQ(tila().kaupat, "1");
    EXPECT_TRUE(näkyi({ostetaankoVettä}));  // the OK shows nothing
    // Empties the queue so that no activation of this case runs during the next one.
    alusta.ajaJono();
  }
}

TEST_F(Osto, OkBuysTheRowSelectedWhenItRuns) {
  osta(VETTÄ);
  peli.list1Valitse(MEHUA);  // its building is missing: the OK does not ask
  peli.form4Command1Click();
  // Good and price are read when the OK runs: ten units of juice at 20 take 200 from 15000,
  // although the dialog was opened for water.
  EXPECT_EQ(sisältö(paikat(0)[0]), "Mehua 10");
  EXPECT_EQ(tila().rahaa, "14800");
  EXPECT_EQ(peli.form4()->lasku, "30");  // the bill is not rewritten by the selection
  alusta.ajaJono();

  osta(VETTÄ);
  sisus.tavarattukkuun();  // a building action or a month: no row selected any more
  peli.form4Command1Click();
  EXPECT_FALSE(dialogiNäkyy());
  // Slot 0 holds the juice by now, so slot 1 is where a wrongly made purchase of water would
  // appear.
  EXPECT_EQ(sisältö(paikat(0)[1]), "Ei ole 0");
  EXPECT_EQ(tila().rahaa, "14800");
  EXPECT_TRUE(näkyi({ostetaankoVettä, ostetaankoVettä}));  // the buy button's, twice
}

TEST_F(Osto, DialogKeepsItsFieldsAfterAnOkAndStartsAfreshAfterTheCloseBox) {
  kaupat(0b00011);
  osta(VETTÄ);
  peli.määräChange("25");
  peli.kauppatValitse(1);
  peli.form4Command1Click();
  alusta.ajaJono();
  EXPECT_EQ(sisältö(paikat(1)[0]), "Vettä 25");

  // The OK hid the dialog without discarding it, so this opening shows the old quantity and
  // target, and the bill is 25 times 3.
  osta(VETTÄ);
  EXPECT_EQ(peli.form4()->määrä, "25");
  EXPECT_EQ(peli.form4()->kauppat, 1);
  EXPECT_EQ(peli.form4()->lasku, "75");

  // Target 4 and quantity 3 differ from all earlier values, so a purchase made by the close box
  // would show in slot 4 and in the wallet.
  peli.kauppatValitse(4);
  peli.määräChange("3");
  peli.form4Sulje();  // drops the purchase
  EXPECT_FALSE(dialogiNäkyy());
  EXPECT_EQ(sisus.aktiivinen, Window::Form1);
  alusta.ajaJono();
  // 15000 less the 75 of the first purchase; the second one was never confirmed.
  EXPECT_EQ(tila().rahaa, "14925");
  EXPECT_EQ(sisältö(paikat(4)[0]), "Ei ole 0");

  // The close box dropped the fields with the purchase, so the proposal is again ten units for
  // slot 0. The enabled targets are counted anew from the two shops.
  osta(VETTÄ);
  EXPECT_EQ(peli.form4()->määrä, "10");
  EXPECT_EQ(peli.form4()->kauppat, 0);
  EXPECT_EQ(peli.form4()->lasku, "30");
  EXPECT_EQ(peli.form4()->käytössä, (std::array<bool, 5>{true, true, false, false, false}));
}

TEST_F(Osto, OkChargesThePriceThatStandsBeforeTheActivationReloadsIt) {
  // This changes the price in memory only; the next activation of the main window brings back the
  // 3 from the price files.
  ASSERT_TRUE(tila().vesihinta.aseta(9));
  // The list is rebuilt while the price is 9, which makes a stale row recognisable after the
  // reload.
  sisus.tavarattukkuun();
  const std::string rivi = "Vettä" + std::string(25, ' ') + "9    (S)";
  ASSERT_EQ(tila().List1.rivit[VETTÄ], rivi);
  osta(VETTÄ);
  EXPECT_EQ(peli.form4()->lasku, "90");
  peli.form4Command1Click();
  // Ten units at 9 cost 90. Had the activation run inside the OK, the price would have been 3 and
  // the wallet 14970.
  EXPECT_EQ(tila().rahaa, "14910");
  EXPECT_EQ(tila().vesihinta, 9);  // the activation waits for the OK to end
  alusta.ajaJono();
  EXPECT_EQ(sisus.aktiivinen, Window::Form1);
  EXPECT_EQ(tila().vesihinta, 3);
  EXPECT_EQ(tila().List1.rivit[VETTÄ], rivi);  // the list keeps its last rebuild

  // A click on the main window while the dialog is open reloads the prices too.
  ASSERT_TRUE(tila().vesihinta.aseta(9));
  osta(VETTÄ);
  peli.form1Klikattu();
  alusta.ajaJono();
  peli.form4Command1Click();
  // This time the reload ran before the OK, so the ten units cost 30 and 14910 becomes 14880,
  // although the dialog was opened at a price of 9.
  EXPECT_EQ(tila().rahaa, "14880");
}

TEST_F(Osto, LeavingTheDialogActivatesTheMainWindowAgain) {
  osta(VETTÄ);
  alusta.ajaJono();
  peli.form1Klikattu();  // the main window is active again, the dialog still open
  alusta.ajaJono();
  // The 9 serves as a probe: a reload turns it back into 3, so the final check shows that the
  // queued activation did its work.
  ASSERT_TRUE(tila().vesihinta.aseta(9));
  peli.form4Sulje();  // pressing the dialog's close box made the dialog active first
  // Exactly one call may be waiting, since the earlier activations were already run from the
  // queue.
  ASSERT_EQ(alusta.jono.size(), 1u);
  alusta.ajaJono();
  EXPECT_EQ(tila().vesihinta, 3);
}

TEST_F(Osto, AnOkAfterGoingBackToTheTitleBuysNothing) {
  osta(VETTÄ);
  alusta.vastaukset = {Answer::Yes};
  peli.tielClick(1);  // "Alkuvalikko" leaves the dialog open
  ASSERT_TRUE(dialogiNäkyy());
  // The dialog still proposes ten units for slot 0, which would cost 30, but outside a running
  // game the OK only closes it.
  peli.form4Command1Click();
  EXPECT_FALSE(dialogiNäkyy());
  EXPECT_EQ(sisältö(paikat(0)[0]), "Ei ole 0");
  EXPECT_EQ(tila().rahaa, "15000");
}
