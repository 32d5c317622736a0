#include "ui/form4.h"

#include <QCloseEvent>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"

namespace markka::ui {
namespace {

QLineEdit* makeField(QWidget* frame, const QString& name) {
  auto* field = new QLineEdit(frame);
  field->setObjectName(name);
  field->setGeometry(8, 16, 97, 19);
  field->setAlignment(Qt::AlignRight);
  field->setTextMargins(0, 0, 0, 0);
  return field;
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

  makeButton(this, QStringLiteral("Command1"), {8, 240, 241, 41}, defaultFont(),
             QStringLiteral("OK"),
             [this] { platform_.run([](Peli& p) { p.form4Command1Click(); }); });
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

void Form4::closeEvent(QCloseEvent* event) {
  event->ignore();  // the game drops the purchase; the shell then deletes this window
  platform_.run([](Peli& p) { p.form4Sulje(); });
}

}  // namespace markka::ui
