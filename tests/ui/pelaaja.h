#pragma once
// Helpers for the window tests: a player who answers the modal boxes from the
// event loop and writes down each box as its line (laatikot.h), the comparison of
// those lines with the lines expected, clicks delivered through the window as the
// window system does, and the first steps of a game as the player takes them.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "laatikot.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

// What a modal box showed the player, and how the player answered it.
struct NähtyLaatikko {
  QString otsikko, teksti;
  QStringList napit;      // captions without their keyboard marks
  QString oletus;         // an input box's text when it opened
  QString valittuTeksti;  // the part of it that stood selected
  QString rivi;           // the box as its line
};

// Empty when the boxes seen are the boxes expected; otherwise both lists.
inline QString laatikkoerot(const QStringList& nähdyt, const QStringList& odotetut) {
  auto rivit = [](const QStringList& lista) {
    std::vector<std::string> tulos;
    for (const QString& rivi : lista) tulos.push_back(rivi.toStdString());
    return tulos;
  };
  return QString::fromStdString(markka::support::laatikkoerot(rivit(nähdyt), rivit(odotetut)));
}

// Fails the test, showing both lists, when the boxes seen are not the ones expected
// (a QStringList, or its items in braces).
#define VERTAA_LAATIKOT(seen, ...)                                        \
  do {                                                                    \
    const QString erot_ = laatikkoerot((seen), QStringList(__VA_ARGS__)); \
    QVERIFY2(erot_.isEmpty(), qPrintable(erot_));                         \
  } while (false)

// A caption without its keyboard mark.
inline QString ilmanMerkkiä(QString s) { return s.remove(QLatin1Char('&')); }

// A box as it opens, written down as laatikot.h writes it; the answer is the caller's
// to fill in.
inline markka::support::Laatikko kirjattuna(QWidget* laatikko) {
  markka::support::Laatikko kirjaus;
  kirjaus.otsikko = laatikko->windowTitle().toStdString();
  if (auto* viesti = qobject_cast<QMessageBox*>(laatikko)) {
    kirjaus.teksti = viesti->text().toStdString();
    kirjaus.kuvake = viesti->icon() == QMessageBox::Information ? markka::Icon::Information
                     : viesti->icon() == QMessageBox::Question  ? markka::Icon::Question
                                                                : markka::Icon::None;
  }
  if (auto* syöte = qobject_cast<QInputDialog*>(laatikko)) {
    kirjaus.teksti = syöte->labelText().toStdString();
    if (auto* kenttä = syöte->findChild<QLineEdit*>())
      kirjaus.ehdotus = kenttä->text().toStdString();
  }
  return kirjaus;
}

class Laatikkopelaaja : public QObject {
 public:
  Laatikkopelaaja() {
    kysely_.setInterval(10);
    connect(&kysely_, &QTimer::timeout, this, [this] { katso(); });
    kysely_.start();
  }
  // The next box is answered with the button of this caption ("Kyllä", "Ei", "OK").
  void paina(const QString& nappi) { vastaukset_.push_back({nappi, std::nullopt}); }
  // The next box, an input box, gets this text typed and "OK" pressed.
  void kirjoita(const QString& teksti) { vastaukset_.push_back({"OK", teksti}); }
  void peruuta() { vastaukset_.push_back({"Peruuta", std::nullopt}); }

  std::vector<NähtyLaatikko> nähdyt;
  bool kaikkiVastattu() const { return vastaukset_.empty(); }
  // The lines of the boxes seen since the last call, then forgets them; answers left
  // unused add a line of their own.
  QStringList otaRivit() {
    QStringList rivit;
    for (const auto& l : nähdyt) rivit << l.rivi;
    nähdyt.clear();
    if (!kaikkiVastattu()) rivit << "(vastauksia jäi käyttämättä)";
    return rivit;
  }
  // Shown each box once, as it opens, after it is written down and before it is
  // answered (to take its picture, or to work in it).
  std::function<void(QWidget*)> nähdessä;

 private:
  struct Vastaus {
    QString nappi;
    std::optional<QString> teksti;
  };

  void katso() {
    QWidget* laatikko = QApplication::activeModalWidget();
    if (!laatikko || laatikko == viimeisin_) return;
    viimeisin_ = laatikko;
    markka::support::Laatikko kirjaus = kirjattuna(laatikko);
    NähtyLaatikko nähty;
    nähty.otsikko = QString::fromStdString(kirjaus.otsikko);
    nähty.teksti = QString::fromStdString(kirjaus.teksti);
    nähty.oletus = QString::fromStdString(kirjaus.ehdotus);
    if (auto* kenttä = laatikko->findChild<QLineEdit*>())
      nähty.valittuTeksti = kenttä->selectedText();
    for (auto* nappi : laatikko->findChildren<QPushButton*>())
      nähty.napit << ilmanMerkkiä(nappi->text());
    if (nähdessä) nähdessä(laatikko);
    QPushButton* painettava = nullptr;
    if (vastaukset_.empty()) {
      kirjaus.vastaus = markka::support::eiVastausta;
    } else {
      Vastaus vastaus = vastaukset_.front();
      vastaukset_.pop_front();
      auto* kenttä = laatikko->findChild<QLineEdit*>();
      if (vastaus.teksti && kenttä) {
        kenttä->clear();
        kenttä->insert(*vastaus.teksti);  // keyClicks cannot type ä or ö
      }
      for (auto* nappi : laatikko->findChildren<QPushButton*>())
        if (ilmanMerkkiä(nappi->text()) == vastaus.nappi) painettava = nappi;
      kirjaus.vastaus = !painettava      ? "(ei nappia " + vastaus.nappi.toStdString() + ")"
                        : vastaus.teksti ? markka::support::syötetty(vastaus.teksti->toStdString())
                                         : vastaus.nappi.toStdString();
    }
    nähty.rivi = QString::fromStdString(kirjaus.rivi());
    nähdyt.push_back(nähty);
    if (painettava)
      painettava->click();
    else
      QMetaObject::invokeMethod(laatikko, "reject", Qt::QueuedConnection);
  }

  QTimer kysely_;
  QPointer<QWidget> viimeisin_;
  std::deque<Vastaus> vastaukset_;
};

// A click at a point of a shown window, found by the window as a real click is:
// the control under the point gets it.
inline void klikkaa(QWidget* ikkuna, QPoint kohta) {
  QTest::mouseClick(ikkuna->windowHandle(), Qt::LeftButton, {}, kohta);
}

// A click in the middle of a control, where it shows in its window.
inline void klikkaaOsaa(QWidget* ohjain) {
  QWidget* ikkuna = ohjain->window();
  klikkaa(ikkuna, ohjain->mapTo(ikkuna, ohjain->rect().center()));
}

// A control of a window by its name; a missing one ends the test program.
template <class T = QWidget>
T* osa(QWidget* ikkuna, const QString& nimi) {
  auto* w = ikkuna->findChild<T*>(nimi);
  if (!w) qFatal("no control %s", qPrintable(nimi));
  return w;
}

// Lets the calls that a handler posted (the main window's activation) run.
inline void tyhjennäJono() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Where the screenshots for a person to look at go.
inline QString kuvakansio() {
  QString kansio = qEnvironmentVariable("MARKKA_SCREENSHOTS");
  if (kansio.isEmpty()) kansio = QDir::temp().filePath("markkahuuma-kuvat");
  QDir().mkpath(kansio);
  return kansio;
}

// Writes a screenshot for a person to look at, as NAME.png in that folder.
inline void tallennaKuva(const QImage& kuva, const QString& nimi) {
  const QString polku = QDir(kuvakansio()).filePath(nimi + ".png");
  QVERIFY2(kuva.save(polku), qPrintable(polku));
}

// Starts a game from the title window with a click on "Aloita uusi peli"; the main
// window may be turned to a tab.
inline markka::ui::Form1* aloitaPeli(markka::ui::Application& sovellus, int välilehti = -1) {
  sovellus.start();
  klikkaa(sovellus.platform.form2(), {200, 300});
  tyhjennäJono();
  markka::ui::Form1* pää = sovellus.platform.form1();
  if (pää && välilehti >= 0) pää->sstab1()->setCurrent(välilehti);
  return pää;
}

// Plays months with "Seuraava kuukausi", closing every box they show unanswered.
inline void pelaaKuukausia(markka::ui::Form1* pää, int kuukausia) {
  Laatikkopelaaja pelaaja;
  for (int i = 0; i < kuukausia; ++i) {
    klikkaaOsaa(osa(pää, "Command8"));
    tyhjennäJono();
  }
}

// Founds a shop in Hammer Field as the player does: the city's button, "Perusta kauppa
// tänne" and Yes. It takes 12000 of the 15000 that a game starts with.
inline void perustaKauppa(markka::ui::Form1* pää) {
  Laatikkopelaaja pelaaja;
  pelaaja.paina("Kyllä");
  pelaaja.paina("OK");
  pää->sstab1()->setCurrent(0);  // "Kaupungit"
  klikkaaOsaa(osa(pää, "Command1"));
  klikkaaOsaa(osa(pää, "Command3"));
  tyhjennäJono();
  VERTAA_LAATIKOT(pelaaja.otaRivit(),
                  {"Tänne kauppa?: Oletko varma että haluat perustaa tänne kaupan?\nKaupan "
                   "perustaminen maksaa: 12000 → Kyllä",
                   "Hienoa, eikö?: Kauppa perustettu."});
  // The boxes gone, the keys go back to the main window, as a desktop gives them; the
  // offscreen platform leaves no window active.
  pää->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(pää));
}

// Turns the main window to "Tavarat" and clicks the row of water.
inline void valitseVesi(markka::ui::Form1* pää) {
  pää->sstab1()->setCurrent(2);
  auto* lista = osa<QListWidget>(pää, "List1");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(2)).center());
}

// A game started with a shop in Hammer Field and water selected on "Tavarat".
inline markka::ui::Form1* vesiValittuna(markka::ui::Application& sovellus) {
  markka::ui::Form1* pää = aloitaPeli(sovellus);
  perustaKauppa(pää);
  valitseVesi(pää);
  return pää;
}

// Clicks "Ostetaan" with water selected and answers the question Yes; returns the
// purchase dialog, or none when the boxes were not that question alone.
inline markka::ui::Form4* avaaOsto(markka::ui::Application& sovellus) {
  markka::ui::Form1* pää = sovellus.platform.form1();
  Laatikkopelaaja pelaaja;
  pelaaja.paina("Kyllä");
  klikkaaOsaa(osa(pää, "Command6"));
  tyhjennäJono();
  const QStringList kysytyt = pelaaja.otaRivit();
  // A failed comparison returns from where it stands: here a lambda, not this function.
  [&] { VERTAA_LAATIKOT(kysytyt, {"Osto: Oletko varma että haluat ostaa Vettä? → Kyllä"}); }();
  return QTest::currentTestFailed() ? nullptr : sovellus.platform.form4();
}
