#pragma once
// The title window and the options window: borderless pictures at the top left
// corner of the screen with transparent hot spots over the drawn captions.
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <array>

namespace markka {
class Peli;
}

namespace markka::ui {

class QtPlatform;

class Form2 : public QWidget {
 public:
  explicit Form2(QtPlatform& platform);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QtPlatform& platform_;
};

class Form3 : public QWidget {
 public:
  explicit Form3(QtPlatform& platform);
  void refresh(const Peli& peli);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QtPlatform& platform_;
  QLabel* alotusraha_;
  std::array<QRadioButton*, 2> aset_{};
  QButtonGroup asetGroup_;
};

}  // namespace markka::ui
