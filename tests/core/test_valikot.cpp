/*
 * Drives the two menus through their click handlers and checks boxes, windows and game state. A
 * menu item is picked by its number in `tielClick` or `aputClick`, and answers are queued in
 * `alusta` beforehand. `näkyi` compares the boxes shown since its previous call, so `näkyi({})`
 * states that nothing appeared in between. Several tests build on one another's steps inside a
 * single game, so the order of the clicks matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include "fake.h"

using namespace markka;
using namespace markka::testi;

namespace {

// A text from its lines, each followed by its own line break.
std::string rivitetty(std::initializer_list<std::pair<const char*, const char*>> rivit) {
  // The break is given line by line because the texts are not uniform: the help uses CR alone,
  // while the about box has CR LF in two places.
  std::string teksti;
  for (auto [rivi, vaihto] : rivit) teksti += std::string(rivi) + vaihto;
  return teksti;
}

// The prompt of "Siirrä rahaa" with the account it shows and the text typed.
std::string siirtomäärä(int tili, const char* syöte) {
  // The arrow separates what the box asked from what was typed, in the form in which the fake
  // records an input box.
  return "Siirtomäärä: Paljonko haluat siirtää? Tililläsi on: " + std::to_string(tili) + ". → " +
         syötetty(syöte);
}

}  // namespace

class Valikot : public AloitettuPeli {
 protected:
  bool näkyy(Window w) const { return peli.näkyvissä(w); }
};

// Fractions are rounded with halves going to even, so "12,5" moves 12 and "13,5" moves 14. The
// cash keeps its own fraction: 100,5 + 12 = 112,5. A negative amount has its own message, even
// with an empty account, and 0 passes silently. Text that is no number, a decimal point instead of
// a comma, and amounts such as 40000 beyond the 16-bit range end without a message.
TEST_F(Valikot, TransferTakesWholeAmountsTheAccountHolds) {
  struct Case {
    int tili;
    const char* syöte;
    const char* viesti;  // nullptr: no second box
    const char* rahaaJälkeen;
    int tiliJälkeen;
  } cases[] = {
      {0, "1", "Sinulla ei ole niin paljoa.", "100,5", 0},
      {0, "0", nullptr, "100,5", 0},
      {0, "-5", "Et voi siirtää negatiivisia määriä rahaa.", "100,5", 0},
      {100, "-5", "Et voi siirtää negatiivisia määriä rahaa.", "100,5", 100},
      {100, "101", "Sinulla ei ole niin paljoa.", "100,5", 100},
      {100, "32767", "Sinulla ei ole niin paljoa.", "100,5", 100},
      {100, "12,5", nullptr, "112,5", 88},
      {100, "13,5", nullptr, "114,5", 86},
      {100, "100", nullptr, "200,5", 0},
      {100, "", nullptr, "100,5", 100},  // also what Cancel gives
      {100, "rahaa", nullptr, "100,5", 100},
      {100, "12.5", nullptr, "100,5", 100},
      {100, "40000", nullptr, "100,5", 100},
      {100, "-40000", nullptr, "100,5", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tili) + " / \"" + c.syöte + "\"");
    ASSERT_TRUE(tila().rahatili.aseta(c.tili));
    // Cash and account are set for each case, so no transfer carries over into the next one.
    tila().rahaa = "100,5";
    alusta.syötteet = {c.syöte};
    peli.tielClick(2);
    std::vector<std::string> laatikot{siirtomäärä(c.tili, c.syöte)};
    if (c.viesti) laatikot.push_back("Tili: " + std::string(c.viesti));
    EXPECT_TRUE(näkyi(laatikot));
    EXPECT_EQ(tila().rahaa, c.rahaaJälkeen);
    EXPECT_EQ(tila().rahatili, c.tiliJälkeen);
  }
}

// The account stops at 32767 but the cash does not: 15000 + 32767 = 47767. The second prompt has
// to read the account anew, and its empty answer moves nothing.
TEST_F(Valikot, AfterMovingTheWholeAccountTheNextPromptShowsZero) {
  ASSERT_TRUE(tila().rahatili.aseta(32767));
  alusta.syötteet = {"32767", ""};
  peli.tielClick(2);
  peli.tielClick(2);
  EXPECT_EQ(tila().rahaa, "47767");
  EXPECT_EQ(tila().rahatili, 0);
  EXPECT_TRUE(näkyi({siirtomäärä(32767, "32767"), siirtomäärä(0, "")}));
}

// Two answers are tried on the same changed game: No must leave it as it is, and Yes must reset
// it. The values set first all differ from those of a new game, since a field left at its starting
// value would prove nothing.
TEST_F(Valikot, BackToTheTitleResetsTheGameButKeepsAccountLogAndList) {
  // A reference and not a copy, so the checks below see the live state. It stays valid because the
  // reset works on the same object, which is checked after the new start.
  auto& s = tila();
  s.kauppapaikat[0].kaukaunim = "Hammer Field";
  s.kauppapaikat[0].tavarat[0] = {"Vettä", "12"};
  ASSERT_TRUE(s.kautunnettu[0].aseta(40));
  ASSERT_TRUE(s.kautunnettu[1].aseta(-30));
  ASSERT_TRUE(s.kuukausi.aseta(5));
  ASSERT_TRUE(s.ravin[1].aseta(3));
  ASSERT_TRUE(s.rahatili.aseta(1234));
  s.rahaa = "777";
  sisus.lokiin("TOUKOKUU: jotain\r\n");
  for (int laji = 0; laji < 5; ++laji) ASSERT_TRUE(sisus.asetaTaso(laji, 1));
  // The list is rebuilt before its rows are copied, so the copy reflects the state set above.
  sisus.tavarattukkuun();
  const auto rivit = s.List1.rivit;
  const auto loki = s.tapah.teksti();
  // Opened by hand to show that going back to the title leaves this dialog open.
  sisus.form4.emplace();  // a purchase dialog is open
  sisus.form4->näkyvissä = true;
  // Drops the window events recorded so far, so that the No branch can demand an empty record.
  alusta.ikkunat.clear();

  alusta.vastaukset = {Answer::No};
  peli.tielClick(1);
  EXPECT_TRUE(
      näkyi({"Pois?: Haluatko varmasti mennä alkuvalikkoon? Silloin tämä peli loppuisi. → Ei"}));
  EXPECT_TRUE(alusta.ikkunat.empty());
  EXPECT_EQ(s.rahaa, "777");
  EXPECT_EQ(s.kautunnettu[0], 40);
  EXPECT_EQ(s.kuukausi, 5);
  EXPECT_EQ(s.kauppapaikat[0].kaukaunim, "Hammer Field");

  alusta.vastaukset = {Answer::Yes};
  peli.tielClick(1);
  // Form2 is shown before Form1 is hidden, so there is a visible window at every moment of the
  // change.
  const std::vector<std::pair<bool, Window>> järjestys{{true, Window::Form2},
                                                       {false, Window::Form1}};
  EXPECT_EQ(alusta.ikkunat, järjestys);
  EXPECT_EQ(sisus.aktiivinen, Window::Form2);
  EXPECT_TRUE(näkyy(Window::Form2));
  EXPECT_FALSE(näkyy(Window::Form1));
  ASSERT_TRUE(peli.form4());
  EXPECT_TRUE(peli.form4()->näkyvissä);
  EXPECT_EQ(s.rahaa, "15000");
  EXPECT_EQ(s.kautunnettu[0], 0);
  EXPECT_EQ(s.kautunnettu[1], 0);
  EXPECT_EQ(s.kuukausi, 0);
  EXPECT_EQ(s.ravin[1], 0);
  EXPECT_EQ(s.kauppapaikat[0].kaukaunim, "Ei oo");
  EXPECT_EQ(s.kauppapaikat[0].tavarat[0].kautavara, "Ei ole");
  EXPECT_EQ(s.kasvimaa, 0);
  EXPECT_TRUE(peli.napit()[0].perusta);
  // The account and the log survive the reset, unlike the cash, which is back at 15000.
  EXPECT_EQ(s.rahatili, 1234);
  EXPECT_EQ(s.tapah.teksti(), loki);

  // A new start with other starting money reuses the same main window.
  alusta.syötteet = {"2500"};
  // These clicks go through form 3, where the starting money is entered, and back to form 2 to
  // start the game.
  peli.form2Label3Click();
  peli.form3Label1Click();
  peli.form3Label2Click();
  peli.form2Label2Click();
  // The start leaves work in the platform's queue, and the main window is checked after that has
  // run.
  alusta.ajaJono();
  EXPECT_TRUE(näkyy(Window::Form1));
  EXPECT_EQ(sisus.aktiivinen, Window::Form1);
  EXPECT_EQ(&tila(), &s);
  EXPECT_EQ(s.rahaa, "2500");
  EXPECT_EQ(s.rahatili, 1234);
  EXPECT_EQ(s.List1.rivit, rivit);  // the old game's rows until the next rebuild
  // The list does not follow the new game by itself; this call replaces the old rows.
  sisus.tavarattukkuun();
  EXPECT_NE(s.List1.rivit, rivit);
}

// After No the program must go on with its window open. After Yes the platform and the game both
// report the end, and the main window is hidden.
TEST_F(Valikot, QuitEndsTheProgramOnAnyAnswerButNo) {
  alusta.vastaukset = {Answer::No};
  peli.tielClick(4);
  EXPECT_TRUE(näkyi({"Varmistus: Haluatko varmasti lopettaa ohjelman? → Ei"}));
  EXPECT_FALSE(alusta.lopetettu);
  EXPECT_FALSE(peli.lopetettu());
  EXPECT_TRUE(näkyy(Window::Form1));

  alusta.vastaukset = {Answer::Yes};
  peli.form1Sulje();  // the close box asks the same question
  EXPECT_TRUE(näkyi({"Varmistus: Haluatko varmasti lopettaa ohjelman? → Kyllä"}));
  EXPECT_TRUE(alusta.lopetettu);
  EXPECT_TRUE(peli.lopetettu());
  EXPECT_FALSE(näkyy(Window::Form1));
  // This item normally opens the month box. Once the game has ended, a late click must have no
  // effect.
  peli.aputClick(2);
  EXPECT_TRUE(näkyi({}));
}

// These three numbers belong to menu entries without an action, and they must open neither a box
// nor a window.
TEST_F(Valikot, HelpFileAndSeparatorsDoNothing) {
  alusta.ikkunat.clear();
  peli.aputClick(1);
  peli.aputClick(4);
  peli.tielClick(3);
  EXPECT_TRUE(näkyi({}));
  EXPECT_TRUE(alusta.ikkunat.empty());
}

// The box prints the counter as a plain number, starting from 0, and reads it anew at each click.
TEST_F(Valikot, MonthBoxShowsTheCounter) {
  peli.aputClick(2);  // a new game before its first month
  EXPECT_TRUE(näkyi({"Kuukaudet: Kuukausi menossa: 0"}));
  ASSERT_TRUE(tila().kuukausi.aseta(11));
  peli.aputClick(2);
  EXPECT_TRUE(näkyi({"Kuukaudet: Kuukausi menossa: 11"}));
}

// Index 0 is Hammer Field and index 1 North Back Woods. The two values differ in sign and width,
// so swapped cities would be noticed. The spaces before the numbers are fixed text and do not
// adjust to the length of the number.
TEST_F(Valikot, ReputationHelpBreaksLinesWithCrAloneAndShowsBothCities) {
  ASSERT_TRUE(tila().kautunnettu[0].aseta(-100));
  ASSERT_TRUE(tila().kautunnettu[1].aseta(57));
  peli.aputClick(3);
  EXPECT_TRUE(näkyi(
      {"(i) Olla tunnettu kaupungissa on tärkeätä: " +
       rivitetty({
           {"On tärkeätä olla tunnettu kaupungeissa koska jos olet tunnettu ihmiset käyvät "
            "useammin luonasi.",
            "\r"},
           {"Olla tunnettu on kummiskin tärkeämpää olla Hammer Field:issä kun North Back "
            "Woods:issa koska Hammer Field on paljon sivistyneempää kansaa kuin North Back "
            "Woods.",
            "\r\r"},
           {"Suosiotasi voit nostattaa esim:", "\r\r"},
           {"- Myymällä laatutuotteita tavallisten sijaan.", "\r"},
           {"- Tukemalla kaupunkia rahallisesti.", "\r"},
           {"- Osallistumalla kaikkiin toimiin jotka kunkku järjestää.", "\r\r"},
           {"Tunnettu arvo on max 100 ja min -100", "\r\r"},
           {"Tällä hetkellä olet Hammer Field:issä:                                 -100", "\r"},
           {"Tällä hetkellä olet North Back Woods:issa:                        57", ""},
       })}));
}

// The title and the first line both carry the version, and it appears once more in the body, so a
// new version means changing three places here. The mixed breaks in the team list are part of the
// expected text and must not be evened out.
TEST_F(Valikot, AboutBoxNamesVersionLanguageAndTeam) {
  peli.aputClick(5);
  EXPECT_TRUE(
      näkyi({"(?) Markkahuuma v.2.12: " +
             rivitetty({
                 {"Markkahuuma v.2.12", "\r\r"},
                 {"Tämä ohjelma on suomalaisten tekemä(kuten kielestä näkyy).", "\r\r"},
                 {"Ohjelma on kirjoitettu C++-kielellä (C++20) Qt 6 -kirjaston päälle.", "\r\r"},
                 {"Tämä versio ohjelmasta on v.2.12. Voit kummiskin luottaa siihen että varmasti "
                  "teen monta modia tähän. Kuten semmonen jossa ois oikeat suomalaiset kaupungit.",
                  "\r\r"},
                 {"Tiimi joka on tehnyt ohjelman:", "\r\r"},
                 {"Ohjelmointi: Markkahuuma-tiimi", "\r"},
                 {"Suunnittelu: Markkahuuma-tiimi", "\r"},
                 {"Grafiikka: Markkahuuma-tiimi", "\r\n"},
                 {"Piirrokset: Markkahuuma-tiimi", "\r\n"},
                 {"Testaus: Markkahuuma-tiimi", "\r\r"},
                 {"Kiitos että olet vaivautunut pelaamaan tätä peliä.", "\r\r"},
                 {"Huom: Jos haluat nähdä kartan tästä fantasia maailmasta niin avaa tiedosto: "
                  "maa_kartta.bmp",
                  ""},
             })}));
}
