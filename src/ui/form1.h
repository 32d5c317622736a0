#pragma once
// The main window: wallet and shop count, the month button, the event log and the
// two tabbed controls with the cities, the map, the goods list, the shops and the
// buildings, laid out in the game's pixels below a menu bar of two menus.
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <array>
#include <optional>

#include "game/peli.h"
#include "ui/tabcontrol.h"

namespace markka::ui {

class QtPlatform;

class Form1 : public QMainWindow {
 public:
  static constexpr QSize clientSize{649, 483};
  static constexpr QSize emptyPicture{217, 113};

  explicit Form1(QtPlatform& platform);

  void refresh(const Peli& peli);
  // The building picture control `Image1(index)`, index 1..5.
  QLabel* picture(int index) const;
  TabControl* sstab1() const { return sstab1_; }
  TabControl* sstab2() const { return sstab2_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Shop {
    QLabel* kaukaunim;
    QLabel* kauvanha;
    std::array<QLabel*, 5> kautavara;
    std::array<QLabel*, 5> kautavmäär;
  };
  struct Building {
    QLabel* info;
    QPushButton* perusta;
    QPushButton* kehitä;
    QPushButton* lopeta;
  };

  void buildMenus();
  void buildCities(QWidget* page);
  void buildMap(QWidget* page);
  void buildGoods(QWidget* page);
  void buildShop(QWidget* page, int paikka);
  void buildBuilding(QWidget* page, int laji);
  QPushButton* button(QWidget* parent, const QString& name, QRect place, const QFont& font,
                      const QString& caption, std::function<void(Peli&)> handler);
  void refreshGoodsList(const Tavaralista& lista);
  int selectedRow() const;  // the goods list's selected row, -1 for none
  void refreshLog(const Tapahtumaloki& loki);

  QtPlatform& platform_;
  QLabel* rahaa_ = nullptr;
  QLabel* kaupat_ = nullptr;
  std::array<QLabel*, 6> cityLines_{};
  TabControl* sstab1_ = nullptr;
  TabControl* sstab2_ = nullptr;
  QListWidget* list1_ = nullptr;
  QPlainTextEdit* tapah_ = nullptr;
  std::array<Shop, 5> shops_{};
  std::array<Building, 5> buildings_{};
  std::array<QLabel*, 6> images_{};      // by Image1 index; 0 is never used
  std::optional<unsigned> listChanges_;  // the goods list's rebuild count last drawn
  std::size_t logEntries_ = 0;           // log entries already shown
};

}  // namespace markka::ui
