#pragma once
// Small builders for the windows' controls: every control is the plain Qt widget
// of its kind, placed at the given pixels and named as in the game, so that tests
// and assistive technology find it by name and caption.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <functional>
#include <string_view>

namespace markka::ui {

// The game's UTF-8 text as Qt shows it; CR LF and a lone CR become line breaks.
QString toDisplay(std::string_view text);

// "Command9(2)": the name of a member of a control array.
QString arrayName(const char* name, int index);

// A label that shows its text as plain text, top-aligned as the game lays it out.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect place, const QFont& font,
                  const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
QPushButton* makeButton(QWidget* parent, const QString& name, QRect place, const QFont& font,
                        const QString& caption, std::function<void()> click);
QGroupBox* makeFrame(QWidget* parent, const QString& name, QRect place, const QString& caption);

// One colour of a control's palette, e.g. a label's text or a background.
void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour);

// Sets the text only when it differs, so that an unchanged control is not redrawn.
void setTextIfChanged(QLabel* label, const QString& text);

// A transparent rectangle over a caption drawn in a window's picture; a click
// (press and release inside it) or Space/Enter while it has the focus runs the action.
// While it has the focus it shows a dotted frame, so a keyboard player sees the choice.
class HotSpot : public QLabel {
 public:
  HotSpot(QWidget* parent, const QString& name, QRect place, const QString& accessibleName,
          std::function<void()> click);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> click_;
  bool pressed_ = false;
};

// A push button that Return and Enter press while it has the focus, as Space does,
// wherever it stands (a button outside a dialog takes no Return of its own).
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Lets a line edit take a pasted or typed text whole: Qt's default limit of
// 32,767 characters would cut a long number into another number.
void takeWholeText(QLineEdit* edit);

// An option button that a click anywhere in its box selects, as the player expects
// from its whole width, not only on its circle and caption.
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

// An option button on a window's picture. The style's faint focus mark is lost on its
// colours, so while it has the focus it shows the hot spots' dotted frame instead.
class PictureOptionButton : public OptionButton {
 public:
  using OptionButton::OptionButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace markka::ui
