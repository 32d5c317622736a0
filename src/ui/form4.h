#pragma once
// The purchase dialog: a small tool window that does not block the main window.
// It shows the game's purchase fields and hands the player's edits to the game.
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "game/peli.h"

namespace markka::ui {

class QtPlatform;

class Form4 : public QWidget {
 public:
  static constexpr QRect clientPlace{92, 107, 257, 289};

  Form4(QtPlatform& platform, QWidget* owner);
  void refresh(const Ostoikkuna& fields);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QtPlatform& platform_;
  std::array<QRadioButton*, 5> kauppat_{};
  QButtonGroup kauppatGroup_;
  QLineEdit* määrä_;
  QLineEdit* lasku_;
};

}  // namespace markka::ui
