/*
 * Plays the founding of a restaurant through the button handlers, from the yes/no question to the
 * choice of kind and the payment. A test selects a city, queues the answers in `alusta`, clicks,
 * and then compares the boxes shown and the state in `tila()`. The answers must be queued before
 * the click, because the handler asks for them while it runs.
 */
#include <gtest/gtest.h>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

// The whole input box as the fake records it, title first. The costs in it are those the cases
// below subtract.
const std::string kehote =
    "Tyyppi?: Minkä laisen ravintolan haluat? (jos myöhemmin haluat vaihtaa sen se käy helposti)"
    "\r\n\r\n1 - Pubi. Maksaa 2000 alotus, 100 ylläpito."
    "\r\n\r\n2 - Huono ravintola. Maksaa 4000 alotus, 300 ylläpito."
    "\r\n\r\n3 - Hieno ravintola. Maksaa 6000 alotus, 400 ylläpito."
    "\r\n\r\n4 - Huono hotelli. Maksaa 10000 alotus, 500 ylläpito."
    "\r\n\r\n5 - Hieno hotelli. Maksaa 15000 alotus, 600 ylläpito.";

// Shown for a number that is not one of the kinds 1 to 5.
const char* const eiValittu = "Valitse: Et valinnut mitään.";

// The question of "Perusta ravintola tänne" in the selected city, with its answer.
std::string ravintolaTänne(const std::string& kaupunki, const char* vastaus) {
  return "Ravintola tänne?: Oletko varma että haluat perustaa ravintolan " + kaupunki +
         ":iin?\r\nSe tulisi maksamaan 2 000 - 15 000. → " + vastaus;
}

// The eleven spaces are part of the line, so the comparison also fixes where the kind's name
// begins.
std::string ravintolaRivi(const std::string& nimi) {
  return "Ravintola:" + std::string(11, ' ') + nimi;
}

}  // namespace

using Ravintolat = AloitettuPeli;

// A kind is bought when the money covers its cost exactly: 15000 pays for kind 5 and leaves 0,
// while 14999 is refused. Replacing kind 4 by kind 1 costs the full 2000, leaving 13000. Typed
// text falls into three groups: "3,0" and " 4 " count as whole numbers, "0", "6", "2,5" and "-1"
// bring the message that nothing was chosen, and "pubi" or empty text ends without a further box.
TEST_F(Ravintolat, FoundingAsksTheKindAndChargesItsCost) {
  struct Case {
    int kaupunki;
    int ennen;
    const char* rahaa;
    const char* syöte;
    int jälkeen;
    const char* rahaaJälkeen;
    const char* rivi;      // the kind shown in `ravintola`; nullptr: the line stays
    const char* ilmoitus;  // nullptr: none after the input box
  } cases[] = {
      {0, 0, "15000", "3", 3, "9000", "Hieno ravintola", nullptr},
      {1, 0, "15000", "5", 5, "0", "Hieno hotelli", nullptr},
      {1, 0, "14999", "5", 0, "14999", nullptr, "Rahan puute: Sinulla ei ole tapeeksi rahaa."},
      // replaced, nothing paid back; the same kind costs again
      {0, 4, "15000", "1", 1, "13000", "Pubi", nullptr},
      {1, 2, "15000", "2", 2, "11000", "Huono ravintola", nullptr},
      {0, 0, "15000", "3,0", 3, "9000", "Hieno ravintola", nullptr},
      {0, 0, "10000", " 4 ", 4, "0", "Huono hotelli", nullptr},
      {0, 0, "15000", "0", 0, "15000", nullptr, eiValittu},
      {1, 0, "15000", "6", 0, "15000", nullptr, eiValittu},
      {0, 0, "15000", "2,5", 0, "15000", nullptr, eiValittu},
      {0, 0, "15000", "-1", 0, "15000", nullptr, eiValittu},
      {0, 0, "15000", "pubi", 0, "15000", nullptr, nullptr},
      {0, 0, "15000", "", 0, "15000", nullptr, nullptr},
  };
  const std::string nimet[] = {"Hammer Field", "North Back Woods"};
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.syöte) + " in " + nimet[c.kaupunki]);
    // Both cities are set anew because the cases share one game. The other city starts at 0, so a
    // purchase booked to the wrong index shows up below.
    ASSERT_TRUE(tila().ravin[static_cast<std::size_t>(c.kaupunki)].aseta(c.ennen));
    ASSERT_TRUE(tila().ravin[static_cast<std::size_t>(1 - c.kaupunki)].aseta(0));
    tila().rahaa = c.rahaa;
    c.kaupunki == 0 ? peli.command1Click() : peli.command2Click();
    // Read after the city is selected and before the purchase, so a refused purchase is compared
    // with the line of the right city.
    const std::string vanhaRivi = tila().ravintola;
    alusta.vastaukset = {Answer::Yes};
    alusta.syötteet = {c.syöte};
    peli.command12Click();

    std::vector<std::string> laatikot{ravintolaTänne(nimet[c.kaupunki], "Kyllä"),
                                      kehote + " → " + syötetty(c.syöte)};
    if (c.ilmoitus) laatikot.push_back(c.ilmoitus);
    // Compares the boxes shown since the previous check, so a box left over from one case cannot
    // count for the next.
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().ravin[static_cast<std::size_t>(c.kaupunki)], c.jälkeen);
    EXPECT_EQ(tila().ravin[static_cast<std::size_t>(1 - c.kaupunki)], 0);
    EXPECT_EQ(tila().rahaa, c.rahaaJälkeen);
    EXPECT_EQ(tila().ravintola, c.rivi ? ravintolaRivi(c.rivi) : vanhaRivi);
  }
}

// No text is queued for the input box: after No the question must be the last box, with the kind
// and the money untouched.
TEST_F(Ravintolat, NoAsksNoMore) {
  peli.command1Click();
  alusta.vastaukset = {Answer::No};
  peli.command12Click();
  EXPECT_TRUE(näkyi({ravintolaTänne("Hammer Field", "Ei")}));
  EXPECT_EQ(tila().ravin[0], 0);
  EXPECT_EQ(tila().rahaa, "15000");
}
