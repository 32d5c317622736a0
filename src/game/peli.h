#pragma once
// The game as the shell sees it: the handlers that a click, an edit, a tick or a
// close runs, and read-only views of what the four windows show. The shell calls a
// handler and then shows what it left; it can neither take a rule's step nor write
// the state, which live in the game's inside (game/sisus.h, for the core and its tests).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/pelitila.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/taulut.h"  // the fixed tables, which the windows read for their captions

namespace markka {

// The version label of the title screen, read again by the about box.
inline constexpr const char* versioteksti = "v.2.12";

// The fields of the purchase dialog; they live as long as the dialog does.
struct Ostoikkuna {
  std::string määrä = "10";
  std::string lasku;
  int kauppat = 0;  // the selected target option "Kauppaan 1".."Kauppaan 5"
  std::array<bool, 5> käytössä{true, true, true, true, true};
  bool näkyvissä = false;
};

struct Rakennusnapit {
  bool perusta = true;  // Command9 "Perusta rakennus"
  bool kehitä = false;  // Command10 "Kehitä rakennus"
  bool lopeta = false;  // Command11 "Lopeta ylläpito"
};

class Sisus;

class Peli {
 public:
  Peli(Platform& alusta, RandomSource& arpa);
  ~Peli();

  // ------------------------------------------------ what the windows show
  const std::optional<Pelitila>& tila() const;  // none before the main window's first load
  const Asetukset& asetukset() const;
  const std::optional<Ostoikkuna>& form4() const;  // from the first purchase until its close box
  const std::array<Rakennusnapit, 5>& napit() const;
  const std::array<std::string, 5>& rakennusinfo() const;  // info texts of the building tabs
  bool näkyvissä(Window ikkuna) const;
  bool lopetettu() const;  // the program has ended: no handler runs any more

  // ------------------------------------------------ title window Form2
  void form2Label2Click();  // start a game
  void form2Label3Click();  // open the options
  void form2Label4Click();  // quit, after a question
  void form2Sulje();        // the window system asks to close it: as the quit

  // ------------------------------------------------ options window Form3
  void form3Label1Click();  // ask for the starting money
  void form3Label2Click();  // back to the title
  void form3Sulje();        // the window system asks to close it: back to the title
  void valitseAset(int aset);

  // ------------------------------------------------ main window Form1
  void form1Sulje();     // close box: as "Lopeta"
  void form1Klikattu();  // a mouse press anywhere on the main window
  void list1Valitse(int rivi);
  void command1Click();           // "Hammer Field"
  void command2Click();           // "North Back Woods"
  void command3Click();           // found a shop
  void command4Click();           // gift to the city
  void command5Click();           // ask the city for money
  void command6Click();           // buy
  void command7Click();           // "Myydään takas" does nothing
  void command8Click();           // play a month
  void command9Click(int laji);   // found a building
  void command10Click(int laji);  // develop it
  void command11Click(int laji);  // give it up
  void command12Click();          // found a restaurant
  void lopkauClick(int paikka);   // close a shop
  void tielClick(int index);      // menu "Tiedosto"
  void aputClick(int index);      // menu "Apua"
  void timer1Timer();

  // ------------------------------------------------ purchase dialog Form4
  void form4Command1Click();  // OK
  void määräChange(const std::string& teksti);
  void kauppatValitse(int j);
  void form4Sulje();     // close box: drops the purchase
  void form4Klikattu();  // a mouse press on the dialog makes it the active window

 private:
  friend Sisus& sisään(Peli& peli);
  std::unique_ptr<Sisus> sisus_;
};

}  // namespace markka
