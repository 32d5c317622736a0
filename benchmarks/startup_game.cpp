// The game's start-up, as main() does it, up to the title window on screen.
#include <QApplication>

#include "first_paint.h"
#include "ui/application.h"
#include "ui/display.h"

int main(int argc, char** argv) {
  if (!markka::ui::displayReady(argc, argv)) return 1;
  QApplication app(argc, argv);
  QuitAfterFirstPaint quit;
  app.installEventFilter(&quit);
  QApplication::setQuitOnLastWindowClosed(false);
  markka::ui::installFinnish();
  markka::ui::Application game;
  game.start();
  return QApplication::exec();
}
