#pragma once
// Ends the program right after the first window has been painted, so that a run
// of the whole process measures the time from start to a window on screen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow() && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    }
    return false;
  }

 private:
  bool done_ = false;
};
