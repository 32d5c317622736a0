/*
 * Builds two fixed-size picture windows whose clickable areas and buttons hand the player's
 * choices to the game. Each click or close request is wrapped in a function taking the game object
 * and given to the platform's run, so no window changes game state itself. State comes back the
 * other way in Form3 alone, where refresh copies the settings into the widgets; Form2 shows
 * nothing that changes.
 */
#include "ui/form2.h"

#include <QCloseEvent>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"

namespace markka::ui {
namespace {

// A window without border or taskbar entry whose face is a built-in picture drawn
// from its top left corner; without the picture the plain background shows.
void makeFaceWindow(QWidget* window, const QString& title, QSize size, const char* picture) {
  window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  window->setWindowTitle(title);
  window->setFixedSize(size);
  window->move(0, 0);
  // Made before the window's other children: Qt stacks later siblings on top, so labels and
  // buttons added afterwards are not hidden by the picture.
  auto* face = new QLabel(window);
  face->setObjectName(QStringLiteral("kasvot"));
  face->setPixmap(QPixmap(QString::fromLatin1(picture)));
  // The size is the same for both windows, so in Form3, 477 pixels high, the label's bottom 3 rows
  // are cut off.
  face->setGeometry(0, 0, 640, 480);
}

}  // namespace

// The handlers reach the platform through this window's reference, so the platform must outlive
// the window.
Form2::Form2(QtPlatform& platform) : platform_(platform) {
  makeFaceWindow(this, QStringLiteral("Markkahuuma"), {640, 480}, ":/kuvat/otsikko.bmp");
  new HotSpot(this, QStringLiteral("Label2"), {160, 232, 121, 161},
              QStringLiteral("Aloita uusi peli"),
              [this] { platform_.run([](Peli& p) { p.form2Label2Click(); }); });
  new HotSpot(this, QStringLiteral("Label3"), {512, 16, 89, 89}, QStringLiteral("Asetukset"),
              [this] { platform_.run([](Peli& p) { p.form2Label3Click(); }); });
  new HotSpot(this, QStringLiteral("Label4"), {424, 368, 209, 105},
              QStringLiteral("Poistu pelistä"),
              [this] { platform_.run([](Peli& p) { p.form2Label4Click(); }); });
  auto* versio = makeLabel(this, QStringLiteral("Label1"), {8, 448, 81, 25},
                           makeFont(Face::MsSansSerif, 13.5), QString::fromUtf8(versioteksti));
  setColour(versio, QPalette::WindowText, QColor(255, 255, 0));
}

void Form2::closeEvent(QCloseEvent* event) {
  event->ignore();  // the game decides: it asks whether to quit
  platform_.run([](Peli& p) { p.form2Sulje(); });
}

Form3::Form3(QtPlatform& platform) : platform_(platform) {
  makeFaceWindow(this, QStringLiteral("Asetukset"), {640, 477}, ":/kuvat/asetukset.bmp");
  new HotSpot(this, QStringLiteral("Label1"), {488, 40, 153, 113},
              QStringLiteral("Aloitusrahan määrä"),
              [this] { platform_.run([](Peli& p) { p.form3Label1Click(); }); });
  new HotSpot(this, QStringLiteral("Label2"), {248, 280, 137, 105},
              QStringLiteral("Takaisin alkuvalikkoon"),
              [this] { platform_.run([](Peli& p) { p.form3Label2Click(); }); });
  // Empty until the first refresh fills in the amount.
  alotusraha_ = makeLabel(this, QStringLiteral("alotusraha"), {504, 152, 129, 25},
                          makeFont(Face::MsSansSerif, 18), {}, Qt::AlignRight);
  setColour(alotusraha_, QPalette::WindowText, QColor(64, 64, 64));

  struct Option {
    const char* caption;
    QRect place;
  };
  // The order matters: a row's index becomes its button id, the number passed to valitseAset and
  // the slot in aset_ that refresh picks from.
  static constexpr std::array<Option, 2> options{{
      {"Kaikki. (Suosittelen)", {8, 368, 177, 24}},
      {"Vain tärkeät.", {8, 392, 185, 20}},
  }};
  for (int i = 0; i < 2; ++i) {
    const auto& option = options[static_cast<std::size_t>(i)];
    auto* button = new PictureOptionButton(QString::fromUtf8(option.caption), this);
    button->setObjectName(arrayName("aset", i));
    button->setGeometry(option.place);
    button->setFont(makeFont(Face::MsSansSerif, 12));
    button->setBackgroundRole(QPalette::Window);
    // Without the fill the window's picture would show through behind the caption.
    button->setAutoFillBackground(true);
    setColour(button, QPalette::Window, QColor(0, 128, 0));
    asetGroup_.addButton(button, i);
    aset_[static_cast<std::size_t>(i)] = button;
  }
  // idClicked reports the player's clicks only, so the setChecked in refresh does not come back to
  // the game as a new choice.
  connect(&asetGroup_, &QButtonGroup::idClicked, this,
          [this](int i) { platform_.run([i](Peli& p) { p.valitseAset(i); }); });
}

void Form3::refresh(const Peli& peli) {
  setTextIfChanged(alotusraha_, toDisplay(peli.asetukset().alotusraha));
  // True selects index 1, "Vain tärkeät."; false selects index 0. Checking one button unchecks the
  // other, because a button group is exclusive by default.
  auto* selected = aset_[peli.asetukset().vainTärkeät() ? 1 : 0];
  if (!selected->isChecked()) selected->setChecked(true);
}

void Form3::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; closing is left to the handler.
  event->ignore();
  platform_.run([](Peli& p) { p.form3Sulje(); });
}

}  // namespace markka::ui
