#include "ui/qtplatform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWindow>

#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"

namespace markka::ui {

QtPlatform::QtPlatform() {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, [this] { run([](Peli& p) { p.timer1Timer(); }); });
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::attach(Peli& peli) {
  peli_ = &peli;
  // Every window of the game carries its icon, the message and input boxes too.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kuvat/ikoni.bmp")));
  form2_ = std::make_unique<Form2>(*this);
  qApp->installEventFilter(this);
}

void QtPlatform::run(const std::function<void(Peli&)>& handler) {
  if (!peli_ || peli_->lopetettu()) return;
  ++depth_;
  handler(*peli_);
  if (--depth_ == 0) lastOwner_ = nullptr;
  if (peli_->lopetettu()) return;
  refresh();
  if (depth_ == 0) schedulePosted();
}

void QtPlatform::refresh() {
  if (!peli_) return;
  if (form1_) form1_->refresh(*peli_);
  if (form3_) form3_->refresh(*peli_);
  if (form4_) {
    if (peli_->form4()) {
      form4_->refresh(*peli_->form4());
    } else {  // the game dropped the purchase: the next one starts from a new dialog
      form4_->hide();
      form4_->deleteLater();
      form4_ = nullptr;
    }
  }
}

// ------------------------------------------------------------------ boxes

namespace {

// A window manager writes a box's title in its caption beside the window's icon and
// its buttons, and cuts what does not fit. Openbox's default theme sets the caption in
// bold 8-point sans and takes up to 113 pixels of the client's width beyond the title
// for its paddings, icon and three buttons; a few more make room for a face that
// measures a little wider here than there.
constexpr int captionExtra = 120;

int captionWidth(const QString& title) {
  return QFontMetrics(QFont(QStringLiteral("Sans"), 8, QFont::Bold)).horizontalAdvance(title) +
         captionExtra;
}

// Prepares a box before it opens: it is owned by the window it blocks, so that the
// window manager keeps the two together, and it is wide enough for its whole title.
// The width goes through the row of buttons, which spans the box: a box works out its
// own size as it opens and would drop a minimum set on itself.
void prepareBox(QDialog& box, QWidget* owner, const QString& title) {
  box.setWindowTitle(title);
  if (owner) {
    box.winId();
    box.windowHandle()->setTransientParent(owner->windowHandle());
  }
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (!buttons || !box.layout()) return;
  const QMargins margins = box.layout()->contentsMargins();
  buttons->setMinimumWidth(captionWidth(title) - margins.left() - margins.right());
}

}  // namespace

Answer QtPlatform::messageBox(const std::string& text, const std::string& title, Buttons buttons,
                              Icon icon) {
  refresh();  // the player reads the box against the game as it stands now
  QMessageBox box;
  box.setTextFormat(Qt::PlainText);
  box.setText(toDisplay(text));
  box.setIcon(icon == Icon::Information ? QMessageBox::Information
              : icon == Icon::Question  ? QMessageBox::Question
                                        : QMessageBox::NoIcon);
  if (buttons == Buttons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  prepareBox(box, boxOwner(), toDisplay(title));
  box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
  refresh();
  QInputDialog box;
  box.setInputMode(QInputDialog::TextInput);
  box.setLabelText(toDisplay(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QStringLiteral("Peruuta"));
  if (auto* field = box.findChild<QLineEdit*>()) takeWholeText(field);
  prepareBox(box, boxOwner(), toDisplay(title));
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

// The game's window that a box blocks: the one the player is in, or the one under the
// open box the player is in. Right after a box of the same handler has closed, the
// window manager may not yet have given the focus back: the window that box blocked.
// When the player is in another program (a tick's box), the game's front window.
QWidget* QtPlatform::boxOwner() {
  constexpr std::array frontToBack{Window::Form4, Window::Form1, Window::Form3, Window::Form2};
  auto shown = [this](Window window, const QWindow* handle) -> QWidget* {
    QWidget* w = widget(window);
    return w && w->isVisible() && (!handle || w->windowHandle() == handle) ? w : nullptr;
  };
  for (const QWindow* active = QGuiApplication::focusWindow(); active;
       active = active->transientParent())
    for (Window window : frontToBack)
      if (QWidget* w = shown(window, active)) return lastOwner_ = w;
  if (lastOwner_ && lastOwner_->isVisible()) return lastOwner_;
  for (Window window : frontToBack)
    if (QWidget* w = shown(window, nullptr)) return w;
  return nullptr;
}

// ------------------------------------------------------------------ pictures

bool QtPlatform::loadPicture(int index, const std::string& path) {
  QLabel* image = ensureForm1().picture(index);
  if (!image) return false;
  QPixmap picture(QString::fromStdString(path));
  if (picture.isNull()) {  // an empty bordered box in place of the picture
    image->clear();
    image->resize(Form1::emptyPicture);
    return false;
  }
  image->setPixmap(picture);
  const int border = 2 * image->frameWidth();
  image->resize(picture.width() + border, picture.height() + border);
  return true;
}

// ------------------------------------------------------------------ windows

Form1& QtPlatform::ensureForm1() {
  if (!form1_) form1_ = std::make_unique<Form1>(*this);
  return *form1_;
}

Form3& QtPlatform::ensureForm3() {
  if (!form3_) form3_ = std::make_unique<Form3>(*this);
  return *form3_;
}

Form4& QtPlatform::ensureForm4() {
  if (!form4_) {
    form4_ = new Form4(*this, &ensureForm1());
    // It appears with the game's fields, the quantity standing selected for typing.
    if (peli_ && peli_->form4()) form4_->refresh(*peli_->form4());
  }
  return *form4_;
}

QWidget* QtPlatform::widget(Window window) const {
  switch (window) {
    case Window::Form1:
      return form1_.get();
    case Window::Form2:
      return form2_.get();
    case Window::Form3:
      return form3_.get();
    case Window::Form4:
      return form4_.data();
  }
  return nullptr;
}

void QtPlatform::show(Window window) {
  QWidget* w = nullptr;
  switch (window) {
    case Window::Form1:
      w = &ensureForm1();
      break;
    case Window::Form2:
      w = form2_.get();
      break;
    case Window::Form3:
      w = &ensureForm3();
      break;
    case Window::Form4:
      w = &ensureForm4();
      break;
  }
  if (!w) return;
  if (w->isVisible())  // already shown: bring it to the front
    w->raise();
  else
    w->show();
  // The keys go to the window the game shows: a window manager may give no focus of
  // its own to a tool window (openbox does not), and the title, options and purchase
  // windows are ones.
  w->activateWindow();
}

void QtPlatform::hide(Window window) {
  if (QWidget* w = widget(window)) w->hide();
}

void QtPlatform::startTimer() { timer_.start(); }

void QtPlatform::endProgram() {
  for (Window w : {Window::Form4, Window::Form1, Window::Form3, Window::Form2}) hide(w);
  timer_.stop();
  posted_.clear();
  QCoreApplication::exit(0);
}

// ------------------------------------------------------------------ posted calls

void QtPlatform::post(std::function<void()> call) {
  posted_.push_back(std::move(call));
  if (depth_ == 0) schedulePosted();
}

void QtPlatform::schedulePosted() {
  if (posted_.empty() || postedScheduled_) return;
  postedScheduled_ = true;
  QTimer::singleShot(0, this, [this] { runPosted(); });
}

// A posted call waits for every running handler to end, also one that waits in a
// modal box's own event loop.
void QtPlatform::runPosted() {
  postedScheduled_ = false;
  if (depth_ > 0 || posted_.empty()) return;
  auto call = std::move(posted_.front());
  posted_.pop_front();
  run([&call](Peli&) { call(); });
}

// Activation is the game's own rule: only a mouse press on the main window or the
// purchase dialog is told to the game; Qt's own activation events are not.
// The press is taken where it reaches the window itself, once, before any widget:
// a press that a widget ignores travels on through its parents.
bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && !watched->isWidgetType()) {
    if (form1_ && watched == form1_->windowHandle())
      run([](Peli& p) { p.form1Klikattu(); });
    else if (form4_ && watched == form4_->windowHandle())
      run([](Peli& p) { p.form4Klikattu(); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace markka::ui
