// The game's frame: boxes, the four windows and which of them is active, the
// title and options screens, the reset and the building levels.
#include "game/peli.h"

#include <iostream>

#include "game/numbers.h"
#include "game/teksti.h"

namespace markka {

Peli::Peli(Platform& alusta_, RandomSource& arpa_) : alusta(alusta_), arpa(arpa_) {
  näkyvissä[static_cast<int>(Window::Form2)] = true;  // the program opens on the title
}

// ------------------------------------------------------------------ boxes

void Peli::ilmoitus(const std::string& teksti, const std::string& otsikko, Icon kuvake) {
  ++avoimiaLaatikoita_;
  alusta.messageBox(teksti, otsikko, Buttons::Ok, kuvake);
  --avoimiaLaatikoita_;
}

bool Peli::kysy(const std::string& teksti, const std::string& otsikko) {
  ++avoimiaLaatikoita_;
  Answer vastaus = alusta.messageBox(teksti, otsikko, Buttons::YesNo, Icon::None);
  --avoimiaLaatikoita_;
  return vastaus != Answer::No;
}

std::string Peli::syöte(const std::string& kehote, const std::string& otsikko,
                        const std::string& oletus) {
  ++avoimiaLaatikoita_;
  std::string teksti = alusta.inputBox(kehote, otsikko, oletus);
  --avoimiaLaatikoita_;
  return teksti;
}

void Peli::varoitaKerran(const std::string& mistä, const std::string& viesti) {
  if (varoitetut_.insert(mistä).second) std::cerr << "Markkahuuma: " << viesti << '\n';
}

// ------------------------------------------------------------------ readers

double Peli::raha() const { return textToReal(tila->rahaa).value_or(0.0); }

void Peli::asetaRaha(double arvo) { tila->rahaa = numberToText(arvo); }

bool Peli::täyttyy(Tarve tarve) const {
  if (tarve.laji < 0) return true;
  int taso = (*tila).*rakennuslajit[static_cast<std::size_t>(tarve.laji)].taso;
  return tarve.vähintään == 1 ? taso != 0 : taso != 0 && taso != 1;
}

std::optional<int> Peli::valittuTavara() const {
  int rivi = tila->List1.valittu;
  for (std::size_t i = 0; i < tavaralajit.size(); ++i)
    if (tavaralajit[i].rivi == rivi) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> Peli::valittuKaupunki() const {
  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k)
    if (tila->nimi == kaupunkirivi("Nimi:", kaupunkitiedot[k].nimi))
      return static_cast<int>(k);
  return std::nullopt;
}

void Peli::lokiin(std::string merkintä) { tila->tapah.lisää(std::move(merkintä)); }

// ------------------------------------------------------------------ windows

void Peli::näytä(Window w) {
  näkyvissä[static_cast<int>(w)] = true;
  alusta.show(w);
}

void Peli::piilota(Window w) {
  näkyvissä[static_cast<int>(w)] = false;
  alusta.hide(w);
}

void Peli::näytäForm4() {
  form4->näkyvissä = true;
  näytä(Window::Form4);
  aktiivinen = Window::Form4;
}

void Peli::piilotaForm4() {
  // Only the dialog's own controls hide it, so it was the active window.
  aktiivinen = Window::Form4;
  form4->näkyvissä = false;
  piilota(Window::Form4);
  if (näkyvissä[static_cast<int>(Window::Form1)]) aktivoiForm1();
}

// The game's own rule of activation: the main window is activated when it becomes
// the active one of the game's windows, and the activation runs only after the
// handler that caused it.
void Peli::aktivoiForm1() {
  if (aktiivinen == Window::Form1) return;
  aktiivinen = Window::Form1;
  alusta.post([this] {
    if (!lopetettu) form1Activate();
  });
}

void Peli::form1Klikattu() {
  if (lopetettu || !form4 || !form4->näkyvissä) return;
  aktivoiForm1();
}

void Peli::form4Klikattu() {
  if (lopetettu || !form4 || !form4->näkyvissä) return;
  aktiivinen = Window::Form4;
}

void Peli::form4Sulje() {
  if (lopetettu || !form4) return;
  piilotaForm4();
  form4.reset();  // the next purchase starts from a new dialog
}

void Peli::lopeta() {
  lopetettu = true;
  näkyvissä.fill(false);
  alusta.endProgram();
}

void Peli::form1Load() {
  tila.emplace();
  tavarattukkuun();
  rakennustentiedot();
  rakennustenkuvat();
  alusta.startTimer();
}

void Peli::form1Activate() {
  rakennustenkuvat();
  hinnattiedostoista();
}

void Peli::form1Sulje() {
  if (!lopetettu) tielClick(4);  // the close box ends the program as "Lopeta" does
}

// ------------------------------------------------------------------ title window

void Peli::form2Label2Click() {
  if (lopetettu) return;
  if (!tila) form1Load();
  näytä(Window::Form1);
  aktivoiForm1();
  piilota(Window::Form2);
  tila->rahaa = asetukset.alotusraha;
}

void Peli::form2Label3Click() {
  if (lopetettu) return;
  näytä(Window::Form3);
  aktiivinen = Window::Form3;
  piilota(Window::Form2);
}

void Peli::form2Label4Click() {
  if (lopetettu) return;
  if (kysy("Oletko varma että haluat poistua tästä mahtavasta pelistä?", "Poistut?")) lopeta();
}

void Peli::form2Sulje() { form2Label4Click(); }

// ------------------------------------------------------------------ options window

void Peli::form3Label1Click() {
  if (lopetettu) return;
  std::string teksti = syöte(
      "Laita alle uusi aloitus rahamäärä. Se voi olla mitä tahansa 1-32000 välillä.",
      "Rahaa alussa");
  auto määrä = textToReal(teksti);
  if (!määrä) return;
  if (*määrä >= 1 && *määrä < 32001)
    asetukset.alotusraha = teksti;  // kept as typed, so the wallet shows it as typed
  else
    ilmoitus("Annoit epäkelvollisen määrän rahaa.", "Voi voi.");
}

void Peli::form3Label2Click() {
  if (lopetettu) return;
  näytä(Window::Form2);
  aktiivinen = Window::Form2;
  piilota(Window::Form3);
}

void Peli::form3Sulje() { form3Label2Click(); }

void Peli::valitseAset(int aset) {
  if (aset == 0 || aset == 1) asetukset.aset = aset;
}

// ------------------------------------------------------------------ goods list

void Peli::list1Valitse(int rivi) {
  if (lopetettu || !tila) return;
  tila->List1.valittu = rivi >= 0 && rivi < Tavaralista::rivejä ? rivi : -1;
}

// ------------------------------------------------------------------ reset and levels

void Peli::kaikkinollaan() {
  auto& t = *tila;
  for (auto& kauppa : t.kauppapaikat) {
    kauppa.kaukaunim = vapaaKauppa;
    kauppa.tavarat.fill(Tavarapaikka{});  // "Ei ole" and "0" in every goods slot
  }
  t.kaupat = "0";
  for (auto& ravintola : t.ravin) (void)ravintola.aseta(0);
  t.rahaa = "15000";
  for (auto& maine : t.kautunnettu) (void)maine.aseta(0);
  (void)t.kuukausi.aseta(0);
  for (std::size_t laji = 0; laji < rakennuslajit.size(); ++laji) {
    asetaTaso(static_cast<int>(laji), 0);
    (void)(t.*rakennuslajit[laji].laskuri).aseta(0);
  }
}

bool Peli::asetaTaso(int laji, int taso) {
  auto& kenttä = (*tila).*rakennuslajit[static_cast<std::size_t>(laji)].taso;
  int vanha = kenttä;
  if (!kenttä.aseta(taso)) return false;
  if (vanha != taso) tasoMuuttui(laji);
  return true;
}

void Peli::tasoMuuttui(int laji) {
  static constexpr std::array<Rakennusnapit, 3> tasonNapit{{
      {true, false, false},
      {false, true, true},
      {false, false, true},
  }};
  int taso = (*tila).*rakennuslajit[static_cast<std::size_t>(laji)].taso;
  if (taso >= 0 && taso <= 2)
    napit[static_cast<std::size_t>(laji)] = tasonNapit[static_cast<std::size_t>(taso)];
}

}  // namespace markka
