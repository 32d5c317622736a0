/*
 * Checks how prices get from the price files into the game and from there into the goods list.
 * Each good has a base price text, a current price and a list row; an activation of the main
 * window reads the files into the first two, while tavarattukkuun rebuilds the rows. Most tests
 * write their own files into a temporary directory, start a game on it and then activate the
 * window again after changing a file or a price. Complaints about bad files are caught from
 * standard error and compared word for word.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "fake.h"
#include "game/teksti.h"

using namespace markka;
using namespace markka::testi;
namespace fs = std::filesystem;

namespace {

// Holds what the game writes on standard error while it lives.
class Virhetuloste {
 public:
  // puskuri_ has to be declared before vanha_: members are built in that order, and this
  // initializer already hands the buffer of puskuri_ to std::cerr while keeping the old one.
  Virhetuloste() : vanha_(std::cerr.rdbuf(puskuri_.rdbuf())) {}
  // Without this, std::cerr would go on writing to a buffer destroyed with the object.
  ~Virhetuloste() { std::cerr.rdbuf(vanha_); }
  // Empties the buffer too, so the next call returns just what was written since.
  std::string otaTeksti() {
    std::string teksti = puskuri_.str();
    puskuri_.str("");
    return teksti;
  }

 private:
  std::ostringstream puskuri_;
  std::streambuf* vanha_;
};

// A data directory of its own under the system's temporary directory, holding
// every price file at its design price plus one; removed with the object.
class Hintakansio {
 public:
  Hintakansio() {
    std::random_device satunnainen;
    // A random number and the clock together keep test runs going on at the same time out of each
    // other's directories.
    juuri_ = fs::temp_directory_path() /
             ("markka-hinnat-" + std::to_string(satunnainen()) + "-" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(juuri_ / "data" / "hinnat");
    // One above the design price, so a price read from a file can be told from a built-in one:
    // water is 3 by design and 4 in its file.
    for (const auto& tavara : tavaralajit)
      kirjoita(tavara.tiedosto, std::to_string(tavara.suunnitteluhinta + 1));
  }
  ~Hintakansio() {
    // The error_code form reports a failed removal instead of throwing, which in a destructor
    // would end the test program.
    std::error_code virhe;
    fs::remove_all(juuri_, virhe);
  }
  std::string dirri() const {
    // Ends in a separator, and the paths in the game's messages are expected to equal those from
    // tiedosto().
    return juuri_.string() + static_cast<char>(fs::path::preferred_separator);
  }
  fs::path tiedosto(std::string_view runko) const {
    return juuri_ / "data" / "hinnat" / (std::string(runko) + ".txt");
  }
  void kirjoita(std::string_view runko, std::string_view teksti) const {
    // Binary mode keeps "\r\n" as written on every platform. The temporary stream is closed at the
    // end of the statement, so the file is complete before the game reads it.
    std::ofstream(tiedosto(runko), std::ios::binary) << teksti;
  }

 private:
  fs::path juuri_;
};

// Starts a game whose first activation reads the price files of the directory.
void aloitaKansiosta(Peli& peli, FakePlatform& alusta, const Hintakansio& kansio) {
  // The order matters: the click runs the load and posts the activation, and dirri must be changed
  // before ajaJono() runs that activation, which reads the files.
  peli.form2Label2Click();
  sisään(peli).tila->dirri = kansio.dirri();
  alusta.ajaJono();
}

// The main window's activation, by a click on it while the purchase dialog is active.
void aktivoi(Peli& peli, FakePlatform& alusta) {
  Sisus& sisus = sisään(peli);
  // form1Klikattu posts an activation when the dialog is the active window, so the dialog is
  // opened by hand and made active first.
  sisus.form4.emplace();
  sisus.form4->näkyvissä = true;
  sisus.aktiivinen = Window::Form4;
  peli.form1Klikattu();
  alusta.ajaJono();
}

const std::string merkki = "    (S)";

}  // namespace

using Hinnat = PeliTesti;  // each test starts its game from its own price files

TEST_F(Hinnat, TheFirstStartListsDesignPricesWhileTheFilesSetTheCurrentOnes) {
  Hintakansio kansio;
  aloitaKansiosta(peli, alusta, kansio);
  for (const auto& tavara : tavaralajit) {
    SCOPED_TRACE(tavara.paikkanimi);
    EXPECT_EQ(tila().*tavara.hint, std::to_string(tavara.suunnitteluhinta + 1));
    EXPECT_EQ(tila().*tavara.hinta, tavara.suunnitteluhinta + 1);
    // The list was filled by the load, before the files were read, so water's row still says 3
    // while its current price is 4.
    const auto& rivi = tila().List1.rivit[static_cast<std::size_t>(tavara.rivi)];
    EXPECT_TRUE(
        rivi.starts_with(täytä(tavara.paikkanimi, 30) + std::to_string(tavara.suunnitteluhinta)))
        << rivi;
  }
  EXPECT_EQ(tila().List1.valittu, -1);
}

TEST_F(Hinnat, AnActivationRestoresEveryFilePriceButNotTheList) {
  Hintakansio kansio;
  aloitaKansiosta(peli, alusta, kansio);
  // A price of 1 differs from the file prices, so both the restored prices and the list left
  // behind can be seen.
  for (const auto& tavara : tavaralajit) ASSERT_TRUE((tila().*tavara.hinta).aseta(1));
  sisus.tavarattukkuun();  // as a month turn leaves it
  const auto rivit = tila().List1.rivit;
  tila().List1.valittu = 8;
  aktivoi(peli, alusta);
  for (const auto& tavara : tavaralajit)
    EXPECT_EQ(tila().*tavara.hinta, tavara.suunnitteluhinta + 1) << tavara.paikkanimi;
  EXPECT_EQ(tila().List1.rivit, rivit);
  EXPECT_EQ(tila().List1.rivit[2], "Vettä" + std::string(25, ' ') + "1" + merkki);
  // A rebuild would have cleared the selection to -1, so the 8 also shows that the list was not
  // touched.
  EXPECT_EQ(tila().List1.valittu, 8);
}

// A price file must hold one whole number 0..32767; blanks around it, a byte-order mark and
// leading zeros are accepted. Size is limited separately: a 5 followed by 5000 blanks is refused
// although its number is fine.
TEST_F(Hinnat, APriceFileThatGivesNoPriceLeavesThatGoodAsItWasAndIsReported) {
  struct Case {
    const char* nimi;
    std::optional<std::string> sisältö;  // nullopt: no file
    const char* perushinta;              // the design price's text when refused
    int hinta;
    const char* syy;         // nullptr: read without a word
    bool hakemisto = false;  // a directory stands in the file's place
  } cases[] = {
      // clang-format off
      {"missing", std::nullopt, "3", 3, "puuttuu"},
      {"directory", std::nullopt, "3", 3, "ei ole tavallinen tiedosto", true},
      {"empty", "", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"letters", "abc", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"negative", "-1", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"too large", "40000", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"just too large", "32768", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"fraction", "12,5", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"two numbers", "1 2", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"signed", "+12", "3", 3, "ei sisällä kokonaislukua 0..32767"},
      {"too long to be a price file", "5" + std::string(5000, ' '), "3", 3, "on liian suuri"},
      {"blanks and line break", " 12\r\n", "12", 12, nullptr},
      {"byte-order mark", "\xEF\xBB\xBF" "25\n", "25", 25, nullptr},
      {"leading zeros", "000000042", "42", 42, nullptr},
      {"zero", "0", "0", 0, nullptr},
      {"largest", "32767", "32767", 32767, nullptr},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nimi);
    Hintakansio kansio;
    // The directory object has already written this file. Removing it gives the missing case and
    // frees the name for the directory case.
    fs::remove(kansio.tiedosto("vesi"));
    if (c.sisältö) kansio.kirjoita("vesi", *c.sisältö);
    if (c.hakemisto) fs::create_directory(kansio.tiedosto("vesi"));
    FakePlatform alusta2;
    ScriptedRandom arpa2;
    Peli peli2{alusta2, arpa2};
    // Has to be in place before the start, since the activation inside it writes the complaints.
    Virhetuloste virheet;
    aloitaKansiosta(peli2, alusta2, kansio);
    // For a refused file the base is the design price's text, no longer the empty text it has
    // before the first activation. An accepted one is stored as a plain number: 000000042 becomes
    // 42.
    EXPECT_EQ(sisään(peli2).tila->vesihint, c.perushinta);
    EXPECT_EQ(sisään(peli2).tila->vesihinta, c.hinta);
    EXPECT_EQ(sisään(peli2).tila->mehuhinta, 21);  // the other goods are still read
    EXPECT_EQ(sisään(peli2).tila->nuoliahinta, 86);
    std::string polku = kansio.tiedosto("vesi").string();
    // The whole output is compared, so a complaint about any other good would fail the case too.
    EXPECT_EQ(virheet.otaTeksti(), c.syy ? "Markkahuuma: hintatiedosto " + polku + " " + c.syy +
                                               "; hinta pysyy ennallaan\n"
                                         : "");
  }
}

TEST_F(Hinnat, APriceFileThatGoesBadKeepsTheLastPricesAndIsReportedOnce) {
  Hintakansio kansio;
  kansio.kirjoita("vesi", "12");
  Virhetuloste virheet;
  aloitaKansiosta(peli, alusta, kansio);
  ASSERT_TRUE(tila().vesihinta.aseta(20));  // a month turn moved it

  kansio.kirjoita("vesi", "abc");
  // Both values survive a refused file: the base stays at the last good 12, and the current price
  // stays at the 20 it had moved to instead of going back to the base.
  aktivoi(peli, alusta);
  EXPECT_EQ(tila().vesihint, "12");
  EXPECT_EQ(tila().vesihinta, 20);
  fs::remove(kansio.tiedosto("vesi"));  // another fault of the same file says nothing new
  aktivoi(peli, alusta);
  EXPECT_EQ(tila().vesihint, "12");
  EXPECT_EQ(tila().vesihinta, 20);
  // Two activations met a bad file, yet a single message is expected, the one for the first fault.
  EXPECT_EQ(virheet.otaTeksti(), "Markkahuuma: hintatiedosto " + kansio.tiedosto("vesi").string() +
                                     " ei sisällä kokonaislukua 0..32767; hinta pysyy ennallaan\n");
}

TEST_F(Hinnat, TheRepositoryPriceFilesLoadWithoutAWord) {
  Virhetuloste virheet;
  aloita();
  for (const auto& tavara : tavaralajit)
    EXPECT_EQ(tila().*tavara.hint, std::to_string(tavara.suunnitteluhinta)) << tavara.tiedosto;
  EXPECT_EQ(virheet.otaTeksti(), "");
}

TEST_F(Hinnat, RowsLineUpUnderTheHeading) {
  aloita();
  ASSERT_TRUE(tila().mehuhinta.aseta(32767));
  sisus.tavarattukkuun();
  const auto& rivit = tila().List1.rivit;
  EXPECT_EQ(rivit[0], "Tavara:" + std::string(23, ' ') + "Hinta:");
  EXPECT_EQ(rivit[1], "Juotavat/Syötävät:");
  EXPECT_EQ(rivit[11], "Työkaluja/Aseita:");
  EXPECT_EQ(rivit[2], "Vettä" + std::string(25, ' ') + "3" + merkki);
  // 30 characters of padded name, 1 of price and 7 of mark. merkkejä counts characters, so the
  // "ä", two bytes in UTF-8, counts once.
  EXPECT_EQ(merkkejä(rivit[2]), 38u);
  EXPECT_EQ(rivit[3], "Mehua" + std::string(25, ' ') + "32767");
  EXPECT_EQ(merkkejä(rivit[3]), 35u);
  EXPECT_EQ(rivit[6], "Laatuleipää" + std::string(19, ' ') + "62");
  // Each price starts at character 30, where "Hinta:" starts.
  for (const auto& tavara : tavaralajit) {
    const auto& rivi = rivit[static_cast<std::size_t>(tavara.rivi)];
    std::string nimi = täytä(tavara.paikkanimi, 30);
    ASSERT_TRUE(rivi.starts_with(nimi)) << rivi;
    EXPECT_EQ(merkkejä(nimi), 30u);
    // nimi.size() is in bytes, as the index must be, so it lands on the price after names with "ä"
    // too. The cast is needed because std::isdigit is undefined for negative char values.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(rivi[nimi.size()]))) << rivi;
  }
}

// Some marks need two buildings at once: "Kirveitä" appears with puupaja and rautaseppä both at 2,
// but not at 2 and 1 or at 1 and 2. Water and meat are marked even with nothing built.
TEST_F(Hinnat, MarksFollowTheBuildingLevels) {
  aloita();
  struct Case {
    std::array<int, 5> tasot;  // kasvimaa, puupaja, majatalo, karjafarmi, rautaseppä
    std::set<std::string> merkityt;
  } cases[] = {
      {{0, 0, 0, 0, 0}, {"Vettä", "Lihaa"}},
      {{1, 0, 0, 0, 0}, {"Vettä", "Lihaa", "Perunoita", "Vihanneksia"}},
      {{2, 0, 0, 0, 0}, {"Vettä", "Lihaa", "Perunoita", "Vihanneksia", "Leipää", "Laatuleipää"}},
      {{0, 0, 1, 0, 0}, {"Vettä", "Lihaa", "Mehua"}},
      {{0, 0, 0, 2, 0}, {"Vettä", "Lihaa", "Maitoa"}},
      {{0, 0, 2, 1, 0}, {"Vettä", "Lihaa", "Mehua", "Maitoa", "Laatulihaa"}},
      {{0, 1, 0, 0, 2}, {"Vettä", "Lihaa", "Sahoja", "Miekkoja", "Jousia", "Nuolia"}},
      {{0, 2, 0, 0, 1},
       {"Vettä", "Lihaa", "Sahoja", "Keihäitä", "Jousia", "Laatujousia", "Nuolia"}},
      {{0, 2, 0, 0, 2},
       {"Vettä", "Lihaa", "Kirveitä", "Sahoja", "Miekkoja", "Keihäitä", "Jousia", "Laatujousia",
        "Nuolia"}},
  };
  for (const auto& c : cases) {
    // All five levels are set for every row, so nothing carries over from the row before in the
    // shared game.
    for (int laji = 0; laji < 5; ++laji) {
      ASSERT_TRUE(sisus.asetaTaso(laji, c.tasot[static_cast<std::size_t>(laji)]));
      // Something under way everywhere: a construction does not count.
      ASSERT_TRUE((tila().*rakennuslajit[static_cast<std::size_t>(laji)].laskuri).aseta(1));
    }
    sisus.tavarattukkuun();
    std::set<std::string> merkityt;
    for (const auto& tavara : tavaralajit)
      if (tila().List1.rivit[static_cast<std::size_t>(tavara.rivi)].ends_with(merkki))
        merkityt.emplace(tavara.paikkanimi);
    // Comparing whole sets catches a mark too many as well as one missing.
    EXPECT_EQ(merkityt, c.merkityt)
        << c.tasot[0] << c.tasot[1] << c.tasot[2] << c.tasot[3] << c.tasot[4];
  }
  // "Kirveitä" without its mark can still be bought: the buy button takes a built
  // wood workshop where the mark asks for a developed one, and goes on to its question.
  ASSERT_TRUE(sisus.asetaTaso(PUUPAJA, 1));
  sisus.tavarattukkuun();
  ASSERT_FALSE(tila().List1.rivit[12].ends_with(merkki));
  peli.list1Valitse(12);
  // Being asked is proof enough, so the purchase itself is declined.
  alusta.vastaukset = {Answer::No};
  peli.command6Click();
  EXPECT_TRUE(näkyi({"Osto: Oletko varma että haluat ostaa Kirveitä? → Ei"}));
}

TEST_F(Hinnat, EveryRebuildLeavesNoRowSelected) {
  aloita();
  tila().List1.valittu = 5;
  const auto rivit = tila().List1.rivit;
  sisus.tavarattukkuun();  // nothing changed
  EXPECT_EQ(tila().List1.rivit, rivit);
  EXPECT_EQ(tila().List1.valittu, -1);
  tila().List1.valittu = 0;
  alusta.vastaukset = {Answer::Yes};
  // Building goes through a rebuild of the list as well, which clears the selected row 0.
  peli.command9Click(KASVIMAA);
  EXPECT_EQ(tila().List1.valittu, -1);
}
