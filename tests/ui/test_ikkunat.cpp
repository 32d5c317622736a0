// The windows as the player meets them: places and sizes, hot spots, tabs, the
// goods list, the log, the building tabs, the purchase dialog and the boxes.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include "game/sisus.h"
#include "pelaaja.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

using namespace markka;
using namespace markka::ui;

// Runs each private slot as a test against an Application of its own, so no game state passes from
// one test to the next. Clicks and keys go in through the real windows, while platform.run reaches
// into the game to set up a state directly or call a handler; the checks then read controls by
// name, or the game's own fields. Boxes are modal, so a Laatikkopelaaja has to exist, with its
// answers queued, before the step that opens a box. Controls are fetched with osa, which ends the
// whole program when a name is gone.
class Ikkunat : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this slot once before the tests, and a failure here keeps all of them from
  // running. The tests depend on it because they find buttons by the captions "Kyllä", "Ei" and
  // "Peruuta".
  void initTestCase() { QVERIFY(installFinnish()); }

  void titleAndOptionsLieAtTheCornerWithoutFrame() {
    Application sovellus;
    sovellus.start();
    Form2* otsikko = sovellus.platform.form2();
    QVERIFY(otsikko->isVisible());
    QCOMPARE(otsikko->geometry(), QRect(0, 0, 640, 480));
    QVERIFY(otsikko->windowFlags() & Qt::FramelessWindowHint);
    // The window type is a value held in several bits, not a single flag. Qt::Tool shares bits
    // with the plain window and dialog types, so a bare "&" would accept those too; masking and
    // comparing accepts a tool window alone.
    QVERIFY((otsikko->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    auto* versio = osa<QLabel>(otsikko, "Label1");
    QCOMPARE(versio->text(), QString("v.2.12"));
    QCOMPARE(versio->geometry(), QRect(8, 448, 81, 25));
    QCOMPARE(versio->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(sovellus.platform.form3() == nullptr);  // built when first shown

    // The point lies inside the options spot, which covers x 512 to 600 and y 16 to 104. The
    // options window does not exist before this click, so its pointer can only be taken
    // afterwards.
    klikkaa(otsikko, {550, 60});
    Form3* asetukset = sovellus.platform.form3();
    QVERIFY(asetukset && asetukset->isVisible());
    QVERIFY(!otsikko->isVisible());
    QCOMPARE(asetukset->geometry(), QRect(0, 0, 640, 477));
    QVERIFY(asetukset->windowFlags() & Qt::FramelessWindowHint);
    auto* raha = osa<QLabel>(asetukset, "alotusraha");
    QCOMPARE(raha->text(), QString("15000"));
    QCOMPARE(raha->geometry(), QRect(504, 152, 129, 25));
    QVERIFY(raha->alignment() & Qt::AlignRight);
    auto* kaikki = osa<QRadioButton>(asetukset, "aset(0)");
    auto* tärkeät = osa<QRadioButton>(asetukset, "aset(1)");
    QCOMPARE(kaikki->text(), QString("Kaikki. (Suosittelen)"));
    QCOMPARE(tärkeät->text(), QString("Vain tärkeät."));
    QCOMPARE(kaikki->geometry(), QRect(8, 368, 177, 24));
    QCOMPARE(tärkeät->geometry(), QRect(8, 392, 185, 20));
    QVERIFY(kaikki->isChecked());
    QCOMPARE(tärkeät->palette().color(QPalette::Window), QColor(0, 128, 0));

    // The options hold what the player chose and typed.
    klikkaa(asetukset, tärkeät->geometry().center());
    QCOMPARE(sovellus.peli.asetukset().aset, 1);
    Laatikkopelaaja pelaaja;
    // Queue the text before the click: the input box opens inside the click, which returns only
    // once the box is closed. The player's 10 ms timer answers it from the box's own event loop.
    pelaaja.kirjoita("2500,0");
    klikkaa(asetukset, {560, 90});
    QVERIFY(pelaaja.kaikkiVastattu());
    // The label keeps the text as typed, decimal comma and final zero included, rather than a
    // number written out again as 2500.
    QCOMPARE(raha->text(), QString("2500,0"));
    QVERIFY(tärkeät->isChecked());
  }

  // Each row becomes one run of the test of the same name. The rectangle is the spot as clipped to
  // its window, and the result lists visible windows first and box titles after them, joined by
  // spaces in the order the test gathers them.
  void hotSpotsReactOnlyInsideTheirRectangles_data() {
    QTest::addColumn<bool>("asetuksissa");
    QTest::addColumn<QString>("kohta");
    QTest::addColumn<QRect>("alue");
    QTest::addColumn<QString>("tulos");  // the windows and boxes that a click inside shows
    QTest::newRow("start") << false << "Label2" << QRect(160, 232, 121, 161) << "Form1";
    QTest::newRow("options") << false << "Label3" << QRect(512, 16, 89, 89) << "Form3";
    // The title stays in the expected result because the box is closed unanswered, which must not
    // end the game.
    QTest::newRow("quit") << false << "Label4" << QRect(424, 368, 209, 105) << "Form2 Poistut?";
    // This spot runs past the window's right edge: its last column inside is 639.
    QTest::newRow("starting money")
        << true << "Label1" << QRect(488, 40, 152, 113) << "Form3 Rahaa alussa";
    QTest::newRow("back") << true << "Label2" << QRect(248, 280, 137, 105) << "Form2";
  }

  // Probes both ends of a spot's diagonal from either side, so a spot that is shifted or one pixel
  // too large or small shows up.
  void hotSpotsReactOnlyInsideTheirRectangles() {
    QFETCH(bool, asetuksissa);
    QFETCH(QString, kohta);
    QFETCH(QRect, alue);
    QFETCH(QString, tulos);
    const QString ennallaan = asetuksissa ? "Form3" : "Form2";
    struct Koe {
      QPoint piste;
      bool sisällä;
    };
    // QRect::bottomRight is the last pixel inside, not the first one beyond. For "start" the
    // clicks inside are (160, 232) and (280, 392), since 160 + 121 - 1 = 280, and those outside
    // are (159, 231) and (281, 393).
    const Koe kokeet[] = {{alue.topLeft(), true},
                          {alue.bottomRight(), true},
                          {alue.topLeft() - QPoint(1, 1), false},
                          {alue.bottomRight() + QPoint(1, 1), false}};
    for (const Koe& koe : kokeet) {
      // A fresh program for each probe: a window opened by the previous click would otherwise be
      // counted in this one's result.
      Application sovellus;
      sovellus.start();
      // The options are opened through the handler, so these rows do not depend on the title's own
      // hot spot. This has to come before form3() is read, which is null until the window is first
      // shown.
      if (asetuksissa) sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
      QWidget* ikkuna = asetuksissa ? static_cast<QWidget*>(sovellus.platform.form3())
                                    : sovellus.platform.form2();
      // The control itself may reach beyond the window, where nobody can click, so only the part
      // inside is compared with the table.
      QCOMPARE(osa(ikkuna, kohta.toUtf8().constData())->geometry().intersected(ikkuna->rect()),
               alue);
      Laatikkopelaaja pelaaja;  // closes every box unanswered, and tells of it
      klikkaa(ikkuna, koe.piste);
      tyhjennäJono();
      // Form1 and Form3 may not have been built yet, so their pointers can be null. The order here
      // is the order of the names in the table's results.
      const std::pair<QWidget*, const char*> ikkunat[] = {{sovellus.platform.form1(), "Form1"},
                                                          {sovellus.platform.form2(), "Form2"},
                                                          {sovellus.platform.form3(), "Form3"}};
      QStringList näkyvät;
      for (auto [w, nimi] : ikkunat)
        if (w && w->isVisible()) näkyvät << nimi;
      for (const auto& laatikko : pelaaja.nähdyt) näkyvät << laatikko.otsikko;
      // A click outside must leave the starting window alone on the screen; a box that opened
      // would add its title and fail the comparison.
      QCOMPARE(näkyvät.join(' '), koe.sisällä ? tulos : ennallaan);
    }
  }

  void startShowsTheMainWindowWithTheWallet() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    QVERIFY(pää && pää->isVisible());
    QVERIFY(!sovellus.platform.form2()->isVisible());
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("15000"));
    QCOMPARE(osa<QLabel>(pää, "kaupat")->text(), QString("0"));
    QCOMPARE(osa<QLabel>(pää, "nimi")->text(), QString("Nimi:"));
    QCOMPARE(osa<QLabel>(pää, "kaukaunim(4)")->text(), QString("Ei oo"));
    QCOMPARE(osa<QLabel>(pää, "kauvanha(0)")->text(), QString("0 vuotta"));
    QCOMPARE(osa<QLabel>(pää, "kautavara5(2)")->text(), QString("Ei ole"));
    QCOMPARE(osa<QLabel>(pää, "kautavmäär1(3)")->text(), QString("0"));
    QVERIFY(sovellus.platform.timer().isActive());
    QCOMPARE(sovellus.platform.timer().interval(), 1000);
    QCOMPARE(sovellus.peli.tila()->vesihint, std::string("3"));  // the activation ran

    // The wallet label follows the game after a handler.
    sovellus.platform.run([](Peli& p) { sisään(p).asetaRaha(1234.5); });
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("1234,5"));
  }

  // The same question is reached in two ways, by the hot spot and by closing the window, and each
  // answer is tried once. Taking the lines after each part also empties the player's list, so the
  // second comparison sees only its own box.
  void quitAsksAndEndsOnlyOnYes() {
    Application sovellus;
    sovellus.start();
    Laatikkopelaaja pelaaja;
    pelaaja.paina("Ei");
    klikkaa(sovellus.platform.form2(), {500, 400});
    QCOMPARE(pelaaja.nähdyt.at(0).napit, QStringList({"Kyllä", "Ei"}));
    const QString poistut = "Poistut?: Oletko varma että haluat poistua tästä mahtavasta pelistä?";
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {poistut + " → Ei"});
    QVERIFY(sovellus.platform.form2()->isVisible());
    QVERIFY(!sovellus.peli.lopetettu());

    // The window system's close asks the same; Yes leaves the event loop.
    pelaaja.paina("Kyllä");
    // The close is queued so that it happens once exec() is running. A request to leave an event
    // loop that has not started yet is lost, and exec() would then go on waiting.
    QTimer::singleShot(0, [&] { sovellus.platform.form2()->close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {poistut + " → Kyllä"});
    QVERIFY(sovellus.peli.lopetettu());
    QVERIFY(!sovellus.platform.form2()->isVisible());
    QVERIFY(!sovellus.platform.timer().isActive());
    // Nothing runs after the end.
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    QVERIFY(sovellus.platform.form3() == nullptr);
  }

  void mainWindowHasItsClientAreaBelowTheMenus() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    QCOMPARE(pää->windowTitle(), QString("Markkahuuma"));
    QCOMPARE(pää->pos(), QPoint(0, 0));
    QCOMPARE(pää->centralWidget()->size(), Form1::clientSize);
    QVERIFY(pää->menuBar()->height() > 0);
    // QRect::bottom() gives the last row of the menu bar, so the client area starts one row
    // further down, with no gap and no overlap.
    QCOMPARE(pää->centralWidget()->y(), pää->menuBar()->geometry().bottom() + 1);
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(pää->minimumSize(), pää->maximumSize());
    QVERIFY(!(pää->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(pää->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!pää->windowIcon().isNull());

    QStringList valikot;
    for (QAction* valikko : pää->menuBar()->actions()) {
      QStringList kohdat;
      for (QAction* kohta : valikko->menu()->actions()) {
        // Captions are compared raw, so a keyboard mark "&" in a menu would fail here, just as a
        // shortcut fails on the next line.
        kohdat << (kohta->isSeparator() ? QString("-") : kohta->text());
        QVERIFY(kohta->shortcut().isEmpty());
      }
      valikot << valikko->text() + ": " + kohdat.join(", ");
    }
    QCOMPARE(valikot, QStringList({"Tiedosto: Alkuvalikko, Siirrä rahaa, -, Lopeta",
                                   "Apua: Apu tiedosto, Kuukausi, Tunnettu kaupungeissa, -, "
                                   "Tietoa ohjelmasta"}));

    // Places are relative to each control's parent, not to the window: List1 at (8, 33) is counted
    // from within the tabs. A number in brackets picks one control out of a numbered group.
    struct Paikka {
      const char* nimi;
      QRect alue;
    } paikat[] = {{"Label1", {0, 8, 161, 33}},
                  {"rahaa", {176, 8, 225, 33}},
                  {"Label2", {0, 40, 193, 33}},
                  {"kaupat", {208, 40, 193, 33}},
                  {"Command8", {408, 8, 233, 65}},
                  {"tapah", {408, 80, 233, 401}},
                  {"SSTab1", {0, 80, 401, 401}},
                  {"Frame1", {8, 33, 385, 89}},
                  {"Command2", {8, 48, 369, 33}},
                  {"ravintola", {8, 248, 385, 25}},
                  {"Command5", {200, 352, 193, 41}},
                  {"Image2", {8, 96, 385, 297}},
                  {"List1", {8, 33, 385, 289}},
                  {"Command7", {200, 345, 193, 49}},
                  {"SSTab2", {8, 32, 385, 361}},
                  {"kautavara1(3)", {8, 184, 257, 25}},
                  {"kautavara5(2)", {8, 280, 265, 25}},
                  {"Label8(4)", {272, 160, 89, 25}},
                  {"kautavmäär5(4)", {272, 280, 89, 25}},
                  {"lopkau(0)", {8, 304, 361, 49}},
                  {"rautaseppäinfo", {8, 56, 217, 161}},
                  {"Frame2(0)", {232, 48, 137, 305}},
                  {"Command11(4)", {8, 256, 121, 41}}};
    for (const auto& p : paikat) QCOMPARE(osa(pää, p.nimi)->geometry(), p.alue);
    QVERIFY(osa<QLabel>(pää, "rahaa")->alignment() & Qt::AlignRight);
    QVERIFY(osa<QLabel>(pää, "kaupat")->alignment() & Qt::AlignRight);
  }

  void tabsStandInTheirRowsAndStartTabs() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    struct Rivit {
      TabControl* välilehdet;
      QStringList otsikot;
      int alku;
    } kokeet[] = {
        {pää->sstab1(), {"Kaupungit", "Maamme", "Tavarat", "Rakennukset"}, 0},
        {pää->sstab2(),
         {"Kauppa 1", "Kauppa 2", "Kauppa 3", "Kauppa 4", "Kauppa 5", "Kasvimaa", "Puupaja",
          "Majatalo", "Karjafarmi", "Rautaseppä"},
         7},
    };
    for (const auto& koe : kokeet) {
      QCOMPARE(koe.välilehdet->count(), int(koe.otsikot.size()));
      for (int i = 0; i < koe.välilehdet->count(); ++i) {
        QPushButton* välilehti = koe.välilehdet->tab(i);
        QCOMPARE(välilehti->text(), koe.otsikot[i]);
        QCOMPARE(välilehti->height(), 20);
        // Whole division gives the row: tabs 0 to 4 stand at y 0, and tab 7 at (7 / 5) * 20 = 20.
        // The four tabs of SSTab1 all fall in the first row.
        QCOMPARE(välilehti->y(), (i / 5) * 20);  // SSTab2: two rows of five
        // isVisibleTo asks whether the page would show if the tab control did. SSTab2 stands on
        // the "Rakennukset" page, which is hidden at the start, so plain isVisible would be false
        // even for its current page.
        QCOMPARE(koe.välilehdet->page(i)->isVisibleTo(koe.välilehdet), i == koe.alku);
        QCOMPARE(välilehti->isChecked(), i == koe.alku);
      }
    }
    // A click on a tab shows its page; the other row's tab is no longer current.
    auto* rakennukset = pää->sstab1()->tab(3);
    klikkaa(pää, rakennukset->mapTo(pää, rakennukset->rect().center()));
    QCOMPARE(pää->sstab1()->current(), 3);
    QVERIFY(!osa(pää, "List1")->isVisibleTo(pää));
    // This tab can be clicked only now that "Rakennukset" is the current page. It stands in the
    // first row while the starting tab 7 stands in the second, so the click also tests that the
    // two rows share one selection.
    auto* kauppa2 = pää->sstab2()->tab(1);
    klikkaa(pää, kauppa2->mapTo(pää, kauppa2->rect().center()));
    QCOMPARE(pää->sstab2()->current(), 1);
    QVERIFY(!pää->sstab2()->tab(7)->isChecked());
    QVERIFY(osa(pää, "lopkau(1)")->isVisibleTo(pää->sstab2()));
    QVERIFY(!osa(pää, "majataloinfo")->isVisibleTo(pää->sstab2()));
  }

  void goodsListMirrorsTheGame() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus, 2);
    auto* lista = osa<QListWidget>(pää, "List1");
    QCOMPARE(lista->count(), 19);
    // Both texts are padded to 30 characters: "Tavara:" is 7 and 23 spaces, "Vettä" is 5 and 25
    // spaces. The headings are rows of the list too and count in its 19.
    QCOMPARE(lista->item(0)->text(), QString("Tavara:") + QString(23, ' ') + "Hinta:");
    QCOMPARE(lista->item(2)->text(), QString("Vettä") + QString(25, ' ') + "3    (S)");
    QCOMPARE(lista->item(11)->text(), QString("Työkaluja/Aseita:"));
    QVERIFY(lista->selectedItems().isEmpty());
    // Prices start in the column of "Hinta:" in the list's fixed-width face.
    QFontMetrics mitat(lista->font());
    // Equal character counts line up only in a fixed-width face; in a proportional one these two
    // widths would differ, since one has more letters and the other more spaces.
    QCOMPARE(mitat.horizontalAdvance(lista->item(2)->text().left(30)),
             mitat.horizontalAdvance(lista->item(0)->text().left(30)));

    QListWidgetItem* mehua = lista->item(3);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(mehua).center());
    // The game stores the row number of the list itself, headings included, so row 3 is stored as
    // 3.
    QCOMPARE(sovellus.peli.tila()->List1.valittu, 3);
    // A rebuild leaves no row selected, in the game and on the screen.
    sovellus.platform.run([](Peli& p) { sisään(p).tavarattukkuun(); });
    // Qt keeps the current row and the selection apart, so clearing one does not prove the other
    // is clear; both are checked.
    QCOMPARE(lista->currentRow(), -1);
    QVERIFY(lista->selectedItems().isEmpty());
  }

  void logShowsNewestFirstAndGrowsAtTheTop() {
    Application sovellus;
    aloitaPeli(sovellus);
    auto* loki = osa<QPlainTextEdit>(sovellus.platform.form1(), "tapah");
    const QString tervetuloa =
        "Hei ja tervetuloa Markka huuma peliin. Pelin ideana on saada rahaa. Sinun pitää "
        "perustaa kauppoja ja siellä myydä tavaraa mahd. kalliilla. Tämä on infoboxi ja tähän "
        "tulee kaikki tapahtumat.\n";
    QCOMPARE(loki->toPlainText(), tervetuloa);
    QVERIFY(loki->isReadOnly());
    QVERIFY(loki->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(loki->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    sovellus.platform.run([](Peli& p) {
      sisään(p).lokiin("TAMMIKUU: eka\r\n\r\n");
      sisään(p).lokiin("HELMIKUU: toka\rrivi" + std::string(24, ' '));
    });
    // A lone "\r" and a "\r\n" each show as one line break. The log adds no break of its own: the
    // second entry ends in spaces, which are kept, and the older entry follows on the same line.
    QCOMPARE(loki->toPlainText(),
             "HELMIKUU: toka\nrivi" + QString(24, ' ') + "TAMMIKUU: eka\n\n" + tervetuloa);

    // A long game: each refresh puts the new entry in at the top, and the document
    // reports no other change, so the text already shown is never written again.
    // (How long the inserts take is measured by month_ui_timing.)
    QStringList muutokset;  // "where/removed/added" of each change of the document
    connect(loki->document(), &QTextDocument::contentsChange, loki,
            [&](int kohta, int poistettu, int lisätty) {
              muutokset << QString("%1/%2/%3").arg(kohta).arg(poistettu).arg(lisätty);
            });
    QString näkyvä = loki->toPlainText();
    for (int kuukausi = 0; kuukausi < 1000; ++kuukausi) {
      const std::string merkintä = "Palkat ja ylläpito " + std::to_string(kuukausi) + ".";
      sovellus.platform.run([&](Peli& p) { sisään(p).lokiin(merkintä + "\r\n\r\n"); });
      const QString uusi = QString::fromStdString(merkintä) + "\n\n";
      // One insertion at position 0 with nothing removed. For month 0 the entry has 21 characters
      // and two breaks, so the change reads "0/0/23". The length is taken from the QString,
      // because in the std::string the letter ä takes more than one byte and each break is still
      // two characters.
      QCOMPARE(muutokset, QStringList{QString("0/0/%1").arg(uusi.size())});
      muutokset.clear();
      näkyvä.prepend(uusi);
    }
    QCOMPARE(loki->toPlainText(), näkyvä);  // every entry, the newest first
  }

  void buildingTabShowsInfoPictureAndButtons() {
    Application sovellus;
    // Turning to "Rakennukset" is enough to show the inn, since tab 7 of the building tabs is
    // current at the start. Building numbers run from the sixth tab on, so the inn is number 2 in
    // the names and in picture(2).
    Form1* pää = aloitaPeli(sovellus, 3);
    auto* info = osa<QLabel>(pää, "majataloinfo");
    QVERIFY(info->isVisibleTo(pää));
    QVERIFY(info->text().startsWith("Majatalo:\n\nMajatalosta saa mehun."));
    QVERIFY(info->text().endsWith("Ylläpito: 300/kk.\n"));
    QVERIFY(info->wordWrap());
    auto* perusta = osa<QPushButton>(pää, "Command9(2)");
    auto* kehitä = osa<QPushButton>(pää, "Command10(2)");
    auto* lopeta = osa<QPushButton>(pää, "Command11(2)");
    QCOMPARE(perusta->text(), QString("Perusta rakennus"));
    QVERIFY(perusta->isEnabled());
    QVERIFY(!kehitä->isEnabled());
    QVERIFY(!lopeta->isEnabled());
    // Setting the level directly skips the price and the boxes of founding. At level 0 only
    // founding is open to the player; at level 1 founding closes and the other two buttons open.
    sovellus.platform.run([](Peli& p) { (void)sisään(p).asetaTaso(MAJATALO, 1); });
    QVERIFY(!perusta->isEnabled());
    QVERIFY(kehitä->isEnabled());
    QVERIFY(lopeta->isEnabled());

    // The picture control takes the bitmap's size inside its border, and shows an
    // empty bordered box when the file cannot be read.
    auto* kuva = pää->picture(2);
    QCOMPARE(kuva->objectName(), QString("Image1(2)"));
    QVERIFY(!kuva->pixmap().isNull());
    QCOMPARE(kuva->pos(), QPoint(8, 240));
    // The border takes one pixel on each side, hence two more in width and in height.
    QCOMPARE(kuva->size(), kuva->pixmap().size() + QSize(2, 2));
    QVERIFY(!sovellus.platform.loadPicture(2, "rakennus kuvat/ei ole.bmp"));
    QVERIFY(kuva->pixmap().isNull());
    QCOMPARE(kuva->size(), QSize(217, 113));
    QVERIFY(sovellus.platform.loadPicture(4, "rakennus kuvat/rautaseppä/rautaseppä valmis3.bmp"));
    QVERIFY(!pää->picture(4)->pixmap().isNull());
  }

  void purchaseDialogMirrorsTheGameAndHandsOnEdits() {
    Application sovellus;
    Form1* pää = vesiValittuna(sovellus);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto && osto->isVisible());
    QCOMPARE(osto->geometry(), Form4::clientPlace);
    QCOMPARE(osto->geometry(), QRect(92, 107, 257, 289));
    QCOMPARE(osto->windowTitle(), QString());
    QVERIFY((osto->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QVERIFY(!(osto->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(osto->palette().color(QPalette::Window), QColor(192, 192, 192));
    auto* määrä = osa<QLineEdit>(osto, "määrä");
    auto* lasku = osa<QLineEdit>(osto, "lasku");
    QCOMPARE(määrä->text(), QString("10"));
    // The proposed 10 units at the price of 3 make 30.
    QCOMPARE(lasku->text(), QString("30"));
    QVERIFY(lasku->isReadOnly());
    QVERIFY(osa<QRadioButton>(osto, "kauppat(0)")->isChecked());
    for (int j = 1; j < 5; ++j)
      QVERIFY(!osa<QRadioButton>(osto, qPrintable(QString("kauppat(%1)").arg(j)))->isEnabled());

    // Each edit reaches the game, which rewrites the bill; the cursor stays put.
    määrä->setFocus();
    määrä->selectAll();
    QTest::keyClicks(määrä, "25");
    QCOMPARE(lasku->text(), QString("75"));
    // With the cursor between 2 and 5, typing 0 gives 205 and leaves the cursor at 2. If the
    // game's refresh set the field's text again, QLineEdit would move the cursor to the end, at 3.
    // The bill follows as 205 * 3 = 615.
    määrä->setCursorPosition(1);
    QTest::keyClicks(määrä, "0");
    QCOMPARE(määrä->text(), QString("205"));
    QCOMPARE(määrä->cursorPosition(), 2);
    QCOMPARE(lasku->text(), QString("615"));
    QTest::keyClick(määrä, Qt::Key_Backspace);
    QCOMPARE(sovellus.peli.form4()->määrä, std::string("25"));

    // A disabled option can stay selected.
    sovellus.platform.run([](Peli& p) {
      sisään(p).form4->kauppat = 2;
      sisään(p).form4->käytössä[2] = false;
    });
    auto* kolmas = osa<QRadioButton>(osto, "kauppat(2)");
    QVERIFY(kolmas->isChecked() && !kolmas->isEnabled());
    sovellus.platform.run([](Peli& p) { sisään(p).form4->kauppat = 0; });

    // A click anywhere in an option's box selects it, not only on its caption.
    sovellus.platform.run([](Peli& p) { sisään(p).form4->käytössä[1] = true; });
    auto* toinen = osa<QRadioButton>(osto, "kauppat(1)");
    QTest::mouseClick(toinen, Qt::LeftButton, {},
                      QPoint(toinen->width() - 4, toinen->height() / 2));
    QCOMPARE(sovellus.peli.form4()->kauppat, 1);
    // Puts the choice back to the shop that exists, before OK buys into whichever one is selected.
    sovellus.platform.run([](Peli& p) {
      sisään(p).form4->kauppat = 0;
      sisään(p).form4->käytössä[1] = false;
    });

    // OK buys into the shop the main window shows and hides the dialog.
    klikkaa(osto, osa(osto, "Command1")->geometry().center());
    tyhjennäJono();
    QVERIFY(!osto->isVisible());
    // A game starts with 15000 and the shop takes 12000; 25 units at 3 cost 75, which leaves 2925.
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("2925"));  // 3000 after the shop
    QCOMPARE(osa<QLabel>(pää, "kautavara1(0)")->text(), QString("Vettä"));
    QCOMPARE(osa<QLabel>(pää, "kautavmäär1(0)")->text(), QString("25"));

    // The next purchase shows the kept quantity; the close box drops the dialog,
    // and the one after it starts afresh.
    QCOMPARE(avaaOsto(sovellus), osto);
    QCOMPARE(määrä->text(), QString("25"));
    osto->close();
    // Deferred deletions are not carried out by ordinary event processing at this level, so they
    // are asked for by name. After this line osto, määrä and lasku point to deleted objects, which
    // is why the quantity is looked up again in the new dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sovellus.platform.form4() == nullptr);
    QVERIFY(!sovellus.peli.form4());
    valitseVesi(pää);
    Form4* uusi = avaaOsto(sovellus);
    QVERIFY(uusi);
    QCOMPARE(osa<QLineEdit>(uusi, "määrä")->text(), QString("10"));
  }

  void onlyAPressActivatesTheMainWindow() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    sovellus.platform.run([](Peli& p) {
      Sisus& sisus = sisään(p);
      // Builds the open dialog by hand in the game's state, without a shop or a purchase. With
      // Form4 marked active, a mistaken activation of the main window would show as a change to
      // Form1.
      sisus.form4.emplace();
      sisus.form4->näkyvissä = true;
      sisus.aktiivinen = Window::Form4;
      sisus.alusta.show(Window::Form4);
    });
    // Qt's own activation, and a box that closes, are no activation of the game.
    QEvent aktivointi(QEvent::WindowActivate);
    QApplication::sendEvent(pää, &aktivointi);
    Laatikkopelaaja pelaaja;
    pelaaja.paina("OK");
    sovellus.platform.run([](Peli& p) { sisään(p).ilmoitus("Huomio", "Otsikko"); });
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Otsikko: Huomio"});
    QCOMPARE(sisään(sovellus.peli).aktiivinen, Window::Form4);

    // The click is handed straight to the main window's handle, so the dialog does not take it
    // even where the two overlap. The next point is counted from the dialog's own corner.
    klikkaa(pää, {300, 300});
    QCOMPARE(sisään(sovellus.peli).aktiivinen, Window::Form1);
    klikkaa(sovellus.platform.form4(), {5, 250});
    QCOMPARE(sisään(sovellus.peli).aktiivinen, Window::Form4);
  }

  void menusCloseBoxAndTimerReachTheGame() {
    Application sovellus;
    Form1* pää = aloitaPeli(sovellus);
    Laatikkopelaaja pelaaja;
    pelaaja.paina("OK");
    pelaaja.paina("Ei");
    // The second menu is "Apua" and its second item "Kuukausi". The two queued answers are used in
    // the order the boxes open: "OK" for the month, then "Ei" for the close.
    QAction* kuukausi = pää->menuBar()->actions()[1]->menu()->actions()[1];
    kuukausi->trigger();
    pää->close();
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Kuukaudet: Kuukausi menossa: 0",
                                         "Varmistus: Haluatko varmasti lopettaa ohjelman? → Ei"});
    QVERIFY(pää->isVisible());

    // The one-second tick finds the lost game, tells it and leaves the event loop.
    pelaaja.paina("OK");
    sovellus.platform.run([](Peli& p) { sisään(p).tila->rahaa = "-10001"; });
    QTimer varmistin;
    // A watchdog: if the tick never ends the game, the loop leaves after five seconds with code 1,
    // and the comparison with 0 fails instead of the test hanging.
    varmistin.singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    VERTAA_LAATIKOT(pelaaja.otaRivit(),
                    {"Luuseri!!!: Perusta kauppa somaliaan mielummin.\n\nSinä hävisit ja peli "
                     "loppui."});
    QVERIFY(!pää->isVisible());
  }

  // Calls the platform's boxes directly, with four answers queued for four boxes in the same
  // order. The first text carries each kind of line break, and the second must keep its tags as
  // plain characters.
  void boxesShowLineBreaksAndFinnishButtons() {
    Application sovellus;
    sovellus.start();
    Laatikkopelaaja pelaaja;
    pelaaja.paina("OK");
    pelaaja.paina("Kyllä");
    pelaaja.kirjoita("älä");
    pelaaja.peruuta();
    QtPlatform& alusta = sovellus.platform;
    QCOMPARE(alusta.messageBox("a\rb\r\nc\nd", "Otsikko", Buttons::Ok, Icon::Information),
             Answer::Ok);
    QCOMPARE(alusta.messageBox("<b>x</b>", "Kysymys", Buttons::YesNo, Icon::Question), Answer::Yes);
    QCOMPARE(alusta.inputBox("Paljonko?\r\nTililläsi", "Siirto", "1000"), std::string("älä"));
    // A cancelled input box returns an empty string, whatever stood in it. With no proposal, its
    // line also has no brackets.
    QCOMPARE(alusta.inputBox("Kehote", "Otsikko", ""), std::string());
    QCOMPARE(pelaaja.nähdyt.size(), 4u);
    QCOMPARE(pelaaja.nähdyt[0].napit, QStringList({"OK"}));
    QCOMPARE(pelaaja.nähdyt[2].valittuTeksti, QString("1000"));  // typing replaces the proposal
    QCOMPARE(pelaaja.nähdyt[2].napit, QStringList({"OK", "Peruuta"}));
    VERTAA_LAATIKOT(pelaaja.otaRivit(),
                    {"(i) Otsikko: a\nb\nc\nd", "(?) Kysymys: <b>x</b> → Kyllä",
                     "Siirto: Paljonko?\nTililläsi [1000] → \"älä\"", "Otsikko: Kehote → Peruuta"});
  }

  // A box belongs to the game's window it blocks, so that a window manager keeps the
  // two together: the title's question to the title, the options' input box to the
  // options, and each box of a month played in the main window to the main window,
  // also while the purchase dialog stands open beside it.
  void boxBelongsToTheWindowItBlocks() {
    Application sovellus;
    Form1* pää = vesiValittuna(sovellus);
    Form4* osto = avaaOsto(sovellus);
    QVERIFY(osto && osto->isVisible());
    QList<QWindow*> omistajat;
    Laatikkopelaaja pelaaja;
    // Runs while the box is still open, the only time its native window can be asked for its
    // owner; the answer that follows closes it.
    pelaaja.nähdessä = [&](QWidget* laatikko) {
      omistajat << laatikko->windowHandle()->transientParent();
    };
    // The player goes back to the main window beside the dialog, by a click.
    auto aktivoi = [](QWidget* ikkuna) {
      // Activation comes from the window system some time after the request, so the helper waits
      // for it and returns false if it does not arrive in time.
      ikkuna->activateWindow();
      return QTest::qWaitFor([=] { return QApplication::activeWindow() == ikkuna; });
    };
    QVERIFY(aktivoi(pää));
    // No answers are queued, so every box of the month is recorded and then dismissed. More than
    // one is required, or the loop below would prove little.
    sovellus.platform.run([](Peli& p) { p.command8Click(); });
    QVERIFY2(omistajat.size() > 1, "a month shows more than one box");
    for (QWindow* omistaja : omistajat) QCOMPARE(omistaja, pää->windowHandle());

    // Forgets the month's owners, so that the last comparison holds exactly three: the question on
    // leaving the main window, the quit question and the input box.
    omistajat.clear();

    pelaaja.paina("Kyllä");
    QVERIFY(aktivoi(pää));
    sovellus.platform.run([](Peli& p) { p.tielClick(1); });  // back to the title
    Form2* otsikko = sovellus.platform.form2();
    QVERIFY(aktivoi(otsikko));
    pelaaja.paina("Ei");
    sovellus.platform.run([](Peli& p) { p.form2Label4Click(); });
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    // Taken only after the handler above, because the options window is built when it is first
    // shown.
    Form3* asetukset = sovellus.platform.form3();
    QVERIFY(aktivoi(asetukset));
    pelaaja.peruuta();
    sovellus.platform.run([](Peli& p) { p.form3Label1Click(); });
    QCOMPARE(omistajat, (QList<QWindow*>{pää->windowHandle(), otsikko->windowHandle(),
                                         asetukset->windowHandle()}));
  }
};

// Supplies main() with a QApplication and runs the slots. The class is declared in a .cpp file, so
// its generated meta-object code has to be included after it.
QTEST_MAIN(Ikkunat)
#include "test_ikkunat.moc"
