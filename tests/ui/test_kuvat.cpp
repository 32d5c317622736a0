// Pictures of every window and every tab and of the log after a year, for a person
// to look at; checks that no caption of a control runs past its box, and that the
// option buttons stand on the green of the options picture.
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "game/sisus.h"
#include "game/teksti.h"
#include "pelaaja.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

using namespace markka;
using namespace markka::ui;

namespace {

// Every line of every caption fits the width of its control; a word-wrapping
// label also fits its height.
QStringList ylitykset(QWidget* ikkuna) {
  QStringList ylittävät;
  for (auto* label : ikkuna->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(ikkuna)) continue;
    QFontMetrics mitat(label->font());
    const QRect tila = label->contentsRect();
    bool mahtuu = true;
    if (label->wordWrap()) {
      QString teksti = label->text();
      while (teksti.endsWith('\n')) teksti.chop(1);  // a closing line break draws nothing
      mahtuu =
          mitat.boundingRect(QRect(0, 0, tila.width(), 10000), Qt::TextWordWrap, teksti).height() <=
          tila.height();
    } else
      for (const QString& rivi : label->text().split('\n'))
        mahtuu = mahtuu && mitat.horizontalAdvance(rivi) <= tila.width();
    if (!mahtuu) ylittävät << label->objectName();
  }
  for (auto* nappi : ikkuna->findChildren<QAbstractButton*>()) {
    if (!nappi->isVisibleTo(ikkuna)) continue;
    if (nappi->sizeHint().width() > nappi->width() + 8)  // styles pad generously
      ylittävät << nappi->objectName() + " \"" + nappi->text() + "\"";
  }
  return ylittävät;
}

void tallenna(QWidget* ikkuna, const QString& nimi) {
  tallennaKuva(ikkuna->grab().toImage(), nimi);
  const QStringList ylittävät = ylitykset(ikkuna);
  QVERIFY2(ylittävät.isEmpty(), qPrintable(nimi + ": " + ylittävät.join(", ")));
}

// A game with something in every display: a selected city, a shop with goods,
// a restaurant and a few log entries.
void esimerkkipeli(Peli& peli) {
  Sisus& sisus = sisään(peli);
  Pelitila& t = *sisus.tila;
  t.nimi = täytä("Nimi:", 21) + "North Back Woods";
  t.sija = täytä("Sijainti:", 21) + "Metsien takana pohjoisessa";
  t.tarve = täytä("Tarvitaan:", 21) + "Ruokaa, vettä";
  t.etarve = täytä("Ei tarvita:", 21) + "Työkaluja";
  t.maine = täytä("Maine:", 21) + "Olet korkeille herroille.";
  t.ravintola = täytä("Ravintola:", 21) + "Huono ravintola";
  t.rahaa = "-12345,75";
  t.kaupat = "5";
  for (auto& kauppa : t.kauppapaikat) {
    kauppa.kaukaunim = "North Back Woods";
    kauppa.tavarat[0] = {"Laatuleipää", "12345,5"};
    kauppa.tavarat[4] = {"Vihanneksia", "7"};
  }
  sisus.lokiin("TAMMIKUU: Tällä kuukaudella ei tapahtunut mitään erikoista.\r\n\r\n");
  sisus.lokiin("Palkat ja ylläpito maksoivat 1550." + std::string(24, ' '));
}

}  // namespace

class Kuvat : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowAndTab() {
    Application sovellus;
    sovellus.start();
    tallenna(sovellus.platform.form2(), "form2");
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    tallenna(sovellus.platform.form3(), "form3");
    sovellus.platform.run([](Peli& p) {
      p.form3Label2Click();
      p.form2Label2Click();
    });
    QCoreApplication::processEvents();
    sovellus.platform.run([](Peli& p) { esimerkkipeli(p); });

    Form1* pää = sovellus.platform.form1();
    const char* sivut[] = {"kaupungit", "maamme", "tavarat", "rakennukset"};
    for (int i = 0; i < 4; ++i) {
      pää->sstab1()->setCurrent(i);
      tallenna(pää, QString("form1-%1-%2").arg(i + 1).arg(sivut[i]));
    }
    for (int i = 0; i < pää->sstab2()->count(); ++i) {
      pää->sstab2()->setCurrent(i);
      tallenna(
          pää,
          QString("form1-4-%1").arg(pää->sstab2()->tab(i)->text().toLower().replace(' ', '-')));
    }

    sovellus.platform.run([](Peli& p) {
      Sisus& sisus = sisään(p);
      sisus.form4.emplace();
      sisus.form4->lasku = "6500";
      sisus.form4->käytössä = {true, true, false, false, false};
      sisus.alusta.show(Window::Form4);
    });
    tallenna(sovellus.platform.form4(), "form4");
  }

  // The log after a year of months, at its top (the newest entries) and at its end.
  void logAfterAYear() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    pelaaKuukausia(pää, 12);
    QVERIFY(pää->isVisible());
    tallenna(pää, "form1-loki-vuosi");
    auto* vieritys = osa<QPlainTextEdit>(pää, "tapah")->verticalScrollBar();
    vieritys->setValue(vieritys->maximum());
    tallenna(pää, "form1-loki-vuosi-loppu");
  }

  // The option buttons' green boxes stand on the green of the options picture: no
  // pixel of the hill above shows inside them.
  void optionButtonsStandOnTheGreen() {
    Application sovellus;
    sovellus.start();
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    QWidget* asetukset = sovellus.platform.form3();
    const QImage kasvot = osa<QLabel>(asetukset, "kasvot")->pixmap().toImage();
    for (auto* nappi : asetukset->findChildren<QRadioButton*>()) {
      const QColor vihreä = nappi->palette().color(QPalette::Window);
      const QRect ala = nappi->geometry();
      QStringList muualla;
      for (int y = ala.top(); y <= ala.bottom(); ++y)
        for (int x = ala.left(); x <= ala.right(); ++x)
          if (kasvot.pixelColor(x, y) != vihreä) muualla << QString("(%1, %2)").arg(x).arg(y);
      QVERIFY2(muualla.isEmpty(),
               qPrintable(nappi->objectName() + ": " + muualla.mid(0, 8).join(" ")));
    }
  }
};

QTEST_MAIN(Kuvat)
#include "test_kuvat.moc"
