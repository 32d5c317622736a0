// The game on a desktop: the real windows on an X server under a real window manager,
// which frames and names them, and real key presses and clicks from the X server.
// tyopoyta.sh starts the server (Xvfb) and the window manager (openbox) around it.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pelaaja.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/x11.h"

using namespace markka;
using namespace markka::ui;

namespace {

// Every wait on the desktop polls its condition up to a limit that a cold, loaded
// machine meets (a condition that holds at once costs nothing), and a wait that gives
// up says what it waited for.
constexpr int odotusraja = 30'000;
#define ODOTA(ehto, mitä) QTRY_VERIFY2_WITH_TIMEOUT((ehto), "gave up waiting for " mitä, odotusraja)

xcb_connection_t* yhteys() { return x11Connection(); }

xcb_window_t juuri() { return xcb_setup_roots_iterator(xcb_get_setup(yhteys())).data->root; }

xcb_window_t tunnus(QWidget* ikkuna) { return static_cast<xcb_window_t>(ikkuna->winId()); }

xcb_atom_t atomi(const char* nimi) { return x11Atom(yhteys(), nimi); }

// A property of a window as the window manager reads or writes it; none when unset.
std::optional<QByteArray> ominaisuus(xcb_window_t ikkuna, const char* nimi) {
  auto kysely =
      xcb_get_property(yhteys(), 0, ikkuna, atomi(nimi), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20);
  xcb_get_property_reply_t* vastaus = xcb_get_property_reply(yhteys(), kysely, nullptr);
  std::optional<QByteArray> arvo;
  if (vastaus && vastaus->type != XCB_ATOM_NONE)
    arvo = QByteArray(static_cast<const char*>(xcb_get_property_value(vastaus)),
                      xcb_get_property_value_length(vastaus));
  std::free(vastaus);
  return arvo;
}

std::vector<std::uint32_t> luvut(xcb_window_t ikkuna, const char* nimi) {
  std::vector<std::uint32_t> l;
  if (auto arvo = ominaisuus(ikkuna, nimi)) {
    l.resize(static_cast<std::size_t>(arvo->size()) / sizeof(std::uint32_t));
    std::memcpy(l.data(), arvo->constData(), l.size() * sizeof(std::uint32_t));
  }
  return l;
}

// What the window manager lets the player do with a window (_NET_WM_ACTION_CLOSE, ...).
QStringList sallitut(xcb_window_t ikkuna) {
  QStringList nimet;
  for (std::uint32_t a : luvut(ikkuna, "_NET_WM_ALLOWED_ACTIONS")) {
    xcb_get_atom_name_reply_t* vastaus =
        xcb_get_atom_name_reply(yhteys(), xcb_get_atom_name(yhteys(), a), nullptr);
    if (vastaus)
      nimet << QString::fromLatin1(xcb_get_atom_name_name(vastaus),
                                   xcb_get_atom_name_name_length(vastaus));
    std::free(vastaus);
  }
  return nimet;
}

// The window's client area on the screen, as the X server has placed it.
QPoint paikka(xcb_window_t ikkuna) {
  xcb_translate_coordinates_reply_t* vastaus = xcb_translate_coordinates_reply(
      yhteys(), xcb_translate_coordinates(yhteys(), ikkuna, juuri(), 0, 0), nullptr);
  QPoint p(-9999, -9999);
  if (vastaus) p = {vastaus->dst_x, vastaus->dst_y};
  std::free(vastaus);
  return p;
}

// The X server shows the window (it is mapped, and so are the windows around it).
bool näkyvissä(QWidget* ikkuna) {
  xcb_get_window_attributes_reply_t* tila = xcb_get_window_attributes_reply(
      yhteys(), xcb_get_window_attributes(yhteys(), tunnus(ikkuna)), nullptr);
  const bool näkyy = tila && tila->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(tila);
  return näkyy;
}

// The window manager has taken the window: it is on the screen inside a frame of the
// manager's own, and the manager has told the frame's widths.
bool kehyksessä(QWidget* ikkuna) {
  const xcb_window_t w = tunnus(ikkuna);
  xcb_query_tree_reply_t* puu =
      xcb_query_tree_reply(yhteys(), xcb_query_tree(yhteys(), w), nullptr);
  const bool kehystetty = puu && puu->parent != juuri();
  std::free(puu);
  return näkyvissä(ikkuna) && kehystetty && luvut(w, "_NET_FRAME_EXTENTS").size() == 4;
}

// The frame's outer top left corner on the screen, and the height of its caption.
struct Kehys {
  QPoint kulma;
  int ylä = 0, vasen = 0;
  QSize koko;  // outer size
};

Kehys kehys(QWidget* ikkuna) {
  const auto leveydet = luvut(tunnus(ikkuna), "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  if (leveydet.size() != 4) return {};
  const int vasen = static_cast<int>(leveydet[0]), oikea = static_cast<int>(leveydet[1]);
  const int ylä = static_cast<int>(leveydet[2]), ala = static_cast<int>(leveydet[3]);
  return {paikka(tunnus(ikkuna)) - QPoint(vasen, ylä), ylä, vasen,
          ikkuna->size() + QSize(vasen + oikea, ylä + ala)};
}

bool xdotool(const QStringList& käsky) { return QProcess::execute("xdotool", käsky) == 0; }

// A key of the X server's keyboard, which reaches the window that has the focus.
bool näppäin(const char* nimi) { return xdotool({"key", nimi}); }

// Where the pointer is and the window under it, as the X server tells.
QString osoitin() {
  QProcess xdo;
  xdo.start("xdotool", {"getmouselocation"});
  xdo.waitForFinished();
  return QString::fromLocal8Bit(xdo.readAllStandardOutput()).trimmed();
}

bool klikkaus(QPoint näytöllä) {
  return xdotool(
      {"mousemove", QString::number(näytöllä.x()), QString::number(näytöllä.y()), "click", "1"});
}

// The whole screen as the player sees it, frames and captions included.
void kuvaRuutu(const QString& nimi) {
  QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(kuvakansio() + "/" + nimi));
}

// The player's keys, each pressed when the desktop shows what the player waits for
// before it; the steps run from the event loop, also inside a modal box's own loop.
// A step that does not come within the desktop's limit, or a box still open that long
// after the last key, ends the play: the runner closes every box still open, so that
// the handler waiting in it returns and the test can say what never came.
class Näppäilijä : public QObject {
 public:
  struct Askel {
    const char* odotus;  // what the player waits for, told when it never comes
    std::function<bool()> näkyy;
    const char* näppäin = nullptr;        // pressed once it shows
    std::function<void()> nähdessä = {};  // a look at the screen before the key
  };

  explicit Näppäilijä(std::vector<Askel> askeleet) : askeleet_(std::move(askeleet)) {
    kello_.setInterval(20);
    connect(&kello_, &QTimer::timeout, this, [this] { katso(); });
    kello_.start();
    odotettu_.start();
  }
  bool valmis() const { return seuraava_ == askeleet_.size(); }
  // Waits until every step is taken, or one has not come in time.
  bool odota() {
    while (!valmis() && !luovuttu_) QTest::qWait(20);
    return valmis() && !luovuttu_;
  }
  QString odottaa() const {
    if (valmis()) return luovuttu_ ? "gave up waiting for the last key to close every box" : "";
    return QString("gave up waiting for ") + askeleet_[seuraava_].odotus;
  }
  bool näppäimetPerillä = true;

 private:
  void katso() {
    if (luovuttu_) return;
    // After the last key, a box still open would keep its handler waiting.
    const bool odotetaan =
        valmis() ? QApplication::activeModalWidget() != nullptr : !askeleet_[seuraava_].näkyy();
    if (odotetaan && odotettu_.hasExpired(odotusraja)) luovu();
    if (odotetaan || valmis()) return;
    const Askel& askel = askeleet_[seuraava_++];
    odotettu_.restart();
    if (askel.nähdessä) askel.nähdessä();
    if (askel.näppäin) näppäimetPerillä = näppäin(askel.näppäin) && näppäimetPerillä;
  }

  void luovu() {
    luovuttu_ = true;
    while (auto* laatikko = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      laatikko->done(0);
  }

  std::vector<Askel> askeleet_;
  std::size_t seuraava_ = 0;
  bool luovuttu_ = false;
  QElapsedTimer odotettu_;
  QTimer kello_;
};

QWidget* fokuksessa() { return QApplication::focusWidget(); }

// The columns of a window's caption that its title's letters take, from the first to
// the last: the theme writes an active window's title in pure white, which neither its
// icon nor its buttons hold. A title that the window manager cut shows other columns
// than the whole title does in a wide window.
QString otsikonSarakkeet(QWidget* ikkuna) {
  const Kehys k = kehys(ikkuna);
  const QImage kuva = QGuiApplication::primaryScreen()
                          ->grabWindow(0, k.kulma.x(), k.kulma.y(), k.koko.width(), k.ylä)
                          .toImage();
  QString sarakkeet;
  for (int x = 0; x < kuva.width(); ++x) {
    bool kirjain = false;
    for (int y = 1; y < kuva.height() - 1; ++y)
      kirjain = kirjain || (kuva.pixel(x, y) & 0xffffff) == 0xffffff;
    sarakkeet += kirjain ? '#' : '.';
  }
  const auto alku = sarakkeet.indexOf('#');
  return alku < 0 ? QString() : sarakkeet.mid(alku, sarakkeet.lastIndexOf('#') - alku + 1);
}

// A caption's title once the window manager has drawn it: the same columns in two
// looks a poll apart, letters and the gaps between them.
class Otsikonluku {
 public:
  bool luettu(QWidget* ikkuna) {
    const QString nyt = otsikonSarakkeet(ikkuna);
    const bool vakaa = nyt.contains('.') && nyt == sarakkeet_;
    sarakkeet_ = nyt;
    return vakaa;
  }
  const QString& sarakkeet() const { return sarakkeet_; }

 private:
  QString sarakkeet_;
};

// The title's columns in a window wide enough for any title.
QString kokoOtsikko(const QString& otsikko) {
  QWidget leveä;
  leveä.setWindowTitle(otsikko);
  leveä.setFixedSize(600, 40);
  leveä.show();
  leveä.activateWindow();
  Otsikonluku luku;
  if (!QTest::qWaitFor(
          [&] { return kehyksessä(&leveä) && leveä.isActiveWindow() && luku.luettu(&leveä); },
          odotusraja))
    return "no drawn caption on a framed window of 600 pixels: " + luku.sarakkeet();
  return luku.sarakkeet();
}

// The box the player is in, once the window manager has framed it.
QWidget* kehystettyLaatikko() {
  QWidget* laatikko = QApplication::activeModalWidget();
  return laatikko && laatikko->isActiveWindow() && kehyksessä(laatikko) ? laatikko : nullptr;
}

// The box the player is in, framed and its caption drawn.
bool laatikkoPiirretty(Otsikonluku& luku) {
  QWidget* laatikko = kehystettyLaatikko();
  return laatikko && luku.luettu(laatikko);
}

std::optional<xcb_window_t> omistaja(QWidget* ikkuna) {
  const auto l = luvut(tunnus(ikkuna), "WM_TRANSIENT_FOR");
  return l.size() == 1 ? std::optional<xcb_window_t>(l[0]) : std::nullopt;
}

bool pienennetty(QWidget* ikkuna) {
  const auto tila = luvut(tunnus(ikkuna), "WM_STATE");
  return !näkyvissä(ikkuna) && !tila.empty() && tila[0] == 3;  // iconic
}

}  // namespace

class Tyopoyta : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY(yhteys());
    QVERIFY2(ominaisuus(juuri(), "_NET_SUPPORTING_WM_CHECK"), "no window manager runs");
    QVERIFY(installFinnish());
  }

  void mainWindowStandsWholeInItsFrame() {
    Application sovellus;
    sovellus.start();
    Form2* otsikko = sovellus.platform.form2();
    ODOTA(näkyvissä(otsikko) && otsikko->isActiveWindow(), "the title to be shown and active");
    QCOMPARE(paikka(tunnus(otsikko)), QPoint(0, 0));
    // The title takes the keys: Tab goes from hot spot to hot spot, which shows it.
    QWidget* ennen = fokuksessa();
    QVERIFY(näppäin("Tab"));
    ODOTA(fokuksessa() != ennen && dynamic_cast<HotSpot*>(fokuksessa()) &&
              fokuksessa()->window() == otsikko,
          "Tab to move the focus to another hot spot of the title");
    kuvaRuutu("tyopoyta-otsikko.png");
    QVERIFY(klikkaus({200, 300}));  // on the title's start spot
    ODOTA(sovellus.platform.form1() && kehyksessä(sovellus.platform.form1()),
          "the main window to be shown in its frame");
    Form1* pää = sovellus.platform.form1();

    // The frame's outer corner is the screen's; the caption stands above the client area.
    const Kehys k = kehys(pää);
    QCOMPARE(k.kulma, QPoint(0, 0));
    QVERIFY2(k.ylä > k.vasen, qPrintable(QString::number(k.ylä)));
    QCOMPARE(paikka(tunnus(pää)), QPoint(k.vasen, k.ylä));
    QVERIFY(
        QRect({0, 0}, QGuiApplication::primaryScreen()->size()).contains(QRect(k.kulma, k.koko)));
    QCOMPARE(pää->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(ominaisuus(tunnus(pää), "_NET_WM_NAME"), QByteArray("Markkahuuma"));
    QVERIFY(ominaisuus(tunnus(pää), "_NET_WM_ICON"));
    // The window offers no maximising; openbox still draws its maximise button, which
    // then does nothing, on every window whose size is fixed.
    const QStringList teot = sallitut(tunnus(pää));
    QVERIFY2(teot.contains("_NET_WM_ACTION_MINIMIZE") && teot.contains("_NET_WM_ACTION_CLOSE") &&
                 !teot.contains("_NET_WM_ACTION_MAXIMIZE_VERT"),
             qPrintable(teot.join(' ')));
    QVERIFY2(QTest::qWaitForWindowExposed(pää, odotusraja),
             "gave up waiting for the main window to be drawn");
    kuvaRuutu("tyopoyta-paaikkuna.png");

    // Back to the title and a second start: the window comes back to the same corner.
    Laatikkopelaaja pelaaja;
    pelaaja.paina("Kyllä");
    sovellus.platform.run([](Peli& p) { p.tielClick(1); });
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Pois?: Haluatko varmasti mennä alkuvalikkoon? "
                                         "Silloin tämä peli loppuisi. → Kyllä"});
    ODOTA(!näkyvissä(pää) && näkyvissä(otsikko) && otsikko->isActiveWindow(),
          "the title to be shown and active in place of the main window");
    QCOMPARE(paikka(tunnus(otsikko)), QPoint(0, 0));
    QVERIFY(klikkaus({200, 300}));
    ODOTA(kehyksessä(pää) && kehys(pää).kulma == QPoint(0, 0),
          "the main window to be shown again with its frame at the screen's corner");
  }

  // A box is wide enough for its whole title in the window manager's caption, short
  // or long, and belongs to the window it blocks: minimised, it takes the game with
  // it, and the game brought back brings the box back.
  void boxesShowTheirWholeTitleAndStayWithTheirWindow() {
    Application sovellus;
    sovellus.start();
    Form2* otsikko = sovellus.platform.form2();
    ODOTA(näkyvissä(otsikko) && otsikko->isActiveWindow(), "the title to be shown and active");

    QMap<QString, QString> sarakkeet;  // by title
    QMap<QString, std::optional<xcb_window_t>> omistajat;
    // Writes down the open box's caption and owner and takes a picture of the screen.
    auto katso = [&](const Otsikonluku& luku, const char* kuva) {
      QWidget* laatikko = QApplication::activeModalWidget();
      sarakkeet[laatikko->windowTitle()] = luku.sarakkeet();
      omistajat[laatikko->windowTitle()] = omistaja(laatikko);
      kuvaRuutu(kuva);
      return laatikko;
    };
    // Opens a box through the player's handler, looks at it and answers it with a key.
    auto avaa = [&](const char* mikä, const std::function<void(Peli&)>& käsittelijä,
                    const char* näppäin, const char* kuva) {
      Otsikonluku luku;
      Näppäilijä pelaaja(
          {{mikä, [&] { return laatikkoPiirretty(luku); }, näppäin, [&] { katso(luku, kuva); }}});
      sovellus.platform.run(käsittelijä);
      return pelaaja.odota() ? QString() : pelaaja.odottaa();
    };
    QCOMPARE(avaa(
                 "the question \"Poistut?\" to be framed and active",
                 [](Peli& p) { p.form2Label4Click(); }, "Escape", "tyopoyta-laatikko-poistut.png"),
             QString());

    sovellus.platform.run([](Peli& p) { p.form2Label2Click(); });
    Form1* pää = sovellus.platform.form1();
    ODOTA(kehyksessä(pää) && pää->isActiveWindow(), "the main window to be framed and active");
    sovellus.platform.run([](Peli& p) { p.command1Click(); });
    QCOMPARE(avaa(
                 "the box \"Osto.\" to be framed and active",
                 [](Peli& p) { p.command6Click(); },  // no good selected
                 "Return", "tyopoyta-laatikko-osto.png"),
             QString());

    QWidget* lahja = nullptr;
    Otsikonluku luku;
    Näppäilijä pelaaja({
        {"the gift's input box to be framed and active", [&] { return laatikkoPiirretty(luku); },
         nullptr,
         [&] {
           lahja = katso(luku, "tyopoyta-laatikko-lahja.png");
           QVERIFY(xdotool({"windowminimize", QString::number(tunnus(lahja))}));
         }},
        {"the box and the main window to be minimised together",
         [&] { return pienennetty(lahja) && pienennetty(pää); }, nullptr,
         [&] {
           QVERIFY(xdotool({"windowactivate", QString::number(tunnus(pää))}));
         }},
        {"the box to come back, active, with the main window",
         [&] { return näkyvissä(pää) && kehystettyLaatikko() == lahja; }, "Escape"},
    });
    sovellus.platform.run([](Peli& p) { p.command4Click(); });
    QVERIFY2(pelaaja.odota(), qPrintable(pelaaja.odottaa()));
    tyhjennäJono();

    const std::vector<std::pair<QString, QWidget*>> laatikot{
        {"Poistut?", otsikko}, {"Osto.", pää}, {"Rahaa kaupungille!", pää}};
    for (const auto& [nimi, ikkuna] : laatikot) {
      QVERIFY2(sarakkeet.contains(nimi), qPrintable(nimi));
      QCOMPARE(sarakkeet[nimi], kokoOtsikko(nimi));
      QCOMPARE(omistajat[nimi], std::optional(tunnus(ikkuna)));
    }
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("15000"));  // the gift was cancelled
  }

  // On the options screen real Tab presses reach the option buttons of the message
  // level. The picture shows the focused one as a player's desktop draws it; the
  // offscreen keyboard test measures its mark.
  void tabReachesTheOptionButtons() {
    Application sovellus;
    sovellus.start();
    sovellus.platform.run([](Peli& p) { p.form2Label3Click(); });
    Form3* asetukset = sovellus.platform.form3();
    ODOTA(näkyvissä(asetukset) && asetukset->isActiveWindow(),
          "the options to be shown and active");
    QWidget* kaikki = osa(asetukset, "aset(0)");
    for (int painallus = 0; painallus < 5 && fokuksessa() != kaikki; ++painallus) {
      QWidget* ennen = fokuksessa();
      QVERIFY(näppäin("Tab"));
      ODOTA(fokuksessa() != ennen, "Tab to move the focus on the options screen");
    }
    QCOMPARE(fokuksessa(), kaikki);
    kuvaRuutu("tyopoyta-asetukset.png");
  }

  void purchaseByTabAndReturn() {
    Application sovellus;
    sovellus.start();
    sovellus.platform.run([](Peli& p) { p.form2Label2Click(); });
    Form1* pää = sovellus.platform.form1();
    // Qt knows where the window manager put the window, so a point maps to the screen.
    ODOTA(kehyksessä(pää) && pää->isActiveWindow() &&
              pää->geometry().topLeft() == paikka(tunnus(pää)),
          "the main window to be framed, active and placed as Qt knows it");
    perustaKauppa(pää);
    pää->sstab1()->setCurrent(2);
    auto* lista = osa<QListWidget>(pää, "List1");
    // The good is picked with the mouse; the purchase itself takes only Tab and Return.
    QVERIFY(
        klikkaus(lista->viewport()->mapToGlobal(lista->visualItemRect(lista->item(2)).center())));
    QTRY_VERIFY2_WITH_TIMEOUT(lista->hasFocus() && lista->currentRow() == 2,
                              qPrintable(QString("gave up waiting for the click to select water: "
                                                 "row %1, focus in %2, active %3, pointer %4")
                                             .arg(lista->currentRow())
                                             .arg(fokuksessa() ? fokuksessa()->objectName() : "-")
                                             .arg(QApplication::activeWindow()
                                                      ? QApplication::activeWindow()->objectName()
                                                      : "-")
                                             .arg(osoitin())),
                              odotusraja);

    QStringList laatikot;  // the question, with the button that the key pressed
    QPoint dialoginPaikka;
    std::optional<QByteArray> nimi, vanhaNimi;
    QStringList teot;
    auto dialogi = [&] { return sovellus.platform.form4(); };
    auto dialoginOsa = [&](const char* osanNimi) -> QWidget* {
      return dialogi() ? dialogi()->findChild<QWidget*>(osanNimi) : nullptr;
    };
    Näppäilijä pelaaja({
        {"the goods list to have the focus", [&] { return fokuksessa() == lista; }, "Tab"},
        {"\"Ostetaan\" to have the focus", [&] { return fokuksessa() == osa(pää, "Command6"); },
         "Return"},
        {"the question to be the active window",
         [&] {
           auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
           return laatikko && laatikko->isActiveWindow();
         },
         "Return",
         [&] {
           auto* kysymys = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
           QObject::connect(
               kysymys, &QMessageBox::buttonClicked, kysymys,
               [&laatikot, kirjaus = kirjattuna(kysymys)](QAbstractButton* nappi) mutable {
                 kirjaus.vastaus = ilmanMerkkiä(nappi->text()).toStdString();
                 laatikot << QString::fromStdString(kirjaus.rivi());
               });
         }},
        {"the framed purchase dialog to have the focus in \"Määrä\"",
         [&] {
           return dialogi() && kehyksessä(dialogi()) && dialogi()->isActiveWindow() &&
                  fokuksessa() == dialoginOsa("määrä");
         },
         "Tab",
         [&] {
           const xcb_window_t w = tunnus(dialogi());
           dialoginPaikka = paikka(w);
           nimi = ominaisuus(w, "_NET_WM_NAME");
           vanhaNimi = ominaisuus(w, "WM_NAME");
           teot = sallitut(w);
           kuvaRuutu("tyopoyta-osto.png");
         }},
        {"\"OK\" to have the focus", [&] { return fokuksessa() == dialoginOsa("Command1"); },
         "Return"},
        {"the purchase dialog to be hidden", [&] { return dialogi() && !dialogi()->isVisible(); }},
    });
    QVERIFY2(pelaaja.odota(), qPrintable(pelaaja.odottaa()));
    QVERIFY(pelaaja.näppäimetPerillä);
    tyhjennäJono();

    VERTAA_LAATIKOT(laatikot, {"Osto: Oletko varma että haluat ostaa Vettä? → Kyllä"});
    // The dialog's client area stands where the game puts it, under an empty caption
    // that offers to close it and nothing else.
    QCOMPARE(dialoginPaikka, QPoint(92, 107));
    QVERIFY2(!nimi || nimi->isEmpty(), nimi.value_or("").constData());
    QVERIFY2(!vanhaNimi || vanhaNimi->isEmpty(), vanhaNimi.value_or("").constData());
    QVERIFY2(teot.contains("_NET_WM_ACTION_CLOSE") && !teot.contains("_NET_WM_ACTION_MINIMIZE") &&
                 !teot.contains("_NET_WM_ACTION_MAXIMIZE_VERT"),
             qPrintable(teot.join(' ')));
    // Ten units of water at 3 went into the first shop.
    QCOMPARE(osa<QLabel>(pää, "rahaa")->text(), QString("2970"));  // 3000 after the shop
    QCOMPARE(osa<QLabel>(pää, "kautavara1(0)")->text(), QString("Vettä"));
    QCOMPARE(osa<QLabel>(pää, "kautavmäär1(0)")->text(), QString("10"));

    // Shown again for the next purchase, the dialog stands where it stood, untitled.
    QVERIFY(avaaOsto(sovellus));
    ODOTA(kehyksessä(dialogi()), "the purchase dialog to be framed again");
    QCOMPARE(paikka(tunnus(dialogi())), QPoint(92, 107));
    QCOMPARE(ominaisuus(tunnus(dialogi()), "_NET_WM_NAME").value_or(""), QByteArray());
  }
};

QTEST_MAIN(Tyopoyta)
#include "test_tyopoyta.moc"
