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
    // Any widget's paint belongs to a window being drawn; the quit waits until the
    // whole window has been painted and flushed.
    if (event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched) && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  bool done_ = false;
};
