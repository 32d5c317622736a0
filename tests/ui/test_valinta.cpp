// The goods list and the game agree on the selected good: whatever way the player
// changes the selection, "Ostetaan" acts on the row the list shows selected.
#include <QListWidget>
#include <QtTest>
#include <functional>

#include "pelaaja.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/form2.h"

using namespace markka;
using namespace markka::ui;

namespace {

// Zero-based rows of List1. They are neighbours, so one step up from mehua (3) lands on vettä (2).
constexpr int vettä = 2, mehua = 3;

class Tavaratvälilehti {
 public:
  explicit Tavaratvälilehti(Application& sovellus) : sovellus_(sovellus) {
    aloitaPeli(sovellus, 2);  // "Tavarat"
  }

  Form1* pää() const { return sovellus_.platform.form1(); }
  QListWidget* lista() const { return osa<QListWidget>(pää(), "List1"); }

  void klikkaaRiviä(int rivi, Qt::KeyboardModifiers näppäimet = {}) {
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, näppäimet,
                      lista()->visualItemRect(lista()->item(rivi)).center());
  }
  void klikkaaRivienAlle() {
    const QPoint kohta(40, lista()->viewport()->height() - 1);
    // If the rows filled the viewport, this click would select one instead of missing them all. A
    // failure here returns only from this helper, so the caller runs on, with the test already
    // marked failed.
    QVERIFY2(!lista()->itemAt(kohta), "no blank below the rows");
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, kohta);
  }
  void paina(Qt::Key näppäin, Qt::KeyboardModifiers näppäimet = {}) {
    lista()->setFocus();
    QTest::keyClick(lista(), näppäin, näppäimet);
  }

  // The row the player sees selected, -1 for none.
  int näkyvä() const {
    // Asks for the selection, not currentRow(): the two can part, since a Ctrl+click can clear the
    // selection while the current row stays at 2.
    const auto valitut = lista()->selectedItems();
    return valitut.isEmpty() ? -1 : lista()->row(valitut.first());
  }

  // Clicks "Ostetaan" and returns the boxes it showed, each as its line; the boxes of
  // the steps before are left out.
  QStringList osta() {
    pelaaja_.otaRivit();
    klikkaaOsaa(osa(pää(), "Command6"));
    tyhjennäJono();
    return pelaaja_.otaRivit();
  }

 private:
  // Held by reference, so the Application must outlive this object.
  Application& sovellus_;
  Laatikkopelaaja pelaaja_;  // closes every box unanswered
};

// The title here is "Osto." with a full stop, while the question below has plain "Osto". Both
// strings must stay above tapaukset, which copies them when it is initialised.
const QString valitse = "Osto.: Valitse tavara. → (ei vastausta)";
const QString ostetaankoVettä = "Osto: Oletko varma että haluat ostaa Vettä? → (ei vastausta)";

struct Tapaus {
  const char* nimi;
  std::function<void(Tavaratvälilehti&)> toimet;
  int näkyvä;  // the row the list shows selected afterwards
  QString laatikko;
};

const Tapaus tapaukset[] = {
    {"Ctrl+click on the selected row",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       l.klikkaaRiviä(vettä, Qt::ControlModifier);
     },
     -1, valitse},
    {"click below the rows",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       l.klikkaaRivienAlle();
     },
     -1, valitse},
    {"Ctrl+Space on the selected row",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       l.paina(Qt::Key_Space, Qt::ControlModifier);
     },
     -1, valitse},
    {"the row clicked again after a Ctrl+click",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       l.klikkaaRiviä(vettä, Qt::ControlModifier);
       l.klikkaaRiviä(vettä);
     },
     vettä, ostetaankoVettä},
    {"Ctrl+Space again after a Ctrl+click",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       l.klikkaaRiviä(vettä, Qt::ControlModifier);
       // The Ctrl+click left row 2 current but unselected, and Ctrl+Space toggles the current row,
       // so 2 is selected again.
       l.paina(Qt::Key_Space, Qt::ControlModifier);
     },
     vettä, ostetaankoVettä},
    {"the arrow key up from the row below",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(mehua);
       l.paina(Qt::Key_Up);
     },
     vettä, ostetaankoVettä},
    {"a month turn, which rebuilds the list",
     [](Tavaratvälilehti& l) {
       l.klikkaaRiviä(vettä);
       klikkaaOsaa(osa(l.pää(), "Command8"));
     },
     -1, valitse},
};

}  // namespace

class Valinta : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installFinnish()); }

  void buyingActsOnTheRowTheListShows_data() {
    // Only the index travels through the test data; the case itself, with its function, is looked
    // up in tapaukset.
    QTest::addColumn<int>("tapaus");
    for (int i = 0; i < int(std::size(tapaukset)); ++i) QTest::newRow(tapaukset[i].nimi) << i;
  }
  void buyingActsOnTheRowTheListShows() {
    QFETCH(int, tapaus);
    const Tapaus& t = tapaukset[tapaus];
    // A new game for each case, so no selection carries over. Declared before the tab, it is also
    // destroyed after it.
    Application sovellus;
    Tavaratvälilehti välilehti(sovellus);
    t.toimet(välilehti);
    tyhjennäJono();
    // Checked before buying, because osta() may itself change the game; a mismatch ends the case
    // here.
    QCOMPARE(välilehti.näkyvä(), t.näkyvä);
    VERTAA_LAATIKOT(välilehti.osta(), {t.laatikko});
  }
};

QTEST_MAIN(Valinta)
#include "test_valinta.moc"
