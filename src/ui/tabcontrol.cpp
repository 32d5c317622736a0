/*
 * Shows one page at a time under rows of tab buttons. The constructor builds a raised panel, one
 * hidden page per caption and then the tabs, whose group ids equal the page indexes. Both a tab
 * click and the initial selection go through setCurrent, which keeps the visible page, the checked
 * tab and current_ in step.
 */
#include "ui/tabcontrol.h"

#include "ui/controls.h"

namespace markka::ui {

TabControl::TabControl(QWidget* parent, const QString& name, QRect place,
                       const QStringList& captions, int perRow, int start)
    : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  const int count = static_cast<int>(captions.size());
  // Rounds up, so a part-filled row still counts: 5 captions at 3 per row give (5 + 2) / 3 = 2
  // rows. perRow must not be zero.
  const int rows = (count + perRow - 1) / perRow;
  const int top = rows * rowHeight;

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  panel->setGeometry(0, top, width(), height() - top);

  for (int i = 0; i < count; ++i) {
    auto* page = new QWidget(this);
    page->setObjectName(name + QLatin1String(" page ") + captions[i]);
    // Pages cover the whole control, tab rows included, so their children are placed relative to
    // the control's corner; the tabs must therefore lie above them.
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
  group_.setExclusive(true);
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, column = i % perRow;
    // Neighbouring tabs share an edge computed by the same formula, so rounding leaves no gaps:
    // width 100 with 3 per row gives edges 0, 33, 66 and 100.
    const int left = width() * column / perRow, right = width() * (column + 1) / perRow;
    auto* tab = new PushButton(captions[i], this);
    tab->setObjectName(name + QLatin1String(" tab ") + captions[i]);
    tab->setProperty("tab", true);
    tab->setCheckable(true);
    tab->setAccessibleDescription(QStringLiteral("välilehti"));
    tab->setGeometry(left, row * rowHeight, right - left, rowHeight);
    tab->raise();
    group_.addButton(tab, i);
    tabs_.push_back(tab);
  }
  connect(&group_, &QButtonGroup::idClicked, this, [this](int id) { setCurrent(id); });
  setCurrent(start);
}

void TabControl::setCurrent(int index) {
  // An index out of range changes nothing.
  if (index < 0 || index >= count() || index == current_) return;
  if (current_ >= 0) pages_[static_cast<std::size_t>(current_)]->setVisible(false);
  current_ = index;
  pages_[static_cast<std::size_t>(index)]->setVisible(true);
  // Needed when the change does not come from a click; setChecked emits no idClicked, so this does
  // not call itself again.
  tabs_[static_cast<std::size_t>(index)]->setChecked(true);
}

}  // namespace markka::ui
