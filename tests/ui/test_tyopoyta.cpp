// The game on a desktop: the real windows on an X server under a real window manager,
// which frames and names them, and real key presses and clicks from the X server.
// tyopoyta.sh starts the server (Xvfb) and the window manager (openbox) around it.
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
  }
  bool valmis() const { return seuraava_ == askeleet_.size(); }
  QString odottaa() const {
    return valmis() ? QString() : QString("waiting for ") + askeleet_[seuraava_].odotus;
  }
  bool näppäimetPerillä = true;

 private:
  void katso() {
    if (valmis() || !askeleet_[seuraava_].näkyy()) return;
    const Askel& askel = askeleet_[seuraava_++];
    if (askel.nähdessä) askel.nähdessä();
    if (askel.näppäin) näppäimetPerillä = näppäin(askel.näppäin) && näppäimetPerillä;
  }

  std::vector<Askel> askeleet_;
  std::size_t seuraava_ = 0;
  QTimer kello_;
};

QWidget* fokuksessa() { return QApplication::focusWidget(); }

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
    QTRY_VERIFY(näkyvissä(otsikko) && otsikko->isActiveWindow());
    QCOMPARE(paikka(tunnus(otsikko)), QPoint(0, 0));
    // The title takes the keys: Tab goes from hot spot to hot spot, which shows it.
    QWidget* ennen = fokuksessa();
    QVERIFY(näppäin("Tab"));
    QTRY_VERIFY(fokuksessa() != ennen && dynamic_cast<HotSpot*>(fokuksessa()) &&
                fokuksessa()->window() == otsikko);
    kuvaRuutu("tyopoyta-otsikko.png");
    QVERIFY(klikkaus({200, 300}));  // on the title's start spot
    QTRY_VERIFY(sovellus.platform.form1() && kehyksessä(sovellus.platform.form1()));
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
    QVERIFY(QTest::qWaitForWindowExposed(pää));
    kuvaRuutu("tyopoyta-paaikkuna.png");

    // Back to the title and a second start: the window comes back to the same corner.
    Laatikkopelaaja pelaaja;
    pelaaja.paina("Kyllä");
    sovellus.platform.run([](Peli& p) { p.tielClick(1); });
    VERTAA_LAATIKOT(pelaaja.otaRivit(), {"Pois?: Haluatko varmasti mennä alkuvalikkoon? "
                                         "Silloin tämä peli loppuisi. → Kyllä"});
    QTRY_VERIFY(!näkyvissä(pää) && näkyvissä(otsikko) && otsikko->isActiveWindow());
    QCOMPARE(paikka(tunnus(otsikko)), QPoint(0, 0));
    QVERIFY(klikkaus({200, 300}));
    QTRY_VERIFY(kehyksessä(pää));
    QTRY_COMPARE(kehys(pää).kulma, QPoint(0, 0));
  }

  void purchaseByTabAndReturn() {
    Application sovellus;
    sovellus.start();
    sovellus.platform.run([](Peli& p) { p.form2Label2Click(); });
    Form1* pää = sovellus.platform.form1();
    // Qt knows where the window manager put the window, so a point maps to the screen.
    QTRY_VERIFY(kehyksessä(pää) && pää->isActiveWindow() &&
                pää->geometry().topLeft() == paikka(tunnus(pää)));
    perustaKauppa(pää);
    pää->sstab1()->setCurrent(2);
    auto* lista = osa<QListWidget>(pää, "List1");
    // The good is picked with the mouse; the purchase itself takes only Tab and Return.
    QVERIFY(
        klikkaus(lista->viewport()->mapToGlobal(lista->visualItemRect(lista->item(2)).center())));
    QTRY_VERIFY(lista->hasFocus() && lista->currentRow() == 2);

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
    QVERIFY2(QTest::qWaitFor([&] { return pelaaja.valmis(); }, 15000),
             qPrintable(pelaaja.odottaa()));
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
    QTRY_VERIFY(kehyksessä(dialogi()));
    QCOMPARE(paikka(tunnus(dialogi())), QPoint(92, 107));
    QCOMPARE(ominaisuus(tunnus(dialogi()), "_NET_WM_NAME").value_or(""), QByteArray());
  }
};

QTEST_MAIN(Tyopoyta)
#include "test_tyopoyta.moc"
