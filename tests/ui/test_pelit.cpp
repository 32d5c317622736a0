// Whole games played through the real windows: the player clicks the controls,
// answers the boxes and reads what the windows show; only the draws are scripted.
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <array>
#include <optional>

#include "arvonnat.h"
#include "pelaaja.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

using namespace markka;
using namespace markka::ui;

namespace {

// What one month draws: each city's D1, D2 and D3 as drawn (before the reputation
// term), and in a normal month the event roll and the restaurants' customers.
struct Kuukausi {
  std::array<int, 3> hammer{19, 3, 1};
  std::array<int, 3> north{14, 7, 3};
  std::optional<std::array<int, 3>> hammerUudelleen{};  // the pass again after a full wallet
  int tapahtuma = 11;
  int asiakkaat = 39;
  bool vuodenloppu = false;
};

const QString katastrofi =
    "KATASTROFI!!! KILLERI-BAKTEERI KAUPUNGISSA! Todella suuri epidemia on tullut ja todella "
    "monet kuolevat joka johtaa hintojen romahdukseen. Jokainen asia maksaa nyt 2x vähemmän.";
const QString hiljaista = "Tällä kuukaudella ei tapahtunut mitään erikoista.";
const QString tervetuloa =
    "Hei ja tervetuloa Markka huuma peliin. Pelin ideana on saada rahaa. Sinun pitää perustaa "
    "kauppoja ja siellä myydä tavaraa mahd. kalliilla. Tämä on infoboxi ja tähän tulee kaikki "
    "tapahtumat.\n";

// The building tabs as the player finds them, and where their pictures lie.
struct Rakennus {
  const char* välilehti;
  const char* kansio;
  int kuva;  // Image1 index
};
constexpr std::array<Rakennus, 5> rakennukset{{{"Kasvimaa", "kasvimaa", 5},
                                               {"Puupaja", "puupaja", 1},
                                               {"Majatalo", "majatalo", 2},
                                               {"Karjafarmi", "karjafarmi", 3},
                                               {"Rautaseppä", "rautaseppä", 4}}};

// The question that founding and developing ask alike, answered Yes.
QString perustetaanko(const char* mitä, int hinta) {
  return QString(
             "Perustetaanko?: Oletko varma että haluat perustaa %1? Se tulisi maksamaan "
             "%2. → Kyllä")
      .arg(QString::fromUtf8(mitä))
      .arg(hinta);
}

QString kaupunkirivi(const char* etuliite, const QString& arvo) {
  return QString::fromUtf8(etuliite).leftJustified(21) + arvo;
}

// Boxes met more than once, as their lines: the prompts end where the typed text goes.
const QString rahaaAlussa =
    "Rahaa alussa: Laita alle uusi aloitus rahamäärä. Se voi olla mitä tahansa 1-32000 "
    "välillä. → ";
const QString ravintolanTyyppi =
    "Tyyppi?: Minkä laisen ravintolan haluat? (jos myöhemmin haluat vaihtaa sen se käy "
    "helposti)\n\n1 - Pubi. Maksaa 2000 alotus, 100 ylläpito.\n\n2 - Huono ravintola. Maksaa "
    "4000 alotus, 300 ylläpito.\n\n3 - Hieno ravintola. Maksaa 6000 alotus, 400 ylläpito.\n\n4 - "
    "Huono hotelli. Maksaa 10000 alotus, 500 ylläpito.\n\n5 - Hieno hotelli. Maksaa 15000 "
    "alotus, 600 ylläpito. → ";
QString ravintolaTänne(const char* kaupunki) {
  return QString(
             "Ravintola tänne?: Oletko varma että haluat perustaa ravintolan %1:iin?\nSe "
             "tulisi maksamaan 2 000 - 15 000. → Kyllä")
      .arg(kaupunki);
}
// "Perusta kauppa tänne" where a shop costs this much, answered Yes, and its notice.
QStringList kauppaPerustettu(int hinta) {
  return {QString("Tänne kauppa?: Oletko varma että haluat perustaa tänne kaupan?\nKaupan "
                  "perustaminen maksaa: %1 → Kyllä")
              .arg(hinta),
          "Hienoa, eikö?: Kauppa perustettu."};
}

// Pictures for a person to look at, beside those of the window test.
void tallenna(const QPixmap& kuva, const QString& nimi) {
  tallennaKuva(kuva.toImage(), "peli-" + nimi);
}
void kuvaa(QWidget* ikkuna, const QString& nimi) { tallenna(ikkuna->grab(), nimi); }

// One run of the program with scripted draws, and a player at its windows.
class Ohjelma {
 public:
  Ohjelma() {
    alusta.attach(peli);
    alusta.show(Window::Form2);
  }

  Form1* pää() const { return alusta.form1(); }

  QString teksti(const char* nimi) const { return osa<QLabel>(pää(), nimi)->text(); }

  // The boxes seen since the last call, each as its line (laatikot.h).
  QStringList laatikot() { return pelaaja.otaRivit(); }

  // Clicks a control where it shows in its window, answering the boxes that open with
  // the buttons given (input boxes take what was queued with pelaaja.kirjoita before),
  // and lets the calls posted by the handler run. Returns the boxes seen.
  QStringList paina(QWidget* ohjain, const QStringList& napit = {}) {
    if (!ohjain->isVisible() || !ohjain->isEnabled())
      return {"ei painettavissa: " + ohjain->objectName()};
    for (const QString& nappi : napit) pelaaja.paina(nappi);
    QWidget* ikkuna = ohjain->window();
    // An option button takes a click on its circle or caption, not on the blank beside them.
    const QPoint kohta = qobject_cast<QRadioButton*>(ohjain) ? QPoint(8, ohjain->height() / 2)
                                                             : ohjain->rect().center();
    klikkaa(ikkuna, ohjain->mapTo(ikkuna, kohta));
    tyhjennäJono();
    return laatikot();
  }
  QStringList paina(const char* nimi, const QStringList& napit = {}) {
    return paina(osa(pää(), nimi), napit);
  }

  // Opens a tab of the main window by its caption, the outer tab first for an inner one.
  void välilehti(const QString& otsikko) {
    for (TabControl* välilehdet : {pää()->sstab1(), pää()->sstab2()})
      for (int i = 0; i < välilehdet->count(); ++i)
        if (välilehdet->tab(i)->text() == otsikko) {
          if (välilehdet == pää()->sstab2()) paina(pää()->sstab1()->tab(3));
          paina(välilehdet->tab(i));
          return;
        }
    QFAIL(qPrintable("no tab " + otsikko));
  }

  // Founds a restaurant of a kind ("1".."5") in the city of this button, answering Yes
  // and typing the kind; returns the boxes seen.
  QStringList perustaRavintola(const char* kaupunki, const QString& laji) {
    välilehti("Kaupungit");
    paina(kaupunki);
    pelaaja.paina("Kyllä");
    pelaaja.kirjoita(laji);
    return paina("Command12");
  }

  QStringList kaupunkirivit() const {
    QStringList rivit;
    for (const char* nimi : {"nimi", "sija", "tarve", "etarve", "maine", "ravintola"})
      rivit << teksti(nimi);
    return rivit;
  }

  QListWidget* lista() const { return osa<QListWidget>(pää(), "List1"); }
  // The goods list row of a good, found by its name as the player finds it.
  QListWidgetItem* rivi(const QString& tavara) const {
    for (int i = 0; i < lista()->count(); ++i)
      if (lista()->item(i)->text().startsWith(tavara + ' ')) return lista()->item(i);
    qFatal("no row %s", qPrintable(tavara));
    return nullptr;
  }
  void valitse(const QString& tavara) {
    välilehti("Tavarat");
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {},
                      lista()->visualItemRect(rivi(tavara)).center());
  }

  // Buys a good into a shop ("Kauppaan 1".."Kauppaan 5") as the player does, and
  // returns the bill that the dialog showed before its OK, or what went wrong.
  QString osta(const QString& tavara, int määrä, int kauppa = 1, const char* kuva = nullptr) {
    valitse(tavara);
    const QStringList kysytyt = paina("Command6", {"Kyllä"});
    if (kysytyt != QStringList{"Osto: Oletko varma että haluat ostaa " + tavara + "? → Kyllä"})
      return kysytyt.join(" | ");
    Form4* osto = alusta.form4();
    if (!osto || !osto->isVisible()) return "no purchase dialog";
    auto* kenttä = osa<QLineEdit>(osto, "määrä");
    kenttä->setFocus();
    kenttä->selectAll();
    QTest::keyClicks(kenttä, QString::number(määrä));
    const QStringList valittu = paina(osa(osto, QString("kauppat(%1)").arg(kauppa - 1)));
    if (!valittu.isEmpty()) return valittu.join(" | ");
    const QString lasku = osa<QLineEdit>(osto, "lasku")->text();
    if (kuva) {  // the dialog over the main window, where it stands on the screen
      QPixmap näyttö = pää()->grab();
      QPainter(&näyttö).drawPixmap(osto->geometry().topLeft() - pää()->geometry().topLeft(),
                                   osto->grab());
      tallenna(näyttö, kuva);
    }
    const QStringList lopuksi = paina(osa(osto, "Command1"));
    if (!lopuksi.isEmpty() || osto->isVisible()) return "OK: " + lopuksi.join(" | ");
    return lasku;
  }

  // Plays a month with these draws; returns the boxes seen, and a line more that tells
  // how when the month did not take the draws as scripted, each after its own reseed.
  QStringList kuukausi(const Kuukausi& k = {}, const QStringList& napit = {"OK"}) {
    arpa.myynti(0, k.hammer);
    if (k.hammerUudelleen) arpa.myynti(0, *k.hammerUudelleen);
    arpa.myynti(1, k.north);
    if (!k.vuodenloppu) {
      arpa.tapahtuma(k.tapahtuma);
      arpa.ravintolat(k.asiakkaat);
    }
    QStringList nähdyt = paina("Command8", napit);
    if (const std::string ero = arpa.poikkeamat(); !ero.empty())
      nähdyt << "(arvonnat: " + QString::fromStdString(ero) + ")";
    return nähdyt;
  }
  // A month of catastrophe whose only box is its event: the wallet shown afterwards.
  QString ruttokuu() {
    const QStringList nähdyt = kuukausi();
    if (nähdyt != QStringList{"Kuukauden tapahtuma: " + katastrofi}) return nähdyt.join(" | ");
    return teksti("rahaa");
  }

  // A month of trade: goods into the first shop, then a month of catastrophe.
  // Returns the bill and the wallet after the month, as "bill / wallet".
  QString kauppakuu(const QString& tavara, int määrä) {
    const QString lasku = osta(tavara, määrä);
    return lasku + " / " + ruttokuu();
  }

  // Presses "Perusta rakennus" (Command9), "Kehitä rakennus" (Command10) or "Lopeta
  // ylläpito" (Command11) on a building's tab; returns the boxes seen.
  QStringList rakennusnappi(int laji, const char* nappi, const QStringList& napit) {
    välilehti(QString::fromUtf8(rakennukset[static_cast<std::size_t>(laji)].välilehti));
    return paina(osa(pää(), arrayName(nappi, laji)), napit);
  }

  // A building's tab as the player sees it, also kept as a picture named by its state:
  // which picture file it shows and which of its buttons are enabled.
  QString rakennus(int laji, const char* tila) {
    const Rakennus& r = rakennukset[static_cast<std::size_t>(laji)];
    välilehti(QString::fromUtf8(r.välilehti));
    kuvaa(pää(), QString("%1-%2").arg(QString::fromUtf8(r.kansio), tila));
    const QImage näkyvä =
        pää()->picture(r.kuva)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QString tiedosto = "(tuntematon kuva)";
    QStringList polut{"rakennus kuvat/ei rakennusta.bmp"};
    const QDir kansio("rakennus kuvat/" + QString::fromUtf8(r.kansio));
    for (const QString& nimi : kansio.entryList({"*.bmp"})) polut << kansio.filePath(nimi);
    for (const QString& polku : polut)
      if (QImage(polku).convertToFormat(QImage::Format_RGB32) == näkyvä)
        tiedosto = QFileInfo(polku).fileName();
    QStringList käytössä;
    for (const char* nappi : {"Command9", "Command10", "Command11"}) {
      auto* b = osa<QPushButton>(pää(), arrayName(nappi, laji));
      if (b->isEnabled()) käytössä << b->text();
    }
    return tiedosto + ": " + käytössä.join(", ");
  }

  QString loki() const { return osa<QPlainTextEdit>(pää(), "tapah")->toPlainText(); }
  // Chooses an item of a menu of the main window, both counted from 0 with the
  // separators; returns the boxes seen.
  QStringList valikosta(int valikko, int kohta, const QStringList& napit = {"OK"}) {
    for (const QString& nappi : napit) pelaaja.paina(nappi);
    pää()->menuBar()->actions()[valikko]->menu()->actions()[kohta]->trigger();
    tyhjennäJono();
    return laatikot();
  }

  support::ScriptedRandom arpa;
  QtPlatform alusta;
  Peli peli{alusta, arpa};
  Laatikkopelaaja pelaaja;
};

}  // namespace

class Pelit : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installFinnish()); }

  // A careful merchant's first year and a half: the options, both shops, every
  // building founded, built and developed, goods bought into both shops, the
  // year-end gift paid. A catastrophe nearly every month keeps the purchase prices
  // low, which is how 20000 pays for it all: the goods bought cheap after the event
  // sell at the file price once the purchase dialog's activation has set it back.
  void aFullGameFromTheOptionsIntoTheSecondYear() {
    Ohjelma o;
    Form2* otsikko = o.alusta.form2();
    VERTAA_LAATIKOT(o.paina(osa(otsikko, "Label3")), QStringList());
    Form3* asetukset = o.alusta.form3();
    QVERIFY(asetukset->isVisible() && !otsikko->isVisible());
    o.pelaaja.kirjoita("20000");
    o.pelaaja.nähdessä = [](QWidget* laatikko) { kuvaa(laatikko, "syöttölaatikko"); };
    VERTAA_LAATIKOT(o.paina(osa(asetukset, "Label1")), {rahaaAlussa + "\"20000\""});
    o.pelaaja.nähdessä = nullptr;
    QCOMPARE(osa<QLabel>(asetukset, "alotusraha")->text(), QString("20000"));
    o.paina(osa(asetukset, "aset(1)"));
    QVERIFY(osa<QRadioButton>(asetukset, "aset(1)")->isChecked());
    o.paina(osa(asetukset, "Label2"));
    QVERIFY(otsikko->isVisible() && !asetukset->isVisible());
    o.paina(osa(otsikko, "Label2"));
    QVERIFY(o.pää()->isVisible() && !otsikko->isVisible());
    QCOMPARE(o.teksti("rahaa"), QString("20000"));
    QCOMPARE(o.teksti("kaupat"), QString("0"));
    for (int laji = 0; laji < 5; ++laji)
      QCOMPARE(o.rakennus(laji, "ei"), QString("ei rakennusta.bmp: Perusta rakennus"));

    // A shop in Hammer Field first; North Back Woods waits for the money.
    o.välilehti("Kaupungit");
    o.paina("Command1");
    QCOMPARE(o.kaupunkirivit(), QStringList({kaupunkirivi("Nimi:", "Hammer Field"),
                                             kaupunkirivi("Sijainti:", "Joen ja metsän välissä"),
                                             kaupunkirivi("Tarvitaan:", "Työkaluja, aseita"),
                                             kaupunkirivi("Ei tarvita:", "Ruokaa, vettä"),
                                             kaupunkirivi("Maine:", "Sinua ei tunneta."),
                                             kaupunkirivi("Ravintola:", "Ei ole")}));
    kuvaa(o.pää(), "kaupungit-hammer-field");
    o.pelaaja.nähdessä = [n = 0](QWidget* laatikko) mutable {
      kuvaa(laatikko, QString("viestilaatikko-%1").arg(++n));
    };
    VERTAA_LAATIKOT(o.paina("Command3", {"Kyllä", "OK"}), kauppaPerustettu(12000));
    o.pelaaja.nähdessä = nullptr;
    QCOMPARE(o.teksti("rahaa"), QString("8000"));
    QCOMPARE(o.teksti("kaupat"), QString("1"));
    QCOMPARE(o.teksti("kaukaunim(0)"), QString("Hammer Field"));
    o.paina("Command2");
    QCOMPARE(
        o.kaupunkirivit(),
        QStringList(
            {kaupunkirivi("Nimi:", "North Back Woods"),
             kaupunkirivi("Sijainti:", "Metsien takana pohjoisessa"),
             kaupunkirivi("Tarvitaan:", "Ruokaa, vettä"), kaupunkirivi("Ei tarvita:", "Työkaluja"),
             kaupunkirivi("Maine:", "Sinua ei tunneta."), kaupunkirivi("Ravintola:", "Ei ole")}));
    kuvaa(o.pää(), "kaupungit-north-back-woods");

    // The smith and the wood workshop take two months each.
    VERTAA_LAATIKOT(o.rakennusnappi(RAUTASEPPÄ, "Command9", {"Kyllä"}),
                    {perustetaanko("rautasepän pajan", 4500)});
    VERTAA_LAATIKOT(o.rakennusnappi(RAUTASEPPÄ, "Command9", {"OK"}),
                    {"Et voi: Et voi tehdä mitää Rautasepän pajallesi sillä sitä rakennetaan."});
    QCOMPARE(o.rakennus(RAUTASEPPÄ, "kesken1"),
             QString("rautaseppä kesken1.bmp: Perusta rakennus"));
    VERTAA_LAATIKOT(o.rakennusnappi(PUUPAJA, "Command9", {"Kyllä"}),
                    {perustetaanko("puupajan", 2000)});
    QCOMPARE(o.teksti("rahaa"), QString("1500"));

    VERTAA_LAATIKOT(o.kuukausi({.tapahtuma = 20}), {"Kuukauden tapahtuma: " + hiljaista});
    QCOMPARE(o.teksti("rahaa"), QString("1250"));
    QCOMPARE(o.loki(), "TAMMIKUU: \n" + hiljaista + "\n\nPalkkoihin meni 250\n\n" + tervetuloa);
    QCOMPARE(o.rakennus(PUUPAJA, "kesken2"), QString("puupaja kesken2.bmp: Perusta rakennus"));
    o.valitse("Sahoja");
    VERTAA_LAATIKOT(o.paina("Command6", {"OK"}),
                    {"Perusta se.: Tarvitset rautasepän pajan saadaksesi sahoja."});

    QCOMPARE(o.ruttokuu(), QString("1000"));
    QCOMPARE(o.rakennus(RAUTASEPPÄ, "valmis"),
             QString("rautaseppä valmis1.bmp: Kehitä rakennus, Lopeta ylläpito"));
    QCOMPARE(o.rakennus(PUUPAJA, "valmis"),
             QString("puupaja valmis1.bmp: Kehitä rakennus, Lopeta ylläpito"));
    // The list shows the prices after the catastrophe and the drift, and the new marks.
    QCOMPARE(o.rivi("Sahoja")->text(), QString("Sahoja").leftJustified(30) + "376    (S)");
    QCOMPARE(o.rivi("Jousia")->text(), QString("Jousia").leftJustified(30) + "452    (S)");
    QCOMPARE(o.rivi("Miekkoja")->text(), QString("Miekkoja").leftJustified(30) + "890");

    // Bought at the price of the moment on credit; the list keeps showing that price,
    // while the activation after the dialog has set the prices back to the files'.
    QCOMPARE(o.osta("Jousia", 17, 1, "ostoikkuna"), QString("7684"));
    for (int j = 1; j < 5; ++j)
      QVERIFY(!osa(o.alusta.form4(), QString("kauppat(%1)").arg(j))->isEnabled());
    QCOMPARE(o.teksti("rahaa"), QString("-6684"));
    QCOMPARE(o.rivi("Jousia")->text(), QString("Jousia").leftJustified(30) + "452    (S)");
    VERTAA_LAATIKOT(
        o.paina("Command6", {"Kyllä", "OK"}),
        {"Osto: Oletko varma että haluat ostaa Jousia? → Kyllä", "Rahan puute.: Rahat ei riitä."});
    o.välilehti("Kauppa 1");
    QCOMPARE(o.teksti("kautavara1(0)"), QString("Jousia"));
    QCOMPARE(o.teksti("kautavmäär1(0)"), QString("17"));
    kuvaa(o.pää(), "kauppa-1");
    QCOMPARE(o.ruttokuu(), QString("4202"));
    QCOMPARE(o.teksti("kautavara1(0)"), QString("Ei ole"));  // all 17 sold

    // Each month the bows bought after the catastrophe sell at the file price, as many
    // as Hammer Field's demand takes: the bill, and the wallet after the month.
    auto kauppaa = [&o](std::initializer_list<std::pair<int, const char*>> kuukaudet) {
      for (const auto& [määrä, tulos] : kuukaudet)
        QCOMPARE(o.kauppakuu("Jousia", määrä), QString(tulos));
    };
    kauppaa({{17, "7684 / 7404"}, {16, "7232 / 10350"}, {15, "6780 / 13040"}});

    // A hotel in Hammer Field keeps its people fond of the merchant.
    VERTAA_LAATIKOT(o.perustaRavintola("Command1", "4"),
                    {ravintolaTänne("Hammer Field"), ravintolanTyyppi + "\"4\""});
    QCOMPARE(o.teksti("ravintola"), kaupunkirivi("Ravintola:", "Huono hotelli"));
    QCOMPARE(o.teksti("rahaa"), QString("3040"));
    kauppaa({{14, "6328 / 5676"}, {15, "6780 / 8568"}});

    VERTAA_LAATIKOT(o.rakennusnappi(RAUTASEPPÄ, "Command10", {"Kyllä", "OK"}),
                    {perustetaanko("rautasepän pajan", 7000),
                     "Rakennus valmis: Rautasepän pajasi kehitys on valmis."});
    QCOMPARE(o.rakennus(RAUTASEPPÄ, "kehitetty"),
             QString("rautaseppä valmis3.bmp: Lopeta ylläpito"));
    QCOMPARE(o.teksti("rahaa"), QString("1568"));
    kauppaa({{17, "7684 / 4972"}});

    VERTAA_LAATIKOT(o.rakennusnappi(MAJATALO, "Command9", {"Kyllä"}),
                    {perustetaanko("majatalon", 3000)});
    QCOMPARE(o.rakennus(MAJATALO, "kesken1"), QString("majatalo kesken1.bmp: Perusta rakennus"));
    kauppaa({{18, "8136 / 5632"}});

    VERTAA_LAATIKOT(
        o.rakennusnappi(PUUPAJA, "Command10", {"Kyllä", "OK"}),
        {perustetaanko("puupajan", 3000), "Rakennus valmis: Puupajasi kehitys on valmis."});
    QCOMPARE(o.rakennus(PUUPAJA, "kehitetty"), QString("puupaja valmis2.bmp: Lopeta ylläpito"));
    QCOMPARE(o.rakennus(MAJATALO, "kesken2"), QString("majatalo kesken2.bmp: Perusta rakennus"));
    kauppaa({{19, "8588 / 6548"}});

    QCOMPARE(o.rakennus(MAJATALO, "valmis"),
             QString("majatalo valmis1.bmp: Kehitä rakennus, Lopeta ylläpito"));
    VERTAA_LAATIKOT(
        o.rakennusnappi(MAJATALO, "Command10", {"Kyllä", "OK"}),
        {perustetaanko("majatalon", 2500), "Rakennus valmis: Majatalosi kehitys on valmis."});
    QCOMPARE(o.rakennus(MAJATALO, "kehitetty"), QString("majatalo valmis1.bmp: Lopeta ylläpito"));
    QCOMPARE(o.osta("Jousia", 20), QString("9040"));

    // The twelfth month: sales and wages, then the archery gift instead of an event.
    VERTAA_LAATIKOT(o.kuukausi({.vuodenloppu = true}, {"Kyllä", "OK"}),
                    {"Jokavuotiset jousiammunnat: Tänä kuukautena on taas Hammer Field:issä "
                     "jokavuotiset jousiammunta kilpailut.\nMonta nuorta haluaa ryhtyä "
                     "jousiampujiksi ja kunkku kysyy sinulta 1000 avustuksesi. Annatko? → Kyllä",
                     "Hurraa sinulle: Kunkku ilahtuu ja suosiosi Hammer Fieldissä ja North "
                     "Back Wood:issa kasvaa."});
    QCOMPARE(o.teksti("rahaa"), QString("6718"));
    QVERIFY(
        o.loki().startsWith("JOULUKUU: \nHammer Fieldissä oli taas jokavuotiset "
                            "jousiammunnat." +
                            QString(24, ' ') + "Palkkoihin meni 1450\n\nMARRASKUU: \n" +
                            katastrofi + "\n\nPalkkoihin meni 1150\n\nLOKALUU: \n"));
    VERTAA_LAATIKOT(o.valikosta(1, 1), {"Kuukaudet: Kuukausi menossa: 0"});

    // The next year begins in January.
    QCOMPARE(o.kauppakuu("Laatujousia", 22), QString("15840 / 8638"));
    QVERIFY(o.loki().startsWith("TAMMIKUU: \n" + katastrofi +
                                "\n\nPalkkoihin meni 1450\n\nJOULUKUU: \n"));
    kauppaa({{24, "10848 / 13534"}});

    // The second shop, the garden, and meat for North Back Woods.
    o.välilehti("Kaupungit");
    o.paina("Command2");
    VERTAA_LAATIKOT(o.paina("Command3", {"Kyllä", "OK"}), kauppaPerustettu(8000));
    QCOMPARE(o.teksti("kaupat"), QString("2"));
    VERTAA_LAATIKOT(o.rakennusnappi(KASVIMAA, "Command9", {"Kyllä"}),
                    {perustetaanko("kasvimaan", 2500)});
    QCOMPARE(o.rakennus(KASVIMAA, "kesken1"), QString("kasvimaa kesken1.bmp: Perusta rakennus"));
    QCOMPARE(o.osta("Lihaa", 12, 2), QString("600"));
    QVERIFY(osa(o.alusta.form4(), "kauppat(1)")->isEnabled());
    QVERIFY(!osa(o.alusta.form4(), "kauppat(2)")->isEnabled());
    QCOMPARE(o.osta("Laatujousia", 16), QString("11520"));
    o.välilehti("Kauppa 2");
    QCOMPARE(o.teksti("kaukaunim(1)"), QString("North Back Woods"));
    QCOMPARE(o.teksti("kautavara1(1)"), QString("Lihaa"));
    QCOMPARE(o.teksti("kautavmäär1(1)"), QString("12"));
    kuvaa(o.pää(), "kauppa-2");
    QCOMPARE(o.teksti("rahaa"), QString("-9086"));
    QCOMPARE(o.ruttokuu(), QString("4176"));
    QCOMPARE(o.teksti("kautavara1(1)"), QString("Ei ole"));

    QCOMPARE(o.rakennus(KASVIMAA, "valmis"),
             QString("kasvimaa valmis1.bmp: Kehitä rakennus, Lopeta ylläpito"));
    kauppaa({{27, "12204 / 9190"}});

    VERTAA_LAATIKOT(o.rakennusnappi(KARJAFARMI, "Command9", {"Kyllä"}),
                    {perustetaanko("karjafarmin", 4000)});
    QCOMPARE(o.rakennus(KARJAFARMI, "kesken1"),
             QString("karjafarmi kesken1.bmp: Perusta rakennus"));
    // The garden is developed over a month, without a message.
    VERTAA_LAATIKOT(o.rakennusnappi(KASVIMAA, "Command10", {"Kyllä"}),
                    {perustetaanko("kasvimaan", 1500)});
    VERTAA_LAATIKOT(o.rakennusnappi(KASVIMAA, "Command10", {"OK"}),
                    {"Et voi: Et voi tehdä mitään Kasvimaallesi koska sitä rakennetaan."});
    QCOMPARE(o.rakennus(KASVIMAA, "kehitteillä"),
             QString("kasvimaa kesken2.bmp: Kehitä rakennus, Lopeta ylläpito"));
    kauppaa({{29, "13108 / 9216"}});

    QCOMPARE(o.rakennus(KASVIMAA, "kehitetty"), QString("kasvimaa valmis2.bmp: Lopeta ylläpito"));
    QCOMPARE(o.rakennus(KARJAFARMI, "valmis"),
             QString("karjafarmi valmis1.bmp: Kehitä rakennus, Lopeta ylläpito"));
    VERTAA_LAATIKOT(
        o.rakennusnappi(KARJAFARMI, "Command10", {"Kyllä", "OK"}),
        {perustetaanko("karjafarmin", 2000), "Rakennus valmis: Karjafarmisi kehitys on valmis."});
    QCOMPARE(o.rakennus(KARJAFARMI, "kehitetty"),
             QString("karjafarmi valmis1.bmp: Lopeta ylläpito"));
    kauppaa({{30, "13560 / 12698"}});

    // Everything stands: every good is marked, and the year has run six months.
    QStringList merkitsemättä;
    for (int i = 0; i < o.lista()->count(); ++i) {
      const QString rivi = o.lista()->item(i)->text();
      if (i != 0 && i != 1 && i != 11 && !rivi.endsWith("    (S)")) merkitsemättä << rivi;
    }
    QCOMPARE(merkitsemättä, QStringList());
    VERTAA_LAATIKOT(o.valikosta(1, 1), {"Kuukaudet: Kuukausi menossa: 6"});
    QVERIFY(o.loki().startsWith("KESÄKUU: \n" + katastrofi + "\n\nPalkkoihin meni 2400\n\n"));
  }

  // A short first game that leaves a mark everywhere, then "Alkuvalikko" and a second
  // game in the same run: the reset state, with the account, the log, the goods list
  // and the city lines kept from the first.
  void aSecondGameAfterTheTitleKeepsOnlyWhatItShould() {
    Ohjelma o;
    Form2* otsikko = o.alusta.form2();
    o.paina(osa(otsikko, "Label3"));
    Form3* asetukset = o.alusta.form3();
    o.pelaaja.kirjoita("32001");
    VERTAA_LAATIKOT(o.paina(osa(asetukset, "Label1"), {"OK"}),
                    {rahaaAlussa + "\"32001\"", "Voi voi.: Annoit epäkelvollisen määrän rahaa."});
    o.pelaaja.kirjoita("32000");
    VERTAA_LAATIKOT(o.paina(osa(asetukset, "Label1")), {rahaaAlussa + "\"32000\""});
    QCOMPARE(osa<QLabel>(asetukset, "alotusraha")->text(), QString("32000"));
    o.paina(osa(asetukset, "Label2"));
    o.paina(osa(otsikko, "Label2"));
    QCOMPARE(o.teksti("rahaa"), QString("32000"));

    // A gift and a request take the wallet past what the month's rounding can hold.
    o.välilehti("Kaupungit");
    o.paina("Command1");
    o.pelaaja.kirjoita("200");
    VERTAA_LAATIKOT(o.paina("Command4"),
                    {"Rahaa kaupungille!: Paljonko haluat antaa "
                     "kaupungille?\nAnna määrä pelkin numeroin. [1000] → \"200\""});
    QCOMPARE(o.teksti("maine"), kaupunkirivi("Maineesi:", "Olet tervetullut."));
    VERTAA_LAATIKOT(o.paina("Command5", {"OK"}),
                    {"Ole hyvä: Kaupunki antaa sinulle mielellään 1000."});
    QCOMPARE(o.teksti("rahaa"), QString("32800"));
    const QString täynnä =
        "Siirto: Lompakkosi on täynnä. Joudut siirtämään rahaa tilillesi. Paljonko siirrät? → ";
    o.pelaaja.kirjoita("paljon");
    o.pelaaja.kirjoita("5000");
    VERTAA_LAATIKOT(
        o.kuukausi({.hammerUudelleen = std::array{19, 3, 1}, .tapahtuma = 9},
                   {"OK", "OK", "OK", "OK"}),
        {täynnä + "\"paljon\"", täynnä + "\"5000\"", "Tekee kipeää!: Palkkoihin meni: 0",
         "Kuukauden tapahtuma: Naapurimaamme Sun Rice:n kaupunki Pegasus on "
         "ollut johtava työkalujen tuottaja.\nKaupunkiin hyökkäsi eilen iso "
         "lauma susia joten työkalujen hinta on rajussa nousussa.",
         "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 0",
         "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 0"});
    QCOMPARE(o.teksti("rahaa"), QString("27800"));
    QCOMPARE(o.rivi("Kirveitä")->text(), QString("Kirveitä").leftJustified(30) + "910");

    // A shop, a pub up north, a garden and some meat.
    VERTAA_LAATIKOT(o.paina("Command3", {"Kyllä", "OK"}), kauppaPerustettu(12000));
    VERTAA_LAATIKOT(o.perustaRavintola("Command2", "1"),
                    {ravintolaTänne("North Back Woods"), ravintolanTyyppi + "\"1\""});
    QCOMPARE(o.teksti("ravintola"), kaupunkirivi("Ravintola:", "Pubi"));
    o.välilehti("Kasvimaa");
    VERTAA_LAATIKOT(o.paina("Command9(0)", {"Kyllä"}), {perustetaanko("kasvimaan", 2500)});
    QCOMPARE(o.osta("Lihaa", 10), QString("650"));
    QCOMPARE(o.teksti("rahaa"), QString("10650"));
    VERTAA_LAATIKOT(o.kuukausi({}, {"OK", "OK", "OK", "OK", "OK"}),
                    {"Tekee kipeää!: Palkkoihin meni: 250",
                     "Rakennus valmis: Kasvimaasi on valmis.", "Kuukauden tapahtuma: " + katastrofi,
                     "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 100",
                     "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 390"});
    QCOMPARE(o.teksti("rahaa"), QString("10690"));
    QCOMPARE(o.teksti("kautavmäär1(0)"), QString("10"));  // no demand at that reputation
    const QString loki = o.loki();
    const QString lihaa = QString("Lihaa").leftJustified(30) + "50    (S)";
    const QString perunoita = QString("Perunoita").leftJustified(30) + "37    (S)";
    QCOMPARE(o.rivi("Lihaa")->text(), lihaa);
    QCOMPARE(o.rivi("Perunoita")->text(), perunoita);
    const QStringList rivit = o.kaupunkirivit();

    VERTAA_LAATIKOT(o.valikosta(0, 0, {"Kyllä"}),
                    {"Pois?: Haluatko varmasti mennä alkuvalikkoon? Silloin tämä peli "
                     "loppuisi. → Kyllä"});
    QVERIFY(otsikko->isVisible() && !o.pää()->isVisible());
    o.paina(osa(otsikko, "Label2"));
    QVERIFY(o.pää()->isVisible());

    // Reset: the starting money again, no shops, no buildings, the year from its start.
    QCOMPARE(o.teksti("rahaa"), QString("32000"));
    QCOMPARE(o.teksti("kaupat"), QString("0"));
    QCOMPARE(QStringList(
                 {o.teksti("kaukaunim(0)"), o.teksti("kautavara1(0)"), o.teksti("kautavmäär1(0)")}),
             QStringList({"Ei oo", "Ei ole", "0"}));
    QCOMPARE(o.rakennus(KASVIMAA, "nollattu"), QString("ei rakennusta.bmp: Perusta rakennus"));
    VERTAA_LAATIKOT(o.valikosta(1, 1), {"Kuukaudet: Kuukausi menossa: 0"});
    const QStringList maine = o.valikosta(1, 2);
    QCOMPARE(maine.size(), 1);
    QVERIFY2(
        maine[0].endsWith("Hammer Field:issä:" + QString(33, ' ') +
                          "0\nTällä hetkellä olet North Back Woods:issa:" + QString(24, ' ') + "0"),
        qPrintable(maine[0]));
    // Kept: the log, the goods list of the last rebuild, the city lines and the account.
    QCOMPARE(o.loki(), loki);
    QCOMPARE(o.rivi("Lihaa")->text(), lihaa);
    QCOMPARE(o.rivi("Perunoita")->text(), perunoita);
    QCOMPARE(o.kaupunkirivit(), rivit);
    o.pelaaja.kirjoita("5000");
    VERTAA_LAATIKOT(o.valikosta(0, 1, {}),
                    {"Siirtomäärä: Paljonko haluat siirtää? Tililläsi on: 5000. → \"5000\""});
    QCOMPARE(o.teksti("rahaa"), QString("37000"));

    // North Back Woods is still the selected city; the meat costs its file price again
    // although the list still shows the price of the first game's last month. The pub
    // went with the reset: the month's restaurants cost and bring nothing.
    o.välilehti("Kaupungit");
    VERTAA_LAATIKOT(o.paina("Command3", {"Kyllä", "OK"}), kauppaPerustettu(8000));
    QCOMPARE(o.teksti("kaukaunim(0)"), QString("North Back Woods"));
    QCOMPARE(o.osta("Lihaa", 10), QString("650"));
    VERTAA_LAATIKOT(o.kuukausi({.north = {10, 3, 1}, .tapahtuma = 20}, {"OK", "OK", "OK", "OK"}),
                    {"Tekee kipeää!: Palkkoihin meni: 250", "Kuukauden tapahtuma: " + hiljaista,
                     "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 0",
                     "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 0"});
    QCOMPARE(o.teksti("rahaa"), QString("28880"));
    QCOMPARE(o.loki(), "TAMMIKUU: \n" + hiljaista + "\n\nPalkkoihin meni 250\n\n" + loki);
    QCOMPARE(o.rivi("Perunoita")->text(), QString("Perunoita").leftJustified(30) + "48");
  }

  // Buying on credit: a wallet of exactly -10000 still plays, a month's wages take it
  // below, and the next tick of the one-second timer ends the game and the program.
  // (Last, as it leaves the event loop.)
  void aLostGameEndsTheProgram() {
    Ohjelma o;
    o.paina(osa(o.alusta.form2(), "Label2"));
    o.välilehti("Kaupungit");
    o.paina("Command1");
    VERTAA_LAATIKOT(o.paina("Command3", {"Kyllä", "OK"}), kauppaPerustettu(12000));
    QCOMPARE(o.osta("Lihaa", 200), QString("13000"));
    QCOMPARE(o.teksti("rahaa"), QString("-10000"));
    QSignalSpy tikit(&o.alusta.timer(), &QTimer::timeout);
    QVERIFY(tikit.wait(2000));
    tyhjennäJono();
    QVERIFY(o.pää()->isVisible());
    VERTAA_LAATIKOT(o.laatikot(), QStringList());
    VERTAA_LAATIKOT(
        o.paina("Command6", {"Kyllä", "OK"}),
        {"Osto: Oletko varma että haluat ostaa Lihaa? → Kyllä", "Rahan puute.: Rahat ei riitä."});

    // The month runs inside the event loop, and the timer starts its second anew after
    // it, so that the tick that ends the game comes once the month has ended.
    QStringList nähdyt;
    QTimer::singleShot(0, [&] {
      o.alusta.timer().stop();
      nähdyt = o.kuukausi({.hammer = {5, 3, 1}, .tapahtuma = 20}, {"OK", "OK", "OK", "OK"});
      o.pelaaja.paina("OK");
      o.alusta.timer().start();
    });
    QTimer vahti;
    vahti.setSingleShot(true);
    connect(&vahti, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    vahti.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    nähdyt << o.laatikot();
    VERTAA_LAATIKOT(nähdyt,
                    {"Tekee kipeää!: Palkkoihin meni: 250", "Kuukauden tapahtuma: " + hiljaista,
                     "Rahaa meni: Ravintoloitten yläpitoon meni rahaa: 0",
                     "Rahaa tuli: Ravintoloista tuli rahaa asiakkailta: 0",
                     "Luuseri!!!: Perusta kauppa somaliaan mielummin.\n\nSinä hävisit ja peli "
                     "loppui."});
    QCOMPARE(o.teksti("rahaa"), QString("-10172"));
    QVERIFY(!o.pää()->isVisible());
    QVERIFY(!o.alusta.form2()->isVisible());
    QVERIFY(!o.alusta.timer().isActive());
  }
};

QTEST_MAIN(Pelit)
#include "test_pelit.moc"
