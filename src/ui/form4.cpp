#include "ui/form4.h"

#include <QCloseEvent>
#include <array>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"
#include "ui/x11.h"

namespace markka::ui {
namespace {

QLineEdit* makeField(QWidget* frame, const QString& name) {
  auto* field = new QLineEdit(frame);
  field->setObjectName(name);
  field->setGeometry(8, 16, 97, 19);
  field->setAlignment(Qt::AlignRight);
  field->setTextMargins(0, 0, 0, 0);
  takeWholeText(field);
  return field;
}

// What Qt cannot tell an X window manager about the dialog. Its title is empty, but
// Qt would name it after the program ("markkahuuma"). Its caption holds only a close
// box, but managers such as openbox give a utility window minimise and maximise
// buttons whatever its hints say; a toolbar's caption has the close box alone, and a
// manager that knows no toolbar takes the next type, utility, as Qt has it.
void describeToX11(QWidget* window) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;  // other platforms show the window as Qt has it
  auto atom = [connection](const char* name) { return x11Atom(connection, name); };
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_NAME"),
                      atom("UTF8_STRING"), 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  const std::array<xcb_atom_t, 2> types{atom("_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                        atom("_NET_WM_WINDOW_TYPE_UTILITY")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, types.size(), types.data());
  xcb_flush(connection);
}

}  // namespace

Form4::Form4(QtPlatform& platform, QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QString());
  setFont(defaultFont());
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  // Disabled captions in a darker grey, so that they still read on this background.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  setPalette(grey);
  setFixedSize(clientPlace.size());
  setGeometry(clientPlace);

  makeLabel(this, QStringLiteral("Label1"), {8, 0, 225, 33},
            makeFont(Face::TimesNewRoman, 21.75, {true}), QStringLiteral("Tavaran osto:"));

  auto* frame1 = makeFrame(this, QStringLiteral("Frame1"), {8, 32, 241, 153},
                           QStringLiteral("Ostetaan kauppaan:"));
  for (int j = 0; j < 5; ++j) {
    auto* option = new OptionButton(QStringLiteral("Kauppaan %1").arg(j + 1), frame1);
    option->setObjectName(arrayName("kauppat", j));
    option->setGeometry(8, 24 + 24 * j, 225, 25);
    kauppatGroup_.addButton(option, j);
    kauppat_[static_cast<std::size_t>(j)] = option;
  }
  connect(&kauppatGroup_, &QButtonGroup::idClicked, this,
          [this](int j) { platform_.run([j](Peli& p) { p.kauppatValitse(j); }); });

  määrä_ = makeField(
      makeFrame(this, QStringLiteral("Frame2"), {8, 192, 113, 41}, QStringLiteral("Määrä:")),
      QStringLiteral("määrä"));
  connect(määrä_, &QLineEdit::textEdited, this, [this](const QString& text) {
    platform_.run([teksti = text.toStdString()](Peli& p) { p.määräChange(teksti); });
  });
  lasku_ = makeField(
      makeFrame(this, QStringLiteral("Frame3"), {136, 192, 113, 41}, QStringLiteral("Lasku:")),
      QStringLiteral("lasku"));
  lasku_->setReadOnly(true);
  lasku_->setFocusPolicy(Qt::ClickFocus);  // Tab passes the bill: the player cannot change it

  auto* ok = makeButton(this, QStringLiteral("Command1"), {8, 240, 241, 41}, defaultFont(),
                        QStringLiteral("OK"),
                        [this] { platform_.run([](Peli& p) { p.form4Command1Click(); }); });
  connect(määrä_, &QLineEdit::returnPressed, ok, &QPushButton::click);
}

void Form4::refresh(const Ostoikkuna& fields) {
  const QString määrä = toDisplay(fields.määrä);
  if (määrä_->text() != määrä) määrä_->setText(määrä);  // an unchanged text keeps the cursor
  const QString lasku = toDisplay(fields.lasku);
  if (lasku_->text() != lasku) lasku_->setText(lasku);
  for (std::size_t j = 0; j < kauppat_.size(); ++j) {
    // A disabled option may stay selected: the group keeps it checked.
    kauppat_[j]->setEnabled(fields.käytössä[j]);
    if (static_cast<int>(j) == fields.kauppat && !kauppat_[j]->isChecked())
      kauppat_[j]->setChecked(true);
  }
}

// Each time the dialog appears the player can type the quantity at once.
void Form4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  describeToX11(this);  // before the window manager takes the window
  // Only when the game shows it: restored after a minimised main window, the dialog
  // keeps a half-typed quantity as it was.
  if (event->spontaneous()) return;
  määrä_->setFocus();
  määrä_->selectAll();
}

void Form4::closeEvent(QCloseEvent* event) {
  event->ignore();  // the game drops the purchase; the shell then deletes this window
  platform_.run([](Peli& p) { p.form4Sulje(); });
}

}  // namespace markka::ui
