/*
 * Turns game text into Qt text, builds the windows' labels, buttons and frames as children of a
 * given parent, and handles keys, clicks and focus marks where plain Qt behaviour does not suit.
 * Buttons and hot spots carry their action as a stored function, so whatever it captures must
 * outlive the control. Hot spots and picture options paint themselves first and then share one
 * dotted frame, drawn only while they have the focus.
 */
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <limits>

namespace markka::ui {
namespace {

// Black dots on a white line read on every colour of the pictures; drawn inside `area`.
void drawFocusFrame(QPainter& painter, QRect area) {
  // A two-pixel pen straddles its line, so the inset of one keeps the stroke inside: a width of
  // 100 puts the lines at 1 and 99, covering 0 to 2 and 98 to 100.
  const QRectF frame = QRectF(area).adjusted(1, 1, -1, -1);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
  painter.drawRect(frame);
}

}  // namespace

QString toDisplay(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The pair goes first: with lone CRs replaced before it, "a\r\nb" would show two line breaks
  // instead of one.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString arrayName(const char* name, int index) {
  return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect place, const QFont& font,
                  const QString& text, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setText(text);
  return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, QRect place, const QFont& font,
                        const QString& caption, std::function<void()> click) {
  auto* button = new PushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setFont(font);
  // In a dialog, an auto-default button could be pressed by Return typed in another field; here
  // Return works only through the focused button's own key handler.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [click = std::move(click)] { click(); });
  return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, QRect place, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  return frame;
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
    return QPushButton::keyPressEvent(event);
  // Repeats are swallowed here, not passed on to the parent.
  if (!event->isAutoRepeat()) click();  // a held key presses once, as Space does
}

void takeWholeText(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void setTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

HotSpot::HotSpot(QWidget* parent, const QString& name, QRect place, const QString& accessibleName,
                 std::function<void()> click)
    : QLabel(parent), click_(std::move(click)) {
  setObjectName(name);
  setGeometry(place);
  setAccessibleName(accessibleName);
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

// Pressing another button while the left one is held clears the flag and so cancels the click.
void HotSpot::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
  bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  // Cleared before the action runs, so no member is touched after it.
  pressed_ = false;
  if (click) click_();
}

void HotSpot::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click_();
      break;
    default:
      QLabel::keyPressEvent(event);
  }
}

// The frame stands inside the part of the spot that the window shows.
void HotSpot::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  // Needs a parent. Its rectangle is moved into the spot's coordinates: a spot at x = -5 gets its
  // frame from x = 5.
  drawFocusFrame(painter, rect().intersected(parentWidget()->rect().translated(-pos())));
}

// The frame goes round the caption, where the style puts its mark, with a pixel to spare.
void PictureOptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Without this the style would draw its own focus mark under the frame.
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_RadioButton, option);
  if (!hasFocus()) return;
  const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
  drawFocusFrame(painter, caption.adjusted(-1, -1, 1, 1).intersected(rect()));
}

}  // namespace markka::ui
