#pragma once
// The game from inside: its state, its options, what the four windows show beyond
// the state, every handler's rule and the steps the rules share. Only the core and
// its tests and benchmarks include this header; the shell sees the game only
// through game/peli.h.
//
// The shell may not include this header, and the compiler sees to it: the shell's
// sources are compiled with MARKKA_SHELL defined.
#ifdef MARKKA_SHELL
#error "the shell shows the game and calls its handlers: it does not reach inside"
#endif

#include <array>
#include <optional>
#include <set>
#include <string>

#include "game/peli.h"
#include "game/pelitila.h"
#include "game/platform.h"
#include "game/random.h"
#include "game/taulut.h"

namespace markka {

class Sisus {
 public:
  Sisus(Platform& alusta, RandomSource& arpa);
  Sisus(const Sisus&) = delete;  // posted calls hold on to this very object
  Sisus& operator=(const Sisus&) = delete;

  // ------------------------------------------------ state the shell shows
  std::optional<Pelitila> tila;  // created by the main window's first load
  Asetukset asetukset;
  std::optional<Ostoikkuna> form4;  // exists from the first purchase until its close box
  std::array<Rakennusnapit, 5> napit{};
  std::array<std::string, 5> rakennusinfo{};  // info texts of the building tabs
  std::array<bool, 4> näkyvissä{};            // by Window
  Window aktiivinen = Window::Form2;
  bool lopetettu = false;  // the program has ended: no handler runs any more

  // ------------------------------------------------ the handlers behind Peli's, one for one
  // (game/peli.h says what each does)
  void form2Label2Click();
  void form2Label3Click();
  void form2Label4Click();
  void form2Sulje();
  void form3Label1Click();
  void form3Label2Click();
  void form3Sulje();
  void valitseAset(int aset);
  void form1Sulje();
  void form1Klikattu();
  void list1Valitse(int rivi);
  void command1Click() { kaupunkinappi(0); }
  void command2Click() { kaupunkinappi(1); }
  void command3Click();
  void command4Click();
  void command5Click();
  void command6Click();
  void command7Click() {}
  void command8Click();
  void command9Click(int laji);
  void command10Click(int laji);
  void command11Click(int laji);
  void command12Click();
  void lopkauClick(int paikka);
  void tielClick(int index);
  void aputClick(int index);
  void timer1Timer();
  void form4Command1Click();
  void määräChange(const std::string& teksti);
  void kauppatValitse(int j);
  void form4Sulje();
  void form4Klikattu();

  // ------------------------------------------------ procedures shared by handlers
  void tavarattukkuun();
  void rakennustentiedot();
  void rakennustenkuvat();
  void hinnattiedostoista();
  void kaikkinollaan();
  // Stores a building level and, when it changed, runs its level-change rule.
  bool asetaTaso(int laji, int taso);
  void tasoMuuttui(int laji);
  void lokiin(std::string merkintä);
  // The month turn moves reputations without clamping them; the timer brings them
  // back into -100..100 within a second.
  void muutaMainetta(int kaupunki, int muutos);
  std::optional<int> valittuKaupunki() const;

  // month turn
  void kauppojentuotto(int kaupunki);
  void kuukaudentapahtuma();
  void hinnattakaisin();
  void ravintoloidentulos();

  // ------------------------------------------------ boxes
  void ilmoitus(const std::string& teksti, const std::string& otsikko, Icon kuvake = Icon::None);
  bool kysy(const std::string& teksti, const std::string& otsikko);  // false only on No
  std::string syöte(const std::string& kehote, const std::string& otsikko,
                    const std::string& oletus = "");
  bool laatikkoAuki() const { return avoimiaLaatikoita_ > 0; }

  // ------------------------------------------------ small readers and writers
  double raha() const;                       // the wallet read as a number
  void asetaRaha(double arvo);               // the wallet stored as number text
  bool täyttyy(Tarve tarve) const;           // a building need of the goods table
  std::optional<int> valittuTavara() const;  // the good of the selected list row

  Platform& alusta;
  RandomSource& arpa;

 private:
  void form1Load();
  void form1Activate();
  void aktivoiForm1();  // Form1 becomes the active window: activation after the handler
  void näytä(Window w);
  void piilota(Window w);
  void näytäForm4();    // shows the existing dialog and makes it the active window
  void piilotaForm4();  // hides it; the main window becomes active again
  void varoitaKerran(const std::string& mistä, const std::string& viesti);
  void lopeta();
  void kaupunkinappi(int kaupunki);
  std::optional<int> kaupunkiTaiHuomautus();  // none: the notice "Et ole valinnut kaupunkia!!"
  void kirjoitaRavintola(int kaupunki);       // the selected city's `ravintola` line
  void myyntikierros(int kaupunki);
  void asetaHinta(int tavara, double hinta);  // rounded; beyond the field's range its nearest limit

  int avoimiaLaatikoita_ = 0;
  std::set<std::string> varoitetut_;  // each bad data file is reported once
};

// The inside of a game, for the tests and benchmarks.
Sisus& sisään(Peli& peli);

}  // namespace markka
