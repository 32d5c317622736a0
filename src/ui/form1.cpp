#include "ui/form1.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QWindow>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"

namespace markka::ui {
namespace {

constexpr FontSpec fixedsys{Face::Fixedsys, 9};
constexpr FontSpec fixedsysUnderlined{Face::Fixedsys, 9, {false, true}};
constexpr FontSpec msSansSerif8{Face::MsSansSerif, 8};

// A control with a fixed caption (or an empty one that the refresh fills).
struct Caption {
  const char* name;
  const char* text;
  FontSpec font;
  QRect place;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// The constructor finds "rahaa" and "kaupat" by these names to keep pointers for refresh; a
// renamed row would leave a null pointer there.
constexpr std::array<Caption, 4> topLabels{{
    {"Label1", "RAHAA:", {Face::PipeDream, 21.75}, {0, 8, 161, 33}},
    {"rahaa", "", {Face::PipeDream, 21.75}, {176, 8, 225, 33}, Qt::AlignRight},
    {"Label2", "KAUPPOJA:", {Face::PipeDream, 24}, {0, 40, 193, 33}},
    {"kaupat", "", {Face::PipeDream, 24}, {208, 40, 193, 33}, Qt::AlignRight},
}};

struct Menu {
  const char* title;
  void (Peli::*handler)(int);
  // Item k is index k + 1; "" is a separator, and a shorter menu ends at the first nullptr.
  std::array<const char*, 5> items;
};

// A separator uses up an index too: "Lopeta" reaches tielClick as 4, because the empty item before
// it is 3.
constexpr std::array<Menu, 2> menus{{
    {"Tiedosto", &Peli::tielClick, {"Alkuvalikko", "Siirrä rahaa", "", "Lopeta"}},
    {"Apua",
     &Peli::aputClick,
     {"Apu tiedosto", "Kuukausi", "Tunnettu kaupungeissa", "", "Tietoa ohjelmasta"}},
}};

// The selected city's lines on the tab "Kaupungit", top to bottom.
struct CityLine {
  const char* name;
  int top;
  // Points at a text member of Pelitila, so refresh can read any line as t.*field without knowing
  // which one it is.
  Tekstikenttä field;
};

constexpr std::array<CityLine, 6> cityLines{{
    {"nimi", 129, &Pelitila::nimi},
    {"sija", 153, &Pelitila::sija},
    {"tarve", 177, &Pelitila::tarve},
    {"etarve", 201, &Pelitila::etarve},
    {"maine", 225, &Pelitila::maine},
    {"ravintola", 248, &Pelitila::ravintola},
}};

struct Action {
  const char* name;
  const char* caption;
  QRect place;
  void (Peli::*handler)();
};

constexpr std::array<Action, 4> cityActions{{
    {"Command3", "Perusta kauppa tänne", {8, 312, 193, 41}, &Peli::command3Click},
    {"Command12", "Perusta ravintola tänne", {200, 312, 193, 41}, &Peli::command12Click},
    {"Command4", "Anna rahaa kaupungille", {8, 352, 193, 41}, &Peli::command4Click},
    {"Command5", "Pyydä rahaa kaupungilta", {200, 352, 193, 41}, &Peli::command5Click},
}};
constexpr std::array<void (Peli::*)(), 2> cityButtons{&Peli::command1Click, &Peli::command2Click};

constexpr std::array<Caption, 5> shopCaptions{{
    {"Label4", "Kaupungin nimi jossa kauppa on", fixedsys, {8, 48, 265, 17}},
    {"Label5", "Kuinka vanha kauppa on", fixedsys, {8, 96, 177, 17}},
    {"Label6", "Tavarat:", {Face::TimesNewRoman, 21.75}, {8, 128, 193, 33}},
    {"Label7", "Tavara:", fixedsysUnderlined, {8, 160, 185, 25}},
    {"Label8", "Määrä", fixedsysUnderlined, {272, 160, 97, 25}},
}};
// "Kauppa 4" has narrower good labels, "Kauppa 5" a narrower unit column.
constexpr std::array<int, 5> goodWidth{265, 265, 265, 257, 265};
constexpr std::array<int, 5> unitWidth{97, 97, 97, 97, 89};

// Info label heights of the building tabs, by building kind.
constexpr std::array<int, 5> infoHeight{137, 153, 161, 145, 161};
// Heights, names and rakennuslajit share one index, the building kind, so a new or moved kind has
// to change in all of them.
constexpr std::array<const char*, 5> infoNames{"kasvimaainfo", "puupajainfo", "majataloinfo",
                                               "karjafarmiinfo", "rautaseppäinfo"};

QString utf8(const char* text) { return QString::fromUtf8(text); }

// The goods list was drawn for rows 15 pixels apart, so that all 19 rows fit its
// height. The fixed-width face's 16-pixel cell leaves its bottom row blank, so a
// row aligned to its top shows every letter whole.
class GoodsRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // 19 rows of 15 take 285 pixels of the list's 289; rows of 16 would need 304 and not fit.
  static constexpr int height = 15;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base call fills the option from the index, alignment included, so the override has to
    // follow it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
  }
};

}  // namespace

Form1::Form1(QtPlatform& platform) : platform_(platform) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Markkahuuma"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(defaultFont());
  buildMenus();

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(clientSize);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  for (const auto& c : topLabels)
    makeLabel(client, utf8(c.name), c.place, makeFont(c.font), utf8(c.text), c.alignment);
  rahaa_ = client->findChild<QLabel*>(QStringLiteral("rahaa"));
  kaupat_ = client->findChild<QLabel*>(QStringLiteral("kaupat"));
  button(client, QStringLiteral("Command8"), {408, 8, 233, 65}, makeFont(Face::MsSansSerif, 18),
         QStringLiteral("Seuraava kuukausi"), [](Peli& p) { p.command8Click(); });

  tapah_ = new QPlainTextEdit(client);
  tapah_->setObjectName(QStringLiteral("tapah"));
  tapah_->setGeometry(408, 80, 233, 401);
  tapah_->setFont(makeFont(Face::Fixedsys, 9, {true}));
  tapah_->setReadOnly(true);
  // Selectable by the mouse alone, the log has no cursor for the keys to move: the
  // arrows, Page Up and Down, Home and End scroll it. Tab reaches it and goes on from it.
  tapah_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  tapah_->setFocusPolicy(Qt::StrongFocus);
  // With no cursor to show, the frame shows the focus: two pixels of the highlight
  // colour, one at the right, where a line of 27 characters leaves no room. Without the
  // focus it is the style's grey line, one pixel in, so that the text stays put.
  tapah_->setStyleSheet(QStringLiteral(
      "QPlainTextEdit { border: 1px solid palette(mid); margin: 1px 0px 1px 1px; }"
      "QPlainTextEdit:focus { border: 2px solid palette(highlight); border-right-width: 1px;"
      " margin: 0px; }"));
  tapah_->setUndoRedoEnabled(false);  // the log only grows; no history to keep
  tapah_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  tapah_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  tapah_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text runs from frame to scroll bar, so that a line holds 27 characters.
  tapah_->document()->setDocumentMargin(0);

  sstab1_ = new TabControl(client, QStringLiteral("SSTab1"), {0, 80, 401, 401},
                           {QStringLiteral("Kaupungit"), QStringLiteral("Maamme"),
                            QStringLiteral("Tavarat"), QStringLiteral("Rakennukset")},
                           4, 0);
  buildCities(sstab1_->page(0));
  buildMap(sstab1_->page(1));
  buildGoods(sstab1_->page(2));

  QStringList inner;
  for (int i = 1; i <= 5; ++i) inner << QStringLiteral("Kauppa %1").arg(i);
  for (const auto& laji : rakennuslajit) inner << toDisplay(laji.välilehti);
  sstab2_ = new TabControl(sstab1_->page(3), QStringLiteral("SSTab2"), {8, 32, 385, 361}, inner, 5,
                           5 + MAJATALO);
  for (int i = 0; i < 5; ++i) buildShop(sstab2_->page(i), i);
  for (int i = 0; i < 5; ++i) buildBuilding(sstab2_->page(5 + i), i);

  // The corner at the screen's corner is the frame's, so that under a window manager
  // the caption and its buttons stay on the screen; without a frame it is the window's.
  // The size is settled first: a later resize would make Qt place the client instead.
  layout()->activate();
  create();
  windowHandle()->setFramePosition({0, 0});
}

// Wraps a handler that takes the game in a click action without arguments. The lambda keeps its
// own copy of the handler, and the button stands inside this window, so the captured this stays
// valid while the button can be clicked.
QPushButton* Form1::button(QWidget* parent, const QString& name, QRect place, const QFont& f,
                           const QString& caption, std::function<void(Peli&)> handler) {
  return makeButton(parent, name, place, f, caption,
                    [this, handler = std::move(handler)] { platform_.run(handler); });
}

void Form1::buildMenus() {
  for (const auto& m : menus) {
    QMenu* menu = menuBar()->addMenu(utf8(m.title));
    // Stops at the first nullptr, which fills the unused places of a shorter menu, or after all
    // five items. "Tiedosto" stops at k = 4.
    for (std::size_t k = 0; k < m.items.size() && m.items[k]; ++k) {
      const char* item = m.items[k];
      if (!*item) {
        menu->addSeparator();
        continue;
      }
      auto handler = m.handler;
      const int index = static_cast<int>(k) + 1;
      connect(menu->addAction(utf8(item)), &QAction::triggered, this, [this, handler, index] {
        platform_.run([handler, index](Peli& p) { (p.*handler)(index); });
      });
    }
  }
}

void Form1::buildCities(QWidget* page) {
  auto* frame = makeFrame(page, QStringLiteral("Frame1"), {8, 33, 385, 89},
                          QStringLiteral("Valitse kaupunki"));
  for (int k = 0; k < 2; ++k) {
    auto handler = cityButtons[static_cast<std::size_t>(k)];
    button(frame, QStringLiteral("Command%1").arg(k + 1), {8, 16 + 32 * k, 369, 33},
           makeFont(Face::MsSansSerif, 12),
           toDisplay(kaupunkitiedot[static_cast<std::size_t>(k)].nimi),
           [handler](Peli& p) { (p.*handler)(); });
  }
  for (std::size_t i = 0; i < cityLines.size(); ++i) {
    const auto& line = cityLines[i];
    cityLines_[i] = makeLabel(page, utf8(line.name), {8, line.top, 385, 25}, makeFont(fixedsys));
  }
  for (const auto& a : cityActions) {
    auto handler = a.handler;
    button(page, utf8(a.name), a.place, defaultFont(), utf8(a.caption),
           [handler](Peli& p) { (p.*handler)(); });
  }
}

void Form1::buildMap(QWidget* page) {
  auto* heading =
      makeLabel(page, QStringLiteral("Label3"), {8, 32, 385, 65},
                makeFont(Face::TempusSansItc, 32.25, {true}), QStringLiteral("Kartta maastamme:"));
  // A label does not paint its background by default; without this the grey set next would not
  // show.
  heading->setAutoFillBackground(true);
  setColour(heading, QPalette::Window, QColor(192, 192, 192));

  auto* map = new QLabel(page);
  map->setObjectName(QStringLiteral("Image2"));
  map->setGeometry(8, 96, 385, 297);
  map->setScaledContents(true);
  map->setPixmap(QPixmap(QStringLiteral(":/kuvat/kartta.jpg")));
  map->setAccessibleName(QStringLiteral("Kartta"));
}

void Form1::buildGoods(QWidget* page) {
  list1_ = new QListWidget(page);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(8, 33, 385, 289);
  list1_->setFont(makeFont(fixedsys));
  list1_->setSelectionMode(QAbstractItemView::SingleSelection);
  list1_->setSortingEnabled(false);  // rows stand at fixed indexes
  // The view does not take ownership of a delegate; with the list as parent it is deleted along
  // with it.
  list1_->setItemDelegate(new GoodsRows(list1_));
  // The game holds the row the list shows selected. A Ctrl+click or a click below the
  // rows takes the selection away without moving the current row, so the selection
  // is what counts.
  connect(list1_, &QListWidget::itemSelectionChanged, this,
          [this] { platform_.run([row = selectedRow()](Peli& p) { p.list1Valitse(row); }); });
  const QFont buttons = makeFont(Face::MsSansSerif, 13.5);
  button(page, QStringLiteral("Command6"), {8, 345, 193, 49}, buttons, QStringLiteral("Ostetaan"),
         [](Peli& p) { p.command6Click(); });
  button(page, QStringLiteral("Command7"), {200, 345, 193, 49}, buttons,
         QStringLiteral("Myydään takas"), [](Peli& p) { p.command7Click(); });
}

// Builds the page of shop paikka, 0 to 4. Label names carry both numbers, the slot from 1 and the
// shop from 0: slot index 2 of shop 3 gives "kautavara3(3)" at top 184 + 48 = 232. The labels that
// change are kept in shops_ for refresh, while the captions need no pointer.
void Form1::buildShop(QWidget* page, int paikka) {
  const auto i = static_cast<std::size_t>(paikka);
  for (const auto& c : shopCaptions) {
    QRect place = c.place;
    // Only the "Määrä" heading follows the unit column, so that its width matches the unit labels
    // below it in each shop.
    if (QLatin1String(c.name) == QLatin1String("Label8")) place.setWidth(unitWidth[i]);
    makeLabel(page, arrayName(c.name, paikka), place, makeFont(c.font), utf8(c.text));
  }
  Shop& shop = shops_[i];
  shop.kaukaunim =
      makeLabel(page, arrayName("kaukaunim", paikka), {32, 64, 337, 25}, makeFont(fixedsys));
  shop.kauvanha =
      makeLabel(page, arrayName("kauvanha", paikka), {32, 112, 337, 25}, makeFont(fixedsys));
  for (int n = 0; n < 5; ++n) {
    const int top = 184 + 24 * n;
    const auto slot = static_cast<std::size_t>(n);
    const std::string suffix = std::to_string(n + 1);
    shop.kautavara[slot] = makeLabel(page, arrayName(("kautavara" + suffix).c_str(), paikka),
                                     {8, top, goodWidth[i], 25}, makeFont(fixedsys));
    shop.kautavmäär[slot] = makeLabel(page, arrayName(("kautavmäär" + suffix).c_str(), paikka),
                                      {272, top, unitWidth[i], 25}, makeFont(fixedsys));
  }
  button(page, arrayName("lopkau", paikka), {8, 304, 361, 49}, makeFont(Face::TimesNewRoman, 24),
         QStringLiteral("Lopeta kauppa"), [paikka](Peli& p) { p.lopkauClick(paikka); });
}

void Form1::buildBuilding(QWidget* page, int laji) {
  const auto i = static_cast<std::size_t>(laji);
  Building& b = buildings_[i];
  b.info = makeLabel(page, utf8(infoNames[i]), {8, 56, 217, infoHeight[i]}, makeFont(msSansSerif8));
  b.info->setWordWrap(true);

  // The picture number is separate from the building kind: images_ is indexed by kuva, buildings_
  // by laji. picture() turns down 0, so a kuva must be at least 1 to be found again.
  const int k = rakennuslajit[i].kuva;
  auto* image = new QLabel(page);
  image->setObjectName(arrayName("Image1", k));
  image->setFrameStyle(QFrame::Box | QFrame::Plain);
  image->setLineWidth(1);
  image->setGeometry(QRect({8, 240}, emptyPicture));
  image->setAccessibleName(toDisplay(rakennuslajit[i].välilehti));
  images_[static_cast<std::size_t>(k)] = image;

  auto* frame = makeFrame(page, arrayName("Frame2", laji), {232, 48, 137, 305}, {});
  b.perusta =
      button(frame, arrayName("Command9", laji), {8, 16, 121, 41}, defaultFont(),
             QStringLiteral("Perusta rakennus"), [laji](Peli& p) { p.command9Click(laji); });
  b.kehitä = button(frame, arrayName("Command10", laji), {8, 64, 121, 41}, defaultFont(),
                    QStringLiteral("Kehitä rakennus"), [laji](Peli& p) { p.command10Click(laji); });
  b.lopeta = button(frame, arrayName("Command11", laji), {8, 256, 121, 41}, defaultFont(),
                    QStringLiteral("Lopeta ylläpito"), [laji](Peli& p) { p.command11Click(laji); });
}

// Gives null for 0, negatives and numbers at or past the end of images_, so a caller must test the
// result before use.
QLabel* Form1::picture(int index) const {
  return index >= 1 && index < static_cast<int>(images_.size())
             ? images_[static_cast<std::size_t>(index)]
             : nullptr;
}

// Copies the state into the controls and does nothing before a game exists. Texts are compared
// label by label, so a call after a small change redraws little.
void Form1::refresh(const Peli& peli) {
  if (!peli.tila()) return;
  const Pelitila& t = *peli.tila();
  setTextIfChanged(rahaa_, toDisplay(t.rahaa));
  setTextIfChanged(kaupat_, toDisplay(t.kaupat));
  for (std::size_t i = 0; i < cityLines.size(); ++i)
    setTextIfChanged(cityLines_[i], toDisplay(t.*cityLines[i].field));
  // shops_ sets the count, so kauppapaikat must hold at least as many places; the inner loop
  // counts the slots of the state, which must not exceed the five labels of a shop.
  for (std::size_t i = 0; i < shops_.size(); ++i) {
    const Kauppapaikka& paikka = t.kauppapaikat[i];
    setTextIfChanged(shops_[i].kaukaunim, toDisplay(paikka.kaukaunim));
    setTextIfChanged(shops_[i].kauvanha, toDisplay(paikka.kauvanha));
    for (std::size_t n = 0; n < paikka.tavarat.size(); ++n) {
      setTextIfChanged(shops_[i].kautavara[n], toDisplay(paikka.tavarat[n].kautavara));
      setTextIfChanged(shops_[i].kautavmäär[n], toDisplay(paikka.tavarat[n].kautavmäär));
    }
  }
  for (std::size_t i = 0; i < buildings_.size(); ++i) {
    setTextIfChanged(buildings_[i].info, toDisplay(peli.rakennusinfo()[i]));
    buildings_[i].perusta->setEnabled(peli.napit()[i].perusta);
    buildings_[i].kehitä->setEnabled(peli.napit()[i].kehitä);
    buildings_[i].lopeta->setEnabled(peli.napit()[i].lopeta);
  }
  refreshGoodsList(t.List1);
  refreshLog(t.tapah);
}

// Rows are rebuilt only when the list's change mark differs from the one last shown. The selection
// is checked after that, because clear() also drops the selection and it has to be set again.
void Form1::refreshGoodsList(const Tavaralista& lista) {
  QSignalBlocker quiet(list1_);  // only the player's selections reach the game
  if (listChanges_ != lista.muutokset) {
    listChanges_ = lista.muutokset;
    list1_->clear();
    for (const auto& rivi : lista.rivit) list1_->addItem(toDisplay(rivi));
  }
  // A negative valittu stands for no selection, which selectedRow() reports as -1. Such a row has
  // no item to select, so the old selection is cleared as well.
  if (selectedRow() != lista.valittu) {
    list1_->setCurrentRow(lista.valittu);
    if (lista.valittu < 0) list1_->clearSelection();
  }
}

int Form1::selectedRow() const {
  const auto selected = list1_->selectedItems();
  return selected.isEmpty() ? -1 : list1_->row(selected.first());
}

// New entries go in at the top, the newest first; the older text stays untouched,
// so a long game's log costs no more to extend than a short one's.
void Form1::refreshLog(const Tapahtumaloki& loki) {
  const auto& merkinnät = loki.merkinnät();
  if (logEntries_ == merkinnät.size()) return;
  QTextCursor cursor(tapah_->document());
  // One edit block makes Qt lay out the text once for all new entries instead of once for each.
  cursor.beginEditBlock();
  // logEntries_ counts the entries already in the document. With 3 shown and 5 stored, the entries
  // at index 3 and then 4 go in at the start, which leaves index 4, the newest, on top.
  for (; logEntries_ < merkinnät.size(); ++logEntries_) {
    // insertText leaves the cursor behind the new text, so it returns to the start for each entry.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(toDisplay(merkinnät[logEntries_]));
  }
  cursor.endEditBlock();
  tapah_->verticalScrollBar()->setValue(0);
}

// An accepted close event would hide the window before the game has answered, so it is refused
// every time and only the request is passed on.
void Form1::closeEvent(QCloseEvent* event) {
  event->ignore();  // the game asks whether to end the program
  platform_.run([](Peli& p) { p.form1Sulje(); });
}

}  // namespace markka::ui
