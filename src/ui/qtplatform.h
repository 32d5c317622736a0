#pragma once
// The game's windowing platform on Qt 6 Widgets: the four windows, the modal
// boxes, the building pictures, the one-second timer, posted calls and the end.
// Every call into the game goes through run(), which shows the game's state
// afterwards; the windows keep no state of their own.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "game/peli.h"
#include "game/platform.h"
#include "ui/form4.h"

namespace markka::ui {

class Form1;
class Form2;
class Form3;

class QtPlatform final : public QObject, public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  void attach(Peli& peli);

  // Runs a handler of the game, then refreshes every window. Nothing runs once
  // the program has ended.
  void run(const std::function<void(Peli&)>& handler);
  // Rewrites every existing window from the game's state.
  void refresh();

  // The windows as they exist now (null before their first showing).
  Form1* form1() const { return form1_.get(); }
  Form2* form2() const { return form2_.get(); }
  Form3* form3() const { return form3_.get(); }
  Form4* form4() const { return form4_.data(); }
  QTimer& timer() { return timer_; }

  Answer messageBox(const std::string& text, const std::string& title, Buttons buttons,
                    Icon icon) override;
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  bool loadPicture(int index, const std::string& path) override;
  void show(Window window) override;
  void hide(Window window) override;
  void startTimer() override;
  void endProgram() override;
  void post(std::function<void()> call) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form1& ensureForm1();  // the main window is built when the game first needs it
  Form3& ensureForm3();
  Form4& ensureForm4();
  QWidget* widget(Window window) const;
  QWidget* boxOwner();
  void schedulePosted();
  void runPosted();

  Peli* peli_ = nullptr;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
  QPointer<Form4> form4_;  // a child of the main window, deleted when the game drops the purchase
  QTimer timer_;
  std::deque<std::function<void()>> posted_;
  bool postedScheduled_ = false;
  int depth_ = 0;                // handlers running; posted calls wait until none is
  QPointer<QWidget> lastOwner_;  // the window the last box of the running handler blocked
};

}  // namespace markka::ui
