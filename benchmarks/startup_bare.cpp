// The yardstick for the game's start-up: a minimal Qt Widgets program that shows
// one empty window of the title window's size.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitAfterFirstPaint quit;
  app.installEventFilter(&quit);
  QWidget window;
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
