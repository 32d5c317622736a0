/*
 * Drives the game's timer tick by hand and checks what it does to the state. A tick clamps two
 * standing values to -100..100, moves the account into a negative wallet, and ends the program
 * when the wallet is under -10000. State is written straight into the game, timer1Timer is called,
 * and the boxes are read back from the fake platform. The kunLaatikko hook runs a tick while a box
 * is still open, which is how re-entry is tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

const char* const hävisit =
    "Luuseri!!!: Perusta kauppa somaliaan mielummin.\r\n\r\nSinä hävisit ja peli loppui.";
const char* const lisää = "Lisää rahaa: Siirsit rahaa tililtäsi oman käyttöösi.";

}  // namespace

using Ajastin = AloitettuPeli;

// The loss is checked before the account is moved: -12000 with 15000 in the account still loses
// and both stay as they were. -10000 exactly is not yet lost and becomes -9500 with 500 from the
// account, while -10000,5 is.
TEST_F(Ajastin, TicksClampLoseAndDrawTheAccountOnce) {
  struct Case {
    int maine0, maine1;
    const char* rahaa;
    int tili;
    int maine0Jälkeen, maine1Jälkeen;
    const char* rahaaJälkeen;
    int tiliJälkeen;
    const char* viesti;  // nullptr: no box
  } cases[] = {
      {100, -100, "15000", 700, 100, -100, "15000", 700, nullptr},
      {108, -104, "15000", 700, 100, -100, "15000", 700, nullptr},
      {-104, 108, "15000", 0, -100, 100, "15000", 0, nullptr},
      {50, 50, "0", 700, 50, 50, "0", 700, nullptr},
      {0, 0, "-10000", 500, 0, 0, "-9500", 0, lisää},
      {0, 0, "-10000,5", 500, 0, 0, "-10000,5", 500, hävisit},
      {0, 0, "-500", 2000, 0, 0, "1500", 0, lisää},
      {0, 0, "-500", 300, 0, 0, "-200", 0, lisää},
      {0, 0, "-500", 0, 0, 0, "-500", 0, nullptr},
      {0, 0, "-12000", 15000, 0, 0, "-12000", 15000, hävisit},
      {108, 0, "-12000", 0, 100, 0, "-12000", 0, hävisit},
  };
  // Every row gets a game of its own, since a lost game runs nothing more.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rahaa) + " / " + std::to_string(c.tili));
    FakePlatform a;
    ScriptedRandom r;
    auto p = std::make_unique<Peli>(a, r);
    p->form2Label2Click();
    a.ajaJono();
    a.otaLaatikot();
    auto& s = *sisään(*p).tila;
    ASSERT_TRUE(s.kautunnettu[0].aseta(c.maine0));
    ASSERT_TRUE(s.kautunnettu[1].aseta(c.maine1));
    ASSERT_TRUE(s.rahatili.aseta(c.tili));
    s.rahaa = c.rahaa;

    // The following ticks change nothing more and show nothing.
    for (int tikki = 0; tikki < 3; ++tikki) {
      p->timer1Timer();
      EXPECT_EQ(s.kautunnettu[0], c.maine0Jälkeen);
      EXPECT_EQ(s.kautunnettu[1], c.maine1Jälkeen);
      EXPECT_EQ(s.rahaa, c.rahaaJälkeen);
      EXPECT_EQ(s.rahatili, c.tiliJälkeen);
      std::vector<std::string> laatikot;
      // Moving the account empties it, so a wallet still at -200 finds nothing to move on the
      // second tick and shows no box.
      if (tikki == 0 && c.viesti) laatikot.push_back(c.viesti);
      EXPECT_TRUE(a.näkyi(laatikot)) << "tick " << tikki;
    }
    EXPECT_EQ(a.lopetettu, c.viesti == hävisit);
  }
}

TEST_F(Ajastin, TickWhileAHandlersBoxIsOpenDoesNothing) {
  ASSERT_TRUE(tila().kautunnettu[0].aseta(108));
  ASSERT_TRUE(tila().rahatili.aseta(2000));
  tila().rahaa = "-500";
  // The tick runs inside the month box. The 108 left unclamped below shows that it was skipped
  // entirely.
  alusta.kunLaatikko = [&](const Laatikko&) { peli.timer1Timer(); };
  peli.aputClick(2);  // "Kuukausi"
  EXPECT_TRUE(näkyi({"Kuukaudet: Kuukausi menossa: 0"}));
  EXPECT_EQ(tila().kautunnettu[0], 108);
  EXPECT_EQ(tila().rahaa, "-500");
  EXPECT_EQ(tila().rahatili, 2000);

  alusta.kunLaatikko = nullptr;
  peli.timer1Timer();  // the next tick after the box does its work
  EXPECT_EQ(tila().kautunnettu[0], 100);
  EXPECT_EQ(tila().rahaa, "1500");
}

TEST_F(Ajastin, TickInsideTheTicksOwnBoxDoesNotAddTheAccountTwice) {
  ASSERT_TRUE(tila().rahatili.aseta(300));
  tila().rahaa = "-500";
  // Adding the 300 twice would give 100 instead of -200.
  alusta.kunLaatikko = [&](const Laatikko&) { peli.timer1Timer(); };
  peli.timer1Timer();
  EXPECT_TRUE(näkyi({lisää}));
  EXPECT_EQ(tila().rahaa, "-200");
  EXPECT_EQ(tila().rahatili, 0);
}

TEST_F(Ajastin, LostGameEndsTheProgramOnceItsBoxIsClosed) {
  tila().rahaa = "-10001";
  // Starts as true so that the test fails if the box never opens.
  bool loppuiKesken = true;
  alusta.kunLaatikko = [&](const Laatikko&) {
    loppuiKesken = alusta.lopetettu;
    peli.timer1Timer();
  };
  peli.timer1Timer();
  EXPECT_FALSE(loppuiKesken);
  EXPECT_TRUE(näkyi({hävisit}));
  EXPECT_TRUE(alusta.lopetettu);
  EXPECT_TRUE(peli.lopetettu());
  for (auto ikkuna : {Window::Form1, Window::Form2, Window::Form3, Window::Form4})
    EXPECT_FALSE(peli.näkyvissä(ikkuna));

  // Nothing runs any more: neither a tick nor a handler.
  ASSERT_TRUE(tila().rahatili.aseta(20000));
  // A tick still at work would show the losing box again, as the wallet is at -10001.
  peli.timer1Timer();
  peli.aputClick(2);
  peli.tielClick(2);
  EXPECT_TRUE(näkyi({}));
  EXPECT_EQ(tila().rahaa, "-10001");
  EXPECT_EQ(tila().rahatili, 20000);
}
