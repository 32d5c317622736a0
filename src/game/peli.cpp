// The game's frame: boxes, the four windows and which of them is active, the
// title and options screens, the reset and the building levels; and the door the
// shell comes in by, which hands each handler on to the inside.
#include <iostream>

#include "game/numbers.h"
#include "game/sisus.h"
#include "game/teksti.h"

namespace markka {

Sisus::Sisus(Platform& alusta_, RandomSource& arpa_) : alusta(alusta_), arpa(arpa_) {
  näkyvissä[static_cast<int>(Window::Form2)] = true;  // the program opens on the title
}

// ------------------------------------------------------------------ boxes

void Sisus::ilmoitus(const std::string& teksti, const std::string& otsikko, Icon kuvake) {
  // A count rather than a flag: if a second box opens while one is up, closing it leaves the first
  // still counted.
  ++avoimiaLaatikoita_;
  alusta.messageBox(teksti, otsikko, Buttons::Ok, kuvake);
  --avoimiaLaatikoita_;
}

bool Sisus::kysy(const std::string& teksti, const std::string& otsikko) {
  ++avoimiaLaatikoita_;
  Answer vastaus = alusta.messageBox(teksti, otsikko, Buttons::YesNo, Icon::None);
  --avoimiaLaatikoita_;
  // Every answer but No counts as consent, so a platform has to report a dismissed question as No.
  return vastaus != Answer::No;
}

std::string Sisus::syöte(const std::string& kehote, const std::string& otsikko,
                         const std::string& oletus) {
  ++avoimiaLaatikoita_;
  std::string teksti = alusta.inputBox(kehote, otsikko, oletus);
  --avoimiaLaatikoita_;
  return teksti;
}

void Sisus::varoitaKerran(const std::string& mistä, const std::string& viesti) {
  // insert reports true only for a new key, so a missing picture that is tried again at each
  // activation is written to cerr once.
  if (varoitetut_.insert(mistä).second) std::cerr << "Markkahuuma: " << viesti << '\n';
}

// ------------------------------------------------------------------ readers

double Sisus::raha() const { return textToReal(tila->rahaa).value_or(0.0); }

void Sisus::asetaRaha(double arvo) { tila->rahaa = numberToText(arvo); }

bool Sisus::täyttyy(Tarve tarve) const {
  if (tarve.laji < 0) return true;
  int taso = (*tila).*rakennuslajit[static_cast<std::size_t>(tarve.laji)].taso;
  // Level 1 meets a need of 1 but not of 2; level 2 meets both.
  return tarve.vähintään == 1 ? taso != 0 : taso != 0 && taso != 1;
}

std::optional<int> Sisus::valittuTavara() const {
  int rivi = tila->List1.valittu;
  // A selected row that matches no good's rivi ends in nullopt, so callers must test the result
  // before indexing tavaralajit.
  for (std::size_t i = 0; i < tavaralajit.size(); ++i)
    if (tavaralajit[i].rivi == rivi) return static_cast<int>(i);
  return std::nullopt;
}

// The selection has no index of its own: the shown name line is compared with the line
// kaupunkirivi builds for each city, so whatever writes nimi has to use that same format.
std::optional<int> Sisus::valittuKaupunki() const {
  for (std::size_t k = 0; k < kaupunkitiedot.size(); ++k)
    if (tila->nimi == kaupunkirivi("Nimi:", kaupunkitiedot[k].nimi)) return static_cast<int>(k);
  return std::nullopt;
}

void Sisus::lokiin(std::string merkintä) { tila->tapah.lisää(std::move(merkintä)); }

// ------------------------------------------------------------------ windows

void Sisus::näytä(Window w) {
  näkyvissä[static_cast<int>(w)] = true;
  alusta.show(w);
}

void Sisus::piilota(Window w) {
  näkyvissä[static_cast<int>(w)] = false;
  alusta.hide(w);
}

void Sisus::näytäForm4() {
  form4->näkyvissä = true;
  näytä(Window::Form4);
  aktiivinen = Window::Form4;
}

void Sisus::piilotaForm4() {
  // Only the dialog's own controls hide it, so it was the active window.
  aktiivinen = Window::Form4;
  form4->näkyvissä = false;
  piilota(Window::Form4);
  // While the main window is hidden no activation is posted and aktiivinen stays Form4, so a later
  // start still counts as a change and activates the main window.
  if (näkyvissä[static_cast<int>(Window::Form1)]) aktivoiForm1();
}

// The game's own rule of activation: the main window is activated when it becomes
// the active one of the game's windows, and the activation runs only after the
// handler that caused it.
void Sisus::aktivoiForm1() {
  if (aktiivinen == Window::Form1) return;
  // Set before the post, so a second call in the same handler returns above and queues no second
  // activation.
  aktiivinen = Window::Form1;
  alusta.post([this] {
    // Tested when the call runs, not when it is posted, because the program may have ended in
    // between.
    if (!lopetettu) form1Activate();
  });
}

void Sisus::form1Klikattu() {
  if (lopetettu || !form4 || !form4->näkyvissä) return;
  aktivoiForm1();
}

void Sisus::form4Klikattu() {
  if (lopetettu || !form4 || !form4->näkyvissä) return;
  aktiivinen = Window::Form4;
}

void Sisus::form4Sulje() {
  if (lopetettu || !form4) return;
  // Hiding comes before the reset because it writes to *form4. The OK button only hides the
  // dialog, so the quantity and target chosen there are still in it at the next purchase.
  piilotaForm4();
  form4.reset();  // the next purchase starts from a new dialog
}

void Sisus::lopeta() {
  lopetettu = true;
  näkyvissä.fill(false);
  alusta.endProgram();
}

void Sisus::form1Load() {
  // The state has to exist first, since rakennustenkuvat dereferences it. form2Label2Click calls
  // this only while tila is empty, so a return to the title and a new start do not start the timer
  // again.
  tila.emplace();
  tavarattukkuun();
  rakennustentiedot();
  rakennustenkuvat();
  alusta.startTimer();
}

void Sisus::form1Activate() {
  rakennustenkuvat();
  hinnattiedostoista();
}

void Sisus::form1Sulje() {
  if (!lopetettu) tielClick(4);  // the close box ends the program as "Lopeta" does
}

// ------------------------------------------------------------------ title window

void Sisus::form2Label2Click() {
  if (lopetettu) return;
  if (!tila) form1Load();
  näytä(Window::Form1);
  aktivoiForm1();
  piilota(Window::Form2);
  // A start over an existing state replaces the wallet here but leaves shops and building levels
  // as they are. The write lands before the queued activation runs.
  tila->rahaa = asetukset.alotusraha;
}

void Sisus::form2Label3Click() {
  if (lopetettu) return;
  näytä(Window::Form3);
  aktiivinen = Window::Form3;
  piilota(Window::Form2);
}

void Sisus::form2Label4Click() {
  if (lopetettu) return;
  if (kysy("Oletko varma että haluat poistua tästä mahtavasta pelistä?", "Poistut?")) lopeta();
}

void Sisus::form2Sulje() { form2Label4Click(); }

// ------------------------------------------------------------------ options window

void Sisus::form3Label1Click() {
  if (lopetettu) return;
  std::string teksti =
      syöte("Laita alle uusi aloitus rahamäärä. Se voi olla mitä tahansa 1-32000 välillä.",
            "Rahaa alussa");
  auto määrä = textToReal(teksti);
  // Cancel returns an empty text, which is no number, so the old amount stays without a message,
  // as it does for letters.
  if (!määrä) return;
  if (*määrä >= 1 && *määrä < 32001)
    asetukset.alotusraha = teksti;  // kept as typed, so the wallet shows it as typed
  else
    ilmoitus("Annoit epäkelvollisen määrän rahaa.", "Voi voi.");
}

void Sisus::form3Label2Click() {
  if (lopetettu) return;
  näytä(Window::Form2);
  aktiivinen = Window::Form2;
  piilota(Window::Form3);
}

void Sisus::form3Sulje() { form3Label2Click(); }

void Sisus::valitseAset(int aset) {
  if (aset == 0 || aset == 1) asetukset.aset = aset;
}

// ------------------------------------------------------------------ goods list

void Sisus::list1Valitse(int rivi) {
  if (lopetettu || !tila) return;
  tila->List1.valittu = rivi >= 0 && rivi < Tavaralista::rivejä ? rivi : -1;
}

// ------------------------------------------------------------------ reset and levels

void Sisus::kaikkinollaan() {
  auto& t = *tila;
  for (auto& kauppa : t.kauppapaikat) {
    kauppa.kaukaunim = vapaaKauppa;
    kauppa.tavarat.fill(Tavarapaikka{});  // "Ei ole" and "0" in every goods slot
  }
  t.kaupat = "0";
  // Zero lies inside the range of each field reset here, so the store cannot be refused and its
  // result is dropped.
  for (auto& ravintola : t.ravin) (void)ravintola.aseta(0);
  t.rahaa = "15000";
  for (auto& maine : t.kautunnettu) (void)maine.aseta(0);
  (void)t.kuukausi.aseta(0);
  for (std::size_t laji = 0; laji < rakennuslajit.size(); ++laji) {
    // Levels go through asetaTaso so that the buttons follow; the counters have no such rule and
    // are set directly.
    asetaTaso(static_cast<int>(laji), 0);
    (void)(t.*rakennuslajit[laji].laskuri).aseta(0);
  }
}

bool Sisus::asetaTaso(int laji, int taso) {
  auto& kenttä = (*tila).*rakennuslajit[static_cast<std::size_t>(laji)].taso;
  // Copied first, because kenttä is a reference and already holds the new level after the store.
  int vanha = kenttä;
  if (!kenttä.aseta(taso)) return false;
  if (vanha != taso) tasoMuuttui(laji);
  return true;
}

void Sisus::tasoMuuttui(int laji) {
  // Indexed by level, each row in the order found, develop, give up: level 1 turns founding off
  // and the other two on, level 2 leaves only giving up.
  static constexpr std::array<Rakennusnapit, 3> tasonNapit{{
      {true, false, false},
      {false, true, true},
      {false, false, true},
  }};
  int taso = (*tila).*rakennuslajit[static_cast<std::size_t>(laji)].taso;
  if (taso >= 0 && taso <= 2)
    napit[static_cast<std::size_t>(laji)] = tasonNapit[static_cast<std::size_t>(taso)];
}

// ------------------------------------------------------------------ the shell's door

Peli::Peli(Platform& alusta, RandomSource& arpa) : sisus_(std::make_unique<Sisus>(alusta, arpa)) {}
// Defined here, where Sisus is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
Peli::~Peli() = default;

Sisus& sisään(Peli& peli) { return *peli.sisus_; }

const std::optional<Pelitila>& Peli::tila() const { return sisus_->tila; }
const Asetukset& Peli::asetukset() const { return sisus_->asetukset; }
const std::optional<Ostoikkuna>& Peli::form4() const { return sisus_->form4; }
const std::array<Rakennusnapit, 5>& Peli::napit() const { return sisus_->napit; }
const std::array<std::string, 5>& Peli::rakennusinfo() const { return sisus_->rakennusinfo; }
bool Peli::näkyvissä(Window ikkuna) const {
  return sisus_->näkyvissä[static_cast<std::size_t>(ikkuna)];
}
bool Peli::lopetettu() const { return sisus_->lopetettu; }

// These calls pass straight through: tests such as those for an ended program, a missing game or a
// hidden dialog are made in the Sisus handlers.
void Peli::form2Label2Click() { sisus_->form2Label2Click(); }
void Peli::form2Label3Click() { sisus_->form2Label3Click(); }
void Peli::form2Label4Click() { sisus_->form2Label4Click(); }
void Peli::form2Sulje() { sisus_->form2Sulje(); }
void Peli::form3Label1Click() { sisus_->form3Label1Click(); }
void Peli::form3Label2Click() { sisus_->form3Label2Click(); }
void Peli::form3Sulje() { sisus_->form3Sulje(); }
void Peli::valitseAset(int aset) { sisus_->valitseAset(aset); }
void Peli::form1Sulje() { sisus_->form1Sulje(); }
void Peli::form1Klikattu() { sisus_->form1Klikattu(); }
void Peli::list1Valitse(int rivi) { sisus_->list1Valitse(rivi); }
void Peli::command1Click() { sisus_->command1Click(); }
void Peli::command2Click() { sisus_->command2Click(); }
void Peli::command3Click() { sisus_->command3Click(); }
void Peli::command4Click() { sisus_->command4Click(); }
void Peli::command5Click() { sisus_->command5Click(); }
void Peli::command6Click() { sisus_->command6Click(); }
void Peli::command7Click() { sisus_->command7Click(); }
void Peli::command8Click() { sisus_->command8Click(); }
// laji is an index into rakennuslajit; the handler drops a value outside it, as it does a click on
// a disabled button.
void Peli::command9Click(int laji) { sisus_->command9Click(laji); }
void Peli::command10Click(int laji) { sisus_->command10Click(laji); }
void Peli::command11Click(int laji) { sisus_->command11Click(laji); }
void Peli::command12Click() { sisus_->command12Click(); }
void Peli::lopkauClick(int paikka) { sisus_->lopkauClick(paikka); }
void Peli::tielClick(int index) { sisus_->tielClick(index); }
void Peli::aputClick(int index) { sisus_->aputClick(index); }
void Peli::timer1Timer() { sisus_->timer1Timer(); }
void Peli::form4Command1Click() { sisus_->form4Command1Click(); }
void Peli::määräChange(const std::string& teksti) { sisus_->määräChange(teksti); }
// j counts from 0, so "Kauppaan 1" is 0; the handler ignores values outside 0..4.
void Peli::kauppatValitse(int j) { sisus_->kauppatValitse(j); }
void Peli::form4Sulje() { sisus_->form4Sulje(); }
void Peli::form4Klikattu() { sisus_->form4Klikattu(); }

}  // namespace markka
