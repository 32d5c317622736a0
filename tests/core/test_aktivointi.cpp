#include <gtest/gtest.h>

#include "fake.h"
#include "game/polut.h"

using namespace markka;
using namespace markka::testi;

// The main window's activation reloads the building pictures and the price
// files; these tests see it by a current price that a month turn had moved.
class Aktivointi : public PeliTesti {
 protected:
  void siirräHintaa() { ASSERT_TRUE(tila().vesihinta.aseta(9)); }
  bool ladattiin() { return tila().vesihinta == 3; }
  void avaaOstoikkuna() {
    sisus.form4.emplace();
    sisus.form4->näkyvissä = true;
    sisus.aktiivinen = Window::Form4;
  }
};

TEST_F(Aktivointi, TheStartPostsOneActivationThatRunsAfterIt) {
  peli.form2Label2Click();
  std::size_t latauksessa = alusta.kuvat.size();
  EXPECT_EQ(latauksessa, 5u);  // the load's pictures, inside the start
  EXPECT_EQ(tila().vesihint, "");
  ASSERT_EQ(alusta.jono.size(), 1u);
  alusta.ajaJono();
  EXPECT_EQ(alusta.kuvat.size(), 2 * latauksessa);
  EXPECT_EQ(tila().vesihint, "3");
  EXPECT_EQ(sisus.aktiivinen, Window::Form1);
}

TEST_F(Aktivointi, APressOnTheMainWindowActivatesItOnlyWhileTheDialogIsActive) {
  aloita();
  siirräHintaa();
  peli.form1Klikattu();  // no dialog: the main window is already the active one
  EXPECT_TRUE(alusta.jono.empty());

  avaaOstoikkuna();
  peli.form1Klikattu();
  ASSERT_EQ(alusta.jono.size(), 1u);
  EXPECT_FALSE(ladattiin());  // not inside the handler
  std::size_t kuvia = alusta.kuvat.size();
  alusta.ajaJono();
  EXPECT_TRUE(ladattiin());
  EXPECT_EQ(alusta.kuvat.size(), kuvia + 5);

  siirräHintaa();
  peli.form1Klikattu();  // the dialog is still open, but the main window is active now
  EXPECT_TRUE(alusta.jono.empty());
  peli.form4Klikattu();
  peli.form1Klikattu();
  EXPECT_EQ(alusta.jono.size(), 1u);
  alusta.ajaJono();
  EXPECT_TRUE(ladattiin());
}

// A message, a question or an input box that closes is no activation, as it is no
// click on the main window.
TEST_F(Aktivointi, ClosingABoxPostsNothingAndReloadsNothing) {
  aloita();
  siirräHintaa();
  std::size_t kuvia = alusta.kuvat.size();
  alusta.vastaukset = {Answer::Yes};
  alusta.syötteet = {"12"};
  sisus.ilmoitus("teksti", "otsikko");
  sisus.kysy("kysymys", "otsikko");
  sisus.syöte("kehote", "otsikko");
  EXPECT_TRUE(näkyi({"otsikko: teksti", "otsikko: kysymys → Kyllä", "otsikko: kehote → \"12\""}));
  EXPECT_TRUE(alusta.jono.empty());
  alusta.ajaJono();
  EXPECT_FALSE(ladattiin());
  EXPECT_EQ(alusta.kuvat.size(), kuvia);
}

TEST_F(Aktivointi, ASecondGameReloadsThePicturesButKeepsTheListOfTheGameBefore) {
  aloita();
  ASSERT_TRUE(sisus.asetaTaso(KASVIMAA, 1));
  sisus.tavarattukkuun();
  const auto rivit = tila().List1.rivit;
  alusta.vastaukset = {Answer::Yes};
  peli.tielClick(1);  // "Alkuvalikko"
  alusta.kuvat.clear();
  peli.form2Label2Click();
  EXPECT_TRUE(alusta.kuvat.empty());  // no second load
  ASSERT_EQ(alusta.jono.size(), 1u);
  alusta.ajaJono();
  ASSERT_EQ(alusta.kuvat.size(), 5u);
  EXPECT_EQ(alusta.kuvat[0], std::make_pair(5, rakennuskuva("", "kasvimaa", eiRakennusta)));
  EXPECT_EQ(tila().List1.rivit, rivit);
  EXPECT_TRUE(tila().List1.rivit[9].ends_with("    (S)"));  // "Perunoita" of the game before
}
