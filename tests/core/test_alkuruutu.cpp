/*
 * Checks the title and options screens up to the start of a game. Starting money is typed into an
 * input box in the options, kept there as text and copied into the wallet when the game starts.
 * Scripted answers stand in the fake platform's queues before the click that uses them.
 */
#include <gtest/gtest.h>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

using Alkuruutu = PeliTesti;  // the title and options screens, before a game

// Numbers outside 1..32000 are refused with a message, but 32000,5 passes and 32001 does not. Text
// that is no plain number, such as 1e3 or an empty entry, is dropped without one. Accepted text is
// kept as typed, blanks included.
TEST_F(Alkuruutu, StartingMoneyIsKeptAsTypedOrRefused) {
  struct Case {
    const char* syöte;
    bool hyväksytään;
    bool ilmoitus;
  } cases[] = {{"1", true, false},      {"32000", true, false}, {"32000,5", true, false},
               {"2500,0", true, false}, {"32001", false, true}, {"0", false, true},
               {"0,5", false, true},    {"-3", false, true},    {"rahaa", false, false},
               {"", false, false},      {"1e3", false, false},  {" 100 ", true, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.syöte);
    // Reset for each entry, so that a refused one shows up as an unchanged 15000.
    sisus.asetukset.alotusraha = "15000";
    alusta.syötteet.push_back(c.syöte);
    peli.form3Label1Click();
    std::vector<std::string> laatikot{
        "Rahaa alussa: Laita alle uusi aloitus rahamäärä. Se voi olla mitä tahansa 1-32000 "
        "välillä. → " +
        syötetty(c.syöte)};
    if (c.ilmoitus) laatikot.push_back("Voi voi.: Annoit epäkelvollisen määrän rahaa.");
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(peli.asetukset().alotusraha, c.hyväksytään ? c.syöte : "15000");
  }
}

TEST_F(Alkuruutu, StartCopiesTheStartingMoneyTextIntoTheWallet) {
  alusta.syötteet.push_back("2500,0");
  peli.form3Label1Click();
  peli.form3Label2Click();
  peli.form2Label2Click();
  // The kept ",0" shows that the text itself is copied, not a number formatted anew.
  EXPECT_EQ(tila().rahaa, "2500,0");
  EXPECT_TRUE(peli.näkyvissä(Window::Form1));
  EXPECT_FALSE(peli.näkyvissä(Window::Form2));
  EXPECT_TRUE(alusta.ajastinKäy);
}

TEST_F(Alkuruutu, StartWithoutOptionsGivesTheDefaultMoney) {
  aloita();
  EXPECT_EQ(tila().rahaa, "15000");
}

// The empty vesihint marks the time before the activation: the list already has its design prices,
// but no price file has been read.
TEST_F(Alkuruutu, LoadShowsDesignPricesWhileTheActivationLoadsTheFiles) {
  peli.form2Label2Click();
  // The load ran inside the start, the activation waits for the handler to end.
  EXPECT_EQ(tila().List1.rivit[2], "Vettä" + std::string(25, ' ') + "3    (S)");
  EXPECT_EQ(tila().vesihint, "");
  EXPECT_EQ(alusta.jono.size(), 1u);
  alusta.ajaJono();
  EXPECT_EQ(tila().vesihint, "3");
  EXPECT_EQ(tila().List1.rivit[2], "Vettä" + std::string(25, ' ') + "3    (S)");
}

TEST_F(Alkuruutu, QuitAsksAndEndsOnlyOnYes) {
  alusta.vastaukset = {Answer::No};
  peli.form2Label4Click();
  EXPECT_FALSE(alusta.lopetettu);
  EXPECT_TRUE(peli.näkyvissä(Window::Form2));
  const std::string kysymys =
      "Poistut?: Oletko varma että haluat poistua tästä mahtavasta pelistä?";
  EXPECT_TRUE(näkyi({kysymys + " → Ei"}));
  alusta.vastaukset = {Answer::Yes};
  peli.form2Sulje();  // closing the window asks the same question
  EXPECT_TRUE(näkyi({kysymys + " → Kyllä"}));
  EXPECT_TRUE(alusta.lopetettu);
  EXPECT_TRUE(peli.lopetettu());
}

TEST_F(Alkuruutu, OptionsOpenAndReturnToTheTitle) {
  peli.form2Label3Click();
  EXPECT_TRUE(peli.näkyvissä(Window::Form3));
  EXPECT_FALSE(peli.näkyvissä(Window::Form2));
  // Chosen while the options are open and read after they close, so closing the window must keep
  // the choice.
  peli.valitseAset(1);
  peli.form3Sulje();
  EXPECT_FALSE(peli.näkyvissä(Window::Form3));
  EXPECT_TRUE(peli.näkyvissä(Window::Form2));
  EXPECT_TRUE(peli.asetukset().vainTärkeät());
}
