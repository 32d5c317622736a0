#pragma once
// A tabbed control laid out as the game's windows need it: rows of tabs 20 pixels
// high along the top edge, and pages on which a control is placed relative to the
// control's own top left corner, the tab rows included. The tabs are checkable
// buttons with their captions as text, so each is read out by its caption.
//
// The keyboard meets them as desktop tabs: the current tab is the control's one Tab
// stop, and the arrow keys turn to the neighbouring tab, Left and Right within its
// row, Up and Down to the same column of the other row.
#include <QFrame>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace markka::ui {

class TabControl : public QWidget {
 public:
  static constexpr int rowHeight = 20;

  // The captions in order, `perRow` tabs in each row; `start` is the first current tab.
  TabControl(QWidget* parent, const QString& name, QRect place, const QStringList& captions,
             int perRow, int start);

  QWidget* page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
  QPushButton* tab(int index) const { return tabs_[static_cast<std::size_t>(index)]; }
  int count() const { return static_cast<int>(pages_.size()); }
  int current() const { return current_; }
  void setCurrent(int index);

 private:
  // Turns to the tab `columns` and `rows` away from the tab `from`, if there is one,
  // and gives it the focus.
  void step(int from, int columns, int rows);

  std::vector<QWidget*> pages_;
  std::vector<QPushButton*> tabs_;
  int perRow_;
  int current_ = -1;
};

}  // namespace markka::ui
