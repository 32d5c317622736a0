#include "ui/tabcontrol.h"

#include <QKeyEvent>
#include <array>
#include <functional>
#include <utility>

#include "ui/controls.h"

namespace markka::ui {
namespace {

// Where each arrow key turns, in columns and rows from the tab that has the focus.
struct Arrow {
  Qt::Key key;
  int columns, rows;
};
constexpr std::array<Arrow, 4> arrows{{
    {Qt::Key_Left, -1, 0},
    {Qt::Key_Right, 1, 0},
    {Qt::Key_Up, 0, -1},
    {Qt::Key_Down, 0, 1},
}};

// A tab of the control. An arrow key turns the tabs; where no tab lies that way it
// does nothing, rather than move the focus on as a button would.
class TabButton : public PushButton {
 public:
  TabButton(const QString& caption, QWidget* parent, std::function<void(int, int)> step)
      : PushButton(caption, parent), step_(std::move(step)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    for (const auto& arrow : arrows)
      if (event->key() == arrow.key) return step_(arrow.columns, arrow.rows);
    PushButton::keyPressEvent(event);
  }

 private:
  std::function<void(int, int)> step_;
};

}  // namespace

TabControl::TabControl(QWidget* parent, const QString& name, QRect place,
                       const QStringList& captions, int perRow, int start)
    : QWidget(parent), perRow_(perRow) {
  setObjectName(name);
  setGeometry(place);
  const int count = static_cast<int>(captions.size());
  const int rows = (count + perRow - 1) / perRow;
  const int top = rows * rowHeight;

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  panel->setGeometry(0, top, width(), height() - top);

  for (int i = 0; i < count; ++i) {
    auto* page = new QWidget(this);
    page->setObjectName(name + QLatin1String(" page ") + captions[i]);
    page->setGeometry(0, 0, width(), height());
    page->setVisible(false);
    pages_.push_back(page);
  }
  setStyleSheet(QStringLiteral(
      "QPushButton[tab=\"true\"] { border: 1px solid palette(mid); border-bottom: none;"
      " border-top-left-radius: 4px; border-top-right-radius: 4px;"
      " background: palette(button); padding: 0px 2px; }"
      "QPushButton[tab=\"true\"]:checked { background: palette(window); font-weight: bold; }"
      "QPushButton[tab=\"true\"]:focus { text-decoration: underline; }"));
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, column = i % perRow;
    const int left = width() * column / perRow, right = width() * (column + 1) / perRow;
    auto* tab = new TabButton(captions[i], this,
                              [this, i](int across, int down) { step(i, across, down); });
    tab->setObjectName(name + QLatin1String(" tab ") + captions[i]);
    tab->setProperty("tab", true);
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::ClickFocus);  // Tab stops at the current tab alone
    tab->setAccessibleDescription(QStringLiteral("välilehti"));
    tab->setGeometry(left, row * rowHeight, right - left, rowHeight);
    tab->raise();
    // A click, a key or assistive technology's toggle checks a tab, which turns the
    // tabs to it; the current tab stays checked.
    connect(tab, &QPushButton::toggled, this, [this, i](bool checked) {
      if (checked)
        setCurrent(i);
      else if (i == current_)
        tabs_[static_cast<std::size_t>(i)]->setChecked(true);
    });
    tabs_.push_back(tab);
  }
  setCurrent(start);
}

void TabControl::setCurrent(int index) {
  if (index < 0 || index >= count() || index == current_) return;
  const int previous = std::exchange(current_, index);
  if (previous >= 0) {
    const auto old = static_cast<std::size_t>(previous);
    pages_[old]->setVisible(false);
    tabs_[old]->setChecked(false);
    tabs_[old]->setFocusPolicy(Qt::ClickFocus);
  }
  const auto now = static_cast<std::size_t>(index);
  pages_[now]->setVisible(true);
  tabs_[now]->setChecked(true);
  tabs_[now]->setFocusPolicy(Qt::StrongFocus);
}

void TabControl::step(int from, int columns, int rows) {
  const int column = from % perRow_ + columns, row = from / perRow_ + rows;
  const int to = row * perRow_ + column;
  if (column < 0 || column >= perRow_ || row < 0 || to >= count()) return;
  setCurrent(to);
  tab(to)->setFocus(Qt::TabFocusReason);
}

}  // namespace markka::ui
