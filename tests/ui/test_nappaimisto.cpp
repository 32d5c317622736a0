// The keyboard and the text boxes as a desktop player meets them: where the focus
// goes, what Tab reaches, which keys press what, and pastes that must stay whole.
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "pelaaja.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

using namespace markka;
using namespace markka::ui;

namespace {

// "000…012": 32,768 characters that mean 12, one more than a line edit keeps by default.
const QString pitkä12 = QString(32766, '0') + "12";

void liitä(QWidget* kenttä, const QString& teksti) {
  QGuiApplication::clipboard()->setText(teksti);
  QTest::keyClick(kenttä, Qt::Key_V, Qt::ControlModifier);
}

// The controls that Tab reaches in a window, in order, from its focus widget on.
QStringList tabinPysäkit(QWidget* ikkuna) {
  QStringList pysäkit;
  QWidget* alku = QApplication::focusWidget();
  if (!alku || alku->window() != ikkuna) return {"no focus in " + ikkuna->objectName()};
  for (QWidget* w = alku;;) {
    pysäkit << w->objectName();
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    if (!w || w == alku || pysäkit.size() > 200) break;
  }
  return pysäkit;
}

// Presses Tab from this control until the focus reaches one of these controls, at most
// `kertaa` times; returns the control reached, or none.
QWidget* tabillaJohonkin(QWidget* alku, const QList<QWidget*>& kohteet, int kertaa = 4) {
  alku->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < kertaa && !kohteet.contains(QApplication::focusWidget()); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* w = QApplication::focusWidget();
  return kohteet.contains(w) ? w : nullptr;
}

QList<QWidget*> välilehtiNapit(TabControl* välilehdet) {
  QList<QWidget*> napit;
  for (int i = 0; i < välilehdet->count(); ++i) napit << välilehdet->tab(i);
  return napit;
}

}  // namespace

class Nappaimisto : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installFinnish()); }

  // A paste of a long number stays the number it is: the gift of "000…012" gives 12.
  // A text too long to be a number is no number, and gives nothing.
  void inputBoxTakesAPasteWhole_data() {
    QTest::addColumn<QString>("liite");
    QTest::addColumn<QString>("rahaa");
    QTest::newRow("12 in 32,768 characters") << pitkä12 << "14988";
    QTest::newRow("too long to be a number") << QString(40000, '9') << "15000";
  }

  void inputBoxTakesAPasteWhole() {
    QFETCH(QString, liite);
    QFETCH(QString, rahaa);
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    klikkaaOsaa(osa(pää, "Command1"));  // "Hammer Field"
    Laatikkopelaaja pelaaja;
    QString kentässä;
    pelaaja.nähdessä = [&](QWidget* laatikko) {
      auto* kenttä = laatikko->findChild<QLineEdit*>();
      kenttä->selectAll();
      liitä(kenttä, liite);
      kentässä = kenttä->text();
    };
    pelaaja.paina("OK");
    klikkaaOsaa(osa(pää, "Command4"));
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Rahaa kaupungille!: Paljonko haluat antaa kaupungille?\n"
                                         "Anna määrä pelkin numeroin. [1000]"});
    QCOMPARE(kentässä.size(), liite.size());
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), rahaa);
  }

  void quantityTakesAPasteWhole() {
    Application sovellus;
    Form1* pää = vesiValittuna(sovellus);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto);
    auto* määrä = osa<QLineEdit>(osto, "määrä");
    määrä->selectAll();
    liitä(määrä, pitkä12);
    QCOMPARE(määrä->text().size(), pitkä12.size());
    QCOMPARE(osa<QLineEdit>(osto, "lasku")->text(), QString("36"));
    klikkaa(osto, osa(osto, "Command1")->geometry().center());
    tyhjennäJono();
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("2964"));  // 3000 after the shop
    QCOMPARE(osa<QLabel>(pää, "kautavmäär1(0)")->text(), QString("12"));
  }

  // The dialog appears with the quantity in focus and selected, so that the player
  // types over it; Return or Enter there is the OK. The next purchase starts the same.
  void quantityHasTheFocusAndReturnBuys_data() {
    QTest::addColumn<int>("näppäin");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
  }

  void quantityHasTheFocusAndReturnBuys() {
    QFETCH(int, näppäin);
    Application sovellus;
    Form1* pää = vesiValittuna(sovellus);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto && osto->isVisible());
    auto* määrä = osa<QLineEdit>(osto, "määrä");
    QCOMPARE(QApplication::focusWidget(), määrä);
    QCOMPARE(määrä->selectedText(), QString("10"));
    QTest::keyClicks(määrä, "25");
    QCOMPARE(osa<QLineEdit>(osto, "lasku")->text(), QString("75"));
    QTest::keyClick(määrä, Qt::Key(näppäin));
    tyhjennäJono();
    QVERIFY(!osto->isVisible());
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("2925"));
    QCOMPARE(osa<QLabel>(pää, "kautavmäär1(0)")->text(), QString("25"));

    // The player had moved on to OK; the next showing still starts in the quantity.
    osa(osto, "Command1")->setFocus();
    QCOMPARE(avaaOsto(sovellus), osto);
    QCOMPARE(QApplication::focusWidget(), määrä);
    QCOMPARE(määrä->selectedText(), QString("25"));
  }

  // Return and Enter press a focused button as Space does: "Ostetaan" with no good
  // selected, a tab of the main window, and the dialog's OK.
  void returnPressesTheFocusedButton_data() {
    QTest::addColumn<int>("näppäin");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void returnPressesTheFocusedButton() {
    QFETCH(int, näppäin);
    const auto paina = [näppäin](QWidget* nappi) {
      nappi->setFocus();
      QTest::keyClick(nappi, Qt::Key(näppäin));
      tyhjennäJono();
    };
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus, 2);
    {
      Laatikkopelaaja pelaaja;
      pelaaja.paina("OK");
      paina(osa(pää, "Command6"));
      VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Osto.: Valitse tavara."});
    }

    paina(pää->sstab1()->tab(1));
    QCOMPARE(pää->sstab1()->current(), 1);

    perustaKauppa(pää);
    valitseVesi(pää);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto);
    paina(osa(osto, "Command1"));
    QVERIFY(!osto->isVisible());
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("2970"));
  }

  // Tab stops at what the player can change, and at the log, which the player reads:
  // never at the bill or a label.
  void tabReachesOnlyWhatThePlayerCanChange() {
    Application sovellus;
    Form1* pää = vesiValittuna(sovellus);
    pää->sstab1()->setCurrent(0);
    osa(pää, "Command8")->setFocus();
    const QStringList pääikkunassa = tabinPysäkit(pää);
    // A row of tabs is one stop, at its current tab, as the option buttons of a group.
    QVERIFY2(pääikkunassa.contains("Command8") && pääikkunassa.contains("Command5") &&
                 pääikkunassa.contains("SSTab1 tab Kaupungit"),
             qPrintable(pääikkunassa.join(", ")));
    for (const QString& nimi : pääikkunassa) {
      QWidget* w = osa(pää, nimi);
      const auto* kenttä = qobject_cast<QLineEdit*>(w);
      const auto* loki = qobject_cast<QPlainTextEdit*>(w);
      QVERIFY2((qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) ||
                (kenttä && !kenttä->isReadOnly()) || (loki && loki->isReadOnly())) &&
                   w->isEnabled(),
               qPrintable(nimi));
    }
    QVERIFY(pääikkunassa.contains("tapah"));

    pää->sstab1()->setCurrent(2);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto);
    QCOMPARE(tabinPysäkit(osto), QStringList({"määrä", "Command1", "kauppat(0)"}));
  }

  // A tabbed control is one Tab stop, at its current tab, both of them. Left
  // and Right show the neighbouring tab's page within the row, Up and Down the same
  // column of the other row; a click on the current tab keeps it current.
  void arrowKeysTurnTheTabs_data() {
    QTest::addColumn<bool>("sisempi");  // SSTab2, which starts on "Majatalo"
    QTest::addColumn<int>("alku");      // the current tab before the keys; -1: as it starts
    QTest::addColumn<QList<int>>("näppäimet");
    QTest::addColumn<int>("lopuksi");
    QTest::addColumn<QString>("kuva");
    using L = QList<int>;
    constexpr int Left = Qt::Key_Left, Right = Qt::Key_Right, Up = Qt::Key_Up, Down = Qt::Key_Down;
    // clang-format off
    QTest::newRow("SSTab2 as it starts")        << true  << -1 << L{}                  << 7 << "fokus-sstab2";
    QTest::newRow("SSTab2 Left")                << true  << -1 << L{Left}              << 6 << "";
    QTest::newRow("SSTab2 Right to the end")    << true  << -1 << L{Right, Right, Right} << 9 << "";
    QTest::newRow("SSTab2 Left at the start")   << true  <<  5 << L{Left}              << 5 << "";
    QTest::newRow("SSTab2 Up")                  << true  << -1 << L{Up}                << 2 << "";
    QTest::newRow("SSTab2 Up at the top")       << true  << -1 << L{Up, Up}            << 2 << "";
    QTest::newRow("SSTab2 Down")                << true  <<  1 << L{Down}              << 6 << "";
    QTest::newRow("SSTab2 Down at the bottom")  << true  << -1 << L{Down}              << 7 << "";
    QTest::newRow("SSTab1 on Tavarat")          << false <<  2 << L{}                  << 2 << "";
    QTest::newRow("SSTab1 Left")                << false <<  2 << L{Left}              << 1 << "";
    QTest::newRow("SSTab1 Right")               << false <<  2 << L{Right}             << 3 << "";
    QTest::newRow("SSTab1 Up, in one row")      << false <<  2 << L{Up}                << 2 << "";
    // clang-format on
  }

  void arrowKeysTurnTheTabs() {
    QFETCH(bool, sisempi);
    QFETCH(int, alku);
    QFETCH(QList<int>, näppäimet);
    QFETCH(int, lopuksi);
    QFETCH(QString, kuva);
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus, 3);  // "Rakennukset", where SSTab2 shows
    pää->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pää));
    TabControl* välilehdet = sisempi ? pää->sstab2() : pää->sstab1();
    if (alku >= 0) välilehdet->setCurrent(alku);
    const QList<QWidget*> napit = välilehtiNapit(välilehdet);
    // The stop before the row: the outer row before the inner, the month button before both.
    QWidget* edellä = sisempi ? static_cast<QWidget*>(pää->sstab1()->tab(3)) : osa(pää, "Command8");
    QCOMPARE(tabillaJohonkin(edellä, napit), välilehdet->tab(välilehdet->current()));

    for (int näppäin : näppäimet) QTest::keyClick(QApplication::focusWidget(), Qt::Key(näppäin));
    QCOMPARE(välilehdet->current(), lopuksi);
    QPushButton* nykyinen = välilehdet->tab(lopuksi);
    QCOMPARE(QApplication::focusWidget(), nykyinen);
    for (int i = 0; i < välilehdet->count(); ++i) {
      QCOMPARE(välilehdet->page(i)->isVisibleTo(välilehdet), i == lopuksi);
      QCOMPARE(välilehdet->tab(i)->isChecked(), i == lopuksi);
    }
    if (!kuva.isEmpty()) tallennaKuva(pää->grab().toImage(), kuva);

    // The control is one stop: Tab leaves it for the page, Shift+Tab comes back to the tab.
    QTest::keyClick(nykyinen, Qt::Key_Tab);
    QVERIFY(!napit.contains(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), nykyinen);

    klikkaaOsaa(nykyinen);
    QCOMPARE(välilehdet->current(), lopuksi);
    QVERIFY(nykyinen->isChecked());

    // A checked state set from outside, as a screen reader's toggle sets it, turns the
    // tabs as a click does.
    nykyinen->toggle();
    QVERIFY(nykyinen->isChecked());
    const int toinen = (lopuksi + 1) % välilehdet->count();
    välilehdet->tab(toinen)->toggle();
    QCOMPARE(välilehdet->current(), toinen);
    QVERIFY(!nykyinen->isChecked() && välilehdet->page(toinen)->isVisibleTo(välilehdet));
  }

  // The log is read from the keyboard: Tab reaches it and goes on from it, the keys
  // scroll it, and a typed letter or a paste leaves it as it was. A word picked with
  // the mouse still copies with Ctrl+C.
  void logIsReadFromTheKeyboard() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    pelaaKuukausia(pää, 6);
    pää->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pää));
    auto* loki = osa<QPlainTextEdit>(pää, "tapah");
    QCOMPARE(tabillaJohonkin(osa(pää, "Command8"), {loki}, 1), loki);
    QScrollBar* vieritys = loki->verticalScrollBar();
    QVERIFY2(vieritys->maximum() > vieritys->pageStep(),  // more than a page
             qPrintable(QString("%1 / %2").arg(vieritys->maximum()).arg(vieritys->pageStep())));

    enum Askel { Rivi, Sivu, Kokonaan };
    struct Vieritys {
      const char* nimi;
      Qt::Key näppäin;
      bool lopusta;  // from the log's end rather than its top
      Askel askel;
    };
    constexpr Vieritys vieritykset[] = {
        {"Down", Qt::Key_Down, false, Rivi},     {"Page Down", Qt::Key_PageDown, false, Sivu},
        {"End", Qt::Key_End, false, Kokonaan},   {"Up", Qt::Key_Up, true, Rivi},
        {"Page Up", Qt::Key_PageUp, true, Sivu}, {"Home", Qt::Key_Home, true, Kokonaan},
    };
    for (const auto& v : vieritykset) {
      const int alusta = v.lopusta ? vieritys->maximum() : 0;
      const int askel = v.askel == Rivi   ? vieritys->singleStep()
                        : v.askel == Sivu ? vieritys->pageStep()
                                          : vieritys->maximum();
      vieritys->setValue(alusta);
      QTest::keyClick(loki, v.näppäin);
      QVERIFY2(vieritys->value() == (v.lopusta ? alusta - askel : askel),
               qPrintable(QString("%1: %2").arg(v.nimi).arg(vieritys->value())));
      QCOMPARE(QApplication::focusWidget(), loki);
    }

    const QString teksti = loki->toPlainText();
    QTest::keyClick(loki, Qt::Key_X);
    liitä(loki, "liite");
    QCOMPARE(loki->toPlainText(), teksti);

    vieritys->setValue(0);
    QTest::mouseDClick(loki->viewport(), Qt::LeftButton, {}, {20, 6});
    const QString sana = loki->textCursor().selectedText();
    QVERIFY(!sana.isEmpty());
    QTest::keyClick(loki, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), sana);

    // Tab goes on from the log to the tabs, and Shift+Tab comes back.
    QTest::keyClick(loki, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pää->sstab1()->tab(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), loki);
  }

  // The hot spots of the title and options screens and the log are reached by Tab,
  // each showing a frame while it has the focus, drawn inside the part of it that the
  // window shows.
  void focusedControlShowsAFrame_data() {
    QTest::addColumn<QString>("ikkunassa");
    QTest::addColumn<QString>("kohta");
    // clang-format off
    QTest::newRow("start")          << "form2" << "Label2";
    QTest::newRow("options")        << "form2" << "Label3";
    QTest::newRow("quit")           << "form2" << "Label4";
    QTest::newRow("starting money") << "form3" << "Label1";
    QTest::newRow("back")           << "form3" << "Label2";
    QTest::newRow("log")            << "form1" << "tapah";
    // clang-format on
  }

  void focusedControlShowsAFrame() {
    QFETCH(QString, ikkunassa);
    QFETCH(QString, kohta);
    Application sovellus;
    QWidget* ikkuna = nullptr;
    if (ikkunassa == "form1") {
      ikkuna = aloitaPeli(sovellus);
      ikkuna->activateWindow();
    } else {
      sovellus.start();
      if (ikkunassa == "form3") sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
      ikkuna = ikkunassa == "form3" ? static_cast<QWidget*>(sovellus.platform.form3())
                                    : sovellus.platform.form2();
    }
    QWidget* pysäkki = osa(ikkuna, kohta);
    QVERIFY(pysäkki->focusPolicy() & Qt::TabFocus);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == ikkuna);
    QVERIFY2(tabinPysäkit(ikkuna).contains(kohta), qPrintable(tabinPysäkit(ikkuna).join(", ")));

    QApplication::focusWidget()->clearFocus();
    const QImage ilman = ikkuna->grab().toImage();
    pysäkki->setFocus(Qt::TabFocusReason);
    QVERIFY(pysäkki->hasFocus());
    const QImage kanssa = ikkuna->grab().toImage();
    tallennaKuva(kanssa, QString("fokus-%1-%2").arg(ikkunassa, kohta));
    const QRect alue =
        QRect(pysäkki->mapTo(ikkuna, QPoint(0, 0)), pysäkki->size()).intersected(ikkuna->rect());
    int reunalla = 0, muuttui = 0;
    for (int y = 0; y < kanssa.height(); ++y)
      for (int x = 0; x < kanssa.width(); ++x) {
        const bool eri = kanssa.pixel(x, y) != ilman.pixel(x, y);
        const QPoint p(x, y);
        if (!alue.contains(p)) {
          QVERIFY2(!eri, qPrintable(QString("changed outside the spot at %1,%2").arg(x).arg(y)));
          continue;
        }
        const bool reuna = !alue.adjusted(3, 3, -3, -3).contains(p);
        reunalla += reuna;
        muuttui += reuna && eri;
      }
    // The frame runs round all four sides: most of the edge band has changed.
    QVERIFY2(muuttui * 3 > reunalla, qPrintable(QString("%1 of %2").arg(muuttui).arg(reunalla)));
    for (QPoint kulma : {alue.topLeft(), alue.topRight(), alue.bottomLeft(), alue.bottomRight()}) {
      bool lähellä = false;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          const QPoint p = kulma + QPoint(dx, dy);
          lähellä = lähellä || (alue.contains(p) && kanssa.pixel(p) != ilman.pixel(p));
        }
      QVERIFY2(lähellä,
               qPrintable(QString("no frame at corner %1,%2").arg(kulma.x()).arg(kulma.y())));
    }
  }

  // An option button of the options screen, reached by Tab or moved to with an arrow,
  // shows its focus in colours that stand out from its green, not in a shade of it.
  void optionButtonShowsItsFocusClearly_data() {
    QTest::addColumn<QString>("valinta");
    QTest::addColumn<QList<int>>("näppäimet");  // after Tab has reached "aset(0)"
    QTest::newRow("all") << "aset(0)" << QList<int>{};
    QTest::newRow("only the important") << "aset(1)" << QList<int>{Qt::Key_Down};
  }

  void optionButtonShowsItsFocusClearly() {
    QFETCH(QString, valinta);
    QFETCH(QList<int>, näppäimet);
    Application sovellus;
    sovellus.start();
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    QWidget* asetukset = sovellus.platform.form3();
    asetukset->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(asetukset));
    auto* nappi = osa<QRadioButton>(asetukset, valinta);
    QVERIFY(tabillaJohonkin(osa(asetukset, "Label2"), {osa(asetukset, "aset(0)")}, 1));
    for (int näppäin : näppäimet) QTest::keyClick(QApplication::focusWidget(), Qt::Key(näppäin));
    QCOMPARE(QApplication::focusWidget(), nappi);
    tallennaKuva(asetukset->grab().toImage(), "fokus-form3-" + valinta);
    const QImage kanssa = nappi->grab().toImage();
    nappi->clearFocus();
    const QImage ilman = nappi->grab().toImage();

    const QColor vihreä = nappi->palette().color(QPalette::Window);
    int eroja = 0, selviä = 0;  // changed pixels, and those that stand out from the green
    for (int y = 0; y < kanssa.height(); ++y)
      for (int x = 0; x < kanssa.width(); ++x) {
        const QColor nyt = kanssa.pixelColor(x, y);
        if (nyt == ilman.pixelColor(x, y)) continue;
        ++eroja;
        selviä +=
            std::max({std::abs(nyt.red() - vihreä.red()), std::abs(nyt.green() - vihreä.green()),
                      std::abs(nyt.blue() - vihreä.blue())}) > 96;
      }
    // A mark round the caption: as many pixels as the caption is wide, and most of them
    // over 96 of 255 from the green in some colour.
    QVERIFY2(eroja >= QFontMetrics(nappi->font()).horizontalAdvance(nappi->text()) &&
                 selviä * 4 > eroja * 3,
             qPrintable(QString("%1 of %2").arg(selviä).arg(eroja)));
  }

  // The message and input boxes carry the game's icon, as its windows do.
  void boxesCarryTheGameIcon() {
    Application sovellus;
    sovellus.start();
    const QImage ikoni = QIcon(":/kuvat/ikoni.bmp").pixmap(50, 50).toImage();
    QVERIFY(!ikoni.isNull());
    Laatikkopelaaja pelaaja;
    QList<QImage> kuvakkeet;
    pelaaja.nähdessä = [&](QWidget* laatikko) {
      kuvakkeet << laatikko->windowIcon().pixmap(50, 50).toImage();
    };
    pelaaja.paina("OK");
    pelaaja.peruuta();
    sovellus.platform.messageBox("Teksti", "Otsikko", Buttons::Ok, Icon::None);
    sovellus.platform.inputBox("Kehote", "Otsikko", "");
    QCOMPARE(kuvakkeet.size(), 2);
    for (const QImage& kuvake : kuvakkeet) QCOMPARE(kuvake, ikoni);
  }
};

QTEST_MAIN(Nappaimisto)
#include "test_nappaimisto.moc"
