// The game's start-up, as main() does it, up to the title window on screen.
#include <QApplication>

#include "first_paint.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitAfterFirstPaint quit;
  app.installEventFilter(&quit);
  QApplication::setQuitOnLastWindowClosed(false);
  markka::ui::installFinnish();
  markka::ui::Application game;
  game.start();
  return QApplication::exec();
}
