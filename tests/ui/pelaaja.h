#pragma once
// Helpers for the window tests: a player who answers the modal boxes from the
// event loop and writes down each box as its line (laatikot.h), the comparison of
// those lines with the lines expected, and clicks delivered through the window as
// the window system does.
#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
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

#include "../support/laatikot.h"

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
  // Shown each box once, as it opens and before it is answered (to take its picture).
  std::function<void(QWidget*)> nähdessä;

 private:
  struct Vastaus {
    QString nappi;
    std::optional<QString> teksti;
  };

  static QString ilmanMerkkiä(QString s) { return s.remove(QLatin1Char('&')); }

  void katso() {
    QWidget* laatikko = QApplication::activeModalWidget();
    if (!laatikko || laatikko == viimeisin_) return;
    viimeisin_ = laatikko;
    if (nähdessä) nähdessä(laatikko);
    NähtyLaatikko nähty;
    markka::support::Laatikko kirjaus;  // the same, as the shared line writes it
    nähty.otsikko = laatikko->windowTitle();
    if (auto* viesti = qobject_cast<QMessageBox*>(laatikko)) {
      nähty.teksti = viesti->text();
      kirjaus.kuvake = viesti->icon() == QMessageBox::Information ? markka::Icon::Information
                       : viesti->icon() == QMessageBox::Question  ? markka::Icon::Question
                                                                  : markka::Icon::None;
    }
    if (auto* syöte = qobject_cast<QInputDialog*>(laatikko)) {
      nähty.teksti = syöte->labelText();
      if (auto* kenttä = syöte->findChild<QLineEdit*>()) {
        nähty.oletus = kenttä->text();
        nähty.valittuTeksti = kenttä->selectedText();
      }
    }
    for (auto* nappi : laatikko->findChildren<QPushButton*>())
      nähty.napit << ilmanMerkkiä(nappi->text());
    kirjaus.otsikko = nähty.otsikko.toStdString();
    kirjaus.teksti = nähty.teksti.toStdString();
    kirjaus.ehdotus = nähty.oletus.toStdString();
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
